/*
 * Tests the students' list window: how rows are shown and searched, single and multiple selection,
 * deletion behind a question, and a reload that fails. When there are no students, "first steps"
 * panel takes the list's place, and students without a school can be given one. `ListaElevi` gives
 * each test its own temporary program. `PrimiiPasi` also sends the settings to a file in the test
 * folder and replaces the system's printers with a list chosen by the test; `TearDown` puts both
 * back. Message boxes are answered and recorded through `MesajeInregistrate`, and windows opened
 * by a click are driven by callbacks registered with `LaFereastra` before the click.
 */
#include "Ajutor.h"
#include "AjutorFerestre.h"
#include "DateCertificat.h"
#include "ImprimantePdf.h"
#include "ProgramTemporar.h"
#include "app/ButonFormular.h"
#include "app/CertalivMain.h"
#include "app/ListaElevi.h"
#include "app/PrimiPasi.h"
#include "entry/Legaturi.h"
#include "entry/ListaGenerica.h"
#include "print/SetariImprimanta.h"
#include "settings/RegistruUtilizator.h"
#include "store/DM.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {
QStringList Aratati(const TListaElevi& lista) {
    // The rows the tree's model shows now, after any search filter.
    return TexteAratate(*lista.VT->model());
}

void Selecteaza(TListaElevi& lista, int rand) {
    // Makes one row current (column 0), which is how a single student is chosen for modify or
    // delete.
    lista.VT->setCurrentIndex(lista.VT->model()->index(rand, 0));
}

class ListaElevi : public ::testing::Test {
protected:
    TProgramTemporar program;
};

// The first steps need the printer settings and the system's printers of a test.
class PrimiiPasi : public ::testing::Test {
protected:
    void SetUp() override {
        // Settings written during the test go to a file in the test's folder; one printer,
        // "Birou", is installed.
        SeteazaFisierRegistru(program.Dosar() + QStringLiteral("/registru.reg"));
        Imprimante({QStringLiteral("Birou")});
    }
    void TearDown() override {
        // Restores the default printer system and clears the settings file path, so that the next
        // test starts unchanged.
        InlocuiesteSistemImprimante(std::make_unique<TSistemImprimante>());
        SeteazaFisierRegistru(QString());
    }
    void Imprimante(const QStringList& nume) {
        // Replaces the installed printers with PDF printers in the test folder, named as given; an
        // empty list means none is installed.
        InlocuiesteSistemImprimante(std::make_unique<ImprimantePdf>(program.Dosar(), nume));
    }
    static void Pregatita(const QString& nume) {
        // Nothing is called after the two fields are set; the tests rely on the object itself
        // writing them to the settings.
        TAllStuffReg setari;
        setari.Configurat = true;
        setari.NumeImprimanta = nume;
    }

    TProgramTemporar program;
};

// Adds a school through the school's list, as the secretary does from its window.
void AdaugaScoalaInLista(TListaGenerica& lista) {
    // Queued before the click so that it fires inside the event loop of the add dialog that
    // `BtnAdauga` opens. The click does not return until that dialog closes.
    QTimer::singleShot(0, &lista, [&lista] {
        auto* editor = lista.findChild<TEditeaza*>();
        // A failed assertion only leaves this lambda; the click still returns once the dialog is
        // dismissed.
        ASSERT_NE(editor, nullptr);
        editor->findChildren<QComboBox*>().first()->setCurrentText(
            QStringLiteral("Liceul Teoretic"));
        editor->BtnOk->click();
    });
    lista.BtnAdauga->click();
    // Closes the schools' list once the school is added.
    lista.accept();
}

TEST_F(ListaElevi, FaraEleviFiecareActiuneCereSelectie) {
    TListaElevi lista;
    // With an empty list, modify, delete and the document button each ask for a selection, three
    // messages in all.
    lista.IncarcaElevi();
    EXPECT_TRUE(Aratati(lista).isEmpty());
    // One document registered: 4 + 128 + 4 + 4.
    ASSERT_EQ(lista.ButoaneDocumente.size(), 1u);
    EXPECT_EQ(lista.Panel2->width(), 140);
    EXPECT_EQ(lista.ButoaneDocumente[0]->toolTip(),
              QStringLiteral("Certificat de absolvire a ciclului inferior al liceului"));
    MesajeInregistrate mesaje;
    lista.RzBitBtn2->click();
    lista.RzBitBtn3->click();
    lista.ButoaneDocumente[0]->click();
    // Each action refuses with the same message and nothing more.
    EXPECT_EQ(mesaje.Texte, QStringList(3, QStringLiteral("Va rog selectati un elev!")));
}

