/*
 * End-to-end tests of the certaliv-pdf command-line tool and of the certaliv program, each run as
 * a separate process in a fixture's temporary program folder. The fixture copies the shipped files
 * and fills the database in the test process, then closes it, because the tool refuses a database
 * that another program holds open. Results are judged from outside: exit codes, standard error,
 * which files exist, pdfinfo's page count and the word positions pdftotext reports. Several tests
 * depend on the lock marker beside the database, on leftover partial files and on how the
 * processes end under signals.
 */
#include "Ajutor.h"
#include "DateCertificat.h"
#include "MasuraPdf.h"
#include "app/ButonFormular.h"
#include "app/ListaElevi.h"
#include "app/cil/PluginuriCIL.h"
#include "app/cil/PrintCertificatForm.h"
#include "layout/FormularDePrintat.h"
#include "layout/Macheta.h"
#include "layout/ParticularizareTextArea.h"
#include "print/TiparirePagina.h"
#include "profile/Registru.h"
#include "store/DM.h"
#include "util/DosarProgram.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A program folder with the command-line tool beside its data, and a database holding a school
// and three students.
class CertalivPdf : public ::testing::Test {
protected:
    // Each copy must succeed before anything else runs, since the tool and the program are started
    // from this folder beside their data.
    void SetUp() override {
        for (const char* nume :
             {"BLANK.FDB", "CIL2009.binprof", "CIL.bin", "certaliv-pdf", "certaliv"})
            ASSERT_TRUE(
                QFile::copy(QStringLiteral(CERTALIV_DIR_PROGRAM "/") + QString::fromLatin1(nume),
                            dosar.filePath(QString::fromLatin1(nume))))
                << nume;
        // Plugin registration is process-wide and survives between tests, so it happens only when
        // no profile class is registered yet.
        if (!ClasaProfil())
            InregistreazaPluginuriCIL();
        SeteazaDosarProgram(dosar.path());
        DeschideBaza();
        const int scoala = AdaugaScoala(ScoalaCompleta());
        for (const char* cnp : {"1940512123456", "2950101123457", "1960202123458"})
            AdaugaElev(ElevComplet(QString::fromLatin1(cnp), QStringLiteral("ELEV")), scoala);
        // The database is closed again so the tool, started later in its own process, can open it;
        // a test that needs the data module reopens it with DeschideBaza.
        dm.reset();
    }
    void TearDown() override {
        // Closed before the folder setting is cleared, in case the test left it open.
        dm.reset();
        SeteazaDosarProgram(QString());
    }
    void DeschideBaza() { dm = std::make_unique<TDM>(); }

    struct Rezultat {
        int cod;
        QString eroare;
    };
    Rezultat Ruleaza(const QStringList& argumente) {
        QProcess proces;
        proces.setWorkingDirectory(dosar.path());
        proces.start(dosar.filePath(QStringLiteral("certaliv-pdf")), argumente);
        // A run that crashes or is killed reports code -1, so it cannot pass as the tool's own
        // codes 0 or 1; only standard error is kept.
        proces.waitForFinished(120000);
        return {proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1,
                QString::fromUtf8(proces.readAllStandardError())};
    }
    // One student asked for many times: a run long enough to be caught in the middle.
    static QStringList UnElevDeMulteOri() {
        QStringList argumente;
        // 2000 repetitions of --cnp and the same code make 4000 arguments, enough for a run still
        // writing when a test interrupts it.
        for (int i = 0; i < 2000; ++i)
            argumente << QStringLiteral("--cnp") << QStringLiteral("1940512123456");
        return argumente;
    }
    // The partial files left in the program folder.
    int Partiale() const {
        // Hidden files are included, so a partial file whose name starts with a dot is counted
        // too.
        return int(QDir(dosar.path())
                       .entryList({QStringLiteral("*.partial")}, QDir::Hidden | QDir::Files)
                       .size());
    }
    // Starts one of the programs of the folder as the user would, with no screen and its own
    // settings.
    void Porneste(QProcess& proces, const QString& program, const QStringList& argumente) {
        QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the window program start without a display, and a
        // configuration folder inside the temporary folder keeps its settings away from the
        // user's.
        mediu.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        mediu.insert(QStringLiteral("XDG_CONFIG_HOME"), dosar.filePath(QStringLiteral("config")));
        proces.setProcessEnvironment(mediu);
        proces.start(dosar.filePath(program), argumente);
    }
    // Every file of the program folder, with its contents.
    QMap<QString, QByteArray> FisiereleProgramului() const {
        QMap<QString, QByteArray> fisiere;
        // Recursive and including hidden files, so the snapshot also covers the database subfolder
        // and any lock or partial file; files that cannot be opened are left out of the map.
        QDirIterator it(dosar.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                fisiere.insert(it.filePath(), f.readAll());
        }
        return fisiere;
    }
    static int Pagini(const QString& pdf) {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        info.waitForFinished();
        // Reads the number after the Pages: line of pdfinfo's output, or returns -1 when pdfinfo
        // printed none.
        for (const QString& rand : QString::fromUtf8(info.readAllStandardOutput()).split(u'\n'))
            if (rand.startsWith(QStringLiteral("Pages:")))
                return rand.mid(6).trimmed().toInt();
        return -1;
    }

