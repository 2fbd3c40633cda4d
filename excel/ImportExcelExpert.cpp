/*
 * Runs the student import wizard in one fixed-size dialog: a QTabWidget with its tab bar hidden
 * holds five fixed pages and then one page per student field of the profile, and the buttons move
 * between them. Pas decides each forward step: it runs the current page's hidden check, then goes
 * Introducere → Formulare → Fisier → Cnp → the field pages in profile order → Gata, skipping the
 * pages of forms left unticked. The open workbook (registru_), the columns of the sheet read last
 * (coloane_) and the column picker built from them (selectie_) are shared by all pages. Every
 * column box asks that one picker. On the Gata page, RuleazaImport collects one mapping per field
 * page and runs TImportDinExcel.
 */
#include "excel/ImportExcelExpert.h"

#include "entry/EditorGenericComplex.h"
#include "excel/ExcelSelectieColoana.h"
#include "excel/ImportExcel.h"
#include "excel/QebExcelImportFrame.h"
#include "excel/RegistruDeCalcul.h"
#include "store/DM.h"
#include "store/Interogare.h"
#include "util/Comanda.h"
#include "util/Eroare.h"
#include "util/Ferestre.h"
#include "util/Mesaje.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The hourglass while the workbook is read, restored on every path.
class TCursorOcupat {
public:
    // The cursor is set in the constructor and restored in the destructor, so an exception thrown
    // while the workbook is read still restores it. Copying is deleted so that each set is undone
    // exactly once.
    TCursorOcupat() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursorOcupat() { QApplication::restoreOverrideCursor(); }
    TCursorOcupat(const TCursorOcupat&) = delete;
    TCursorOcupat& operator=(const TCursorOcupat&) = delete;
};

// The first button named PaginaOk under the page, depth first.
TButonPaginaOk* CautaPaginaOk(const QObject* parinte) {
    // The name is checked before the cast, and every child is searched whether it matches or not.
    // This finds a button nested inside a field frame on the page. It returns null when the page
    // has none, and Pas then runs no check.
    for (QObject* copil : parinte->children()) {
        if (copil->objectName() == QStringLiteral("PaginaOk"))
            if (auto* buton = qobject_cast<TButonPaginaOk*>(copil))
                return buton;
        if (TButonPaginaOk* gasit = CautaPaginaOk(copil))
            return gasit;
    }
    return nullptr;
}

// A word-wrapped label; with titlu it is bold at 16 pixels and serves as a page heading.
QLabel* Text(const QString& text, bool titlu = false) {
    auto* eticheta = new QLabel(text);
    eticheta->setWordWrap(true);
    if (titlu) {
        QFont font = eticheta->font();
        font.setBold(true);
        font.setPixelSize(16);
        eticheta->setFont(font);
    }
    return eticheta;
}

// A fixed page with its title and texts stacked from the top; returns its layout.
QVBoxLayout* Pagina(QTabWidget* pagini, const QString& titlu, const QStringList& texte = {}) {
    auto* pagina = new QWidget;
    auto* asezare = new QVBoxLayout(pagina);
    asezare->addWidget(Text(titlu, true));
    for (const QString& text : texte)
        asezare->addWidget(Text(text));
    pagini->addTab(pagina, titlu);
    return asezare;
}

// A profile line that gets a field page.
struct TCampImport {
    QString Formular;
    QString CodCamp;
    QString Eticheta;
};
} // namespace

QString EtichetaFaraParanteze(const QString& eticheta) {
    QString rezultat;
    // Depth starts at 1, so text outside any bracket is kept and text inside is dropped. Bracket
    // characters themselves are never copied. Either closing kind lowers the depth, so "[a}b"
    // gives "b". A stray closer such as in "a]b" drops everything after it until a bracket
    // reopens.
    int adancime = 1;
    for (const QChar c : eticheta) {
        if (c == u'[' || c == u'{')
            ++adancime;
        else if (c == u']' || c == u'}')
            --adancime;
        else if (adancime == 1)
            rezultat += c;
    }
    return rezultat;
}

