/*
 * Runs a private Firebird server. The constructor builds a temporary folder linking the installed
 * engine's files and writes a configuration naming a free local port and the folder's own security
 * database. It creates that database with isql-fb, then starts the server. The FIREBIRD
 * environment variable is set for both isql-fb and the server, so both read this folder rather
 * than the system one. Porneste and Opreste can be called again to restart the same server on the
 * same port, and Baza gives connection settings for a database file inside the folder.
 */
#include "ServerFirebird.h"

#include "util/Eroare.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {
const QString DosarMotor = QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0");
const QString ScriptSecuritate = QStringLiteral("/usr/share/firebird/3.0/security.sql");

// Listens on the loopback address without a fixed port, so the system picks an unused one, and
// returns it after the listener closes at the end of this function.
int PortLiber() {
    QTcpServer ascultator;
    if (!ascultator.listen(QHostAddress::LocalHost))
        throw Eroare(QStringLiteral("Nu gasesc un port liber: ") + ascultator.errorString());
    return ascultator.serverPort();
}

void Scrie(const QString& cale, const QByteArray& continut) {
    QFile fisier(cale);
    // Fails when the file cannot be opened or fewer bytes are written than given; empty contents
    // write an empty file.
    if (!fisier.open(QIODevice::WriteOnly) || fisier.write(continut) != continut.size())
        throw Eroare(QStringLiteral("Nu pot scrie ") + cale);
}

bool Raspunde(int port) {
    QTcpSocket proba;
    proba.connectToHost(QHostAddress::LocalHost, port);
    // A connection accepted within 500 ms means the server is listening; the probe socket closes
    // when it goes out of scope.
    return proba.waitForConnected(500);
}
} // namespace

TServerFirebird::TServerFirebird() {
    if (!dosar_.isValid())
        throw Eroare(QStringLiteral("Nu pot crea dosarul serverului: ") + dosar_.errorString());
    // The engine's own files, as the Debian package installs them.
    for (const QString& nume :
         {QStringLiteral("plugins"), QStringLiteral("intl"), QStringLiteral("lib"),
          QStringLiteral("firebird.msg"), QStringLiteral("plugins.conf")})
        if (!QFile::link(DosarMotor + u'/' + nume, dosar_.filePath(nume)))
            throw Eroare(QStringLiteral("Lipseste %1/%2 (pachetul firebird3.0-server)")
                             .arg(DosarMotor, nume));
    port_ = PortLiber();
    const QString securitate = dosar_.filePath(QStringLiteral("security3.fdb"));
    Scrie(dosar_.filePath(QStringLiteral("firebird.conf")),
          QStringLiteral("RemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\n"
                         "SecurityDatabase = %2\nServerMode = Super\n")
              .arg(port_)
              .arg(securitate)
              .toUtf8());
    // An empty databases.conf gives the server no aliases, so databases are named by full path, as
    // Baza does through Cale.
    Scrie(dosar_.filePath(QStringLiteral("databases.conf")), {});

    // The security database, made by the engine's own utility working on the files directly.
    QProcess isql;
    QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
    mediu.insert(QStringLiteral("FIREBIRD"), dosar_.path());
    isql.setProcessEnvironment(mediu);
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-b"),
                                           QStringLiteral("-user"), QStringLiteral("SYSDBA")});
    isql.write(QStringLiteral("create database '%1';\ninput %2;\n"
                              "create user SYSDBA password '%3';\ncommit;\n")
                   .arg(securitate, ScriptSecuritate, Parola)
                   .toUtf8());
    isql.closeWriteChannel();
    // A timeout, crash or non-zero exit throws, with isql-fb's merged output and the process error
    // in the message.
    if (!isql.waitForFinished(120000) || isql.exitStatus() != QProcess::NormalExit ||
        isql.exitCode() != 0)
        throw Eroare(QStringLiteral("isql-fb nu a facut baza de securitate: ") +
                     QString::fromUtf8(isql.readAll()) + isql.errorString());

    server_.setProcessEnvironment(mediu);
    server_.setProcessChannelMode(QProcess::MergedChannels);
    Porneste();
}

TServerFirebird::~TServerFirebird() {
    Opreste();
}

void TServerFirebird::Porneste() {
    server_.start(QStringLiteral("/usr/sbin/firebird"), {});
    if (!server_.waitForStarted(30000))
        throw Eroare(QStringLiteral("Serverul Firebird nu porneste: ") + server_.errorString());
    const QDeadlineTimer termen(120000);
    // Polls every 50 ms. It gives up early if the server process has ended, or after 120 seconds,
    // and reports the server's output.
    while (!Raspunde(port_)) {
        if (server_.state() == QProcess::NotRunning || termen.hasExpired())
            throw Eroare(QStringLiteral("Serverul Firebird nu asculta pe portul %1: %2")
                             .arg(port_)
                             .arg(QString::fromUtf8(server_.readAll())));
        QThread::msleep(50);
    }
}

void TServerFirebird::Opreste() {
    if (server_.state() == QProcess::NotRunning)
        return;
    // Asked to end, the engine may wait a minute for its security database's linger; the
    // databases are written carefully, so ending it at once loses nothing committed.
    server_.kill();
    server_.waitForFinished(60000);
}

QString TServerFirebird::Cale(const QString& nume) const {
    return dosar_.filePath(nume);
}

TBazaDeDate TServerFirebird::Baza(const QString& nume) const {
    TBazaDeDate baza;
    baza.PeServer = true;
    baza.Server = QStringLiteral("127.0.0.1");
    baza.Port = port_;
    baza.Cale = Cale(nume);
    baza.Utilizator = QStringLiteral("SYSDBA");
    baza.Parola = Parola;
    return baza;
}