    QTemporaryDir dosar;
    std::unique_ptr<TDM> dm;
};

TEST_F(CertalivPdf, OPaginaPentruFiecareElev) {
    const QString iesire = dosar.filePath(QStringLiteral("toti.pdf"));
    // Without --cnp the tool writes every student of the database, here the fixture's three.
    const Rezultat toti = Ruleaza({iesire});
    ASSERT_EQ(toti.cod, 0) << toti.eroare;
    EXPECT_EQ(Pagini(iesire), 3);

    const QString doi = dosar.filePath(QStringLiteral("doi.pdf"));
    // Two codes give two pages, with the margins and rotation options accepted alongside them.
    const Rezultat alesi =
        Ruleaza({QStringLiteral("--cnp"), QStringLiteral("1960202123458"), QStringLiteral("--cnp"),
                 QStringLiteral("1940512123456"), QStringLiteral("--margins"),
                 QStringLiteral("1.5,0"), QStringLiteral("--rotate"), doi});
    ASSERT_EQ(alesi.cod, 0) << alesi.eroare;
    EXPECT_EQ(Pagini(doi), 2);
}

TEST_F(CertalivPdf, VerificaInainteDeTiparire) {
    // A fourth student with a valid code and a school of its own, so the check sees four students,
    // of which three have problems.
    DeschideBaza();
    AdaugaElev(ElevComplet(QStringLiteral("1960305123454"), QStringLiteral("CURAT")),
               AdaugaScoala(ScoalaCompleta()));
    dm.reset();
    const auto verifica = [&](const QStringList& argumente) {
        QProcess proces;
        proces.setWorkingDirectory(dosar.path());
        proces.start(dosar.filePath(QStringLiteral("certaliv-pdf")),
                     QStringList{QStringLiteral("--verifica")} + argumente);
        proces.waitForFinished(120000);
        // Standard output and error are joined, so the assertions hold whichever stream carries
        // the report.
        return std::pair(
            proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1,
            QString::fromUtf8(proces.readAllStandardOutput() + proces.readAllStandardError()));
    };
    // The whole class: the three codes of the fixture have wrong check digits.
    const auto [codToti, toti] = verifica({});
    EXPECT_EQ(codToti, 1) << toti;
    EXPECT_TRUE(toti.contains(QStringLiteral(
        "(1940512123456): CNP-ul 1940512123456 nu este valid: cifra de control este 6, dar ar "
        "trebui sa fie 2\n")))
        << toti;
    EXPECT_TRUE(toti.endsWith(QStringLiteral("3 probleme la 3 din 4 elevi.\n"))) << toti;
    // One clean student.
    const auto [codCurat, curat] =
        verifica({QStringLiteral("--cnp"), QStringLiteral("1960305123454")});
    EXPECT_EQ(codCurat, 0) << curat;
    EXPECT_EQ(curat, QStringLiteral("Nici o problema la un elev.\n"));
    // Nothing is written by a check.
    const auto [codFisier, fisier] = verifica({dosar.filePath(QStringLiteral("x.pdf"))});
    // A file argument together with --verifica is an error in itself, and the file must not
    // appear.
    EXPECT_EQ(codFisier, 1);
    EXPECT_TRUE(fisier.contains(QStringLiteral("--verifica nu scrie nici un fisier"))) << fisier;
    EXPECT_FALSE(QFile::exists(dosar.filePath(QStringLiteral("x.pdf"))));
}

