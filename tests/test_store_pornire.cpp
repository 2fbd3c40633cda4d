/*
 * Tests how the data module TDM starts on a temporary program folder. On the first start it copies
 * the template BLANK.FDB into a new database. On later starts it brings PROFIL_DIPLOMA in line
 * with the profile file and keeps the stored data. Failures stop the start with a message that
 * says what went wrong. Each scoped TDM is one program start, so a block that ends closes the
 * database before the next start. The helpers build a four-line profile, add students and values
 * through committed transactions, and take text snapshots of the whole database so two starts can
 * be compared.
 */
#include "Ajutor.h"
#include "AjutorStore.h"
#include "store/Interogare.h"

#include "util/DosarProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <functional>
#include <signal.h>
#include <unistd.h>

namespace {
// These table names also appear in the object names the tests expect: G_ID_%1, PK_%1 and FK_%1_1.
const QString Elevi = QStringLiteral("ELEVI");
const QString Scoala = QStringLiteral("SCOALA");

// Three lines belong to ELEVI and one to SCOALA. A_NUME is the only line that refers to another
// field, and the link tests use it.
std::vector<TLinieProfilDiploma> Profil() {
    return {
        LinieTest(QStringLiteral("NUME"), Elevi),
        LinieTest(QStringLiteral("CNP"), Elevi, {}, QStringLiteral("NU"), QStringLiteral("CNP")),
        LinieTest(QStringLiteral("A_NUME"), Elevi, QStringLiteral("F.P.NUME")),
        LinieTest(QStringLiteral("SCOALA"), Scoala),
    };
}

// Each row becomes its values joined by "|". Null becomes "NULL", so it is not confused with empty
// text. Values are trimmed, so padding blanks do not count. For example, {1, null, "X  "} gives
// "1|NULL|X".
QStringList Text(const std::vector<std::vector<QVariant>>& randuri) {
    QStringList texte;
    for (const auto& rand : randuri) {
        QStringList valori;
        for (const QVariant& valoare : rand)
            valori << (valoare.isNull() ? QStringLiteral("NULL") : valoare.toString().trimmed());
        texte << valori.join(u'|');
    }
    return texte;
}

// Every row of every table and every object the program keeps, in a fixed order.
QStringList Instantaneu() {
    // Each query's text comes before its rows, so a difference shows which query changed. The
    // system-table queries also catch changes to tables, columns and keys. GEN_ID with step 0
    // reads the generators without advancing them.
    QStringList tot;
    for (const char* sql :
         {"select VERSIUNE from CONFID_DB", "select * from TABELE order by NUME_TABEL",
          "select * from TIPURI_DE_DATE order by TIP_DE_DATE",
          "select * from PROFIL_DIPLOMA order by COD_FORMULAR, COD_PAGINA, COD_CAMP",
          "select * from \"DATE\" order by COD_CAMP, VALOARE_TEXT",
          "select * from ELEVI order by ID_ELEVI", "select * from SCOALA order by ID_SCOALA",
          "select RDB$RELATION_NAME from RDB$RELATIONS where RDB$SYSTEM_FLAG = 0 order by 1",
          "select RDB$RELATION_NAME, RDB$FIELD_NAME from RDB$RELATION_FIELDS where "
          "RDB$SYSTEM_FLAG = 0 order by 1, 2",
          "select RDB$CONSTRAINT_NAME, RDB$CONSTRAINT_TYPE from RDB$RELATION_CONSTRAINTS "
          "where RDB$CONSTRAINT_TYPE in ('PRIMARY KEY', 'FOREIGN KEY') order by 1",
          "select GEN_ID(G_ID_ELEVI, 0), GEN_ID(G_ID_SCOALA, 0) from RDB$DATABASE"})
        tot << QString::fromLatin1(sql) << Text(Randuri(QString::fromLatin1(sql)));
    return tot;
}

// GEN_ID with step 1 advances G_ID_ELEVI and returns the new value. That value becomes the
// student's key, and the insert is then committed.
int AdaugaElev() {
    TScriere scriere(DM().Tr());
    TInterogare generator(
        QStringLiteral("SELECT GEN_ID(G_ID_ELEVI,1) AS \"ID\" FROM RDB$DATABASE"));
    generator.Executa();
    generator.Urmator();
    const int id = generator.Valoare(0).toInt();
    TInterogare(QStringLiteral("insert into ELEVI (ID_ELEVI) values (:ID)"))
        .Param(QStringLiteral("ID"), id)
        .Executa();
    scriere.Confirma();
    return id;
}

void ScrieNume(int idElev, const QString& camp, const QString& valoare) {
    TScriere scriere(DM().Tr());
    DM().ScrieValoare(FormularTest, PaginaTest, camp, Elevi, idElev, -1, valoare, 256);
    scriere.Confirma();
}

// The first start in a folder without a database.
TEST(PornireDM, PrimaPornireFaceBazaDinSablon) {
    TDosarProgramTest dosar(Profil());
    TDM dm;
    EXPECT_EQ(dm.CaleBazaDeDate(), dosar.CaleBazaDeDate());
    EXPECT_TRUE(QFileInfo::exists(dosar.CaleBazaDeDate()));
    // Startup leaves no transaction open.
    EXPECT_FALSE(DM().Tr().Activa());
    // The engine's lock files live in a folder of this user alone.
    const QFileInfo blocari(qEnvironmentVariable("FIREBIRD_LOCK"));
    EXPECT_TRUE(blocari.isDir());
    // The lock folder must be owned by the user running the program.
    EXPECT_EQ(blocari.ownerId(), getuid());

    EXPECT_EQ(Scalar(QStringLiteral("SELECT VERSIUNE FROM CONFID_DB")).toInt(), 3);
    EXPECT_EQ(Text(Randuri(QStringLiteral("select NUME_TABEL, EXP_DENUMIRE from TABELE order by "
                                          "NUME_TABEL"))),
              QStringList({QStringLiteral("ELEVI|"), QStringLiteral("SCOALA|{F.P.SCOALA}")}));
    QStringList tipuri;
    for (const auto& rand : Randuri(QStringLiteral("select TIP_DE_DATE from TIPURI_DE_DATE")))
        tipuri << rand[0].toString();
    EXPECT_EQ(tipuri, NumeTipuriDeDate());

    // Every line as the file has it, except ONOREZ_SIMILAR, which starts as 'DA'.
    QStringList asteptat;
    // The expected profile rows come from the same lines the file was written from. Each row
    // starts with COD_CAMP, so sorting these texts gives the same order as the query's "order by
    // COD_CAMP".
    for (const TLinieProfilDiploma& l : Profil())
        asteptat << QStringList{l.COD_CAMP,
                                l.SIMILAR_CU,
                                QStringLiteral("DA"),
                                l.ETICHETA_EDITOR,
                                l.FORMULA,
                                l.VIZIBIL,
                                l.TIP_DE_DATE,
                                l.ASOCIAT_CU,
                                l.GRUP,
                                QString::number(l.LATIME_SUGERATA),
                                l.COD_LINIE,
                                QString::number(l.ORDINE)}
                        .join(u'|');
    asteptat.sort();
    EXPECT_EQ(Text(Randuri(QStringLiteral(
                  "select COD_CAMP, SIMILAR_CU, ONOREZ_SIMILAR, ETICHETA_EDITOR, FORMULA, VIZIBIL, "
                  "TIP_DE_DATE, ASOCIAT_CU, GRUP, LATIME_SUGERATA, COD_LINIE, ORDINE from "
                  "PROFIL_DIPLOMA order by COD_CAMP"))),
              asteptat);

    // For each table the test checks four things: the table exists; its generator starts at 0;
    // PK_<table> is a primary key; and DATE has the columns ID_<table> and IDF_<table>.
    for (const QString& tabel : {Elevi, Scoala}) {
        EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RDB$RELATIONS where "
                                        "RDB$RELATION_NAME = '%1'")
                             .arg(tabel))
                      .toInt(),
                  1);
        EXPECT_EQ(Scalar(QStringLiteral("select GEN_ID(G_ID_%1, 0) from RDB$DATABASE").arg(tabel))
                      .toInt(),
                  0);
        EXPECT_EQ(Text(Randuri(QStringLiteral(
                                   "select RDB$CONSTRAINT_TYPE from RDB$RELATION_CONSTRAINTS where "
                                   "RDB$CONSTRAINT_NAME = 'PK_%1' and RDB$RELATION_NAME = '%1'")
                                   .arg(tabel))),
                  QStringList{QStringLiteral("PRIMARY KEY")});
        for (const QString& coloana : {QStringLiteral("ID_"), QStringLiteral("IDF_")})
            EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RDB$RELATION_FIELDS where "
                                            "RDB$RELATION_NAME = 'DATE' and RDB$FIELD_NAME = "
                                            "'%1%2'")
                                 .arg(coloana, tabel))
                          .toInt(),
                      1);
        // Deleting a record deletes its values and the rows that link to it.
        for (const QString& sufix : {QStringLiteral("_1"), QStringLiteral("_2")})
            EXPECT_EQ(
                Text(Randuri(QStringLiteral(
                                 "select r.RDB$DELETE_RULE from RDB$REF_CONSTRAINTS r join "
                                 "RDB$RELATION_CONSTRAINTS c on c.RDB$CONSTRAINT_NAME = "
                                 "r.RDB$CONST_NAME_UQ where r.RDB$CONSTRAINT_NAME = 'FK_%1%2' and "
                                 "c.RDB$RELATION_NAME = '%1'")
                                 .arg(tabel, sufix))),
                QStringList{QStringLiteral("CASCADE")});
    }
}

