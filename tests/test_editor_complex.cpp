/*
 * Checks TEditorGenericComplex, which builds tabs, groups and lines of field editors from
 * PROFIL_DIPLOMA rows, together with the student window TAdaugaElev and the student list
 * TListaElevi that use it. Title and width helpers are checked alone. The rest run on the database
 * of a temporary program, either with the profile it starts with or with one written by
 * ScrieProfil. Saves here either commit everything or leave no student and no DATE rows behind.
 * Other cases follow the name proposal, the exit question and how the window fits on the screen.
 */
#include "Ajutor.h"
#include "ProgramTemporar.h"
#include "app/ListaElevi.h"
#include "controls/QebEditors.h"
#include "entry/AdaugaElev.h"
#include "entry/EditoareCamp.h"
#include "entry/EditorGenericComplex.h"
#include "store/DM.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <tuple>

namespace {
const QString Elevi = QStringLiteral("ELEVI");

// TitluTab puts a space before a camel-cased code and splits it into words. A code that already
// has spaces keeps them, and "note" gets no leading space. TitluPeLinii then breaks the title into
// lines as the cases show, and leaves " Formular Unu" on one line.
TEST(EditorComplex, TitlulTabuluiPeLinii) {
    const struct {
        const char* formular;
        const char* titlu;
        const char* peLinii;
    } cazuri[] = {
        {"CertificatAbsolvireCicluInfLiceu", " Certificat Absolvire Ciclu Inf Liceu",
         " Certificat\nAbsolvire\nCiclu\nInf\nLiceu"},
        {"FormularUnu", " Formular Unu", " Formular Unu"},
        {"Alte elemente de configurare", " Alte elemente de configurare",
         " Alte elemente\nde\nconfigurare"},
        {"note", "note", "note"},
    };
    for (const auto& caz : cazuri) {
        const QString titlu = TitluTab(QString::fromUtf8(caz.formular));
        EXPECT_EQ(titlu, QString::fromUtf8(caz.titlu));
        EXPECT_EQ(TitluPeLinii(titlu), QString::fromUtf8(caz.peLinii));
    }
}

// Widths follow the suggested shares of the line: {300,150} on 600 gives 400 and 200, and all-zero
// suggestions share equally (300 into 100 each). No editor goes under 16, so on 40 the shares 10,
// 10 and 20 become 16, 16 and 20, and the line ends wider than asked.
TEST(EditorComplex, LiniaImparteLatimeaDupaLatimileSugerate) {
    const struct {
        std::vector<int> sugerate;
        int latimeLinie;
        std::vector<int> latimi;
    } cazuri[] = {
        {{100, 100, 200}, 400, {100, 100, 200}},
        {{100, 100, 200}, 40, {16, 16, 20}},
        {{300, 150}, 600, {400, 200}},
        {{0, 0, 0}, 300, {100, 100, 100}}, // no width asked for: equal shares
        {{0, 0}, 20, {16, 16}},
    };
    for (const auto& caz : cazuri) {
        TLinieGrupare linie;
        // Shown so that resize delivers a resize event, which places the editors; a hidden line
        // needs RecalculeazaLatimi, as used further below.
        linie.show();
        for (const int sugerata : caz.sugerate) {
            auto* editor = new TEditorCampCF;
            editor->LatimeSugerata = sugerata;
            linie.AdaugaEditor(editor);
        }
        linie.resize(caz.latimeLinie, linie.height());
        int x = 0;
        // Editors sit side by side from x 0 with no gap: each starts where the previous one ends.
        for (int i = 0; i < linie.Editoare.Count(); ++i) {
            const QRect loc = linie.Editoare.Item(i)->geometry();
            EXPECT_EQ(loc.width(), caz.latimi[size_t(i)]) << caz.latimeLinie << " #" << i;
            EXPECT_EQ(loc.x(), x);
            x += loc.width();
        }
    }
}

// The editor whose caption is `eticheta`, of class T.
template <class T> T* Editorul(const TEditorGenericComplex& complex, const QString& eticheta) {
    // Compares the caption as shown, so a profile label "[Note]Matematica" is looked up as
    // "Matematica". The first match decides, and a match of another class gives nullptr.
    for (TEditorGeneric* editor : complex.Editoare)
        if (editor->Eticheta->text() == eticheta)
            return qobject_cast<T*>(editor);
    return nullptr;
}

// Walks up from the parent of w, not from w itself, and returns the nearest ancestor of class T. A
// null w or no such ancestor gives nullptr.
template <class T> T* Parinte(QWidget* w) {
    for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* gasit = qobject_cast<T*>(p))
            return gasit;
    return nullptr;
}

// Starts at w itself and climbs until a widget is a page of PC, returning that page's tab text, or
// an empty string when none is.
QString TitluTabului(const TEditorGenericComplex& complex, QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget())
        if (const int index = complex.PC->indexOf(p); index >= 0)
            return complex.PC->tabText(index);
    return {};
}

class EditorComplexInBaza : public ::testing::Test {
protected:
    // One profile row; fields left out write NULL, except onorez, which defaults to "DA".
    struct TRand {
        const char* formular;
        const char* camp;
        const char* tip;
        const char* asociat;
        const char* eticheta;
        int latime = -1; // -1: NULL
        const char* linie = nullptr;
        const char* grup = nullptr;
        const char* similar = nullptr;
        const char* onorez = "DA";
    };

    // Builds an SQL literal by quoting the text and doubling each apostrophe inside it; a null
    // pointer gives NULL.
    static QString Sql(const char* text) {
        if (!text)
            return QStringLiteral("NULL");
        return u'\'' + QString::fromUtf8(text).replace(u'\'', QStringLiteral("''")) + u'\'';
    }

