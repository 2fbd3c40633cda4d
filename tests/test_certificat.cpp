/*
 * Checks the certificate printing window against a temporary program that holds one school and one
 * student, with printing sent to PDF files. SetUp starts the test printing and adds the data. Each
 * test then fills the window's text areas with CompleteazaDocument, presses a button and checks
 * one of these: the area texts, where the words land in the PDF, the messages shown, the settings
 * kept or the saved file. Printer settings are written on a TAllStuffReg in its own block before
 * the window is built, and later checks read them back through a new TAllStuffReg.
 */
#include "Ajutor.h"
#include "AjutorFerestre.h"
#include "DateCertificat.h"
#include "ImprimantePdf.h"
#include "MasuraPdf.h"
#include "ProgramTemporar.h"
#include "app/ButonFormular.h"
#include "app/cil/PrintCertificatForm.h"
#include "layout/FormularDePrintat.h"
#include "layout/FormularTextArea.h"
#include "print/Imprimanta.h"
#include "print/InsertPaper.h"
#include "print/PrintWiz.h"
#include "print/SetariImprimanta.h"
#include "print/TiparirePagina.h"
#include "settings/InfoGlobal.h"
#include "settings/RegistruUtilizator.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>

namespace {
// Form code that starts every Denumire1 of this layout; the grade test builds names such as
// "CertificatAbsolvireCicluInfLiceu.FATA.N_NOTA" from it.
const QString Formular = QStringLiteral("CertificatAbsolvireCicluInfLiceu");

class Certificat : public ::testing::Test {
protected:
    void SetUp() override {
        // Printing is started before the data is added; pdf is how tests find the file printed for
        // a printer name, such as pdf->Fisier("Birou").
        pdf = PornesteTiparireDeTest(program.Dosar());
        scoala = ScoalaCompleta();
        elev = ElevComplet(QStringLiteral("1940512123452"), QStringLiteral("POPESCU"));
        // The school's id from AdaugaScoala goes straight into AdaugaElev, so the student belongs
        // to that school; idElev is the id every CompleteazaDocument call fills from.
        idElev = AdaugaElev(elev, AdaugaScoala(scoala));
    }
    // Pairs with PornesteTiparireDeTest in SetUp, so each test starts with fresh printing.
    void TearDown() override { OpresteTiparireDeTest(); }

    // What an area must show: its field's value (a right-part field repeats the left part's),
    // or one character of it.
    QString Asteptat(const TFormularTextArea& zona) const {
        // Denumire1 has the form "form.page.field", and section(u'.', 2) keeps the third part:
        // "CertificatAbsolvireCicluInfLiceu.FATA.C_CNP" gives "C_CNP". Denumire2 is passed as it
        // is, so single-character areas get their position too.
        return TextAsteptat(zona.Denumire1().section(u'.', 2), zona.Denumire2(), elev, scoala);
    }

    // The printer configured and the run's paper prompt made, as at the program's start.
    void ImprimantaConfigurata() {
        {
            TAllStuffReg setari;
            setari.Configurat = true;
            // "Birou" is the printer name the print tests later pass to pdf->Fisier to find the
            // output.
            setari.NumeImprimanta = QStringLiteral("Birou");
        }
        // Made with proprietarPrompt, a widget the fixture keeps for the whole test;
        // TiparesteCuPrompt later fetches this prompt with InsertPaperForm().
        InsertPaperForm(&proprietarPrompt);
    }

    // Runs the print job, answering the paper prompt with the margins and the turn.
    void TiparesteCuPrompt(TPrintCertificatCicluInferiorForm& fereastra, const QString& stanga,
                           const QString& sus, bool roteste) {
        // The lambda runs only once control reaches an event loop, which happens while
        // Button1Click is waiting on the prompt, so it types into the prompt the print job
        // actually shows. The [&] capture is sound because Button1Click returns before this
        // function does.
        QTimer::singleShot(0, &fereastra, [&] {
            TInsertPaperForm& prompt = InsertPaperForm();
            prompt.EditStanga->setText(stanga);
            prompt.EditSus->setText(sus);
            // A checked CheckOglinda is the turned print whose boxes the placement test mirrors
            // about the sheet's centre.
            prompt.CheckOglinda->setChecked(roteste);
            prompt.accept();
        });
        fereastra.Button1Click();
    }

