/*
 * Creates a new Firebird database and fills it from a schema text. CreeazaBazaDeDate splits the
 * schema first, so a malformed schema fails before anything is created. Then TBazaNoua creates the
 * database, runs each statement in its own transaction and detaches. TBazaNoua's calls all share
 * its status array and attachment handle.
 */
#include "store/BazaNoua.h"

#include "store/Firebird.h"
#include "util/Eroare.h"
#include "util/Semnale.h"

#include <QFile>
#include <ibase.h>

namespace {
// Joins each message fb_interpret reads from the status vector, with " - " between them, as the
// call advances the cursor.
QString MesajFirebird(const ISC_STATUS* stare) {
    QString mesaj;
    char text[512];
    const ISC_STATUS* cursor = stare;
    while (fb_interpret(text, sizeof text, &cursor)) {
        if (!mesaj.isEmpty())
            mesaj += QStringLiteral(" - ");
        mesaj += QString::fromUtf8(text);
    }
    return mesaj;
}

// A text as an SQL string literal.
QByteArray Literal(const QString& text) {
    // Single quotes inside are doubled, so it's becomes 'it''s'.
    return '\'' + QString(text).replace(u'\'', QStringLiteral("''")).toUtf8() + '\'';
}

class TBazaNoua {
public:
    TBazaNoua(const QString& conexiune, const QString& utilizator, const QString& parola) {
        const QByteArray sql = "CREATE DATABASE " + Literal(conexiune) + " USER " +
                               Literal(utilizator) + " PASSWORD " + Literal(parola) +
                               " PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8";
        isc_tr_handle tranzactie = 0;
        // CREATE DATABASE runs outside any transaction and leaves baza_ attached to the new
        // database for the calls that follow.
        if (isc_dsql_execute_immediate(stare_, &baza_, &tranzactie, 0, sql.constData(),
                                       SQL_DIALECT_V6, nullptr))
            throw Eroare(QStringLiteral("CREATE DATABASE: ") + MesajFirebird(stare_));
    }
    ~TBazaNoua() {
        if (baza_)
            isc_detach_database(stare_, &baza_);
    }
    TBazaNoua(const TBazaNoua&) = delete;
    TBazaNoua& operator=(const TBazaNoua&) = delete;

    void Executa(const TInstructiuneSchema& instructiune) {
        const QByteArray sql = instructiune.Sql.toUtf8();
        isc_tr_handle tranzactie = 0;
        // Each statement is committed before the next one runs; the chain stops at the first call
        // that fails.
        if (!isc_start_transaction(stare_, &tranzactie, 1, &baza_, 0, nullptr) &&
            !isc_dsql_execute_immediate(stare_, &baza_, &tranzactie, 0, sql.constData(),
                                        SQL_DIALECT_V6, nullptr) &&
            !isc_commit_transaction(stare_, &tranzactie))
            return;
        // The message is read before the rollback, which writes its own result into the same
        // status array.
        const QString mesaj = MesajFirebird(stare_);
        if (tranzactie)
            isc_rollback_transaction(stare_, &tranzactie);
        throw Eroare(QStringLiteral("randul %1: %2").arg(instructiune.Rand).arg(mesaj));
    }

    // Detaching here lets a failure reach the caller; the destructor detaches only when Inchide
    // was never reached.
    void Inchide() {
        if (isc_detach_database(stare_, &baza_))
            throw Eroare(MesajFirebird(stare_));
    }

private:
    ISC_STATUS_ARRAY stare_{};
    isc_db_handle baza_ = 0;
};
} // namespace

std::vector<TInstructiuneSchema> InstructiuniSchema(const QString& schema) {
    std::vector<TInstructiuneSchema> instructiuni;
    TInstructiuneSchema curenta;
    QChar ghilimea;
    int rand = 1;
    for (qsizetype i = 0; i < schema.size(); ++i) {
        const QChar c = schema[i];
        if (!ghilimea.isNull()) {
            if (c == ghilimea)
                ghilimea = QChar();
        } else if (c == u'-' && i + 1 < schema.size() && schema[i + 1] == u'-') {
            while (i < schema.size() && schema[i] != u'\n')
                ++i;
            ++rand;
            curenta.Sql += u'\n';
            continue;
        } else if (c == u'\'' || c == u'"') {
            // Inside quotes, ';' and "--" are plain text; a doubled quote closes and reopens, so
            // 'it''s' stays one literal.
            ghilimea = c;
        } else if (c == u';') {
            if (!curenta.Sql.trimmed().isEmpty())
                instructiuni.push_back({curenta.Sql.trimmed(), curenta.Rand});
            curenta = {};
            continue;
        }
        // For "-- x\nSELECT 1;" the comment moves rand to 2, so Rand becomes 2.
        if (curenta.Sql.trimmed().isEmpty() && !c.isSpace())
            curenta.Rand = rand;
        curenta.Sql += c;
        if (c == u'\n')
            ++rand;
    }
    if (!ghilimea.isNull())
        throw Eroare(QStringLiteral("ghilimele neinchise la sfarsitul schemei"));
    if (!curenta.Sql.trimmed().isEmpty())
        throw Eroare(QStringLiteral("randul %1: instructiune fara \";\"").arg(curenta.Rand));
    return instructiuni;
}

QString SchemaBlank() {
    QFile fisier(QStringLiteral(":/schema/BLANK.sql"));
    if (!fisier.open(QIODevice::ReadOnly))
        throw Eroare(QStringLiteral("Programul nu contine schema bazei de date BLANK"));
    return QString::fromUtf8(fisier.readAll());
}

void CreeazaBazaDeDate(const QString& conexiune, const QString& utilizator, const QString& parola,
                       const QString& schema) {
    const std::vector<TInstructiuneSchema> instructiuni = InstructiuniSchema(schema);
    PregatesteFirebird();
    TBazaNoua baza(conexiune, utilizator, parola);
    // The engine puts its own signal handlers in place at every connection.
    OpresteLaSemnal();
    for (const TInstructiuneSchema& instructiune : instructiuni)
        baza.Executa(instructiune);
    baza.Inchide();
}
