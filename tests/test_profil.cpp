/*
 * Checks that TListaLiniiProfilDiploma reads profile streams and files, and checks the free
 * functions that split field codes, split editor labels and tidy paths. Flux uses TScriitorValori
 * to build a stream in the order the reader expects. Citeste wraps those bytes in a
 * TCititorValori, runs CitesteDin and returns the error text, which is empty when the read
 * succeeds. A profile object is often read several times in a row, so the tests also show what a
 * later read keeps or replaces. Table-driven tests append the case name or input to each failed
 * expectation.
 */
#include "Ajutor.h"
#include "profile/ProfilDiploma.h"
#include "util/Cale.h"
#include "util/FluxValori.h"

#include <QTemporaryDir>

namespace {
// A profile stream after its header: version, line count, lines, and (version 1) forms.
struct Flux {
    TScriitorValori s;

    // Writes one profile line: a leading integer the reader requires to be zero, eleven texts, two
    // integers and a closing text. A nonzero zeroInitial makes the read fail with "Invalid
    // Stream!". The assertions in VersiuneaZeroSiUnu tie positions to fields: texts 0 to 2 form
    // the code, text 5 is ETICHETA_EDITOR, text 9 is ASOCIAT_CU and text 10 is GRUP, followed by
    // ORDINE 7, LATIME_SUGERATA 300 and COD_LINIE.
    Flux& Linie(const QString& camp, int zeroInitial = 0) {
        s.ScrieIntreg(zeroInitial);
        const QStringList texte = {QStringLiteral("F"),
                                   QStringLiteral("P"),
                                   camp,
                                   QString(),
                                   QStringLiteral("DA"),
                                   QStringLiteral("[G]E"),
                                   QString(),
                                   QStringLiteral("DA"),
                                   QStringLiteral("TEXT"),
                                   QStringLiteral("ELEVI"),
                                   QStringLiteral("Grup")};
        for (const QString& t : texte)
            s.ScrieText(t);
        s.ScrieIntreg(7);
        s.ScrieIntreg(300);
        s.ScrieText(QStringLiteral("L"));
        return *this;
    }
    Flux& Intreg(int v) {
        s.ScrieIntreg(v);
        return *this;
    }
    Flux& Text(const QString& t) {
        s.ScrieText(t);
        return *this;
    }
};

// The profile is passed by reference so a caller can read into one that already holds lines and
// then check what survived. An empty string means no error was reported.
QString Citeste(TListaLiniiProfilDiploma& profil, const QByteArray& date) {
    TCititorValori cititor(date);
    return MesajulErorii([&] { profil.CitesteDin(cititor); });
}

TEST(Profil, VersiuneaZeroSiUnu) {
    TListaLiniiProfilDiploma profil;
    // Version 0 followed by a line count of zero is a complete, empty profile.
    EXPECT_EQ(Citeste(profil, Flux().Intreg(0).Intreg(0).s.Date()), QString());
    EXPECT_EQ(profil.Count(), 0);

    // Version 1 needs the form section, even an empty one.
    EXPECT_EQ(Citeste(profil, Flux().Intreg(1).Intreg(0).s.Date()),
              QStringLiteral("Stream read error"));
    // After version 1 and zero lines, a leading zero and a form count of zero are enough to end
    // the stream.
    EXPECT_EQ(Citeste(profil, Flux().Intreg(1).Intreg(0).Intreg(0).Intreg(0).s.Date()), QString());

    Flux f;
    f.Intreg(1).Intreg(2).Linie(QStringLiteral("A")).Linie(QStringLiteral("B"));
    f.Intreg(0).Intreg(1); // one form
    // Each form is a leading zero and two texts (Text1, then Text2), followed by a leading zero
    // and its page count. Each page is again a leading zero and two texts, so p3 becomes Text1 of
    // page 1.
    f.Intreg(0).Text(QStringLiteral("f1")).Text(QStringLiteral("f2"));
    f.Intreg(0).Intreg(2); // two pages
    f.Intreg(0).Text(QStringLiteral("p1")).Text(QStringLiteral("p2"));
    f.Intreg(0).Text(QStringLiteral("p3")).Text(QStringLiteral("p4"));
    // ASSERT stops the test here because the checks below index into the lines and forms.
    ASSERT_EQ(Citeste(profil, f.s.Date()), QString());
    ASSERT_EQ(profil.Count(), 2);
    const TLinieProfilDiploma& b = profil.Linie(1);
    EXPECT_EQ(b.Cod(), (TCodCamp{QStringLiteral("F"), QStringLiteral("P"), QStringLiteral("B")}));
    EXPECT_EQ(b.ETICHETA_EDITOR, QStringLiteral("[G]E"));
    EXPECT_EQ(b.ASOCIAT_CU, QStringLiteral("ELEVI"));
    EXPECT_EQ(b.GRUP, QStringLiteral("Grup"));
    EXPECT_EQ(b.ORDINE, 7);
    EXPECT_EQ(b.LATIME_SUGERATA, 300);
    EXPECT_EQ(b.COD_LINIE, QStringLiteral("L"));
    ASSERT_EQ(profil.Formulare().size(), 1u);
    EXPECT_EQ(profil.Formulare()[0].Text2, QStringLiteral("f2"));
    ASSERT_EQ(profil.Formulare()[0].Pagini.size(), 2u);
    EXPECT_EQ(profil.Formulare()[0].Pagini[1].Text1, QStringLiteral("p3"));

    // Reading version 0 afterwards replaces the lines and empties the forms.
    EXPECT_EQ(Citeste(profil, Flux().Intreg(0).Intreg(1).Linie(QStringLiteral("C")).s.Date()),
              QString());
    ASSERT_EQ(profil.Count(), 1);
    EXPECT_EQ(profil.Linie(0).COD_CAMP, QStringLiteral("C"));
    EXPECT_TRUE(profil.Formulare().empty());
}

TEST(Profil, TexteleSeCitescLaFelCuOriceTag) {
    Flux f;
    // One line whose texts are written three ways: F as UTF-16, P as UTF-8 and the field name as
    // raw tagged bytes. The two integers after it are also raw bytes. All of them must read back
    // exactly as ScrieText and ScrieIntreg values would.
    f.Intreg(0).Intreg(1).s.ScrieIntreg(0);
    f.s.ScrieTextUtf16(QStringLiteral("F"));
    f.s.ScrieTextUtf8(QStringLiteral("P"));
    f.s.ScrieOcteti(QByteArray("\x0c\x04\x00\x00\x00"
                               "Camp",
                               9));
    for (int i = 0; i < 8; ++i)
        f.s.ScrieText(QString());
    f.s.ScrieOcteti(QByteArray("\x04\x05\x00\x00\x00", 5)); // ORDINE 5 with the widest tag
    f.s.ScrieOcteti(QByteArray("\x03\x06\x00", 3));         // LATIME_SUGERATA 6
    f.s.ScrieText(QString());
    TListaLiniiProfilDiploma profil;
    ASSERT_EQ(Citeste(profil, f.s.Date()), QString());
    EXPECT_EQ(profil.Linie(0).Cod(),
              (TCodCamp{QStringLiteral("F"), QStringLiteral("P"), QStringLiteral("Camp")}));
    EXPECT_EQ(profil.Linie(0).ORDINE, 5);
    EXPECT_EQ(profil.Linie(0).LATIME_SUGERATA, 6);
}

TEST(Profil, EroriSiCitirePartiala) {
    // Each case holds the bytes, the exact error text and the number of lines left. The texts
    // differ in wording and case ("Invalid stream" versus "Invalid Stream!"), so each must match
    // as written.
    const struct {
        const char* nume;
        QByteArray date;
        const char* mesaj;
        int linii; // lines left in the profile afterwards
    } cazuri[] = {
        {"versiune 2", Flux().Intreg(2).Intreg(0).s.Date(), "Invalid stream", 1},
        {"versiune negativa", Flux().Intreg(-1).Intreg(0).s.Date(), "Invalid stream", 1},
        {"numar negativ", Flux().Intreg(0).Intreg(-3).s.Date(), "", 0},
        {"linie fara zero",
         Flux()
             .Intreg(0)
             .Intreg(2)
             .Linie(QStringLiteral("A"))
             .Linie(QStringLiteral("B"), 1)
             .s.Date(),
         "Invalid Stream!", 1},
        {"trunchiat dupa o linie", Flux().Intreg(0).Intreg(3).Linie(QStringLiteral("A")).s.Date(),
         "Stream read error", 1},
        {"text in loc de numar", Flux().Intreg(0).Text(QStringLiteral("x")).s.Date(),
         "Invalid property value", 1},
        {"sectiune formulare fara zero", Flux().Intreg(1).Intreg(0).Intreg(1).Intreg(0).s.Date(),
         "Invalid stream", 0},
        {"formular fara zero", Flux().Intreg(1).Intreg(0).Intreg(0).Intreg(1).Intreg(5).s.Date(),
         "Invalid stream", 0},
        {"lista pagini fara zero",
         Flux()
             .Intreg(1)
             .Intreg(0)
             .Intreg(0)
             .Intreg(1)
             .Intreg(0)
             .Text({})
             .Text({})
             .Intreg(3)
             .s.Date(),
         "Invalid stream", 0},
        {"pagina fara zero",
         Flux()
             .Intreg(1)
             .Intreg(0)
             .Intreg(0)
             .Intreg(1)
             .Intreg(0)
             .Text({})
             .Text({})
             .Intreg(0)
             .Intreg(1)
             .Intreg(4)
             .s.Date(),
         "Invalid stream", 0},
    };
    // A rejected version leaves the old line. A negative count reads without error and leaves
    // none. Form-section errors leave zero lines because the version 1 header with a count of zero
    // has already emptied the list. The remaining cases leave one line.
    for (const auto& caz : cazuri) {
        // Start from one line: a bad header must not touch it.
        TListaLiniiProfilDiploma profil;
        ASSERT_EQ(
            Citeste(profil, Flux().Intreg(0).Intreg(1).Linie(QStringLiteral("Vechi")).s.Date()),
            QString());
        EXPECT_EQ(Citeste(profil, caz.date), QString::fromUtf8(caz.mesaj)) << caz.nume;
        EXPECT_EQ(profil.Count(), caz.linii) << caz.nume;
    }
}

TEST(Profil, IncarcaDinFisier) {
    QTemporaryDir dosar;
    const QString cale = dosar.filePath(QStringLiteral("p.binprof"));
    Flux f;
    // The file starts with a text before the version, and loading accepts whatever that text
    // holds.
    f.Text(QStringLiteral("orice antet")).Intreg(0).Intreg(1).Linie(QStringLiteral("X"));
    QFile fisier(cale);
    ASSERT_TRUE(fisier.open(QIODevice::WriteOnly));
    fisier.write(f.s.Date());
    fisier.close();

    TListaLiniiProfilDiploma profil;
    profil.IncarcaDinFisier(cale);
    ASSERT_EQ(profil.Count(), 1);
    EXPECT_EQ(profil.Linie(0).COD_CAMP, QStringLiteral("X"));

    const QString lipsa = dosar.filePath(QStringLiteral("lipsa.binprof"));
    // A missing file raises an error whose message starts with the quoted path, and the loaded
    // line stays. Only the start of the message is checked.
    const QString mesaj = MesajulErorii([&] { profil.IncarcaDinFisier(lipsa); });
    EXPECT_TRUE(mesaj.startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(lipsa))) << mesaj;
    EXPECT_EQ(profil.Count(), 1);