TImportExcelExpert::TImportExcelExpert(QWidget* parinte)
    : QDialog(parinte) {
    setWindowTitle(QStringLiteral("Import de date din Excel"));
    // Left only through "Renunt" or by finishing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(640, 480);

    auto* asezare = new QVBoxLayout(this);
    Pagini = new QTabWidget;
    // With the bar hidden, pages change only through Inainte and Inapoi.
    Pagini->tabBar()->hide();
    asezare->addWidget(Pagini, 1);

    // 0: what the wizard does.
    Pagina(Pagini, QStringLiteral("Import de date din Excel"),
           {QStringLiteral("Acest asistent preia elevii dintr-o foaie de calcul salvata de Excel "
                           "(.xls, .xlsx), de un program OpenDocument (.ods) sau exportata ca "
                           "text (.csv)."),
            QStringLiteral("Fiecare rand al foii care contine un cod numeric personal (CNP) devine "
                           "un elev: elevul este gasit dupa CNP printre cei existenti sau este "
                           "creat, iar campurile pe care le alegeti sunt completate din coloanele "
                           "foii, cu o valoare constanta sau dupa CNP."),
            QStringLiteral("Apasati \"Inainte\" pentru a continua.")})
        ->addStretch();

    // 1: the file and the sheet.
    QVBoxLayout* p1 = Pagina(Pagini, QStringLiteral("Alegeti fisierul si foaia de calcul"),
                             {QStringLiteral("Fisierul din care se preiau datele:")});
    auto* randFisier = new QHBoxLayout;
    CasetaFisier = new QLineEdit;
    CasetaFisier->setReadOnly(true);
    Cauta = new QPushButton(QStringLiteral("Cauta ..."));
    randFisier->addWidget(CasetaFisier, 1);
    randFisier->addWidget(Cauta);
    p1->addLayout(randFisier);
    p1->addWidget(Text(QStringLiteral("Foaia de calcul de pe care se face importul:")));
    ListaFoi = new QComboBox;
    ListaFoi->setEnabled(false);
    p1->addWidget(ListaFoi);
    p1->addStretch();

    // 2: the CNP column.
    QVBoxLayout* p2 =
        Pagina(Pagini, QStringLiteral("Coloana cu CNP-ul elevilor"),
               {QStringLiteral("Elevii sunt gasiti sau creati dupa codul numeric personal (CNP). "
                               "Alegeti coloana din foaia de calcul care contine CNP-ul:")});
    ColoanaCnp = new TCasetaColoana;
    p2->addWidget(ColoanaCnp);
    p2->addStretch();
    // This hidden button is a child of the CNP page, so Pas finds it there and runs Verifica
    // before leaving that page. A throw keeps the wizard on the page.
    auto* paginaOkCnp = new TButonPaginaOk(Pagini->widget(PaginaCnp));
    paginaOkCnp->Verifica = [this] {
        if (ColoanaCnp->Litera().isEmpty())
            throw Eroare(QStringLiteral(
                "Va rugam selectati coloana de pe care se vor prelua date pentru CNP"));
    };

    // 3: ready.
    Pagina(Pagini, QStringLiteral("Toate datele necesare au fost identificate"),
           {QStringLiteral("Apasati \"Inainte\" pentru a prelua elevii in baza de date. Fiecare "
                           "rand este salvat separat; preluarea poate fi oprita dupa oricare "
                           "rand.")})
        ->addStretch();

    // 4: the forms.
    QVBoxLayout* p4 =
        Pagina(Pagini, QStringLiteral("Bifati formularele (diplomele) pentru care preluati date"));
    ListaFormulare = new QListWidget;
    p4->addWidget(ListaFormulare, 1);

    auto* butoane = new QHBoxLayout;
    butoane->addStretch();
    Inapoi = new QPushButton(QStringLiteral("Inapoi"));
    Inainte = new QPushButton(QStringLiteral("Inainte"));
    Renunt = new QPushButton(QStringLiteral("Renunt"));
    for (QPushButton* buton : {Inapoi, Inainte, Renunt}) {
        // No button becomes the default when focused, so Enter does not click one.
        buton->setAutoDefault(false);
        butoane->addWidget(buton);
    }
    Inapoi->setEnabled(false);
    asezare->addLayout(butoane);

    // The CNP box and every field box call the same AlegeColoana, so all of them offer the columns
    // of the sheet read last.
    ColoanaCnp->AlegeColoana = [this] {
        return AlegeColoana();
    };
    ConecteazaComanda(Inainte, &QPushButton::clicked, this, &TImportExcelExpert::InainteClick);
    ConecteazaComanda(Inapoi, &QPushButton::clicked, this, &TImportExcelExpert::InapoiClick);
    ConecteazaComanda(Cauta, &QPushButton::clicked, this, &TImportExcelExpert::CautaClick);
    connect(Renunt, &QPushButton::clicked, this, &QDialog::reject);

    // The field pages are appended after the five fixed ones, so the first of them lands at index
    // PrimaPaginaCamp.
    ConstruiestePaginile();
    CentreazaFereastra(this, false);
}

