// The workbook readers and the import's reading of a sheet: the same sheet saved as .xls,
// .xlsx, .ods and .csv reads the same; damaged, empty, encrypted and oversized files are refused
// with their message; the reading stops at 999 rows and ZZ.

#include "Ajutor.h"
#include "excel/ColoaneExcel.h"
#include "excel/RegistruDeCalcul.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace {
QString Foaie(const QString& nume) {
    // CERTALIV_DIR_FOI must expand to a string literal, because it is joined to "/" by literal
    // concatenation inside QStringLiteral.
    return QStringLiteral(CERTALIV_DIR_FOI "/") + nume;
}

// The sheet as the import offers it: read to its extent, rows without a CNP dropped.
TListaColoaneExcel Citeste(const QString& fisier, int foaie = 0) {
    auto registru = DeschideRegistru(fisier);
    // The sheet index is 0-based; the sheet-list test reads the second sheet with 1.
    registru->SelecteazaFoaia(foaie);
    TListaColoaneExcel coloane;
    CitesteFoaia(*registru, coloane);
    return coloane;
}

// One row across all columns; rand counts the kept rows, not sheet rows, so row 0 of the reference
// sheet is sheet row 2.
QStringList Rand(const TListaColoaneExcel& coloane, int rand) {
    QStringList texte;
    for (int c = 0; c < coloane.Count(); ++c)
        texte << coloane.Items(c).Texte[rand];
    return texte;
}

// The texts of the selected sheet's cells from A1 on, row by row.
void VerificaCelulele(const TRegistruDeCalcul& registru, const std::vector<QStringList>& randuri) {
    for (int r = 0; r < int(randuri.size()); ++r)
        for (int c = 0; c < randuri[size_t(r)].size(); ++c)
            EXPECT_EQ(TextCelula(registru.CitesteZona(
                          QStringLiteral("%1%2:%1%2").arg(LiteraColoanei(c)).arg(r + 1))[0]),
                      randuri[size_t(r)][c])
                << r << "," << c;
}

// CSV holds a single sheet, so the sheet-list test leaves it out of its loop.
const QStringList Formate = {QStringLiteral("xls"), QStringLiteral("xlsx"), QStringLiteral("ods"),
                             QStringLiteral("csv")};
} // namespace

TEST(CititoareExcel, AceeasiFoaieInToateFormateleDaAceleasiTexte) {
    const TListaColoaneExcel referinta = Citeste(Foaie(QStringLiteral("elevi.xlsx")));
    // The header and the row of a 14-digit number and an error value are dropped.
    ASSERT_EQ(referinta.NumarRanduri(), 30);
    ASSERT_EQ(referinta.Count(), 8);
    // RanduriFoaie keeps the sheet row number of each kept row, from the first data row to the
    // last.
    EXPECT_EQ(referinta.RanduriFoaie.front(), 2);
    EXPECT_EQ(referinta.RanduriFoaie.back(), 31);
    EXPECT_EQ(Rand(referinta, 0),
              (QStringList{"1", "POPESCU", "Ana", "2950108120015", "POPESCU Ana", "08.01.1995",
                           "10", "Bursier; \"merit\""}));
    EXPECT_EQ(Rand(referinta, 1),
              (QStringList{"2", "IONESCU", "Ștefan Radu", "5030215120026", "IONESCU Ștefan Radu",
                           "15.02.2003", "8,5", "Transferat"}));
    // Numbers come out with a decimal comma.
    EXPECT_EQ(referinta.Items(6).Texte[4], QStringLiteral("9,63"));
    EXPECT_EQ(referinta.Items(7).Texte[2], QString());

    for (const QString& format : Formate) {
        SCOPED_TRACE(format.toStdString());
        const TListaColoaneExcel coloane = Citeste(Foaie(QStringLiteral("elevi.") + format));
        ASSERT_EQ(coloane.Count(), referinta.Count());
        // Equal row numbers mean every format dropped the same rows.
        ASSERT_EQ(coloane.RanduriFoaie, referinta.RanduriFoaie);
        for (int c = 0; c < coloane.Count(); ++c) {
            EXPECT_EQ(coloane.Items(c).Litera, referinta.Items(c).Litera);
            EXPECT_EQ(coloane.Items(c).Texte, referinta.Items(c).Texte);
        }
    }
}