    // A file that reads but holds no line is damaged; the lines held stay.
    const QString gol = dosar.filePath(QStringLiteral("gol.binprof"));
    QFile fisierGol(gol);
    ASSERT_TRUE(fisierGol.open(QIODevice::WriteOnly));
    fisierGol.write(Flux().Text(QStringLiteral("antet")).Intreg(0).Intreg(0).s.Date());
    fisierGol.close();
    // CitesteDin accepts a count of zero, but loading from a file turns that result into this
    // named error.
    EXPECT_EQ(
        MesajulErorii([&] { profil.IncarcaDinFisier(gol); }),
        QStringLiteral("Profilul diplomei \"%1\" este deteriorat: nu are nici o linie.").arg(gol));
    EXPECT_EQ(profil.Count(), 1);
}

TEST(Profil, ClasaDeBaza) {
    // The base class reports an empty name and creates an empty list. It refuses ListaCampuriElev
    // with a message describing the expected list format.
    const TClasaProfilDiploma& baza = ClasaProfilDiplomaDeBaza();
    EXPECT_EQ(baza.NumeProfil(), QString());
    EXPECT_EQ(baza.Create()->Count(), 0);
    EXPECT_EQ(
        MesajulErorii([&] { baza.ListaCampuriElev(); }),
        QStringLiteral("Nu ai definit TListaLiniiProfilDiploma.ListaCampuriElev; Lista "
                       "trebuie sa fie de tipul \"{FORMULAR.PAG.CAMP} {FORMULAR.PAG.CAMP}\""));
}

