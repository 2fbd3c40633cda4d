/*
 * Runs the whole application once, from an empty database to a printed certificate. The fixture
 * points the user registry at a file in a temporary program folder and swaps the system printers
 * for one that writes PDF files under the name "Birou". TearDown puts the defaults back. Each
 * LaFereastra handler is registered before the click or trigger that opens its window, so it is
 * waiting when that window appears. At the end the PDF's words are read back, and their counts and
 * one position are checked.
 */
#include "Ajutor.h"
#include "AjutorFerestre.h"
#include "DateCertificat.h"
#include "ImprimantePdf.h"
#include "MasuraPdf.h"
#include "ProgramTemporar.h"
#include "app/ButonFormular.h"
#include "app/CertalivMain.h"
#include "app/ListaElevi.h"
#include "app/cil/PrintCertificatForm.h"
#include "entry/AdaugaElev.h"
#include "entry/EditorGenericComplex.h"
#include "entry/ListaGenerica.h"
#include "print/InsertPaper.h"
#include "print/SetariImprimanta.h"
#include "settings/RegistruUtilizator.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

namespace {
// Each test gets its own temporary folder, so the registry file and the PDF output start empty.
class FluxComplet : public ::testing::Test {
protected:
    void SetUp() override {
        SeteazaFisierRegistru(program.Dosar() + QStringLiteral("/registru.reg"));
        auto sistem =
            std::make_unique<ImprimantePdf>(program.Dosar(), QStringList{QStringLiteral("Birou")});
        // Keeps a raw pointer before ownership moves into the printer system. It is only usable
        // while that system stays installed, which is until TearDown replaces it.
        pdf = sistem.get();
        InlocuiesteSistemImprimante(std::move(sistem));
    }
    void TearDown() override {
        // Restores a default printer system and an empty registry path, so later tests do not
        // inherit the PDF printer. `pdf` must not be used after this.
        InlocuiesteSistemImprimante(std::make_unique<TSistemImprimante>());
        SeteazaFisierRegistru(QString());
    }
    TProgramTemporar program;
    ImprimantePdf* pdf = nullptr;
};

// From an empty database: the school and two students entered through the windows, the
// certificate previewed and printed through the print job.
TEST_F(FluxComplet, DeLaBazaGoalaLaCertificatTiparit) {
    // Nothing should ask anything; a question would be answered no and recorded.
    MesajeInregistrate mesaje(QMessageBox::No);
    TCertalivMain principala;
    InsertPaperForm(&principala);

    // The editor handler is nested because the editor opens from the list's Add button, which is
    // clicked only after the handler is queued. One row afterwards shows that the school was
    // saved.
    LaFereastra<TListaGenerica>([](TListaGenerica& lista) {
        EXPECT_EQ(lista.windowTitle(), QStringLiteral("Configurare scoala"));
        LaFereastra<TEditeaza>([](TEditeaza& editor) {
            CompleteazaEditor(*editor.Editor, ScoalaCompleta());
            editor.BtnOk->click();
        });
        lista.BtnAdauga->click();
        EXPECT_EQ(lista.Linii().size(), 1u);
        lista.accept();
    });
    principala.Configurarescoala1->trigger();

    // The first letter picks the personal code: POPESCU gets 1940512123452 and IONESCU gets
    // 2950101123451.
    for (const char* nume : {"POPESCU", "IONESCU"}) {
        LaFereastra<TAdaugaElev>([nume](TAdaugaElev& fereastra) {
            CompleteazaEditor(*fereastra.Editor,
                              ElevComplet(nume[0] == 'P' ? QStringLiteral("1940512123452")
                                                         : QStringLiteral("2950101123451"),
                                          QString::fromLatin1(nume)));
            fereastra.BtnOkClick();
        });
        principala.ListaElevi->RzBitBtn1->click();
    }
    // Any question box would have been answered No and its text recorded. The texts are joined
    // with '|' in the failure message.
    EXPECT_TRUE(mesaje.Texte.isEmpty()) << mesaje.Texte.join(u'|');
    ASSERT_EQ(principala.ListaElevi->Elevi().size(), 2u);
    EXPECT_EQ(principala.ListaElevi->Elevi()[0].TextAfisat,
              QStringLiteral("POPESCU Ţuţu / POPESCU Ţuţu (1940512123452)"));

    {
        // Marks printing as configured and selects the PDF printer from SetUp. The block ends the
        // settings object's life before printing starts.
        TAllStuffReg setari;
        setari.Configurat = true;
        setari.NumeImprimanta = QStringLiteral("Birou");
    }
    // Selecting row 0 (POPESCU) decides whose certificate is printed, which the word counts below
    // depend on.
    principala.ListaElevi->VT->setCurrentIndex(principala.ListaElevi->VT->model()->index(0, 0));
    LaFereastra<TPrintCertificatCicluInferiorForm>([](TPrintCertificatCicluInferiorForm& f) {
        LaFereastra<TInsertPaperForm>([](TInsertPaperForm& prompt) {
            // Zero margins keep the printed positions exactly where the layout puts them.
            prompt.EditStanga->setText(QStringLiteral("0"));
            prompt.EditSus->setText(QStringLiteral("0"));
            prompt.accept();
        });
        // Prints through the print job, then closes the form so the click below returns.
        f.Button1Click();
        f.reject();
    });
    principala.ListaElevi->ButoaneDocumente[0]->click();

    // What the school typed once is on both parts of the sheet; the student's name where the
    // layout puts it.
    const std::vector<TCuvantPdf> cuvinte = CuvintePdf(pdf->Fisier(QStringLiteral("Birou")));
    const auto numara = [&](const QString& text) {
        return std::count_if(cuvinte.begin(), cuvinte.end(),
                             [&](const TCuvantPdf& c) { return c.Text == text; });
    };
    // Each school field appears twice because the sheet has two parts. IONESCU is absent because
    // only the selected student is printed.
    EXPECT_EQ(numara(QStringLiteral("Gorj")), 2);
    EXPECT_EQ(numara(QStringLiteral("Maria")), 2);
    EXPECT_EQ(numara(QStringLiteral("POPESCU")), 2);
    EXPECT_EQ(numara(QStringLiteral("IONESCU")), 0);
    // Picks the occurrence more than 140 mm from the left edge, which is the one on the second
    // part.
    const auto nume = std::find_if(cuvinte.begin(), cuvinte.end(), [](const TCuvantPdf& c) {
        return c.Text == u"POPESCU" && c.StangaMm > 140;
    });
    ASSERT_NE(nume, cuvinte.end());
    EXPECT_NEAR(nume->JosMm, 74.99099645169443 + 6.794486255690435, 0.05);
}
} // namespace
