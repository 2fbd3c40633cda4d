// The import wizard's pages on a profile of two forms: the page flow with its checks and the
// passing over of pages of unticked forms; the field page and the column picker on their own.

#include "Ajutor.h"
#include "AjutorStore.h"
#include "excel/ColoaneExcel.h"
#include "excel/ExcelSelectieColoana.h"
#include "excel/FoaieDeCalcul.h"
#include "excel/ImportExcelExpert.h"
#include "excel/QebExcelImportFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

namespace {
// Builds a profile line through LinieTest, then sets its form, order and editor label. The
// defaults are a TEXT field tied to ELEVI.
TLinieProfilDiploma Linie(const QString& formular, const QString& camp, int ordine,
                          const QString& eticheta, const QString& tip = QStringLiteral("TEXT"),
                          const QString& asociatCu = QStringLiteral("ELEVI"),
                          const QString& similarCu = QString()) {
    TLinieProfilDiploma linie = LinieTest(camp, asociatCu, similarCu, QStringLiteral("DA"), tip);
    linie.COD_FORMULAR = formular;
    linie.ORDINE = ordine;
    linie.ETICHETA_EDITOR = eticheta;
    return linie;
}

// Form F: a name and the CNP; form G (written once "g"): three fields; besides them a linked
// field and a school field, which get no page.
const std::vector<TLinieProfilDiploma> Profil = {
    Linie("F", "NUME", 10, "[Elev]Numele{nota}"),
    Linie("F", "CNP", 20, "[Elev]CNP", "CNP"),
    Linie("G", "G1", 30, "Prima"),
    Linie("G", "G2", 40, "[X]A doua"),
    Linie("g", "G3", 45, "A treia"),
    Linie("F", "LEGAT", 50, "Legat", "TEXT", "ELEVI", "F.P.NUME"),
    Linie("F", "SCOALA", 60, "Scoala", "TEXT", "SCOALA")};

class ImportExpert : public ::testing::Test {
protected:
    // dosar is declared before dm, so the folder with the given profile exists when the TDM is
    // constructed.
    explicit ImportExpert(const std::vector<TLinieProfilDiploma>& profil = Profil)
        : dosar(profil)
        , dm(std::make_unique<TDM>()) {}