    // Holds the program's folder, where the database and the PDF files live for the length of the
    // test.
    TProgramTemporar program;
    QWidget proprietarPrompt;
    // Points into the printer system SetUp starts; TiparesteLaImprimantaPregatita swaps in its own
    // and updates this pointer.
    ImprimantePdf* pdf = nullptr;
    TValori scoala, elev;
    // -1 until SetUp adds the student.
    int idElev = -1;
};

TEST_F(Certificat, UmplereaPuneFiecareValoareInZonaEi) {
    TPrintCertificatCicluInferiorForm fereastra;
    // Filling needs no printer configuration; only the database and the layout take part.
    CompleteazaDocument(&fereastra, idElev);
    int cuText = 0;
    for (TFormularTextArea* zona : fereastra.FormularDePrintat1->TextAreas()) {
        EXPECT_EQ(zona->Text(), Asteptat(*zona)) << zona->objectName();
        // After filling, no area may still carry a text source; every area's text comes from its
        // field.
        EXPECT_TRUE(zona->SursaText().isEmpty());
        cuText += !zona->Text().isEmpty();
    }
    // The number of areas with text once the fixture's student and school fill the layout.
    EXPECT_EQ(cuText, 78);
    // Two single-character areas, checked by number as well, so a shifted character position shows
    // up even when Asteptat agrees.
    EXPECT_EQ(fereastra.FormularDePrintat1->TextAreaNumarul(11)->Text(), QStringLiteral("1"));
    EXPECT_EQ(fereastra.FormularDePrintat1->TextAreaNumarul(86)->Text(), QStringLiteral("9"));
}

TEST_F(Certificat, TiparireaPunePeHartieFiecareTextInCasutaLui) {
    ImprimantaConfigurata();
    TPrintCertificatCicluInferiorForm fereastra;
    CompleteazaDocument(&fereastra, idElev);

    const struct {
        const char *stanga, *sus;
        double dxMm;
        bool roteste;
    } tiparituri[] = {{"0", "0", 0.0, false}, {"1,5", "0", 1.5, false}, {"0", "0", 0.0, true}};
    for (const auto& t : tiparituri) {
        SCOPED_TRACE(t.stanga + std::string(t.roteste ? " rotit" : ""));
        TiparesteCuPrompt(fereastra, QString::fromLatin1(t.stanga), QString::fromLatin1(t.sus),
                          t.roteste);
        // The PDF for printer "Birou" is read again after each pass, so each pass checks its own
        // print.
        const std::vector<TCuvantPdf> cuvinte = CuvintePdf(pdf->Fisier(QStringLiteral("Birou")));
        ASSERT_FALSE(cuvinte.empty());
        for (TFormularTextArea* zona : fereastra.FormularDePrintat1->TextAreas()) {
            SCOPED_TRACE(zona->objectName().toStdString());
            // The area's box on the sheet in millimetres, moved right by the pass's left margin;
            // the top margin is "0" in every pass, so nothing moves vertically.
            double stanga = zona->LeftMm() + t.dxMm, sus = zona->TopMm();
            double dreapta = stanga + zona->WidthMm(), jos = sus + zona->HeightMm();
            if (t.roteste) {
                // Turned about the sheet's centre (A4 landscape).
                const double latime = 297.0, inaltime = 210.0;
                // Turning by 180° maps x to 297 − x, so the edges swap: a box from 10 to 40 mm
                // becomes 257 to 287 mm. The same holds for y with 210.
                std::tie(stanga, dreapta) = std::pair(latime - dreapta, latime - stanga);
                std::tie(sus, jos) = std::pair(inaltime - jos, inaltime - sus);
            }
            QList<const TCuvantPdf*> aici;
            for (const TCuvantPdf& c : cuvinte) {
                // A word belongs to the box when its horizontal centre is strictly inside and its
                // vertical middle is no more than 0.5 mm outside the top or bottom.
                const double y = (c.SusMm + c.JosMm) / 2;
                if (c.CentruXMm() > stanga && c.CentruXMm() < dreapta && y > sus - 0.5 &&
                    y < jos + 0.5)
                    aici << &c;
            }
            // Sorts by left edge, ascending for a normal print and reversed when turned, since
            // upside-down words read from right to left on the sheet.
            std::sort(aici.begin(), aici.end(),
                      [&](auto* a, auto* b) { return (a->StangaMm < b->StangaMm) != t.roteste; });
            QStringList texte;
            for (const TCuvantPdf* c : aici)
                texte << c->Text;
            const QString asteptat = Asteptat(*zona);
            if (t.roteste) {
                // Upside down, what matters is that the text landed in the turned box.
                EXPECT_EQ(aici.isEmpty(), asteptat.isEmpty());
                continue;
            }
            // ASSERT ends the pass at the first area whose words, joined with single spaces,
            // differ from the expected text.
            ASSERT_EQ(texte.join(u' '), asteptat);
            const double primaStanga = aici.first()->StangaMm,
                         ultimaDreapta = aici.last()->DreaptaMm;
            // The first word's bottom must sit on the box's bottom within 0.05 mm.
            EXPECT_NEAR(aici.first()->JosMm, jos, 0.05);
            // Centred areas compare the middle of the whole word run with the box's middle; the
            // rest compare the first word's left edge, which for the "1,5" pass is LeftMm + 1.5.
            if (zona->Alignment() == TAliniere::Centru)
                EXPECT_NEAR((primaStanga + ultimaDreapta) / 2, (stanga + dreapta) / 2, 0.05);
            else
                EXPECT_NEAR(primaStanga, stanga, 0.05);
        }
    }
    // The margins typed in the prompt are proposed again next time.
    TAllStuffReg setari;
    // The last pass typed a left margin of 0 and checked the turn. Both are kept: 0.0 and "D",
    // while the missing-printer test sees "*" when no prompt ran.
    EXPECT_EQ(setari.StangaFata, 0.0);
    EXPECT_EQ(setari.Oglindesc(0), QStringLiteral("D"));
}

TEST_F(Certificat, FaraConfigurareNuSeTipareste) {
    // Neither ImprimantaConfigurata nor CompleteazaDocument runs here, so the window meets an
    // unconfigured printer.
    TPrintCertificatCicluInferiorForm fereastra;
    // Records the messages shown while it lives, in place of showing them.
    MesajeInregistrate mesaje;
    fereastra.Button1Click();
    EXPECT_EQ(mesaje.Texte, QStringList{QStringLiteral("Configureaza imprimanta")});
    EXPECT_FALSE(QFile::exists(pdf->Fisier(QStringLiteral("Birou"))));
}

// Without the printer the wizard prepared, the secretary learns why (which printer, or that none
// is installed) and what she can do; nothing goes to any printer and no blank is asked for.
TEST_F(Certificat, FaraImprimantaPregatitaNuSeTipareste) {
    // Yes leads to the printing wizard and Save to saving as PDF, as
    // ImprimantaLipsaOferaVrajitorulSauPdf shows; Cancel gives up.
    const QMessageBox::StandardButtons toate =
        QMessageBox::Yes | QMessageBox::Save | QMessageBox::Cancel;
    const struct {
        QStringList instalate;
        bool configurat;
        const char* pregatita;
        const char* spus;
        QMessageBox::StandardButtons butoane;
    } cazuri[] = {
        {{QStringLiteral("Birou")},
         true,
         "Laser Secretariat",
         "Tiparirea a fost pregatita pentru imprimanta \"Laser Secretariat\", care nu este "
         "instalata acum pe acest calculator.\n\nNu tiparesc pe alta imprimanta",
         toate},
        {{QStringLiteral("Birou")}, true, "", "nu pastreaza numele imprimantei", toate},
        {{QStringLiteral("Birou")}, false, "", "Configureaza imprimanta", toate},
        {{},
         true,
         "Laser Secretariat",
         "Pe acest calculator nu este instalata nici o imprimanta.\n\nPuteti salva "
         "certificatul ca document PDF cu \"Salveaza PDF\".",
         QMessageBox::Save | QMessageBox::Cancel},
        {{},
         false,
         "",
         "Pe acest calculator nu este instalata nici o imprimanta.",
         QMessageBox::Save | QMessageBox::Cancel},
    };
    // The prompt exists in every case, so the check that it was not shown means something.
    InsertPaperForm(&proprietarPrompt);
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.spus);
        // Each case gets its own PDF printer system whose installed printers are caz.instalate; an
        // empty list stands for a computer with no printer.
        InlocuiesteSistemImprimante(
            std::make_unique<ImprimantePdf>(program.Dosar(), caz.instalate));
        {
            TAllStuffReg setari;
            setari.Configurat = caz.configurat;
            setari.NumeImprimanta = QString::fromUtf8(caz.pregatita);
        }
        TPrintCertificatCicluInferiorForm fereastra;
        CompleteazaDocument(&fereastra, idElev);
        QStringList texte;
        QMessageBox::StandardButtons butoane;
        // Records the single message and the buttons it offered, answering Cancel so the click
        // ends there; the previous handler is put back right after the click.
        auto anterioare = InlocuiesteMesaje([&](QWidget*, QMessageBox::Icon, const QString& text,
                                                QMessageBox::StandardButtons oferite) {
            texte << text;
            butoane = oferite;
            return QMessageBox::Cancel;
        });
        fereastra.Button1Click();
        InlocuiesteMesaje(std::move(anterioare));
        ASSERT_EQ(texte.size(), 1);
        EXPECT_TRUE(texte[0].contains(QString::fromUtf8(caz.spus))) << texte[0];
        // With an empty prepared name, the message must not quote it as "".
        EXPECT_FALSE(texte[0].contains(QStringLiteral("\"\""))) << texte[0];
        EXPECT_EQ(butoane, caz.butoane);
        // The paper prompt was not shown: its choice of turn would have been stored.
        EXPECT_EQ(TAllStuffReg().Oglindesc(0), QStringLiteral("*"));
        // Cancel must leave no PDF of any name in the program's folder.
        EXPECT_TRUE(QDir(program.Dosar()).entryList({QStringLiteral("*.pdf")}).isEmpty());
    }
}

