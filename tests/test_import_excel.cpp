// The Excel import of the certificate's students, driven through the wizard as the secretary
// uses it, on a real database: students created and found by CNP, mapped fields written, the
// summary, a failing row, a stopped run, the same sheet from every format, and the main
// window's command.

#include "Ajutor.h"
#include "AjutorFerestre.h"
#include "DateCertificat.h"
#include "ProgramTemporar.h"
#include "app/CertalivMain.h"
#include "app/ListaElevi.h"
#include "excel/ExcelSelectieColoana.h"
#include "excel/ImportExcel.h"
#include "excel/ImportExcelExpert.h"
#include "excel/QebExcelImportFrame.h"
#include "excel/RegistruDeCalcul.h"
#include "settings/RegistruUtilizator.h"
#include "store/DM.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {
const QString Formular = QStringLiteral("CertificatAbsolvireCicluInfLiceu");
const QString Pagina = QStringLiteral("FATA");
// The order here must match the wizard's field pages: Importa checks that page i's code ends with
// entry i, and Elevi returns each student's values in this order.
const QStringList CampuriMapate = {QStringLiteral("C_NUME_L1"), QStringLiteral("C_NUME_L2"),
                                   QStringLiteral("A_NUME"), QStringLiteral("C_ABREVIERE")};

// Builds the path of a sample sheet inside the folder named by the CERTALIV_DIR_FOI macro.
QString Foaie(const QString& nume) {
    return QStringLiteral(CERTALIV_DIR_FOI "/") + nume;
}

// How a field page is filled in: a mode and its text (a column letter, a constant, or the
// girls' and boys' texts separated by "|"); an empty mode text skips the field.
struct TAlegere {
    // Mod defaults to Coloana, so `{}` in an alegeri list means Coloana with an empty text, which
    // Importa turns into a ticked NuImport.
    TModSursa Mod = TModSursa::Coloana;
    QString Text;
};