    // Writes a header line and one student: the CNP in column A and the name in B.
    QString Csv() const {
        QFile f(dosar.Cale(QStringLiteral("elevi.csv")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("CNP;Nume\n1950101123456;Ana\n");
        return f.fileName();
    }

    TDosarProgramTest dosar;
    std::unique_ptr<TDM> dm;
    MesajeInregistrate mesaje;
};

class ImportExpertFaraCnp : public ImportExpert {
protected:
    // A profile with one name field and no CNP field.
    ImportExpertFaraCnp()
        : ImportExpert({Linie("F", "NUME", 10, "Nume")}) {}
};
} // namespace

TEST_F(ImportExpert, PaginileCampurilorVinDinProfil) {
    TImportExcelExpert w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Import de date din Excel"));
    // Five fixed pages plus one page each for NUME, G1, G2 and G3. CNP, LEGAT and SCOALA get no
    // page.
    ASSERT_EQ(w.Pagini->count(), 5 + 4);
    EXPECT_EQ(w.PaginaCurenta(), 0);
    EXPECT_FALSE(w.Inapoi->isEnabled());
    QStringList etichete, coduri;
    for (const TQebExcelImportFrame* cadru : w.PaginiCampuri) {
        etichete << cadru->EtichetaCamp->text();
        coduri << cadru->EtichetaCod->text();
    }
    // The labels lose their [..] and {..} parts, so "[Elev]Numele{nota}" shows as "Numele".
    EXPECT_EQ(etichete, (QStringList{"Numele", "Prima", "A doua", "A treia"}));
    EXPECT_EQ(w.Pagini->tabText(5), QStringLiteral("Numele"));
    EXPECT_EQ(coduri.first(), QStringLiteral(" F. P. N U M E"));
    // "g" and "G" count as one form, so only F and G are listed.
    EXPECT_EQ(w.Formulare(), (QStringList{"F", "G"}));
    ASSERT_EQ(w.ListaFormulare->count(), 2);
    EXPECT_EQ(w.ListaFormulare->item(1)->text(), QStringLiteral(" G"));
    EXPECT_EQ(w.PaginiCampuri[0]->EtichetaTitlu->text(),
              QStringLiteral("Va rugam specificati coloana de pe care se va prelua:"));
}

// The page order is 0, 4, 1, 2, then the field pages from 5, and 3 last.
TEST_F(ImportExpert, FluxulPaginilor) {
    TImportExcelExpert w;
    w.show();
    const auto pagina = [&] {
        return w.PaginaCurenta();
    };
    // On page 0, Inapoi does nothing.
    w.Inapoi->click();
    EXPECT_EQ(pagina(), 0);
    w.Inainte->click();
    EXPECT_EQ(pagina(), 4);
    EXPECT_TRUE(w.Inapoi->isEnabled());
    w.Inapoi->click();
    EXPECT_EQ(pagina(), 0);
    w.Inapoi->click(); // still enabled; nothing to go back to
    EXPECT_EQ(pagina(), 0);
    w.Inainte->click();

    w.Inainte->click();
    // With no form ticked, the wizard stays on page 4.
    EXPECT_EQ(mesaje.Texte, QStringList{QStringLiteral("Va rugam bifati cel putin un formular")});
    EXPECT_EQ(pagina(), 4);
    w.ListaFormulare->item(0)->setCheckState(Qt::Checked);
    w.Inainte->click();
    EXPECT_EQ(pagina(), 1);
    EXPECT_EQ(w.FormulareBifate(), QStringList{QStringLiteral("F")});

    w.Inainte->click();
    EXPECT_EQ(mesaje.Texte.last(),
              QStringLiteral("Va rugam deschideti un fisier XLS si alegeti foaia de calcul de pe "
                             "care se va face importul"));
    w.DeschideFisier(Csv());
    w.Inainte->click(); // a workbook but no sheet chosen
    EXPECT_EQ(pagina(), 1);
    w.ListaFoi->setCurrentIndex(0);
    w.Inainte->click();
    EXPECT_EQ(pagina(), 2);
    // Page 2 does not go back to the file page.
    EXPECT_FALSE(w.Inapoi->isEnabled());

    w.Inainte->click();
    // Without a CNP column, the wizard stays on page 2.
    EXPECT_EQ(
        mesaje.Texte.last(),
        QStringLiteral("Va rugam selectati coloana de pe care se vor prelua date pentru CNP"));
    EXPECT_EQ(pagina(), 2);
    w.ColoanaCnp->SetLitera(QStringLiteral("A"));
    w.Inainte->click();
    EXPECT_EQ(pagina(), 5);
    EXPECT_TRUE(w.Inapoi->isEnabled());

    w.Inainte->click();
    // A field page in column mode with no column set stays put.
    EXPECT_EQ(mesaje.Texte.last(),
              QStringLiteral("Va rog selectati coloana din care voi prelua datele"));
    EXPECT_EQ(pagina(), 5);
    // Only pages of the unticked form G follow: "Inainte" goes straight to page 3, each of
    // them passed over with its box ticked.
    w.PaginiCampuri[0]->ModSursa->setCurrentIndex(1);
    w.PaginiCampuri[0]->Constanta->setText(QStringLiteral("X"));
    w.Inainte->click();
    EXPECT_EQ(pagina(), 3);
    EXPECT_FALSE(w.PaginiCampuri[0]->NuImport->isChecked());
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(w.PaginiCampuri[size_t(i)]->NuImport->isChecked()) << i;

    // From page 3, Inapoi goes to page 2.
    w.Inapoi->click();
    EXPECT_EQ(pagina(), 2);
    w.Inainte->click();
    EXPECT_EQ(pagina(), 5);
    w.Inapoi->click();
    EXPECT_EQ(pagina(), 4);

    // Now G alone: the first field page is still shown; "g" is the same form as "G".
    w.ListaFormulare->item(0)->setCheckState(Qt::Unchecked);
    w.ListaFormulare->item(1)->setCheckState(Qt::Checked);
    w.Inainte->click();
    w.Inainte->click();
    w.Inainte->click();
    EXPECT_EQ(pagina(), 5);
    for (int asteptata : {6, 7, 8, 3}) {
        w.Inainte->click();
        EXPECT_EQ(pagina(), asteptata);
    }
    w.Inapoi->click();
    EXPECT_EQ(pagina(), 2);
    EXPECT_EQ(mesaje.Texte.size(), 5);

    // The run: a student with the constant; the fields of the pages passed over keep the empty
    // value every new student gets.
    w.Inainte->click();
    w.Inainte->click();
    w.Inainte->click();
    w.Inainte->click();
    w.Inainte->click();
    ASSERT_EQ(pagina(), 3);
    w.Inainte->click();
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
    // Rows come back sorted by field code. The skipped fields and LEGAT hold empty values, and
    // SCOALA has no row here.
    EXPECT_EQ(Randuri(QStringLiteral("SELECT COD_CAMP, VALOARE_TEXT FROM \"DATE\" ORDER BY "
                                     "COD_CAMP")),
              (std::vector<std::vector<QVariant>>{{"CNP", "1950101123456"},
                                                  {"G1", ""},
                                                  {"G2", ""},
                                                  {"G3", ""},
                                                  {"LEGAT", ""},
                                                  {"NUME", "X"}}));
}

// The wizard checks the profile for a CNP field only when the run starts. It shows the message,
// writes no student and stays on page 3.
TEST_F(ImportExpertFaraCnp, ProfilFaraCnpNuScrieNimic) {
    TImportExcelExpert w;
    w.show();
    w.Inainte->click();
    w.ListaFormulare->item(0)->setCheckState(Qt::Checked);
    w.Inainte->click();
    w.DeschideFisier(Csv());
    w.ListaFoi->setCurrentIndex(0);
    w.Inainte->click();
    w.ColoanaCnp->SetLitera(QStringLiteral("A"));
    w.Inainte->click();
    w.PaginiCampuri[0]->Coloana->SetLitera(QStringLiteral("B"));
    w.Inainte->click();
    ASSERT_EQ(w.PaginaCurenta(), 3);
    w.Inainte->click();
    EXPECT_EQ(mesaje.Texte, QStringList{QStringLiteral("NU exista CNP in profil diploma!")});
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ELEVI")).toInt(), 0);
    EXPECT_EQ(w.PaginaCurenta(), 3);
}

TEST(ImportExpertEticheta, ParantezeleSuntScoase) {
    // Nested and mixed brackets, as in "[a{b]c}d" and "[[x]]y", and stray closers, as in "a]b[c]",
    // are covered along with the simple cases.
    const std::vector<std::pair<QString, QString>> cazuri = {
        {"[Elev]Nume", "Nume"}, {"Nume {nota}", "Nume "}, {"[a{b]c}d", "d"},
        {"[[x]]y", "y"},        {"a]b[c]", "ac"},         {"fara", "fara"}};
    for (const auto& [eticheta, rezultat] : cazuri)
        EXPECT_EQ(EtichetaFaraParanteze(eticheta), rezultat) << eticheta;
}

TEST(ImportExpertCadru, ModulAlegePaginaSiVerificarea) {
    TQebExcelImportFrame cadru;
    cadru.Initializeaza(QStringLiteral("F.P.NUME"), QStringLiteral("Nume"));
    cadru.show();
    EXPECT_EQ(cadru.Formular(), QStringLiteral("F"));
    const QString lipsa = QStringLiteral("Va rog selectati coloana din care voi prelua datele");
    // Pairs of mode index and expected source page. Modes 3 and 4 share page 0 with the column
    // mode, so those three report the missing column.
    const std::vector<std::pair<int, int>> pagini = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 0}};
    for (const auto& [mod, pagina] : pagini) {
        cadru.ModSursa->setCurrentIndex(mod);
        EXPECT_EQ(cadru.PaginiSursa->currentIndex(), pagina) << mod;
        EXPECT_EQ(MesajulErorii([&] { cadru.Valideaza(); }), pagina == 0 ? lipsa : QString())
            << mod;
    }
    // Skipping the field hides the source pages and disables the mode. Validation then passes with
    // no column.
    cadru.NuImport->setChecked(true);
    EXPECT_FALSE(cadru.PaginiSursa->isVisible());
    EXPECT_FALSE(cadru.ModSursa->isEnabled());
    EXPECT_EQ(MesajulErorii([&] { cadru.Valideaza(); }), QString());
    cadru.NuImport->setChecked(false);
    EXPECT_TRUE(cadru.PaginiSursa->isVisible());
    EXPECT_TRUE(cadru.ModSursa->isEnabled());
    // The mode is still 4 from the loop, so the mapping comes out as ADouaParte with column C.
    cadru.Coloana->SetLitera(QStringLiteral("C"));
    EXPECT_EQ(MesajulErorii([&] { cadru.Valideaza(); }), QString());
    const TMapareCamp mapare = cadru.Mapare();
    EXPECT_EQ(mapare.Mod, TModSursa::ADouaParte);
    EXPECT_EQ(mapare.Coloana, QStringLiteral("C"));
    // Initialising again resets the mode and the source page to 0.
    cadru.Initializeaza(QStringLiteral("F.P.ALT"), QStringLiteral("Alt"));
    EXPECT_EQ(cadru.ModSursa->currentIndex(), 0);
    EXPECT_EQ(cadru.PaginiSursa->currentIndex(), 0);
}

