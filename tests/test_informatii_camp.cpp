/*
 * Tests the window that explains a certificate text area's field and lets it be edited, opened
 * from the print window of the lower-cycle certificate. The fixture installs the data store's
 * hooks, adds a complete school and a student linked to it, and fills the page for that student.
 * Each test registers a `LaFereastra` callback that drives the window before `ArataInformatiiCamp`
 * opens it for an area. Afterwards the test checks what reached the database (`ValoareCamp`, the
 * `ONOREZ_SIMILAR` flag) and the page, which is filled again after "Ok". `TearDown` clears both
 * hooks so that no later test sees them.
 */
#include "Ajutor.h"
#include "AjutorFerestre.h"
#include "DateCertificat.h"
#include "MasuraPdf.h"
#include "ProgramTemporar.h"
#include "app/ButonFormular.h"
#include "app/InformatiiCampDate.h"
#include "app/cil/PrintCertificatForm.h"
#include "entry/EditoareCamp.h"
#include "layout/CarligeInformatiiCamp.h"
#include "layout/EditorTextFormular.h"
#include "layout/FormularDePrintat.h"
#include "layout/FormularTextArea.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// Area names are this form's name, then ".FATA.", then the field code; `Zone` matches them this
// way.
const QString Formular = QStringLiteral("CertificatAbsolvireCicluInfLiceu");

// Builds the exact text the source box must show: %1 is the table, %2 the field's label, %3 its
// group of fields. Tests compare it whole, so any change in wording breaks them.
QString Explicatie(const QString& tabel, const QString& eticheta, const QString& grup) {
    return QStringLiteral("Datele pentru acest camp sunt preluate din formularul pentru editat %1, "
                          "campul cu numele \"%2\" (grupul de campuri \"%3\")")
        .arg(tabel, eticheta, grup);
}

// The certificate's print window showing a student, with the data store's hooks installed.
class InformatiiCamp : public ::testing::Test {
protected:
    // The hooks go in before anything is shown, and the variables get the student's id before
    // `CompleteazaDocument` fills the page. Without them the window would have no data to work on.
    void SetUp() override {
        InstaleazaCarligeInformatiiCamp();
        scoala = AdaugaScoala(ScoalaCompleta());
        idElev = AdaugaElev(ElevComplet(QStringLiteral("1940512123452"), QStringLiteral("POPESCU")),
                            scoala);
        variabile = new TVariabileFormular(&fereastra);
        Arata(idElev);
    }
    // The hook slots are returned by reference and reset to null here, so hooks from one test
    // never run in the next.
    void TearDown() override {
        InainteDeInformatiiCamp() = nullptr;
        DupaInformatiiCamp() = nullptr;
    }

    // The id goes into the form variables before the page is filled, so the page and the window
    // agree on the student; -1 means no student.
    void Arata(int elev) {
        variabile->IdElev = elev;
        CompleteazaDocument(&fereastra, elev);
    }

    // The areas that show the field, in page order.
    QList<TFormularTextArea*> Zone(const QString& camp) const {
        // Names are compared in full, so a field drawn in several boxes yields several areas, in
        // the order the print form lists them.
        QList<TFormularTextArea*> zone;
        for (TFormularTextArea* zona : fereastra.FormularDePrintat1->TextAreas())
            if (zona->Denumire1() == Formular + QStringLiteral(".FATA.") + camp)
                zone << zona;
        return zone;
    }
    TFormularTextArea* Zona(const QString& camp) const {
        const QList<TFormularTextArea*> zone = Zone(camp);
        // A missing area records a failure but does not stop the test; `value(0)` then returns
        // null.
        EXPECT_FALSE(zone.isEmpty()) << "nici o zona pentru " << camp;
        return zone.value(0);
    }
    QString TextZone(const QString& camp) const {
        // Joins the text of every area of the field; a 13-digit code spread one digit per box
        // reads back as the whole code.
        QString text;
        for (const TFormularTextArea* zona : Zone(camp))
            text += zona->Text();
        return text;
    }

    static QString Onorez(const QString& camp) {
        // Reads the profile's "follow the link" flag for a field code; the tests expect "DA" or
        // "NU".
        return Scalar(QStringLiteral("SELECT ONOREZ_SIMILAR FROM PROFIL_DIPLOMA WHERE COD_CAMP = "
                                     "'%1'")
                          .arg(camp))
            .toString();
    }

    // Declared before the window, so it is built first and destroyed last; it supplies the data
    // module and the working folder.
    TProgramTemporar program;
    TPrintCertificatCicluInferiorForm fereastra;
    TVariabileFormular* variabile = nullptr;
    int scoala = -1;
    int idElev = -1;
};