class ImportExcel : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets its own user registry file inside its temporary program folder; TearDown
        // clears the path again once the test is over.
        SeteazaFisierRegistru(program.Dosar() + QStringLiteral("/registru.reg"));
    }
    void TearDown() override { SeteazaFisierRegistru(QString()); }

    // Pages 0, 4 and 1: every form ticked, the file opened, the sheet read; ends on page 2.
    static void PanaLaCnp(TImportExcelExpert& w, const QString& fisier, int foaie = 0) {
        w.show();
        // Page 0 to page 4, the list of forms.
        w.Inainte->click();
        for (int i = 0; i < w.ListaFormulare->count(); ++i)
            w.ListaFormulare->item(i)->setCheckState(Qt::Checked);
        // Page 4 to page 1; the file is opened directly through DeschideFisier, with no file
        // dialog.
        w.Inainte->click();
        w.DeschideFisier(fisier);
        w.ListaFoi->setCurrentIndex(foaie);
        // Page 1 to page 2, where the sheet's rows are read.
        w.Inainte->click();
    }

    // The CNP column chosen as the secretary does: the picker opened from the box, a cell of
    // the column clicked, "Ok".
    static void AlegeInPicker(TCasetaColoana& caseta, int coloana) {
        // The handler is registered first, and the click on the box's button then opens the picker
        // it acts on.
        LaFereastra<TExcelSelectieColoana>([coloana](TExcelSelectieColoana& selectie) {
            // Rows are numbered from 1, so row 2 is the second offered row. An empty rectangle
            // means the click would land nowhere. The ASSERT only leaves the lambda.
            const QRect celula = selectie.Grila->CellRect(coloana, 2);
            ASSERT_FALSE(celula.isEmpty());
            QTest::mouseClick(selectie.Grila->viewport(), Qt::LeftButton, {}, celula.center());
            selectie.BtnOk->click();
        });
        caseta.Buton->click();
    }

    // From page 2: the CNP column (unless chosen already), the field pages filled in from
    // `alegeri` (C_NUME_L1, C_NUME_L2, A_NUME, C_ABREVIERE) and the import run from page 3.
    static void Importa(TImportExcelExpert& w, const QString& literaCnp,
                        const std::vector<TAlegere>& alegeri) {
        // Precondition: the wizard stands on the CNP page, as PanaLaCnp leaves it.
        ASSERT_EQ(w.PaginaCurenta(), int(TImportExcelExpert::PaginaCnp));
        // An empty letter keeps the column chosen before, for instance through AlegeInPicker.
        if (!literaCnp.isEmpty())
            w.ColoanaCnp->SetLitera(literaCnp);
        w.Inainte->click();
        // One choice per field page. With the four mapped fields, alegeri must have four entries.
        ASSERT_EQ(w.PaginiCampuri.size(), alegeri.size());
        for (size_t i = 0; i < alegeri.size(); ++i) {
            TQebExcelImportFrame& cadru = *w.PaginiCampuri[i];
            // Field page i is shown as page PrimaPaginaCamp + i.
            ASSERT_EQ(w.PaginaCurenta(), TImportExcelExpert::PrimaPaginaCamp + int(i));
            EXPECT_TRUE(cadru.CodCamp().endsWith(CampuriMapate[qsizetype(i)]));
            const TAlegere& alegere = alegeri[i];
            // The combo's index is taken as the enum's value, so the order of the TModSursa values
            // must match the combo's items.
            cadru.ModSursa->setCurrentIndex(int(alegere.Mod));
            // An empty text wins over the mode: the page is skipped whatever mode was set.
            if (alegere.Text.isEmpty())
                cadru.NuImport->setChecked(true);
            else if (alegere.Mod == TModSursa::Constanta)
                cadru.Constanta->setText(alegere.Text);
            else if (alegere.Mod == TModSursa::DinCnp) {
                // For example, "a|ul" gives the girls' text "a" and the boys' text "ul".
                cadru.TextFete->setText(alegere.Text.section(u'|', 0, 0));
                cadru.TextBaieti->setText(alegere.Text.section(u'|', 1, 1));
            } else
                cadru.Coloana->SetLitera(alegere.Text);
            // Each click validates the current page before moving on.
            w.Inainte->click();
        }
        ASSERT_EQ(w.PaginaCurenta(), int(TImportExcelExpert::PaginaGata));
        // This last click, on page 3, runs the import.
        w.Inainte->click();
    }

    // Every student by CNP: the values of the mapped fields, read through the look-up.
    static QMap<QString, QStringList> Elevi() {
        // Keyed by CNP, so a second student with the same CNP would replace the first. QMap keeps
        // the keys sorted, which the tests comparing keys() rely on.
        QMap<QString, QStringList> elevi;
        for (const int id : IdElevi()) {
            QStringList valori;
            for (const QString& camp : CampuriMapate)
                valori << DM().ValoareCamp(Formular, Pagina, camp, id, -1);
            elevi.insert(DM().ValoareCamp(Formular, Pagina, QStringLiteral("C_CNP"), id, -1),
                         valori);
        }
        return elevi;
    }

    // Counts the rows of the ELEVI table.
    static int NumarElevi() { return Scalar(QStringLiteral("SELECT COUNT(*) FROM ELEVI")).toInt(); }

    QString ScrieCsv(const QString& nume, const QString& continut) {
        // The content is written as UTF-8 into the temporary program folder. The QFile closes when
        // it goes out of scope, so the file is complete by the time the wizard reads it.
        QFile f(program.Dosar() + u'/' + nume);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(continut.toUtf8());
        return f.fileName();
    }

    // Holds the temporary folder used by SetUp and ScrieCsv. mesaje collects the texts of the
    // messages shown during the test.
    TProgramTemporar program;
    MesajeInregistrate mesaje;
};

// The first name line mapped, the other fields skipped.
std::vector<TAlegere> DoarPrimul(const TAlegere& alegere) {
    // The three entries left as `{}` are Coloana with an empty text, so their pages are skipped.
    return {alegere, {}, {}, {}};
}

// B goes to C_NUME_L1, C to C_NUME_L2 and E to A_NUME. The empty text skips C_ABREVIERE.
const std::vector<TAlegere> NumeDinColoane = {{TModSursa::Coloana, QStringLiteral("B")},
                                              {TModSursa::Coloana, QStringLiteral("C")},
                                              {TModSursa::Coloana, QStringLiteral("E")},
                                              {TModSursa::Coloana, QString()}};
} // namespace