TEST(CodCamp, Imparte) {
    // The text splits at full stops into form, page and field. Parts past the third are dropped,
    // missing parts become empty, and spaces are kept, so " f .p. C " gives " f ", "p" and " C ".
    const struct {
        const char* text;
        const char *formular, *pagina, *camp;
    } cazuri[] = {
        {"F.P.C", "F", "P", "C"}, {"F.P.C.D.E", "F", "P", "C"},
        {"F..C", "F", "", "C"},   {"F", "F", "", ""},
        {"", "", "", ""},         {" f .p. C ", " f ", "p", " C "},
    };
    for (const auto& caz : cazuri)
        EXPECT_EQ(ImparteCodCamp(QString::fromUtf8(caz.text)),
                  (TCodCamp{QString::fromUtf8(caz.formular), QString::fromUtf8(caz.pagina),
                            QString::fromUtf8(caz.camp)}))
            << caz.text;
    // Scris joins the three parts with full stops, so a three-part code round-trips.
    EXPECT_EQ(ImparteCodCamp(QStringLiteral("A.B.C")).Scris(), QStringLiteral("A.B.C"));
}

TEST(CodCamp, ImparteEticheta) {
    // Bracketed text moves to Grup and leaves the label, and several groups are joined:
    // "[G1]A[G2]B" gives "AB" and "G1G2". Braced text becomes Nota, and everything after the
    // closing brace is dropped, even brackets. An unclosed bracket sends the rest of the text to
    // Grup.
    const struct {
        const char *text, *eticheta, *grup, *nota;
    } cazuri[] = {
        {"[Note]Matematica{nota}dupa", "Matematica", "Note", "nota"},
        {"Nume", "Nume", "", ""},
        {"Nu[G]me", "Nume", "G", ""},
        {"[G1]A[G2]B", "AB", "G1G2", ""},
        {"{n}tot ignorat[G]", "", "", "n"},
        {"[G neinchis", "", "G neinchis", ""},
    };
    for (const auto& caz : cazuri) {
        const TEtichetaEditor e = ImparteEticheta(QString::fromUtf8(caz.text));
        EXPECT_EQ(e.Eticheta, QString::fromUtf8(caz.eticheta)) << caz.text;
        EXPECT_EQ(e.Grup, QString::fromUtf8(caz.grup)) << caz.text;
        EXPECT_EQ(e.Nota, QString::fromUtf8(caz.nota)) << caz.text;
    }
}

