#pragma once

#include "util/Eroare.h"

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlError;
class TTranzactie;

// The text of a database error as the user reads it: the library's own message.
QString MesajSql(const QSqlError& eroare);

// A database error with the engine's SQL code, so a caller can tell a conflict with another
// program's write from any other failure.
class EroareSql : public Eroare {
public:
    EroareSql(QString mesaj, int codSql)
        : Eroare(std::move(mesaj))
        , codSql_(codSql) {}
    int CodSql() const { return codSql_; }
    // Another program's transaction changed or holds the same rows ("deadlock", "update
    // conflicts with concurrent update", "lock conflict").
    bool EsteConflict() const { return codSql_ == -913 || codSql_ == -901; }

private:
    int codSql_;
};

// Throws the error of a statement or transaction of the data module's connection: an
// EroareSql, or, when the connection to the server was lost, the user's message about it (the
// next transaction connects again).
[[noreturn]] void AruncaEroareSql(const QSqlError& eroare);

// One SQL statement on the data module's connection, prepared once and executed any number of
// times inside the active transaction; refused when no transaction is active. Parameters are
// bound by name (":NUME" in the text). Every failure is an Eroare with the library's message.
// Writes go through here so the per-transaction caches of the data module know of them.
class TInterogare {
public:
    explicit TInterogare(const QString& sql);
    TInterogare(const TInterogare&) = delete;
    TInterogare& operator=(const TInterogare&) = delete;

    // A null QString is bound as an empty text, never as NULL; a null QVariant binds NULL.
    TInterogare& Param(const QString& nume, const QVariant& valoare);
    TInterogare& Executa();
    bool Urmator();

    QVariant Valoare(int coloana) const { return interogare_.value(coloana); }
    QVariant Valoare(const QString& coloana) const { return interogare_.value(Coloana(coloana)); }
    // The column's text, empty for NULL.
    QString Text(const QString& coloana) const { return Valoare(coloana).toString(); }
    // The column's position in the rows; a name the statement does not return is an error.
    int Coloana(const QString& nume) const;
    int NumarColoane() const;
    QString NumeColoana(int coloana) const;
    // The rows the last execution of an INSERT, UPDATE or DELETE changed.
    int RanduriAfectate() const { return interogare_.numRowsAffected(); }

    const QString& Sql() const { return sql_; }

private:
    void CitesteColoanele() const;

    TTranzactie& tranzactie_;
    QString sql_;
    QSqlQuery interogare_;
    mutable int numarColoane_ = -1;
    mutable QHash<QString, int> coloane_;
    mutable QStringList numeColoane_;
};
