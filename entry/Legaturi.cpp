/*
 * Reads and writes a student's links to records of other tables. A link is held as one "DATE" row
 * per profile field of the linked table, with the record's key in that table's IDF_ column. The
 * reading functions open their own reader. ScrieLegatura and LeagaFaraLegatura write in the
 * caller's active transaction and throw without one. TLegaturiUnice uses TabeleLegate and
 * InregistrareUnica once to find the tables linked from ELEVI that hold a single record.
 * Completeaza then fills in those links for one student, or every student, through
 * LeagaFaraLegatura.
 */
#include "entry/Legaturi.h"

#include "store/DM.h"
#include "store/Interogare.h"
#include "util/Eroare.h"

namespace {
const QString Elevi = QStringLiteral("ELEVI");

// Binds the three codes of one profile field and returns the query, so further Param calls chain
// on it.
TInterogare& ParamCod(TInterogare& interogare, const QString& formular, const QString& pagina,
                      const QString& camp) {
    return interogare.Param(QStringLiteral("COD_FORMULAR"), formular)
        .Param(QStringLiteral("COD_PAGINA"), pagina)
        .Param(QStringLiteral("COD_CAMP"), camp);
}
} // namespace

std::vector<int> CheiInregistrari(const QString& tabel, int cate) {
    TCitire citire(DM().Tr());
    TInterogare inregistrari(
        cate > 0 ? QStringLiteral("select first %2 id_%1 as \"ID\" from %1").arg(tabel).arg(cate)
                 : QStringLiteral("select id_%1 as \"ID\" from %1 ").arg(tabel));
    inregistrari.Executa();
    std::vector<int> chei;
    while (inregistrari.Urmator())
        chei.push_back(inregistrari.Valoare(0).toInt());
    return chei;
}

QStringList TabeleLegate(const QString& numeTabel) {
    TCitire citire(DM().Tr());
    TInterogare altele(QStringLiteral("select DISTINCT(ASOCIAT_CU) from PROFIL_DIPLOMA where "
                                      "(ASOCIAT_CU <> :ASOCIAT_CU)"));
    altele.Param(QStringLiteral("ASOCIAT_CU"), numeTabel).Executa();
    QStringList tabele;
    while (altele.Urmator())
        tabele << altele.Valoare(0).toString();
    return tabele;
}

int LegaturaElev(int idElev, const QString& tabel) {
    TCitire citire(DM().Tr());
    TInterogare legatura(
        QStringLiteral("select * from \"DATE\" d, PROFIL_DIPLOMA p where (d.id_elevi = :id) and "
                       "(p.cod_formular = d.cod_formular) and (p.cod_pagina = d.cod_pagina) and "
                       "(p.cod_camp = d.cod_camp) and (p.asociat_cu = :asociat_cu)"));
    legatura.Param(QStringLiteral("id"), idElev)
        .Param(QStringLiteral("asociat_cu"), tabel)
        .Executa();
    // Only the first matching row is read.
    if (!legatura.Urmator())
        return -1;
    // The link column is IDF_ followed by the table name; a missing row and a null link both give
    // -1.
    const QVariant idf = legatura.Valoare(QStringLiteral("IDF_") + tabel);
    return idf.isNull() ? -1 : idf.toInt();
}

int InregistrareUnica(const QString& tabel) {
    // Asking for two keys is enough to tell one record from several: 0 or 2 keys give -1, exactly
    // one gives that key.
    const std::vector<int> chei = CheiInregistrari(tabel, 2);
    return chei.size() == 1 ? chei.front() : -1;
}

