/*
 * Edits the global settings held by TInfoGlobal2005: the courtesy title for girls and boys, four
 * grade formats and whether grades are written in capitals. Grade formats are picked in
 * TCasetaFormatNota, a combo box whose items and current value are drawn as samples by
 * DeseneazaMostraFormat instead of as text, matched to a format by position in Formate(). The
 * constructor loads the settings, fills empty values with defaults and remembers each loaded
 * format in formateIncarcate_. OkClick builds a fresh TInfoGlobal2005 from the boxes and stores
 * it.
 */
#include "settings/EditorConfigGlobal.h"

#include "settings/InfoGlobal.h"
#include "util/Comanda.h"
#include "util/Ferestre.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Height in pixels of each sample row in the drop-down; the box itself is 6 pixels taller for its
// frame.
constexpr int InaltimeElement = 32;

const QStringList& Formate() {
    // The position here is the row index DeseneazaMostraFormat draws a sample for; the item text
    // is the value stored in the settings.
    static const QStringList formate = {FormatNota::Nota, FormatNota::NotaProcent,
                                        FormatNota::NotaSlashProcent, FormatNota::NotaLitere};
    return formate;
}

class DelegatFormat : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* pictor, const QStyleOptionViewItem& optiune,
               const QModelIndex& index) const override {
        // Items are drawn by row number alone; their text is never painted.
        DeseneazaMostraFormat(*pictor, optiune.rect, index.row(),
                              optiune.state & QStyle::State_Selected, optiune.palette);
    }
    QSize sizeHint(const QStyleOptionViewItem& optiune, const QModelIndex& index) const override {
        // The base width with a fixed height. This fits two-line samples, whose second line starts
        // 13 pixels below the top.
        return {QStyledItemDelegate::sizeHint(optiune, index).width(), InaltimeElement};
    }
};

QLabel* Titlu(const QString& text) {
    auto* eticheta = new QLabel(text);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    font.setBold(true);
    eticheta->setFont(font);
    eticheta->setStyleSheet(QStringLiteral("color: maroon"));
    return eticheta;
}

QLabel* Text(const QString& text) {
    auto* eticheta = new QLabel(text);
    eticheta->setWordWrap(true);
    return eticheta;
}
} // namespace

void DeseneazaMostraFormat(QPainter& pictor, const QRect& r, int index, bool selectat,
                           const QPalette& paleta) {
    struct Rand {
        const char* text;
        int sus;
    };
    // Each sample is one or two rows of text with their top offset in pixels: one row at 8, or two
    // rows at 1 and 13, one under the other.
    static const std::vector<Rand> mostre[] = {{{"9,63", 8}},
                                               {{"9,63 (noua 63%)", 8}},
                                               {{"9,63", 1}, {"(noua 63%)", 13}},
                                               {{"9,63", 1}, {"(noua,sasezecisitrei)", 13}}};
    pictor.save();
    pictor.fillRect(r, paleta.color(selectat ? QPalette::Highlight : QPalette::Base));
    // An index outside 0..3, such as -1 for a box without selection, paints only the background.
    if (index >= 0 && index < 4) {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(10);
        pictor.setFont(font);
        pictor.setPen(paleta.color(selectat ? QPalette::HighlightedText : QPalette::Text));
        const QFontMetrics masura(font);
        for (const Rand& rand : mostre[index]) {
            const QString text = QString::fromLatin1(rand.text);
            // Centred horizontally: in a 180-pixel rectangle, a 40-pixel text starts 70 pixels in
            // from the left.
            const int stanga = r.left() + (r.width() - masura.horizontalAdvance(text)) / 2;
            pictor.drawText(stanga, r.top() + rand.sus + masura.ascent(), text);
        }
    }
    pictor.restore();
}

TCasetaFormatNota::TCasetaFormatNota(QWidget* parent)
    : QComboBox(parent) {
    addItems(Formate());
    // The box starts without selection; the dialog sets the loaded format afterwards.
    setCurrentIndex(-1);
    setItemDelegate(new DelegatFormat(this));
    setMinimumHeight(InaltimeElement + 6);
    setMinimumWidth(180);
}

