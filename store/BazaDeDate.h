#pragma once

#include <QString>

class QSqlDatabase;

// Where the program's database is: the file in the data folder (the default, one program at a
// time), or a database on a Firebird server that several programs use at once.
struct TBazaDeDate {
    bool PeServer = false;
    // The server's name or address, its port, and the database's path or alias on it.
    QString Server;
    int Port = 3050;
    QString Cale;
    QString Utilizator;
    // Kept in the user's settings; never part of a message, a log or Descriere.
    QString Parola;

    // The database as the engine names a remote one, "SERVER/PORT:CALE"; never the password.
    QString Descriere() const;
    bool operator==(const TBazaDeDate&) const = default;
};

inline constexpr int PortFirebird = 3050;

// Points a QIBASE connection at the server database, with texts in UTF-8 as the local one.
void SeteazaConexiunea(QSqlDatabase& conexiune, const TBazaDeDate& baza);

// Reads "SERVER[/PORT]:CALE" (the engine's own form) into a server database without user or
// password; an Eroare says what is wrong with the text.
TBazaDeDate BazaDinText(const QString& text);

// The engine's refusal to connect, in the user's words where the cause is a usual one (server
// unreachable, user or password refused, no such database), else the engine's own text.
QString ExplicaRefuzulServerului(const QString& mesajMotor);

// Tries a connection to a server database of its own and tells the result in Romanian: whether
// the database is the program's (and its schema version), or empty, ready to be prepared at the
// program's next start. A connection that fails is an Eroare saying why.
QString VerificaLegatura(const TBazaDeDate& baza);