TImportExcelExpert::~TImportExcelExpert() = default;

void TImportExcelExpert::ConstruiestePaginile() {
    std::vector<TCampImport> campuri;
    {
        // The reader and the query live only in this block, so they are released before any widget
        // is built.
        TCitire citire(DM().Tr());
        TInterogare linii(QStringLiteral("SELECT * FROM PROFIL_DIPLOMA WHERE (ASOCIAT_CU = "
                                         "'ELEVI') AND (SIMILAR_CU = '') ORDER BY ORDINE"));
        linii.Executa();
        while (linii.Urmator()) {
            // The CNP line gets no field page because the CNP column is chosen on its own page.
            if (linii.Text(QStringLiteral("TIP_DE_DATE")) == QStringLiteral("CNP"))
                continue;
            const QString formular = linii.Text(QStringLiteral("COD_FORMULAR")).trimmed();
            // The code joins the trimmed parts with dots: form "F1 ", page "P1" and field "NUME"
            // give "F1.P1.NUME".
            campuri.push_back(
                {formular,
                 formular + u'.' + linii.Text(QStringLiteral("COD_PAGINA")).trimmed() + u'.' +
                     linii.Text(QStringLiteral("COD_CAMP")).trimmed(),
                 EtichetaFaraParanteze(linii.Text(QStringLiteral("ETICHETA_EDITOR")))});
        }
    }
    for (const TCampImport& camp : campuri) {
        auto* cadru = new TQebExcelImportFrame;
        cadru->Initializeaza(camp.CodCamp, camp.Eticheta);
        cadru->Coloana->AlegeColoana = [this] {
            return AlegeColoana();
        };
        Pagini->addTab(cadru, camp.Eticheta);
        PaginiCampuri.push_back(cadru);
        // One list item is added per distinct form (compared without case), in the order of the
        // form's first field. Item i therefore matches formulare_[i], which Pas relies on when it
        // reads the ticks.
        if (!formulare_.contains(camp.Formular, Qt::CaseInsensitive)) {
            formulare_ << camp.Formular;
            auto* element = new QListWidgetItem(TitluTab(camp.Formular), ListaFormulare);
            element->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            element->setCheckState(Qt::Unchecked);
        }
    }
    ArataPagina(PaginaIntroducere);
}

int TImportExcelExpert::PaginaCurenta() const {
    return Pagini->currentIndex();
}

void TImportExcelExpert::ArataPagina(int pagina) {
    Pagini->setCurrentIndex(pagina);
}

void TImportExcelExpert::InainteClick() {
    Pas();
    // Inapoi is enabled only when the page reached has an index above PaginaCnp.
    Inapoi->setEnabled(PaginaCurenta() > PaginaCnp);
}