TEST(ImportExpertSelectie, ClicPeOCelulaAlegeColoana) {
    TListaColoaneExcel coloane;
    // Column A is all empty, B has short texts, and C has 400 characters and a CNP.
    coloane.Adauga(QStringLiteral("A")).Texte = {QString(), QString(), QString()};
    coloane.Adauga(QStringLiteral("B")).Texte = {"scurt", "x", "y"};
    coloane.Adauga(QStringLiteral("C")).Texte = {QString(400, u'W'), "1950101123456", ""};
    // The sheet row numbers behind the three grid rows.
    coloane.RanduriFoaie = {1, 2, 3};
    TExcelSelectieColoana selectie;
    selectie.Umple(coloane);
    EXPECT_EQ(selectie.windowTitle(), QStringLiteral("Selectie coloana EXCEL"));
    TQebVirtualGrid& grila = *selectie.Grila;
    ASSERT_EQ(grila.Coloane().Count(), 3);
    EXPECT_EQ(grila.Linii().Count(), 3);
    EXPECT_EQ(grila.FixedCols(), 0);
    EXPECT_EQ(grila.HeaderHeight(), 48);
    // Expected widths: 12 for the empty column, the advance of "scurt" plus 12 for B, and 312 for
    // C, which the 400-character text does not widen further.
    QFont arial(QStringLiteral("Liberation Sans"));
    arial.setPixelSize(15);
    EXPECT_EQ(grila.Coloane().Items(0)->Width(), 12);
    EXPECT_EQ(grila.Coloane().Items(1)->Width(),
              QFontMetrics(arial).horizontalAdvance("scurt") + 12);
    EXPECT_EQ(grila.Coloane().Items(2)->Width(), 312);
    EXPECT_EQ(grila.Coloane().Items(1)->NumeColoana(), QStringLiteral("B"));
    // Rows are numbered from 1, so row 2 shows the second text of C.
    EXPECT_EQ(grila.TextCelula(2, 2), QStringLiteral("1950101123456"));

    selectie.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&selectie));
    selectie.BtnOk->click(); // nothing chosen yet: stays open
    EXPECT_TRUE(selectie.isVisible());
    EXPECT_TRUE(selectie.Litera().isEmpty());
    // A click on the current cell, which does not move, chooses its column too.
    QTest::mouseClick(grila.viewport(), Qt::LeftButton, {},
                      grila.CellRect(grila.Col(), grila.Row()).center());
    EXPECT_EQ(selectie.Litera(), LiteraColoanei(grila.Col()));
    // A click in row 3 chooses the whole column.
    QTest::mouseClick(grila.viewport(), Qt::LeftButton, {}, grila.CellRect(1, 3).center());
    EXPECT_EQ(selectie.Litera(), QStringLiteral("B"));
    EXPECT_EQ(selectie.Eticheta->text(), QStringLiteral("Ati selectat coloana B"));
    // The colours are read from the grabbed viewport at row 1. Column B is highlighted though row
    // 3 was clicked, while C keeps the base colour.
    const QImage imagine = grila.viewport()->grab().toImage();
    const auto culoare = [&](int coloana, int rand) {
        return imagine.pixelColor(grila.CellRect(coloana, rand).topLeft() + QPoint(3, 3));
    };
    EXPECT_EQ(culoare(1, 1), selectie.palette().color(QPalette::Highlight));
    EXPECT_EQ(culoare(2, 1), selectie.palette().color(QPalette::Base));
    // The keyboard moves the selection too.
    QTest::keyClick(&grila, Qt::Key_Right);
    EXPECT_EQ(selectie.Litera(), QStringLiteral("C"));
    selectie.BtnOk->click();
    EXPECT_EQ(selectie.result(), int(QDialog::Accepted));
    EXPECT_EQ(selectie.Litera(), QStringLiteral("C"));
}
