/*
 * Tests the diploma profile setup: the list window TConfigurareDiploma, its per-line dialog
 * TModificaLinieProfil, and how their writes to PROFIL_DIPLOMA reach the student editor, the
 * student list and an open certificate window. The fixture's TProgramTemporar provides the
 * database that Stocat and Stocheaza read and write with plain SQL, so a test can seed a row
 * before opening a window and check the row afterwards. Each dialog is driven by a handler given
 * to LaFereastra before the click that opens it, and ModificaLinia bundles selection, handler and
 * click in that order. The derived fixture ConfigurareDinFereastraPrincipala adds a school, a
 * student and the main window, and opens the certificate once in SetUp. It keeps that window so
 * tests can watch it refresh after a configuration change.
 */
#include "Ajutor.h"
#include "AjutorFerestre.h"
#include "DateCertificat.h"
#include "MasuraPdf.h"
#include "ProgramTemporar.h"
#include "app/ButonFormular.h"
#include "app/CertalivMain.h"
#include "app/ListaElevi.h"
#include "app/cil/PrintCertificatForm.h"
#include "entry/EditorGenericComplex.h"
#include "entry/ListaGenerica.h"
#include "layout/FormularDePrintat.h"
#include "layout/FormularTextArea.h"
#include "settings/ConfigurareDiploma.h"
#include "settings/RegistruUtilizator.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>

namespace {
// Form code and page passed to IncarcaLinie; TextZona also joins them into area names of the form
// "form.page.field".
const QString Formular = QStringLiteral("CertificatAbsolvireCicluInfLiceu");
const QString Pagina = QStringLiteral("FATA");

class ConfigurareDiploma : public ::testing::Test {
protected:
    // The stored ONOREZ_SIMILAR and ASOCIAT_CU of a field.
    std::pair<QString, QString> Stocat(const QString& camp) const {
        // Only the first row is read; an unknown field gives two null QStrings instead of a
        // failure.
        const auto randuri =
            Randuri(QStringLiteral("select ONOREZ_SIMILAR, ASOCIAT_CU from PROFIL_DIPLOMA where "
                                   "COD_CAMP = '%1'")
                        .arg(camp));
        return randuri.empty() ? std::pair<QString, QString>()
                               : std::pair(randuri[0][0].toString(), randuri[0][1].toString());
    }
    // A null onorez is written as SQL NULL and an empty one as '', so the dialog test can store
    // both cases separately.
    void Stocheaza(const QString& camp, const QString& onorez, const QString& tabel) const {
        ExecutaSiConfirma(
            QStringLiteral("update PROFIL_DIPLOMA set ONOREZ_SIMILAR = %1, "
                           "ASOCIAT_CU = '%2' where COD_CAMP = '%3'")
                .arg(onorez.isNull() ? QStringLiteral("NULL") : u'\'' + onorez + u'\'', tabel,
                     camp));
    }