// A class-sized run: every page written, the tool ends cleanly (the sanitizer build checks this
// run for memory faults and leaks too).
TEST_F(CertalivPdf, OClasaIntreaga) {
    DeschideBaza();
    // 297 added to the fixture's three make 300 pages; for i = 7 the code is 15001011 followed by
    // 00007, padded to five digits.
    for (int i = 0; i < 297; ++i)
        AdaugaElev(ElevComplet(QStringLiteral("15001011%1").arg(i, 5, 10, QChar(u'0')),
                               QStringLiteral("ELEVUL%1").arg(i)),
                   -1);
    dm.reset();
    const QString iesire = dosar.filePath(QStringLiteral("clasa.pdf"));
    const Rezultat r = Ruleaza({iesire});
    ASSERT_EQ(r.cod, 0) << r.eroare;
    EXPECT_EQ(Pagini(iesire), 300);
}

TEST_F(CertalivPdf, EroriFaraFisierPartial) {
    const QString iesire = dosar.filePath(QStringLiteral("x.pdf"));
    // Each case must fail with code 1 and a message naming what was wrong, and leave no output
    // file; the last case names a folder that does not exist.
    const struct {
        QStringList argumente;
        const char* mesaj;
    } cazuri[] = {
        {{QStringLiteral("--cnp"), QStringLiteral("1111111111111"), iesire}, "1111111111111"},
        {{QStringLiteral("--margins"), QStringLiteral("1.5"), iesire}, "--margins"},
        {{QStringLiteral("--margins"), QStringLiteral("a,0"), iesire}, "--margins"},
        {{dosar.filePath(QStringLiteral("lipsa/x.pdf"))}, "lipsa"},
    };
    for (const auto& caz : cazuri) {
        const Rezultat r = Ruleaza(caz.argumente);
        EXPECT_EQ(r.cod, 1) << caz.mesaj;
        EXPECT_TRUE(r.eroare.contains(QString::fromLatin1(caz.mesaj))) << r.eroare;
        // Trimmed, the message must hold no newline: a single line, with no usage text after it.
        EXPECT_EQ(r.eroare.trimmed().count(u'\n'), 0) << r.eroare;
        EXPECT_FALSE(QFile::exists(iesire));
    }
    // Partial files are counted once after all four runs, so none of them may have left one
    // behind.
    EXPECT_EQ(Partiale(), 0);
}

// The help and the parser's own messages speak Romanian, as the window program does.
TEST_F(CertalivPdf, AjutorulSiMesajeleLiniieiDeComandaSuntRomanesti) {
    QProcess ajutor;
    ajutor.setWorkingDirectory(dosar.path());
    ajutor.start(dosar.filePath(QStringLiteral("certaliv-pdf")), {QStringLiteral("--help")});
    ASSERT_TRUE(ajutor.waitForFinished(120000));
    const QString text = QString::fromUtf8(ajutor.readAllStandardOutput());
    EXPECT_EQ(ajutor.exitCode(), 0);
    // Each Romanian label must be present and each English parser default absent, so any
    // untranslated string fails.
    for (const char* romanesc : {"Utilizare:", "[optiuni]", "Optiuni:", "Argumente:",
                                 "Afiseaza ajutorul", "FISIER.pdf", "Intoarce fiecare pagina"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(romanesc))) << romanesc << "\n" << text;
    for (const char* englezesc : {"Usage", "Options", "Displays", "The file"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(englezesc))) << englezesc << "\n" << text;

    // An unknown option ends with code 1 and the parser's Romanian message naming it.
    const Rezultat r = Ruleaza({QStringLiteral("--nu-exista"), QStringLiteral("x.pdf")});
    EXPECT_EQ(r.cod, 1);
    EXPECT_TRUE(r.eroare.contains(QStringLiteral("Optiune necunoscuta: 'nu-exista'."))) << r.eroare;
}

