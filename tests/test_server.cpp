// The database shared by the office on a Firebird server: a server of the test's own, started on
// a free port, and programs of this test and of its child processes working on it at once.

#include "Ajutor.h"
#include "AjutorFerestre.h"
#include "DateCertificat.h"
#include "MasuraPdf.h"
#include "ProgramTemporar.h"
#include "ServerFirebird.h"
#include "app/ListaElevi.h"
#include "entry/AdaugaElev.h"
#include "settings/ConfigurareBazaDeDate.h"
#include "settings/RegistruUtilizator.h"
#include "store/BazaNoua.h"
#include "store/DM.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {
const QString Formular = QStringLiteral("CertificatAbsolvireCicluInfLiceu");
const QString Pagina = QStringLiteral("FATA");

QStringList Aratati(const TListaElevi& lista) {
    return TexteAratate(*lista.VT->model());
}

QString NumeElev(int id) {
    return DM().ValoareCamp(Formular, Pagina, QStringLiteral("C_NUME_L1"), id, -1);
}

// The child processes find the server database in their environment.
QStringList MediuCopil(const TBazaDeDate& baza, const QString& pas) {
    return {QStringLiteral("CERTALIV_TEST_BAZA=") + baza.Descriere(),
            QStringLiteral("CERTALIV_TEST_PAS=") + pas};
}
TBazaDeDate BazaCopil() {
    TBazaDeDate baza = BazaDinText(qEnvironmentVariable("CERTALIV_TEST_BAZA"));
    baza.Utilizator = QStringLiteral("SYSDBA");
    baza.Parola = TServerFirebird::Parola;
    return baza;
}
QString PasCopil() {
    return qEnvironmentVariable("CERTALIV_TEST_PAS");
}

// What a program's start leaves in a database: its tables and columns, schema version, data
// types and profile rows.
QStringList Schema() {
    QStringList schema;
    for (const char* sql :
         {"select trim(RDB$RELATION_NAME) || '.' || trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS "
          "where coalesce(RDB$SYSTEM_FLAG, 0) = 0 order by 1",
          "select trim(RDB$CONSTRAINT_NAME) from RDB$RELATION_CONSTRAINTS where "
          "RDB$CONSTRAINT_NAME starting with 'FK_' or RDB$CONSTRAINT_NAME starting with 'PK_' "
          "order by 1",
          "select trim(RDB$GENERATOR_NAME) from RDB$GENERATORS where "
          "coalesce(RDB$SYSTEM_FLAG, 0) = 0 order by 1",
          "select VERSIUNE from CONFID_DB", "select TIP_DE_DATE from TIPURI_DE_DATE order by 1",
          "select COD_CAMP || ' ' || ONOREZ_SIMILAR from PROFIL_DIPLOMA order by 1"})
        for (const std::vector<QVariant>& rand : Randuri(QString::fromLatin1(sql)))
            schema << rand[0].toString();
    return schema;
}

class Server : public ::testing::Test {
protected:
    void SetUp() override {
        if (!EsteCopil())
            server = std::make_unique<TServerFirebird>();
    }
    std::unique_ptr<TServerFirebird> server;
};

// An empty database made on the server with the engine's own CREATE DATABASE is brought up to
// date at the first start exactly as a local first start does with the template.
TEST_F(Server, BazaGoalaEsteAdusaLaZiLaPrimaPornire) {
    QStringList locala;
    {
        TProgramTemporar program;
        locala = Schema();
    }
    const TBazaDeDate baza = server->Baza(QStringLiteral("goala.fdb"));
    CreeazaBazaDeDate(baza.Descriere(), baza.Utilizator, baza.Parola, QString());
    EXPECT_EQ(VerificaLegatura(baza),
              QStringLiteral("Legatura cu serverul reuseste. Baza de date este goala: programul "
                             "o pregateste la prima pornire."));
    {
        TProgramTemporar program(baza);
        EXPECT_EQ(Schema(), locala);
        EXPECT_EQ(DM().CaleBazaDeDate(), baza.Descriere());
    }
    // A second start changes nothing.
    {
        TProgramTemporar program(baza);
        EXPECT_EQ(Schema(), locala);
    }
    EXPECT_EQ(VerificaLegatura(baza),
              QStringLiteral("Legatura cu serverul reuseste. Baza de date "
                             "este a programului (versiunea 3 a schemei)."));
}