// Codes are explained, never edited; the link box then only shows the link.
TEST_F(InformatiiCamp, UnCodSeExplicaFaraEditor) {
    // Gives C_JUDETUL the data type 'CF' that the second case reaches; both cases must then show
    // no editor.
    ExecutaSiConfirma(QStringLiteral(
        "UPDATE PROFIL_DIPLOMA SET TIP_DE_DATE = 'CF' WHERE COD_CAMP = 'C_JUDETUL'"));
    const struct {
        const char *camp, *eticheta;
    } cazuri[] = {{"A_COD_SIRUES", "Cod SIRUES"}, {"A_JUDETUL", "Judet"}};
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.camp);
        // Proves the window opened; otherwise the checks inside the callback never run and the
        // case would pass without testing anything.
        bool deschisa = false;
        LaFereastra<TEditorTextFormular>([&](TEditorTextFormular& f) {
            deschisa = true;
            EXPECT_EQ(f.MemoSursa->toPlainText(),
                      Explicatie(QStringLiteral("SCOALA"), QString::fromLatin1(caz.eticheta),
                                 QStringLiteral("Unitatea de invatamant")));
            EXPECT_EQ(f.Editor(), nullptr);
            EXPECT_TRUE(f.MemoAsociere->toPlainText().startsWith(
                QStringLiteral("Acest camp este programat sa-si preia valoarea")));
            EXPECT_FALSE(f.CheckAsociere->isHidden());
            EXPECT_TRUE(f.CheckAsociere->isChecked());
            EXPECT_FALSE(f.CheckAsociere->isEnabled());
            // The box is disabled, yet it is unchecked before "Ok"; the flag must still read "DA"
            // afterwards, so a disabled choice is not stored.
            f.CheckAsociere->setChecked(false);
            f.ButonOk->click();
        });
        ArataInformatiiCamp(Zona(QString::fromLatin1(caz.camp)));
        EXPECT_TRUE(deschisa);
        EXPECT_EQ(Onorez(QString::fromLatin1(caz.camp)), QStringLiteral("DA"));
    }
}

// A field that follows its link shows and edits the field the value comes from.
TEST_F(InformatiiCamp, LegaturaDAEditeazaCampulSursa) {
    // Every message box raised while the value is saved is answered Yes.
    MesajeInregistrate raspunsuri(QMessageBox::Yes);
    LaFereastra<TEditorTextFormular>([&](TEditorTextFormular& f) {
        EXPECT_EQ(f.MemoSursa->toPlainText(),
                  Explicatie(QStringLiteral("ELEVI"), QStringLiteral("Codul numeric personal"),
                             QStringLiteral("Elev")));
        auto* editor = dynamic_cast<TEditorCampCNP*>(f.Editor());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->Eticheta->text(), QStringLiteral("Codul numeric personal"));
        EXPECT_EQ(editor->CodCamp, QStringLiteral("C_CNP"));
        EXPECT_EQ(editor->TextControl(), QStringLiteral("1940512123452"));
        EXPECT_EQ(editor->IdInregistrareLegata(), -1);
        // On the first tab, under the source box, which made room for it.
        EXPECT_EQ(editor->parentWidget(), f.TabInformatii);
        const QRect memo = f.MemoSursa->geometry();
        // The source box gives up the editor's height plus an 8-pixel gap out of its 266 pixels.
        EXPECT_EQ(memo.height(), 266 - TEditorGeneric::Inaltime - 8);
        // The editor sits at x 8, 8 pixels under the source box, and is 8 pixels wider than it.
        EXPECT_EQ(editor->geometry(), QRect(8, memo.y() + memo.height() + 8, memo.width() + 8,
                                            TEditorGeneric::Inaltime));
        EXPECT_TRUE(f.CheckAsociere->isEnabled());
        editor->SeteazaTextControl(QStringLiteral("2950101123457"));
        f.ButonOk->click();
    });
    ArataInformatiiCamp(Zona(QStringLiteral("A_CNP")));

    // A student field's value is keyed by the student's id, with -1 for the school.
    EXPECT_EQ(program.Dm().ValoareCamp(Formular, QStringLiteral("FATA"), QStringLiteral("C_CNP"),
                                       idElev, -1),
              QStringLiteral("2950101123457"));
    EXPECT_EQ(Onorez(QStringLiteral("A_CNP")), QStringLiteral("DA"));
    // The page was filled again: both parts show the new code, one digit per box.
    EXPECT_EQ(TextZone(QStringLiteral("C_CNP")), QStringLiteral("2950101123457"));
    EXPECT_EQ(TextZone(QStringLiteral("A_CNP")), QStringLiteral("2950101123457"));
}

