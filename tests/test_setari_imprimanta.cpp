/*
 * Tests two pieces: the comma-separated text coding, and the printer settings object that keeps
 * itself in the registry. The coding is checked in both directions. The fixture points the
 * registry at a file in a fresh temporary folder and sets a Romanian locale, so decimal numbers
 * are written with a comma. A TAllStuffReg reads the "all" value when it is built and writes its
 * fields back when it is destroyed. Construction fails on a value it cannot read. SetariCurente()
 * reports the first settings object that is still alive.
 */
#include "Ajutor.h"
#include "print/SetariImprimanta.h"
#include "settings/RegistruUtilizator.h"
#include "settings/TextCuVirgule.h"

#include <QLocale>
#include <QTemporaryDir>

namespace {
// Each case is checked both ways: writing the list gives the text, and reading the text gives back
// the same list. Elements holding a comma, blank or quote are quoted, and inner quotes are
// doubled. Empty elements stay as empty fields.
TEST(TextCuVirgule, ScrieSiCiteste) {
    const struct {
        QStringList elemente;
        const char* text;
    } cazuri[] = {
        {{"a", "b", "c"}, "a,b,c"},
        {{"HP LaserJet", "x,y", "z\"q"}, "\"HP LaserJet\",\"x,y\",\"z\"\"q\""},
        {{"", "a", ""}, ",a,"},
        {{"1,5"}, "\"1,5\""},
        {{}, ""},
    };
    for (const auto& caz : cazuri) {
        EXPECT_EQ(ScrieTextCuVirgule(caz.elemente), QString::fromUtf8(caz.text)) << caz.text;
        EXPECT_EQ(CitesteTextCuVirgule(QString::fromUtf8(caz.text)), caz.elemente) << caz.text;
    }
    // On reading, unquoted blanks separate like commas and blanks around commas vanish.
    EXPECT_EQ(CitesteTextCuVirgule(QStringLiteral("  a b , c,\"d e\"f")),
              (QStringList{"a", "b", "c", "d e", "f"}));
    // An unclosed quote takes the rest of the text as the last element instead of failing.
    EXPECT_EQ(CitesteTextCuVirgule(QStringLiteral("\"neinchis")), QStringList{"neinchis"});
}

class SetariImprimanta : public ::testing::Test {
protected:
    void SetUp() override {
        // A separate registry file per test keeps tests from seeing each other's values. TearDown
        // clears it again.
        SeteazaFisierRegistru(dosar.filePath(QStringLiteral("registru.reg")));
        QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
    }
    void TearDown() override {
        SeteazaFisierRegistru(QString());
        QLocale::setDefault(QLocale::c());
    }
    // Puts a raw "all" value in place, as if an earlier run had saved it, before a settings object
    // reads it.
    static void ScrieAll(const QString& all) {
        TCheieRegistru(TAllStuffReg::CaleCheie()).ScrieText(QStringLiteral("all"), all);
    }
    QTemporaryDir dosar;
};

TEST_F(SetariImprimanta, DupaConstructieSiInapoi) {
    {
        TAllStuffReg setari;
        EXPECT_FALSE(setari.Configurat);
        EXPECT_EQ(setari.ModAlimentare, 0);
        // Mirror entries that were never set read as "*".
        EXPECT_EQ(setari.Oglindesc(0), QStringLiteral("*"));
        EXPECT_EQ(setari.Oglindesc(1), QStringLiteral("*"));
        setari.Configurat = true;
        setari.PartiOpuse = true;
        setari.OglindaVerticala = true;
        setari.ModAlimentare = 3;
        setari.NumeImprimanta = QStringLiteral("HP LaserJet, \"birou\" 2");
        setari.IndexImprimanta = 4;
        setari.StangaFata = 1.5;
        setari.SusFata = -0.25;
        setari.SeteazaOglindesc(0, QStringLiteral("D"));
        setari.SeteazaOglindesc(7, QStringLiteral("N")); // no such page: ignored
    }
    {
        TCheieRegistru cheie(TAllStuffReg::CaleCheie());
        // Twelve fields in order. The margins 1.5 and -0.25 become "1,5" and "-0,25" under the
        // Romanian decimal comma, so they are quoted. The quotes in the printer name are doubled.
        EXPECT_EQ(cheie.CitesteText(QStringLiteral("all")),
                  QStringLiteral("0,1,1,0,1,3,\"1,5\",\"-0,25\",0,0,\"HP LaserJet, "
                                 "\"\"birou\"\" 2\",4"));
        EXPECT_EQ(cheie.CitesteText(QStringLiteral("OglindescVerso")), QStringLiteral("*"));
    }
    TAllStuffReg setari;
    EXPECT_TRUE(setari.Configurat);
    EXPECT_TRUE(setari.PartiOpuse);
    EXPECT_FALSE(setari.OglindaOrizontala);
    EXPECT_TRUE(setari.OglindaVerticala);
    EXPECT_EQ(setari.ModAlimentare, 3);
    EXPECT_EQ(setari.NumeImprimanta, QStringLiteral("HP LaserJet, \"birou\" 2"));
    EXPECT_EQ(setari.IndexImprimanta, 4);
    EXPECT_EQ(setari.StangaFata, 1.5);
    EXPECT_EQ(setari.SusFata, -0.25);
    EXPECT_EQ(setari.Oglindesc(0), QStringLiteral("D"));
    EXPECT_EQ(setari.Oglindesc(2), QStringLiteral("*"));
}

// The first case has only 11 fields, and the message names element 11, so elements are counted
// from zero.
TEST_F(SetariImprimanta, ValoriCareNuSeCitescOpresCrearea) {
    const struct {
        const char* all;
        const char* mesaj;
    } cazuri[] = {
        {"0,1,0,0,0,1,0,0,0,0,Imprimanta", "Setarilor imprimantei le lipseste elementul 11."},
        {"0,1,0,0,0,x,0,0,0,0,Imprimanta,0", "\"x\" nu este un numar intreg."},
        // A margin written under another locale's decimal mark.
        {"0,1,0,0,0,1,1.5,0,0,0,Imprimanta,0", "\"1.5\" nu este un numar."},
    };
    for (const auto& caz : cazuri) {
        ScrieAll(QString::fromUtf8(caz.all));
        // The constructor throws, so no destructor runs. That is why nothing is written back and
        // no current object is left.
        EXPECT_EQ(MesajulErorii([] { TAllStuffReg setari; }), QString::fromUtf8(caz.mesaj));
        EXPECT_EQ(SetariCurente(), nullptr);
        // The failed read wrote nothing back.
        EXPECT_EQ(TCheieRegistru(TAllStuffReg::CaleCheie()).CitesteText(QStringLiteral("all")),
                  QString::fromUtf8(caz.all));
    }
}

// A second object does not replace the first as current. Destroying the first leaves none, even
// while the second still lives.
TEST_F(SetariImprimanta, SetariCurente) {
    EXPECT_EQ(SetariCurente(), nullptr);
    auto primele = std::make_unique<TAllStuffReg>();
    EXPECT_EQ(SetariCurente(), primele.get());
    auto altele = std::make_unique<TAllStuffReg>();
    EXPECT_EQ(SetariCurente(), primele.get());
    primele.reset();
    EXPECT_EQ(SetariCurente(), nullptr);
}
} // namespace