// Run while the program, or another certaliv-pdf, holds the database: the message names which.
TEST_F(CertalivPdf, BazaDeschisaNumesteProgramulCareOTine) {
    // The appearance of this marker beside the database is what shows that the holder has opened
    // it.
    const QString marcaj = dosar.filePath(QStringLiteral("DB/CIL2009.FDB.lock"));
    const QStringList multi = UnElevDeMulteOri();
    const struct {
        QString program;
        QStringList argumente;
        QString mesaj;
    } cazuri[] = {
        {QStringLiteral("certaliv"),
         {},
         QStringLiteral("este deschisa de programul Certaliv, pornit deja. Lucrati in fereastra "
                        "lui sau inchideti-l si porniti din nou.")},
        {QStringLiteral("certaliv-pdf"),
         multi + QStringList{dosar.filePath(QStringLiteral("m.pdf"))},
         QStringLiteral("este deschisa de certaliv-pdf, care scrie certificate in PDF. Asteptati "
                        "sa termine si incercati din nou.")},
    };
    for (const auto& caz : cazuri) {
        QProcess detinator;
        // The holder gets the same environment as a user's run, so the window program needs no
        // display.
        Porneste(detinator, caz.program, caz.argumente);
        QElapsedTimer ceas;
        ceas.start();
        // Waits up to 30 seconds, checking every 20 ms, for the holder to take the database.
        while (!QFile::exists(marcaj) && ceas.elapsed() < 30000)
            QThread::msleep(20);
        ASSERT_TRUE(QFile::exists(marcaj)) << caz.program;
        const Rezultat r = Ruleaza({dosar.filePath(QStringLiteral("x.pdf"))});
        EXPECT_EQ(r.cod, 1);
        EXPECT_TRUE(r.eroare.contains(
            QStringLiteral("Baza de date \"%1\" %2")
                .arg(dosar.filePath(QStringLiteral("DB/CIL2009.FDB")), caz.mesaj)))
            << r.eroare;
        ::kill(pid_t(detinator.processId()), SIGTERM);
        // After SIGTERM the holder must end within 20 seconds and remove its marker, so the next
        // case starts with a free database.
        ASSERT_TRUE(detinator.waitForFinished(20000));
        EXPECT_FALSE(QFile::exists(marcaj));
    }
}

