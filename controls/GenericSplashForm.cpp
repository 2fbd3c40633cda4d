#include "controls/GenericSplashForm.h"

#include "controls/ErImage.h"
#include "controls/ResursaExterna.h"
#include "util/Eroare.h"
#include "util/Ferestre.h"
#include "util/Mesaje.h"
#include "util/Versiune.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QStyleHints>
#include <utility>
#include <vector>

#ifdef CERTALIV_XCB
#include <QtGui/qguiapplication_platform.h>
#if QT_CONFIG(xcb)
#define CERTALIV_COMPOZITOR_X11
#include <cstdlib>
#include <xcb/xcb.h>
#endif
#endif

namespace {
std::optional<bool>& TranslucentaAleasa() {
    static std::optional<bool> aleasa;
    return aleasa;
}

#ifdef CERTALIV_COMPOZITOR_X11
// An X server composites only while a compositing manager owns the selection _NET_WM_CM_S<n> of
// the screen.
bool CompozitorX11() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* conexiune = x11 ? x11->connection() : nullptr;
    if (!conexiune)
        return false;
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype punct = display.lastIndexOf('.');
    const int ecran = punct > display.lastIndexOf(':') ? display.mid(punct + 1).toInt() : 0;
    const QByteArray selectie = "_NET_WM_CM_S" + QByteArray::number(ecran);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        conexiune, xcb_intern_atom(conexiune, 1, quint16(selectie.size()), selectie.constData()),
        nullptr);
    const xcb_atom_t cheie = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(atom);
    if (cheie == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t* proprietar = xcb_get_selection_owner_reply(
        conexiune, xcb_get_selection_owner(conexiune, cheie), nullptr);
    const bool exista = proprietar && proprietar->owner != XCB_NONE;
    std::free(proprietar);
    return exista;
}
#endif

// The desktop as it was when the first composed splash was made: later ones compose over the
// same picture, taken before any window of the program stood there. Null when the platform
// cannot grab the screen.
struct TInstantaneu {
    QImage Imagine;
    QPoint Origine;
};

const TInstantaneu& Instantaneu() {
    static const TInstantaneu instantaneu = [] {
        TInstantaneu rezultat;
        QRect desktop;
        const QList<QScreen*> ecrane = QGuiApplication::screens();
        for (QScreen* ecran : ecrane)
            desktop |= ecran->geometry();
        if (desktop.isEmpty())
            return rezultat;
        QImage imagine(desktop.size(), QImage::Format_RGB32);
        imagine.fill(QGuiApplication::palette().color(QPalette::Window));
        QPainter pictor(&imagine);
        bool luat = false;
        for (QScreen* ecran : ecrane) {
            const QPixmap parte = ecran->grabWindow(0);
            if (parte.isNull())
                continue;
            pictor.drawPixmap(
                QRect(ecran->geometry().topLeft() - desktop.topLeft(), ecran->geometry().size()),
                parte);
            luat = true;
        }
        pictor.end();
        if (luat) {
            rezultat.Imagine = imagine;
            rezultat.Origine = desktop.topLeft();
        }
        return rezultat;
    }();
    return instantaneu;
}

bool EsteMouseStanga(QEvent* eveniment) {
    return static_cast<QMouseEvent*>(eveniment)->button() == Qt::LeftButton;
}

QPoint PunctEcran(QEvent* eveniment) {
    return static_cast<QMouseEvent*>(eveniment)->globalPosition().toPoint();
}

// A plain frame: the panels of the window, not lists or other frames with contents.
bool EstePanou(const QObject* obiect) {
    return obiect->metaObject() == &QFrame::staticMetaObject;
}
} // namespace