TEST(CititoareExcel, FoileSuntListateSiAleseDupaIndex) {
    for (const QString& format :
         {QStringLiteral("xls"), QStringLiteral("xlsx"), QStringLiteral("ods")}) {
        SCOPED_TRACE(format.toStdString());
        const auto registru = DeschideRegistru(Foaie(QStringLiteral("elevi.") + format));
        EXPECT_EQ(registru->NumeFoi(),
                  (QStringList{QStringLiteral("Elevi"), QStringLiteral("Clasa a X-a B")}));
        // Reopens the file by name and reads the second sheet, index 1.
        const TListaColoaneExcel coloane = Citeste(registru->Fisier(), 1);
        ASSERT_EQ(coloane.NumarRanduri(), 1);
        EXPECT_EQ(Rand(coloane, 0), (QStringList{"Ana Pop", "2950102129015"}));
    }
    // A CSV file is one sheet named after the file without its extension.
    EXPECT_EQ(DeschideRegistru(Foaie(QStringLiteral("elevi.csv")))->NumeFoi(),
              QStringList{QStringLiteral("elevi")});
}

TEST(CititoareExcel, CelulaA1InAfaraZoneiFolositeNuDaNiciUnRand) {
    for (const QString& format : Formate) {
        SCOPED_TRACE(format.toStdString());
        auto registru = DeschideRegistru(Foaie(QStringLiteral("a1_afara.") + format));
        registru->SelecteazaFoaia(0);
        EXPECT_FALSE(registru->InZonaFolosita(QStringLiteral("A1")));
        EXPECT_TRUE(registru->InZonaFolosita(QStringLiteral("C3")));
        EXPECT_TRUE(registru->InZonaFolosita(QStringLiteral("D4")));
        EXPECT_FALSE(registru->InZonaFolosita(QStringLiteral("E4")));
        // With A1 outside the used range, the extent stops at column A, row 1, and the import
        // reads no row.
        const TExtindereFoaie extindere = Extinderea(*registru);
        EXPECT_EQ(extindere.UltimaColoana, QStringLiteral("A"));
        EXPECT_EQ(extindere.UltimulRand, 1);
        EXPECT_FALSE(extindere.PreaMulteRanduri);
        EXPECT_EQ(Citeste(registru->Fisier()).NumarRanduri(), 0);
    }
}

TEST(CititoareExcel, PesteOMieDeRanduriSeCitescDoar999) {
    for (const QString& format : Formate) {
        SCOPED_TRACE(format.toStdString());
        auto registru = DeschideRegistru(Foaie(QStringLiteral("mare.") + format));
        registru->SelecteazaFoaia(0);
        const TExtindereFoaie extindere = Extinderea(*registru);
        EXPECT_TRUE(extindere.PreaMulteRanduri);
        EXPECT_EQ(extindere.UltimulRand, 999);
        EXPECT_EQ(extindere.UltimaColoana, QStringLiteral("B"));
        TListaColoaneExcel coloane;
        // Reads what the extent allows: 999 entries per column.
        CitesteColoanele(*registru, extindere, coloane);
        EXPECT_EQ(coloane.Items(0).Texte.size(), 999);
        // Filtering drops the header row, leaving 998 rows, the last being sheet row 999.
        FiltreazaRandurile(coloane);
        ASSERT_EQ(coloane.NumarRanduri(), 998);
        EXPECT_EQ(coloane.RanduriFoaie.back(), 999);
        EXPECT_EQ(coloane.Items(1).Texte.back(), QStringLiteral("Elev 997"));
    }
}