TEST_F(ImportExcel, TreizeciDeEleviCreatiApoiGasitiDupaCnp) {
    {
        TImportExcelExpert w;
        PanaLaCnp(w, Foaie(QStringLiteral("elevi.xlsx")));
        ASSERT_EQ(w.PaginaCurenta(), int(TImportExcelExpert::PaginaCnp));
        // The header and the row without a CNP are not offered.
        EXPECT_EQ(w.Coloane().NumarRanduri(), 30);
        EXPECT_EQ(w.Selectie()->Grila->Linii().Count(), 30);
        // Column index 3 is letter D, since A is 0.
        AlegeInPicker(*w.ColoanaCnp, 3);
        EXPECT_EQ(w.ColoanaCnp->Litera(), QStringLiteral("D"));
        // The empty letter keeps D from the picker.
        Importa(w, QString(), NumeDinColoane);
        EXPECT_EQ(w.result(), int(QDialog::Accepted));
    }
    EXPECT_EQ(mesaje.Texte, QStringList{QStringLiteral("Am finalizat preluarea din Excel cu succes"
                                                       "\n\nElevi noi: 30\nElevi gasiti dupa CNP "
                                                       "si actualizati: 0")});
    // Kept as the reference for the second run below.
    QMap<QString, QStringList> elevi = Elevi();
    ASSERT_EQ(elevi.size(), 30);
    EXPECT_EQ(elevi.value(QStringLiteral("2950108120015")),
              (QStringList{"POPESCU", "Ana", "POPESCU Ana", ""}));
    EXPECT_EQ(elevi.value(QStringLiteral("5030215120026")),
              (QStringList{"IONESCU", "Ștefan Radu", "IONESCU Ștefan Radu", ""}));
    // Every student field has its row, the linked ones too.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DATE\"")).toInt(), 30 * 7);

    // Again, with only the first name line mapped, to a constant: the same 30 students, only
    // that field written.
    mesaje.Texte.clear();
    {
        // The second run maps C_NUME_L1 to the constant "NOU" and skips the other pages.
        TImportExcelExpert w;
        PanaLaCnp(w, Foaie(QStringLiteral("elevi.xlsx")));
        Importa(w, QStringLiteral("D"), DoarPrimul({TModSursa::Constanta, QStringLiteral("NOU")}));
    }
    EXPECT_EQ(mesaje.Texte, QStringList{QStringLiteral("Am finalizat preluarea din Excel cu succes"
                                                       "\n\nElevi noi: 0\nElevi gasiti dupa CNP "
                                                       "si actualizati: 30")});
    EXPECT_EQ(NumarElevi(), 30);
    // The update writes into the students' existing field rows and adds none.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DATE\"")).toInt(), 30 * 7);
    // Only the first value changes. A_NUME keeps the text from the first run, e.g. "POPESCU Ana".
    for (QStringList& valori : elevi)
        valori[0] = QStringLiteral("NOU");
    EXPECT_EQ(Elevi(), elevi);
}

TEST_F(ImportExcel, ModurileDinCnpSiNumeleImpartit) {
    TImportExcelExpert w;
    PanaLaCnp(w, Foaie(QStringLiteral("elevi.ods")));
    // Column E holds the whole name, so PrimaParte gives "POPESCU" and ADouaParte gives "Ana" for
    // the same cell "POPESCU Ana".
    Importa(w, QStringLiteral("D"),
            {{TModSursa::PrimaParte, QStringLiteral("E")},
             {TModSursa::ADouaParte, QStringLiteral("E")},
             {TModSursa::Constanta, QStringLiteral("Absolvent")},
             {TModSursa::DinCnp, QStringLiteral("a|ul")}});
    const QMap<QString, QStringList> elevi = Elevi();
    // Boys by the first digit 1 and, born from 2000 on, 5; girls by 2 and 6.
    EXPECT_EQ(elevi.value(QStringLiteral("2950108120015")),
              (QStringList{"POPESCU", "Ana", "Absolvent", "a"}));
    EXPECT_EQ(elevi.value(QStringLiteral("5030215120026")),
              (QStringList{"IONESCU", "Ștefan Radu", "Absolvent", "ul"}));
    EXPECT_EQ(elevi.value(QStringLiteral("6030322120037")),
              (QStringList{"ȚURCANU", "Ioana Maria", "Absolvent", "a"}));
    EXPECT_EQ(elevi.value(QStringLiteral("1950401120041")),
              (QStringList{"MUREȘAN", "Mihai", "Absolvent", "ul"}));
}