TGenericSplashForm::TGenericSplashForm(QString indicativ, QWidget* parinte)
    : QWidget(parinte, Qt::Window | Qt::FramelessWindowHint)
    , indicativ_(std::move(indicativ)) {
    // The about window is the only one on screen while it shows: closing it must not end the
    // program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The design look, kept when the picture cannot be read.
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(0x14, 0x44, 0x5f));
    paleta.setColor(QPalette::WindowText, Qt::white);
    setPalette(paleta);
    setAutoFillBackground(true);
    // The face of the texts drawn in the pictures.
    setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    resize(400, 260);

    Image1 = new TERImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->SetAutoSize(true);
    Image1->SetStretch(true);

    RzLabel1 = new QLabel;
    RzLabel1->setObjectName(QStringLiteral("RzLabel1"));
    RzLabel1->setAlignment(Qt::AlignCenter);
    HidePanel_VerBox =
        AdaugaPanou(QStringLiteral("HidePanel_VerBox"), QRect(8, 228, 160, 24), RzLabel1);
}

QFrame* TGenericSplashForm::AdaugaPanou(const QString& nume, const QRect& pozitie,
                                        QWidget* continut, const QMargins& margini) {
    auto* panou = new QFrame(this);
    panou->setObjectName(nume);
    panou->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panou->setGeometry(pozitie);
    auto* asezare = new QHBoxLayout(panou);
    asezare->setContentsMargins(margini);
    asezare->addWidget(continut);
    return panou;
}

TGenericSplashForm::~TGenericSplashForm() {
    if (bucla_)
        bucla_->quit();
}

void TGenericSplashForm::FormCreate() {
    const QString versiune = VersiuneProgram();
    RzLabel1->setText(versiune.contains(TCEVersionInfo::NuEsteDisponibil())
                          ? QString()
                          : QStringLiteral("Ver ") + versiune);
    // The picture, its labels and panels move the window; buttons keep their clicks.
    installEventFilter(this);
    for (QWidget* control : findChildren<QWidget*>())
        if (qobject_cast<QLabel*>(control) || qobject_cast<TERImage*>(control) ||
            EstePanou(control))
            control->installEventFilter(this);
    try {
        AplicaImaginea();
    } catch (const std::exception& e) {
        ArataMesaj(nullptr, QMessageBox::Critical, MesajExceptie(e));
        CentreazaFereastra(this, false);
    }
}

void TGenericSplashForm::AplicaImaginea() {
    Image1->SetIndicativER(indicativ_);
    if (Image1->Imagine().isNull())
        throw Eroare(QStringLiteral("Nu gasesc imaginea ferestrei: resursa externa \"%1\".")
                         .arg(indicativ_));
    if (Image1->Tip() != TipResursa::Png)
        throw Eroare(
            QStringLiteral("Imaginea ferestrei trebuie sa fie PNG: resursa externa \"%1\".")
                .arg(indicativ_));
    const QImage png = Image1->Imagine();
    const bool translucid = TranslucentaPosibila();
    resize(png.size());
    CentreazaFereastra(this, false);

    QRegion forma = FormaImagine(png);
    for (QFrame* panou : findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
        if (!EstePanou(panou) || panou->isHidden() ||
            panou->objectName().left(9).compare(QLatin1String("hidepanel"), Qt::CaseInsensitive))
            continue;
        // The picture shows through the panel, so its controls seem to stand on the picture.
        panou->setFrameShape(QFrame::NoFrame);
        panou->setAutoFillBackground(false);
        panou->raise();
        // The controls stay whole and clickable even where the picture is nearly transparent.
        forma += panou->geometry();
    }

    if (translucid) {
        setAutoFillBackground(false);
        setAttribute(Qt::WA_TranslucentBackground);
    } else {
        Image1->SeteazaImagine(Compune(png));
    }
    translucid_ = translucid;
    setMask(forma);
    Image1->move(0, 0);
    resize(Image1->size());
    CentreazaFereastra(this, false);
}

QImage TGenericSplashForm::Compune(const QImage& png) const {
    QImage compus(png.size(), QImage::Format_RGB32);
    compus.fill(palette().color(QPalette::Window));
    QPainter pictor(&compus);
    const TInstantaneu& desktop = Instantaneu();
    if (!desktop.Imagine.isNull())
        pictor.drawImage(desktop.Origine - pos(), desktop.Imagine);
    pictor.drawImage(0, 0, png);
    return compus;
}