// The check runs first; if it throws, the switch is never reached and the page stays as it is.
void TImportExcelExpert::Pas() {
    if (const TButonPaginaOk* buton = CautaPaginaOk(Pagini->currentWidget());
        buton && buton->Verifica)
        buton->Verifica();
    const int pagina = PaginaCurenta();
    switch (pagina) {
    case PaginaIntroducere:
        ArataPagina(PaginaFormulare);
        return;
    case PaginaFormulare: {
        QStringList bifate;
        for (int i = 0; i < ListaFormulare->count(); ++i)
            if (ListaFormulare->item(i)->checkState() == Qt::Checked)
                bifate << formulare_[i];
        if (bifate.isEmpty()) {
            ArataMesaj(this, QMessageBox::Warning,
                       QStringLiteral("Va rugam bifati cel putin un formular"));
            return;
        }
        // The ticked forms are kept sorted; field pages are compared against them without case.
        bifate.sort(Qt::CaseInsensitive);
        formulareBifate_ = bifate;
        ArataPagina(PaginaFisier);
        return;
    }
    case PaginaFisier:
        // A workbook must be open and a sheet picked. DeschideFisier leaves the sheet list at -1,
        // so a freshly opened file still needs a choice.
        if (!registru_ || ListaFoi->currentIndex() < 0) {
            ArataMesaj(
                this, QMessageBox::Warning,
                QStringLiteral("Va rugam deschideti un fisier XLS si alegeti foaia de calcul "
                               "de pe care se va face importul"));
            return;
        }
        // The sheet is read again on every step forward from this page, so the columns and the
        // picker always follow the sheet chosen last.
        CitesteFoaia();
        ArataPagina(PaginaCnp);
        return;
    case PaginaCnp:
        ArataPagina(PaginiCampuri.empty() ? PaginaGata : PrimaPaginaCamp);
        return;
    case PaginaGata:
        RuleazaImport();
        return;
    default:
        break;
    }
    // Past the last field page the wizard goes to Gata.
    const int urmatoare = pagina + 1;
    if (urmatoare >= Pagini->count()) {
        ArataPagina(PaginaGata);
        return;
    }
    ArataPagina(urmatoare);
    // A page of a form the user did not tick is passed over, its field left alone.
    TQebExcelImportFrame* cadru = PaginiCampuri[size_t(urmatoare - PrimaPaginaCamp)];
    if (!formulareBifate_.contains(cadru->Formular(), Qt::CaseInsensitive)) {
        // The box is ticked before recursing, so this frame's Valideaza passes when the recursive
        // Pas checks it. A run of unticked pages is passed over one call per page, and a skip off
        // the last page ends on Gata.
        cadru->NuImport->setChecked(true);
        Pas();
    }
}

void TImportExcelExpert::InapoiClick() {
    // The fixed pages step back in the reverse of the forward order; a field page steps back to
    // the index before it.
    switch (const int pagina = PaginaCurenta()) {
    case PaginaIntroducere:
        return;
    case PaginaFormulare:
        ArataPagina(PaginaIntroducere);
        return;
    case PaginaFisier:
        ArataPagina(PaginaFormulare);
        return;
    case PaginaCnp:
        ArataPagina(PaginaFisier);
        return;
    case PaginaGata:
        ArataPagina(PaginaCnp);
        return;
    default:
        ArataPagina(pagina - 1);
    }
}

void TImportExcelExpert::CautaClick() {
    const QString fisier = QFileDialog::getOpenFileName(
        this, QStringLiteral("Alegeti foaia de calcul"), QString(),
        QStringLiteral("Foi de calcul (*.xls *.xlsx *.ods *.csv);;Toate fisierele (*)"));
    // An empty name means the file dialog was cancelled, and nothing changes.
    if (!fisier.isEmpty())
        DeschideFisier(fisier);
}