    // Replaces the profile rows in the database.
    void ScrieProfil(const std::vector<TRand>& randuri) {
        // Deleting first leaves exactly the given rows; every row is put on page 'P'.
        QStringList sql{QStringLiteral("delete from PROFIL_DIPLOMA")};
        for (const TRand& r : randuri)
            sql << QStringLiteral("insert into PROFIL_DIPLOMA (COD_FORMULAR, COD_PAGINA, "
                                  "COD_CAMP, SIMILAR_CU, ONOREZ_SIMILAR, ETICHETA_EDITOR, "
                                  "TIP_DE_DATE, ASOCIAT_CU, GRUP, LATIME_SUGERATA, COD_LINIE) "
                                  "values (%1, 'P', %2, %3, %4, %5, %6, %7, %8, %9, %10)")
                       .arg(Sql(r.formular), Sql(r.camp), Sql(r.similar), Sql(r.onorez),
                            Sql(r.eticheta), Sql(r.tip), Sql(r.asociat), Sql(r.grup),
                            r.latime < 0 ? QStringLiteral("NULL") : QString::number(r.latime),
                            Sql(r.linie));
        ExecutaToate(sql);
    }

    // Two forms, a group spread over both, a line of three editors, a copied field and a
    // school whose fields lie on both forms.
    void ProfilDeTest() {
        // Line codes "L" and "l" differ only in case. COPIE copies FormularUnu.P.NUME with
        // ONOREZ_SIMILAR "DA", and COPIE_NU does so with "NU". DEN and LOC are school fields on
        // different forms, both in group "Scoala".
        ScrieProfil({
            {"FormularUnu", "NUME", "TEXT", "ELEVI", "[Elev]Nume"},
            {"FormularUnu", "CNP", "CNP", "ELEVI", "[Elev]CNP"},
            {"FormularUnu", "MATE", "NOTA", "ELEVI", "[Note]Matematica", 100, "L"},
            {"FormularUnu", "ROMANA", "NOTA", "ELEVI", "[Note]Romana", 100, "L"},
            {"FormularUnu", "PURTARE", "NOTA sau CALIFICATIV", "ELEVI", "[Note]Purtare", 200, "l"},
            {"FormularDoi", "ISTORIE", "NOTA", "ELEVI", "[Note]Istorie"},
            {"FormularDoi", "OBS", "CALIFICATIV", "ELEVI", "Observatii"},
            {"FormularDoi", "COPIE", "TEXT", "ELEVI", "Copie", -1, nullptr, nullptr,
             "FormularUnu.P.NUME", "DA"},
            {"FormularDoi", "COPIE_NU", "TEXT", "ELEVI", "Copie proprie", -1, nullptr, nullptr,
             "FormularUnu.P.NUME", "NU"},
            {"FormularUnu", "DEN", "TEXT", "SCOALA", "[Unitate]Denumire", -1, nullptr, "Scoala"},
            {"FormularDoi", "LOC", "TEXT", "SCOALA", "[Unitate]Localitate", -1, nullptr, "Scoala"},
        });
    }

    // Counts a table's rows; callers quote DATE themselves, since the name goes into the SQL as
    // written.
    int Numar(const QString& tabel) {
        return Scalar(QStringLiteral("select count(*) from ") + tabel).toInt();
    }

    TProgramTemporar program;
};

TEST_F(EditorComplexInBaza, TaburiGrupuriSiLiniiDinProfil) {
    ProfilDeTest();
    TEditorGenericComplex complex;
    // No student and no school record (-1, -1), for table ELEVI.
    complex.Construieste(-1, -1, Elevi);
    // Building reads the profile but must not leave a transaction open.
    EXPECT_FALSE(DM().Tr().Activa());

    // Eight fields (the "DA" copy has none) and the school's list.
    ASSERT_EQ(complex.Editoare.Count(), 9);
    // The copy honoured with "DA" gets no editor, while the one with "NU" gets a text editor of
    // its own.
    EXPECT_EQ(Editorul<TEditorGeneric>(complex, QStringLiteral("Copie")), nullptr);
    EXPECT_NE(Editorul<TEditorCampText>(complex, QStringLiteral("Copie proprie")), nullptr);
    EXPECT_NE(Editorul<TEditorCampCNP>(complex, QStringLiteral("CNP")), nullptr);
    EXPECT_NE(Editorul<TEditorCampCalificativ>(complex, QStringLiteral("Observatii")), nullptr);

    QStringList taburi;
    for (int i = 0; i < complex.PC->count(); ++i)
        taburi << complex.PC->tabText(i);
    taburi.sort();
    // One tab per form, and a third for the school list, whose fields span both forms.
    EXPECT_EQ(taburi,
              (QStringList{QStringLiteral(" Alte elemente\nde\nconfigurare"),
                           QStringLiteral(" Formular Doi"), QStringLiteral(" Formular Unu")}));
    EXPECT_FALSE(complex.PC->tabBar()->isHidden());
    EXPECT_EQ(complex.PC->currentIndex(), 0);
    // Saves a picture of the tabs only when the variable names a file; the checks do not depend on
    // it.
    if (const QString cale = qEnvironmentVariable("CERTALIV_CAPTURA_TABURI"); !cale.isEmpty()) {
        complex.resize(700, 400);
        complex.show();
        complex.grab().save(cale);
    }

    // The line of grades, its code compared without regard to case.
    auto* mate = Editorul<TEditorCampNota>(complex, QStringLiteral("Matematica"));
    ASSERT_NE(mate, nullptr);
    auto* linie = qobject_cast<TLinieGrupare*>(mate->parentWidget());
    ASSERT_NE(linie, nullptr);
    EXPECT_EQ(linie->Editoare.Count(), 3);
    // Romana and Purtare join the same line as Matematica, though Purtare's code is "l".
    EXPECT_EQ(Editorul<TEditorCampNota>(complex, QStringLiteral("Romana"))->parentWidget(), linie);
    EXPECT_EQ(Editorul<TEditorGenericNotaSauCalificativ>(complex, QStringLiteral("Purtare"))
                  ->parentWidget(),
              linie);
    // 400 is exactly the sum of the suggested widths 100, 100 and 200, so each editor gets its
    // own.
    linie->resize(400, linie->height());
    linie->RecalculeazaLatimi(); // hidden: no resize event yet
    for (TEditorGeneric* editor : linie->Editoare)
        EXPECT_EQ(editor->width(), editor->LatimeSugerata);

    // History lies on the second form but joins the group made first.
    auto* grupNote = Parinte<TFrmGrup>(mate);
    ASSERT_NE(grupNote, nullptr);
    EXPECT_EQ(grupNote->NumeGrup, QStringLiteral("Note"));
    EXPECT_EQ(grupNote->EtichetaGrup->text(), QStringLiteral("Note"));
    EXPECT_EQ(Parinte<TFrmGrup>(Editorul<TEditorGeneric>(complex, QStringLiteral("Istorie"))),
              grupNote);
    // Two rows of 36 (the line and Istorie) plus the group label and 16 more.
    EXPECT_EQ(grupNote->height(), 2 * 36 + grupNote->EtichetaGrup->height() + 16);
    // Observatii has no group in its label, so it sits straight on its form's tab.
    EXPECT_EQ(Parinte<TFrmGrup>(Editorul<TEditorGeneric>(complex, QStringLiteral("Observatii"))),
              nullptr);
    EXPECT_EQ(
        TitluTabului(complex, Editorul<TEditorGeneric>(complex, QStringLiteral("Observatii"))),
        QStringLiteral(" Formular Doi"));

    // The school's fields lie on two forms: its list goes to a tab of its own.
    auto* lista = Editorul<TEditorCampLista>(
        complex,
        QStringLiteral("SCOALA - ") + Scalar(QStringLiteral("select EXP_DENUMIRE from TABELE "
                                                            "where NUME_TABEL = 'SCOALA'"))
                                          .toString());
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->TabelLegat, QStringLiteral("SCOALA"));
    EXPECT_EQ(TitluTabului(complex, lista), QStringLiteral(" Alte elemente\nde\nconfigurare"));
    ASSERT_NE(Parinte<TFrmGrup>(lista), nullptr);
    EXPECT_EQ(Parinte<TFrmGrup>(lista)->NumeGrup, QStringLiteral("Scoala"));
}