TEST_F(CertalivPdf, BazaDeschisaDeProgram) {
    // The database is held open by the test process itself, which the tool can name only as
    // another program.
    DeschideBaza();
    const QString iesire = dosar.filePath(QStringLiteral("x.pdf"));
    const Rezultat r = Ruleaza({iesire});
    EXPECT_EQ(r.cod, 1);
    EXPECT_TRUE(r.eroare.contains(QStringLiteral("este deschisa de alt program"))) << r.eroare;
    EXPECT_FALSE(QFile::exists(iesire));
}
// Whatever path names it (relative, through "..", a symbolic or a hard link), no file the
// program uses is written over, and no existing file that is not a PDF; an older PDF is replaced.
TEST_F(CertalivPdf, NuScriePesteFisiereleProgramuluiSauAltceva) {
    QTemporaryDir altundeva;
    const QString baza = dosar.filePath(QStringLiteral("DB/CIL2009.FDB"));
    const QString text = altundeva.filePath(QStringLiteral("note.txt"));
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("note ale secretarei\n");
    }
    // Two symbolic links named like PDFs point at the database, one in the program folder and one
    // outside it, and a hard link outside shares its contents under another name.
    ASSERT_TRUE(QFile::link(baza, dosar.filePath(QStringLiteral("legatura.pdf"))));
    ASSERT_TRUE(QFile::link(baza, altundeva.filePath(QStringLiteral("legatura.pdf"))));
    ASSERT_EQ(::link(QFile::encodeName(baza).constData(),
                     QFile::encodeName(altundeva.filePath(QStringLiteral("dur.pdf"))).constData()),
              0);
    // Used to build a path that leaves the folder through .. and comes back in, so it reaches the
    // database by another spelling.
    const QString numeDosar = QFileInfo(dosar.path()).fileName();
    // Relative paths resolve against the program folder, Ruleaza's working directory. The hard
    // link is expected to be refused only as not being a PDF, while both symbolic links are
    // recognised as program files.
    const struct {
        QString iesire;
        const char* motiv;
    } cazuri[] = {
        {QStringLiteral("DB/CIL2009.FDB"), "este un fisier al programului"},
        {QStringLiteral("../%1/DB/../DB/CIL2009.FDB").arg(numeDosar),
         "este un fisier al programului"},
        {QStringLiteral("BLANK.FDB"), "este un fisier al programului"},
        {QStringLiteral("CIL2009.binprof"), "este un fisier al programului"},
        {QStringLiteral("CIL.bin"), "este un fisier al programului"},
        {QStringLiteral("./certaliv-pdf"), "este un fisier al programului"},
        {QStringLiteral("legatura.pdf"), "este un fisier al programului"},
        {altundeva.filePath(QStringLiteral("legatura.pdf")), "este un fisier al programului"},
        {altundeva.filePath(QStringLiteral("dur.pdf")), "nu este un document PDF"},
        {text, "nu este un document PDF"},
        {altundeva.path(), "este un dosar"},
    };
    // A snapshot of every program file before the runs, compared byte for byte afterwards, so no
    // refused case may change any of them.
    const QMap<QString, QByteArray> inainte = FisiereleProgramului();
    for (const auto& caz : cazuri) {
        const Rezultat r = Ruleaza({caz.iesire});
        EXPECT_EQ(r.cod, 1) << caz.iesire;
        EXPECT_TRUE(r.eroare.contains(QString::fromLatin1(caz.motiv))) << r.eroare;
        // The message must quote the path exactly as given, relative paths included.
        EXPECT_TRUE(r.eroare.contains(caz.iesire)) << r.eroare;
    }
    EXPECT_TRUE(FisiereleProgramului() == inainte);
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("note ale secretarei\n"));

    // A new PDF gets the permissions of any new file; a replaced one keeps its own.
    const QString vechi = altundeva.filePath(QStringLiteral("vechi.pdf"));
    ASSERT_EQ(Ruleaza({QStringLiteral("--cnp"), QStringLiteral("1940512123456"), vechi}).cod, 0);
    ASSERT_EQ(Pagini(vechi), 1);
    // umask can only be read by setting it, so it is set to 0 and restored at once; with a umask
    // of 022, the new PDF is expected as 0644.
    const mode_t masca = ::umask(0);
    ::umask(masca);
    struct stat stare {};
    ASSERT_EQ(::stat(QFile::encodeName(vechi).constData(), &stare), 0);
    EXPECT_EQ(stare.st_mode & 0777, 0666 & ~masca);
    // A replaced file keeps 0640 instead of taking the default mode, and now holds all three
    // students.
    ASSERT_EQ(::chmod(QFile::encodeName(vechi).constData(), 0640), 0);
    const Rezultat inlocuit = Ruleaza({vechi});
    EXPECT_EQ(inlocuit.cod, 0) << inlocuit.eroare;
    EXPECT_EQ(Pagini(vechi), 3);
    ASSERT_EQ(::stat(QFile::encodeName(vechi).constData(), &stare), 0);
    EXPECT_EQ(stare.st_mode & 0777, 0640u);
}

// Margins that would put the text off the sheet, or are no number at all, are refused with the
// range that is accepted; nothing is written.
TEST_F(CertalivPdf, MarginileInafaraFoiiSuntRefuzate) {
    const QString iesire = dosar.filePath(QStringLiteral("x.pdf"));
    // NaN, infinities, values far too large for the sheet and strongly negative ones, in either
    // margin position.
    for (const char* margini : {"nan,0", "inf,0", "1e300,0", "0,-1e9", "0,nan", "-400,0"}) {
        const Rezultat r =
            Ruleaza({QStringLiteral("--margins"), QString::fromLatin1(margini), iesire});
        EXPECT_EQ(r.cod, 1) << margini;
        EXPECT_TRUE(r.eroare.contains(QStringLiteral("--margins: Marginea"))) << r.eroare;
        EXPECT_TRUE(r.eroare.contains(QStringLiteral("milimetri intre"))) << r.eroare;
        EXPECT_FALSE(QFile::exists(iesire)) << margini;
    }
}

