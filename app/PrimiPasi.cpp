/*
 * Shows the first steps: three numbered steps (school, students, printer), each with a title, a
 * description, its buttons and a "Facut" mark. A closing paragraph names every printable document.
 * CitesteStarePrimiPasi reads the database and printer state, and Actualizeaza stores that state
 * and redraws each step. The marks and colours match the state only after Actualizeaza has run.
 * The buttons are only created here; whoever shows the panel connects them.
 * DeschideConfigurareScoala opens the generic list on the school table, and after a change gives
 * the school to students who have none.
 */
#include "app/PrimiPasi.h"

#include "app/HandlerFormular.h"
#include "entry/Legaturi.h"
#include "entry/ListaGenerica.h"
#include "print/Imprimanta.h"
#include "print/SetariImprimanta.h"
#include "print/VerificareImprimanta.h"
#include "store/DM.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// The same table name serves the existence check and the configuration window.
const QString TabelScoala = QStringLiteral("SCOALA");

QLabel* Text(const QString& text, QWidget* parinte) {
    auto* eticheta = new QLabel(text, parinte);
    eticheta->setWordWrap(true);
    return eticheta;
}

QLabel* Titlu(const QString& text, int pixeli, QWidget* parinte) {
    auto* eticheta = new QLabel(text, parinte);
    QFont font = eticheta->font();
    font.setBold(true);
    font.setPixelSize(pixeli);
    eticheta->setFont(font);
    return eticheta;
}

struct TPas {
    const char* Titlu;
    const char* Descriere;
};
// The entries' order matches the button groups and step indexes used in the constructor.
const TPas Pasi[] = {
    {"Adaugati scoala",
     "Datele scolii (denumirea, localitatea, judetul, specializarea, directorul, secretarul, "
     "numarul de inregistrare) se scriu o singura data si apar pe fiecare certificat."},
    {"Adaugati elevii",
     "Scrieti-i unul cate unul cu \"Adauga elev\", sau preluati-i pe toti dintr-o foaie de calcul "
     "(Excel .xls sau .xlsx, LibreOffice .ods, text .csv) cu \"Import din Excel\"."},
    {"Pregatiti imprimanta",
     "Formularul de configurare tipareste trei foi de proba, ca sa afle cum ia imprimanta "
     "hartia; tineti la indemana cateva coli albe."},
};
} // namespace

bool ExistaScoala() {
    // True when the key lookup on the school table returns any key.
    return !CheiInregistrari(TabelScoala, 1).empty();
}

TStarePrimiPasi CitesteStarePrimiPasi() {
    TStarePrimiPasi stare;
    stare.Scoala = ExistaScoala();
    stare.Elevi = !CheiInregistrari(QStringLiteral("ELEVI"), 1).empty();
    const TImprimantaInregistrata imprimanta = ImprimantaInregistrata();
    const QString motiv = MotivImprimantaIndisponibila(imprimanta.Nume);
    // With no printing system name, the reason always gets the PDF hint. Otherwise there is a note
    // only when a prepared printer now has a reason to be unavailable. In every other case the
    // text stays empty.
    if (SistemImprimante().Nume().isEmpty())
        stare.DespreImprimanta =
            motiv + QStringLiteral(" Pana o instalati, certificatul se poate salva ca document "
                                   "PDF, din fereastra lui (\"Salveaza PDF\").");
    else if (imprimanta.Configurat && !motiv.isEmpty())
        stare.DespreImprimanta =
            motiv + QStringLiteral(" Pregatiti imprimanta pe care o aveti acum.");
    // Done only when the printer was prepared and no reason is given. A prepared printer that is
    // now gone gives false with a note; a printer never prepared gives false with no note.
    stare.Imprimanta = imprimanta.Configurat && motiv.isEmpty();
    return stare;
}