// A school field is edited only for the one school the student is linked to.
TEST_F(InformatiiCamp, CampulScoliiCereExactOScoala) {
    // Sets up the failing cases: one student has no school. The other gets a second school through
    // a single row (C_JUDETUL) that points to `altaScoala`, so its rows name two schools.
    const int faraScoala = AdaugaElev({{QStringLiteral("C_NUME_L1"), QStringLiteral("A")}}, -1);
    const int douaScoli = AdaugaElev({{QStringLiteral("C_NUME_L1"), QStringLiteral("B")}}, scoala);
    const int altaScoala = AdaugaScoala({{QStringLiteral("C_JUDETUL"), QStringLiteral("Cluj")}});
    ExecutaSiConfirma(QStringLiteral("UPDATE \"DATE\" SET IDF_SCOALA = %1 WHERE ID_ELEVI = %2 "
                                     "AND COD_CAMP = 'C_JUDETUL'")
                          .arg(altaScoala)
                          .arg(douaScoli));
    const struct {
        const char* descriere;
        int elev;
        bool editor;
    } cazuri[] = {{"fara scoala", faraScoala, false},
                  {"doua scoli", douaScoli, false},
                  {"o scoala", idElev, true},
                  {"nici un elev", -1, false}};
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.descriere);
        Arata(caz.elev);
        LaFereastra<TEditorTextFormular>([&](TEditorTextFormular& f) {
            EXPECT_EQ(f.MemoSursa->toPlainText(),
                      Explicatie(QStringLiteral("SCOALA"), QStringLiteral("Denumire (linia 1)"),
                                 QStringLiteral("Unitatea de invatamant")));
            auto* editor = dynamic_cast<TEditorCampText*>(f.Editor());
            // An editor appears only when exactly one school is linked; with none, with two or
            // with no student there is nothing to edit.
            EXPECT_EQ(editor != nullptr, caz.editor);
            if (editor) {
                // The edited record is the school's row, while the student stays the fixture's
                // student.
                EXPECT_EQ(editor->IdInregistrareLegata(), scoala);
                EXPECT_EQ(editor->IdElevCurent(), idElev);
                EXPECT_EQ(editor->TabelAsociat(), QStringLiteral("SCOALA"));
                EXPECT_EQ(editor->TextControl(), QStringLiteral("Liceul Teoretic"));
            }
            // "Renunt" leaves the database untouched between cases.
            f.ButonRenunt->click();
        });
        ArataInformatiiCamp(Zona(QStringLiteral("C_UNITATEA_L1")));
    }
}

// "Ok" stores the value for the school and the link choice, and the page shows them.
TEST_F(InformatiiCamp, OkStocheazaValoareaSiAsocierea) {
    // The value holds a non-ASCII letter, so storage and display must keep it as typed.
    const QString nou = QStringLiteral("Colegiul Naţional");
    LaFereastra<TEditorTextFormular>([&](TEditorTextFormular& f) {
        auto* editor = dynamic_cast<TEditorCampText*>(f.Editor());
        ASSERT_NE(editor, nullptr);
        editor->SeteazaTextControl(nou);
        f.ButonOk->click();
    });
    ArataInformatiiCamp(Zona(QStringLiteral("A_UNITATEA_L1")));
    // A school field's value is keyed by the school's id, with -1 for the student.
    EXPECT_EQ(program.Dm().ValoareCamp(Formular, QStringLiteral("FATA"),
                                       QStringLiteral("C_UNITATEA_L1"), -1, scoala),
              nou);
    EXPECT_EQ(Onorez(QStringLiteral("A_UNITATEA_L1")), QStringLiteral("DA"));
    EXPECT_EQ(Zona(QStringLiteral("C_UNITATEA_L1"))->Text(), nou);
    EXPECT_EQ(Zona(QStringLiteral("A_UNITATEA_L1"))->Text(), nou);

    // The link switched off: the field has no value of its own yet.
    LaFereastra<TEditorTextFormular>([&](TEditorTextFormular& f) {
        EXPECT_TRUE(f.CheckAsociere->isChecked());
        f.CheckAsociere->setChecked(false);
        f.ButonOk->click();
    });
    ArataInformatiiCamp(Zona(QStringLiteral("A_UNITATEA_L1")));
    EXPECT_EQ(Onorez(QStringLiteral("A_UNITATEA_L1")), QStringLiteral("NU"));
    EXPECT_EQ(Zona(QStringLiteral("C_UNITATEA_L1"))->Text(), nou);
    // With the link off, the area has no value of its own, so it prints empty while the source
    // field keeps the new name.
    EXPECT_EQ(Zona(QStringLiteral("A_UNITATEA_L1"))->Text(), QString());

    // "Renunt" stores nothing.
    LaFereastra<TEditorTextFormular>([&](TEditorTextFormular& f) {
        EXPECT_FALSE(f.CheckAsociere->isChecked());
        // Checking the box and then cancelling must leave the flag at "NU".
        f.CheckAsociere->setChecked(true);
        f.ButonRenunt->click();
    });
    ArataInformatiiCamp(Zona(QStringLiteral("A_UNITATEA_L1")));
    EXPECT_EQ(Onorez(QStringLiteral("A_UNITATEA_L1")), QStringLiteral("NU"));
}

