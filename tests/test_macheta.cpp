/*
 * Loads the certificate layout into a printable page and checks it: page size, text areas, named
 * fonts and background image. It also prints the page to PDF and reads the words back, to check
 * where each area's text lands. The Certificat fixture points the program folder at
 * CERTALIV_DIR_PROGRAM before building the page and clears it after each test. Tipareste writes
 * its PDF into the test's own temporary folder. ErorileNumescLinia feeds CitesteMacheta malformed
 * layout texts and checks that each error names the source and the line.
 */
#include "Ajutor.h"
#include "MasuraPdf.h"
#include "layout/FormularDePrintat.h"
#include "layout/FormularTextArea.h"
#include "layout/Macheta.h"
#include "layout/MasuriDispozitiv.h"
#include "util/DosarProgram.h"

#include <QPainter>
#include <QTemporaryDir>
#include <map>

namespace {
struct Certificat : ::testing::Test {
    QWidget fereastra;
    TFormularDePrintat* pagina = nullptr;
    QTemporaryDir dosar;

    void SetUp() override {
        // Set before ConstruiesteMacheta so the layout is read with this folder in effect;
        // TearDown clears it so later tests do not inherit it.
        SeteazaDosarProgram(QStringLiteral(CERTALIV_DIR_PROGRAM));
        pagina = ConstruiesteMacheta(CitesteFisierMacheta(MachetaCertificatCIL), &fereastra);
    }
    void TearDown() override { SeteazaDosarProgram(QString()); }

