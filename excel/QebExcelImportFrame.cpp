/*
 * Builds the field page of the import wizard and two helpers it uses. TButonPaginaOk is a hidden
 * button that carries a page check, and TCasetaColoana is a read-only box whose letter comes from
 * a picker callback. The frame lets the user choose a source mode and shows the stacked sub-page
 * for that mode. Mapare turns its widgets into a TMapareCamp. Initializeaza must come first, since
 * it sets the field code and form that Mapare and the wizard read.
 */
#include "excel/QebExcelImportFrame.h"

#include "entry/EditorGenericComplex.h"
#include "profile/CodCamp.h"
#include "util/Comanda.h"
#include "util/Eroare.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

TButonPaginaOk::TButonPaginaOk(QWidget* parinte)
    : QPushButton(parinte) {
    // The wizard's search looks for this object name. The button stays hidden and only carries
    // Verifica.
    setObjectName(QStringLiteral("PaginaOk"));
    hide();
}

TCasetaColoana::TCasetaColoana(QWidget* parinte)
    : QWidget(parinte) {
    auto* asezare = new QHBoxLayout(this);
    asezare->setContentsMargins(0, 0, 0, 0);
    asezare->setSpacing(0);
    Caseta = new QLineEdit;
    // The box is read-only, so its letter changes only through the picker reached by the arrow
    // button.
    Caseta->setReadOnly(true);
    Caseta->setFixedWidth(80);
    Buton = new QToolButton;
    Buton->setArrowType(Qt::DownArrow);
    Buton->setToolTip(QStringLiteral("Alegeti coloana din foaia de calcul"));
    asezare->addWidget(Caseta);
    asezare->addWidget(Buton);
    asezare->addStretch();
    ConecteazaComanda(Buton, &QToolButton::clicked, this, &TCasetaColoana::ButonClick);
}

QString TCasetaColoana::Litera() const {
    return Caseta->text();
}

void TCasetaColoana::SetLitera(const QString& litera) {
    Caseta->setText(litera);
}

// With no callback set, the button does nothing. An empty result keeps the letter already shown.
void TCasetaColoana::ButonClick() {
    if (!AlegeColoana)
        return;
    const QString litera = AlegeColoana();
    if (!litera.isEmpty())
        SetLitera(litera);
}

namespace {
QLabel* Eticheta(const QString& text, QWidget* parinte) {
    auto* eticheta = new QLabel(text, parinte);
    eticheta->setWordWrap(true);
    return eticheta;
}

// Sub-pages are stacked in the order they are made: 0 is the column, 1 the constant, 2 the CNP
// texts. ModSursaChange relies on this order.
QWidget* PaginaSursa(QStackedWidget* pagini) {
    auto* pagina = new QWidget;
    auto* asezare = new QVBoxLayout(pagina);
    asezare->setContentsMargins(0, 0, 0, 0);
    pagini->addWidget(pagina);
    return pagina;
}
} // namespace