// A chain of "DA" links that comes back stops: the area's own field is shown and edited.
TEST_F(InformatiiCamp, CiclulDeLegaturiSeOpreste) {
    // The two fields now point at each other, and both follow their links; the window must still
    // open, on A_NUME itself.
    ExecutaToate({QStringLiteral("UPDATE PROFIL_DIPLOMA SET SIMILAR_CU = "
                                 "'CertificatAbsolvireCicluInfLiceu.FATA.C_NUME_L2' WHERE COD_CAMP "
                                 "= 'A_NUME'"),
                  QStringLiteral("UPDATE PROFIL_DIPLOMA SET SIMILAR_CU = "
                                 "'CertificatAbsolvireCicluInfLiceu.FATA.A_NUME' WHERE COD_CAMP = "
                                 "'C_NUME_L2'")});
    LaFereastra<TEditorTextFormular>([&](TEditorTextFormular& f) {
        EXPECT_EQ(f.MemoSursa->toPlainText(),
                  Explicatie(QStringLiteral("ELEVI"),
                             QStringLiteral("Numele elevului (o singura linie)"),
                             QStringLiteral("Elev")));
        auto* editor = dynamic_cast<TEditorCampText*>(f.Editor());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->CodCamp, QStringLiteral("A_NUME"));
        EXPECT_FALSE(f.CheckAsociere->isHidden());
        f.ButonRenunt->click();
    });
    ArataInformatiiCamp(Zona(QStringLiteral("A_NUME")));
}

// A field the profile does not know: only what the area itself says.
TEST_F(InformatiiCamp, CampulNecunoscutNuAreExplicatie) {
    TFormularTextArea* zona = Zona(QStringLiteral("A_NUME"));
    // Renames the area to a code the profile lacks and gives it its own source text.
    zona->SeteazaDenumire1(Formular + QStringLiteral(".FATA.LIPSA"));
    zona->SeteazaSursaText({QStringLiteral("Din macheta")});
    LaFereastra<TEditorTextFormular>([&](TEditorTextFormular& f) {
        EXPECT_EQ(f.MemoSursa->toPlainText(), QStringLiteral("Din macheta"));
        EXPECT_EQ(f.Editor(), nullptr);
        // With no profile entry there is no link to offer, so the box is hidden.
        EXPECT_TRUE(f.CheckAsociere->isHidden());
        EXPECT_EQ(f.CodCamp, QStringLiteral("LIPSA"));
        f.ButonOk->click();
    });
    ArataInformatiiCamp(zona);
}

// Half a millimetre to the right, chosen in the window: that text moves on paper, no other does.
TEST_F(InformatiiCamp, DeplasareaSeVedePeHartie) {
    // The PDF file chooser is replaced so every save goes to the same file in the test folder; the
    // old chooser is put back after the second save.
    const QString fisier = program.Dosar() + QStringLiteral("/certificat.pdf");
    auto anterior = InlocuiesteAlegereaFisieruluiPdf([&](QWidget*) { return fisier; });
    // Each save says where the file went.
    MesajeInregistrate salvat;
    fereastra.SalveazaPdfClick();
    // The words and positions of the page before the move, for comparison.
    const std::vector<TCuvantPdf> inainte = CuvintePdf(fisier);

    TFormularTextArea* zona = Zona(QStringLiteral("C_NUME_L1"));
    ASSERT_EQ(zona->objectName(), QStringLiteral("FormularTextArea1"));
    LaFereastra<TEditorTextFormular>([&](TEditorTextFormular& f) {
        f.GrupOrizontal->button(2)->setChecked(true);
        f.ButonOk->click();
    });
    // "Ok" has stored the choice; the next save prints with it.
    ArataInformatiiCamp(zona);
    fereastra.SalveazaPdfClick();
    InlocuiesteAlegereaFisieruluiPdf(std::move(anterior));

    // The allowed region is the area widened by 0.5 mm above and below. For example, an area with
    // top 20 mm and height 5 mm gives 19.5 to 25.5 mm. Words inside it must have moved by 0.5 mm,
    // and words outside must not have moved.
    VerificaDeplasarea(
        inainte, CuvintePdf(fisier),
        QRectF(zona->LeftMm(), zona->TopMm() - 0.5, zona->WidthMm(), zona->HeightMm() + 1.0), 0.5);
}
} // namespace
