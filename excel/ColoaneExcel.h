#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TRegistruDeCalcul;
struct TCelulaExcel;

// One worksheet column as the import keeps it: one text per kept row, top to bottom.
class TColoanaExcel {
public:
    explicit TColoanaExcel(QString litera)
        : Litera(std::move(litera)) {}

    QString Litera; // A, B, ..., ZZ
    QStringList Texte;
};

// The worksheet as read: its columns from A on without gaps, every one with the same number of
// texts, text i of each belonging to the same row, the sheet's row number of which is
// RanduriFoaie[i].
class TListaColoaneExcel {
public:
    int Count() const { return int(coloane_.size()); }
    TColoanaExcel& Items(int index) const { return *coloane_[size_t(index)]; }
    TColoanaExcel& Adauga(const QString& litera);
    // The column with exactly this letter, or none.
    TColoanaExcel* Cauta(const QString& litera) const;
    // Text `rand` of the column with this letter; empty when there is no such column.
    QString Text(const QString& litera, int rand) const;
    int NumarRanduri() const { return int(RanduriFoaie.size()); }
    void Clear();
    // Keeps only these rows (indices in ascending order), in every column.
    void PastreazaRandurile(const std::vector<int>& randuri);

    std::vector<int> RanduriFoaie;

private:
    std::vector<std::unique_ptr<TColoanaExcel>> coloane_;
};

// How far the import reads a sheet: the last column in use in row 1 (at most ZZ) and the last
// row in use in column A (at most 999).
struct TExtindereFoaie {
    QString UltimaColoana = QStringLiteral("A");
    int UltimulRand = 1;
    // The sheet seems to go on beyond row 998: only 999 rows are read.
    bool PreaMulteRanduri = false;
};

inline constexpr int RanduriCitite = 999;

// The candidate after a column letter: B after A, AA after Z, BA after AZ, AAA after ZZ.
QString LiteraUrmatoare(const QString& litera);
TExtindereFoaie Extinderea(const TRegistruDeCalcul& registru);
// Each column from A to the last read in one range, every cell as text.
void CitesteColoanele(const TRegistruDeCalcul& registru, const TExtindereFoaie& extindere,
                      TListaColoaneExcel& coloane);
// Drops every row none of whose texts is CNP-shaped (a header row among them).
void FiltreazaRandurile(TListaColoaneExcel& coloane);

// The selected sheet as the import offers it: read to its extent, rows without a CNP-shaped
// text dropped. Returns the extent, which tells whether only the first 999 rows were read.
TExtindereFoaie CitesteFoaia(const TRegistruDeCalcul& registru, TListaColoaneExcel& coloane);

// Exactly 13 characters, all of them 0-9.
bool AreFormaCnp(const QString& text);
// A cell as the import keeps it: an error value "#Eroare", one that could not be taken
// "#Eroare(2)", blanks and control characters trimmed from both ends.
QString TextCelula(const TCelulaExcel& celula);
