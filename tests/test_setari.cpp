/*
 * Tests the user settings store, a text file in the registry-export style, by pointing it at a
 * file in a temporary folder and reading back what each writer leaves there. TCheieRegistru keys,
 * a TQebRegistryClass test object, TInfoGlobal2005 and the TEditorConfigGlobal window write
 * through one instance, are destroyed, and are read through a fresh one, because the tests show
 * writes land on save or destruction. Damaged or unwritable store files are expected to produce a
 * single message while the program carries on with defaults.
 */
#include "Ajutor.h"
#include "settings/EditorConfigGlobal.h"
#include "settings/InfoGlobal.h"
#include "settings/ObiectRegistru.h"
#include "settings/RegistruUtilizator.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace {
// Each test gets its own store file. SetUp redirects the store into a new temporary folder, and
// TearDown calls SeteazaFisierRegistru again before the folder member is destroyed with the
// fixture.
class RegistruTemporar : public ::testing::Test {
protected:
    void SetUp() override {
        // Stops the test before any store is pointed into a folder that could not be made.
        ASSERT_TRUE(dosar.isValid());
        SeteazaFisierRegistru(Fisier());
    }
    void TearDown() override { SeteazaFisierRegistru(QString()); }
    QString Fisier() const { return dosar.filePath(QStringLiteral("registru.reg")); }
    // Gives the raw file text, or an empty string when the file cannot be opened, so the contains
    // checks fail with the content shown instead of crashing.
    QString Continut() const {
        QFile f(Fisier());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir dosar;
};

const QString Cheie = QStringLiteral("Software\\Test\\Cheie");

TEST_F(RegistruTemporar, ValorileIsiPastreazaTipul) {
    // Holds quotes, backslashes, non-ASCII letters, a newline and an '=', all characters the
    // file's line syntax itself uses, so reading it back unchanged shows they are escaped.
    const QString ciudat = QStringLiteral("a \"b\" \\c\\ ȘTEFĂNESCU\nrand nou=x");
    {
        TCheieRegistru cheie(Cheie);
        cheie.ScrieText(QStringLiteral("Text"), ciudat);
        cheie.ScrieText(QStringLiteral("Gol"), QString());
        cheie.ScrieText(QStringLiteral("Cifre"), QStringLiteral("42"));
        cheie.ScrieNumar(QStringLiteral("Numar"), -5);
    }
    TCheieRegistru cheie(Cheie);
    EXPECT_EQ(cheie.CitesteText(QStringLiteral("Text")), ciudat);
    EXPECT_EQ(cheie.CitesteText(QStringLiteral("Gol")), QString());
    // An empty text is still stored as a Text value, so it is told apart from a missing one.
    EXPECT_EQ(cheie.Tip(QStringLiteral("Gol")), TCheieRegistru::TipValoare::Text);
    EXPECT_EQ(cheie.CitesteNumar(QStringLiteral("Numar")), -5);
    // A text of digits is still a text, and a number is not a text.
    EXPECT_EQ(cheie.CitesteNumar(QStringLiteral("Cifre")), std::nullopt);
    EXPECT_EQ(cheie.CitesteText(QStringLiteral("Numar")), std::nullopt);
    EXPECT_EQ(cheie.Tip(QStringLiteral("Lipsa")), TCheieRegistru::TipValoare::Lipsa);
    // -5 is stored as a 32-bit two's complement dword: 2^32 - 5 = 4294967291 = 0xfffffffb.
    EXPECT_TRUE(Continut().contains(QStringLiteral("\"Numar\"=dword:fffffffb"))) << Continut();
}

// Only opening the key and letting it go is enough to write its section header.
TEST_F(RegistruTemporar, DeschidereaCreeazaCheia) {
    { TCheieRegistru cheie(Cheie); }
    EXPECT_TRUE(Continut().contains(QStringLiteral("[Software\\Test\\Cheie]"))) << Continut();
    TCheieRegistru cheie(Cheie);
    EXPECT_TRUE(cheie.ExistaCheia());
}

// A store file with a line that does not read is never written over, and does not stop the
// program either: it is moved aside whole, the user is told once where, the defaults serve.
TEST_F(RegistruTemporar, FisierDeterioratEsteMutatDeoparteOData) {
    // The third line opens a quote it never closes, which is why the message must name "randul 3".
    const QByteArray deteriorat = "[Software\\Test\\Cheie]\n\"Bun\"=\"da\"\n\"Text\"=\"neinchis\n";
    {
        QFile f(Fisier());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(deteriorat);
    }
    MesajeInregistrate mesaje;
    {
        TCheieRegistru cheie(Cheie);
        // "Bun" on the valid second line still reads as missing, because the damaged file is set
        // aside whole rather than read in part.
        EXPECT_EQ(cheie.CitesteText(QStringLiteral("Bun")), std::nullopt);
        cheie.ScrieText(QStringLiteral("Nou"), QStringLiteral("x"));
        cheie.Salveaza();
    }
    { TInfoGlobal2005 info; }
    const QStringList deoparte =
        QDir(dosar.path()).entryList({QStringLiteral("registru.reg.deteriorat-*")});
    ASSERT_EQ(deoparte.size(), 1);
    const QString cale = dosar.filePath(deoparte.first());
    ASSERT_EQ(mesaje.Texte.size(), 1);
    EXPECT_TRUE(mesaje.Texte.first().contains(cale)) << mesaje.Texte.first();
    EXPECT_TRUE(mesaje.Texte.first().contains(QStringLiteral("randul 3"))) << mesaje.Texte.first();
    QFile f(cale);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The moved file must equal the damaged bytes exactly, so nothing was rewritten while moving
    // it.
    EXPECT_EQ(f.readAll(), deteriorat);
    // The new store starts from the defaults and keeps what is written to it.
    EXPECT_EQ(TCheieRegistru(Cheie).CitesteText(QStringLiteral("Nou")), QStringLiteral("x"));
    EXPECT_EQ(mesaje.Texte.size(), 1);
}

// A store that cannot be written says so, with the file and the reason, instead of losing the
// settings without a word. The folder of the store lies under a file: no one can make it.
TEST_F(RegistruTemporar, SetarileCareNuPotFiScriseSuntSemnalate) {
    const QString fisier = CaleNescriibila(dosar.path());
    SeteazaFisierRegistru(fisier);
    const QString mesaj = MesajulErorii([] {
        TCheieRegistru cheie(Cheie);
        cheie.ScrieText(QStringLiteral("Text"), QStringLiteral("x"));
        cheie.Salveaza();
    });
    EXPECT_TRUE(mesaj.startsWith(
        QStringLiteral("Setarile nu au putut fi salvate in fisierul \"%1\"").arg(fisier)))
        << mesaj;
    EXPECT_TRUE(mesaj.contains(QStringLiteral("o parte a caii nu este un dosar"))) << mesaj;
    TInfoGlobal2005 info;
    // TInfoGlobal2005's own save also reports the failure; only that some message comes out is
    // checked.
    EXPECT_NE(MesajulErorii([&] { info.Salveaza(); }), QString());
}

// "Configurare nota" whose settings cannot be stored says why and stays open with the choices.
TEST_F(RegistruTemporar, FereastraDeNoteRamaneDeschisaCandNuSalveaza) {
    const QString fisier = CaleNescriibila(dosar.path());
    SeteazaFisierRegistru(fisier);
    TEditorConfigGlobal fereastra;
    fereastra.show();
    fereastra.NotaDiploma->setCurrentIndex(0);
    MesajeInregistrate mesaje;
    // The buttons are found by their caption, since the window exposes no member for them.
    for (QPushButton* buton : fereastra.findChildren<QPushButton*>())
        if (buton->text() == u"Ok")
            buton->click();
    EXPECT_EQ(mesaje.Texte, QStringList{QStringLiteral("Setarile nu au putut fi salvate in "
                                                       "fisierul \"%1\": o parte a caii nu este "
                                                       "un dosar.")
                                            .arg(fisier)});
    EXPECT_TRUE(fereastra.isVisible());
    EXPECT_NE(fereastra.result(), QDialog::Accepted);
    EXPECT_EQ(fereastra.NotaDiploma->currentIndex(), 0);
}

// A settings class with a parent, every kind of property, and a name that hides the parent's.
struct Valori {
    qint32 intreg = 0, enumerare = 0, multime = 0;
    qint64 int64 = 0;
    QString text, textParinte, ascuns;
    double real = 1.5;
};

template <class M> TProprietatePersistenta P(const char* nume, TipProprietate tip, M Valori::*camp);

// Loads from Cheie when built and saves when destroyed, so a scoped instance writes and the next
// instance reads.
class ObiectTest final : public TQebRegistryClass {
public:
    ObiectTest()
        : TQebRegistryClass(Cheie) {
        Incarca();
    }
    ~ObiectTest() override { Salveaza(); }
    const TClasaPersistenta& Clasa() const override;
    Valori v;
};

// Getter and setter reach the field through the member pointer after a static_cast to ObiectTest,
// so these entries suit only ObiectTest objects; the setter converts with QVariant::value<M>.
template <class M>
TProprietatePersistenta P(const char* nume, TipProprietate tip, M Valori::*camp) {
    return {QString::fromLatin1(nume), tip,
            [camp](const TQebRegistryClass& o) {
                return QVariant::fromValue(static_cast<const ObiectTest&>(o).v.*camp);
            },
            [camp](TQebRegistryClass& o, const QVariant& x) {
                static_cast<ObiectTest&>(o).v.*camp = x.value<M>();
            }};
}

const TClasaPersistenta Parinte{QStringLiteral("TParinte"),
                                nullptr,
                                {P("zParinte", TipProprietate::String, &Valori::textParinte),
                                 P("ascuns", TipProprietate::Integer, &Valori::intreg)}};
const TClasaPersistenta Copil{QStringLiteral("TCopil"),
                              &Parinte,
                              {P("Intreg", TipProprietate::Integer, &Valori::intreg),
                               P("Enumerare", TipProprietate::Enumeration, &Valori::enumerare),
                               P("multime", TipProprietate::Set, &Valori::multime),
                               P("Int64", TipProprietate::Int64, &Valori::int64),
                               P("Text", TipProprietate::WString, &Valori::text),
                               P("ASCUNS", TipProprietate::LString, &Valori::ascuns),
                               P("Real", TipProprietate::Float, &Valori::real)}};
const TClasaPersistenta& ObiectTest::Clasa() const {
    return Copil;
}

// The 7 child and 2 parent properties give 9 names, one of them a case-insensitive duplicate,
// leaving 8 names sorted without regard to case. "ASCUNS" comes first, and index 6 is "Text",
// which is why SetValue(6) writes v.text.
TEST_F(RegistruTemporar, ShellSorteazaFaraMajusculeSiFaraDubluri) {
    ObiectTest o;
    TQebRTTIShell shell(o);
    QStringList nume;
    for (int i = 0; i < shell.Count(); ++i)
        nume << shell.PropName(i);
    EXPECT_EQ(nume, (QStringList{"ASCUNS", "Enumerare", "Int64", "Intreg", "multime", "Real",
                                 "Text", "zParinte"}));
    EXPECT_EQ(shell.PropKind(0), TipProprietate::LString); // the class's own wins
    shell.SetValue(6, QStringLiteral("x"));
    EXPECT_EQ(o.v.text, QStringLiteral("x"));
    EXPECT_EQ(shell.GetValue(6).toString(), QStringLiteral("x"));
}

TEST_F(RegistruTemporar, IncarcaSiSalveazaDupaTip) {
    {
        ObiectTest o;
        o.v.intreg = 7;
        o.v.enumerare = 2;
        o.v.multime = 0x05;
        o.v.int64 = (qint64(1) << 32) + 3; // cut to 32 bits
        o.v.text = QStringLiteral("ţară");
        o.v.real = 9.5;
    }
    {
        TCheieRegistru cheie(Cheie);
        EXPECT_EQ(cheie.CitesteNumar(QStringLiteral("Intreg")), 7);
        EXPECT_EQ(cheie.CitesteNumar(QStringLiteral("Enumerare")), 2);
        EXPECT_EQ(cheie.CitesteNumar(QStringLiteral("multime")), 5);
        EXPECT_EQ(cheie.CitesteNumar(QStringLiteral("Int64")), 3);
        EXPECT_EQ(cheie.CitesteText(QStringLiteral("Text")), QStringLiteral("ţară"));
        EXPECT_EQ(cheie.CitesteText(QStringLiteral("zParinte")), QString()); // written though empty
        // The Float property leaves no value in the store at all.
        EXPECT_EQ(cheie.Tip(QStringLiteral("Real")), TCheieRegistru::TipValoare::Lipsa);
        // Values of the other type: converted when clean, else ignored.
        cheie.ScrieText(QStringLiteral("Intreg"), QStringLiteral(" 12 "));
        cheie.ScrieText(QStringLiteral("Enumerare"), QStringLiteral("doi"));
        cheie.ScrieNumar(QStringLiteral("Text"), 33);
    }
    ObiectTest o;
    EXPECT_EQ(o.v.intreg, 12);
    EXPECT_EQ(o.v.enumerare, 0);
    EXPECT_EQ(o.v.text, QStringLiteral("33"));
    EXPECT_EQ(o.v.real, 1.5);
}

// One instance built and destroyed writes all seven names as empty texts.
TEST_F(RegistruTemporar, InfoGlobalScrieToateCeleSapteValori) {
    { TInfoGlobal2005 info; }
    {
        TCheieRegistru cheie(QStringLiteral("Software\\Tirvana\\Florandi\\2009\\Global"));
        for (const char* nume : {"SufixFete", "SufixBaieti", "NotaDiploma", "MedieDiploma",
                                 "NotaCotor", "MedieCotor", "ScriuCuLitereMari"})
            EXPECT_EQ(cheie.CitesteText(QString::fromLatin1(nume)), QString()) << nume;
    }
    // The one destroyed last wins for every property.
    auto primul = std::make_unique<TInfoGlobal2005>();
    auto alDoilea = std::make_unique<TInfoGlobal2005>();
    primul->NotaDiploma = FormatNota::Nota;
    alDoilea->SufixFete = QStringLiteral("dra");
    alDoilea.reset();
    // primul is saved last, so its values overwrite everything alDoilea saved: NotaDiploma
    // survives but the "dra" suffix is lost.
    primul.reset();
    TInfoGlobal2005 info;
    EXPECT_EQ(info.NotaDiploma, FormatNota::Nota);
    EXPECT_EQ(info.SufixFete, QString());
}
} // namespace