// The name on one line not mapped: each student whose one is empty gets the two lines joined,
// from the row or, for a line not mapped, from the student's stored one; a name there stays.
// Students saved without a school get the only one there is.
TEST_F(ImportExcel, NumeleIntrUnRandDinLiniileSaleSiScoalaUnica) {
    // Adds the single school. Its id is checked against every student's rows below.
    const int scoala = AdaugaScoala(ScoalaCompleta());
    {
        TImportExcelExpert w;
        PanaLaCnp(w, Foaie(QStringLiteral("elevi.ods")));
        // Only the two name lines are mapped. A_NUME and C_ABREVIERE are skipped, so A_NUME is
        // filled by joining the lines.
        Importa(w, QStringLiteral("D"),
                {{TModSursa::Coloana, QStringLiteral("B")},
                 {TModSursa::Coloana, QStringLiteral("C")},
                 {},
                 {}});
    }
    QMap<QString, QStringList> elevi = Elevi();
    ASSERT_FALSE(elevi.isEmpty());
    for (auto it = elevi.cbegin(); it != elevi.cend(); ++it)
        EXPECT_EQ(it.value()[2], it.value()[0] + u' ' + it.value()[1]) << it.key();
    EXPECT_EQ(elevi.value(QStringLiteral("2950108120015")).value(2), QStringLiteral("POPESCU Ana"));
    // Each imported student has rows tied to the added school.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(DISTINCT ID_ELEVI) FROM \"DATE\" WHERE "
                                    "IDF_SCOALA = %1")
                         .arg(scoala))
                  .toInt(),
              elevi.size());

    // One student's name on one line emptied; then only the first line imported again.
    const int id = Scalar(QStringLiteral("SELECT FIRST 1 d.ID_ELEVI FROM \"DATE\" d WHERE "
                                         "d.COD_CAMP = 'C_CNP' AND d.VALOARE_TEXT = "
                                         "'5030215120026'"))
                       .toInt();
    {
        // The empty A_NUME is written through a TScriere on the DM's transaction and confirmed
        // before the wizard runs again.
        TScriere scriere(DM().Tr());
        DM().ScrieValoare(Formular, Pagina, QStringLiteral("A_NUME"), QStringLiteral("ELEVI"), id,
                          -1, QString(), 256);
        scriere.Confirma();
    }
    {
        TImportExcelExpert w;
        PanaLaCnp(w, Foaie(QStringLiteral("elevi.ods")));
        // Only C_NUME_L1 is imported, as "NOU". The student whose A_NUME is now empty gets it
        // rebuilt from "NOU" and the stored second line; everyone else keeps their old A_NUME.
        Importa(w, QStringLiteral("D"), DoarPrimul({TModSursa::Constanta, QStringLiteral("NOU")}));
    }
    for (auto it = elevi.begin(); it != elevi.end(); ++it)
        it.value()[0] = QStringLiteral("NOU");
    // Worked example: "NOU" + ' ' + "Ștefan Radu".
    elevi[QStringLiteral("5030215120026")][2] = QStringLiteral("NOU Ștefan Radu");
    EXPECT_EQ(Elevi(), elevi);
}