// What the message offers: the wizard, then the certificate as a PDF; neither prints.
TEST_F(Certificat, ImprimantaLipsaOferaVrajitorulSauPdf) {
    {
        TAllStuffReg setari;
        setari.Configurat = true;
        // A printer name unlike the one the print tests use, so the print job finds the prepared
        // printer missing.
        setari.NumeImprimanta = QStringLiteral("Laser Secretariat");
    }
    TPrintCertificatCicluInferiorForm fereastra;
    (new TVariabileFormular(&fereastra))->IdElev = idElev;
    CompleteazaDocument(&fereastra, idElev);
    {
        MesajeInregistrate da(QMessageBox::Yes);
        bool vrajitor = false;
        // Stands in for the printing wizard: it notes that the wizard opened and closes it with
        // reject, so the click returns.
        LaFereastra<TPrintWiz>([&](TPrintWiz& w) {
            vrajitor = true;
            w.reject();
        });
        fereastra.Button1Click();
        EXPECT_TRUE(vrajitor);
        // Only the missing-printer question was shown; closing the wizard brings no further
        // message.
        EXPECT_EQ(da.Texte.size(), 1);
    }
    const QString ales = program.Dosar() + QStringLiteral("/certificat");
    // The file chooser is replaced to return a path without an extension; the file checked later
    // ends in ".pdf".
    auto anterior = InlocuiesteAlegereaFisieruluiPdf([&](QWidget*) { return ales; });
    {
        MesajeInregistrate salveaza(QMessageBox::Save);
        fereastra.Button1Click();
        // Two messages: the missing-printer question, then the confirmation of the save.
        ASSERT_EQ(salveaza.Texte.size(), 2);
        EXPECT_TRUE(salveaza.Texte[1].startsWith(QStringLiteral("Certificatul a fost salvat")));
    }
    InlocuiesteAlegereaFisieruluiPdf(std::move(anterior));
    EXPECT_FALSE(CuvintePdf(ales + QStringLiteral(".pdf")).empty());
    // Neither answer printed anything on "Birou".
    EXPECT_FALSE(QFile::exists(pdf->Fisier(QStringLiteral("Birou"))));
}