#include "settings/EditorConfigGlobal.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

namespace {
// Missing or non-text values come back as "<lipsa>", so an absent value never compares equal to an
// empty one.
QString Valoare(const char* nume) {
    return TCheieRegistru(TInfoGlobal2005::CaleCheieGlobal())
        .CitesteText(QString::fromLatin1(nume))
        .value_or(QStringLiteral("<lipsa>"));
}

// Tab 0 is hidden, so the window opens on tab 1.
TEST_F(RegistruTemporar, FereastraScrieImpliciteleLaCreare) {
    {
        TEditorConfigGlobal fereastra;
        EXPECT_EQ(fereastra.windowTitle(), QStringLiteral("Editor informatii globale"));
        EXPECT_EQ(fereastra.SufixFete->currentText(), QStringLiteral("dra"));
        EXPECT_EQ(fereastra.SufixBaieti->currentText(), QStringLiteral("domnul"));
        EXPECT_TRUE(fereastra.LitereMari->isChecked());
        EXPECT_EQ(fereastra.NotaDiploma->currentText(), QStringLiteral("NOTA/LITERE"));
        EXPECT_EQ(fereastra.MedieCotor->currentText(), QStringLiteral("NOTA(PROCENT)"));
        EXPECT_FALSE(fereastra.Pagini->tabBar()->isTabVisible(0));
        EXPECT_EQ(fereastra.Pagini->currentIndex(), 1);
    }
    // Created and closed without "Ok": only the four formats were given values.
    EXPECT_EQ(Valoare("NotaDiploma"), QStringLiteral("NOTA/LITERE"));
    EXPECT_EQ(Valoare("MedieDiploma"), QStringLiteral("NOTA/LITERE"));
    EXPECT_EQ(Valoare("NotaCotor"), QStringLiteral("NOTA(PROCENT)"));
    EXPECT_EQ(Valoare("MedieCotor"), QStringLiteral("NOTA(PROCENT)"));
    EXPECT_EQ(Valoare("SufixFete"), QString());
    EXPECT_EQ(Valoare("SufixBaieti"), QString());
    EXPECT_EQ(Valoare("ScriuCuLitereMari"), QString());

    TEditorConfigGlobal fereastra;
    for (QPushButton* buton : fereastra.findChildren<QPushButton*>())
        if (buton->text() == u"Ok")
            buton->click();
    EXPECT_EQ(fereastra.result(), QDialog::Accepted);
    EXPECT_EQ(Valoare("SufixFete"), QStringLiteral("dra"));
    EXPECT_EQ(Valoare("SufixBaieti"), QStringLiteral("domnul"));
    EXPECT_EQ(Valoare("ScriuCuLitereMari"), QStringLiteral("1"));
}

TEST_F(RegistruTemporar, FereastraArataCeEsteScris) {
    {
        TInfoGlobal2005 info;
        info.NotaDiploma = QStringLiteral("NOTA");
        info.MedieDiploma = QStringLiteral("NECUNOSCUT");
        info.ScriuCuLitereMari = QStringLiteral("0");
        info.SufixFete = QStringLiteral("doamna");
    }
    TEditorConfigGlobal fereastra;
    EXPECT_EQ(fereastra.NotaDiploma->currentIndex(), 0);
    EXPECT_EQ(fereastra.MedieDiploma->currentIndex(), -1);
    EXPECT_TRUE(fereastra.LitereMici->isChecked());
    EXPECT_EQ(fereastra.SufixFete->currentText(), QStringLiteral("doamna"));
    fereastra.NotaCotor->setCurrentIndex(3);
    fereastra.LitereMari->setChecked(true);
    for (QPushButton* buton : fereastra.findChildren<QPushButton*>())
        if (buton->text() == u"Ok")
            buton->click();
    EXPECT_EQ(Valoare("NotaDiploma"), QStringLiteral("NOTA"));
    EXPECT_EQ(Valoare("MedieDiploma"), QStringLiteral("NECUNOSCUT"));
    EXPECT_EQ(Valoare("NotaCotor"), QStringLiteral("NOTA/LITERE"));
    EXPECT_EQ(Valoare("ScriuCuLitereMari"), QStringLiteral("1"));
}

// Cancelling with "Renunt" rejects the window, and the suffix typed before it is never written.
TEST_F(RegistruTemporar, FereastraAnulataNuScrieSufixele) {
    {
        TEditorConfigGlobal fereastra;
        fereastra.SufixFete->setCurrentText(QStringLiteral("domnisoara"));
        for (QPushButton* buton : fereastra.findChildren<QPushButton*>())
            if (buton->text() == u"Renunt")
                buton->click();
        EXPECT_EQ(fereastra.result(), QDialog::Rejected);
    }
    EXPECT_EQ(Valoare("SufixFete"), QString());
}
} // namespace
