/*
 * Builds and checks connections to a Firebird server database. BazaDinText parses the engine's
 * "SERVER[/PORT]:CALE" text into a TBazaDeDate, and SeteazaConexiunea applies one to a QIBASE
 * connection. VerificaLegatura opens a throwaway connection under a unique name and lets Verifica
 * classify the database as empty, the program's own or foreign. It then removes the connection and
 * either returns the result text or throws an Eroare built from the reason, with the engine's
 * usual refusals reworded by ExplicaRefuzulServerului.
 */
#include "store/BazaDeDate.h"

#include "store/Firebird.h"
#include "store/Interogare.h"
#include "util/Eroare.h"
#include "util/Semnale.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

QString TBazaDeDate::Descriere() const {
    // For example, Server "srv", Port 3050 and Cale "/d/x.fdb" give "srv/3050:/d/x.fdb". The user
    // and password are left out.
    return QStringLiteral("%1/%2:%3").arg(Server).arg(Port).arg(Cale);
}

void SeteazaConexiunea(QSqlDatabase& conexiune, const TBazaDeDate& baza) {
    conexiune.setHostName(baza.Server);
    conexiune.setPort(baza.Port);
    conexiune.setDatabaseName(baza.Cale);
    conexiune.setUserName(baza.Utilizator);
    conexiune.setPassword(baza.Parola);
    conexiune.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
}

TBazaDeDate BazaDinText(const QString& text) {
    const QString forma =
        QStringLiteral("SERVER[/PORT]:CALE, de exemplu "
                       "secretariat/3050:/var/lib/firebird/3.0/data/certaliv.fdb");
    // The text is split at the first colon, so a path with its own colon stays whole:
    // "srv:C:/d/x.fdb" gives Server "srv" and Cale "C:/d/x.fdb". A colon first (no server) or last
    // (no path) is rejected.
    const qsizetype douaPuncte = text.indexOf(u':');
    if (douaPuncte <= 0 || douaPuncte == text.size() - 1)
        throw Eroare(QStringLiteral("\"%1\" nu este o baza de date de pe server; scrieti %2")
                         .arg(text, forma));
    TBazaDeDate baza;
    baza.PeServer = true;
    baza.Cale = text.mid(douaPuncte + 1);
    baza.Server = text.left(douaPuncte);
    // "srv/3051:/d/x.fdb" gives Port 3051 and Server "srv". Without a slash, Port keeps its
    // default of 3050.
    if (const qsizetype bara = baza.Server.indexOf(u'/'); bara >= 0) {
        bool ok = false;
        baza.Port = baza.Server.mid(bara + 1).toInt(&ok);
        if (!ok || baza.Port <= 0 || baza.Port > 65535)
            throw Eroare(QStringLiteral("\"%1\" nu are un port intre 1 si 65535; scrieti %2")
                             .arg(text, forma));
        baza.Server.truncate(bara);
    }
    // This check runs after the port is cut off, so "/3050:/d/x.fdb" passes the colon test but
    // leaves an empty server and is rejected here.
    if (baza.Server.trimmed().isEmpty())
        throw Eroare(QStringLiteral("\"%1\" nu numeste serverul; scrieti %2").arg(text, forma));
    return baza;
}

// The engine's English text is searched for known phrases, and the first match wins. Any other
// message is returned unchanged.
QString ExplicaRefuzulServerului(const QString& mesajMotor) {
    if (mesajMotor.contains(QStringLiteral("network request")))
        return QStringLiteral("serverul nu raspunde. Verificati numele serverului si portul, "
                              "reteaua, si ca serverul Firebird ruleaza pe acel calculator.");
    if (mesajMotor.contains(QStringLiteral("user name and password")))
        return QStringLiteral("serverul nu accepta utilizatorul sau parola.");
    if (mesajMotor.contains(QStringLiteral("I/O error")) &&
        mesajMotor.contains(QStringLiteral("No such file")))
        return QStringLiteral("baza de date nu exista pe server la calea data. Creati-o din "
                              "fereastra \"Baza de date\" sau cereti-o administratorului.");
    return mesajMotor;
}

namespace {
// What a connection of its own finds at the server database: the result, or why it failed.
struct TVerificare {
    QString Rezultat;
    QString Motiv;
};

TVerificare Verifica(QSqlDatabase& conexiune) {
    const bool deschisa = conexiune.open();
    // The engine puts its own signal handlers in place at every connection.
    OpresteLaSemnal();
    if (!deschisa)
        return {{}, ExplicaRefuzulServerului(MesajSql(conexiune.lastError()))};
    QSqlQuery tabele(conexiune);
    // The query returns one row with two counts: user tables (system flag 0) and tables named
    // CONFID_DB.
    if (!tabele.exec(QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0), "
            "(SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'CONFID_DB') "
            "FROM RDB$DATABASE")) ||
        !tabele.next())
        return {{}, MesajSql(tabele.lastError())};
    // A database with no user tables counts as a success, with an empty Motiv.
    if (tabele.value(0).toInt() == 0)
        return {QStringLiteral("Legatura cu serverul reuseste. Baza de date este goala: "
                               "programul o pregateste la prima pornire."),
                {}};
    // Once user tables exist, a missing CONFID_DB table marks the database as another program's
    // and fails the check.
    if (tabele.value(1).toInt() == 0)
        return {{},
                QStringLiteral("baza de date exista, dar nu este a programului Certaliv (nu are "
                               "tabela CONFID_DB).")};
    QSqlQuery versiune(conexiune);
    // A version that cannot be read does not fail the check; it is reported as "necunoscuta".
    const bool citita =
        versiune.exec(QStringLiteral("SELECT VERSIUNE FROM CONFID_DB")) && versiune.next();
    return {QStringLiteral("Legatura cu serverul reuseste. Baza de date este a programului "
                           "(versiunea %1 a schemei).")
                .arg(citita ? versiune.value(0).toString() : QStringLiteral("necunoscuta")),
            {}};
}
} // namespace

QString VerificaLegatura(const TBazaDeDate& baza) {
    PregatesteFirebird();
    // A fresh unique name keeps this check from replacing an existing connection, since
    // addDatabase replaces any connection with the same name.
    const QString nume = QStringLiteral("Verificare-") + QUuid::createUuid().toString();
    TVerificare verificare;
    {
        // The QSqlDatabase handle lives only inside this block, so no copy remains when
        // removeDatabase runs below.
        QSqlDatabase conexiune = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nume);
        SeteazaConexiunea(conexiune, baza);
        verificare = Verifica(conexiune);
        conexiune.close();
    }
    QSqlDatabase::removeDatabase(nume);
    // An empty Motiv means success; a non-empty one means failure and becomes the Eroare.
    if (!verificare.Motiv.isEmpty())
        throw Eroare(QStringLiteral("Nu ma pot conecta la baza de date \"%1\": %2")
                         .arg(baza.Descriere(), verificare.Motiv));
    return verificare.Rezultat;
}
