#pragma once

#include "profile/CodCamp.h"
#include "store/BazaDeDate.h"
#include "store/Tranzactie.h"

#include <QHash>
#include <QLockFile>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <memory>
#include <optional>
#include <unordered_map>

class TInterogare;

// Ends the program with an exit code after the user was told why; main returns the code.
class TIesireProgram {
public:
    explicit TIesireProgram(int cod)
        : cod_(cod) {}
    int Cod() const { return cod_; }

private:
    int cod_;
};

// The data module: the connection to the program's database, its one transaction and the
// operations on field values. Created first at start-up and kept for the whole run; while it
// lives it is published as DM().
class TDM {
public:
    // Finds or creates the database DB/<profile name>.FDB in the data folder (DosarDate) from
    // BLANK.FDB beside the program, connects, and brings the schema, the table catalogue, the
    // data-type names and the profile up to date. With neither file there it tells the user and
    // throws TIesireProgram(1). A folder or copy that cannot be made, a database that another
    // program holds, a copy of a damaged template: each fails with its cause, and a copy made by
    // a failed start is removed.
    // With a server database it connects to it instead, shared with the other programs; an
    // empty one first receives the blank template's tables. Upkeep steps that collide with
    // another program starting at the same time are run again.
    explicit TDM(const TBazaDeDate& baza = TBazaDeDate());
    ~TDM();
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    TTranzactie& Tr() { return tranzactie_; }
    // The database file, or the server database as "SERVER/PORT:CALE".
    const QString& CaleBazaDeDate() const { return caleBazaDeDate_; }
    const TBazaDeDate& Baza() const { return baza_; }

    // Whether the connection still reaches the database (asked after a failure).
    bool ConexiuneVie() const;
    // Connects again after the connection was lost; fails with the user's message when the
    // database cannot be reached yet.
    void Reconecteaza();
    // What the user reads when the connection was lost in the middle of an action.
    QString MesajLegaturaPierduta(const QString& cauza) const;

    // The start-up steps, in the order the constructor runs them; each ends its transactions.
    void ActualizeazaVersiune();
    void SincronizeazaTabele();
    void VerificaTabele();
    void SincronizeazaTipuri();
    void SincronizeazaProfil();
    // The index of the value store by field codes, made when missing.
    void CreeazaIndexCoduri();

    // The text of a field for a student (IdElev) or for a record of the field's own table
    // (IdElev -1, IdInregistrare the record), following the links between fields. Uses the
    // active transaction or one of its own.
    QString ValoareCamp(const QString& formular, const QString& pagina, const QString& camp,
                        int idElev, int idInregistrare);
    // Stores a field's value for its owning record inside the caller's transaction.
    void ScrieValoare(const QString& formular, const QString& pagina, const QString& camp,
                      const QString& tabel, int idElev, int idInregistrare, const QString& text,
                      int lungime);
    // Expands the braced field codes of a template for one record; needs an active transaction.
    QString ParseExp(const QString& sablon, int idElev, int idInregistrare);
    // The data type (TIP_DE_DATE) of a field's profile line; none when the profile has no line
    // with these codes. Uses the active transaction or one of its own.
    std::optional<QString> TipDeDate(const TCodCamp& cod);
    // ValoareCamp of one field for each of the students, in their order; a field the students
    // own directly is read with one statement for all of them.
    QStringList ValoriElevi(const TCodCamp& cod, const std::vector<int>& idElevi);

private:
    // Every statement goes through TInterogare, so the caches below see every write.
    friend class TInterogare;
    QSqlDatabase Conexiune() const;

    struct TConexiune {
        TConexiune();
        ~TConexiune();
        QString Nume;
    };
    // What the look-up and the document fill need of a profile line.
    struct TLiniePentruValoare {
        QString OnorezSimilar;
        QString SimilarCu;
        QString AsociatCu;
        QString TipDeDate;
        // The value follows SIMILAR_CU rather than being read from the field's own rows.
        bool Legat = false;
        // The key of the field SIMILAR_CU names, for a linked line.
        QString CheieSimilar;
    };
    // The rows of "DATE" owned by one record, read at once: a record is asked for many fields in
    // a row (a certificate, a display name).
    struct TRandDate {
        QString Valoare;
        // IDF_<table> column -> the record it links to; NULL links are left out.
        QList<std::pair<QString, int>> Legaturi;
    };
    using TRanduriInregistrare = QHash<QString, TRandDate>;

    // Opens the database; `sablonCopiatAcum` names the template when the file was copied now.
    void Conecteaza(const QString& sablonCopiatAcum);
    void ConecteazaLaServer();
    // The template's tables for a database that has none (one made on a server).
    void PregatesteBazaGoala();
    // Every start-up step, in order.
    void AduLaZi();
    void AdaugaNumarModificari(const QString& tabel);
    void CreeazaTabela(const QString& tabel);
    void CreeazaCheiePrimara(const QString& tabel);
    void CreeazaGenerator(const QString& tabel);
    void AdaugaColoaneDate(const QString& tabel);
    void CreeazaLegaturiDate(const QString& tabel);

    // Here and below, `cheie` is the key under which the database finds a field's rows (its
    // codes without trailing blanks), worked out once per question.
    // The (field, record) steps a chain of links went through; chains are a few links long.
    using TPasiVizitati = QList<std::pair<QString, int>>;
    QString Rezolva(const QString& cheie, int idElev, int idInregistrare, TPasiVizitati& vizitate);
    // The profile line with these codes; the whole profile is read at the first question.
    const TLiniePentruValoare* LiniaProfilului(const QString& cheie);
    // The row of a field owned by record `id` of `tabel`, or none.
    const TRandDate* RandInregistrare(const QString& cheie, const QString& tabel, int id);
    // The statement with this text, prepared once per transaction.
    TInterogare& Pregatita(const QString& sql);
    // VALOARE_TEXT of the field's row owned by record `id` of `tabel`; empty when there is none.
    QString ValoareRand(const QString& cheie, const QString& tabel, int id);
    // IDF_<tabel> of the student's row of the field; none when the row or the link is missing.
    std::optional<int> LegaturaElev(const QString& cheie, const QString& tabel, int idElev);

    // Marks this program as the database's holder while it is open; it goes after the
    // connection does.
    std::unique_ptr<QLockFile> detinator_;
    TBazaDeDate baza_;
    TConexiune conexiune_;
    TTranzactie tranzactie_;
    QString caleBazaDeDate_;
    // Per-transaction caches: the prepared statements live as long as their transaction; the
    // profile, the records' rows and the values found, until the transaction ends or writes. The
    // rows and values are bounded, so one transaction may serve any number of students.
    void VerificaGeneratia();
    quint64 numarInterogari_ = 0;
    std::unordered_map<QString, std::unique_ptr<TInterogare>> interogari_;
    quint64 generatie_ = 0;
    std::optional<QHash<QString, TLiniePentruValoare>> linii_;
    // (table, record) -> its rows; (field key, (student, record)) -> the value found.
    QHash<std::pair<QString, int>, TRanduriInregistrare> randuri_;
    QHash<std::pair<QString, std::pair<int, int>>, QString> valori_;
};

// A key that tells field codes apart exactly, which the written form cannot when a code holds
// a full stop.
QString CheieCod(const TCodCamp& cod);

// The data module while it lives; an error when none was created.
TDM& DM();
bool ExistaDM();

// The display template of a record of table `tabel`, as the registered profile class gives it; the
// base: the braced codes of the table's fields whose ONOREZ_SIMILAR is 'DA', separated by "; ".
// Uses the active transaction or one of its own.
QString ListaCampuriTabel(const QString& tabel);