// A start with an unchanged profile leaves the snapshot exactly as it was. After the file is
// edited, only some columns of the NUME line follow it.
TEST(PornireDM, APornireUlterioaraSchimbaDoarColoanelePrecizateAleProfilului) {
    TDosarProgramTest dosar(Profil());
    QStringList inainte;
    {
        TDM dm;
        ScrieNume(AdaugaElev(), QStringLiteral("NUME"), QStringLiteral("POPESCU"));
        inainte = Instantaneu();
    }
    {
        TDM dm;
        EXPECT_EQ(Instantaneu(), inainte);
    }

    std::vector<TLinieProfilDiploma> schimbat = Profil();
    schimbat[0].ETICHETA_EDITOR = QStringLiteral("[Elev]Numele");
    schimbat[0].ONOREZ_SIMILAR = QStringLiteral("NU");
    schimbat[0].SIMILAR_CU = QStringLiteral("F.P.CNP");
    schimbat[0].ORDINE = 99;
    schimbat[0].LATIME_SUGERATA = 7;
    schimbat[0].COD_LINIE = QStringLiteral("L1");
    dosar.ScrieProfil(schimbat);
    TDM dm;
    // The file says ONOREZ_SIMILAR is NU, but the row keeps DA. The other five columns take the
    // file's new values.
    EXPECT_EQ(Text(Randuri(QStringLiteral(
                  "select SIMILAR_CU, ONOREZ_SIMILAR, ETICHETA_EDITOR, ORDINE, LATIME_SUGERATA, "
                  "COD_LINIE from PROFIL_DIPLOMA where COD_CAMP = 'NUME'"))),
              QStringList{QStringLiteral("F.P.CNP|DA|[Elev]Numele|99|7|L1")});
    QStringList dupa = Instantaneu();
    // Every snapshot line except the NUME profile row must match. That row is the line starting
    // with F, P and NUME, the profile query's first three columns.
    EXPECT_EQ(dupa.size(), inainte.size());
    for (qsizetype i = 0; i < qMin(dupa.size(), inainte.size()); ++i) {
        if (!dupa[i].startsWith(QStringLiteral("F|P|NUME|"))) {
            EXPECT_EQ(dupa[i], inainte[i]);
        }
    }
}