TEST(ImportExcelPartiNume, ParteaNumelui) {
    // The name is split at the first run of spaces after trimming. The second part keeps the
    // spaces inside it, as "A  B  C" gives "B  C". Empty text gives two empty parts.
    const std::vector<std::tuple<QString, QString, QString>> cazuri = {
        {"  POPESCU   Ion Andrei ", "POPESCU", "Ion Andrei"},
        {"POPESCU", "POPESCU", ""},
        {"", "", ""},
        {"A  B  C", "A", "B  C"}};
    for (const auto& [text, prima, aDoua] : cazuri) {
        EXPECT_EQ(ParteaNumelui(text, false), prima) << text;
        EXPECT_EQ(ParteaNumelui(text, true), aDoua) << text;
    }
    // The first digit decides: 1, 3, 5 and 7 mean a boy, while 2, 4, 6, 8, 9 and an empty CNP do
    // not.
    for (const auto& [cnp, baiat] : std::vector<std::pair<QString, bool>>{{"1", true},
                                                                          {"2", false},
                                                                          {"3", true},
                                                                          {"4", false},
                                                                          {"5", true},
                                                                          {"6", false},
                                                                          {"7", true},
                                                                          {"8", false},
                                                                          {"9", false},
                                                                          {"", false}})
        EXPECT_EQ(CnpDeBaiat(cnp), baiat) << cnp;
}

// The same sheet saved by the four kinds of program gives the same students and values.
TEST(ImportExcelFormate, AceleasiEleviDinToateFormatele) {
    std::vector<QMap<QString, QStringList>> rezultate;
    for (const QString& format : {QStringLiteral("xlsx"), QStringLiteral("xls"),
                                  QStringLiteral("ods"), QStringLiteral("csv")}) {
        SCOPED_TRACE(format.toStdString());
        // A fresh program and database for each format, so every run creates the 30 students anew.
        TProgramTemporar program;
        MesajeInregistrate mesaje;
        // The sheet is read and imported directly, without the wizard.
        auto registru = DeschideRegistru(Foaie(QStringLiteral("elevi.") + format));
        registru->SelecteazaFoaia(0);
        TListaColoaneExcel coloane;
        CitesteFoaia(*registru, coloane);
        // The first three fields are mapped to columns B, F and G, with the mapping's default
        // mode.
        std::vector<TMapareCamp> mapari(3);
        const QStringList litere = {"B", "F", "G"};
        for (int i = 0; i < 3; ++i) {
            mapari[size_t(i)].CodCamp = Formular + u'.' + Pagina + u'.' + CampuriMapate[i];
            mapari[size_t(i)].Coloana = litere[i];
        }
        const TRezumatImport rezumat =
            TImportDinExcel(coloane, QStringLiteral("D"), mapari).Ruleaza();
        EXPECT_EQ(rezumat.Creati, 30);
        QMap<QString, QStringList> elevi;
        for (const int id : IdElevi()) {
            QStringList valori;
            for (const QString& camp : CampuriMapate.mid(0, 3))
                valori << DM().ValoareCamp(Formular, Pagina, camp, id, -1);
            elevi.insert(DM().ValoareCamp(Formular, Pagina, QStringLiteral("C_CNP"), id, -1),
                         valori);
        }
        // A surname with a diacritic, a date and a decimal with a comma must come through as the
        // same text from each format.
        EXPECT_EQ(elevi.value(QStringLiteral("2950508120052")),
                  (QStringList{"BĂLAN", "08.05.1995", "9,63"}));
        rezultate.push_back(elevi);
    }
    // Each format's result is compared with the xlsx one.
    for (size_t i = 1; i < rezultate.size(); ++i)
        EXPECT_EQ(rezultate[i], rezultate[0]) << i;
}

