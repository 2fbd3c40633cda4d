/*
 * Tests the check that runs before printing and the window that lets the user print anyway.
 * VerificaElevi lists the problems found in each student's filled certificate. ConfirmaTiparirea
 * shows them and reports whether printing should go on. The fixture sets a Romanian locale and
 * adds one complete school that most students share. Probleme narrows the check's output to one
 * student, and Text gives the label that names a student in those messages. The last test ties the
 * check and its window to the form's PDF save.
 */
#include "Ajutor.h"
#include "AjutorFerestre.h"
#include "DateCertificat.h"
#include "MasuraPdf.h"
#include "ProgramTemporar.h"
#include "app/ButonFormular.h"
#include "app/FereastraElevi.h"
#include "app/ListaElevi.h"
#include "app/VerificareTiparire.h"
#include "app/cil/PrintCertificatForm.h"
#include "layout/FormularDePrintat.h"
#include "layout/FormularTextArea.h"
#include "print/TiparirePagina.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>

namespace {
const QString Valid = QStringLiteral("1960305123454");

class VerificareTiparire : public ::testing::Test {
protected:
    void SetUp() override {
        // Heights in problem texts are written and read back under this locale, with a decimal
        // comma; TearDown restores the C locale so later tests are not affected.
        QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
        scoala = AdaugaScoala(ScoalaCompleta());
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // The problems of one student, by their text.
    QStringList Probleme(const std::vector<int>& elevi, int idElev) {
        QStringList texte;
        // The check runs over the whole list, so a problem involving two students, such as a
        // shared CNP, is reported for each of them.
        for (const TProblemaTiparire& p : VerificaElevi(
                 fereastra, elevi, TPrintCertificatCicluInferiorForm::CampuriFacultative()))
            if (p.IdElev == idElev)
                texte << p.Text;
        return texte;
    }
    // The label that names a student in problem messages, as LiniiElevi shows it.
    QString Text(int idElev) { return LiniiElevi({idElev}).front().TextAfisat; }

    TProgramTemporar program;
    TPrintCertificatCicluInferiorForm fereastra;
    int scoala = -1;
};

TEST_F(VerificareTiparire, FiecareProblemaPeUnElevDeProba) {
    TValori faraPrenume = ElevComplet(QStringLiteral("5001231123458"), QStringLiteral("B"));
    faraPrenume.remove(QStringLiteral("C_NUME_L2"));
    TValori scoalaLunga = ScoalaCompleta();
    scoalaLunga[QStringLiteral("C_COD_SIRUES")] = QStringLiteral("12345678901");
    // A name that fits only once shrunk below 2 mm; another shrunk too, but still legible.
    const QString numeLung =
        QStringLiteral("Popescu-Ionescu Alexandru-Constantin-Mihai-") + QString(120, u'X');
    const QString numeMicsorat = QStringLiteral("Popescu-Ionescu Alexandru-Constantin-Mihai");

    // Each case is one student: its values, whether it gets the shared school, and the exact
    // problems expected for it; an empty list means nothing is found.
    const struct {
        const char* caz;
        TValori valori;
        bool cuScoala;
        QStringList asteptat;
    } cazuri[] = {
        {"curat", ElevComplet(Valid, QStringLiteral("A")), true, {}},
        {"fara scoala",
         ElevComplet(QStringLiteral("2950101123451"), QStringLiteral("C")),
         false,
         {QStringLiteral("nu are scoala aleasa: campurile ei se tiparesc goale")}},
        {"camp gol",
         faraPrenume,
         true,
         {QStringLiteral("campul \"Numele elevului (linia 2)\" este gol")}},
        {"cifra de control",
         ElevComplet(QStringLiteral("1960305123455"), QStringLiteral("D")),
         true,
         {QStringLiteral("CNP-ul 1960305123455 nu este valid: cifra de control este 5, dar ar "
                         "trebui sa fie 4")}},
        {"CNP prea lung",
         ElevComplet(QStringLiteral("19603051234547"), QStringLiteral("E")),
         true,
         {QStringLiteral("CNP-ul 19603051234547 nu este valid: nu are 13 cifre"),
          QStringLiteral("campul \"Codul numeric personal\" are 14 caractere, dar casutele lui "
                         "primesc doar 13: se pierd \"7\"")}},
        {"micsorat dar lizibil",
         ElevComplet(QStringLiteral("6010203123456"), numeMicsorat),
         true,
         {}},
    };
    // Students are added in the table's order, so elevi[i] belongs to cazuri[i]; the two extra
    // students come after them.
    std::vector<int> elevi;
    for (const auto& caz : cazuri)
        elevi.push_back(AdaugaElev(caz.valori, caz.cuScoala ? scoala : -1));
    // This school's SIRUES code has 11 characters but only 9 boxes, so the check reports the lost
    // "01".
    const int sirues = AdaugaElev(ElevComplet(QStringLiteral("1940512123452"), QStringLiteral("F")),
                                  AdaugaScoala(scoalaLunga));
    TValori lung = ElevComplet(QStringLiteral("2950101123451"), QStringLiteral("G"));
    lung[QStringLiteral("A_NUME")] = numeLung;
    // Student G has the long name and the same CNP as the "fara scoala" case.
    const int nelizibil = AdaugaElev(lung, scoala);
    elevi.push_back(sirues);
    elevi.push_back(nelizibil);

    for (size_t i = 0; i < std::size(cazuri); ++i) {
        QStringList asteptat = cazuri[i].asteptat;
        // "fara scoala" and "G" share a code.
        if (i == 1)
            asteptat
                << QStringLiteral("are acelasi CNP (2950101123451) ca %1").arg(Text(nelizibil));
        EXPECT_EQ(Probleme(elevi, elevi[i]), asteptat) << cazuri[i].caz;
    }
    EXPECT_EQ(Probleme(elevi, sirues),
              QStringList{QStringLiteral("campul \"Cod SIRUES\" are 11 caractere, dar casutele "
                                         "lui primesc doar 9: se pierd \"01\"")});
    // G gets two problems: the shared CNP first, then the name that shrinks below 2 mm.
    const QStringList probleme = Probleme(elevi, nelizibil);
    ASSERT_EQ(probleme.size(), 2);
    EXPECT_EQ(probleme[0],
              QStringLiteral("are acelasi CNP (2950101123451) ca %1").arg(Text(elevi[1])));
    // The height is captured with one decimal after a comma, as the Romanian locale writes it;
    // escape makes the long name match literally.
    const QRegularExpression micsorat(
        QStringLiteral("^\"%1\" nu incape in campul \"Numele elevului \\(o singura linie\\)\": "
                       "s-ar tipari cu litere de (1,\\d) mm, sub 2 mm$")
            .arg(QRegularExpression::escape(numeLung)));
    const QRegularExpressionMatch gasit = micsorat.match(probleme[1]);
    ASSERT_TRUE(gasit.hasMatch()) << probleme[1];

    // The height said is the height printed, as poppler reads it from the PDF.
    const QString fisier = program.Dosar() + QStringLiteral("/lung.pdf");
    CompleteazaDocument(&fereastra, nelizibil);
    // Prints only G's filled page to a PDF, so the height is measured on the printed text.
    ScriePdfIntreg(fisier, QStringLiteral("proba"), [&](TDocumentTiparit& document) {
        document.Pagina(*fereastra.FormularDePrintat1, false, 0.0, 0.0);
    });
    double inaltime = 0.0;
    // Takes the height of the word that begins the long name and starts more than 140 mm from the
    // left edge.
    for (const TCuvantPdf& cuvant : CuvintePdf(fisier))
        if (cuvant.Text.startsWith(QStringLiteral("Popescu-Ionescu")) && cuvant.StangaMm > 140)
            inaltime = cuvant.InaltimeMm();
    const double spus = QLocale().toDouble(gasit.captured(1));
    EXPECT_GE(inaltime, spus);
    // The printed height may not be below the stated value and must be less than a tenth above it,
    // with 0.02 mm more allowed for measuring.
    EXPECT_LT(inaltime, spus + 0.1 + 0.02);
}

TEST_F(VerificareTiparire, UnElevCuraSiCampurileFacultative) {
    // The school's second lines may stay empty; the check leaves the page on the last student.
    TValori scoalaScurta = ScoalaCompleta();
    scoalaScurta.remove(QStringLiteral("C_UNITATEA_L2"));
    scoalaScurta.remove(QStringLiteral("A_LOCALITATEA_L2"));
    const int id =
        AdaugaElev(ElevComplet(Valid, QStringLiteral("POPESCU")), AdaugaScoala(scoalaScurta));
    // Removing both second lines of the school still gives no problems, since the check is given
    // the optional fields.
    EXPECT_EQ(Probleme({id}, id), QStringList{});
    // With a single student checked, the form is left showing POPESCU.
    EXPECT_EQ(fereastra.FormularDePrintat1->TextAreaNumarul(1)->Text(), QStringLiteral("POPESCU"));
    // An empty list of students yields no problems.
    EXPECT_TRUE(VerificaElevi(fereastra, {}, {}).empty());
}

TEST_F(VerificareTiparire, FereastraCuListaSiCeleDouaRaspunsuri) {
    const std::vector<TProblemaTiparire> probleme = {
        {1, QStringLiteral("A"), QStringLiteral("campul \"Director\" este gol")},
        {1, QStringLiteral("A"),
         QStringLiteral("nu are scoala aleasa: campurile ei se tiparesc goale")},
        {2, QStringLiteral("B"), QStringLiteral("CNP-ul 1 nu este valid: nu are 13 cifre")}};
    // Runs twice: clicking ButonDa must make ConfirmaTiparirea return true, and ButonNu must make
    // it return false.
    for (const bool oricum : {true, false}) {
        QStringList vazute;
        LaFereastra<TFereastraElevi>([&](TFereastraElevi& f) {
            vazute << f.windowTitle() << f.Antet->text() << f.Randuri();
            EXPECT_TRUE(f.ButonNu->isDefault());
            EXPECT_EQ(f.ButonDa->text(), QStringLiteral("Tipareste oricum"));
            EXPECT_EQ(f.ButonNu->text(), QStringLiteral("Renunt"));
            (oricum ? f.ButonDa : f.ButonNu)->click();
        });
        EXPECT_EQ(ConfirmaTiparirea(nullptr, probleme), oricum);
        // Title, then the heading that counts 3 problems over 2 distinct students, then one row
        // per problem as name, tab and text, in the given order.
        EXPECT_EQ(vazute,
                  (QStringList{QStringLiteral("Verificare inaintea tiparirii"),
                               QStringLiteral("Inainte de tiparire am gasit 3 probleme la 2 elevi. "
                                              "Le puteti corecta acum (\"Renunt\") sau puteti "
                                              "tipari asa cum sunt (\"Tipareste oricum\")."),
                               QStringLiteral("A\tcampul \"Director\" este gol"),
                               QStringLiteral("A\tnu are scoala aleasa: campurile ei se tiparesc "
                                              "goale"),
                               QStringLiteral("B\tCNP-ul 1 nu este valid: nu are 13 cifre")}));
    }
    // Nothing found: no window, the job goes on.
    EXPECT_TRUE(ConfirmaTiparirea(nullptr, {}));
}

TEST_F(VerificareTiparire, PdfulUnuiElevVerificatInainte) {
    // The CNP's check digit is wrong, so the check finds a problem and the window opens on each
    // save.
    const int id =
        AdaugaElev(ElevComplet(QStringLiteral("1960305123455"), QStringLiteral("POPESCU")), scoala);
    (new TVariabileFormular(&fereastra))->IdElev = id;
    CompleteazaDocument(&fereastra, id);
    const QString fisier = program.Dosar() + QStringLiteral("/elev.pdf");
    auto anterior = InlocuiesteAlegereaFisieruluiPdf([&](QWidget*) { return fisier; });
    // "Renunt": no file; "Tipareste oricum": the file.
    for (const bool oricum : {false, true}) {
        QStringList randuri;
        LaFereastra<TFereastraElevi>([&](TFereastraElevi& f) {
            randuri = f.Randuri();
            (oricum ? f.ButonDa : f.ButonNu)->click();
        });
        MesajeInregistrate mesaje;
        fereastra.SalveazaPdfClick();
        // The window lists the one problem of this student.
        EXPECT_EQ(randuri.size(), 1);
        EXPECT_EQ(QFile::exists(fisier), oricum);
    }
    InlocuiesteAlegereaFisieruluiPdf(anterior);
}
} // namespace