// The certificate goes to the printer the wizard prepared, whichever printer was current.
TEST_F(Certificat, TiparesteLaImprimantaPregatita) {
    auto sistem = std::make_unique<ImprimantePdf>(
        program.Dosar(), QStringList{QStringLiteral("Birou"), QStringLiteral("Laser")});
    // pdf keeps a raw pointer to the new system before ownership moves into
    // InlocuiesteSistemImprimante, so Fisier still finds its files.
    pdf = sistem.get();
    InlocuiesteSistemImprimante(std::move(sistem));
    // The current printer is "Birou" and the prepared one "Laser", so a print on the current
    // printer would leave a file under the wrong name.
    SeteazaImprimantaCurenta(QStringLiteral("Birou"));
    {
        TAllStuffReg setari;
        setari.Configurat = true;
        setari.NumeImprimanta = QStringLiteral("Laser");
    }
    InsertPaperForm(&proprietarPrompt);
    TPrintCertificatCicluInferiorForm fereastra;
    CompleteazaDocument(&fereastra, idElev);
    TiparesteCuPrompt(fereastra, QStringLiteral("0"), QStringLiteral("0"), false);
    EXPECT_FALSE(CuvintePdf(pdf->Fisier(QStringLiteral("Laser"))).empty());
    EXPECT_FALSE(QFile::exists(pdf->Fisier(QStringLiteral("Birou"))));
}

