// The value store "DATE": the look-up that follows the links between fields, the storing rule
// of every field editor, and the expansion of field-code templates.

#include "profile/CodCamp.h"
#include "store/DM.h"
#include "store/Interogare.h"
#include "util/Cuvinte.h"
#include "util/Eroare.h"

namespace {
// The table whose records are students; its values are found by the student's id.
const QString Elevi = QStringLiteral("ELEVI");

// One transaction may read for a whole run of certificates: what it keeps of records and values
// is bounded.
constexpr qsizetype MaximInregistrari = 64;
// On reaching a bound the whole cache is emptied, not one entry: the 65th record read clears the
// 64 kept before it is stored.
constexpr qsizetype MaximValori = 4096;

TInterogare& ParamCod(TInterogare& interogare, const TCodCamp& cod) {
    // Binds the three codes and returns the query so more parameters can be chained.
    return interogare.Param(QStringLiteral("COD_FORMULAR"), cod.Formular)
        .Param(QStringLiteral("COD_PAGINA"), cod.Pagina)
        .Param(QStringLiteral("COD_CAMP"), cod.Camp);
}

// The key under which the database finds a field's rows: its text comparisons ignore trailing
// blanks.
// Built in one piece: it is asked for every area of every certificate.
QString CheieSql(const TCodCamp& cod) {
    // Only trailing spaces are cut; leading ones count. The NUL between parts keeps ("AB", "C")
    // apart from ("A", "BC"); e.g. "F1 ", "P", "C" gives F1, NUL, P, NUL, C.
    const auto faraBlancuri = [](QStringView text) {
        while (text.endsWith(u' '))
            text.chop(1);
        return text;
    };
    const QStringView formular = faraBlancuri(cod.Formular), pagina = faraBlancuri(cod.Pagina),
                      camp = faraBlancuri(cod.Camp);
    QString cheie;
    cheie.reserve(formular.size() + pagina.size() + camp.size() + 2);
    cheie.append(formular).append(QChar(0)).append(pagina).append(QChar(0)).append(camp);
    return cheie;
}

TCodCamp CodDinRand(const TInterogare& interogare, int formular, int pagina, int camp) {
    // The column positions are found once per query, so each row only reads by index.
    return {interogare.Valoare(formular).toString(), interogare.Valoare(pagina).toString(),
            interogare.Valoare(camp).toString()};
}

void CereTranzactie(const TTranzactie& tranzactie, const QString& procedura) {
    if (!tranzactie.Activa())
        throw Eroare(QStringLiteral("Tranzactia trebuie sa fie activa in momentul apelarii "
                                    "procedurii ") +
                     procedura);
}
} // namespace

TInterogare& TDM::Pregatita(const QString& sql) {
    // A new transaction drops every prepared statement; within one, the same SQL text returns the
    // same object, so its rows must be finished with before the text is asked again. Holding each
    // by unique_ptr keeps references valid as entries are added.
    if (numarInterogari_ != tranzactie_.Numar()) {
        interogari_.clear();
        numarInterogari_ = tranzactie_.Numar();
    }
    std::unique_ptr<TInterogare>& interogare = interogari_[sql];
    if (!interogare)
        interogare = std::make_unique<TInterogare>(sql);
    return *interogare;
}

void TDM::VerificaGeneratia() {
    // A write or a new transaction moved the generation: the profile, records and values read
    // before are all dropped.
    if (generatie_ == tranzactie_.Generatie())
        return;
    linii_.reset();
    randuri_.clear();
    valori_.clear();
    generatie_ = tranzactie_.Generatie();
}

const TDM::TLiniePentruValoare* TDM::LiniaProfilului(const QString& cheie) {
    VerificaGeneratia();
    if (!linii_) {
        // The profile is a few dozen lines: read whole, at once.
        TInterogare& interogare = Pregatita(QStringLiteral("SELECT * FROM PROFIL_DIPLOMA"));
        interogare.Executa();
        const int formular = interogare.Coloana(QStringLiteral("COD_FORMULAR"));
        const int pagina = interogare.Coloana(QStringLiteral("COD_PAGINA"));
        const int camp = interogare.Coloana(QStringLiteral("COD_CAMP"));
        QHash<QString, TLiniePentruValoare> linii;
        while (interogare.Urmator()) {
            TLiniePentruValoare linie{interogare.Text(QStringLiteral("ONOREZ_SIMILAR")),
                                      interogare.Text(QStringLiteral("SIMILAR_CU")),
                                      interogare.Text(QStringLiteral("ASOCIAT_CU")),
                                      interogare.Text(QStringLiteral("TIP_DE_DATE")),
                                      false,
                                      {}};
            const QString onorez = linie.OnorezSimilar.toUpper();
            // Linked when ONOREZ_SIMILAR is set and not NU in any case, and SIMILAR_CU names a
            // field: "nu" or a blank SIMILAR_CU leaves the line unlinked, while "DA" or "OPTIONAL"
            // with a SIMILAR_CU links it.
            linie.Legat = !onorez.isEmpty() && onorez != QStringLiteral("NU") &&
                          !linie.SimilarCu.trimmed().isEmpty();
            if (linie.Legat)
                linie.CheieSimilar = CheieSql(ImparteCodCamp(linie.SimilarCu));
            // QHash::insert replaces: of several lines with the same key, the last one read
            // counts.
            linii.insert(CheieSql(CodDinRand(interogare, formular, pagina, camp)), linie);
        }
        linii_ = std::move(linii);
    }
    const auto gasita = linii_->constFind(cheie);
    // The pointer stays valid only until VerificaGeneratia drops the hash.
    return gasita == linii_->constEnd() ? nullptr : &*gasita;
}