void TImportExcelExpert::DeschideFisier(const QString& fisier) {
    std::unique_ptr<TRegistruDeCalcul> registru;
    {
        TCursorOcupat ocupat;
        // The workbook is opened into a local first, so if DeschideRegistru throws, registru_ and
        // the sheet list keep the previous file.
        registru = DeschideRegistru(fisier);
    }
    registru_ = std::move(registru);
    CasetaFisier->setText(QDir::toNativeSeparators(fisier));
    ListaFoi->clear();
    ListaFoi->addItems(registru_->NumeFoi());
    ListaFoi->setCurrentIndex(-1);
    ListaFoi->setEnabled(true);
}

void TImportExcelExpert::CitesteFoaia() {
    TListaColoaneExcel coloane;
    TExtindereFoaie extindere;
    {
        TCursorOcupat ocupat;
        registru_->SelecteazaFoaia(ListaFoi->currentIndex());
        // The :: calls the free reading function, not this member.
        extindere = ::CitesteFoaia(*registru_, coloane);
    }
    // This is only a warning; the rows that were read are still used.
    if (extindere.PreaMulteRanduri)
        ArataMesaj(this, QMessageBox::Warning,
                   QStringLiteral("Fisierul Excel din care se face import pare sa aiba mai mult de "
                                  "1000 de linii de date. Nu se vor prelua date decat din primele "
                                  "999 de linii!"));
    // The old picker shows the old list: both go together.
    delete selectie_;
    selectie_ = nullptr;
    coloane_ = std::move(coloane);
    // The new picker is parented to the dialog and filled from coloane_ after the move, so it
    // lists the new sheet's columns.
    selectie_ = new TExcelSelectieColoana(this);
    selectie_->Umple(coloane_);
    // With no CNP rows found, the wizard still moves on to the CNP page after this message.
    if (coloane_.NumarRanduri() == 0)
        ArataMesaj(
            this, QMessageBox::Information,
            QStringLiteral("In foaia de calcul \"%1\" nu am gasit nici un rand cu un CNP (13 "
                           "cifre). Foaia este citita de la celula A1: tabelul trebuie sa "
                           "inceapa in coloana A, pe randul 1.")
                .arg(ListaFoi->currentText()));
}

QString TImportExcelExpert::AlegeColoana() {
    // There is no picker before any sheet is read. An empty letter, whether from no picker or a
    // cancelled picker, makes TCasetaColoana keep its current letter.
    if (!selectie_)
        return {};
    return selectie_->exec() == QDialog::Accepted ? selectie_->Litera() : QString();
}

void TImportExcelExpert::RuleazaImport() {
    std::vector<TMapareCamp> mapari;
    // Every field page gives a mapping, including skipped ones, whose Sarit flag tells the run to
    // write nothing for them.
    for (const TQebExcelImportFrame* cadru : PaginiCampuri)
        mapari.push_back(cadru->Mapare());
    TImportDinExcel import(coloane_, ColoanaCnp->Litera(), std::move(mapari));
    QProgressDialog progres(QStringLiteral("Preiau elevii din foaia de calcul ..."),
                            QStringLiteral("Opreste"), 0, coloane_.NumarRanduri(), this);
    progres.setWindowTitle(windowTitle());
    progres.setWindowModality(Qt::WindowModal);
    progres.setMinimumDuration(0);
    // Without auto reset, reaching the last row does not reset the dialog before the summary is
    // shown; it is reset explicitly after the run.
    progres.setAutoReset(false);
    import.Progres = [&progres](int facute, int total) {
        progres.setLabelText(
            QStringLiteral("Am preluat %1 din %2 randuri ...").arg(facute).arg(total));
    progres.setValue(facute);
    return !progres.wasCanceled();
};
const TRezumatImport rezumat = import.Ruleaza();
progres.reset();
ArataMesaj(this, QMessageBox::Information, rezumat.Text());
// A stopped run leaves the wizard open on Gata, so Inainte can run the import again. A finished
// run closes the dialog as accepted.
if (!rezumat.Oprit)
    accept();
}
