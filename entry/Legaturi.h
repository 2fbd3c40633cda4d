#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// A student's link to a record of another table (the school) is one row in "DATE" per field of
// that table, whose IDF_ column names the record. Every function here reads or writes inside
// the active transaction, or a reader of its own.

// The keys of a table's records, in the order the database gives them; the first `cate` of them
// when it is above 0.
std::vector<int> CheiInregistrari(const QString& tabel, int cate = 0);
// The tables other than `numeTabel` that the profile gives fields to.
QStringList TabeleLegate(const QString& numeTabel);
// The record of `tabel` the student is linked to; -1 for none.
int LegaturaElev(int idElev, const QString& tabel);
// The record a student saved without one gets: the table's only record; -1 when the table holds
// none or several.
int InregistrareUnica(const QString& tabel);
// Links the student to record `id` of `tabel` (-1: to none); needs the caller's transaction.
void ScrieLegatura(int idElev, const QString& tabel, int id);
// Links to record `id` of `tabel` the student `idElev`, or every student when it is -1, where it
// has no link to that table; needs the caller's transaction.
void LeagaFaraLegatura(const QString& tabel, int id, int idElev);

// The links a student saved without them gets, read once for many students: to every table it
// links to that holds exactly one record (the school of a school that keeps one record).
class TLegaturiUnice {
public:
    TLegaturiUnice();
    // Links the student (every student when it is -1) to each of those records where it has no
    // link; needs the caller's transaction.
    void Completeaza(int idElev) const;

private:
    std::vector<std::pair<QString, int>> legaturi_;
};