// "Verifica legatura" says why a connection fails, in the user's words, and never the password.
TEST_F(Server, VerificareaSpuneDeCeNuMergeLegatura) {
    const TBazaDeDate buna = server->Baza(QStringLiteral("baza.fdb"));
    CreeazaBazaDeDate(buna.Descriere(), buna.Utilizator, buna.Parola, QString());
    struct TCaz {
        const char* nume;
        std::function<void(TBazaDeDate&)> strica;
        QString motiv;
    };
    const std::vector<TCaz> cazuri = {
        {"parola gresita", [](TBazaDeDate& b) { b.Parola = QStringLiteral("alta-parola"); },
         QStringLiteral("serverul nu accepta utilizatorul sau parola.")},
        {"baza inexistenta",
         [&](TBazaDeDate& b) { b.Cale = server->Cale(QStringLiteral("lipsa.fdb")); },
         QStringLiteral("baza de date nu exista pe server la calea data.")},
        {"alt port", [](TBazaDeDate& b) { b.Port = b.Port == 1 ? 2 : 1; },
         QStringLiteral("serverul nu raspunde.")},
    };
    for (const TCaz& caz : cazuri) {
        TBazaDeDate baza = buna;
        caz.strica(baza);
        const QString mesaj = MesajulErorii([&] { VerificaLegatura(baza); });
        EXPECT_TRUE(mesaj.startsWith(
            QStringLiteral("Nu ma pot conecta la baza de date \"%1\": ").arg(baza.Descriere())))
            << caz.nume << ": " << mesaj;
        EXPECT_TRUE(mesaj.contains(caz.motiv)) << caz.nume << ": " << mesaj;
        EXPECT_FALSE(mesaj.contains(baza.Parola)) << caz.nume;
    }
}

// The window makes the database on the server and keeps the choice, password included, in the
// user's settings, readable by the user alone; the choice counts from the next start.
TEST_F(Server, FereastraCreeazaBazaSiPastreazaAlegerea) {
    QTemporaryDir setari;
    SeteazaFisierRegistru(setari.filePath(QStringLiteral("registru.reg")));
    const TBazaDeDate baza = server->Baza(QStringLiteral("birou.fdb"));
    {
        MesajeInregistrate mesaje(QMessageBox::Yes);
        TConfigurareBazaDeDate fereastra;
        EXPECT_TRUE(fereastra.PeAcestCalculator->isChecked());
        EXPECT_FALSE(fereastra.PanouServer->isEnabled());
        EXPECT_EQ(fereastra.EditParola->echoMode(), QLineEdit::Password);
        fereastra.PeServer->setChecked(true);
        EXPECT_TRUE(fereastra.PanouServer->isEnabled());
        // Nothing happens before the server's fields are filled.
        EXPECT_EQ(MesajulErorii([&] { fereastra.VerificaClick(); }),
                  QStringLiteral("Scrieti numele sau adresa serverului."));
        fereastra.EditServer->setText(baza.Server);
        fereastra.EditPort->setValue(baza.Port);
        fereastra.EditCale->setText(baza.Cale);
        fereastra.EditUtilizator->setText(baza.Utilizator);
        fereastra.EditParola->setText(baza.Parola);
        fereastra.CreeazaClick();
        fereastra.VerificaClick();
        fereastra.OkClick();
        EXPECT_EQ(fereastra.result(), QDialog::Accepted);
        ASSERT_EQ(mesaje.Texte.size(), 4);
        EXPECT_TRUE(mesaje.Texte[0].startsWith(QStringLiteral("Creez pe server baza de date")));
        EXPECT_TRUE(mesaje.Texte[1].contains(QStringLiteral("a fost creata pe server")));
        EXPECT_TRUE(mesaje.Texte[2].contains(QStringLiteral("este a programului")));
        EXPECT_EQ(mesaje.Texte[3], QStringLiteral("Alegerea a fost salvata. Alegerea bazei de "
                                                  "date are efect la urmatoarea pornire a "
                                                  "programului."));
        for (const QString& text : mesaje.Texte)
            EXPECT_FALSE(text.contains(baza.Parola)) << text;
    }
    EXPECT_EQ(CitesteBazaDeDate(), baza);
    EXPECT_EQ(QFile::permissions(FisierRegistru()) &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    // A database that exists already is never made again over it.
    {
        MesajeInregistrate mesaje(QMessageBox::Yes);
        TConfigurareBazaDeDate fereastra;
        EXPECT_TRUE(fereastra.PeServer->isChecked());
        EXPECT_EQ(fereastra.Baza(), baza);
        const QString mesaj = MesajulErorii([&] { fereastra.CreeazaClick(); });
        EXPECT_TRUE(mesaj.startsWith(
            QStringLiteral("Nu pot crea baza de date \"%1\" pe server: ").arg(baza.Descriere())))
            << mesaj;
        fereastra.PeAcestCalculator->setChecked(true);
        fereastra.OkClick();
    }
    EXPECT_FALSE(CitesteBazaDeDate().PeServer);
    SeteazaFisierRegistru(QString());
}

// Two programs on one server database see each other's students: this test's, one in a child
// process, and certaliv-pdf printing from the server.
TEST_F(Server, DouaProgrameVadAceiasiElevi) {
    if (EsteCopil()) {
        TProgramTemporar program(BazaCopil());
        TListaElevi lista;
        lista.IncarcaElevi();
        EXPECT_EQ(Aratati(lista).size(), 1);
        AdaugaElev(ElevComplet(QStringLiteral("2950101123457"), QStringLiteral("Copilescu")), -1);
        return;
    }
    const TBazaDeDate baza = server->Baza(QStringLiteral("birou.fdb"));
    CreeazaBazaDeDate(baza.Descriere(), baza.Utilizator, baza.Parola, SchemaBlank());
    TProgramTemporar program(baza);
    AdaugaElev(ElevComplet(QStringLiteral("1940512123456"), QStringLiteral("Parintescu")), -1);
    TListaElevi lista;
    lista.IncarcaElevi();
    ASSERT_EQ(Aratati(lista).size(), 1);

    const TRezultatCopil copil = RuleazaInCopil(MediuCopil(baza, {}));
    ASSERT_EQ(copil.Cod, 0) << copil.Iesire;
    lista.BtnReincarca->click();
    const QStringList aratati = Aratati(lista);
    ASSERT_EQ(aratati.size(), 2);
    EXPECT_TRUE(aratati.filter(QStringLiteral("Copilescu")).size() == 1) << aratati.join(u'|');

    // certaliv-pdf from the server, its user and password from the engine's own variables.
    QTemporaryDir dosar;
    for (const char* nume : {"CIL2009.binprof", "CIL.bin", "certaliv-pdf"})
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(CERTALIV_DIR_PROGRAM "/") + QString::fromLatin1(nume),
                        dosar.filePath(QString::fromLatin1(nume))));
    QProcess pdf;
    QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
    mediu.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    mediu.insert(QStringLiteral("XDG_CONFIG_HOME"), dosar.filePath(QStringLiteral("config")));
    mediu.insert(QStringLiteral("ISC_USER"), baza.Utilizator);
    mediu.insert(QStringLiteral("ISC_PASSWORD"), baza.Parola);
    pdf.setProcessEnvironment(mediu);
    const QString iesire = dosar.filePath(QStringLiteral("copil.pdf"));
    pdf.start(dosar.filePath(QStringLiteral("certaliv-pdf")),
              {QStringLiteral("--baza"),
               QStringLiteral("127.0.0.1/%1:%2").arg(baza.Port).arg(baza.Cale),
               QStringLiteral("--cnp"), QStringLiteral("2950101123457"), iesire});
    ASSERT_TRUE(pdf.waitForFinished(120000));
    ASSERT_EQ(pdf.exitCode(), 0) << QString::fromUtf8(pdf.readAllStandardError());
    QStringList cuvinte;
    for (const TCuvantPdf& cuvant : CuvintePdf(iesire))
        cuvinte << cuvant.Text;
    EXPECT_TRUE(cuvinte.contains(QStringLiteral("Copilescu"))) << cuvinte.join(u' ');
    // It wrote nothing beside itself: no local database was made.
    EXPECT_FALSE(QFileInfo::exists(dosar.filePath(QStringLiteral("DB"))));
}