void TCasetaFormatNota::paintEvent(QPaintEvent*) {
    QStylePainter pictor(this);
    QStyleOptionComboBox optiune;
    initStyleOption(&optiune);
    // The frame and arrow are drawn with the text cleared, then the sample is drawn into the edit
    // field's rectangle.
    optiune.currentText.clear();
    pictor.drawComplexControl(QStyle::CC_ComboBox, optiune);
    const QRect camp =
        style()->subControlRect(QStyle::CC_ComboBox, &optiune, QStyle::SC_ComboBoxEditField, this);
    DeseneazaMostraFormat(pictor, camp, currentIndex(), false, palette());
}

TEditorConfigGlobal::TEditorConfigGlobal(QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Editor informatii globale"));
    // The title bar without the default system buttons; the size is fixed both here and by
    // setFixedSize.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setFixedSize(588, 347);

    auto* asezare = new QGridLayout(this);
    Pagini = new QTabWidget;
    asezare->addWidget(Pagini, 0, 0, 1, 2);

    auto* sufixe = new QWidget;
    auto* s = new QGridLayout(sufixe);
    s->addWidget(Titlu(QStringLiteral("Sufix dl / domnul e.t.c.")), 0, 0, 1, 2);
    s->addWidget(Text(QStringLiteral(
                     "Programul stabileste automat genul persoanelor care primesc diplome de "
                     "studii pe baza primei cifre din codul numeric personal. Va rugam "
                     "specificati care este apelativul cel mai potrivit pentru fete si baieti:")),
                 1, 0, 1, 2);
    SufixFete = new QComboBox;
    // Editable, so any courtesy title can be typed in besides the listed ones; OkClick stores the
    // text as it stands.
    SufixFete->setEditable(true);
    SufixFete->addItems(
        {QStringLiteral("domnisoara"), QStringLiteral("doamna"), QStringLiteral("dra")});
    SufixBaieti = new QComboBox;
    SufixBaieti->setEditable(true);
    SufixBaieti->addItems({QStringLiteral("domnul"), QStringLiteral("dl")});
    s->addWidget(new QLabel(QStringLiteral("Sufix fete:")), 2, 0);
    s->addWidget(SufixFete, 2, 1);
    s->addWidget(new QLabel(QStringLiteral("Sufix baieti:")), 3, 0);
    s->addWidget(SufixBaieti, 3, 1);
    s->setRowStretch(4, 1);
    Pagini->addTab(sufixe, QStringLiteral("Sufix domnul / doamna"));

    auto* note = new QWidget;
    auto* n = new QGridLayout(note);
    n->addWidget(Titlu(QStringLiteral("Mod scriere note in litere")), 0, 0, 1, 4);
    n->addWidget(Text(QStringLiteral("Aici puteti specifica modul in care vor fi inscrise pe "
                                     "diplome notele si mediile pentru probele de examen cu "
                                     "nota.")),
                 1, 0, 1, 4);
    NotaDiploma = new TCasetaFormatNota;
    MedieDiploma = new TCasetaFormatNota;
    NotaCotor = new TCasetaFormatNota;
    MedieCotor = new TCasetaFormatNota;
    n->addWidget(new QLabel(QStringLiteral("Nota diploma:")), 2, 0);
    n->addWidget(NotaDiploma, 2, 1);
    n->addWidget(new QLabel(QStringLiteral("Medie diploma:")), 3, 0);
    n->addWidget(MedieDiploma, 3, 1);
    n->addWidget(new QLabel(QStringLiteral("Nota cotor:")), 2, 2);
    n->addWidget(NotaCotor, 2, 3);
    n->addWidget(new QLabel(QStringLiteral("Medie cotor:")), 3, 2);
    n->addWidget(MedieCotor, 3, 3);
    LitereMari = new QRadioButton(QStringLiteral("Scriu notele cu LITERE MARI"));
    LitereMici = new QRadioButton(QStringLiteral("Scriu notele cu litere mici"));
    n->addWidget(LitereMari, 4, 0, 1, 2);
    n->addWidget(LitereMici, 4, 2, 1, 2);
    n->setRowStretch(5, 1);
    Pagini->addTab(note, QStringLiteral("Mod tiparire note"));
    // The user never reaches the first page; its boxes still load and store.
    Pagini->tabBar()->setTabVisible(0, false);
    Pagini->setCurrentIndex(1);

    EtichetaNota = new QLabel(QStringLiteral("Nota:"));
    QFont fontNota(QStringLiteral("Arial"));
    fontNota.setPixelSize(16);
    fontNota.setBold(true);
    EtichetaNota->setFont(fontNota);
    EtichetaNota->setStyleSheet(QStringLiteral("color: red"));
    // The timer is a child of the dialog; every 500 ms it flips the label between shown and
    // hidden, so it blinks while the window is open.
    auto* clipire = new QTimer(this);
    connect(clipire, &QTimer::timeout, this,
            [this] { EtichetaNota->setVisible(EtichetaNota->isHidden()); });
    clipire->start(500);
    auto* avertisment = new QHBoxLayout;
    avertisment->addWidget(EtichetaNota);
    avertisment->addWidget(Text(QStringLiteral("Modificarile efectuate in acest editor "
                                               "afecteaza TOATE formularele de diplome pentru "
                                               "anul curent")),
                           1);
    asezare->addLayout(avertisment, 1, 0);
    auto* butoane = new QVBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("Ok"));
    auto* renunt = new QPushButton(QStringLiteral("Renunt"));
    butoane->addWidget(ok);
    butoane->addWidget(renunt);
    asezare->addLayout(butoane, 1, 1);
    ConecteazaComanda(ok, &QPushButton::clicked, this, &TEditorConfigGlobal::OkClick);
    connect(renunt, &QPushButton::clicked, this, &QDialog::reject);

    CentreazaFereastra(this, false);

    TInfoGlobal2005 info;
    // An empty stored suffix shows as "dra" for girls and "domnul" for boys.
    SufixFete->setCurrentText(info.SufixFete.isEmpty() ? QStringLiteral("dra") : info.SufixFete);
    SufixBaieti->setCurrentText(info.SufixBaieti.isEmpty() ? QStringLiteral("domnul")
                                                           : info.SufixBaieti);
    // Defaults: grades spelled out in letters on the diploma, grade with percent on the stub.
    const std::array<std::pair<QString*, const QString*>, 4> implicite = {{
        {&info.NotaDiploma, &FormatNota::NotaLitere},
        {&info.MedieDiploma, &FormatNota::NotaLitere},
        {&info.NotaCotor, &FormatNota::NotaProcent},
        {&info.MedieCotor, &FormatNota::NotaProcent},
    }};
    const std::array<TCasetaFormatNota*, 4> casete = {NotaDiploma, MedieDiploma, NotaCotor,
                                                      MedieCotor};
    for (size_t i = 0; i < 4; ++i) {
        // A reference into info, so the default is written into the settings object itself, not
        // only shown.
        QString& format = *implicite[i].first;
        if (format.isEmpty())
            format = *implicite[i].second;
        // Kept for OkClick, which falls back to it when the box has no selection.
        formateIncarcate_[i] = format;
        // indexOf gives -1 for a format not in Formate(), which leaves the box without selection.
        casete[i]->setCurrentIndex(int(Formate().indexOf(format)));
    }
    (info.ScriuCuLitereMari == u"0" ? LitereMici : LitereMari)->setChecked(true);
    // Leaving the scope stores the defaults set above.
}

void TEditorConfigGlobal::OkClick() {
    TInfoGlobal2005 info;
    info.SufixFete = SufixFete->currentText();
    info.SufixBaieti = SufixBaieti->currentText();
    const std::array<std::pair<QString*, TCasetaFormatNota*>, 4> formate = {{
        {&info.NotaDiploma, NotaDiploma},
        {&info.MedieDiploma, MedieDiploma},
        {&info.NotaCotor, NotaCotor},
        {&info.MedieCotor, MedieCotor},
    }};
    for (size_t i = 0; i < 4; ++i) {
        // A box without selection (an unknown stored format) keeps what was stored.
        TCasetaFormatNota* caseta = formate[i].second;
        *formate[i].first =
            caseta->currentIndex() >= 0 ? caseta->currentText() : formateIncarcate_[i];
    }
    // Stored as the text "1" or "0", the same texts the constructor compares against.
    info.ScriuCuLitereMari = LitereMari->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // A store that cannot be written says so and the window stays open with what was chosen.
    info.Salveaza();
    // Reached only when Salveaza returned without throwing.
    accept();
}