TPrimiPasi::TPrimiPasi(QWidget* parinte)
    : QWidget(parinte) {
    setObjectName(QStringLiteral("PrimiPasi"));
    auto* exterior = new QHBoxLayout(this);
    auto* continut = new QWidget(this);
    continut->setMaximumWidth(760);
    // Stretches weighted 1 on each side, against 100 for the content, centre it once its 760-pixel
    // cap is reached.
    exterior->addStretch(1);
    exterior->addWidget(continut, 100);
    exterior->addStretch(1);

    auto* asezare = new QVBoxLayout(continut);
    asezare->setSpacing(6);
    asezare->addWidget(Titlu(QStringLiteral("Primii pasi"), 20, continut));
    asezare->addWidget(Text(QStringLiteral("Pasii de mai jos duc de la un program gol la primul "
                                           "certificat; fiecare buton deschide fereastra "
                                           "potrivita."),
                            continut));
    asezare->addSpacing(8);

    BtnScoala = new QPushButton(QStringLiteral("Configurare scoala"), continut);
    BtnAdaugaElev = new QPushButton(QStringLiteral("Adauga elev"), continut);
    BtnImport = new QPushButton(QStringLiteral("Import din Excel"), continut);
    BtnImprimanta = new QPushButton(QStringLiteral("Configurare imprimanta"), continut);
    DespreImprimanta = Text(QString(), continut);
    DespreImprimanta->setStyleSheet(QStringLiteral("color: maroon;"));
    // There is one button group per step, indexed by step number; the second step has two buttons.
    const std::vector<QPushButton*> butoane[] = {
        {BtnScoala}, {BtnAdaugaElev, BtnImport}, {BtnImprimanta}};

    auto* grila = new QGridLayout;
    grila->setHorizontalSpacing(12);
    grila->setVerticalSpacing(4);
    grila->setColumnStretch(1, 1);
    for (int pas = 0; pas < 3; ++pas) {
        // Each step takes four grid rows: title, description, buttons and a 14-pixel spacer. Step
        // 3 starts at row 8, so row 11, its spacer, is where the printer note goes.
        const int rand = pas * 4;
        numere_[size_t(pas)] = new QLabel(QString::number(pas + 1), continut);
        numere_[size_t(pas)]->setFixedSize(30, 30);
        numere_[size_t(pas)]->setAlignment(Qt::AlignCenter);
        // The number spans the step's three content rows, aligned to the top.
        grila->addWidget(numere_[size_t(pas)], rand, 0, 3, 1, Qt::AlignTop);

        auto* titlu = new QHBoxLayout;
        titlu->setSpacing(12);
        titlu->addWidget(Titlu(QString::fromLatin1(Pasi[pas].Titlu), 15, continut));
        gata_[size_t(pas)] = Titlu(QStringLiteral("Facut"), 13, continut);
        gata_[size_t(pas)]->setStyleSheet(QStringLiteral("color: #2e7d32;"));
        titlu->addWidget(gata_[size_t(pas)]);
        titlu->addStretch(1);
        grila->addLayout(titlu, rand, 1);
        grila->addWidget(Text(QString::fromLatin1(Pasi[pas].Descriere), continut), rand + 1, 1);
        auto* randButoane = new QHBoxLayout;
        randButoane->setSpacing(8);
        for (QPushButton* buton : butoane[pas]) {
            // With autoDefault off, none of these buttons becomes a dialog's default button when
            // it gets focus, so Enter does not press it.
            buton->setAutoDefault(false);
            randButoane->addWidget(buton);
        }
        randButoane->addStretch(1);
        grila->addLayout(randButoane, rand + 2, 1);
        grila->setRowMinimumHeight(rand + 3, 14);
    }
    grila->addWidget(DespreImprimanta, 11, 1);
    asezare->addLayout(grila);

    QStringList documente;
    const TListaHandlerFormularDePrintat& handlere = ListaHandlere();
    for (int i = 0; i < handlere.Count(); ++i)
        documente << QStringLiteral("\"%1\"").arg(Handler(handlere, i).Denumire);
    asezare->addSpacing(8);
    asezare->addWidget(
        Text(QStringLiteral("Apoi selectati elevul in lista si apasati butonul %1, sus in stanga: "
                            "documentul apare asa cum va fi tiparit, peste imaginea formularului. "
                            "Acolo \"Tipareste\" il tipareste pe formularul pus in imprimanta, iar "
                            "\"Salveaza PDF\" il scrie intr-un fisier.")
                 .arg(documente.join(QStringLiteral(" sau "))),
             continut));
    asezare->addStretch(1);
}

void TPrimiPasi::Actualizeaza() {
    stare_ = CitesteStarePrimiPasi();
    // The indexes 0 to 2 match the order of the entries in Pasi.
    ArataPas(0, stare_.Scoala);
    ArataPas(1, stare_.Elevi);
    ArataPas(2, stare_.Imprimanta);
    DespreImprimanta->setText(stare_.DespreImprimanta);
    // The note is hidden when there is nothing to say.
    DespreImprimanta->setVisible(!stare_.DespreImprimanta.isEmpty());
}

void TPrimiPasi::ArataPas(int pas, bool facut) {
    // facut_ keeps the flag for Facut(). The mark is shown only when the step is done, and the
    // number's disc is green when done and blue otherwise.
    facut_[size_t(pas)] = facut;
    gata_[size_t(pas)]->setVisible(facut);
    numere_[size_t(pas)]->setStyleSheet(
        QStringLiteral("border-radius: 15px; color: white; font-weight: bold; font-size: 15px; "
                       "background: %1;")
            .arg(facut ? QStringLiteral("#2e7d32") : QStringLiteral("#2a6ebb")));
}

TFereastraPrimiPasi::TFereastraPrimiPasi(QWidget* parinte)
    : QDialog(parinte) {
    setWindowTitle(QStringLiteral("Primii pasi"));
    auto* asezare = new QVBoxLayout(this);
    Pasi = new TPrimiPasi(this);
    asezare->addWidget(Pasi, 1);
    auto* jos = new QHBoxLayout;
    jos->addStretch(1);
    auto* inchide = new QPushButton(QStringLiteral("Inchide"), this);
    inchide->setAutoDefault(false);
    jos->addWidget(inchide);
    asezare->addLayout(jos);
    // "Inchide" accepts the dialog, so exec returns Accepted however the steps went.
    connect(inchide, &QPushButton::clicked, this, &QDialog::accept);
    resize(800, 620);
}

bool DeschideConfigurareScoala(QWidget* parinte) {
    TListaGenerica lista(parinte);
    lista.setWindowTitle(QStringLiteral("Configurare scoala"));
    lista.NumeTabel = TabelScoala;
    // The list is filled before the modal exec.
    lista.Reincarca();
    lista.exec();
    if (lista.Modificat) {
        // One school: a student saved before it was there belongs to it.
        TScriere scriere(DM().Tr());
        TLegaturiUnice().Completeaza(-1);
        scriere.Confirma();
    }
    // Callers such as TListaElevi::OferaScoala reload only when this is true.
    return lista.Modificat;
}