TEST_F(ListaElevi, TexteleSiCautarea) {
    const int scoala = AdaugaScoala(ScoalaCompleta());
    AdaugaElev(ElevComplet(QStringLiteral("1940512123456"), QStringLiteral("POPESCU")), scoala);
    AdaugaElev(ElevComplet(QStringLiteral("2950101123457"), QStringLiteral("Ionescu")), scoala);
    // The comma-below form, as a keyboard with the standard Romanian layout types it.
    AdaugaElev(ElevComplet(QStringLiteral("1960305123454"), QStringLiteral("Țurcanu")), scoala);
    TListaElevi lista;
    lista.IncarcaElevi();
    // Each row reads "name first name / name first name (personal code)", in the order the
    // students were added.
    EXPECT_EQ(Aratati(lista),
              (QStringList{QStringLiteral("POPESCU Ţuţu / POPESCU Ţuţu (1940512123456)"),
                           QStringLiteral("Ionescu Ţuţu / Ionescu Ţuţu (2950101123457)"),
                           QStringLiteral("Țurcanu Ţuţu / Țurcanu Ţuţu (1960305123454)")}));
    // Case and diacritics do not matter; ş/ș and ţ/ț are one letter.
    const struct {
        const char* cautat;
        int gasiti;
    } cazuri[] = {{"POP", 1},     {"pop", 1},     {"   ", 3},     {"Ţuţu", 3},    {"Țuțu", 3},
                  {"tutu", 3},    {"TUTU", 3},    {"turcanu", 1}, {"TURCANU", 1}, {"Ţurcanu", 1},
                  {"Țurcanu", 1}, {"ţurcanu", 1}, {"29501", 1},   {"", 3},        {"Vasile", 0}};
    for (const auto& caz : cazuri) {
        lista.RzEdit1->setText(QString::fromUtf8(caz.cautat));
        EXPECT_EQ(Aratati(lista).size(), caz.gasiti) << caz.cautat;
    }
}