// Built for school 1 of table SCOALA: only the two school fields get editors, both loaded for
// record 1, and no list links to another table.
TEST_F(EditorComplexInBaza, AltTabelNuPrimesteListeDeLegatura) {
    ProfilDeTest();
    ExecutaToate({QStringLiteral("insert into SCOALA (ID_SCOALA) values (1)")});
    TEditorGenericComplex complex;
    complex.Construieste(-1, 1, QStringLiteral("SCOALA"));
    ASSERT_EQ(complex.Editoare.Count(), 2);
    for (TEditorGeneric* editor : complex.Editoare) {
        EXPECT_EQ(qobject_cast<TEditorCampLista*>(editor), nullptr);
        EXPECT_EQ(editor->IdInregistrare, 1);
    }
    // The second form's field joins the group made on the first form, so no second tab.
    EXPECT_EQ(complex.PC->count(), 1);
    EXPECT_TRUE(complex.PC->tabBar()->isHidden());
}

// A DATA field stops the build with this message, and no transaction is left open.
TEST_F(EditorComplexInBaza, TipNecunoscutOpresteConstructia) {
    ScrieProfil({{"FormularUnu", "NUME", "TEXT", "ELEVI", "Nume"},
                 {"FormularUnu", "NASTERE", "DATA", "ELEVI", "Data nasterii"}});
    TEditorGenericComplex complex;
    EXPECT_EQ(MesajulErorii([&] { complex.Construieste(-1, -1, Elevi); }),
              QStringLiteral("Nu stiu afisa tipul de date DATA"));
    EXPECT_FALSE(DM().Tr().Activa());
}

// SalveazaTot checks for an open transaction before writing anything, so no DATE row appears.
TEST_F(EditorComplexInBaza, SalvareaCereTranzactiaDeschisa) {
    ProfilDeTest();
    TEditorGenericComplex complex;
    complex.Construieste(-1, -1, Elevi);
    EXPECT_EQ(MesajulErorii([&] { complex.SalveazaTot(1, -1, Elevi); }),
              QStringLiteral("Tranzactia trebuie sa fie DESCHISA in momentul in care salvez"));
    EXPECT_EQ(Numar(QStringLiteral("\"DATE\"")), 0);
}

TEST_F(EditorComplexInBaza, ScoalaAlesaDinOficiuCandEsteSingura) {
    // A new student takes the school when there is exactly one; a student already saved keeps
    // what was saved for it (here: no school), however many schools there are.
    ExecutaToate({QStringLiteral("insert into ELEVI (ID_ELEVI) values (1)")});
    const struct {
        int scoli;
        int idElev;
        int aleasa;
    } cazuri[] = {{0, -1, -1}, {1, -1, 1}, {2, -1, -1}, {1, 1, -1}};
    for (const auto& caz : cazuri) {
        // Schools are rebuilt from none for each case, so counts do not add up across cases.
        ExecutaToate({QStringLiteral("delete from SCOALA")});
        for (int id = 1; id <= caz.scoli; ++id)
            ExecutaToate({QStringLiteral("insert into SCOALA (ID_SCOALA) values (%1)").arg(id)});
        TEditorGenericComplex complex;
        complex.Construieste(caz.idElev, -1, Elevi);
        TEditorCampLista* scoala = nullptr;
        for (int i = 0; i < complex.Editoare.Count(); ++i)
            if (auto* lista = qobject_cast<TEditorCampLista*>(complex.Editoare.Item(i)))
                scoala = lista;
        ASSERT_NE(scoala, nullptr);
        EXPECT_EQ(scoala->IdSelectat(), caz.aleasa) << caz.scoli << " " << caz.idElev;
        if (caz.aleasa == -1) {
            EXPECT_EQ(scoala->Lista->currentText(), TEditorCampLista::FaraSelectie());
        }
    }
}

