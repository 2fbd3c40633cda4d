#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

class QDate;
class QDateTime;
class QTime;

// One cell as a workbook gives it: nothing, an error value (#DIV/0! ...), a value the reader
// could not take, or a value already in its text form.
struct TCelulaExcel {
    enum class TTip : quint8 { Goala, Eroare, Nepreluabila, Valoare };
    TTip Tip = TTip::Goala;
    QString Text; // the value's text, for Valoare

    static TCelulaExcel DinText(const QString& text);
    static TCelulaExcel CuTip(TTip tip) { return {tip, {}}; }
};

// The text forms of values, the same for every format. A whole number of at most 15 digits is
// written as its plain digits (a CNP stored as a number reads back exactly), any other number
// with the decimal comma; dates as day.month.year.
QString TextNumar(double valoare);
QString TextData(const QDate& data);
QString TextOra(const QTime& ora);
QString TextDataOra(const QDateTime& moment);
QString TextBoolean(bool valoare);

// How a number cell is shown, from the number format of its cell: the built-in format `id` of
// the Excel formats, or else the format code `cod`.
enum class TFelNumar : quint8 { Numar, Data, Ora, DataOra };
TFelNumar FelFormat(int id, const QString& cod);
// A number shown as `fel` says; a date is a serial of the workbook's date system (days from
// 1900 or 1904). A value that is no number or no date of the calendar cannot be taken.
TCelulaExcel CelulaNumar(double numar, TFelNumar fel, bool sistem1904);

// Column letters: A is 0, Z 25, AA 26 ... ZZ 701.
QString LiteraColoanei(int index);
// -1 for anything but one to three capital letters.
int IndexColoanei(QStringView litere);

// A cell reference such as C1 or A57, from 0.
struct TReferintaCelula {
    int Coloana = 0;
    int Rand = 0;
};
std::optional<TReferintaCelula> CitesteReferinta(QStringView text);

// A worksheet in memory. The used range is the smallest rectangle that holds every cell with
// something in it, wherever it lies; the cells themselves are kept only for the first
// RanduriPastrate rows and ColoanePastrate columns, the most the import ever reads, so a sheet
// that declares millions of cells costs no more memory than a full page of 999 rows.
class TFoaieCitita {
public:
    static constexpr int RanduriPastrate = 1000;
    static constexpr int ColoanePastrate = 702;

    // The cell at (rand, coloana), from 0, repeated over `nrRanduri` rows and `nrColoane`
    // columns (a spreadsheet's repeated cells); an empty cell changes nothing.
    void Pune(qint64 rand, qint64 coloana, const TCelulaExcel& celula, qint64 nrRanduri = 1,
              qint64 nrColoane = 1);

    bool InZonaFolosita(qint64 rand, qint64 coloana) const;
    bool Goala() const { return ultimulRand_ < 0; }
    // A kept cell; empty outside the kept rows and columns.
    TCelulaExcel Celula(int rand, int coloana) const;

private:
    qint64 primulRand_ = -1;
    qint64 ultimulRand_ = -1;
    qint64 primaColoana_ = -1;
    qint64 ultimaColoana_ = -1;
    // Per kept column, its cells from row 0 down to the last one set.
    std::vector<std::vector<TCelulaExcel>> coloane_;
};