// A row written once for two billion rows of 16,384 cells: the used range counts them all, the
// memory holds only what the import reads, and the reading stops at ZZ and row 999.
TEST(CititoareExcel, RepetarileUriaseNuSuntDesfasurate) {
    auto registru = DeschideRegistru(Foaie(QStringLiteral("repetari.ods")));
    registru->SelecteazaFoaia(0);
    // A cell this far out is reported in use without the repeated row being expanded.
    EXPECT_TRUE(registru->InZonaFolosita(QStringLiteral("ZZ999")));
    const TExtindereFoaie extindere = Extinderea(*registru);
    EXPECT_EQ(extindere.UltimaColoana, QStringLiteral("ZZ"));
    EXPECT_TRUE(extindere.PreaMulteRanduri);
    TListaColoaneExcel coloane;
    CitesteColoanele(*registru, extindere, coloane);
    // Columns A to ZZ: 26 single letters plus 26 × 26 pairs make 702, so ZZ is index 701.
    ASSERT_EQ(coloane.Count(), 702);
    EXPECT_EQ(coloane.Items(701).Texte.size(), 999);
    // Index 998 is sheet row 999, the last one read.
    EXPECT_EQ(coloane.Items(701).Texte[998], QStringLiteral("1950101123456"));
}

TEST(CititoareExcel, PartileScriseDeManaAleUnuiXlsx) {
    auto registru = DeschideRegistru(Foaie(QStringLiteral("brut.xlsx")));
    EXPECT_EQ(registru->NumeFoi(),
              (QStringList{QStringLiteral("Brut"), QStringLiteral("Ascunsa")}));
    registru->SelecteazaFoaia(0);
    // Row 1 holds 15 cells, A to O. A true boolean reads "ADEVARAT", an error "#Eroare", a cell
    // the reader cannot take "#Eroare(2)" (see TextulNumerelorSiAlCelulelor), and dates follow the
    // 1904 system.
    VerificaCelulele(*registru, {{"Simplu", "Bold text", "Inline", "ADEVARAT", "#Eroare",
                                  "formula text", "02.01.1904", "01.01.1904 12:00", "7", "18:00",
                                  "-1,5", "#Eroare(2)", "1234567890123", "#Eroare(2)", "A\tB"}});
    // Cells without a reference follow the one before; the declared dimension plays no part.
    EXPECT_EQ(TextCelula(registru->CitesteZona(QStringLiteral("C3:C3")).at(0)), "6");
    EXPECT_FALSE(registru->InZonaFolosita(QStringLiteral("A4")));
    EXPECT_TRUE(registru->InZonaFolosita(QStringLiteral("O3")));
    // A sheet is listed and can be selected by its index even with nothing in use.
    registru->SelecteazaFoaia(1);
    EXPECT_FALSE(registru->InZonaFolosita(QStringLiteral("A1")));
    EXPECT_EQ(TextCelula(registru->CitesteZona(QStringLiteral("C1:C2")).at(1)), "doi");
}

TEST(CititoareExcel, PartileScriseDeManaAleUnuiOds) {
    auto registru = DeschideRegistru(Foaie(QStringLiteral("brut.ods")));
    EXPECT_EQ(registru->NumeFoi(), (QStringList{QStringLiteral("Brut"), QStringLiteral("Doi")}));
    registru->SelecteazaFoaia(0);
    // Runs of spaces and line breaks inside a cell are kept, and a cell or row written once with a
    // repeat count reads as several: "7" three times, "r" in two rows.
    VerificaCelulele(*registru, {{"A   B", "L1\nL2", "xy", "vizibil", "ADEVARAT", "0,25", "13:45",
                                  "#Eroare", "15.06.2009 08:30"},
                                 {"7", "7", "7", "", "1950101123456"},
                                 {"r"},
                                 {"r"},
                                 {""}});
    // Empty repeated cells are not in use.
    EXPECT_FALSE(registru->InZonaFolosita(QStringLiteral("A6")));
    // Row 1 reaches column I, so I4 lies within the used range.
    EXPECT_TRUE(registru->InZonaFolosita(QStringLiteral("I4")));
    registru->SelecteazaFoaia(1);
    EXPECT_FALSE(registru->InZonaFolosita(QStringLiteral("A1")));
}

