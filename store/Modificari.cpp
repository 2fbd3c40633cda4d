// The count of changes each record carries (column MODIFICARI of its table), by which a program
// learns that another one changed the record it is about to save.

#include "store/DM.h"
#include "store/Interogare.h"
#include "store/Tranzactie.h"
#include "util/Eroare.h"

namespace {
QString MesajModificata(const QString& tabel) {
    // Exactly the name ELEVI gets the student's wording; every other table gets the general one.
    if (tabel == QStringLiteral("ELEVI"))
        return QStringLiteral("Elevul a fost modificat intre timp de alt utilizator; "
                              "modificarile dumneavoastra nu au fost salvate. Inchideti "
                              "fereastra si deschideti elevul din nou, ca sa lucrati pe datele "
                              "lui de acum.");
    return QStringLiteral("Inregistrarea a fost modificata intre timp de alt utilizator; "
                          "modificarile dumneavoastra nu au fost salvate. Inchideti fereastra "
                          "si deschideti inregistrarea din nou, ca sa lucrati pe datele ei de "
                          "acum.");
}

} // namespace

QString MesajStearsaDeAltUtilizator(const QString& tabel) {
    return tabel == QStringLiteral("ELEVI")
               ? QStringLiteral("Elevul a fost sters intre timp de alt utilizator.")
               : QStringLiteral("Inregistrarea a fost stearsa intre timp de alt utilizator.");
}

std::optional<int> NumarModificari(const QString& tabel, int id) {
    TCitire citire(DM().Tr());
    TInterogare numar(
        QStringLiteral("SELECT COALESCE(MODIFICARI, 0) FROM %1 WHERE ID_%1 = :ID").arg(tabel));
    numar.Param(QStringLiteral("ID"), id).Executa();
    // No row means no record with this id.
    if (!numar.Urmator())
        return std::nullopt;
    return numar.Valoare(0).toInt();
}

void MarcheazaModificarea(TTranzactie& tranzactie, const QString& tabel, int id,
                          std::optional<int> numarCitit) {
    if (!tranzactie.Activa())
        throw Eroare(QStringLiteral("Nici o tranzactie activa pentru modificarea din ") + tabel);
    // Only the first change of a record in a transaction raises its count; a later one, e.g. a
    // second value written for the same student, returns here. A check against a read count must
    // come with that first call, since a later call with one throws.
    if (tranzactie.NoteazaModificarea(tabel, id)) {
        if (numarCitit)
            throw Eroare(QStringLiteral("Inregistrarea %1 din %2 se verifica inainte de a-i "
                                        "scrie valorile")
                             .arg(id)
                             .arg(tabel));
        return;
    }
    // With a read count the update matches only if nobody changed the record since: read 4,
    // another program saved and made it 5, and no row is updated.
    QString sql =
        QStringLiteral("UPDATE %1 SET MODIFICARI = COALESCE(MODIFICARI, 0) + 1 WHERE ID_%1 = :ID")
            .arg(tabel);
    if (numarCitit)
        sql += QStringLiteral(" AND COALESCE(MODIFICARI, 0) = :NUMAR");
    TInterogare modifica(sql);
    modifica.Param(QStringLiteral("ID"), id);
    if (numarCitit)
        modifica.Param(QStringLiteral("NUMAR"), *numarCitit);
    try {
        modifica.Executa();
    } catch (const EroareSql& e) {
        // The other program's save of the same record is under way or has just ended.
        if (numarCitit && e.EsteConflict())
            throw Eroare(MesajModificata(tabel));
        throw;
    }
    // Without a read count the update needs no check; zero rows with one means the record changed
    // or is gone, and the lookup below tells which for the message.
    if (!numarCitit || modifica.RanduriAfectate() > 0)
        return;
    TInterogare exista(QStringLiteral("SELECT ID_%1 FROM %1 WHERE ID_%1 = :ID").arg(tabel));
    exista.Param(QStringLiteral("ID"), id).Executa();
    throw Eroare(exista.Urmator() ? MesajModificata(tabel)
                                  : MesajStearsaDeAltUtilizator(tabel) +
                                        QStringLiteral(" Modificarile dumneavoastra nu au fost "
                                                       "salvate."));
}