QRegion TGenericSplashForm::FormaImagine(const QImage& imagine) {
    const QRegion intreaga(0, 0, imagine.width() + 1, imagine.height() + 1);
    if (!imagine.hasAlphaChannel())
        return intreaga;
    const QImage argb = imagine.convertToFormat(QImage::Format_ARGB32);
    // One rectangle per run of opaque pixels, row by row: already in the order QRegion keeps.
    std::vector<QRect> benzi;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* rand = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width();) {
            if (qAlpha(rand[x]) < 5) {
                ++x;
                continue;
            }
            const int inceput = x;
            while (x < argb.width() && qAlpha(rand[x]) >= 5)
                ++x;
            benzi.emplace_back(inceput, y, x - inceput, 1);
        }
    }
    if (benzi.empty())
        return intreaga;
    QRegion forma;
    forma.setRects(benzi.data(), int(benzi.size()));
    return forma;
}

bool TGenericSplashForm::TranslucentaPosibila() {
    if (TranslucentaAleasa())
        return *TranslucentaAleasa();
    const QString platforma = QGuiApplication::platformName();
#ifdef CERTALIV_COMPOZITOR_X11
    if (platforma == QLatin1String("xcb"))
        return CompozitorX11();
#endif
    return platforma.startsWith(QLatin1String("wayland")) ||
           platforma == QLatin1String("windows") || platforma == QLatin1String("cocoa");
}

void TGenericSplashForm::SeteazaTranslucenta(std::optional<bool> translucid) {
    TranslucentaAleasa() = translucid;
}

int TGenericSplashForm::ShowModal() {
    // A result set before, while the window already showed (the start-up splash, shown while the
    // program started behind it), ends it at once.
    if (modalResult_ == RezultatSplash::Niciunul) {
        show();
        raise();
        activateWindow();
        QPointer<TGenericSplashForm> viu(this);
        QEventLoop bucla;
        bucla_ = &bucla;
        bucla.exec();
        if (!viu)
            return RezultatSplash::Inchis;
        bucla_ = nullptr;
    }
    hide();
    // The next ShowModal waits for a new result.
    return std::exchange(modalResult_, RezultatSplash::Niciunul);
}

void TGenericSplashForm::SetModalResult(int rezultat) {
    modalResult_ = rezultat;
    if (rezultat == RezultatSplash::Niciunul)
        return;
    if (bucla_)
        bucla_->quit();
    else
        // Shown before its ShowModal: it goes now, not over a message of the start-up.
        hide();
}

void TGenericSplashForm::closeEvent(QCloseEvent* eveniment) {
    SetModalResult(RezultatSplash::Inchis);
    QWidget::closeEvent(eveniment);
}

bool TGenericSplashForm::eventFilter(QObject* obiect, QEvent* eveniment) {
    switch (eveniment->type()) {
    case QEvent::MouseButtonPress:
        if (!EsteMouseStanga(eveniment))
            break;
        apasat_ = true;
        punctApasat_ = ultimulPunct_ = PunctEcran(eveniment);
        eveniment->accept();
        return true;
    case QEvent::MouseMove:
        if (!apasat_)
            break;
        // The composed look carries the desktop it was made over: that window stays in place.
        if (translucid_)
            move(pos() + PunctEcran(eveniment) - ultimulPunct_);
        ultimulPunct_ = PunctEcran(eveniment);
        eveniment->accept();
        return true;
    case QEvent::MouseButtonRelease:
        if (!apasat_ || !EsteMouseStanga(eveniment))
            break;
        apasat_ = false;
        if ((PunctEcran(eveniment) - punctApasat_).manhattanLength() <
            QGuiApplication::styleHints()->startDragDistance())
            ClicPeImagine();
        eveniment->accept();
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(obiect, eveniment);
}