// Every cell record of the format, texts of the shared table split over CONTINUE records in
// each of the ways the format allows, dates of the 1904 system, and a chart inside the sheet.
TEST(CititoareExcel, InregistrarileScriseDeManaAleUnuiXls) {
    auto registru = DeschideRegistru(Foaie(QStringLiteral("brut.xls")));
    EXPECT_EQ(registru->NumeFoi(),
              (QStringList{QStringLiteral("Brut"), QStringLiteral("Ascunsă")}));
    registru->SelecteazaFoaia(0);
    // Row 1 reaches R, whose text is empty; row 3 reaches C.
    VerificaCelulele(*registru,
                     {{"Simplu", "Bold text", "Ion Ștefan", "Țară", "ADEVARAT", "#Eroare",
                       "formula text", "02.01.1904", "01.01.1904 12:00", "7", "18:00", "-1,5",
                       "#Eroare(2)", "1234567890123", "ADEVARAT", "#Eroare", "2,5", ""},
                      {},
                      {"abc", "ultim", "6"}});
    // A formula with an empty text is no cell in use; the chart's cells are not the sheet's.
    EXPECT_TRUE(registru->InZonaFolosita(QStringLiteral("Q3")));
    EXPECT_FALSE(registru->InZonaFolosita(QStringLiteral("R1")));
    EXPECT_FALSE(registru->InZonaFolosita(QStringLiteral("F6")));
    registru->SelecteazaFoaia(1);
    EXPECT_FALSE(registru->InZonaFolosita(QStringLiteral("A1")));
    EXPECT_EQ(TextCelula(registru->CitesteZona(QStringLiteral("C1:C2")).at(1)), "doi");
}

// Excel 5.0/95 stored its texts in the workbook's code page.
TEST(CititoareExcel, UnRegistruExcel95) {
    auto registru = DeschideRegistru(Foaie(QStringLiteral("biff5.xls")));
    // The sheet name, decoded through the code page, keeps its Romanian letter.
    EXPECT_EQ(registru->NumeFoi(), QStringList{QStringLiteral("Clasă")});
    const TListaColoaneExcel coloane = Citeste(registru->Fisier());
    ASSERT_EQ(coloane.NumarRanduri(), 1);
    EXPECT_EQ(Rand(coloane, 0),
              (QStringList{QStringLiteral("Ştefănescu Ion"), "1950101123456", "28.10.1995"}));
}

TEST(CititoareExcel, CsvCuVirguleGhilimeleSiWindows1250) {
    QTemporaryDir dosar;
    const auto scrie = [&](const QString& nume, const QByteArray& continut) {
        QFile f(dosar.filePath(nume));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(continut);
        return f.fileName();
    };
    // Windows-1250: 0xAA is Ş, 0xE3 is ă; a quoted field holds the separator, a line break and
    // a doubled quote.
    const QString cp1250 = scrie(QStringLiteral("cp1250.csv"),
                                 "Nume,CNP,Nota\r\n\"\xAA"
                                 "tef\xE3nescu, Ion\",1950101123456,\"spune \"\"da\"\"\nazi\"\r\n"
                                 "Pop,2950101123456,\r\n");
    const TListaColoaneExcel coloane = Citeste(cp1250);
    ASSERT_EQ(coloane.NumarRanduri(), 2);
    EXPECT_EQ(Rand(coloane, 0), (QStringList{QStringLiteral("Ştefănescu, Ion"), "1950101123456",
                                             "spune \"da\"\nazi"}));
    // The first record spans two lines of the file, yet the next record is sheet row 3: a quoted
    // line break does not start a row.
    EXPECT_EQ(coloane.RanduriFoaie, (std::vector<int>{2, 3}));
    // UTF-8 without a byte order mark, with semicolons, a line ending without a newline.
    const QString utf8 = scrie(QStringLiteral("utf8.csv"),
                               QStringLiteral("Țară;CNP\nȘtefan;2950101123456").toUtf8());
    EXPECT_EQ(Rand(Citeste(utf8), 0), (QStringList{QStringLiteral("Ștefan"), "2950101123456"}));
}