TEST_F(Certificat, EroriDeUmplereNumescZona) {
    TPrintCertificatCicluInferiorForm fereastra;
    TFormularDePrintat* pagina = fereastra.FormularDePrintat1;
    // The cases below change only area 1, the first one filled.
    TFormularTextArea* a1 = pagina->TextAreaNumarul(1);
    const struct {
        const char *denumire1, *denumire2, *denumire3, *mesaj;
    } cazuri[] = {
        {"CertificatAbsolvireCicluInfLiceu.FATA.C_LIPSA", "", "",
         "FormularTextArea1.TFormularTextArea face referire la campul inexistent "
         "CertificatAbsolvireCicluInfLiceu.FATA.C_LIPSA"},
        {"CertificatAbsolvireCicluInfLiceu.FATA.C_CNP", "x", "",
         "FormularTextArea1.TFormularTextArea are denumire2=\"x\" (adica nu un numar)"},
        {"CertificatAbsolvireCicluInfLiceu.FATA.C_CNP", "1", "y",
         "FormularTextArea1.TFormularTextArea are Denumire3=\"y\" (adica nu un numar) "
         "(CertificatAbsolvireCicluInfLiceu.FATA.C_CNP)"},
    };
    for (const auto& caz : cazuri) {
        a1->SeteazaDenumire1(QString::fromUtf8(caz.denumire1));
        a1->SeteazaDenumire2(QString::fromUtf8(caz.denumire2));
        a1->SeteazaDenumire3(QString::fromUtf8(caz.denumire3));
        // MesajulErorii runs the filling and returns the error text, which must name the area and
        // its wrong setting exactly.
        EXPECT_EQ(MesajulErorii([&] { CompleteazaDocument(&fereastra, idElev); }),
                  QString::fromUtf8(caz.mesaj));
        // Filling stopped at the first area: the others keep their number text.
        EXPECT_EQ(pagina->TextAreaNumarul(2)->Text(), QStringLiteral("<2>"));
    }
    // A run of characters; a position past the end gives nothing; no field code empties.
    a1->SeteazaDenumire2(QStringLiteral("3"));
    // Denumire2 is a 1-based start and Denumire3 a length: from the fixture's CNP "1940512123452",
    // start 3 with length 4 gives "4051".
    a1->SeteazaDenumire3(QStringLiteral("4"));
    // An area with no field code gets an empty text and does not stop the filling.
    pagina->TextAreaNumarul(2)->SeteazaDenumire1(QString());
    // Position 40 is past the 13 characters of a CNP, so the area stays empty.
    pagina->TextAreaNumarul(3)->SeteazaDenumire2(QStringLiteral("40"));
    CompleteazaDocument(&fereastra, idElev);
    EXPECT_EQ(a1->Text(), QStringLiteral("4051"));
    EXPECT_EQ(pagina->TextAreaNumarul(2)->Text(), QString());
    EXPECT_EQ(pagina->TextAreaNumarul(3)->Text(), QString());
}

