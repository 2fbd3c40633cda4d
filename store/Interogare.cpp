/*
 * Runs SQL statements on the data module's connection and turns driver failures into exceptions.
 * Each TInterogare is bound to the data module's transaction when it is built and checks that
 * transaction again before every execution. AruncaEroareSql first checks that the connection still
 * answers, so a lost link is reported as such rather than as an EroareSql. Column names are read
 * on first use, after an execution.
 */
#include "store/Interogare.h"

#include "store/DM.h"
#include "util/Eroare.h"

#include <QSqlError>
#include <QSqlRecord>

QString MesajSql(const QSqlError& eroare) {
    if (!eroare.databaseText().isEmpty())
        return eroare.databaseText();
    return eroare.text();
}

void AruncaEroareSql(const QSqlError& eroare) {
    // A plain Eroare here is not caught by handlers that catch only EroareSql.
    if (ExistaDM() && !DM().ConexiuneVie()) {
        DM().Tr().MarcheazaPierduta();
        throw Eroare(DM().MesajLegaturaPierduta(MesajSql(eroare)));
    }
    bool ok = false;
    // A non-numeric native code becomes 0.
    const int cod = eroare.nativeErrorCode().toInt(&ok);
    throw EroareSql(MesajSql(eroare), ok ? cod : 0);
}

namespace {
TTranzactie& TranzactiaActiva(const QString& sql) {
    TTranzactie& tranzactie = DM().Tr();
    if (!tranzactie.Activa())
        throw Eroare(QStringLiteral("Nici o tranzactie activa pentru: ") + sql);
    return tranzactie;
}
} // namespace

TInterogare::TInterogare(const QString& sql)
    : tranzactie_(TranzactiaActiva(sql))
    , sql_(sql)
    , interogare_(DM().Conexiune()) {
    interogare_.setForwardOnly(true);
    if (!interogare_.prepare(sql_))
        AruncaEroareSql(interogare_.lastError());
}

TInterogare& TInterogare::Param(const QString& nume, const QVariant& valoare) {
    const QString numeParametru = u':' + nume;
    // Binds an empty text instead of the NULL a null QString would give.
    if (valoare.typeId() == QMetaType::QString && valoare.toString().isNull())
        interogare_.bindValue(numeParametru, QString(QLatin1String("")));
    else
        interogare_.bindValue(numeParametru, valoare);
    return *this;
}

TInterogare& TInterogare::Executa() {
    if (!tranzactie_.Activa())
        throw Eroare(QStringLiteral("Nici o tranzactie activa pentru: ") + sql_);
    if (!interogare_.exec())
        AruncaEroareSql(interogare_.lastError());
    // Only statements other than SELECT mark the transaction as written.
    if (!interogare_.isSelect())
        tranzactie_.NoteazaScriere();
    return *this;
}

bool TInterogare::Urmator() {
    if (interogare_.next())
        return true;
    if (interogare_.lastError().isValid())
        AruncaEroareSql(interogare_.lastError());
    return false;
}

// The columns of a prepared statement never change: read once, after the first execution.
void TInterogare::CitesteColoanele() const {
    // Before an execution the query is inactive, so nothing is cached and a later call reads the
    // columns again.
    if (numarColoane_ >= 0 || !interogare_.isActive())
        return;
    const QSqlRecord rand = interogare_.record();
    numarColoane_ = rand.count();
    for (int i = 0; i < numarColoane_; ++i)
        numeColoane_.append(rand.fieldName(i));
    // Filling from the last column down makes a repeated name map to its first position: columns
    // A, B, A give A → 0.
    for (int i = numarColoane_ - 1; i >= 0; --i)
        coloane_.insert(numeColoane_[i], i);
}

int TInterogare::NumarColoane() const {
    CitesteColoanele();
    return qMax(numarColoane_, 0);
}

QString TInterogare::NumeColoana(int coloana) const {
    CitesteColoanele();
    return numeColoane_.value(coloana);
}

int TInterogare::Coloana(const QString& nume) const {
    CitesteColoanele();
    const auto gasita = coloane_.constFind(nume);
    if (gasita == coloane_.constEnd())
        throw Eroare(QStringLiteral("Coloana %1 lipseste din: %2").arg(nume, sql_));
    return *gasita;
}