// Uses the profile the program starts with. A new student saved while the program has one school
// gets one DATE row linked to it for each school field. Editing the same student rewrites those
// rows in place.
TEST_F(EditorComplexInBaza, ElevulDinProfilulCertificatului) {
    ExecutaToate({QStringLiteral("insert into SCOALA (ID_SCOALA) values (1)")});
    {
        TScriere scriere(DM().Tr());
        for (const auto& [camp, text] :
             {std::pair{"C_UNITATEA_L1", "Liceul Teoretic Mihai Eminescu"},
              {"C_LOCALITATEA", "Iasi"},
              {"C_JUDETUL", "Iasi"}})
            DM().ScrieValoare(QStringLiteral("CertificatAbsolvireCicluInfLiceu"),
                              QStringLiteral("FATA"), QString::fromUtf8(camp),
                              QStringLiteral("SCOALA"), -1, 1, QString::fromUtf8(text), 256);
        scriere.Confirma();
    }
    // ElevNou prepares the window for a new student; IdElev stays -1 until a save.
    TAdaugaElev fereastra;
    fereastra.ElevNou();
    TEditorGenericComplex& complex = *fereastra.Editor;
    EXPECT_EQ(fereastra.windowTitle(), QStringLiteral("Adauga elev"));
    EXPECT_EQ(fereastra.IdElev, -1);
    // This profile gives a single tab, so the tab bar is hidden.
    EXPECT_EQ(complex.PC->count(), 1);
    EXPECT_TRUE(complex.PC->tabBar()->isHidden());
    // Five student fields (the right part's copies have none) and the school.
    EXPECT_EQ(complex.Editoare.Count(), 6);
    // The school list comes after the five student editors, at index 5.
    auto* scoala = qobject_cast<TEditorCampLista*>(complex.Editoare.Item(5));
    ASSERT_NE(scoala, nullptr);
    EXPECT_EQ(scoala->Eticheta->text(), QStringLiteral("SCOALA - "));
    EXPECT_TRUE(
        scoala->Lista->currentText().startsWith(QStringLiteral("Liceul Teoretic Mihai Eminescu;")))
        << scoala->Lista->currentText();

    // A look at the window, when asked for.
    if (const QString cale = qEnvironmentVariable("CERTALIV_CAPTURA"); !cale.isEmpty()) {
        fereastra.resize(900, 500);
        fereastra.show();
        fereastra.grab().save(cale);
    }

    auto* nume = Editorul<TEditorCampText>(complex, QStringLiteral("Numele elevului (linia 1)"));
    auto* cnp = Editorul<TEditorCampCNP>(complex, QStringLiteral("Codul numeric personal"));
    ASSERT_TRUE(nume && cnp);
    nume->Combo->setEditText(QStringLiteral("Popescu"));
    cnp->Edit->setText(QStringLiteral("1800101221144"));
    {
        MesajeInregistrate mesaje;
        // A valid name and CNP save without any message, accepting the dialog and giving IdElev
        // the new student's id.
        fereastra.BtnOkClick();
        EXPECT_EQ(mesaje.Texte, QStringList{});
    }
    EXPECT_EQ(fereastra.result(), QDialog::Accepted);
    const int id = fereastra.IdElev;
    ASSERT_GT(id, 0);
    EXPECT_EQ(Numar(QStringLiteral("ELEVI")), 1);
    const QString f = QStringLiteral("CertificatAbsolvireCicluInfLiceu");
    const QString p = QStringLiteral("FATA");
    EXPECT_EQ(DM().ValoareCamp(f, p, QStringLiteral("A_CNP"), id, -1),
              QStringLiteral("1800101221144"));
    // The only school was preselected and linked.
    EXPECT_EQ(
        Scalar(QStringLiteral("select count(*) from \"DATE\" where ID_ELEVI = %1 and "
                              "IDF_SCOALA = 1")
                   .arg(id))
            .toInt(),
        Scalar(QStringLiteral("select count(*) from PROFIL_DIPLOMA where ASOCIAT_CU = 'SCOALA'"))
            .toInt());
    // Remembered so the edit below can be shown to add no rows.
    const int randuri = Numar(QStringLiteral("\"DATE\""));

    // Changing the student updates its rows and adds no student.
    TAdaugaElev modifica;
    // EditeazaElev loads the saved student, with its name and its school link, into a new window.
    modifica.EditeazaElev(id);
    auto* numeIncarcat =
        Editorul<TEditorCampText>(*modifica.Editor, QStringLiteral("Numele elevului (linia 1)"));
    ASSERT_NE(numeIncarcat, nullptr);
    EXPECT_EQ(numeIncarcat->TextControl(), QStringLiteral("Popescu"));
    EXPECT_EQ(Editorul<TEditorCampLista>(*modifica.Editor,
                                         QStringLiteral("SCOALA - ") +
                                             Scalar(QStringLiteral("select EXP_DENUMIRE "
                                                                   "from TABELE where "
                                                                   "NUME_TABEL = 'SCOALA'"))
                                                 .toString())
                  ->IdSelectat(),
              1);
    numeIncarcat->Combo->setEditText(QStringLiteral("Ionescu"));
    modifica.BtnOkClick();
    EXPECT_EQ(modifica.result(), QDialog::Accepted);
    EXPECT_EQ(modifica.IdElev, id);
    EXPECT_EQ(Numar(QStringLiteral("ELEVI")), 1);
    EXPECT_EQ(Numar(QStringLiteral("\"DATE\"")), randuri);
    EXPECT_EQ(DM().ValoareCamp(f, p, QStringLiteral("C_NUME_L1"), id, -1),
              QStringLiteral("Ionescu"));
}