TEST_F(Certificat, NotelePrinScriitorulDeNote) {
    // A layout may carry grade places; this profile gets two such fields for the test.
    ExecutaToate(
        {QStringLiteral("INSERT INTO PROFIL_DIPLOMA (COD_FORMULAR, COD_PAGINA, COD_CAMP, "
                        "ONOREZ_SIMILAR, TIP_DE_DATE, ASOCIAT_CU) VALUES "
                        "('CertificatAbsolvireCicluInfLiceu', 'FATA', 'N_NOTA', 'DA', 'NOTA', "
                        "'ELEVI')"),
         QStringLiteral("INSERT INTO PROFIL_DIPLOMA (COD_FORMULAR, COD_PAGINA, COD_CAMP, "
                        "ONOREZ_SIMILAR, TIP_DE_DATE, ASOCIAT_CU) VALUES "
                        "('CertificatAbsolvireCicluInfLiceu', 'FATA', 'N_PURTARE', 'DA', "
                        "'NOTA sau CALIFICATIV', 'ELEVI')")});
    {
        TInfoGlobal2005 info;
        info.NotaDiploma = QStringLiteral("NOTA/LITERE");
        info.ScriuCuLitereMari = QStringLiteral("1");
    }
    TPrintCertificatCicluInferiorForm fereastra;
    TFormularDePrintat* pagina = fereastra.FormularDePrintat1;
    // The window is shown so isVisible can report what filling did to the lower area.
    fereastra.show();
    // Areas 2 (lower) and 1 (upper) make one grade place.
    TFormularTextArea* sus = pagina->TextAreaNumarul(1);
    TFormularTextArea* jos = pagina->TextAreaNumarul(2);
    // The original tops, kept for checking where a qualifier is centred.
    const double susMm = sus->TopMm(), josMm = jos->TopMm();
    // Points both areas of the grade place at the same field with the same Denumire3.
    const auto Loc = [&](const char* camp, const char* fel) {
        for (TFormularTextArea* zona : {sus, jos}) {
            zona->SeteazaDenumire1(Formular + QStringLiteral(".FATA.") + QString::fromLatin1(camp));
            zona->SeteazaDenumire2(QString());
            zona->SeteazaDenumire3(QString::fromLatin1(fel));
        }
    };

    // No grade yet: still through the grade writer, which marks the place.
    Loc("N_NOTA", "Nota_Diploma ");
    CompleteazaDocument(&fereastra, idElev);
    // The upper area shows "----" and the lower a single space while the student has no grade.
    EXPECT_EQ(sus->Text(), QStringLiteral("----"));
    EXPECT_EQ(jos->Text(), QStringLiteral(" "));

    TValori note{{QStringLiteral("N_NOTA"), QStringLiteral("9,63")},
                 {QStringLiteral("N_PURTARE"), QStringLiteral("foarte bine")}};
    AdaugaValori(note, idElev);
    CompleteazaDocument(&fereastra, idElev);
    EXPECT_EQ(sus->Text(), QStringLiteral("9,63"));
    // The grade written out in words, upper case because of the settings above.
    EXPECT_EQ(jos->Text(), QStringLiteral("(NOUĂ, ŞAIZECIŞITREI)"));
    EXPECT_TRUE(jos->isVisible());

    // A qualifier in a grade place is printed once, centred between the two lines.
    Loc("N_PURTARE", "NOTA_DIPLOMA");
    CompleteazaDocument(&fereastra, idElev);
    EXPECT_EQ(sus->Text(), QStringLiteral("foarte bine"));
    EXPECT_FALSE(jos->isVisible());
    // The upper area moves halfway between the two tops: tops at 100 and 110 mm put it at 105.
    EXPECT_DOUBLE_EQ(sus->TopMm(), (susMm + josMm) / 2);

    Loc("N_NOTA", "NOTA_ALTA");
    // An unknown Denumire3 on a grade field is an error that lists the four accepted kinds.
    EXPECT_EQ(MesajulErorii([&] { CompleteazaDocument(&fereastra, idElev); }),
              QStringLiteral("FormularTextArea1.TFormularTextArea specifica un camp \"NOTA\" cu "
                             "Denumire3 = \"NOTA_ALTA\"; Denumire3 ar trebui sa fie NOTA_DIPLOMA, "
                             "NOTA_COTOR, MEDIE_DIPLOMA sau MEDIE_COTOR!"));
}

