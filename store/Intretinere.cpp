// The start-up steps that bring the database up to date: schema upgrades, the table catalogue,
// the record tables and their links into the value store, the data-type names, the profile.

#include "profile/ProfilDiploma.h"
#include "profile/Registru.h"
#include "profile/Tabele.h"
#include "store/BazaNoua.h"
#include "store/DM.h"
#include "store/Interogare.h"
#include "util/Eroare.h"

#include <QSet>

namespace {
// Runs one statement with no parameters; any rows it returns are not read.
void Executa(const QString& sql) {
    TInterogare(sql).Executa();
}

// Whether the system table has a row with this name: the check's query has the name as its
// only parameter, :NUME (Qt's placeholders cannot hold the "$" of the system column names).
bool Exista(const QString& sql, const QString& nume) {
    TInterogare interogare(sql);
    interogare.Param(QStringLiteral("NUME"), nume).Executa();
    return interogare.Urmator();
}

bool ExistaConstrangere(const QString& nume) {
    // The query does not filter by table, so a name such as PK_ELEVI counts wherever it is
    // defined.
    return Exista(QStringLiteral("select    RDB$CONSTRAINT_NAME from    RDB$RELATION_CONSTRAINTS "
                                 "where    RDB$CONSTRAINT_NAME = :NUME"),
                  nume);
}

bool ExistaColoana(const QString& tabel, const QString& coloana) {
    // Table and column together name one row of the system table, e.g. DATE with ID_ELEVI: a
    // column of the same name in another table does not count.
    TInterogare cauta(QStringLiteral("SELECT * FROM RDB$RELATION_FIELDS WHERE "
                                     "(RDB$RELATION_NAME=:TAB) AND (RDB$FIELD_NAME=:FLD)"));
    cauta.Param(QStringLiteral("TAB"), tabel).Param(QStringLiteral("FLD"), coloana).Executa();
    return cauta.Urmator();
}

// One step of the record tables' upkeep, in a transaction of its own committed before the next.
template <class F> void PasSeparat(TTranzactie& tranzactie, F&& pas) {
    // The writer starts the transaction, so none may be active when a step begins; if the step
    // throws, Confirma is skipped and the writer's destructor rolls back only this step, while the
    // steps committed before it stay.
    TScriere scriere(tranzactie);
    pas();
    scriere.Confirma();
}
} // namespace

void TDM::AduLaZi() {
    // The order is needed: the columns LATIME_SUGERATA, COD_LINIE and ORDINE are added before
    // SincronizeazaProfil writes them, and TABELE is filled before VerificaTabele builds each
    // table it lists.
    PregatesteBazaGoala();
    ActualizeazaVersiune();
    SincronizeazaTabele();
    VerificaTabele();
    SincronizeazaTipuri();
    SincronizeazaProfil();
    CreeazaIndexCoduri();
}