// Two secretaries change the same student: the second save is refused with the message and
// leaves the first one's values whole; the student read again saves.
TEST_F(Server, ModificareaConcurentaEsteRefuzata) {
    if (EsteCopil()) {
        TProgramTemporar program(BazaCopil());
        MesajeInregistrate mesaje;
        TAdaugaElev editor;
        editor.EditeazaElev(PasCopil().toInt());
        CompleteazaEditor(*editor.Editor,
                          {{QStringLiteral("C_NUME_L1"), QStringLiteral("Ionescu")}});
        editor.BtnOkClick();
        EXPECT_EQ(editor.result(), QDialog::Accepted);
        EXPECT_EQ(mesaje.Texte, QStringList());
        return;
    }
    const TBazaDeDate baza = server->Baza(QStringLiteral("birou.fdb"));
    CreeazaBazaDeDate(baza.Descriere(), baza.Utilizator, baza.Parola, SchemaBlank());
    TProgramTemporar program(baza);
    const int id =
        AdaugaElev(ElevComplet(QStringLiteral("1800101221144"), QStringLiteral("Popescu")), -1);

    TAdaugaElev editor;
    editor.EditeazaElev(id);
    const TRezultatCopil copil = RuleazaInCopil(MediuCopil(baza, QString::number(id)));
    ASSERT_EQ(copil.Cod, 0) << copil.Iesire;
    const auto randuri = Randuri(QStringLiteral("select COD_CAMP, VALOARE_TEXT from \"DATE\" "
                                                "order by COD_CAMP"));

    CompleteazaEditor(*editor.Editor, {{QStringLiteral("C_NUME_L1"), QStringLiteral("Georgescu")},
                                       {QStringLiteral("C_NUME_L2"), QStringLiteral("Maria")}});
    MesajeInregistrate mesaje;
    const QString mesaj = MesajulErorii([&] { editor.BtnOkClick(); });
    EXPECT_TRUE(mesaj.startsWith(QStringLiteral(
        "Elevul a fost modificat intre timp de alt utilizator; modificarile dumneavoastra nu au "
        "fost salvate.")))
        << mesaj;
    EXPECT_NE(editor.result(), QDialog::Accepted);
    EXPECT_EQ(Randuri(QStringLiteral("select COD_CAMP, VALOARE_TEXT from \"DATE\" order by "
                                     "COD_CAMP")),
              randuri);
    EXPECT_EQ(NumeElev(id), QStringLiteral("Ionescu"));

    // Opened again, the student shows the other's change and saves.
    TAdaugaElev din_nou;
    din_nou.EditeazaElev(id);
    CompleteazaEditor(*din_nou.Editor, {{QStringLiteral("C_NUME_L2"), QStringLiteral("Maria")}});
    din_nou.BtnOkClick();
    EXPECT_EQ(din_nou.result(), QDialog::Accepted);
    EXPECT_EQ(NumeElev(id), QStringLiteral("Ionescu"));
    EXPECT_EQ(DM().ValoareCamp(Formular, Pagina, QStringLiteral("C_NUME_L2"), id, -1),
              QStringLiteral("Maria"));
}