// Removing A_NUME from the file removes its profile row, which leaves three. Its stored value
// "ION" stays in DATE.
TEST(PornireDM, OLinieScoasaDinProfilDispareIarValorileEiRaman) {
    TDosarProgramTest dosar(Profil());
    {
        TDM dm;
        ScrieNume(AdaugaElev(), QStringLiteral("A_NUME"), QStringLiteral("ION"));
    }
    std::vector<TLinieProfilDiploma> fara = Profil();
    fara.erase(fara.begin() + 2);
    dosar.ScrieProfil(fara);
    TDM dm;
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from PROFIL_DIPLOMA where COD_CAMP = "
                                    "'A_NUME'"))
                  .toInt(),
              0);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from PROFIL_DIPLOMA")).toInt(), 3);
    EXPECT_EQ(Scalar(QStringLiteral("select VALOARE_TEXT from \"DATE\" where COD_CAMP = "
                                    "'A_NUME'"))
                  .toString(),
              QStringLiteral("ION"));
}

// NU is set in the database, and the restart does not reset it to DA.
TEST(PornireDM, AlegereaUtilizatoruluiPentruLegaturaRamaneLaRepornire) {
    TDosarProgramTest dosar(Profil());
    {
        TDM dm;
        ExecutaSiConfirma(QStringLiteral(
            "update PROFIL_DIPLOMA set ONOREZ_SIMILAR = 'NU' where COD_CAMP = 'A_NUME'"));
    }
    TDM dm;
    EXPECT_EQ(Scalar(QStringLiteral("select ONOREZ_SIMILAR from PROFIL_DIPLOMA where COD_CAMP = "
                                    "'A_NUME'"))
                  .toString(),
              QStringLiteral("NU"));
}