const TDM::TRandDate* TDM::RandInregistrare(const QString& cheie, const QString& tabel, int id) {
    VerificaGeneratia();
    const std::pair<QString, int> inregistrare{tabel, id};
    auto gasite = randuri_.constFind(inregistrare);
    if (gasite == randuri_.constEnd()) {
        // Reads every row the record owns at once, so later fields of the same record come from
        // memory.
        TInterogare& interogare = Pregatita(QStringLiteral("SELECT * FROM \"DATE\" WHERE (ID_") +
                                            tabel + QStringLiteral("=:ID)"));
        interogare.Param(QStringLiteral("ID"), id).Executa();
        const int formular = interogare.Coloana(QStringLiteral("COD_FORMULAR"));
        const int pagina = interogare.Coloana(QStringLiteral("COD_PAGINA"));
        const int camp = interogare.Coloana(QStringLiteral("COD_CAMP"));
        const int valoare = interogare.Coloana(QStringLiteral("VALOARE_TEXT"));
        QList<std::pair<int, QString>> legaturi;
        // Each IDF_ column is kept by position and name, to read the record's links from each row.
        for (int i = 0; i < interogare.NumarColoane(); ++i)
            if (const QString nume = interogare.NumeColoana(i); nume.startsWith(u"IDF_"))
                legaturi.append({i, nume});
        TRanduriInregistrare randuri;
        while (interogare.Urmator()) {
            const QString cheieCamp = CheieSql(CodDinRand(interogare, formular, pagina, camp));
            // At most one row per field and record is written; of several, the first counts.
            if (randuri.contains(cheieCamp))
                continue;
            TRandDate rand{interogare.Valoare(valoare).toString(), {}};
            // A null link column adds no link.
            for (const auto& [coloana, nume] : legaturi)
                if (const QVariant idf = interogare.Valoare(coloana); !idf.isNull())
                    rand.Legaturi.append({nume, idf.toInt()});
            randuri.insert(cheieCamp, rand);
        }
        // The bound is checked before insertion, so the pointer returned below points into the
        // entry just stored.
        if (randuri_.size() >= MaximInregistrari)
            randuri_.clear();
        gasite = randuri_.insert(inregistrare, randuri);
    }
    const auto rand = gasite->constFind(cheie);
    return rand == gasite->constEnd() ? nullptr : &*rand;
}

QString TDM::ValoareRand(const QString& cheie, const QString& tabel, int id) {
    const TRandDate* rand = RandInregistrare(cheie, tabel, id);
    // A field the record has no row for reads as the empty text.
    return rand ? rand->Valoare : QString();
}

std::optional<int> TDM::LegaturaElev(const QString& cheie, const QString& tabel, int idElev) {
    // The link sits on the student's own row of the same field: e.g. the row of student 7 for this
    // field with IDF_CLASE = 3 gives record 3 of CLASE.
    const TRandDate* rand = RandInregistrare(cheie, Elevi, idElev);
    if (!rand)
        return std::nullopt;
    const QString coloana = QStringLiteral("IDF_") + tabel;
    for (const auto& [nume, id] : rand->Legaturi)
        if (nume == coloana)
            return id;
    return std::nullopt;
}