void ScrieLegatura(int idElev, const QString& tabel, int id) {
    if (!DM().Tr().Activa())
        throw Eroare(QStringLiteral("Nu am tranzactia deschisa!"));
    // -1 becomes a typed null integer, so the IDF_ column is cleared rather than set to -1.
    const QVariant legatura = id == -1 ? QVariant(QMetaType::fromType<int>()) : id;

    struct TCod {
        QString Formular, Pagina, Camp;
    };
    // The field codes are collected, and their query closed at the block's end, before any write
    // runs.
    std::vector<TCod> coduri;
    {
        TInterogare campuri(QStringLiteral("SELECT COD_FORMULAR, COD_PAGINA, COD_CAMP FROM "
                                           "PROFIL_DIPLOMA WHERE ASOCIAT_CU = :AS"));
        campuri.Param(QStringLiteral("AS"), tabel).Executa();
        while (campuri.Urmator())
            coduri.push_back({campuri.Valoare(0).toString(), campuri.Valoare(1).toString(),
                              campuri.Valoare(2).toString()});
    }
    // The three queries are prepared once and rebound for each field; the count decides between
    // updating the existing row and inserting one.
    TInterogare numara(QStringLiteral(
        "SELECT COUNT(*) AS \"CNT\" FROM \"DATE\" where (COD_FORMULAR=:COD_FORMULAR) and "
        "(COD_PAGINA=:COD_PAGINA) and (COD_CAMP=:COD_CAMP) and (ID_ELEVI=:ID_ELEVI)"));
    TInterogare actualizeaza(
        QStringLiteral("UPDATE \"DATE\" SET IDF_%1 = :ID_NOU where (COD_FORMULAR=:COD_FORMULAR) "
                       "and (COD_PAGINA=:COD_PAGINA) and (COD_CAMP=:COD_CAMP) and "
                       "(ID_ELEVI=:ID_ELEVI)")
            .arg(tabel));
    TInterogare adauga(
        QStringLiteral("INSERT INTO \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, "
                       "VALOARE_NUM, ID_ELEVI, IDF_%1) VALUES (:COD_FORMULAR, :COD_PAGINA, "
                       ":COD_CAMP, :VALOARE_TEXT, :VALOARE_NUM, :ID_ELEVI, :ID_NOU)")
            .arg(tabel));
    for (const TCod& cod : coduri) {
        ParamCod(numara, cod.Formular, cod.Pagina, cod.Camp)
            .Param(QStringLiteral("ID_ELEVI"), idElev)
            .Executa();
        const QVariant numar = numara.Urmator() ? numara.Valoare(0) : QVariant();
        // A null or missing count is taken as no row.
        if (!numar.isNull() && numar.toLongLong() > 0) {
            ParamCod(actualizeaza, cod.Formular, cod.Pagina, cod.Camp)
                .Param(QStringLiteral("ID_ELEVI"), idElev)
                .Param(QStringLiteral("ID_NOU"), legatura)
                .Executa();
        } else {
            // A new row carries an empty text and 0 as its values and holds only the link.
            ParamCod(adauga, cod.Formular, cod.Pagina, cod.Camp)
                .Param(QStringLiteral("VALOARE_TEXT"), QString())
                .Param(QStringLiteral("VALOARE_NUM"), 0)
                .Param(QStringLiteral("ID_ELEVI"), idElev)
                .Param(QStringLiteral("ID_NOU"), legatura)
                .Executa();
        }
    }
}

void LeagaFaraLegatura(const QString& tabel, int id, int idElev) {
    if (!DM().Tr().Activa())
        throw Eroare(QStringLiteral("Nu am tranzactia deschisa!"));
    // With -1 the condition is only a not-null test on the student column, matching every student,
    // and ID_ELEVI is never bound.
    const QString elevul =
        idElev == -1 ? QStringLiteral("(%1 IS NOT NULL)") : QStringLiteral("(%1 = :ID_ELEVI)");
    const QString campulTabelului =
        QStringLiteral("(p.ASOCIAT_CU = :TABEL) and (p.COD_FORMULAR = d.COD_FORMULAR) and "
                       "(p.COD_PAGINA = d.COD_PAGINA) and (p.COD_CAMP = d.COD_CAMP)");
    // The student's rows of the table's fields that name no record, then the rows missing.
    TInterogare actualizeaza(
        QStringLiteral("UPDATE \"DATE\" d SET d.IDF_%1 = :ID_NOU where (d.IDF_%1 IS NULL) and %2 "
                       "and exists (select 1 from PROFIL_DIPLOMA p where %3)")
            .arg(tabel, elevul.arg(QStringLiteral("d.ID_ELEVI")), campulTabelului));
    // For each chosen student in ELEVI and each profile field of tabel, inserts the "DATE" row
    // that does not exist yet, already linked to id. The cast gives the parameter a type where it
    // stands alone in the select list.
    TInterogare adauga(
        QStringLiteral("INSERT INTO \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, "
                       "VALOARE_NUM, ID_ELEVI, IDF_%1) select p.COD_FORMULAR, p.COD_PAGINA, "
                       "p.COD_CAMP, '', 0, e.ID_ELEVI, cast(:ID_NOU as integer) from ELEVI e "
                       "cross join PROFIL_DIPLOMA p where (p.ASOCIAT_CU = :TABEL) and %2 and not "
                       "exists (select 1 from \"DATE\" d where (d.ID_ELEVI = e.ID_ELEVI) and "
                       "(d.COD_FORMULAR = p.COD_FORMULAR) and (d.COD_PAGINA = p.COD_PAGINA) and "
                       "(d.COD_CAMP = p.COD_CAMP))")
            .arg(tabel, elevul.arg(QStringLiteral("e.ID_ELEVI"))));
    // Both queries take the same parameters, so one loop binds and runs them.
    for (TInterogare* interogare : {&actualizeaza, &adauga}) {
        interogare->Param(QStringLiteral("ID_NOU"), id).Param(QStringLiteral("TABEL"), tabel);
        if (idElev != -1)
            interogare->Param(QStringLiteral("ID_ELEVI"), idElev);
        interogare->Executa();
    }
}

TLegaturiUnice::TLegaturiUnice() {
    // The tables and their single records are looked up here only, so one instance serves many
    // calls to Completeaza.
    for (const QString& tabel : TabeleLegate(Elevi))
        if (const int id = InregistrareUnica(tabel); id != -1)
            legaturi_.emplace_back(tabel, id);
}

void TLegaturiUnice::Completeaza(int idElev) const {
    for (const auto& [tabel, id] : legaturi_)
        LeagaFaraLegatura(tabel, id, idElev);
}
