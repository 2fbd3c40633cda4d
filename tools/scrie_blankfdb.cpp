// Writes the blank database BLANK.FDB from its readable schema: creates the file through the
// Firebird client library (the Qt driver cannot run CREATE DATABASE), then runs each statement
// of the schema in a transaction of its own. "--" starts a comment; ";" ends a statement.
// Usage: scrie_blankfdb SCHEMA.sql OUTPUT.FDB

#include "store/BazaNoua.h"
#include "util/Eroare.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication aplicatie(argc, argv);
    const QStringList argumente = aplicatie.arguments();
    if (argumente.size() != 3) {
        std::fprintf(stderr, "folosire: scrie_blankfdb SCHEMA.sql IESIRE.FDB\n");
        return 2;
    }
    const QString iesire = QFileInfo(argumente[2]).absoluteFilePath();
    try {
        QFile fisier(argumente[1]);
        if (!fisier.open(QIODevice::ReadOnly | QIODevice::Text))
            throw Eroare(
                QStringLiteral("Nu pot deschide %1: %2").arg(argumente[1], fisier.errorString()));
        const QString schema = QString::fromUtf8(fisier.readAll());
        QFile::remove(iesire);
        CreeazaBazaDeDate(iesire, QStringLiteral("sysdba"), QStringLiteral("gildpanes"), schema);
    } catch (const Eroare& e) {
        QFile::remove(iesire);
        std::fprintf(stderr, "%s: %s\n", qPrintable(argumente[1]), qPrintable(e.Mesaj()));
        return 1;
    }
    return 0;
}