QString TDM::ValoareCamp(const QString& formular, const QString& pagina, const QString& camp,
                         int idElev, int idInregistrare) {
    // A reader started here ends on return, and its start moves the generation, so the values
    // cached are dropped: the cache helps only inside a transaction already active.
    TCitire citire(tranzactie_);
    // Within one transaction that has not written, the same question has the same answer: a
    // template that names a field twice, or a list of many records, asks each once.
    VerificaGeneratia();
    const TCodCamp cod{formular, pagina, camp};
    // The answer depends on the codes only as the database compares them.
    const std::pair<QString, std::pair<int, int>> cheie{CheieSql(cod), {idElev, idInregistrare}};
    if (const auto gasita = valori_.constFind(cheie); gasita != valori_.constEnd())
        return *gasita;
    // Each top-level question starts with no visited pairs.
    TPasiVizitati vizitate;
    const QString valoare = Rezolva(cheie.first, idElev, idInregistrare, vizitate);
    if (valori_.size() >= MaximValori)
        valori_.clear();
    valori_.insert(cheie, valoare);
    return valoare;
}

QString TDM::Rezolva(const QString& cheie, int idElev, int idInregistrare,
                     TPasiVizitati& vizitate) {
    const TLiniePentruValoare* gasita = LiniaProfilului(cheie);
    if (!gasita)
        return {};
    // A copy: the reads below may refill the caches.
    const TLiniePentruValoare linie = *gasita;
    const QString& onorez = linie.OnorezSimilar;
    const QString& tabel = linie.AsociatCu;

    if (!linie.Legat) {
        // A line without an owning table names no value column: nothing to read.
        if (tabel.isEmpty())
            return {};
        if (tabel == Elevi)
            return ValoareRand(cheie, Elevi, idElev);
        // idElev -1 means the record is asked for directly; otherwise it is the student's link to
        // this table, -1 when the student has none.
        const int inregistrare =
            idElev == -1 ? idInregistrare : LegaturaElev(cheie, tabel, idElev).value_or(-1);
        return ValoareRand(cheie, tabel, inregistrare);
    }

    QString propriu;
    int inregistrareLegata = idInregistrare;
    // OPTIONAL reads the field's own value first: from the student, or from the student's linked
    // record of the table.
    if (onorez == QStringLiteral("OPTIONAL")) {
        if (tabel.isEmpty())
            return {};
        if (tabel == Elevi) {
            inregistrareLegata = -1;
            propriu = ValoareRand(cheie, Elevi, idElev);
        } else {
            // -2: the student has no record of this table; a "SELECTIV" line reached with it
            // yields the empty text.
            inregistrareLegata = -2;
            if (const std::optional<int> idf = LegaturaElev(cheie, tabel, idElev)) {
                inregistrareLegata = *idf;
                propriu = ValoareRand(cheie, tabel, inregistrareLegata);
            }
        }
    }
    // For any mode but DA, a non-empty own value ends the search, and so does -2; DA always
    // follows the link. E.g. an OPTIONAL line of ELEVI with an empty value goes on to SIMILAR_CU
    // with record -1.
    if (onorez != QStringLiteral("DA") && (!propriu.isEmpty() || inregistrareLegata == -2))
        return propriu;
    // The result depends only on the field and the record asked for: meeting the same pair
    // again is a chain of links that never ends, which resolves to the empty text. Only a
    // linked line goes on, so only there can a chain close.
    const std::pair<QString, int> pas{cheie, idInregistrare};
    if (vizitate.contains(pas))
        return {};
    vizitate.append(pas);
    // The step is keyed by the record it was asked for, not the one passed on; idElev is the same
    // at every level.
    return Rezolva(linie.CheieSimilar, idElev, inregistrareLegata, vizitate);
}

std::optional<QString> TDM::TipDeDate(const TCodCamp& cod) {
    TCitire citire(tranzactie_);
    const TLiniePentruValoare* linie = LiniaProfilului(CheieSql(cod));
    // None only when the field is not in the profile.
    if (!linie)
        return std::nullopt;
    return linie->TipDeDate;
}

QStringList TDM::ValoriElevi(const TCodCamp& cod, const std::vector<int>& idElevi) {
    TCitire citire(tranzactie_);
    QStringList valori;
    valori.reserve(qsizetype(idElevi.size()));
    const TLiniePentruValoare* linie = LiniaProfilului(CheieSql(cod));
    // One query serves all students only for an unlinked field of ELEVI; any other field is
    // resolved per student through ValoareCamp.
    if (!linie || linie->Legat || linie->AsociatCu != Elevi) {
        for (int id : idElevi)
            valori << ValoareCamp(cod.Formular, cod.Pagina, cod.Camp, id, -1);
        return valori;
    }
    TInterogare& interogare = Pregatita(QStringLiteral(
        "SELECT ID_ELEVI, VALOARE_TEXT FROM \"DATE\" WHERE (COD_FORMULAR=:COD_FORMULAR) AND "
        "(COD_PAGINA=:COD_PAGINA) AND (COD_CAMP=:COD_CAMP) AND (ID_ELEVI IS NOT NULL)"));
    ParamCod(interogare, cod).Executa();
    QHash<int, QString> dupaElev;
    // As in RandInregistrare, the first row of a student counts; a student with none gets the
    // empty text, and the list keeps the order of idElevi.
    while (interogare.Urmator())
        if (const int id = interogare.Valoare(0).toInt(); !dupaElev.contains(id))
            dupaElev.insert(id, interogare.Valoare(1).toString());
    for (int id : idElevi)
        valori << dupaElev.value(id);
    return valori;
}

