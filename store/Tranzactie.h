#pragma once

#include <QSet>
#include <QString>
#include <QtGlobal>
#include <optional>

// The program's one transaction on the data module's connection. Nothing starts, commits or
// rolls it back except the two guards below, so every path that starts it also ends it.
class TTranzactie {
public:
    explicit TTranzactie(QString numeConexiune);
    ~TTranzactie();
    TTranzactie(const TTranzactie&) = delete;
    TTranzactie& operator=(const TTranzactie&) = delete;

    bool Activa() const { return activa_; }

    // Changes at every start: a statement prepared in one transaction is not used in another.
    quint64 Numar() const { return numar_; }
    // Changes at every start and after every write: what a cache read before may be stale.
    quint64 Generatie() const { return generatie_; }
    void NoteazaScriere() { ++generatie_; }

    // The connection to the server was lost: no rollback is attempted, and the next start
    // connects again.
    void MarcheazaPierduta() { pierduta_ = true; }
    bool Pierduta() const { return pierduta_; }

    // Whether this transaction already counted a change of the record (see TScriere::Modifica);
    // notes it when not.
    bool NoteazaModificarea(const QString& tabel, int id);

private:
    friend class TCitire;
    friend class TScriere;

    void Porneste();
    void Confirma();
    void Anuleaza() noexcept;

    QString numeConexiune_;
    bool activa_ = false;
    bool pierduta_ = false;
    QSet<QString> modificate_;
    quint64 numar_ = 0;
    quint64 generatie_ = 0;
};

// A reader: uses the active transaction and leaves it open, or starts one and rolls it back when
// the scope ends, also on an error.
class TCitire {
public:
    explicit TCitire(TTranzactie& tranzactie);
    ~TCitire();
    TCitire(const TCitire&) = delete;
    TCitire& operator=(const TCitire&) = delete;

private:
    TTranzactie& tranzactie_;
    bool aPornit_;
};

// A writer: starts the transaction (refused while one is active), and rolls it back when the
// scope ends without Confirma, so an error undoes everything it wrote.
class TScriere {
public:
    explicit TScriere(TTranzactie& tranzactie);
    ~TScriere();
    TScriere(const TScriere&) = delete;
    TScriere& operator=(const TScriere&) = delete;

    void Confirma();

    // Counts a change of record `id` of table `tabel` (its column MODIFICARI), once per write.
    // With `numarCitit`, the count read when the record was loaded for editing: a record that
    // another program changed or deleted since is refused with the user's message, and the
    // guard's rollback leaves nothing of this write. The value store counts every record whose
    // values it writes, so an editor open elsewhere learns of every change.
    void Modifica(const QString& tabel, int id, std::optional<int> numarCitit = std::nullopt);

private:
    TTranzactie& tranzactie_;
    bool confirmata_ = false;
};

// The count of changes of record `id` of `tabel`, to give TScriere::Modifica when saving it;
// none when the record does not exist. Uses the active transaction or one of its own: read in
// the same transaction as the record's values, so a change in between is never missed.
std::optional<int> NumarModificari(const QString& tabel, int id);

// What the user reads about a record that another program deleted.
QString MesajStearsaDeAltUtilizator(const QString& tabel);

// Counts a change of the record inside the active write; see TScriere::Modifica.
void MarcheazaModificarea(TTranzactie& tranzactie, const QString& tabel, int id,
                          std::optional<int> numarCitit = std::nullopt);