TEST_F(Certificat, ZoomulSeIntoarceLaAproape100) {
    TPrintCertificatCicluInferiorForm fereastra;
    for (int i = 0; i < 3; ++i)
        fereastra.Button2Click();
    // Three zoom-ins multiply by 1.1 each time: 100, 110, 121, 133.1.
    EXPECT_NEAR(fereastra.FormularDePrintat1->Zoom(), 133.1, 1e-9);
    for (int i = 0; i < 3; ++i)
        fereastra.Button3Click();
    // Three zoom-outs bring it back to 100 within 1e-9.
    EXPECT_NEAR(fereastra.FormularDePrintat1->Zoom(), 100.0, 1e-9);
}

// "Salveaza PDF" opens in the user's documents, proposes the student's name and CNP, adds
// ".pdf", says where the file went, and opens next in the folder used last. No file the program
// uses is written over, however the path names it.
TEST_F(Certificat, SalveazaPdf) {
    QTemporaryDir acasa;
    const QByteArray homeVechi = qgetenv("HOME"), configVechi = qgetenv("XDG_CONFIG_HOME");
    // HOME and XDG_CONFIG_HOME point into a temporary folder, so "Documents" resolves there and
    // the folder used last is stored under it.
    qputenv("HOME", QFile::encodeName(acasa.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(acasa.filePath(QStringLiteral("config"))));
    QDir().mkpath(acasa.filePath(QStringLiteral("Documents")));
    struct Restabileste {
        QByteArray home, config;
        // Restores both variables however the test ends, ASSERT failures included; it is destroyed
        // before acasa.
        ~Restabileste() {
            qputenv("HOME", home);
            qputenv("XDG_CONFIG_HOME", config);
        }
    } restabileste{homeVechi, configVechi};

    TPrintCertificatCicluInferiorForm fereastra;
    (new TVariabileFormular(&fereastra))->IdElev = idElev;
    CompleteazaDocument(&fereastra, idElev);
    // The proposal is the student's two name parts and CNP, separated by spaces, in Documents.
    EXPECT_EQ(
        fereastra.FisierPdfPropus(),
        acasa.filePath(QStringLiteral("Documents/%1 %2 %3.pdf")
                           .arg(elev[QStringLiteral("C_NUME_L1")],
                                elev[QStringLiteral("C_NUME_L2")], elev[QStringLiteral("C_CNP")])));

    // Chosen without ".pdf"; the confirmation and the file read below carry the added extension.
    QString ales = program.Dosar() + QStringLiteral("/diploma");
    auto anterior = InlocuiesteAlegereaFisieruluiPdf([&](QWidget*) { return ales; });
    {
        MesajeInregistrate mesaje;
        fereastra.ButonPdf->click();
        const QString fisier = program.Dosar() + QStringLiteral("/diploma.pdf");
        EXPECT_EQ(
            mesaje.Texte,
            QStringList{
                QStringLiteral("Certificatul a fost salvat in fisierul \"%1\".").arg(fisier)});
        const std::vector<TCuvantPdf> cuvinte = CuvintePdf(fisier);
        // The student's name placed right of 140 mm, which tells it apart from any other POPESCU
        // on the sheet.
        const auto nume = std::find_if(cuvinte.begin(), cuvinte.end(), [](const TCuvantPdf& c) {
            return c.Text == u"POPESCU" && c.StangaMm > 140;
        });
        ASSERT_NE(nume, cuvinte.end());
        EXPECT_NEAR(nume->JosMm, 74.99099645169443 + 6.794486255690435, 0.05);
    }
    // After a save, the next proposal is in the folder just used.
    EXPECT_EQ(QFileInfo(fereastra.FisierPdfPropus()).path(), program.Dosar());

    // The database is open and the engine writes it: it must simply still be the database.
    const QString baza = program.Dosar() + QStringLiteral("/DB/CIL2009.FDB");
    const qint64 marime = QFileInfo(baza).size();
    ales = program.Dosar() + QStringLiteral("/legatura.pdf");
    // A symbolic link named like a PDF that leads to the open database file.
    ASSERT_TRUE(QFile::link(baza, ales));
    EXPECT_TRUE(MesajulErorii([&] {
                    fereastra.SalveazaPdfClick();
                }).contains(QStringLiteral("este un fisier al programului")));
    // The database keeps its size and still answers a query with its one student, so nothing was
    // written through the link.
    EXPECT_EQ(QFileInfo(baza).size(), marime);
    EXPECT_EQ(program.Valoare(QStringLiteral("select count(*) from ELEVI")).toInt(), 1);
    InlocuiesteAlegereaFisieruluiPdf(std::move(anterior));
}

// The margins the prompt accepts keep every text on the sheet, at either end of their range and
// turned or not.
TEST_F(Certificat, MarginileAcceptateTinTextulPeFoaie) {
    ImprimantaConfigurata();
    TPrintCertificatCicluInferiorForm fereastra;
    CompleteazaDocument(&fereastra, idElev);
    // The margin range the prompt accepts for this layout; it must reach below and above zero in
    // both directions.
    const TLimiteMargini limite = LimiteMargini(*fereastra.FormularDePrintat1);
    EXPECT_LT(limite.StangaMin, 0.0);
    EXPECT_GT(limite.StangaMax, 0.0);
    EXPECT_LT(limite.SusMin, 0.0);
    EXPECT_GT(limite.SusMax, 0.0);
    // Margins are turned into text with the default locale, as a user would type them, for
    // instance "1,5".
    const QLocale local;
    const struct {
        double stanga, sus;
        bool roteste;
    } cazuri[] = {{limite.StangaMin, limite.SusMin, false},
                  {limite.StangaMax, limite.SusMax, false},
                  {limite.StangaMax, limite.SusMin, true}};
    for (const auto& caz : cazuri) {
        TiparesteCuPrompt(fereastra, local.toString(caz.stanga), local.toString(caz.sus),
                          caz.roteste);
        const std::vector<TCuvantPdf> cuvinte = CuvintePdf(pdf->Fisier(QStringLiteral("Birou")));
        ASSERT_FALSE(cuvinte.empty());
        // Every word must stay on an A4 landscape sheet, 297 × 210 mm, with 0.01 mm of slack for
        // rounding.
        for (const TCuvantPdf& c : cuvinte) {
            EXPECT_GE(c.StangaMm, -0.01) << c.Text;
            EXPECT_LE(c.DreaptaMm, 297.01) << c.Text;
            EXPECT_GE(c.SusMm, -0.01) << c.Text;
            EXPECT_LE(c.JosMm, 210.01) << c.Text;
        }
    }
}
} // namespace