// The name on one line: proposed from the two lines while it is empty, renewed as they change,
// saved as it shows; what the secretary typed, or what was saved before, stays.
TEST_F(EditorComplexInBaza, NumeleIntrUnRandPropusDinCeleDouaLinii) {
    const QString f = QStringLiteral("CertificatAbsolvireCicluInfLiceu");
    const QString p = QStringLiteral("FATA");
    TAdaugaElev fereastra;
    fereastra.ElevNou();
    TEditorGenericComplex& complex = *fereastra.Editor;
    // The one-line name is the only proposed field of this profile.
    ASSERT_EQ(complex.Propuneri.size(), 1u);
    TPropunereCamp& propunere = *complex.Propuneri[0];
    TEditorCampValoare* unu = propunere.Camp();
    const QString eticheta = QStringLiteral("Numele elevului (o singura linie)");
    EXPECT_EQ(unu->Eticheta->text(), eticheta);
    auto* l1 = Editorul<TEditorCampText>(complex, QStringLiteral("Numele elevului (linia 1)"));
    auto* l2 = Editorul<TEditorCampText>(complex, QStringLiteral("Numele elevului (linia 2)"));
    ASSERT_TRUE(l1 && l2);

    // Each step: the lines set (nullptr: left as they are), what is typed into the one line,
    // then what it shows and whether as a proposal.
    const struct {
        const char* linia1;
        const char* linia2;
        const char* tastat;
        const char* arata;
        bool propus;
    } pasi[] = {
        {"", "", nullptr, "", false},
        {"Popescu", "", nullptr, "", false},
        {nullptr, "Ana", nullptr, "Popescu Ana", true},
        {nullptr, "  Ana-Maria ", nullptr, "Popescu Ana-Maria", true},
        {"Ionescu", nullptr, nullptr, "Ionescu Ana-Maria", true},
        {nullptr, "", nullptr, "", false},
        {nullptr, "Ana", nullptr, "Ionescu Ana", true},
        {nullptr, nullptr, " M.", "Ionescu Ana M.", false},
        {"Georgescu", nullptr, nullptr, "Ionescu Ana M.", false},
        {nullptr, "", nullptr, "Ionescu Ana M.", false},
    };
    // Traced: "Popescu" with an empty second line shows nothing, and adding "Ana" proposes
    // "Popescu Ana". The second line is trimmed, and emptying it drops the proposal. Typing " M."
    // makes the text the secretary's, after which changes to the lines no longer touch it.
    for (const auto& pas : pasi) {
        SCOPED_TRACE(
            QStringLiteral("%1|%2|%3").arg(pas.linia1, pas.linia2, pas.tastat).toStdString());
        if (pas.linia1)
            l1->Combo->setEditText(QString::fromUtf8(pas.linia1));
        if (pas.linia2)
            l2->Combo->setEditText(QString::fromUtf8(pas.linia2));
        if (pas.tastat) {
            // Moves the cursor to the end without selecting, so the typed keys are appended to the
            // shown text.
            unu->LinieText()->end(false);
            QTest::keyClicks(unu->LinieText(), QString::fromUtf8(pas.tastat));
        }
        EXPECT_EQ(unu->TextControl(), QString::fromUtf8(pas.arata));
        EXPECT_EQ(propunere.Propus(), pas.propus);
        // A proposal is shown in italics and marked in the caption with " - propus".
        EXPECT_EQ(unu->LinieText()->font().italic(), pas.propus);
        EXPECT_EQ(unu->Eticheta->text().startsWith(eticheta + QStringLiteral(" - propus")),
                  pas.propus);
    }

    // Typed back to the very proposal, it is still hers: the lines no longer change it.
    l2->Combo->setEditText(QStringLiteral("Ana"));
    // Cleared and typed by keys, so the text counts as the secretary's even though it equals the
    // proposal.
    unu->LinieText()->clear();
    QTest::keyClicks(unu->LinieText(), QStringLiteral("Georgescu Ana"));
    l2->Combo->setEditText(QStringLiteral("Maria"));
    EXPECT_EQ(unu->TextControl(), QStringLiteral("Georgescu Ana"));

    // A proposal is saved as shown.
    unu->LinieText()->clear();
    // Emptied again, the one line takes the proposal from the new second line: "Georgescu Ioana".
    l2->Combo->setEditText(QStringLiteral("Ioana"));
    ASSERT_TRUE(propunere.Propus());
    Editorul<TEditorCampCNP>(complex, QStringLiteral("Codul numeric personal"))
        ->Edit->setText(QStringLiteral("1800101221144"));
    {
        MesajeInregistrate mesaje;
        fereastra.BtnOkClick();
        EXPECT_EQ(mesaje.Texte, QStringList{});
    }
    ASSERT_EQ(fereastra.result(), QDialog::Accepted);
    const int id = fereastra.IdElev;
    EXPECT_EQ(DM().ValoareCamp(f, p, QStringLiteral("A_NUME"), id, -1),
              QStringLiteral("Georgescu Ioana"));

    // Opened again: a saved name is the secretary's, not a proposal, even when it differs from
    // the lines; an empty one is proposed.
    for (const auto& [salvat, asteptat, propus] : {std::tuple{"POPESCU ANA", "POPESCU ANA", false},
                                                   std::tuple{"", "Georgescu Ioana", true}}) {
        {
            // Overwrites A_NUME directly, outside the window, to set what is saved before the
            // student is opened.
            TScriere scriere(DM().Tr());
            DM().ScrieValoare(f, p, QStringLiteral("A_NUME"), Elevi, id, -1,
                              QString::fromUtf8(salvat), 256);
            scriere.Confirma();
        }
        // Traced: "POPESCU ANA" loads as saved and stays when the first name line becomes "Marin".
        // An empty saved name loads as the proposal "Georgescu Ioana" and follows the change to
        // "Marin Ioana".
        TAdaugaElev modifica;
        modifica.EditeazaElev(id);
        ASSERT_EQ(modifica.Editor->Propuneri.size(), 1u);
        TPropunereCamp& incarcata = *modifica.Editor->Propuneri[0];
        EXPECT_EQ(incarcata.Camp()->TextControl(), QString::fromUtf8(asteptat));
        EXPECT_EQ(incarcata.Propus(), propus);
        Editorul<TEditorCampText>(*modifica.Editor, QStringLiteral("Numele elevului (linia 1)"))
            ->Combo->setEditText(QStringLiteral("Marin"));
        EXPECT_EQ(incarcata.Camp()->TextControl(),
                  propus ? QStringLiteral("Marin Ioana") : QString::fromUtf8(asteptat));
    }
}