TEST(CititoareExcel, FisiereleDeteriorateGoaleSauCuParolaSuntRefuzate) {
    QTemporaryDir dosar;
    const auto copie = [&](const QString& sursa, const QString& nume,
                           const std::function<QByteArray(QByteArray)>& strica) {
        QFile intrare(Foaie(sursa));
        EXPECT_TRUE(intrare.open(QIODevice::ReadOnly));
        QFile iesire(dosar.filePath(nume));
        EXPECT_TRUE(iesire.open(QIODevice::WriteOnly));
        iesire.write(strica(intrare.readAll()));
        return iesire.fileName();
    };
    const auto jumatate = [](QByteArray date) {
        // Keeps the first half of the file.
        return date.left(date.size() / 2);
    };
    const auto zgomot = [](QByteArray date) {
        // Overwrites every seventh byte from offset 512 on, leaving the first 512 bytes as they
        // were.
        for (qsizetype i = 512; i < date.size(); i += 7)
            date[i] = char(i * 31);
        return date;
    };
    const auto deteriorat = [](const QString& fisier) {
        // The expected start of the damaged-file message: its text up to the first "(", with no
        // detail given.
        return MesajFisierDeteriorat(fisier, QString()).section(u'(', 0, 0);
    };
    struct TCaz {
        QString Fisier;
        std::function<QString(const QString&)> Mesaj;
    };
    // Each case pairs a file with the function that gives the start of its expected message.
    const std::vector<TCaz> cazuri = {
        {copie("elevi.xls", "jumatate.xls", jumatate), deteriorat},
        {copie("elevi.xls", "zgomot.xls", zgomot), deteriorat},
        {copie("elevi.xlsx", "jumatate.xlsx", jumatate), deteriorat},
        {copie("elevi.xlsx", "zgomot.xlsx", zgomot), deteriorat},
        {copie("elevi.ods", "jumatate.ods", jumatate), deteriorat},
        {copie("elevi.ods", "zgomot.ods", zgomot), deteriorat},
        {copie("elevi.csv", "binar.csv", [](QByteArray d) { return d.insert(40, '\0'); }),
         deteriorat},
        {copie("elevi.csv", "ghilimele.csv", [](QByteArray d) { return d + "x;\"neinchis\r\n"; }),
         deteriorat},
        {copie("elevi.csv", "gol.csv", [](QByteArray) { return QByteArray(); }), MesajFisierGol},
        {Foaie("bomba.xlsx"), deteriorat},
        {Foaie("dimensiuni.xls"), deteriorat},
        {Foaie("nume_lung.xls"), deteriorat},
        {Foaie("cerc.xls"), deteriorat},
        {Foaie("texte_multe.xls"), deteriorat},
        {Foaie("adanc.xlsx"), deteriorat},
        {Foaie("spatii.ods"), deteriorat},
        {Foaie("foi_multe.ods"), deteriorat},
        {Foaie("parola.xls"), MesajFisierCuParola},
        {Foaie("parola.xlsx"), MesajFisierCuParola},
        {Foaie("parola.ods"), MesajFisierCuParola},
    };
    for (const TCaz& caz : cazuri) {
        SCOPED_TRACE(caz.Fisier.toStdString());
        const QString mesaj = MesajulErorii([&] {
            // Every sheet is selected as well as the file being opened, since some damage shows
            // only when a sheet is read.
            auto registru = DeschideRegistru(caz.Fisier);
            for (int i = 0; i < registru->NumeFoi().size(); ++i)
                registru->SelecteazaFoaia(i);
        });
        EXPECT_TRUE(mesaj.startsWith(caz.Mesaj(caz.Fisier))) << mesaj;
        // The message names the file by its native path.
        EXPECT_TRUE(mesaj.contains(QDir::toNativeSeparators(caz.Fisier))) << mesaj;
    }
    // The message says what was wrong and where.
    EXPECT_TRUE(MesajulErorii([&] {
                    // The damage reported for this file lies in its first sheet, and the message
                    // names that part of the archive.
                    DeschideRegistru(Foaie("bomba.xlsx"))->SelecteazaFoaia(0);
                }).contains(QStringLiteral("xl/worksheets/sheet1.xml")));
    EXPECT_TRUE(MesajulErorii([&] {
                    DeschideRegistru(dosar.filePath("ghilimele.csv"));
                }).contains(QStringLiteral("linia 33")));
    // The detail each crafted file must put in its message.
    const std::vector<std::pair<QString, QString>> detalii = {
        {"nume_lung.xls", "un nume de 5632 octeti"},
        {"cerc.xls", "directorul se inchide in cerc"},
        {"texte_multe.xls", "2000000000 texte"},
        {"dimensiuni.xls", "randurile 0-4294967040"},
        {"adanc.xlsx", "256 niveluri"},
        {"spatii.ods", "32767 caractere"},
        {"foi_multe.ods", "mai mult de 10000 foi"}};
    for (const auto& [fisier, detaliu] : detalii)
        EXPECT_TRUE(MesajulErorii([&] {
                        DeschideRegistru(Foaie(fisier))->SelecteazaFoaia(0);
                    }).contains(detaliu))
            << fisier.toStdString();
}