// A field's values over all students are asked by its codes: a database made before their index
// gets it at its next start, and keeps its values.
TEST(PornireDM, OBazaFaraIndexulCodurilorIlPrimeste) {
    TDosarProgramTest dosar(Profil());
    const QString areIndex = QStringLiteral(
        "select count(*) from RDB$INDEX_SEGMENTS where RDB$INDEX_NAME = 'IX_DATE_COD'");
    {
        TDM dm;
        // The index has three segments.
        EXPECT_EQ(Scalar(areIndex).toInt(), 3);
        ScrieNume(AdaugaElev(), QStringLiteral("CNP"), QStringLiteral("1940512123456"));
    }
    {
        // Dropped on a connection of its own: the program's has statements that use the index.
        QSqlDatabase baza = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), "fara-index");
        baza.setDatabaseName(dosar.CaleBazaDeDate());
        baza.setUserName(QStringLiteral("sysdba"));
        ASSERT_TRUE(baza.open()) << baza.lastError().text().toStdString();
        baza.transaction();
        QSqlQuery sterge(baza);
        EXPECT_TRUE(sterge.exec(QStringLiteral("DROP INDEX IX_DATE_COD")));
        baza.commit();
        QSqlQuery numara(baza);
        numara.exec(areIndex);
        numara.next();
        EXPECT_EQ(numara.value(0).toInt(), 0);
    }
    // The index is gone at this point, and the next start must create it again without losing the
    // CNP value.
    QSqlDatabase::removeDatabase(QStringLiteral("fara-index"));
    TDM dm;
    EXPECT_EQ(Scalar(areIndex).toInt(), 3);
    EXPECT_EQ(Scalar(QStringLiteral("select VALOARE_TEXT from \"DATE\" where COD_CAMP = 'CNP'"))
                  .toString(),
              QStringLiteral("1940512123456"));
}

TEST(PornireDM, OBazaExistentaNuEsteSuprascrisaDeSablon) {
    TDosarProgramTest dosar(Profil());
    int id = 0;
    {
        TDM dm;
        id = AdaugaElev();
        // The name has Romanian diacritics, so the read back also checks that non-ASCII text
        // survives a restart.
        ScrieNume(id, QStringLiteral("NUME"), QStringLiteral("ȘTEFĂNESCU Ţuţu"));
    }
    TDM dm;
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from ELEVI")).toInt(), 1);
    EXPECT_EQ(DM().ValoareCamp(FormularTest, PaginaTest, QStringLiteral("NUME"), id, -1),
              QStringLiteral("ȘTEFĂNESCU Ţuţu"));
}