    // Owns the temporary installation and database that every query and window in the test uses.
    TProgramTemporar program;
};

// Selects the line of field `camp` in the list.
void SelecteazaCamp(TConfigurareDiploma& lista, const QString& camp) {
    // The index into Linii() is used as the model row, so this relies on the list and the model
    // keeping the same order; with no match the current index is left as it was.
    for (size_t i = 0; i < lista.Linii().size(); ++i)
        if (lista.Linii()[i].CodCamp == camp)
            lista.VT->setCurrentIndex(lista.VT->model()->index(int(i), 0));
}

// "Modifica" on the line of `camp`, answered in the dialog with `onorez` and `tabel`.
void ModificaLinia(TConfigurareDiploma& lista, const QString& camp, const QString& onorez,
                   const QString& tabel) {
    SelecteazaCamp(lista, camp);
    // The copy capture keeps the three strings inside the handler, which runs during the
    // BtnModifica click below.
    LaFereastra<TModificaLinieProfil>([=](TModificaLinieProfil& dialog) {
        // Checks that the dialog opened on the selected line, so a wrong selection fails here and
        // not later as a wrong stored row.
        EXPECT_EQ(dialog.CodCamp, camp);
        dialog.OnorezSimilar->setCurrentText(onorez);
        dialog.AsociatCu->setCurrentText(tabel);
        dialog.BtnOk->click();
    });
    lista.BtnModifica->click();
}

// Values checked for A_CNP come from the seeded profile: the editor label, "DA" and "ELEVI".
TEST_F(ConfigurareDiploma, ListeazaFiecareLinieInTreiColoane) {
    TConfigurareDiploma lista;
    EXPECT_EQ(lista.windowTitle(), QStringLiteral("Configurare Diploma"));
    EXPECT_EQ(int(lista.Linii().size()),
              program.Valoare(QStringLiteral("select count(*) from PROFIL_DIPLOMA")).toInt());
    const QAbstractItemModel& model = *lista.VT->model();
    ASSERT_EQ(model.columnCount(), 3);
    const int latimi[] = {256, 128, 128};
    const char* titluri[] = {"Eticheta editor", "Onorez similar", "Asociat cu"};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(model.headerData(c, Qt::Horizontal).toString(), QString::fromLatin1(titluri[c]));
        EXPECT_EQ(lista.VT->header()->sectionSize(c), latimi[c]);
    }
    SelecteazaCamp(lista, QStringLiteral("A_CNP"));
    const QModelIndex rand = lista.VT->currentIndex();
    EXPECT_EQ(model.index(rand.row(), 0).data().toString(),
              QStringLiteral("[Elev]Codul numeric personal (partea dreapta)"));
    EXPECT_EQ(model.index(rand.row(), 1).data().toString(), QStringLiteral("DA"));
    EXPECT_EQ(model.index(rand.row(), 2).data().toString(), QStringLiteral("ELEVI"));

    // With nothing selected, Modifica only shows a message; no dialog opens and Modificat stays
    // false.
    lista.VT->clearSelection();
    MesajeInregistrate mesaje;
    lista.BtnModifica->click();
    EXPECT_EQ(mesaje.Texte,
              QStringList{QStringLiteral("Va rog selectati o linie pentru a o modifica!")});
    EXPECT_FALSE(lista.Modificat);
}

// Whatever is stored, the dialog opens on one of its three values, and "Ok" untouched stores
// that value.
TEST_F(ConfigurareDiploma, OnorezSimilarSeDeschideCaDaSelectivSauNu) {
    // Any stored value other than exactly DA, SELECTIV or NU opens as NU, including an empty
    // string, NULL and lower-case "da", so the match is case-sensitive.
    const struct {
        QString stocat, aratat;
    } cazuri[] = {{QStringLiteral("DA"), QStringLiteral("DA")},
                  {QStringLiteral("SELECTIV"), QStringLiteral("SELECTIV")},
                  {QStringLiteral("NU"), QStringLiteral("NU")},
                  {QStringLiteral("OPTIONAL"), QStringLiteral("NU")},
                  {QStringLiteral(""), QStringLiteral("NU")},
                  {QString(), QStringLiteral("NU")},
                  {QStringLiteral("da"), QStringLiteral("NU")}};
    const QString camp = QStringLiteral("A_CNP");
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.stocat.isNull() ? std::string("NULL") : caz.stocat.toStdString());
        Stocheaza(camp, caz.stocat, QStringLiteral("ELEVI"));
        TModificaLinieProfil dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Modifica linie profil"));
        EXPECT_EQ(dialog.size(), QSize(310, 129));
        dialog.IncarcaLinie(Formular, Pagina, camp);
        EXPECT_EQ(dialog.OnorezSimilar->currentText(), caz.aratat);
        EXPECT_EQ(dialog.AsociatCu->currentText(), QStringLiteral("ELEVI"));
        // Pressing Ok without changes writes the shown value back, so a stored "OPTIONAL" becomes
        // "NU" here.
        dialog.OkClick();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(Stocat(camp), std::pair(caz.aratat, QStringLiteral("ELEVI")));
    }
}