TEST(CititoareExcel, TextulNumerelorSiAlCelulelor) {
    // Integers up to 15 digits come out in full, fractions with a decimal comma, and 1e15 in
    // exponent form.
    const std::vector<std::pair<double, QString>> numere = {{1950101123456.0, "1950101123456"},
                                                            {999999999999999.0, "999999999999999"},
                                                            {12345678901234.0, "12345678901234"},
                                                            {-5.0, "-5"},
                                                            {0.0, "0"},
                                                            {9.63, "9,63"},
                                                            {0.5, "0,5"},
                                                            {1e15, "1E+15"}};
    for (const auto& [numar, text] : numere)
        EXPECT_EQ(TextNumar(numar), text) << numar;

    using TTip = TCelulaExcel::TTip;
    EXPECT_EQ(TextCelula(TCelulaExcel::CuTip(TTip::Eroare)), QStringLiteral("#Eroare"));
    EXPECT_EQ(TextCelula(TCelulaExcel::CuTip(TTip::Nepreluabila)), QStringLiteral("#Eroare(2)"));
    EXPECT_EQ(TextCelula({}), QString());
    // Spaces and control characters are removed from both ends.
    EXPECT_EQ(TextCelula(TCelulaExcel::DinText(QStringLiteral(" \t\x01 Ana Pop\r\n\x7F"))),
              QStringLiteral("Ana Pop"));

    // A CNP's form is exactly 13 ASCII digits: 14 digits, an inner space, 12 digits and other
    // scripts' digits all fail.
    for (const QString& text : {QStringLiteral("12345678901234"), QStringLiteral("1234567 890123"),
                                QStringLiteral("#Eroare"), QString(),
                                QStringLiteral("123456789012"), QStringLiteral("١٢٣٤٥٦٧٨٩٠١٢٣")})
        EXPECT_FALSE(AreFormaCnp(text)) << text;
    EXPECT_TRUE(AreFormaCnp(QStringLiteral("0000000000000")));
}

TEST(CititoareExcel, LitereleColoanelor) {
    const std::vector<std::pair<QString, QString>> urmatoare = {
        {"A", "B"}, {"Z", "AA"}, {"AA", "AB"}, {"AZ", "BA"}, {"ZY", "ZZ"}, {"ZZ", "AAA"}};
    for (const auto& [litera, dupa] : urmatoare)
        EXPECT_EQ(LiteraUrmatoare(litera), dupa);
    // Index and letters convert both ways for every index tried, up to 16383.
    for (const int index : {0, 25, 26, 51, 701, 702, 16383}) {
        EXPECT_EQ(IndexColoanei(LiteraColoanei(index)), index);
    }
    EXPECT_EQ(LiteraColoanei(701), QStringLiteral("ZZ"));
    // Lower-case letters and four letters are rejected with -1.
    EXPECT_EQ(IndexColoanei(u"a"), -1);
    EXPECT_EQ(IndexColoanei(u"AAAA"), -1);
    // A row must be present and follow the letters.
    EXPECT_FALSE(CitesteReferinta(u"A0"));
    EXPECT_FALSE(CitesteReferinta(u"1A"));
    // Row numbers are kept from 0: ZZ999 is row 998.
    EXPECT_EQ(CitesteReferinta(u"ZZ999")->Rand, 998);
}
