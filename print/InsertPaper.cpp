/*
 * Runs one reused dialog before each printed page. It shows how to put the blank in the printer,
 * offers to print it mirrored, and asks for the left and top margins. InsertPaperForm returns the
 * registered instance, or makes one under the given parent; the first instance constructed
 * registers itself. Afiseaza picks the picture pair from the page and PartiOpuse, the arrow from
 * the feed mode, and the mirror box from the stored per-page choice or a default. It then runs
 * modally and hands back the fields. OkClick checks the margins against the limits Afiseaza
 * received.
 */
#include "print/InsertPaper.h"

#include "print/Desene.h"
#include "print/SetariImprimanta.h"
#include "util/Comanda.h"
#include "util/Eroare.h"
#include "util/Mesaje.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>

namespace {
QPointer<TInsertPaperForm>& Instanta() {
    // A QPointer, so a dialog deleted with its parent reads as null and a new one is made on the
    // next call.
    static QPointer<TInsertPaperForm> instanta;
    return instanta;
}

constexpr QSize MarimeImagine(200, 283);
} // namespace

TInsertPaperForm& InsertPaperForm(QWidget* parinte) {
    if (!Instanta()) {
        if (!parinte)
            throw Eroare(
                QStringLiteral("Fereastra pentru introducerea diplomei nu are proprietar"));
        // The constructor stores itself in Instanta, which is what the return below reads.
        new TInsertPaperForm(parinte); // owned by `parinte`; registers itself
    }
    return *Instanta();
}

