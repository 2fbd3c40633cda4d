#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class QIODevice;
class QSettings;

// A key of the current user's settings store, the way the program knew the registry: paths like
// "Software\Firma\Produs", named values that are either strings or 32-bit numbers.
// Opening a key creates it. Writes reach the store at Salveaza, or unchecked when the key object
// is destroyed. A store file that does not read is moved aside (the user is told where) and the
// key starts empty.
class TCheieRegistru {
public:
    explicit TCheieRegistru(const QString& cale);
    ~TCheieRegistru();
    TCheieRegistru(const TCheieRegistru&) = delete;
    TCheieRegistru& operator=(const TCheieRegistru&) = delete;

    enum class TipValoare { Lipsa, Text, Numar };
    TipValoare Tip(const QString& nume) const;

    // The stored value, or nothing when absent or of the other type.
    std::optional<QString> CitesteText(const QString& nume) const;
    std::optional<qint32> CitesteNumar(const QString& nume) const;

    void ScrieText(const QString& nume, const QString& valoare);
    void ScrieNumar(const QString& nume, qint32 valoare);
    // Puts what was written into the store's file now; a store that cannot be written fails
    // with the reason in Romanian.
    void Salveaza();

    bool ExistaCheia() const;

private:
    QString Cheie(const QString& nume) const;

    QString grup_;
    std::unique_ptr<QSettings> setari_;
};

// Reads the store's file into `valori` the way the store reads it (the read function of its
// QSettings format); false when the file is damaged.
bool CitesteReg(QIODevice& dispozitiv, QMap<QString, QVariant>& valori);

// The file that holds the store; tests point it at a temporary file (empty: the user's own).
QString FisierRegistru();
void SeteazaFisierRegistru(const QString& fisier);