TEST(PornireDM, FaraBazaSiFaraSablonUtilizatorulAflaSiProgramulSeOpreste) {
    // No template is written. The start must end the program with exit code 1 and one message
    // naming both paths.
    TDosarProgramTest dosar(Profil(), /*cuBlank=*/false);
    MesajeInregistrate mesaje;
    int cod = 0;
    try {
        TDM dm;
    } catch (const TIesireProgram& iesire) {
        cod = iesire.Cod();
    }
    EXPECT_EQ(cod, 1);
    const QString baza = QDir::toNativeSeparators(dosar.CaleBazaDeDate());
    const QString blank = QDir::toNativeSeparators(dosar.Cale(QStringLiteral("BLANK.FDB")));
    EXPECT_EQ(mesaje.Texte,
              QStringList{QStringLiteral("Nu exista baza de date curenta si nu gasesc baza de date "
                                         "\"BLANK\" pentru initializare.\r\nDB Curent:") +
                          baza + QStringLiteral("\r\nDB Blank:") + blank});
    // The DB folder is created before the template is found missing, but no database file is left.
    EXPECT_TRUE(QFileInfo(dosar.Cale(QStringLiteral("DB"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(dosar.CaleBazaDeDate()));
    EXPECT_FALSE(ExistaDM());
}

// SIGTERM from outside ends the event loop, and the database then closes; the engine's own
// handler would have shut the engine down under the program, which then hangs when it detaches.
TEST(PornireDM, SemnalulDeOprireInchideAplicatiaSiBaza) {
    TDosarProgramTest dosar(Profil());
    auto dm = std::make_unique<TDM>();
    bool expirat = false;
    // The signal is sent on the first pass of the event loop. The 20-second timer only marks a
    // hang, so expirat staying false shows that the signal ended exec().
    QTimer::singleShot(0, [] { ::kill(::getpid(), SIGTERM); });
    QTimer::singleShot(20000, [&] {
        expirat = true;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    EXPECT_FALSE(expirat);
    dm.reset();
    EXPECT_FALSE(ExistaDM());
}

// Run by the test below in a second process, on the folder it names.
TEST(PornireDM, AlDoileaProgramPeAceeasiBaza) {
    const QString dosar = qEnvironmentVariable("CERTALIV_DOSAR_AL_DOILEA");
    if (dosar.isEmpty())
        GTEST_SKIP() << "only as the second program of AlDoileaProgramEsteRefuzat";
    InregistreazaClaseleDeTest();
    SeteazaDosarProgram(dosar);
    const QString mesaj = MesajulErorii([] { TDM dm; });
    // The error is printed to standard output, where the parent test reads it.
    std::printf("eroare: %s\n", qPrintable(mesaj));
}

// A second program on a database in use is told in Romanian which program holds it (here this
// test program; the certificate's own programs are named in certaliv-pdf's tests).
TEST(PornireDM, AlDoileaProgramEsteRefuzat) {
    TDosarProgramTest dosar(Profil());
    // This dm holds the database open while the second process tries to start on it.
    TDM dm;
    const QFileInfo inainte(dosar.CaleBazaDeDate());

    QProcess alDoilea;
    QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
    mediu.insert(QStringLiteral("CERTALIV_DOSAR_AL_DOILEA"), dosar.Cale(QString()));
    alDoilea.setProcessEnvironment(mediu);
    // Merged channels let one read collect everything the child wrote.
    alDoilea.setProcessChannelMode(QProcess::MergedChannels);
    alDoilea.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=PornireDM.AlDoileaProgramPeAceeasiBaza")});
    ASSERT_TRUE(alDoilea.waitForFinished(60000));
    const QString iesire = QString::fromUtf8(alDoilea.readAll());
    // The child only prints the refusal and passes, so exit code 0 is expected. The refusal itself
    // shows in the output.
    EXPECT_EQ(alDoilea.exitCode(), 0) << iesire;
    EXPECT_TRUE(
        iesire.contains(QStringLiteral("eroare: Baza de date \"%1\" este deschisa de alt "
                                       "program (%2). Inchideti-l si incercati din nou.")
                            .arg(dosar.CaleBazaDeDate(),
                                 QFileInfo(QCoreApplication::applicationFilePath()).fileName())))
        << iesire;

    const QFileInfo dupa(dosar.CaleBazaDeDate());
    // An unchanged size and modification time show that the refused start wrote nothing to the
    // database.
    EXPECT_EQ(dupa.size(), inainte.size());
    EXPECT_EQ(dupa.lastModified(), inainte.lastModified());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT VERSIUNE FROM CONFID_DB")).toInt(), 3);
}

// A damaged template is copied on the first start, refused, and its copy removed: once the
// template is mended, the next start works. The message names the template.
TEST(PornireDM, CopiaUnuiSablonDeterioratNuRamane) {
    TDosarProgramTest dosar(Profil());
    const QString sablon = dosar.Cale(QStringLiteral("BLANK.FDB"));
    // The good template is set aside as ".bun", and a 64 KiB file of 'x' bytes takes its place.
    QFile::rename(sablon, sablon + QStringLiteral(".bun"));
    {
        QFile f(sablon);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(64 * 1024, 'x'));
    }
    const QString mesaj = MesajulErorii([] { TDM dm; });
    EXPECT_TRUE(mesaj.startsWith(
        QStringLiteral("Baza de date sablon \"%1\" este deteriorata: ").arg(sablon)))
        << mesaj;
    // The refused copy is removed, so the next start after the template is restored copies it
    // afresh.
    EXPECT_FALSE(QFileInfo::exists(dosar.CaleBazaDeDate()));
    EXPECT_FALSE(ExistaDM());

    QFile::remove(sablon);
    QFile::rename(sablon + QStringLiteral(".bun"), sablon);
    TDM dm;
    EXPECT_EQ(Scalar(QStringLiteral("SELECT VERSIUNE FROM CONFID_DB")).toInt(), 3);
}

// A profile file that reads but has no line is damaged: it would empty the profile table. The
// database stays as it was.
TEST(PornireDM, ProfilulFaraLiniiEsteRefuzat) {
    TDosarProgramTest dosar(Profil());
    QStringList inainte;
    {
        TDM dm;
        inainte = Instantaneu();
    }
    // An empty profile is refused. After the good profile is written back, the snapshot matches
    // the one taken before.
    dosar.ScrieProfil({});
    const QString mesaj = MesajulErorii([] { TDM dm; });
    EXPECT_EQ(mesaj, QStringLiteral("Profilul diplomei \"%1\" este deteriorat: nu are nici o "
                                    "linie.")
                         .arg(dosar.Cale(QStringLiteral("TEST.binprof"))));
    dosar.ScrieProfil(Profil());
    TDM dm;
    EXPECT_EQ(Instantaneu(), inainte);
}

// The first start in a folder that cannot take the database, or from a template that cannot be
// read: the message says which folder or file and why, not the engine's "No such file".
TEST(PornireDM, PrimaPornireSpuneDeCeNuPoateFaceBaza) {
    const bool radacina = ::getuid() == 0;
    // Each case damages a fresh folder and gives the message expected for it. doarFaraRadacina
    // marks cases that are skipped when running as root.
    const struct {
        const char* nume;
        std::function<void(TDosarProgramTest&)> strica;
        std::function<QString(TDosarProgramTest&)> mesaj;
        bool doarFaraRadacina;
    } cazuri[] = {
        {"DB este un fisier",
         [](TDosarProgramTest& d) {
             // A plain file named DB stands where the database folder must be created.
             QFile f(d.Cale(QStringLiteral("DB")));
             f.open(QIODevice::WriteOnly);
         },
         [](TDosarProgramTest& d) {
             return QStringLiteral("Nu pot crea dosarul bazei de date \"%1\": o parte a caii "
                                   "nu este un dosar.")
                 .arg(d.Cale(QStringLiteral("DB")));
         },
         false},
        {"sablonul este un dosar",
         [](TDosarProgramTest& d) {
             QFile::remove(d.Cale(QStringLiteral("BLANK.FDB")));
             // After the file is removed, the template's path becomes a folder.
             QDir().mkpath(d.Cale(QStringLiteral("BLANK.FDB")));
         },
         [](TDosarProgramTest& d) {
             return QStringLiteral("Nu pot citi baza de date sablon \"%1\": este un dosar, nu "
                                   "un fisier.")
                 .arg(d.Cale(QStringLiteral("BLANK.FDB")));
         },
         false},
        // Permissions bind every user but the administrator.
        {"sablonul nu poate fi citit",
         [](TDosarProgramTest& d) {
             // With no permissions, only the administrator could still read the template.
             QFile::setPermissions(d.Cale(QStringLiteral("BLANK.FDB")), {});
         },
         [](TDosarProgramTest& d) {
             return QStringLiteral("Nu pot citi baza de date sablon \"%1\": nu aveti drept de "
                                   "acces.")
                 .arg(d.Cale(QStringLiteral("BLANK.FDB")));
         },
         true},
    };
    for (const auto& caz : cazuri) {
        if (caz.doarFaraRadacina && radacina)
            continue;
        TDosarProgramTest dosar(Profil());
        caz.strica(dosar);
        EXPECT_EQ(MesajulErorii([] { TDM dm; }), caz.mesaj(dosar)) << caz.nume;
        // No partial database is left behind by a failed first start.
        EXPECT_FALSE(QFileInfo::exists(dosar.CaleBazaDeDate())) << caz.nume;
        QFile::setPermissions(dosar.Cale(QString()),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// Where the program keeps what it writes: beside itself (portable) or, installed, in the user's
// own data folder.
TEST(DosarDate, RegulaLoculuiDatelor) {
    struct TCaz {
        bool areDosarDB, marcatInstalat, seScrie;
        TLocDate loc;
    };
    // The mark always sends data to the user's folder. Without it, an existing DB folder or a
    // writable program folder keeps the data beside the program. Only {false, false, false}, with
    // no DB folder and a folder that cannot be written, falls to the user's folder.
    const TCaz cazuri[] = {
        {false, false, true, TLocDate::Program},    {true, false, true, TLocDate::Program},
        {true, false, false, TLocDate::Program},    {false, false, false, TLocDate::Utilizator},
        {false, true, true, TLocDate::Utilizator},  {true, true, true, TLocDate::Utilizator},
        {false, true, false, TLocDate::Utilizator},
    };
    for (const TCaz& caz : cazuri)
        EXPECT_EQ(AlegeLoculDatelor(caz.areDosarDB, caz.marcatInstalat, caz.seScrie), caz.loc)
            << caz.areDosarDB << caz.marcatInstalat << caz.seScrie;
}

TEST(PornireDM, ProgramulInstalatTineBazaInDosarulUtilizatorului) {
    const bool radacina = geteuid() == 0;
    // The two ways a program folder looks installed: a mark file, or a folder the user cannot
    // write.
    const std::vector<std::pair<const char*, std::function<void(TDosarProgramTest&)>>> cazuri = {
        {"marcat de pachet",
         [](TDosarProgramTest& d) {
             // An empty file is enough, because the mark only has to exist.
             QFile marcaj(d.Cale(NumeMarcajInstalare()));
             ASSERT_TRUE(marcaj.open(QIODevice::WriteOnly));
         }},
        {"dosar doar pentru citire",
         [](TDosarProgramTest& d) {
             QFile::setPermissions(d.Cale(QString()), QFile::ReadOwner | QFile::ExeOwner);
         }},
    };
    for (const auto& [nume, instaleaza] : cazuri) {
        // The administrator writes everywhere; only the package's mark tells him apart.
        if (radacina && std::string(nume) == "dosar doar pentru citire")
            continue;
        TDosarProgramTest dosar(Profil());
        instaleaza(dosar);
        const QString asteptata = DosarDateUtilizator() + QStringLiteral("/DB/TEST.FDB");
        {
            TDM dm;
            EXPECT_EQ(dm.CaleBazaDeDate(), asteptata) << nume;
            EXPECT_TRUE(QFileInfo::exists(asteptata)) << nume;
            EXPECT_FALSE(QFileInfo::exists(dosar.Cale(QStringLiteral("DB")))) << nume;
            EXPECT_EQ(Scalar(QStringLiteral("SELECT VERSIUNE FROM CONFID_DB")).toInt(), 3);
        }
        // Write access is given back to the owner, and the user data folder is removed, so each
        // case starts with no database.
        QFile::setPermissions(dosar.Cale(QString()),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(DosarDateUtilizator()).removeRecursively();
    }
    // A program folder that can be written, without the mark, stays portable.
    TDosarProgramTest portabil(Profil());
    { TDM dm; }
    // The portable case comes last, and its data folder is the program folder itself.
    EXPECT_EQ(DosarDate(), DosarProgram());
    EXPECT_TRUE(QFileInfo::exists(portabil.CaleBazaDeDate()));
}
} // namespace