TInsertPaperForm::TInsertPaperForm(QWidget* parent)
    : QDialog(parent) {
    // Only the first instance registers; later ones built directly do not replace it.
    if (!Instanta())
        Instanta() = this;
    setObjectName(QStringLiteral("InsertPaperForm"));
    setWindowTitle(QStringLiteral("Introduceti diploma in imprimanta"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(557, 298);

    // 1 front up upright, 2 back up upright, 3 front up turned, 4 back up turned.
    const bool fata[] = {true, false, true, false};
    const bool intoarsa[] = {false, false, true, true};
    for (int i = 0; i < 4; ++i) {
        imagini_[i] = new QLabel(this);
        imagini_[i]->setGeometry(QRect(QPoint(8, 8), MarimeImagine));
        imagini_[i]->setPixmap(DesenDiploma(fata[i], intoarsa[i], MarimeImagine));
        imagini_[i]->hide();
    }
    sageataSus_ = new QLabel(this);
    sageataJos_ = new QLabel(this);
    // Both arrows sit in the same corner; Afiseaza shows exactly one of them.
    for (QLabel* sageata : {sageataSus_, sageataJos_}) {
        sageata->setGeometry(2, 2, 28, 44);
        sageata->setPixmap(DesenSageata(sageata == sageataSus_, QSize(28, 44)));
        sageata->hide();
    }

    auto* text = new QLabel(QStringLiteral("Va rog sa introduceti diploma in imprimanta, asa cum "
                                           "apare in imaginea din stanga."),
                            this);
    text->setWordWrap(true);
    text->setGeometry(224, 12, 320, 48);
    auto* etichetaStanga = new QLabel(QStringLiteral("Margine stanga, in milimetri."), this);
    etichetaStanga->setGeometry(224, 72, 320, 20);
    EditStanga = new QLineEdit(this);
    EditStanga->setGeometry(224, 94, 120, 24);
    auto* etichetaSus = new QLabel(QStringLiteral("Margine sus, in milimetri."), this);
    etichetaSus->setGeometry(224, 128, 320, 20);
    EditSus = new QLineEdit(this);
    EditSus->setGeometry(224, 150, 120, 24);
    CheckOglinda = new QCheckBox(QStringLiteral("Tiparesc imaginea in oglinda"), this);
    CheckOglinda->setGeometry(224, 190, 320, 24);
    CheckOglinda->setToolTip(QStringLiteral("Utilizati aceasta bifa pentru a va asigura\nca "
                                            "diploma NU se introduce in imprimanta\ncu cotorul "
                                            "inainte."));
    // Each click switches between the two pictures of the pair chosen in Afiseaza.
    ConecteazaComanda(CheckOglinda, &QCheckBox::clicked, this, &TInsertPaperForm::ArataImaginea);

    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setGeometry(376, 258, 80, 28);
    ok->setDefault(true);
    ConecteazaComanda(ok, &QPushButton::clicked, this, &TInsertPaperForm::OkClick);
    auto* renunt = new QPushButton(QStringLiteral("Renunt"), this);
    renunt->setGeometry(464, 258, 80, 28);
    connect(renunt, &QPushButton::clicked, this, &QDialog::reject);
}

TInsertPaperForm::~TInsertPaperForm() = default;

int TInsertPaperForm::ImagineVizibila() const {
    // ArataImaginea shows at most one picture, so the first visible one is the only one.
    for (int i = 0; i < 4; ++i)
        if (!imagini_[i]->isHidden())
            return i + 1;
    return 0;
}

bool TInsertPaperForm::SageataInJos() const {
    return !sageataJos_->isHidden();
}

void TInsertPaperForm::ArataImaginea() {
    // When Afiseaza got a page other than 0 or 1, both numbers are -1 and no picture is shown.
    const int aleasa = CheckOglinda->isChecked() ? imagineOglinda_ : imagineNormala_;
    for (int i = 0; i < 4; ++i)
        imagini_[i]->setVisible(i + 1 == aleasa);
}

void TInsertPaperForm::OkClick() {
    const QLocale local;
    // Left is checked before top. The first field that throws an Eroare, from parsing or from the
    // range check, keeps the dialog open with its text selected.
    for (QLineEdit* camp : {EditStanga, EditSus}) {
        try {
            const double mm = TextInReal(camp->text());
            if (camp == EditStanga)
                limite_.VerificaStanga(mm, local);
            else
                limite_.VerificaSus(mm, local);
        } catch (const Eroare& e) {
            ArataMesaj(this, QMessageBox::Critical, e.Mesaj());
            camp->setFocus();
            camp->selectAll();
            return;
        }
    }
    accept();
}

int TInsertPaperForm::Afiseaza(int pagina, double& stangaMm, double& susMm, bool& roteste,
                               const TLimiteMargini& limite) {
    // Kept for OkClick, which runs while exec below is active.
    limite_ = limite;
    for (QLabel* imagine : imagini_)
        imagine->hide();
    // Reset so that a page other than 0 or 1 leaves every picture hidden.
    imagineNormala_ = imagineOglinda_ = -1;

    const TAllStuffReg* setari = SetariCurente();
    // Without settings, the sheet is taken as coming back on the same side and the mode as 0.
    const bool partiOpuse = setari && setari->PartiOpuse;
    const int mod = setari ? setari->ModAlimentare : 0;
    const struct {
        const char* titlu;
        int normala, oglinda;
    } tabel[2][2] = {{{"(1)", 3, 1}, {"(2)", 2, 4}}, {{"(3)", 2, 4}, {"(4)", 1, 3}}};
    if (pagina == 0 || pagina == 1) {
        const auto& rand = tabel[pagina][partiOpuse ? 1 : 0];
        setWindowTitle(QString::fromLatin1(rand.titlu));
        imagineNormala_ = rand.normala;
        imagineOglinda_ = rand.oglinda;
    }

    // Modes 1 and 3 show the down arrow; every other mode shows the up arrow.
    const bool alimentareDeSus = mod == 1 || mod == 3;
    sageataJos_->setVisible(alimentareDeSus);
    sageataSus_->setVisible(!alimentareDeSus);

    const QString decis = setari ? setari->Oglindesc(pagina) : QStringLiteral("*");
    // A stored "D" checks the box and any other stored value clears it. "*" means undecided and
    // uses the default: page 0 is checked with top feed, page 1 is checked without it, and other
    // pages are unchecked. For example, mode 2 on page 1 starts checked.
    if (decis != u"*")
        CheckOglinda->setChecked(decis == u"D");
    else
        CheckOglinda->setChecked(pagina == 0 ? alimentareDeSus : pagina == 1 && !alimentareDeSus);

    EditStanga->setText(RealInText(stangaMm));
    EditSus->setText(RealInText(susMm));
    ArataImaginea();

    // The fields are read back after exec whatever its result, so a cancelled prompt still returns
    // the edited margins.
    const int rezultat = exec();

    if (TAllStuffReg* curente = SetariCurente())
        curente->SeteazaOglindesc(pagina, CheckOglinda->isChecked() ? QStringLiteral("D")
                                                                    : QStringLiteral("N"));
    roteste = CheckOglinda->isChecked();
    stangaMm = TextInReal(EditStanga->text());
    susMm = TextInReal(EditSus->text());
    return rezultat;
}