    // Prints the page into a PDF and returns the words found in it, each with its position in
    // millimetres.
    std::vector<TCuvantPdf> Tipareste() {
        const QString cale = dosar.filePath(QStringLiteral("certificat.pdf"));
        TiparestePdf(cale, 1200, [&](QPainter& pictor, const TMasuriDispozitiv& masuri) {
            pagina->Tipareste(pictor, masuri, false, DirectorModificari(), 0.0, 0.0);
        });
        return CuvintePdf(cale);
    }
};

TEST_F(Certificat, PaginaZoneleSiFonturile) {
    EXPECT_EQ(pagina->objectName(), QStringLiteral("FormularDePrintat1"));
    EXPECT_EQ(pagina->size(), QSize(1153, 832));
    EXPECT_EQ(pagina->Latime(), 290.3);
    EXPECT_EQ(pagina->Inaltime(), 209.6);
    EXPECT_TRUE(pagina->TextAreaTransparent());
    EXPECT_EQ(pagina->DeltaStanga(), 0.0);

    const QList<TFormularTextArea*> zone = pagina->TextAreas();
    // There are 78 areas even though numbers reach 118 and FormularTextArea57 comes last, so
    // numbering has gaps and list order is not numeric; 78 is also the sum of the per-font counts
    // below, 23+4+3+1+1+44+1+1.
    ASSERT_EQ(zone.size(), 78);
    EXPECT_EQ(zone.first()->objectName(), QStringLiteral("FormularTextArea1"));
    EXPECT_EQ(zone.last()->objectName(), QStringLiteral("FormularTextArea57"));
    EXPECT_EQ(pagina->NumarMaximTextArea(), 118);
    EXPECT_EQ(pagina->TextAreaNumarul(1)->geometry(), QRect(164, 305, 197, 17));
    EXPECT_EQ(pagina->TextAreaNumarul(1)->Denumire1(),
              QStringLiteral("CertificatAbsolvireCicluInfLiceu.FATA.C_NUME_L1"));

    const QList<TFontFormular*> fonturi = FonturiFormular(&fereastra);
    ASSERT_EQ(fonturi.size(), 22);
    EXPECT_EQ(fonturi.first()->objectName(), QStringLiteral("Stanga"));
    EXPECT_EQ(fonturi.last()->objectName(), QStringLiteral("FontFormular6"));
    EXPECT_EQ(FontFormular(&fereastra, QStringLiteral("DREAPTA_BOLD"))->Size(), 4.7);
    EXPECT_FALSE(FontFormular(&fereastra, QStringLiteral("VERSO_1_BOLD"))->Bold());
    EXPECT_EQ(FontFormular(&fereastra, QStringLiteral("FontFormular1"))->DescrierePentruEditor(),
              QStringLiteral("Arial bold 4"));

    // Counts how many areas use each font, keyed by font name, to compare with asteptate.
    std::map<QString, int> folosiri;
    for (TFormularTextArea* zona : zone) {
        ASSERT_NE(zona->Font(), nullptr) << zona->objectName();
        ++folosiri[zona->Font()->objectName()];
        EXPECT_EQ(zona->ZoomLock(), 300.0);
        EXPECT_EQ(zona->SursaText().size(), 2);
        // Takes the third dot-separated part of Denumire1:
        // "CertificatAbsolvireCicluInfLiceu.FATA.C_NUME_L1" gives "C_NUME_L1".
        const QString camp = zona->Denumire1().section(u'.', 2);
        // The counterfoil's fields end before 92 mm; the certificate's start at 122 mm.
        if (camp.startsWith(QStringLiteral("C_")))
            EXPECT_LT(zona->LeftMm() + zona->WidthMm(), 92.0) << camp;
        else
            EXPECT_GE(zona->LeftMm(), 122.0) << camp;
        // Only fields whose name contains CNP, SIRUES or _AN carry a Denumire2; every other area
        // must have it empty.
        const bool oCifra = camp.contains(QStringLiteral("CNP")) ||
                            camp.contains(QStringLiteral("SIRUES")) ||
                            camp.contains(QStringLiteral("_AN"));
        EXPECT_EQ(zona->Denumire2().isEmpty(), !oCifra) << camp;
    }
    // Only 8 of the 22 fonts appear here, so some defined fonts are used by no area.
    const std::map<QString, int> asteptate = {
        {"Stanga", 23},         {"DREAPTA_BOLD", 4}, {"VERSO_1_BOLD", 3}, {"dreapta_nume", 1},
        {"Stanga_nume_mic", 1}, {"Stanga_mic", 44},  {"LimbaMaterna", 1}, {"FontFormular1", 1}};
    EXPECT_EQ(folosiri, asteptate);
}

TEST_F(Certificat, FundalulDeLangaProgram) {
    EXPECT_EQ(pagina->BkImage_DummyMsg(), QStringLiteral("1: nonvid-loadfn"));
    EXPECT_EQ(pagina->BkImage_FileName(), QStringLiteral("C:\\Certaliv\\CIL.bin"));
    ASSERT_TRUE(pagina->BkImage().EsteJpeg());
    const QSize pixeli = pagina->BkImage().Imagine().size();
    // The image has the page's proportions of 290.3 by 209.6 mm within 0.002, and is at least as
    // wide as the page's 1153 pixels.
    EXPECT_NEAR(double(pixeli.width()) / pixeli.height(), 290.3 / 209.6, 0.002);
    EXPECT_GE(pixeli.width(), 1153);
}

TEST_F(Certificat, NumeleSeTiparesteInCasutaLui) {
    TFormularTextArea* nume = pagina->TextAreaNumarul(36);
    EXPECT_NEAR(nume->LeftMm(), 145.70, 0.005);
    EXPECT_NEAR(nume->TopMm(), 74.99, 0.005);
    // Every area but the name area is blanked, so the PDF holds a single word.
    for (TFormularTextArea* zona : pagina->TextAreas())
        zona->SeteazaText(zona == nume ? QStringLiteral("POPESCU") : QString());
    const auto cuvinte = Tipareste();
    ASSERT_EQ(cuvinte.size(), 1u);
    EXPECT_NEAR(cuvinte[0].JosMm, 74.99099645169443 + 6.794486255690435, 0.05);
    EXPECT_NEAR(cuvinte[0].CentruXMm(), 145.7039830386949 + 123.4751082515595 / 2.0, 0.05);
    EXPECT_NEAR(cuvinte[0].InaltimeMm(), 5.7, 0.05);
}

// Every area prints one digit, in its own box: bottom-aligned, centred or at its left edge,
// as high as its font allows. This checks the whole layout on paper.
TEST_F(Certificat, FiecareZonaTiparesteInCasutaEi) {
    // Each area gets the same single digit, so each prints exactly one word, 78 in all.
    for (TFormularTextArea* zona : pagina->TextAreas())
        zona->SeteazaText(QStringLiteral("8"));
    const auto cuvinte = Tipareste();
    ASSERT_EQ(cuvinte.size(), 78u);
    for (TFormularTextArea* zona : pagina->TextAreas()) {
        SCOPED_TRACE(zona->objectName().toStdString());
        const double stanga = zona->LeftMm(), sus = zona->TopMm();
        const double dreapta = stanga + zona->WidthMm(), jos = sus + zona->HeightMm();
        // Areas overlap; the word nearest the area's bottom centre is its own.
        const auto distanta = [&](const TCuvantPdf& c) {
            // Sum of the vertical and horizontal gaps between the word's bottom centre and the
            // area's bottom centre.
            return std::abs(c.JosMm - jos) + std::abs(c.CentruXMm() - (stanga + dreapta) / 2.0);
        };
        const auto gasit = std::min_element(
            cuvinte.begin(), cuvinte.end(),
            [&](const TCuvantPdf& a, const TCuvantPdf& b) { return distanta(a) < distanta(b); });
        ASSERT_NE(gasit, cuvinte.end());
        EXPECT_NEAR(gasit->JosMm, jos, 0.05);
        // The text is as tall as the font size unless the area is lower, in which case the area's
        // height caps it.
        EXPECT_NEAR(gasit->InaltimeMm(), std::min(zona->Font()->Size(), zona->HeightMm()), 0.05);
        // Centred areas are checked by their centre; all others by their left edge.
        if (zona->Alignment() == TAliniere::Centru)
            EXPECT_NEAR(gasit->CentruXMm(), (stanga + dreapta) / 2.0, 0.05);
        else
            EXPECT_NEAR(gasit->StangaMm, stanga, 0.05);
    }
}

// Each case pairs a layout text with the exact message expected, prefixed by the source name "m"
// and the line at fault.
TEST(Macheta, ErorileNumescLinia) {
    const struct {
        const char* text;
        QString mesaj;
    } cazuri[] = {
        {"[pagina]\nLatime = 12,5\n", "m, linia 2: Latime: \"12,5\" nu este un numar"},
        {"[pagina]\nCuloare = rosu\n", "m, linia 2: proprietatea necunoscuta \"Culoare\""},
        {"# x\n[fonturi]\nF | Arial | 3 | da | nu | 238\n", "m, linia 3: 6 coloane in loc de 8"},
        {"[fonturi]\nF | Arial | 3 | poate | nu | 238 | 1250 | \"\"\n",
         "m, linia 2: Bold: \"poate\" nu este da sau nu"},
        {"[zone]\nZ | C | | 1 | 2 | 3 | 4 | Lipsa | centru | | 300 | \"\"\n",
         "m, linia 2: fontul \"Lipsa\" nu este definit"},
        {"[zone]\nZ | C | | 1 | 2 | 3 | 4 | | sus | | 300 | \"\"\n",
         "m, linia 2: alinierea \"sus\" nu este stanga, centru sau dreapta"},
        {"[zone]\nZ | C | | 1 | 2 | 3 | 4 | | centru | D9 | 300 | \"\"\n",
         "m, linia 2: sursa \"D9\" nu este definita"},
        {"[zone]\nZ | C | | 1 | 2 | 3 | 4 | | centru | | 300 | \"\"\n"
         "Z | C | | 1 | 2 | 3 | 4 | | centru | | 300 | \"\"\n",
         "m, linia 3: numele \"Z\" apare de doua ori"},
        {"Latime = 3\n", "m, linia 1: rand in afara oricarei sectiuni"},
        {"[spate]\n", "m, linia 1: sectiunea necunoscuta \"spate\""},
    };
    for (const auto& caz : cazuri)
        EXPECT_EQ(MesajulErorii([&] { CitesteMacheta(caz.text, QStringLiteral("m")); }), caz.mesaj);

    // A valid text: quoted values keep their inner spaces, the third column becomes Denumire2, and
    // "1.5" parses with a dot where "12,5" above was rejected.
    const TDescriereMacheta macheta = CitesteMacheta(
        "[surse]\nD1 | \"Unu.\" | \"Doi \"\n[zone]\nZ | C | 4 | 1.5 | 2 | 3 | 4 | | dreapta | D1 "
        "| 0 | \" A \"\n",
        QStringLiteral("m"));
    ASSERT_EQ(macheta.Zone.size(), 1u);
    EXPECT_EQ(macheta.Zone[0].SursaText, (QStringList{"Unu.", "Doi "}));
    EXPECT_EQ(macheta.Zone[0].Text, QStringLiteral(" A "));
    EXPECT_EQ(macheta.Zone[0].Denumire2, QStringLiteral("4"));
    EXPECT_EQ(macheta.Zone[0].LeftMm, 1.5);
    EXPECT_EQ(macheta.Zone[0].Aliniere, TAliniere::Dreapta);
}
} // namespace
