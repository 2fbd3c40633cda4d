#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// An OLE compound file, the container of Excel 97-2003 workbooks, held in memory and read only.
// Every sector number, chain, table and size is checked against the file before it is followed:
// a damaged container is refused with the damaged-file message of RegistruDeCalcul.h, and
// nothing read from it is larger than the file itself.
class TFisierCompus {
public:
    TFisierCompus(QByteArray date, const QString& fisier);

    // Whether the top storage holds a stream of this name (compared regardless of case, as the
    // format has it).
    bool Are(const QString& nume) const;
    // That stream's bytes.
    QByteArray Flux(const QString& nume) const;

private:
    struct TIntrare {
        QString Nume;
        quint8 Tip = 0;
        quint32 Stanga = 0;
        quint32 Dreapta = 0;
        quint32 Copil = 0;
        quint32 PrimulSector = 0;
        quint64 Marime = 0;
    };

    [[noreturn]] void Deteriorat(const QString& detaliu) const;
    quint32 Intreg(qint64 pozitie) const;
    QByteArrayView Sector(quint32 sector) const;
    // The sectors of a chain of `tabela` joined, at most `necesar` bytes of them.
    QByteArray Lant(quint32 primul, qint64 necesar, const QString& ce) const;
    void CitesteTabela();
    void CitesteDirectorul();
    const TIntrare* Intrarea(const QString& nume) const;

    QByteArray date_;
    QString fisier_;
    int marimeSector_ = 512;
    quint32 sectoare_ = 0;
    std::vector<quint32> tabela_;
    std::vector<TIntrare> intrari_;
    // The entries directly inside the top storage.
    std::vector<quint32> radacina_;
};
