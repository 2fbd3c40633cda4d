#pragma once

#include "store/BazaDeDate.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A Firebird server of the test's own: the engine's /usr/sbin/firebird run as an ordinary
// process on a free port of this computer, with its configuration, its security database (user
// SYSDBA, password Parola) and its databases in a temporary folder. No system service, no
// administrator rights. Started when made, stopped when gone.
class TServerFirebird {
public:
    TServerFirebird();
    ~TServerFirebird();
    TServerFirebird(const TServerFirebird&) = delete;
    TServerFirebird& operator=(const TServerFirebird&) = delete;

    static inline const QString Parola = QStringLiteral("parola-test");

    // Starts the server and waits until it accepts connections; stops it at once, as a
    // computer switched off or a cable pulled would, and waits until it has ended.
    void Porneste();
    void Opreste();

    int Port() const { return port_; }
    // A database file of the server's folder, and the same as the program names it, with the
    // server's user and password.
    QString Cale(const QString& nume) const;
    TBazaDeDate Baza(const QString& nume) const;

private:
    QTemporaryDir dosar_;
    int port_ = 0;
    QProcess server_;
};