TEST_F(ImportExcel, RandurileCuProblemeSuntNumiteInRezumat) {
    const QString fisier =
        ScrieCsv(QStringLiteral("probleme.csv"), QStringLiteral("Nume;CNP;Matricol\n"
                                                                "Pop Ana;2950108120015;\n"
                                                                "Ion Rau;2950108120016;\n"
                                                                "Pop Ana bis;2950108120015;\n"
                                                                "Fara Cnp;;1234567890123\n"
                                                                "Scurt;12345;1111111111111\n"));
    TImportExcelExpert w;
    PanaLaCnp(w, fisier);
    // The five data rows are offered; the header is not.
    EXPECT_EQ(w.Coloane().NumarRanduri(), 5);
    // CNP from column B, and the first name line from column A.
    Importa(w, QStringLiteral("B"), DoarPrimul({TModSursa::Coloana, QStringLiteral("A")}));
    // Rows 2 and 3 are created, and the three skipped rows are named by their sheet number. Row 3
    // is imported but listed for checking.
    EXPECT_EQ(mesaje.Texte,
              QStringList{QStringLiteral(
                  "Am finalizat preluarea din Excel cu succes\n\nElevi noi: 2\nElevi gasiti dupa "
                  "CNP si actualizati: 0\n\nRanduri sarite (3):\n  randul 4: are acelasi CNP ca "
                  "randul 2\n  randul 5: nu are CNP in coloana B\n  randul 6: in coloana B este "
                  "\"12345\", care nu este un CNP (13 cifre)\n\nElevi preluati cu un CNP care nu "
                  "trece verificarea (prima cifra, data nasterii sau cifra de control); "
                  "verificati-i (1):\n  randul 3: 2950108120016")});
    const QMap<QString, QStringList> elevi = Elevi();
    EXPECT_EQ(elevi.keys(), (QStringList{"2950108120015", "2950108120016"}));
    // Of the two rows with one CNP, the first is kept: "Pop Ana", not "Pop Ana bis".
    EXPECT_EQ(elevi.value(QStringLiteral("2950108120015")).at(0), QStringLiteral("Pop Ana"));
}

// A value the database refuses (longer than its column) on the fifth student: that row is
// rolled back, the run stops there with the message, the four before stay.
TEST_F(ImportExcel, EroareaLaRandul5PastreazaRandurile1La4) {
    QString csv = QStringLiteral("Nume;CNP\n");
    // Six students. The fifth has a name of 1100 "X"s. The CNP ends in i padded to two digits,
    // e.g. i = 5 gives "2950108120005".
    for (int i = 1; i <= 6; ++i)
        csv += (i == 5 ? QString(1100, u'X') : QStringLiteral("Elev %1").arg(i)) +
               QStringLiteral(";29501081200%1\n").arg(i, 2, 10, QChar(u'0'));
    TImportExcelExpert w;
    PanaLaCnp(w, ScrieCsv(QStringLiteral("lung.csv"), csv));
    Importa(w, QStringLiteral("B"), DoarPrimul({TModSursa::Coloana, QStringLiteral("A")}));
    ASSERT_EQ(mesaje.Texte.size(), 1);
    // Student 5 is on sheet row 6 because the header is row 1. The four rows before it stay.
    EXPECT_TRUE(mesaje.Texte[0].endsWith(
        QStringLiteral("\n\nRandul 6 din foaie nu a fost preluat, iar preluarea s-a oprit. Elevii "
                       "din randurile de dinainte (4) au ramas salvati.")))
        << mesaje.Texte[0];
    // After the failure the wizard stays open on page 3.
    EXPECT_EQ(w.PaginaCurenta(), int(TImportExcelExpert::PaginaGata));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Elevi().keys(),
              (QStringList{"2950108120001", "2950108120002", "2950108120003", "2950108120004"}));
    // Four students with 7 rows each, and nothing left from the rolled-back row.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DATE\"")).toInt(), 4 * 7);
}

TEST_F(ImportExcel, OprireaDinDialogulDeProgresPastreazaRandurileScrise) {
    TImportExcelExpert w;
    PanaLaCnp(w, Foaie(QStringLiteral("mare.csv")));
    // The handler cancels the progress dialog as soon as it appears during the run.
    LaFereastra<QProgressDialog>([](QProgressDialog& progres) { progres.cancel(); });
    Importa(w, QStringLiteral("A"), DoarPrimul({TModSursa::Coloana, QStringLiteral("B")}));
    ASSERT_EQ(mesaje.Texte.size(), 2); // the warning of more than 1,000 rows, the summary
    const int scrisi = NumarElevi();
    // Some rows were written before the cancel, but not all 998.
    EXPECT_GT(scrisi, 0);
    EXPECT_LT(scrisi, 998);
    EXPECT_TRUE(mesaje.Texte[1].startsWith(
        QStringLiteral("Preluarea din Excel a fost oprita dupa %1 din 998 randuri.").arg(scrisi)))
        << mesaje.Texte[1];
    EXPECT_EQ(w.PaginaCurenta(), int(TImportExcelExpert::PaginaGata));
    // A stopped run does not end the dialog as accepted.
    EXPECT_NE(w.result(), int(QDialog::Accepted));
}