TEST_F(ConfigurareDiploma, ModificaScrieSiListaArataValorileNoi) {
    TConfigurareDiploma lista;
    ModificaLinia(lista, QStringLiteral("A_CNP"), QStringLiteral("SELECTIV"),
                  QStringLiteral("SCOALA"));
    // Modificat records that at least one line was saved, so callers know the profile changed.
    EXPECT_TRUE(lista.Modificat);
    EXPECT_EQ(Stocat(QStringLiteral("A_CNP")),
              std::pair(QStringLiteral("SELECTIV"), QStringLiteral("SCOALA")));
    // The changed line stays selected and shows its new values.
    const TLinieProfil* linie = lista.LiniaSelectata();
    ASSERT_NE(linie, nullptr);
    EXPECT_EQ(linie->CodCamp, QStringLiteral("A_CNP"));
    const int rand = lista.VT->currentIndex().row();
    EXPECT_EQ(lista.VT->model()->index(rand, 1).data().toString(), QStringLiteral("SELECTIV"));
    EXPECT_EQ(lista.VT->model()->index(rand, 2).data().toString(), QStringLiteral("SCOALA"));

    // "Renunt" changes nothing.
    lista.Modificat = false;
    SelecteazaCamp(lista, QStringLiteral("A_CNP"));
    LaFereastra<TModificaLinieProfil>([](TModificaLinieProfil& dialog) {
        dialog.OnorezSimilar->setCurrentText(QStringLiteral("NU"));
        dialog.BtnRenunt->click();
    });
    lista.BtnModifica->click();
    EXPECT_FALSE(lista.Modificat);
    // The combo was set to NU before cancelling, yet the stored value is still the earlier
    // SELECTIV.
    EXPECT_EQ(Stocat(QStringLiteral("A_CNP")).first, QStringLiteral("SELECTIV"));
}

// A line whose table is not in the catalogue shows no table; "Ok" refuses and stores nothing.
TEST_F(ConfigurareDiploma, FaraTabelaOkRefuza) {
    const QString camp = QStringLiteral("A_CNP");
    // "NIMIC" is not one of the tables the dialog offers; its combo has two entries and, after
    // loading, none is current.
    Stocheaza(camp, QStringLiteral("OPTIONAL"), QStringLiteral("NIMIC"));
    TModificaLinieProfil dialog;
    EXPECT_EQ(dialog.AsociatCu->count(), 2);
    dialog.IncarcaLinie(Formular, Pagina, camp);
    EXPECT_EQ(dialog.AsociatCu->currentIndex(), -1);
    dialog.OnorezSimilar->setCurrentText(QStringLiteral("DA"));
    {
        MesajeInregistrate mesaje;
        dialog.OkClick();
        EXPECT_EQ(mesaje.Texte, QStringList{QStringLiteral(
                                    "Va rog alegeti tabela cu care este asociat campul!")});
    }
    // Neither value changes, not even "OPTIONAL", which an accepted Ok would have stored as NU.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Stocat(camp), std::pair(QStringLiteral("OPTIONAL"), QStringLiteral("NIMIC")));
}

// Only "DA" takes a linked field's editor out of the student editor.
TEST_F(ConfigurareDiploma, DoarDaScoateEditorulCampuluiLegat) {
    const struct {
        const char* onorez;
        bool areEditor;
    } cazuri[] = {{"DA", false}, {"SELECTIV", true}, {"NU", true}};
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.onorez);
        {
            // The list window is destroyed before the editor is built, so the editor reads the
            // profile only after the change is saved.
            TConfigurareDiploma lista;
            ModificaLinia(lista, QStringLiteral("A_CNP"), QString::fromLatin1(caz.onorez),
                          QStringLiteral("ELEVI"));
        }
        TEditorGenericComplex editor;
        editor.Construieste(-1, -1, QStringLiteral("ELEVI"));
        const bool areEditor =
            std::any_of(editor.Editoare.begin(), editor.Editoare.end(),
                        [](const TEditorGeneric* e) { return e->CodCamp == u"A_CNP"; });
        EXPECT_EQ(areEditor, caz.areEditor);
    }
}