TEST(Cale, NormalizeazaCale) {
    // Runs of slashes and backslashes collapse into one separator of the given kind, while a
    // leading pair of backslashes is kept. For example, \\server\\share\f becomes
    // \\server\share\f, and with '/' only the later backslashes change. Three leading backslashes
    // come back unchanged.
    const struct {
        const char* cale;
        char separator;
        const char* rezultat;
    } cazuri[] = {
        {"C:\\Program\\\\CIL2009.binprof", '\\', "C:\\Program\\CIL2009.binprof"},
        {"C:\\Program\\", '\\', "C:\\Program\\"},
        {"C:/a//b\\\\\\c", '\\', "C:\\a\\b\\c"},
        {"\\\\server\\\\share\\f", '\\', "\\\\server\\share\\f"},
        {"\\\\\\server", '\\', "\\\\\\server"},
        {"/opt/certaliv//CIL2009.binprof", '/', "/opt/certaliv/CIL2009.binprof"},
        {"/opt/certaliv/\\CIL2009.binprof", '/', "/opt/certaliv/CIL2009.binprof"},
        {"\\\\server\\share", '/', "\\\\server/share"},
    };
    for (const auto& caz : cazuri)
        EXPECT_EQ(NormalizeazaCale(QString::fromUtf8(caz.cale), QChar(caz.separator)),
                  QString::fromUtf8(caz.rezultat))
            << caz.cale;
}
} // namespace