// Ctrl-C and SIGTERM end a long run between two pages: the partial file is removed and the exit
// code tells the signal.
TEST_F(CertalivPdf, SemnalulOpresteRulareaFaraFisierPartial) {
    const QStringList multi = UnElevDeMulteOri();
    // The expected codes are 128 plus the signal number: 143 for SIGTERM (15) and 130 for SIGINT
    // (2). A normal exit is required too, so the tool must handle the signal itself rather than be
    // killed by it.
    const struct {
        int semnal;
        int cod;
    } cazuri[] = {{SIGTERM, 143}, {SIGINT, 130}};
    for (const auto& caz : cazuri) {
        // The same output name is used for both signals, so each case must also have removed its
        // file.
        const QString iesire = dosar.filePath(QStringLiteral("multe.pdf"));
        QProcess proces;
        proces.setReadChannel(QProcess::StandardError);
        proces.start(dosar.filePath(QStringLiteral("certaliv-pdf")), multi + QStringList{iesire});
        // The first progress line: pages are being written into the partial file.
        QString eroare;
        // Accumulates standard error until a progress line containing " din " appears; each wait
        // for new output lasts at most 60 seconds.
        while (!eroare.contains(QStringLiteral(" din ")) && proces.waitForReadyRead(60000))
            eroare += QString::fromUtf8(proces.readAllStandardError());
        ASSERT_TRUE(eroare.contains(QStringLiteral(" din "))) << eroare;
        ASSERT_EQ(::kill(pid_t(proces.processId()), caz.semnal), 0);
        ASSERT_TRUE(proces.waitForFinished(10000)) << caz.semnal;
        EXPECT_EQ(proces.exitStatus(), QProcess::NormalExit) << caz.semnal;
        EXPECT_EQ(proces.exitCode(), caz.cod);
        EXPECT_FALSE(QFile::exists(iesire));
        EXPECT_EQ(Partiale(), 0);
    }
}

// The program started a second time: its start-up message (the database is taken) does not keep
// it alive past SIGTERM; it closes at once.
TEST_F(CertalivPdf, ProgramulCuMesajLaPornireSeIncheieLaSemnal) {
    // The test process holds the database open, so the program started next finds it taken and
    // shows its start-up message.
    DeschideBaza();
    QProcess program;
    Porneste(program, QStringLiteral("certaliv"), {});
    ASSERT_TRUE(program.waitForStarted());
    // Long enough for the message to be up; the program waits in it.
    EXPECT_FALSE(program.waitForFinished(3000));
    ASSERT_EQ(::kill(pid_t(program.processId()), SIGTERM), 0);
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    // Ending through its own handling of SIGTERM gives a normal exit with 143.
    EXPECT_EQ(program.exitCode(), 143);
}