TEST_F(EditorComplexInBaza, NotaGresitaNuSalveazaNimic) {
    ProfilDeTest();
    // GEN_ID with step 0 reads the generator without moving it, so an equal value at the end shows
    // that no student id was drawn.
    const QVariant generator =
        Scalar(QStringLiteral("select GEN_ID(G_ID_ELEVI, 0) from RDB$DATABASE"));
    TAdaugaElev fereastra;
    fereastra.ElevNou();
    auto* mate = Editorul<TEditorCampNota>(*fereastra.Editor, QStringLiteral("Matematica"));
    ASSERT_NE(mate, nullptr);
    mate->Nota->SetText(QStringLiteral("4,50"));
    Editorul<TEditorCampCNP>(*fereastra.Editor, QStringLiteral("CNP"))
        ->Edit->setText(QStringLiteral("1800101221144"));
    {
        MesajeInregistrate mesaje;
        fereastra.BtnOkClick();
        EXPECT_EQ(mesaje.Texte, QStringList{QStringLiteral("Nota este prea mica")});
    }
    // The dialog stays open with the input: not accepted, no id, and the grade still typed.
    EXPECT_NE(fereastra.result(), QDialog::Accepted);
    EXPECT_EQ(fereastra.IdElev, -1);
    EXPECT_EQ(mate->Nota->Text(), QStringLiteral("4,50"));
    EXPECT_EQ(Numar(QStringLiteral("ELEVI")), 0);
    EXPECT_EQ(Numar(QStringLiteral("\"DATE\"")), 0);
    EXPECT_EQ(Scalar(QStringLiteral("select GEN_ID(G_ID_ELEVI, 0) from RDB$DATABASE")), generator);
}

TEST_F(EditorComplexInBaza, EroareaBazeiInTimpulSalvariiAnuleazaTot) {
    ProfilDeTest();
    // The database itself refuses one value, after the student and maybe other values were
    // written in the same transaction.
    ExecutaToate({QStringLiteral("alter table \"DATE\" add constraint CK_REFUZAT check "
                                 "(VALOARE_TEXT is distinct from 'refuzat')")});
    TAdaugaElev fereastra;
    fereastra.ElevNou();
    TEditorGenericComplex& complex = *fereastra.Editor;
    Editorul<TEditorCampText>(complex, QStringLiteral("Nume"))
        ->Combo->setEditText(QStringLiteral("Ion"));
    Editorul<TEditorCampCNP>(complex, QStringLiteral("CNP"))
        ->Edit->setText(QStringLiteral("1800101221144"));
    auto* observatii = Editorul<TEditorCampCalificativ>(complex, QStringLiteral("Observatii"));
    observatii->Edit->setText(QStringLiteral("refuzat"));

    // The error names the constraint, and the transaction is rolled back: none is active, and
    // neither the student nor any DATE row remains.
    const QString eroare = MesajulErorii([&] { fereastra.BtnOkClick(); });
    EXPECT_TRUE(eroare.contains(QStringLiteral("CK_REFUZAT"))) << eroare;
    EXPECT_FALSE(DM().Tr().Activa());
    EXPECT_NE(fereastra.result(), QDialog::Accepted);
    EXPECT_EQ(fereastra.IdElev, -1);
    EXPECT_EQ(Numar(QStringLiteral("ELEVI")), 0);
    EXPECT_EQ(Numar(QStringLiteral("\"DATE\"")), 0);

    // The input is still there; corrected, it saves.
    observatii->Edit->setText(QStringLiteral("bine"));
    // Saving again from the same window now succeeds, so the failed save left it usable.
    fereastra.BtnOkClick();
    EXPECT_EQ(fereastra.result(), QDialog::Accepted);
    EXPECT_EQ(Numar(QStringLiteral("ELEVI")), 1);
    EXPECT_EQ(DM().ValoareCamp(QStringLiteral("FormularUnu"), QStringLiteral("P"),
                               QStringLiteral("NUME"), fereastra.IdElev, -1),
              QStringLiteral("Ion"));
}