// From the main window, as the secretary works: a school, a student and the certificate shown;
// then the right-half school name unlinked in "Configurare diploma". The kept certificate window
// and the printed sheet show the field's own value at once.
class ConfigurareDinFereastraPrincipala : public ConfigurareDiploma {
protected:
    // The registry file sits in the temporary folder. The school's own A_UNITATEA_L1 differs from
    // the text the linked field shows, so the test can tell them apart. The main window is built
    // after the data so its list shows the student.
    void SetUp() override {
        SeteazaFisierRegistru(program.Dosar() + QStringLiteral("/registru.reg"));
        TValori scoala = ScoalaCompleta();
        scoala[QStringLiteral("A_UNITATEA_L1")] = QStringLiteral("Colegiul Propriu");
        idScoala = AdaugaScoala(scoala);
        AdaugaElev(ElevComplet(QStringLiteral("1940512123452"), QStringLiteral("POPESCU")),
                   idScoala);
        principala = std::make_unique<TCertalivMain>();
        TListaElevi& elevi = *principala->ListaElevi;
        elevi.VT->setCurrentIndex(elevi.VT->model()->index(0, 0));
        // The document button opens a TPrintCertificatCicluInferiorForm; the handler rejects it at
        // once, yet the button still keeps the window in Fereastra, which the tests inspect.
        LaFereastra<TPrintCertificatCicluInferiorForm>(
            [](TPrintCertificatCicluInferiorForm& f) { f.reject(); });
        elevi.ButoaneDocumente[0]->click();
        fereastra = elevi.ButoaneDocumente[0]->Fereastra;
        ASSERT_NE(fereastra, nullptr);
    }
    void TearDown() override {
        // The main window is released while the temporary registry file is still the one in use.
        principala.reset();
        SeteazaFisierRegistru(QString());
    }

    // The text of the certificate's area that shows field `camp`.
    QString TextZona(const QString& camp) const {
        // Area names follow "form.page.field", for example
        // CertificatAbsolvireCicluInfLiceu.FATA.C_JUDETUL, and the first match wins.
        for (TFormularTextArea* zona : fereastra->findChildren<TFormularTextArea*>())
            if (zona->Denumire1() == Formular + u'.' + Pagina + u'.' + camp)
                return zona->Text();
        // A missing area records a failure but returns an empty string, so the test keeps running.
        ADD_FAILURE() << "no area shows " << camp;
        return {};
    }

    std::unique_ptr<TCertalivMain> principala;
    QWidget* fereastra = nullptr;
    int idScoala = -1;
};