TEST_F(ListaElevi, SelectieMultiplaNumaraSiPastreazaOrdineaListei) {
    const int scoala = AdaugaScoala(ScoalaCompleta());
    std::vector<int> id;
    for (const char* nume : {"A", "B", "C", "D"})
        id.push_back(AdaugaElev(
            ElevComplet(QStringLiteral("1960305123454"), QString::fromLatin1(nume)), scoala));
    TListaElevi lista;
    lista.IncarcaElevi();
    // The list is shown and fully exposed so that `visualRect` returns real positions for the
    // mouse clicks.
    lista.resize(600, 400);
    lista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    EXPECT_EQ(lista.EtichetaSelectie->text(), QStringLiteral("Nici un elev selectat din 4"));

    // Ctrl+click the fourth, then the second: the list's order, not the order of the clicks.
    const auto clic = [&](int rand, Qt::KeyboardModifiers taste) {
        // Clicks the centre of the row's cell in column 0.
        const QRect r = lista.VT->visualRect(lista.VT->model()->index(rand, 0));
        QTest::mouseClick(lista.VT->viewport(), Qt::LeftButton, taste, r.center());
    };
    clic(3, Qt::NoModifier);
    clic(1, Qt::ControlModifier);
    std::vector<int> selectati;
    for (const TLinieElev* elev : lista.EleviSelectati())
        selectati.push_back(elev->IdElev);
    EXPECT_EQ(selectati, (std::vector<int>{id[1], id[3]}));
    EXPECT_EQ(lista.EtichetaSelectie->text(), QStringLiteral("2 elevi selectati din 4"));
    // With two students selected there is no single selected student.
    EXPECT_EQ(lista.ElevSelectat(), nullptr);

    // Modify and delete work on one student: with two selected they say so and do nothing.
    {
        MesajeInregistrate mesaje;
        lista.RzBitBtn2->click();
        lista.RzBitBtn3->click();
        EXPECT_EQ(mesaje.Texte, QStringList(2, QStringLiteral("Va rog selectati un singur elev!")));
    }
    // Both refusals left the four students in place.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from ELEVI")).toInt(), 4);

    // Shift+click takes the range, Ctrl+A everyone.
    clic(0, Qt::NoModifier);
    // Rows 0 to 2 are taken, three students.
    clic(2, Qt::ShiftModifier);
    EXPECT_EQ(lista.EleviSelectati().size(), 3u);
    QTest::keyClick(lista.VT, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(lista.EtichetaSelectie->text(), QStringLiteral("4 elevi selectati din 4"));

    // The count follows the words of the language.
    const struct {
        int numar;
        const char* text;
    } numere[] = {{1, "1 elev selectat"},          {19, "19 elevi selectati"},
                  {20, "20 de elevi selectati"},   {101, "101 elevi selectati"},
                  {100, "100 de elevi selectati"}, {120, "120 de elevi selectati"}};
    for (const auto& n : numere)
        EXPECT_EQ(TextSelectie(n.numar), QString::fromLatin1(n.text));
}

TEST_F(ListaElevi, StergereaCuConfirmare) {
    const int scoala = AdaugaScoala(ScoalaCompleta());
    const int pastrat =
        AdaugaElev(ElevComplet(QStringLiteral("1940512123456"), QStringLiteral("A")), scoala);
    const int sters =
        AdaugaElev(ElevComplet(QStringLiteral("2950101123457"), QStringLiteral("B")), scoala);
    TListaElevi lista;
    lista.IncarcaElevi();
    // Row 1 is student B, the one to delete.
    Selecteaza(lista, 1);
    {
        MesajeInregistrate nu(QMessageBox::No);
        // Answered No: one question asked, and both rows remain.
        lista.RzBitBtn3->click();
        ASSERT_EQ(nu.Texte.size(), 1);
        EXPECT_TRUE(nu.Texte[0].startsWith(QStringLiteral("Doriti sa stergeti elevul: ")));
    }
    EXPECT_EQ(Aratati(lista).size(), 2);
    {
        MesajeInregistrate da(QMessageBox::Yes);
        lista.RzBitBtn3->click();
    }
    EXPECT_EQ(Aratati(lista).size(), 1);
    // The student's values and links went with it; the other student and the school stayed.
    EXPECT_EQ(
        program
            .Valoare(QStringLiteral("select count(*) from \"DATE\" where ID_ELEVI = %1").arg(sters))
            .toInt(),
        0);
    EXPECT_GT(
        program
            .Valoare(
                QStringLiteral("select count(*) from \"DATE\" where ID_ELEVI = %1").arg(pastrat))
            .toInt(),
        0);
    // The school's own values survive the student's deletion.
    EXPECT_EQ(DM().ValoareCamp(QStringLiteral("CertificatAbsolvireCicluInfLiceu"),
                               QStringLiteral("FATA"), QStringLiteral("C_JUDETUL"), -1, scoala),
              QStringLiteral("Gorj"));
}
// Enter on the delete question, the real box: the default answer is "Nu", nothing is deleted.
TEST_F(ListaElevi, EnterLaIntrebareaDeStergereNuSterge) {
    const int scoala = AdaugaScoala(ScoalaCompleta());
    AdaugaElev(ElevComplet(QStringLiteral("1940512123456"), QStringLiteral("A")), scoala);
    TListaElevi lista;
    lista.IncarcaElevi();
    Selecteaza(lista, 0);
    QString intrebare;
    // The real box is reached here; Return presses its default button, which must be "Nu".
    LaFereastra<QMessageBox>([&](QMessageBox& cutie) {
        intrebare = cutie.text();
        QTest::keyClick(&cutie, Qt::Key_Return);
    });
    lista.RzBitBtn3->click();
    EXPECT_TRUE(intrebare.startsWith(QStringLiteral("Doriti sa stergeti elevul: "))) << intrebare;
    EXPECT_EQ(Aratati(lista).size(), 1);
    EXPECT_EQ(program.Valoare(QStringLiteral("select count(*) from ELEVI")).toInt(), 1);
}

// A reload that fails part-way (here the database cannot compute a row of the second student)
// keeps the list shown as it was.
TEST_F(ListaElevi, ReincarcareaEsuataPastreazaListaVeche) {
    const int scoala = AdaugaScoala(ScoalaCompleta());
    std::vector<int> elevi;
    for (const char* cnp : {"1940512123456", "2950101123457", "1960202123458"})
        elevi.push_back(
            AdaugaElev(ElevComplet(QString::fromLatin1(cnp), QStringLiteral("E")), scoala));
    TListaElevi lista;
    lista.IncarcaElevi();
    const QStringList inainte = Aratati(lista);
    ASSERT_EQ(inainte.size(), 3);
    // The computed column divides by zero on the second student's rows, so reading them fails
    // part-way through the reload.
    ExecutaToate({QStringLiteral("alter table \"DATE\" add CADE computed by (1 / (ID_ELEVI - %1))")
                      .arg(elevi[1])});
    // The reload must report an error rather than fail silently.
    EXPECT_NE(MesajulErorii([&] { lista.IncarcaElevi(); }), QString());
    EXPECT_EQ(Aratati(lista), inainte);
    // The stored rows stay the old three too, so the third row still selects the third student.
    ASSERT_EQ(lista.Elevi().size(), 3u);
    EXPECT_EQ(lista.Elevi()[1].IdElev, elevi[1]);
    Selecteaza(lista, 2);
    ASSERT_NE(lista.ElevSelectat(), nullptr);
    EXPECT_EQ(lista.ElevSelectat()->IdElev, elevi[2]);
}

// Without students the steps stand in the list's place, each marked once done; the list comes
// back with the first student.
TEST_F(PrimiiPasi, PasiiFacutiSiLoculListei) {
    TListaElevi lista;
    // Reloads, then reports either the list or the three step marks as digits 0/1, in step order.
    const auto stare = [&] {
        lista.IncarcaElevi();
        if (lista.Locul->currentWidget() == lista.VT)
            return QStringLiteral("lista");
        const TPrimiPasi& pasi = *lista.PrimiPasi;
        return QStringLiteral("pasi %1%2%3")
            .arg(int(pasi.Facut(0)))
            .arg(int(pasi.Facut(1)))
            .arg(int(pasi.Facut(2)));
    };
    // Nothing done yet, and the printer note starts hidden.
    EXPECT_EQ(stare(), QStringLiteral("pasi 000"));
    EXPECT_TRUE(lista.PrimiPasi->DespreImprimanta->isHidden());
    Pregatita(QStringLiteral("Birou"));
    // A prepared printer that is installed marks the third step.
    EXPECT_EQ(stare(), QStringLiteral("pasi 001"));
    const int scoala = AdaugaScoala(ScoalaCompleta());
    EXPECT_EQ(stare(), QStringLiteral("pasi 101"));
    AdaugaElev(ElevComplet(QStringLiteral("1940512123456"), QStringLiteral("A")), scoala);
    // The first student brings the list back; once the students are deleted the steps return with
    // the school and the printer still done.
    EXPECT_EQ(stare(), QStringLiteral("lista"));
    ExecutaToate({QStringLiteral("delete from \"DATE\""), QStringLiteral("delete from ELEVI")});
    EXPECT_EQ(stare(), QStringLiteral("pasi 101"));

    // The printer prepared is gone, or none is installed: the step is undone and says why.
    const struct {
        QStringList instalate;
        const char* pregatita;
        const char* spus;
    } cazuri[] = {
        {{QStringLiteral("Birou")},
         "Laser Secretariat",
         "Tiparirea a fost pregatita pentru imprimanta \"Laser Secretariat\", care nu este "
         "instalata acum pe acest calculator. Pregatiti imprimanta pe care o aveti acum."},
        {{},
         "Birou",
         "Pe acest calculator nu este instalata nici o imprimanta. Pana o instalati, "
         "certificatul se poate salva ca document PDF"},
    };
    for (const auto& caz : cazuri) {
        // Changes the installed printers and prepares one; in both cases the printer step is
        // undone and the note explains why.
        Imprimante(caz.instalate);
        Pregatita(QString::fromUtf8(caz.pregatita));
        EXPECT_EQ(stare(), QStringLiteral("pasi 100"));
        EXPECT_FALSE(lista.PrimiPasi->DespreImprimanta->isHidden());
        EXPECT_TRUE(
            lista.PrimiPasi->DespreImprimanta->text().startsWith(QString::fromUtf8(caz.spus)))
            << lista.PrimiPasi->DespreImprimanta->text();
    }
}

// Each step's button opens its window, from the list and from "Ajutor > Primii pasi".
TEST_F(PrimiiPasi, ButoaneleDeschidFerestrele) {
    // Built through the main window, so the steps are the ones its list owns.
    TCertalivMain principala;
    TPrimiPasi& pasi = *principala.ListaElevi->PrimiPasi;
    const std::pair<QPushButton*, const char*> butoane[] = {
        {pasi.BtnScoala, "Configurare scoala"},
        {pasi.BtnAdaugaElev, "Adauga elev"},
        {pasi.BtnImport, "Import de date din Excel"},
        {pasi.BtnImprimanta, "Formular pentru pregatirea imprimantei"},
    };
    for (const auto& [buton, titlu] : butoane) {
        QString deschisa;
        // Registered before the click; the dialog is closed at once and only its title is kept.
        LaFereastra<QDialog>([&deschisa](QDialog& fereastra) {
            deschisa = fereastra.windowTitle();
            fereastra.reject();
        });
        buton->click();
        EXPECT_EQ(deschisa, QString::fromUtf8(titlu));
    }

    // The help window: the same steps, the same windows.
    QStringList deschise;
    LaFereastra<TFereastraPrimiPasi>([&deschise](TFereastraPrimiPasi& ajutor) {
        EXPECT_EQ(ajutor.windowTitle(), QStringLiteral("Primii pasi"));
        // Inside the help window, the next dialog opened is recorded and closed. An accept is then
        // queued on the help window, so that it closes once its step's dialog is gone.
        LaFereastra<QDialog>([&deschise, &ajutor](QDialog& fereastra) {
            deschise << fereastra.windowTitle();
            fereastra.reject();
            QTimer::singleShot(0, &ajutor, &QDialog::accept);
        });
        ajutor.Pasi->BtnAdaugaElev->click();
    });
    // Opens the help window from the menu; the callback above drives it.
    principala.Primiipasi1->trigger();
    EXPECT_EQ(deschise, QStringList{QStringLiteral("Adauga elev")});
}

// Students saved with no school: the secretary is told once and offered the school's list;
// the school added there goes to every student without one, and so does the only school when
// a student is saved without a choice.
TEST_F(PrimiiPasi, EleviiFaraScoalaPrimescScoalaAdaugata) {
    const QString f = QStringLiteral("CertificatAbsolvireCicluInfLiceu");
    const QString p = QStringLiteral("FATA");
    // A student counts as linked when one of its rows names a school.
    const auto legat = [](int id) {
        return Scalar(QStringLiteral("select count(*) from \"DATE\" where ID_ELEVI = %1 and "
                                     "IDF_SCOALA is not null")
                          .arg(id))
                   .toInt() > 0;
    };
    const int unu =
        AdaugaElev(ElevComplet(QStringLiteral("1940512123456"), QStringLiteral("A")), -1);
    const int doi =
        AdaugaElev(ElevComplet(QStringLiteral("2950101123457"), QStringLiteral("B")), -1);
    TListaElevi lista;
    lista.IncarcaElevi();
    {
        MesajeInregistrate nu(QMessageBox::No);
        // Asked once: the second call on the same list stays silent, and No leaves the students
        // without a school.
        lista.OferaScoala();
        lista.OferaScoala();
        ASSERT_EQ(nu.Texte.size(), 1);
        EXPECT_TRUE(
            nu.Texte[0].startsWith(QStringLiteral("In program nu exista inca nici o scoala")))
            << nu.Texte[0];
    }
    // A new list asks again; this time Yes opens the schools' list, where a school is added.
    TListaElevi alta;
    alta.IncarcaElevi();
    {
        MesajeInregistrate da(QMessageBox::Yes);
        LaFereastra<TListaGenerica>([](TListaGenerica& scoli) {
            EXPECT_EQ(scoli.windowTitle(), QStringLiteral("Configurare scoala"));
            AdaugaScoalaInLista(scoli);
        });
        alta.OferaScoala();
        EXPECT_EQ(da.Texte.size(), 1);
    }
    // The new school reached both students that had none, and its name reads back through a
    // student.
    EXPECT_TRUE(legat(unu));
    EXPECT_TRUE(legat(doi));
    EXPECT_EQ(DM().ValoareCamp(f, p, QStringLiteral("C_UNITATEA_L1"), unu, -1),
              QStringLiteral("Liceul Teoretic"));

    // With one school, a student saved without choosing it gets it; with two, none is guessed.
    const int trei =
        AdaugaElev(ElevComplet(QStringLiteral("1960202123458"), QStringLiteral("C")), -1);
    {
        // The links are written and confirmed in one transaction; with one school, the student is
        // given it.
        TScriere scriere(DM().Tr());
        TLegaturiUnice().Completeaza(trei);
        scriere.Confirma();
    }
    EXPECT_TRUE(legat(trei));
    AdaugaScoala(ScoalaCompleta());
    const int patru =
        AdaugaElev(ElevComplet(QStringLiteral("2970303123459"), QStringLiteral("D")), -1);
    {
        TScriere scriere(DM().Tr());
        // Called with -1 now that there are two schools: no school is chosen, so the fourth
        // student stays unlinked.
        TLegaturiUnice().Completeaza(-1);
        scriere.Confirma();
    }
    EXPECT_FALSE(legat(patru));
    {
        // With schools present there is nothing to offer, so no message appears.
        MesajeInregistrate nimic;
        alta.OferaScoala();
        EXPECT_TRUE(nimic.Texte.isEmpty());
    }
}
} // namespace