// Ghiceste starts checked; the 200 ms timer starts only when the window is shown.
TEST_F(EditorComplexInBaza, GhicesteSiCursorulDupaAfisare) {
    ProfilDeTest();
    TAdaugaElev fereastra;
    fereastra.ElevNou();
    EXPECT_TRUE(fereastra.Ghiceste->isChecked());
    EXPECT_FALSE(fereastra.Timer->isActive());
    fereastra.show();
    EXPECT_TRUE(fereastra.Timer->isActive());
    EXPECT_EQ(fereastra.Timer->interval(), 200);

    auto* nume = Editorul<TEditorCampText>(*fereastra.Editor, QStringLiteral("Nume"));
    nume->Combo->setEditText(QStringLiteral("Popescu"));
    // Called directly instead of waiting; it stops the timer and puts the name's cursor at 0.
    fereastra.TimerTimer();
    EXPECT_FALSE(fereastra.Timer->isActive());
    EXPECT_EQ(nume->Combo->lineEdit()->cursorPosition(), 0);

    // Unchecking removes the editors' completers, and checking again restores them.
    fereastra.Ghiceste->click();
    EXPECT_FALSE(fereastra.Ghiceste->isChecked());
    EXPECT_EQ(nume->Combo->completer(), nullptr);
    fereastra.Ghiceste->click();
    EXPECT_NE(nume->Combo->completer(), nullptr);
}

// Answers the student window that the list opens modally, once its loop runs.
void LaFereastraModala(std::function<void(TAdaugaElev&)> raspuns) {
    // A zero delay runs once control reaches the modal dialog's own event loop, so
    // activeModalWidget is then the student window.
    QTimer::singleShot(0, [raspuns] {
        auto* fereastra = qobject_cast<TAdaugaElev*>(QApplication::activeModalWidget());
        ASSERT_NE(fereastra, nullptr);
        raspuns(*fereastra);
        // If raspuns left the window open, rejecting it ends the modal loop so the click that
        // opened it returns.
        if (fereastra->isVisible())
            fereastra->reject();
    });
}

TEST_F(EditorComplexInBaza, ListaElevilorAdaugaSiModificaPrinEditor) {
    TListaElevi lista;
    lista.IncarcaElevi();
    // The list starts empty, so the edit button has no student to open and only warns.
    ASSERT_TRUE(lista.Elevi().empty());
    {
        MesajeInregistrate mesaje;
        lista.RzBitBtn2->click();
        EXPECT_EQ(mesaje.Texte, QStringList{QStringLiteral("Va rog selectati un elev!")});
    }

    LaFereastraModala([](TAdaugaElev& fereastra) {
        EXPECT_EQ(fereastra.IdElev, -1);
        Editorul<TEditorCampText>(*fereastra.Editor, QStringLiteral("Numele elevului (linia 1)"))
            ->Combo->setEditText(QStringLiteral("Popescu"));
        Editorul<TEditorCampCNP>(*fereastra.Editor, QStringLiteral("Codul numeric personal"))
            ->Edit->setText(QStringLiteral("1800101221144"));
        fereastra.BtnOk->click();
    });
    {
        // No school yet: asked once whether to add it.
        MesajeInregistrate nu(QMessageBox::No);
        // The add button opens the student window answered by the callback above; its save reloads
        // the list with the new student.
        lista.RzBitBtn1->click();
        ASSERT_EQ(nu.Texte.size(), 1);
        EXPECT_TRUE(nu.Texte[0].startsWith(QStringLiteral("In program nu exista inca nici o "
                                                          "scoala")));
    }
    ASSERT_EQ(lista.Elevi().size(), 1u);
    EXPECT_TRUE(lista.Elevi()[0].TextAfisat.contains(QStringLiteral("Popescu")))
        << lista.Elevi()[0].TextAfisat;

    // "Renunt" changes nothing; the list is not reloaded.
    const int id = lista.Elevi()[0].IdElev;
    lista.VT->setCurrentIndex(lista.VT->model()->index(0, 0));
    LaFereastraModala([id](TAdaugaElev& fereastra) {
        EXPECT_EQ(fereastra.IdElev, id);
        Editorul<TEditorCampText>(*fereastra.Editor, QStringLiteral("Numele elevului (linia 1)"))
            ->Combo->setEditText(QStringLiteral("Ionescu"));
        fereastra.BtnRenunt->click();
    });
    // The window is cancelled, so the name shown in the list stays "Popescu".
    lista.RzBitBtn2->click();
    EXPECT_TRUE(lista.Elevi()[0].TextAfisat.contains(QStringLiteral("Popescu")));

    LaFereastraModala([](TAdaugaElev& fereastra) {
        Editorul<TEditorCampText>(*fereastra.Editor, QStringLiteral("Numele elevului (linia 1)"))
            ->Combo->setEditText(QStringLiteral("Ionescu"));
        fereastra.BtnOk->click();
    });
    // Saved this time: same id, one student, new name shown.
    lista.RzBitBtn2->click();
    ASSERT_EQ(lista.Elevi().size(), 1u);
    EXPECT_EQ(lista.Elevi()[0].IdElev, id);
    EXPECT_TRUE(lista.Elevi()[0].TextAfisat.contains(QStringLiteral("Ionescu")))
        << lista.Elevi()[0].TextAfisat;
}
// Escape or the window's close button with something typed asks first: "Da" saves, "Nu" throws
// it away, "Renunt" stays in the window with the input. Untouched, the window closes unasked.
TEST_F(EditorComplexInBaza, IesireaCuModificariIntreaba) {
    const QString intrebare =
        QStringLiteral("Ati modificat datele elevului. Salvati modificarile?");
    // Traced: Cancel keeps the window open with the input and saves nothing; No closes without
    // saving; Yes saves one student and accepts the dialog.
    const struct {
        QMessageBox::StandardButton raspuns;
        bool deschisa;
        int salvati;
    } cazuri[] = {
        {QMessageBox::Cancel, true, 0}, {QMessageBox::No, false, 0}, {QMessageBox::Yes, false, 1}};
    for (const auto& caz : cazuri) {
        // Each answer is tried once with Escape and once by closing the window.
        for (const bool cuEscape : {true, false}) {
            SCOPED_TRACE(std::to_string(int(caz.raspuns)) + (cuEscape ? " Escape" : " inchidere"));
            const int inainte = Numar(QStringLiteral("ELEVI"));
            const auto iese = [cuEscape](TAdaugaElev& fereastra) {
                if (cuEscape)
                    QTest::keyClick(&fereastra, Qt::Key_Escape);
                else
                    fereastra.close();
            };
            {
                // An untouched window closes at once with no question, whatever answer is
                // prepared.
                TAdaugaElev neatinsa;
                neatinsa.ElevNou();
                neatinsa.show();
                MesajeInregistrate mesaje(caz.raspuns);
                iese(neatinsa);
                EXPECT_TRUE(mesaje.Texte.isEmpty());
                EXPECT_FALSE(neatinsa.isVisible());
            }
            TAdaugaElev fereastra;
            fereastra.ElevNou();
            fereastra.show();
            auto* nume = Editorul<TEditorCampText>(*fereastra.Editor,
                                                   QStringLiteral("Numele elevului (linia 1)"));
            ASSERT_NE(nume, nullptr);
            nume->Combo->setEditText(QStringLiteral("Popescu"));
            Editorul<TEditorCampCNP>(*fereastra.Editor, QStringLiteral("Codul numeric personal"))
                ->Edit->setText(QStringLiteral("1800101221144"));
            // The window must count the typed name and CNP as changes, or no question would come.
            ASSERT_TRUE(fereastra.AreModificari());
            MesajeInregistrate mesaje(caz.raspuns);
            iese(fereastra);
            EXPECT_EQ(mesaje.Texte, QStringList{intrebare});
            EXPECT_EQ(fereastra.isVisible(), caz.deschisa);
            EXPECT_EQ(fereastra.result() == QDialog::Accepted, caz.salvati == 1);
            EXPECT_EQ(Numar(QStringLiteral("ELEVI")), inainte + caz.salvati);
            if (caz.deschisa) {
                EXPECT_EQ(nume->TextControl(), QStringLiteral("Popescu"));
            }
            // "Renunt" throws the input away unasked.
            if (fereastra.isVisible()) {
                // When the window is still open, Renunt closes it without a second question, so
                // the message count stays 1.
                fereastra.BtnRenunt->click();
                EXPECT_FALSE(fereastra.isVisible());
                EXPECT_EQ(mesaje.Texte.size(), 1);
            }
        }
    }
}