TEST_F(ConfigurareDinFereastraPrincipala, LegaturaOpritaTiparesteValoareaProprie) {
    // While linked, the right-half field shows the same text as C_UNITATEA_L1 rather than the
    // school's own value.
    EXPECT_EQ(TextZona(QStringLiteral("A_UNITATEA_L1")), QStringLiteral("Liceul Teoretic"));
    EXPECT_TRUE(principala->Configurarediploma1->isEnabled());
    LaFereastra<TConfigurareDiploma>([](TConfigurareDiploma& lista) {
        ModificaLinia(lista, QStringLiteral("A_UNITATEA_L1"), QStringLiteral("NU"),
                      QStringLiteral("SCOALA"));
        lista.accept();
    });
    principala->Configurarediploma1->trigger();

    // Once set to NU, the field shows the value set in SetUp, and the left half is unchanged.
    EXPECT_EQ(TextZona(QStringLiteral("A_UNITATEA_L1")), QStringLiteral("Colegiul Propriu"));
    EXPECT_EQ(TextZona(QStringLiteral("C_UNITATEA_L1")), QStringLiteral("Liceul Teoretic"));
    const QString fisier = program.Dosar() + QStringLiteral("/certificat.pdf");
    // Replaces the PDF file chooser so saving writes to fisier without a dialog; the previous
    // chooser is restored afterwards.
    auto anterior = InlocuiesteAlegereaFisieruluiPdf([&](QWidget*) { return fisier; });
    {
        MesajeInregistrate salvat;
        static_cast<TPrintCertificatCicluInferiorForm*>(fereastra)->ButonPdf->click();
        // Saving records exactly one message.
        EXPECT_EQ(salvat.Texte.size(), 1);
    }
    InlocuiesteAlegereaFisieruluiPdf(std::move(anterior));
    const std::vector<TCuvantPdf> cuvinte = CuvintePdf(fisier);
    // For each occurrence of the word, records whether its left edge lies beyond 145 mm; {false}
    // therefore means exactly one occurrence, on the left half.
    const auto unde = [&](const QString& text) {
        std::vector<bool> dreapta;
        for (const TCuvantPdf& c : cuvinte)
            if (c.Text == text)
                dreapta.push_back(c.StangaMm > 145);
        return dreapta;
    };
    EXPECT_EQ(unde(QStringLiteral("Teoretic")), std::vector<bool>{false});
    EXPECT_EQ(unde(QStringLiteral("Propriu")), std::vector<bool>{true});
}

// The student list reads its display texts again after the profile changed: a name field moved
// to the school's table no longer shows the student's value.
TEST_F(ConfigurareDinFereastraPrincipala, ListaEleviCitesteDinNou) {
    const QString inainte = principala->ListaElevi->Elevi().at(0).TextAfisat;
    // Before the change, the display text starts with the student's own name field.
    EXPECT_TRUE(inainte.startsWith(QStringLiteral("POPESCU Ţuţu /"))) << inainte;
    LaFereastra<TConfigurareDiploma>([](TConfigurareDiploma& lista) {
        ModificaLinia(lista, QStringLiteral("C_NUME_L2"), QStringLiteral("DA"),
                      QStringLiteral("SCOALA"));
        lista.accept();
    });
    principala->Configurarediploma1->trigger();
    // After C_NUME_L2 is linked to the school table with DA, its part is empty, which leaves the
    // doubled spaces.
    EXPECT_EQ(principala->ListaElevi->Elevi().at(0).TextAfisat,
              QStringLiteral("POPESCU  / POPESCU  (1940512123452)"));
}

// Deleting the school from "Configurare scoala" empties the school's places on the kept
// certificate window; the student stays.
TEST_F(ConfigurareDinFereastraPrincipala, ScoalaStearsaDispareDinCertificat) {
    EXPECT_EQ(TextZona(QStringLiteral("C_JUDETUL")), QStringLiteral("Gorj"));
    LaFereastra<TListaGenerica>([](TListaGenerica& lista) {
        lista.VT->setCurrentIndex(lista.VT->model()->index(0, 0));
        // Answers the delete confirmation with Yes.
        MesajeInregistrate da(QMessageBox::Yes);
        lista.BtnSterge->click();
        lista.accept();
    });
    principala->Configurarescoala1->trigger();
    // The school's places go empty while the student's own field keeps its value and the list
    // still holds one student.
    EXPECT_EQ(TextZona(QStringLiteral("C_JUDETUL")), QString());
    EXPECT_EQ(TextZona(QStringLiteral("A_NUME")), QStringLiteral("POPESCU Ţuţu"));
    EXPECT_EQ(principala->ListaElevi->Elevi().size(), 1u);
}
} // namespace