// The adjustments of licenta.lic beside the tool apply as in the print window.
TEST_F(CertalivPdf, ParticularizarileSeAplicaCaInFereastra) {
    const QStringList elev = {QStringLiteral("--cnp"), QStringLiteral("1940512123456")};
    const QString simplu = dosar.filePath(QStringLiteral("simplu.pdf"));
    // A baseline print of one student, before any adjustment exists.
    ASSERT_EQ(Ruleaza(elev + QStringList{simplu}).cod, 0);

    const QString lic = dosar.filePath(QStringLiteral("licenta.lic"));
    {
        // The list is written to licenta.lic inside this block, before the tool's second run reads
        // it.
        TListaParticularizareTextArea lista(lic);
        lista
            .Cauta(QStringLiteral("PrintCertificatCicluInferiorForm"),
                   QStringLiteral("FormularTextArea1"), true)
            ->DeplasareOrizontala = 1;
        lista.Salveaza();
    }
    const QString mutat = dosar.filePath(QStringLiteral("mutat.pdf"));
    const Rezultat r = Ruleaza(elev + QStringList{mutat});
    ASSERT_EQ(r.cod, 0) << r.eroare;
    // The zone checked is the first one of the certificate's layout, which must be the adjusted
    // text area.
    const TDescriereZona zona = CitesteFisierMacheta(MachetaCertificatCIL).Zone.front();
    ASSERT_EQ(zona.Nume, QStringLiteral("FormularTextArea1"));
    // The zone is widened by 0.5 mm above and below, so words centred on its edge still count; a
    // horizontal setting of 1 is expected to move them 0.5 mm to the right.
    VerificaDeplasarea(CuvintePdf(simplu), CuvintePdf(mutat),
                       QRectF(zona.LeftMm, zona.TopMm - 0.5, zona.WidthMm, zona.HeightMm + 1.0),
                       0.5);

    // Unreadable, it stops the tool rather than print the pages otherwise.
    QFile fisier(lic);
    ASSERT_TRUE(fisier.open(QIODevice::WriteOnly));
    // A two-byte file the tool cannot read as adjustments.
    fisier.write(QByteArray::fromHex("0201"));
    fisier.close();
    const QString stricat = dosar.filePath(QStringLiteral("stricat.pdf"));
    const Rezultat e = Ruleaza(elev + QStringList{stricat});
    EXPECT_EQ(e.cod, 1);
    // The message must mention the adjustments and the file's path, and no PDF may be written.
    EXPECT_TRUE(e.eroare.contains(QStringLiteral("particularizari")) && e.eroare.contains(lic))
        << e.eroare;
    EXPECT_FALSE(QFile::exists(stricat));
}
// A run of many certificates prints each page exactly as that student's certificate printed on
// its own, each filled by itself from a fresh read of the database: every word, at its place.
TEST_F(CertalivPdf, FiecarePaginaCaCertificatulSingur) {
    DeschideBaza();
    // 47 added to the fixture's three make 50 students; for even i each gets a new school, and odd
    // i is passed -1.
    for (int i = 0; i < 47; ++i)
        AdaugaElev(ElevComplet(QStringLiteral("16003031%1").arg(i, 5, 10, QChar(u'0')),
                               QStringLiteral("ELEVUL%1").arg(i)),
                   i % 2 ? -1 : AdaugaScoala(ScoalaCompleta()));
    const std::vector<int> elevi = IdElevi();
    ASSERT_EQ(elevi.size(), 50u);
    // Released before the tool runs, as in SetUp.
    dm.reset();

    for (const bool roteste : {false, true}) {
        SCOPED_TRACE(roteste ? "--rotate" : "");
        const QString toti = dosar.filePath(QStringLiteral("cincizeci.pdf"));
        const Rezultat r =
            Ruleaza(roteste ? QStringList{QStringLiteral("--rotate"), toti} : QStringList{toti});
        ASSERT_EQ(r.cod, 0) << r.eroare;
        const auto pagini = CuvintePdfPagini(toti);
        ASSERT_EQ(pagini.size(), elevi.size());

        // Reopened in the test process only after the tool has finished, to print each student
        // alone through the print window's form.
        DeschideBaza();
        TPrintCertificatCicluInferiorForm fereastra;
        for (size_t i = 0; i < elevi.size(); ++i) {
            const QString singur = dosar.filePath(QStringLiteral("singur.pdf"));
            // Each student's single page overwrites the same file, filled by a fresh
            // CompleteazaDocument call and printed with the same rotation as the run.
            ScriePdfIntreg(singur, QStringLiteral("singur"), [&](TDocumentTiparit& document) {
                CompleteazaDocument(&fereastra, elevi[i]);
                document.Pagina(*fereastra.FormularDePrintat1, roteste, 0.0, 0.0);
            });
            const std::vector<TCuvantPdf> asteptate = CuvintePdf(singur);
            const std::vector<TCuvantPdf>& pagina = pagini[i];
            // Requiring more than 20 words keeps a blank or nearly blank page from passing; the
            // words are then paired by order and must match in text and within 0.01 mm on their
            // left and bottom edges.
            ASSERT_GT(asteptate.size(), 20u) << "pagina " << i + 1;
            ASSERT_EQ(pagina.size(), asteptate.size()) << "pagina " << i + 1;
            for (size_t c = 0; c < pagina.size(); ++c) {
                EXPECT_EQ(pagina[c].Text, asteptate[c].Text) << "pagina " << i + 1;
                EXPECT_NEAR(pagina[c].StangaMm, asteptate[c].StangaMm, 0.01)
                    << "pagina " << i + 1 << " " << asteptate[c].Text.toStdString();
                EXPECT_NEAR(pagina[c].JosMm, asteptate[c].JosMm, 0.01)
                    << "pagina " << i + 1 << " " << asteptate[c].Text.toStdString();
            }
        }
        // Closed again so the next run of the tool, with --rotate, can open the database.
        dm.reset();
    }
}
} // namespace