TEST_F(ImportExcel, RulareaSeOpresteDupaRandulLaCareSeCere) {
    const QString fisier =
        ScrieCsv(QStringLiteral("opt.csv"), QStringLiteral("2950108120015\n1950401120041\n"
                                                           "5030215120026\n6030322120037\n"));
    auto registru = DeschideRegistru(fisier);
    registru->SelecteazaFoaia(0);
    TListaColoaneExcel coloane;
    // Reads the columns over the sheet's extent, below the wizard's level.
    CitesteColoanele(*registru, Extinderea(*registru), coloane);
    // With no mappings, the run only creates students by CNP.
    TImportDinExcel import(coloane, QStringLiteral("A"), {});
    std::vector<int> vazute;
    import.Progres = [&](int facute, int total) { vazute.push_back(facute);
    EXPECT_EQ(total, 4);
    return facute < 2;
};
const TRezumatImport rezumat = import.Ruleaza();
EXPECT_TRUE(rezumat.Oprit);
EXPECT_EQ(vazute, (std::vector<int>{1, 2}));
EXPECT_EQ(rezumat.Creati, 2);
EXPECT_EQ(NumarElevi(), 2);
}

TEST_F(ImportExcel, ColoanaCnpInexistentaNuScrieNimic) {
    TImportExcelExpert w;
    PanaLaCnp(w, Foaie(QStringLiteral("elevi.csv")));
    // Column ZZ is not in the sheet. The run ends with the message, writes nothing and leaves the
    // wizard on page 3.
    Importa(w, QStringLiteral("ZZ"), NumeDinColoane);
    EXPECT_EQ(mesaje.Texte, QStringList{QStringLiteral("UPS: nu pot identifica CNP-ul")});
    EXPECT_EQ(NumarElevi(), 0);
    EXPECT_EQ(w.PaginaCurenta(), int(TImportExcelExpert::PaginaGata));
}

TEST_F(ImportExcel, PesteOMieDeRanduriAvertizeazaSiCiteste999) {
    TImportExcelExpert w;
    // The warning is shown while the sheet is read, before page 2 appears.
    PanaLaCnp(w, Foaie(QStringLiteral("mare.xlsx")));
    EXPECT_EQ(mesaje.Texte,
              QStringList{QStringLiteral("Fisierul Excel din care se face import pare sa aiba mai "
                                         "mult de 1000 de linii de date. Nu se vor prelua date "
                                         "decat din primele 999 de linii!")});
    EXPECT_EQ(w.PaginaCurenta(), int(TImportExcelExpert::PaginaCnp));
    EXPECT_EQ(w.Coloane().NumarRanduri(), 998);
    EXPECT_EQ(w.Selectie()->Grila->Linii().Count(), 998);
}

TEST_F(ImportExcel, FoaiaCuA1InAfaraZoneiNuOferaRanduri) {
    TImportExcelExpert w;
    // The sheet's cell A1 lies outside its used zone.
    PanaLaCnp(w, Foaie(QStringLiteral("a1_afara.xlsx")));
    ASSERT_EQ(mesaje.Texte.size(), 1);
    EXPECT_TRUE(mesaje.Texte[0].startsWith(
        QStringLiteral("In foaia de calcul \"Afara\" nu am gasit nici un rand cu un CNP")));
    EXPECT_EQ(w.PaginaCurenta(), int(TImportExcelExpert::PaginaCnp));
    EXPECT_EQ(w.Coloane().NumarRanduri(), 0);
    // One column is still listed even though it has no rows.
    EXPECT_EQ(w.Coloane().Count(), 1);
    // The import is still allowed to run, but there are no rows to write.
    Importa(w, QStringLiteral("A"), NumeDinColoane);
    EXPECT_EQ(NumarElevi(), 0);
}