void TDM::ScrieValoare(const QString& formular, const QString& pagina, const QString& camp,
                       const QString& tabel, int idElev, int idInregistrare, const QString& text,
                       int lungime) {
    CereTranzactie(tranzactie_, QStringLiteral("ScrieValoare"));
    const TCodCamp cod{formular, pagina, camp};
    // The owning record: the student for ELEVI, otherwise idInregistrare.
    const int inregistrare = tabel == Elevi ? idElev : idInregistrare;
    const QString valoare = TaieLaCaracter(text.trimmed(), lungime);
    // An editor of the same record open in another program must not save over this.
    MarcheazaModificarea(tranzactie_, tabel, inregistrare);

    // The count above is raised without a check, once per record and transaction; the row is then
    // found by its owning column.
    TInterogare& cauta = Pregatita(
        QStringLiteral("SELECT * FROM \"DATE\" WHERE (ID_%1=:ID) AND (COD_FORMULAR=:COD_FORMULAR) "
                       "AND (COD_PAGINA=:COD_PAGINA) AND (COD_CAMP=:COD_CAMP)")
            .arg(tabel));
    ParamCod(cauta, cod).Param(QStringLiteral("ID"), inregistrare).Executa();
    if (!cauta.Urmator()) {
        TInterogare& adauga = Pregatita(
            QStringLiteral("INSERT INTO \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_%1, "
                           "VALOARE_TEXT, VALOARE_NUM) VALUES (:COD_FORMULAR, :COD_PAGINA, "
                           ":COD_CAMP, :ID, :VALOARE_TEXT, 0)")
                .arg(tabel));
        // A new row starts with VALOARE_NUM 0, as the update also sets it.
        ParamCod(adauga, cod)
            .Param(QStringLiteral("ID"), inregistrare)
            .Param(QStringLiteral("VALOARE_TEXT"), valoare)
            .Executa();
        return;
    }

    // The update also makes the row belong to this table alone.
    QString sql = QStringLiteral("UPDATE \"DATE\" SET VALOARE_TEXT=:VAL, VALOARE_NUM=0");
    {
        TInterogare& altele =
            Pregatita(QStringLiteral("SELECT NUME_TABEL FROM TABELE WHERE NUME_TABEL <> :TAB"));
        altele.Param(QStringLiteral("TAB"), tabel).Executa();
        // E.g. with ELEVI and CLASE in TABELE, a write for CLASE adds ", ID_ELEVI = NULL" to the
        // update.
        while (altele.Urmator())
            sql +=
                QStringLiteral(", ID_") + altele.Valoare(0).toString() + QStringLiteral(" = NULL");
    }
    sql += QStringLiteral(" WHERE (ID_%1=:ID) AND (COD_FORMULAR=:COD_FORMULAR) AND "
                          "(COD_PAGINA=:COD_PAGINA) AND (COD_CAMP=:COD_CAMP)")
               .arg(tabel);
    // The SQL text varies with the table and the catalogue, so each variant gets its own prepared
    // statement.
    TInterogare& actualizeaza = Pregatita(sql);
    ParamCod(actualizeaza, cod)
        .Param(QStringLiteral("VAL"), valoare)
        .Param(QStringLiteral("ID"), inregistrare)
        .Executa();
}

QString TDM::ParseExp(const QString& sablon, int idElev, int idInregistrare) {
    CereTranzactie(tranzactie_, QStringLiteral("ParseExp"));
    QString rezultat;
    QString cod;
    bool inCod = false;
    // Text outside braces is copied and a {code} becomes its field's value, e.g. "Nume: {X}!"
    // gives "Nume: ", the value of X, then "!". A '{' inside a code is part of it, a '}' outside
    // one is copied, and a code left open at the end is dropped.
    for (const QChar caracter : sablon) {
        if (!inCod) {
            if (caracter == u'{') {
                cod.clear();
                inCod = true;
            } else {
                rezultat += caracter;
            }
        } else if (caracter == u'}') {
            const TCodCamp parti = ImparteCodCamp(cod);
            rezultat +=
                ValoareCamp(parti.Formular, parti.Pagina, parti.Camp, idElev, idInregistrare);
            inCod = false;
        } else {
            cod += caracter;
        }
    }
    return rezultat;
}