TQebExcelImportFrame::TQebExcelImportFrame(QWidget* parinte)
    : QWidget(parinte) {
    auto* asezare = new QVBoxLayout(this);
    EtichetaTitlu =
        Eticheta(QStringLiteral("Va rugam specificati coloana de pe care se va prelua:"), this);
    QFont titlu = EtichetaTitlu->font();
    titlu.setBold(true);
    EtichetaTitlu->setFont(titlu);
    EtichetaCod = Eticheta(QString(), this);
    EtichetaCamp = Eticheta(QString(), this);
    QFont camp = EtichetaCamp->font();
    camp.setPixelSize(16);
    camp.setBold(true);
    EtichetaCamp->setFont(camp);
    asezare->addWidget(EtichetaTitlu);
    asezare->addWidget(EtichetaCod);
    asezare->addWidget(EtichetaCamp);
    asezare->addSpacing(8);

    ModSursa = new QComboBox(this);
    ModSursa->addItems({QStringLiteral("Preiau direct dintr-o coloana Excel"),
                        QStringLiteral("Valoare constanta pentru toate diplomele"),
                        QStringLiteral("Valoare derivata din CNP-ul elevului"),
                        QStringLiteral("Preiau prima parte a numelui din coloana Excel"),
                        QStringLiteral("Preiau a doua parte a numelui din coloana Excel")});
    asezare->addWidget(ModSursa);

    PaginiSursa = new QStackedWidget(this);
    QWidget* paginaColoana = PaginaSursa(PaginiSursa);
    paginaColoana->layout()->addWidget(
        Eticheta(QStringLiteral("Coloana pentru preluarea acestui camp de date:"), paginaColoana));
    Coloana = new TCasetaColoana(paginaColoana);
    paginaColoana->layout()->addWidget(Coloana);

    QWidget* paginaConstanta = PaginaSursa(PaginiSursa);
    paginaConstanta->layout()->addWidget(
        Eticheta(QStringLiteral("Ce scriu in aceasta coloana:"), paginaConstanta));
    Constanta = new QLineEdit(paginaConstanta);
    paginaConstanta->layout()->addWidget(Constanta);

    QWidget* paginaCnp = PaginaSursa(PaginiSursa);
    paginaCnp->layout()->addWidget(
        Eticheta(QStringLiteral("Ce scriu pentru fete (prima cifra din CNP=2)"), paginaCnp));
    TextFete = new QLineEdit(paginaCnp);
    paginaCnp->layout()->addWidget(TextFete);
    paginaCnp->layout()->addWidget(
        Eticheta(QStringLiteral("Ce scriu pentru baieti (prima cifra din CNP=1)"), paginaCnp));
    TextBaieti = new QLineEdit(paginaCnp);
    paginaCnp->layout()->addWidget(TextBaieti);
    // A stretch is added to each sub-page so that its widgets stay at the top.
    for (int i = 0; i < PaginiSursa->count(); ++i)
        static_cast<QVBoxLayout*>(PaginiSursa->widget(i)->layout())->addStretch();
    asezare->addWidget(PaginiSursa);

    NuImport = new QCheckBox(QStringLiteral("NU import date pentru aceasta coloana"), this);
    asezare->addWidget(NuImport);
    asezare->addStretch();

    PaginaOk = new TButonPaginaOk(this);
    // The wizard runs this before leaving the page; Valideaza throws to keep the page shown.
    PaginaOk->Verifica = [this] {
        Valideaza();
    };

    ConecteazaComanda(ModSursa, &QComboBox::currentIndexChanged, this,
                      &TQebExcelImportFrame::ModSursaChange);
    ConecteazaComanda(NuImport, &QCheckBox::toggled, this, &TQebExcelImportFrame::NuImportClick);
}

void TQebExcelImportFrame::Initializeaza(const QString& codCamp, const QString& eticheta) {
    codCamp_ = codCamp;
    // The form code taken from the field code is what the wizard compares with the ticked forms
    // when deciding whether to skip the page.
    formular_ = ImparteCodCamp(codCamp).Formular;
    EtichetaCod->setText(TitluTab(codCamp));
    EtichetaCamp->setText(eticheta);
    ModSursa->setCurrentIndex(0);
    // setCurrentIndex emits no change when the index is already 0, so the stack is synced by
    // calling ModSursaChange directly.
    ModSursaChange(0);
}

void TQebExcelImportFrame::ModSursaChange(int mod) {
    // Modes 3 and 4 take a column too.
    PaginiSursa->setCurrentIndex(mod >= 3 ? 0 : qMax(mod, 0));
}

void TQebExcelImportFrame::NuImportClick(bool bifat) {
    // Ticking hides the source choices, but Mapare still reads them; only Sarit tells the run to
    // ignore them.
    PaginiSursa->setVisible(!bifat);
    ModSursa->setEnabled(!bifat);
}

TMapareCamp TQebExcelImportFrame::Mapare() const {
    TMapareCamp mapare;
    mapare.CodCamp = codCamp_;
    // The combo items follow the order of TModSursa, so the index casts directly. An index of -1
    // maps to Coloana.
    mapare.Mod = TModSursa(qMax(ModSursa->currentIndex(), 0));
    mapare.Coloana = Coloana->Litera();
    mapare.Constanta = Constanta->text();
    mapare.TextFete = TextFete->text();
    mapare.TextBaieti = TextBaieti->text();
    mapare.Sarit = NuImport->isChecked();
    return mapare;
}

void TQebExcelImportFrame::Valideaza() const {
    const TMapareCamp mapare = Mapare();
    const bool cuColoana = mapare.Mod == TModSursa::Coloana ||
                           mapare.Mod == TModSursa::PrimaParte ||
                           mapare.Mod == TModSursa::ADouaParte;
    // Only the modes that read a column need a letter. A skipped page always passes, which lets
    // the wizard move past pages it ticks as skipped.
    if (!mapare.Sarit && cuColoana && mapare.Coloana.isEmpty())
        throw Eroare(QStringLiteral("Va rog selectati coloana din care voi prelua datele"));
}
