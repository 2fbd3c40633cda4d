#pragma once

#include "excel/FoaieDeCalcul.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// A workbook opened for reading: its sheet names, and the sheet chosen by the user read into
// memory. Nothing is ever written to the file. Every failure is an Eroare whose message names
// the file.
class TRegistruDeCalcul {
public:
    virtual ~TRegistruDeCalcul();
    TRegistruDeCalcul(const TRegistruDeCalcul&) = delete;
    TRegistruDeCalcul& operator=(const TRegistruDeCalcul&) = delete;

    const QString& Fisier() const { return fisier_; }
    // In workbook order.
    const QStringList& NumeFoi() const { return numeFoi_; }
    // Reads the sheet; the one read before stays selected when this one cannot be read.
    void SelecteazaFoaia(int index);
    bool AreFoaieSelectata() const { return foaie_.has_value(); }

    // Whether the cell (C1, A57 ...) lies inside the selected sheet's used range.
    bool InZonaFolosita(const QString& celula) const;
    // A one-column range such as C1:C57, top to bottom.
    std::vector<TCelulaExcel> CitesteZona(const QString& zona) const;

protected:
    explicit TRegistruDeCalcul(QString fisier);
    virtual TFoaieCitita CitesteFoaia(int index) = 0;
    // Appends a sheet's name; a workbook of more than NumarMaximFoi sheets is refused as
    // damaged.
    void AdaugaFoaia(const QString& nume);

    QStringList numeFoi_;

private:
    const TFoaieCitita& Foaia() const;

    QString fisier_;
    std::optional<TFoaieCitita> foaie_;
};

// Opens a workbook by what the file holds, whatever its name: an OLE compound file is read as
// an Excel 97-2003 workbook (.xls), a zip archive as an Office Open XML (.xlsx) or OpenDocument
// (.ods) spreadsheet, anything else as comma- or semicolon-separated text (.csv).
std::unique_ptr<TRegistruDeCalcul> DeschideRegistru(const QString& fisier);

// The messages of a file that cannot be read; `detaliu` says what was wrong and where.
QString MesajFisierDeteriorat(const QString& fisier, const QString& detaliu);
QString MesajFisierGol(const QString& fisier);
QString MesajFisierCuParola(const QString& fisier);

// The most bytes the readers take from one file or one part of an archive: far above any class
// list, far below what would strain the computer.
inline constexpr qint64 MarimeMaximaParte = 64 << 20;
// More sheets than any workbook of a school has; a workbook that lists more is refused.
inline constexpr int NumarMaximFoi = 10000;
// The most distinct texts a workbook's shared table may hold; a larger table is refused before
// it is read.
inline constexpr quint32 NumarMaximTexte = 1 << 20;