void TDM::PregatesteBazaGoala() {
    {
        // Counts the user tables (system flag 0 or null). A count above zero, or no row at all,
        // means nothing is added. The reader's scope ends before the loop below because each step
        // starts a writer, which is refused while a transaction is active.
        TCitire citire(tranzactie_);
        TInterogare tabele(QStringLiteral(
            "SELECT COUNT(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
        tabele.Executa();
        if (!tabele.Urmator() || tabele.Valoare(0).toInt() > 0)
            return;
    }
    // A database made on a server with the engine's own means gets what a copy of the template
    // would have brought; the steps after bring it up to date as they do a copy.
    for (const TInstructiuneSchema& instructiune : InstructiuniSchema(SchemaBlank()))
        PasSeparat(tranzactie_, [&] { Executa(instructiune.Sql); });
}

void TDM::ActualizeazaVersiune() {
    int versiune = 0;
    {
        // The reader's scope ends before the upgrades because a writer cannot start while a
        // transaction is active.
        TCitire citire(tranzactie_);
        TInterogare interogare(QStringLiteral("SELECT VERSIUNE FROM CONFID_DB"));
        interogare.Executa();
        bool ok = interogare.Urmator();
        if (ok)
            versiune = interogare.Valoare(0).toInt(&ok);
        // ok ends false both when CONFID_DB has no row and when the value is not an integer;
        // either way start-up stops rather than assuming a version.
        if (!ok)
            throw Eroare(QStringLiteral("Nu pot citi versiunea bazei de date din CONFID_DB"));
    }
    // Each upgrade alters the table and records its version in the same transaction, so a failure
    // leaves neither. A version-1 database runs both steps in order, a version-2 one only the
    // second, version 3 or more neither.
    if (versiune < 2) {
        TScriere scriere(tranzactie_);
        Executa(QStringLiteral(
            "ALTER TABLE PROFIL_DIPLOMA ADD LATIME_SUGERATA INTEGER, ADD COD_LINIE VARCHAR(32)"));
        Executa(QStringLiteral("UPDATE CONFID_DB SET VERSIUNE=2"));
        scriere.Confirma();
    }
    if (versiune < 3) {
        TScriere scriere(tranzactie_);
        Executa(QStringLiteral("ALTER TABLE PROFIL_DIPLOMA ADD ORDINE INTEGER"));
        Executa(QStringLiteral("UPDATE CONFID_DB SET VERSIUNE=3"));
        scriere.Confirma();
    }
}

void TDM::SincronizeazaTabele() {
    const TClasaTabele* clasa = ClasaTabele();
    if (!clasa)
        throw Eroare(QStringLiteral("Nu ai inclus nici o \"lista tabel\""));
    const std::unique_ptr<TListaLiniiTabel> tabele = clasa->Create();

    // All rows are written in one transaction, so an error leaves TABELE as it was.
    TScriere scriere(tranzactie_);
    TInterogare cauta(
        QStringLiteral("select    * from    TABELE where    (NUME_TABEL = :NUME_TABEL)"));
    TInterogare adauga(QStringLiteral("insert into    TABELE    (NUME_TABEL, EXP_DENUMIRE) values "
                                      "   (:NUME_TABEL, :EXP_DENUMIRE)"));
    TInterogare actualizeaza(
        QStringLiteral("update    TABELE set    NUME_TABEL = :NUME_TABEL, EXP_DENUMIRE = "
                       ":EXP_DENUMIRE where    (NUME_TABEL = :NUME_TABEL)"));
    for (int i = 0; i < tabele->Count(); ++i) {
        const TLinieTabel& linie = tabele->Linie(i);
        cauta.Param(QStringLiteral("NUME_TABEL"), linie.NUME_TABEL).Executa();
        // A name already in TABELE is updated, a new one inserted; e.g. with ELEVI present and a
        // new table CLASE listed, ELEVI's EXP_DENUMIRE is rewritten and CLASE is added. Rows of
        // TABELE that the list no longer has are kept.
        TInterogare& scrie = cauta.Urmator() ? actualizeaza : adauga;
        scrie.Param(QStringLiteral("NUME_TABEL"), linie.NUME_TABEL)
            .Param(QStringLiteral("EXP_DENUMIRE"), linie.EXP_DENUMIRE)
            .Executa();
    }
    scriere.Confirma();
}

void TDM::VerificaTabele() {
    QStringList tabele;
    {
        TScriere scriere(tranzactie_);
        // Reads every name in TABELE, including any kept there after the list dropped it; the
        // transaction ends before the steps because each step starts a writer of its own.
        TInterogare interogare(QStringLiteral("select NUME_TABEL from TABELE"));
        interogare.Executa();
        while (interogare.Urmator())
            tabele << interogare.Valoare(0).toString();
        scriere.Confirma();
    }
    // A key must be committed before a constraint can refer to it: one transaction per step.
    for (const QString& tabel : tabele) {
        // The table must exist before its key, and the DATE columns before the links that name
        // them. Every step checks before it creates, so on a database that is already complete
        // each step does nothing.
        PasSeparat(tranzactie_, [&] { CreeazaTabela(tabel); });
        PasSeparat(tranzactie_, [&] { CreeazaCheiePrimara(tabel); });
        PasSeparat(tranzactie_, [&] { CreeazaGenerator(tabel); });
        PasSeparat(tranzactie_, [&] { AdaugaColoaneDate(tabel); });
        PasSeparat(tranzactie_, [&] { CreeazaLegaturiDate(tabel); });
        PasSeparat(tranzactie_, [&] { AdaugaNumarModificari(tabel); });
    }
}

void TDM::CreeazaIndexCoduri() {
    // A field's values over all students (a search by CNP, the suggestions of an editor, an
    // import) are asked by the field's codes: without an index every such question reads the
    // whole value store. A database from before the index gets it at its next start.
    try {
        PasSeparat(tranzactie_, [] {
            // The name check makes a later start skip the creation. Only EroareSql is caught
            // below, after the writer has rolled the step back; any other error still stops
            // start-up.
            if (!Exista(QStringLiteral("select    RDB$INDEX_NAME from    RDB$INDICES where    "
                                       "RDB$INDEX_NAME = :NUME"),
                        QStringLiteral("IX_DATE_COD")))
                Executa(QStringLiteral("CREATE INDEX IX_DATE_COD ON \"DATE\" (COD_FORMULAR, "
                                       "COD_PAGINA, COD_CAMP)"));
        });
    } catch (const EroareSql&) {
        // Only speed depends on it: a server database that another program holds in use gets
        // it at a later start.
    }
}

void TDM::CreeazaTabela(const QString& tabel) {
    // A new table gets only its key column, e.g. ELEVI gets ID_ELEVI INTEGER NOT NULL; a table
    // that already exists is left as it is, whatever its columns.
    if (!Exista(QStringLiteral("select    RDB$RELATION_NAME from    RDB$RELATIONS where    "
                               "RDB$RELATION_NAME = :NUME"),
                tabel))
        Executa(QStringLiteral("create table ") + tabel + QStringLiteral("(") +
                QStringLiteral("    ID_") + tabel + QStringLiteral(" INTEGER NOT NULL ") +
                QStringLiteral(")"));
}

void TDM::CreeazaCheiePrimara(const QString& tabel) {
    if (!ExistaConstrangere(QStringLiteral("PK_") + tabel))
        Executa(
            QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT PK_%1 PRIMARY KEY (ID_%1)").arg(tabel));
}

void TDM::CreeazaGenerator(const QString& tabel) {
    if (!Exista(QStringLiteral("select    RDB$GENERATOR_NAME from    RDB$GENERATORS where    "
                               "RDB$GENERATOR_NAME = :NUME"),
                QStringLiteral("G_ID_") + tabel)) {
        // Created and set to 0 only when G_ID_<table> is missing, so a counter already in use is
        // never reset.
        Executa(QStringLiteral("CREATE GENERATOR G_ID_") + tabel);
        Executa(QStringLiteral("SET GENERATOR G_ID_") + tabel + QStringLiteral(" TO 0"));
    }
}

void TDM::AdaugaColoaneDate(const QString& tabel) {
    // Each table gets two columns in the value store: ID_<table>, the record that owns a row, and
    // IDF_<table>, read by TDM::LegaturaElev as the link from a student's row to a record of that
    // table. DATE is quoted because it is a keyword.
    for (const QString& coloana : {QStringLiteral("ID_") + tabel, QStringLiteral("IDF_") + tabel})
        if (!ExistaColoana(QStringLiteral("DATE"), coloana))
            Executa(QStringLiteral("ALTER TABLE \"DATE\" ADD ") + coloana +
                    QStringLiteral(" INTEGER"));
}

// The count of changes by which programs sharing the database learn that a record they edit
// was changed by another (TScriere::Modifica); a database made before it gets it here.
void TDM::AdaugaNumarModificari(const QString& tabel) {
    // The readers in Modificari.cpp wrap the column in COALESCE, so a null left in it counts as 0.
    if (!ExistaColoana(tabel, QStringLiteral("MODIFICARI")))
        Executa(QStringLiteral("ALTER TABLE %1 ADD MODIFICARI INTEGER DEFAULT 0").arg(tabel));
}

void TDM::CreeazaLegaturiDate(const QString& tabel) {
    // Both links cascade: deleting record 5 of a table CLASE deletes the DATE rows with ID_CLASE =
    // 5, which it owns, and those with IDF_CLASE = 5, which link to it.
    if (!ExistaConstrangere(QStringLiteral("FK_%1_1").arg(tabel)))
        Executa(QStringLiteral("alter table \"DATE\" add constraint FK_%1_1 foreign key (ID_%1) "
                               "references %1(ID_%1) on delete CASCADE")
                    .arg(tabel));
    if (!ExistaConstrangere(QStringLiteral("FK_%1_2").arg(tabel)))
        Executa(QStringLiteral("alter table \"DATE\" add constraint FK_%1_2 foreign key (IDF_%1) "
                               "references %1(ID_%1) on delete CASCADE")
                    .arg(tabel));
}

void TDM::SincronizeazaTipuri() {
    // Only missing names are inserted, all in one transaction; a name no longer given by
    // NumeTipuriDeDate stays in TIPURI_DE_DATE.
    TScriere scriere(tranzactie_);
    TInterogare cauta(
        QStringLiteral("select * from TIPURI_DE_DATE where TIP_DE_DATE = :TIP_DE_DATE"));
    TInterogare adauga(
        QStringLiteral("insert into TIPURI_DE_DATE (TIP_DE_DATE) values (:TIP_DE_DATE)"));
    for (const QString& tip : NumeTipuriDeDate()) {
        cauta.Param(QStringLiteral("TIP_DE_DATE"), tip).Executa();
        if (!cauta.Urmator())
            adauga.Param(QStringLiteral("TIP_DE_DATE"), tip).Executa();
    }
    scriere.Confirma();
}

void TDM::SincronizeazaProfil() {
    const TClasaProfilDiploma* clasa = ClasaProfil();
    if (!clasa)
        throw Eroare(QStringLiteral("Nu ai inclus nici o \"lista profil\""));
    // Reads the whole profile file before anything is written.
    const std::unique_ptr<TListaLiniiProfilDiploma> profil = clasa->Create();

    // One transaction holds the inserts, updates and deletions, so an error anywhere leaves the
    // previous profile whole.
    TScriere scriere(tranzactie_);
    TInterogare cauta(QStringLiteral(
        "select * from PROFIL_DIPLOMA where (COD_FORMULAR = :COD_FORMULAR) and (COD_PAGINA = "
        ":COD_PAGINA) and (COD_CAMP = :COD_CAMP)"));
    // A new line gets ONOREZ_SIMILAR 'DA'; the update below does not set that column, so a value
    // changed in the database survives later starts.
    TInterogare adauga(QStringLiteral(
        "insert into PROFIL_DIPLOMA (COD_FORMULAR, COD_PAGINA, COD_CAMP, SIMILAR_CU, "
        "ONOREZ_SIMILAR, ETICHETA_EDITOR, FORMULA, VIZIBIL, TIP_DE_DATE, ASOCIAT_CU, GRUP, "
        "LATIME_SUGERATA, COD_LINIE, ORDINE) values (:COD_FORMULAR, :COD_PAGINA, :COD_CAMP, "
        ":SIMILAR_CU, 'DA', :ETICHETA_EDITOR, :FORMULA, :VIZIBIL, :TIP_DE_DATE, :ASOCIAT_CU, "
        ":GRUP, :LATIME_SUGERATA, :COD_LINIE, :ORDINE)"));
    TInterogare actualizeaza(QStringLiteral(
        "update PROFIL_DIPLOMA set SIMILAR_CU = :SIMILAR_CU, ETICHETA_EDITOR = :ETICHETA_EDITOR, "
        "FORMULA = :FORMULA, VIZIBIL = :VIZIBIL, TIP_DE_DATE = :TIP_DE_DATE, ASOCIAT_CU = "
        ":ASOCIAT_CU, GRUP = :GRUP, LATIME_SUGERATA = :LATIME_SUGERATA, COD_LINIE = :COD_LINIE, "
        "ORDINE = :ORDINE where (COD_FORMULAR = :COD_FORMULAR) and (COD_PAGINA = :COD_PAGINA) "
        "and (COD_CAMP = :COD_CAMP)"));

    QSet<QString> coduriProfil;
    for (int i = 0; i < profil->Count(); ++i) {
        const TLinieProfilDiploma& linie = profil->Linie(i);
        // The keys of every line in the file, to find afterwards which lines of the database the
        // file no longer has.
        coduriProfil.insert(CheieCod(linie.Cod()));
        cauta.Param(QStringLiteral("COD_FORMULAR"), linie.COD_FORMULAR)
            .Param(QStringLiteral("COD_PAGINA"), linie.COD_PAGINA)
            .Param(QStringLiteral("COD_CAMP"), linie.COD_CAMP)
            .Executa();
        // The three codes are the key: an existing line gets all its other columns from the file,
        // a missing one is inserted.
        TInterogare& scrie = cauta.Urmator() ? actualizeaza : adauga;
        scrie.Param(QStringLiteral("COD_FORMULAR"), linie.COD_FORMULAR)
            .Param(QStringLiteral("COD_PAGINA"), linie.COD_PAGINA)
            .Param(QStringLiteral("COD_CAMP"), linie.COD_CAMP)
            .Param(QStringLiteral("SIMILAR_CU"), linie.SIMILAR_CU)
            .Param(QStringLiteral("ETICHETA_EDITOR"), linie.ETICHETA_EDITOR)
            .Param(QStringLiteral("FORMULA"), linie.FORMULA)
            .Param(QStringLiteral("VIZIBIL"), linie.VIZIBIL)
            .Param(QStringLiteral("TIP_DE_DATE"), linie.TIP_DE_DATE)
            .Param(QStringLiteral("ASOCIAT_CU"), linie.ASOCIAT_CU)
            .Param(QStringLiteral("GRUP"), linie.GRUP)
            .Param(QStringLiteral("LATIME_SUGERATA"), linie.LATIME_SUGERATA)
            .Param(QStringLiteral("COD_LINIE"), linie.COD_LINIE)
            .Param(QStringLiteral("ORDINE"), linie.ORDINE)
            .Executa();
    }

    // The lines to delete are only gathered while the select is read, and deleted after its query
    // is gone. E.g. file lines A and B against database lines A, B and C: A and B are updated, C
    // is deleted.
    std::vector<TCodCamp> deSters;
    {
        TInterogare toate(
            QStringLiteral("select COD_FORMULAR, COD_PAGINA, COD_CAMP from PROFIL_DIPLOMA"));
        toate.Executa();
        while (toate.Urmator()) {
            const TCodCamp cod{toate.Valoare(0).toString(), toate.Valoare(1).toString(),
                               toate.Valoare(2).toString()};
            if (!coduriProfil.contains(CheieCod(cod)))
                deSters.push_back(cod);
        }
    }
    TInterogare sterge(QStringLiteral(
        "delete from PROFIL_DIPLOMA where (COD_FORMULAR = :COD_FORMULAR) and (COD_PAGINA = "
        ":COD_PAGINA) and (COD_CAMP = :COD_CAMP)"));
    for (const TCodCamp& cod : deSters)
        sterge.Param(QStringLiteral("COD_FORMULAR"), cod.Formular)
            .Param(QStringLiteral("COD_PAGINA"), cod.Pagina)
            .Param(QStringLiteral("COD_CAMP"), cod.Camp)
            .Executa();
    scriere.Confirma();
}