// A school whose record reads long does not widen the student window: it fits the screen's work
// area with every field inside, and the form scrolls up and down only.
TEST_F(EditorComplexInBaza, FereastraElevuluiIncapePeEcran) {
    // The school's fields and an earlier student's names are filled with long repeated texts,
    // which reach the window as list text and as suggestions.
    ExecutaToate({QStringLiteral("insert into SCOALA (ID_SCOALA) values (1)"),
                  QStringLiteral("insert into ELEVI (ID_ELEVI) values (1)")});
    {
        TScriere scriere(DM().Tr());
        for (const char* camp : {"C_UNITATEA_L1", "C_UNITATEA_L2", "C_LOCALITATEA", "C_JUDETUL",
                                 "C_DIRECTOR", "C_SPECIALIZAREA", "C_SECRETAR"})
            DM().ScrieValoare(QStringLiteral("CertificatAbsolvireCicluInfLiceu"),
                              QStringLiteral("FATA"), QString::fromLatin1(camp),
                              QStringLiteral("SCOALA"), -1, 1,
                              QStringLiteral("Liceul Teoretic cu un nume foarte lung %1 ")
                                  .arg(QString::fromLatin1(camp))
                                  .repeated(3),
                              256);
        // An earlier student's long texts are offered as suggestions.
        for (const char* camp : {"C_NUME_L1", "C_NUME_L2", "C_NUME"})
            DM().ScrieValoare(
                QStringLiteral("CertificatAbsolvireCicluInfLiceu"), QStringLiteral("FATA"),
                QString::fromLatin1(camp), QStringLiteral("ELEVI"), 1, -1,
                QStringLiteral("Popescu-Ionescu-Georgescu-Vasilescu ").repeated(7), 256);
        scriere.Confirma();
    }
    TAdaugaElev fereastra;
    fereastra.ElevNou();
    fereastra.show();
    // Waits for the window to be exposed, and a little more, so its layout settles before sizes
    // are read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fereastra));
    QTest::qWait(50);
    // The work area leaves out the parts of the screen the system keeps, and the whole frame must
    // lie inside it.
    const QRect zona = fereastra.screen()->availableGeometry();
    EXPECT_TRUE(zona.contains(fereastra.frameGeometry()))
        << fereastra.frameGeometry().width() << "x" << fereastra.frameGeometry().height();
    auto* scroll = qobject_cast<QScrollArea*>(fereastra.Editor->PC->currentWidget());
    ASSERT_NE(scroll, nullptr);
    // The form inside the scroll area is no wider than the viewport, so there is nothing to scroll
    // sideways.
    EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width());
    for (TEditorGeneric* editor : fereastra.Editor->Editoare) {
        const QRect loc(editor->mapTo(scroll->widget(), QPoint(0, 0)), editor->size());
        EXPECT_LE(loc.right(), scroll->viewport()->width()) << editor->Eticheta->text();
    }
    // Tab through every field: the form never moves sideways.
    fereastra.activateWindow();
    // Twice as many Tab presses as editors, so focus passes every field; after each press the form
    // must still start at x 0.
    for (int i = 0; i < 2 * fereastra.Editor->Editoare.Count(); ++i) {
        QWidget* focalizat = QApplication::focusWidget();
        // With no widget focused, the key goes to the window.
        QTest::keyClick(focalizat ? focalizat : &fereastra, Qt::Key_Tab);
        EXPECT_EQ(scroll->widget()->x(), 0);
    }
}
} // namespace
