// Writes of the program on a full disk. The disk is the system's own: a child process of the test
// program may write no file beyond a size, and every write past it fails as on a full disk.

#include "Ajutor.h"
#include "AjutorFerestre.h"
#include "ImprimantePdf.h"
#include "app/cil/PrintCertificatForm.h"
#include "print/InsertPaper.h"
#include "print/SetariImprimanta.h"
#include "print/TiparirePagina.h"
#include "settings/RegistruUtilizator.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

namespace {
// Smaller than any certificate in PDF, larger than the program's settings.
constexpr qint64 Limita = 8 * 1024;
const QString DeFisierMare = QStringLiteral("fisierul ar depasi marimea permisa");

QByteArray Continut(const QString& fisier) {
    QFile f(fisier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// In the child: says the error on a line of its own, for the parent to read.
void Spune(const QString& mesaj) {
    std::printf("MESAJ: %s\n", qPrintable(mesaj));
    std::fflush(stdout);
}

QString Spus(const TRezultatCopil& copil) {
    for (const QString& rand : copil.Iesire.split(u'\n'))
        if (rand.startsWith(QStringLiteral("MESAJ: ")))
            return rand.mid(7);
    return {};
}

// What a PDF that stopped short of its end is reported as.
QString DocumentIncomplet(const QString& fisier) {
    return QStringLiteral("Documentul \"%1\" nu a putut fi scris intreg: %2 (documentul PDF este "
                          "incomplet).")
        .arg(fisier, DeFisierMare);
}

// What settings the full disk did not take are reported as.
QString SetariNesalvate(const QString& fisier) {
    return QStringLiteral("Setarile nu au putut fi salvate in fisierul \"%1\": %2.")
        .arg(fisier, DeFisierMare);
}

QStringList Partiale(const QString& dosar) {
    return QDir(dosar).entryList({QStringLiteral("*.partial")}, QDir::Hidden | QDir::Files);
}

class DiscPlin : public ::testing::Test {
protected:
    void SetUp() override {
        if (EsteCopil())
            dosar = qEnvironmentVariable("CERTALIV_DOSAR");
        else
            dosar = temporar.path();
        SeteazaFisierRegistru(dosar + QStringLiteral("/registru.reg"));
    }
    void TearDown() override {
        InlocuiesteSistemImprimante(std::make_unique<TSistemImprimante>());
        SeteazaFisierRegistru(QString());
    }
    TRezultatCopil Copil() {
        return RuleazaInCopilCuDiscPlin(Limita, {QStringLiteral("CERTALIV_DOSAR=") + dosar});
    }

    // The child reported the settings not kept, and the store holds what it held.
    void VerificaSetariNesalvate(const QString& fisier) {
        const QByteArray vechi = Continut(fisier);
        const TRezultatCopil copil = Copil();
        EXPECT_EQ(copil.Cod, 0) << copil.Iesire;
        EXPECT_EQ(Spus(copil), SetariNesalvate(fisier)) << copil.Iesire;
        EXPECT_EQ(Continut(fisier), vechi);
    }

    QTemporaryDir temporar;
    QString dosar;
};

// "Salveaza PDF" and certaliv-pdf: a PDF that cannot be written whole fails with the reason and
// leaves the older file as it was, with no partial file beside it.
TEST_F(DiscPlin, UnPdfScrisPeJumatateNuInlocuiesteFisierulVechi) {
    const QString fisier = dosar + QStringLiteral("/certificat.pdf");
    TPrintCertificatCicluInferiorForm fereastra;
    const auto scrie = [&] {
        ScriePdfIntreg(fisier, QStringLiteral("Certificat"), [&](TDocumentTiparit& document) {
            document.Pagina(*fereastra.FormularDePrintat1, false, 0.0, 0.0);
        });
    };
    if (EsteCopil()) {
        Spune(MesajulErorii(scrie));
        return;
    }
    scrie();
    const QByteArray vechi = Continut(fisier);
    ASSERT_GT(vechi.size(), Limita);
    const TRezultatCopil copil = Copil();
    EXPECT_EQ(copil.Cod, 0) << copil.Iesire;
    EXPECT_EQ(Spus(copil), DocumentIncomplet(fisier)) << copil.Iesire;
    EXPECT_EQ(Continut(fisier), vechi);
    EXPECT_TRUE(Partiale(dosar).isEmpty()) << Partiale(dosar).join(u' ');
}

// The print job: a document that did not reach its printer whole is reported, not taken for a
// printed certificate.
TEST_F(DiscPlin, TiparireaNeterminataEsteSemnalata) {
    auto sistem = std::make_unique<ImprimantePdf>(dosar, QStringList{QStringLiteral("Birou")});
    const QString iesire = sistem->Fisier(QStringLiteral("Birou"));
    InlocuiesteSistemImprimante(std::move(sistem));
    if (!EsteCopil()) {
        {
            TAllStuffReg setari;
            setari.Configurat = true;
            setari.NumeImprimanta = QStringLiteral("Birou");
            setari.Scrie();
        }
        const TRezultatCopil copil = Copil();
        EXPECT_EQ(copil.Cod, 0) << copil.Iesire;
        EXPECT_EQ(Spus(copil), DocumentIncomplet(iesire)) << copil.Iesire;
        return;
    }
    TPrintCertificatCicluInferiorForm fereastra;
    LaFereastra<TInsertPaperForm>(
        [](TInsertPaperForm& prompt) { prompt.findChildren<QPushButton*>().at(0)->click(); });
    Spune(MesajulErorii([&] { fereastra.Button1Click(); }));
}

// Settings on a full disk: the user learns that they were not kept, and why; the file holds
// what it held.
TEST_F(DiscPlin, SetarileNesalvateSuntSemnalate) {
    const QString fisier = dosar + QStringLiteral("/registru.reg");
    const QString cheie = QStringLiteral("Software\\Test\\Cheie");
    if (EsteCopil()) {
        TCheieRegistru scriere(cheie);
        scriere.ScrieText(QStringLiteral("Mare"), QString(2 * Limita, u'x'));
        Spune(MesajulErorii([&] { scriere.Salveaza(); }));
        return;
    }
    {
        TCheieRegistru scriere(cheie);
        scriere.ScrieText(QStringLiteral("Vechi"), QStringLiteral("da"));
        scriere.Salveaza();
    }
    VerificaSetariNesalvate(fisier);
}

// The print job's settings (margins, the turn chosen in the prompt) on a full disk: the job says
// they were not kept. The store already holds more than the disk takes, so any rewrite fails.
TEST_F(DiscPlin, SetarileLucraruluiDeTiparireNesalvateSuntSemnalate) {
    const QString fisier = dosar + QStringLiteral("/registru.reg");
    if (!EsteCopil()) {
        {
            TAllStuffReg setari;
            setari.Configurat = true;
            setari.NumeImprimanta = QStringLiteral("Birou");
            setari.Scrie();
            TCheieRegistru umplutura(QStringLiteral("Software\\Test\\Umplutura"));
            umplutura.ScrieText(QStringLiteral("Mare"), QString(2 * Limita, u'x'));
            umplutura.Salveaza();
        }
        VerificaSetariNesalvate(fisier);
        return;
    }
    InlocuiesteSistemImprimante(
        std::make_unique<ImprimantePdf>(dosar, QStringList{QStringLiteral("Birou")}));
    TPrintCertificatCicluInferiorForm fereastra;
    LaFereastra<TInsertPaperForm>([](TInsertPaperForm& prompt) { prompt.reject(); });
    Spune(MesajulErorii([&] { fereastra.Button1Click(); }));
}
} // namespace