// The server stopped in the middle of the work: the action says the connection is lost and
// changes nothing, the program keeps running, and once the server is back the next action
// connects again.
TEST_F(Server, ServerulOpritInTimpulLucrului) {
    const TBazaDeDate baza = server->Baza(QStringLiteral("birou.fdb"));
    CreeazaBazaDeDate(baza.Descriere(), baza.Utilizator, baza.Parola, SchemaBlank());
    TProgramTemporar program(baza);
    const int id =
        AdaugaElev(ElevComplet(QStringLiteral("1940512123456"), QStringLiteral("Popescu")), -1);
    TListaElevi lista;
    lista.IncarcaElevi();
    const QStringList inainte = Aratati(lista);
    ASSERT_EQ(inainte.size(), 1);

    // Lost in the middle of a save: the message, and nothing of the save stays.
    const QString inMijloc = MesajulErorii([&] {
        TScriere scriere(DM().Tr());
        DM().ScrieValoare(Formular, Pagina, QStringLiteral("C_NUME_L1"), QStringLiteral("ELEVI"),
                          id, -1, QStringLiteral("Vasilescu"), 256);
        server->Opreste();
        DM().ScrieValoare(Formular, Pagina, QStringLiteral("C_NUME_L2"), QStringLiteral("ELEVI"),
                          id, -1, QStringLiteral("Ana"), 256);
        scriere.Confirma();
    });
    EXPECT_TRUE(inMijloc.startsWith(
        QStringLiteral("Legatura cu baza de date \"%1\" s-a pierdut").arg(baza.Descriere())))
        << inMijloc;
    EXPECT_TRUE(inMijloc.contains(QStringLiteral("nimic nu a ramas salvat pe jumatate")));
    EXPECT_FALSE(DM().Tr().Activa());

    // While the server is away every action says so and the list stays as it was.
    for (int incercare = 0; incercare < 2; ++incercare) {
        const QString mesaj = MesajulErorii([&] { lista.Reincarca(); });
        EXPECT_TRUE(mesaj.startsWith(
            QStringLiteral("Nu ma pot conecta din nou la baza de date \"%1\": serverul nu "
                           "raspunde.")
                .arg(baza.Descriere())))
            << mesaj;
        EXPECT_TRUE(
            mesaj.endsWith(QStringLiteral("Programul incearca din nou la urmatoarea actiune.")))
            << mesaj;
        EXPECT_EQ(Aratati(lista), inainte);
    }

    // Back, the next action connects again and finds the student as before the lost save.
    server->Porneste();
    lista.Reincarca();
    EXPECT_EQ(Aratati(lista), inainte);
    EXPECT_EQ(NumeElev(id), QStringLiteral("Popescu"));
    EXPECT_EQ(DM().ValoareCamp(Formular, Pagina, QStringLiteral("C_NUME_L2"), id, -1),
              ElevComplet(QStringLiteral("1940512123456"), QStringLiteral("Popescu"))
                  .value(QStringLiteral("C_NUME_L2")));
    AdaugaValori({{QStringLiteral("C_NUME_L1"), QStringLiteral("Ionescu")}}, id);
    EXPECT_EQ(NumeElev(id), QStringLiteral("Ionescu"));
}
} // namespace