// A damaged file chosen through the file dialog: its message, the wizard still on page 1 with
// the workbook opened before, nothing written.
TEST_F(ImportExcel, FisierulDeterioratLasaPagina1CaInainte) {
    // A file with an .xlsx name whose content cannot be read as a workbook.
    const QString stricat = ScrieCsv(QStringLiteral("stricat.xlsx"), QStringLiteral("PK\x03\x04"
                                                                                    "gunoi"));
    TImportExcelExpert w;
    w.show();
    w.Inainte->click();
    // Only the first form is ticked.
    w.ListaFormulare->item(0)->setCheckState(Qt::Checked);
    w.Inainte->click();
    ASSERT_EQ(w.PaginaCurenta(), int(TImportExcelExpert::PaginaFisier));
    // Drives the file dialog by typing the name into its "fileNameEdit" box and accepting. The
    // handler is registered before Cauta opens the dialog.
    const auto alege = [&](const QString& fisier) {
        LaFereastra<QFileDialog>([fisier](QFileDialog& dialog) {
            dialog.setDirectory(QFileInfo(fisier).path());
            dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QFileInfo(fisier).fileName());
            static_cast<QDialog&>(dialog).accept();
        });
        w.Cauta->click();
    };
    alege(stricat);
    ASSERT_EQ(mesaje.Texte.size(), 1);
    // Only the part of the message before its first '(' is compared.
    EXPECT_TRUE(
        mesaje.Texte[0].startsWith(MesajFisierDeteriorat(stricat, QString()).section(u'(', 0, 0)))
        << mesaje.Texte[0];
    // No workbook was open before, so the file box stays empty and the sheet list stays disabled.
    EXPECT_TRUE(w.CasetaFisier->text().isEmpty());
    EXPECT_FALSE(w.ListaFoi->isEnabled());
    w.Inainte->click();
    EXPECT_EQ(mesaje.Texte.last(),
              QStringLiteral("Va rugam deschideti un fisier XLS si alegeti foaia de calcul de pe "
                             "care se va face importul"));
    EXPECT_EQ(w.PaginaCurenta(), int(TImportExcelExpert::PaginaFisier));

    alege(Foaie(QStringLiteral("elevi.ods")));
    EXPECT_EQ(w.ListaFoi->count(), 2);
    // Two sheets are listed, and none is selected yet.
    EXPECT_EQ(w.ListaFoi->currentIndex(), -1);
    alege(stricat);
    // A second damaged file keeps the workbook opened before, with its path and its sheets.
    EXPECT_EQ(w.CasetaFisier->text(), QDir::toNativeSeparators(Foaie(QStringLiteral("elevi.ods"))));
    EXPECT_EQ(w.ListaFoi->count(), 2);
    EXPECT_EQ(NumarElevi(), 0);
}

// "Import din Excel" of the main window: the wizard run there, and the student list read again
// afterwards however the wizard ended.
TEST_F(ImportExcel, ComandaFerestreiPrincipaleReincarcaLista) {
    TCertalivMain principala;
    ASSERT_TRUE(principala.ImportdinExcel1->isEnabled());
    // The handler fills in the wizard that the main window's command opens.
    LaFereastra<TImportExcelExpert>([](TImportExcelExpert& w) {
        PanaLaCnp(w, Foaie(QStringLiteral("elevi.xls")));
        Importa(w, QStringLiteral("D"),
                {{TModSursa::Coloana, QStringLiteral("B")},
                 {TModSursa::Coloana, QStringLiteral("C")},
                 {TModSursa::Coloana, QString()},
                 {TModSursa::Coloana, QString()}});
    });
    principala.ImportdinExcel1->trigger();
    // After the run the list shows the 30 imported students.
    ASSERT_EQ(principala.ListaElevi->Elevi().size(), 30u);

    // A student added behind the list's back shows once the wizard is left through "Renunt".
    AdaugaElev(ElevComplet(QStringLiteral("1940512123456"), QStringLiteral("ZAMFIR")), -1);
    LaFereastra<TImportExcelExpert>([](TImportExcelExpert& w) { w.Renunt->click(); });
    principala.ImportdinExcel1->trigger();
    // Even though the wizard was cancelled, the list is read again and shows 31 students.
    EXPECT_EQ(principala.ListaElevi->Elevi().size(), 31u);
}
