/*
 * Turns raw worksheet values into the texts the import uses, and keeps a sheet's cells in memory.
 * FelFormat sorts a number format into plain, date, time or both. CelulaNumar writes plain numbers
 * with TextNumar and turns date serials into text through CelulaData. Column letters and cell
 * references are converted both ways. TFoaieCitita records each non-empty cell through Pune,
 * widening the used range without limit but storing cells only inside its fixed kept window, and
 * Celula reads them back.
 */
#include "excel/FoaieDeCalcul.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <cmath>

// An empty text yields an empty cell, so a value that formats to nothing counts as Goala.
TCelulaExcel TCelulaExcel::DinText(const QString& text) {
    if (text.isEmpty())
        return {};
    return {TTip::Valoare, text};
}

QString TextNumar(double valoare) {
    // 15 digits: every such whole number is exact in a double, and none is printed in the
    // exponent form a default format would choose.
    static constexpr double Maxim15Cifre = 999999999999999.0;
    // 1234567890123.0 prints as "1234567890123". Fractions and larger magnitudes take the shortest
    // Romanian form, so 2.5 prints as "2,5".
    if (std::isfinite(valoare) && valoare == std::trunc(valoare) &&
        std::fabs(valoare) <= Maxim15Cifre)
        return QString::number(qint64(valoare));
    QLocale romana(QLocale::Romanian, QLocale::Romania);
    // Thousands are never grouped, so 12345.5 becomes "12345,5".
    romana.setNumberOptions(QLocale::OmitGroupSeparator);
    return romana.toString(valoare, 'g', QLocale::FloatingPointShortest);
}

QString TextData(const QDate& data) {
    return data.toString(QStringLiteral("dd.MM.yyyy"));
}

QString TextOra(const QTime& ora) {
    // Seconds are shown only when they are non-zero: 08:30:00 prints as "08:30", and 08:30:15
    // prints in full.
    return ora.toString(ora.second() ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
}

QString TextDataOra(const QDateTime& moment) {
    // Midnight is shown as the date alone.
    if (moment.time() == QTime(0, 0))
        return TextData(moment.date());
    return TextData(moment.date()) + u' ' + TextOra(moment.time());
}

QString TextBoolean(bool valoare) {
    return valoare ? QStringLiteral("ADEVARAT") : QStringLiteral("FALS");
}

TFelNumar FelFormat(int id, const QString& cod) {
    // Built-in ids in these ranges are dates, times or date-times by their id alone; any other id
    // falls through to the format code.
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) ||
        (id >= 50 && id <= 58))
        return TFelNumar::Data;
    if ((id >= 18 && id <= 21) || (id >= 32 && id <= 33) || (id >= 45 && id <= 47))
        return TFelNumar::Ora;
    if (id == 22)
        return TFelNumar::DataOra;
    // A custom format is a date when, outside quoted text, escapes and [colours], it holds the
    // letters of days or years; a time when it holds hours or seconds.
    bool data = false;
    bool ora = false;
    for (qsizetype i = 0; i < cod.size(); ++i) {
        const QChar c = cod[i].toLower();
        if (c == u'"') {
            // Quoted literal text is skipped up to its closing quote; an unclosed quote ends the
            // scan.
            i = cod.indexOf(u'"', i + 1);
            if (i < 0)
                break;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // The character after a backslash, underscore or asterisk is literal, so it is
            // skipped.
            ++i;
        } else if (c == u'[') {
            const qsizetype sfarsit = cod.indexOf(u']', i);
            const QString interior = cod.mid(i + 1, sfarsit - i - 1).toLower();
            // Elapsed-time brackets such as [h] or [mm] mark a time; any other bracket, such as
            // [Red], is skipped.
            if (interior.startsWith(u'h') || interior.startsWith(u'm') || interior.startsWith(u's'))
                ora = true;
            if (sfarsit < 0)
                break;
            i = sfarsit;
        } else if (c == u'd' || c == u'y') {
            data = true;
        } else if (c == u'h' || c == u's') {
            ora = true;
        }
    }
    if (data)
        return ora ? TFelNumar::DataOra : TFelNumar::Data;
    return ora ? TFelNumar::Ora : TFelNumar::Numar;
}

namespace {
// A date serial of the workbook's date system.
TCelulaExcel CelulaData(double serial, bool sistem1904, TFelNumar fel) {
    // Negative serials, NaN and serials at or past 2958466 are refused as Nepreluabila.
    if (!(serial >= 0 && serial < 2958466))
        return TCelulaExcel::CuTip(TCelulaExcel::TTip::Nepreluabila);
    qint64 zile = qint64(std::floor(serial));
    // The fraction of the day is rounded to whole seconds; one that rounds to 86400 moves to 00:00
    // of the next day.
    qint64 secunde = std::llround((serial - double(zile)) * 86400.0);
    if (secunde >= 86400) {
        ++zile;
        secunde -= 86400;
    }
    // The 1900 system counts a 29 February 1900 that never was.
    const QDate baza =
        sistem1904 ? QDate(1904, 1, 1) : (zile < 60 ? QDate(1899, 12, 31) : QDate(1899, 12, 30));
    const QDateTime moment(baza.addDays(zile), QTime(0, 0).addSecs(int(secunde)));
    switch (fel) {
    case TFelNumar::Ora:
        return TCelulaExcel::DinText(TextOra(moment.time()));
    case TFelNumar::DataOra:
        return TCelulaExcel::DinText(TextDataOra(moment));
    default:
        return TCelulaExcel::DinText(TextData(moment.date()));
    }
}
} // namespace

TCelulaExcel CelulaNumar(double numar, TFelNumar fel, bool sistem1904) {
    // Infinities and NaN are refused before any formatting.
    if (!std::isfinite(numar))
        return TCelulaExcel::CuTip(TCelulaExcel::TTip::Nepreluabila);
    if (fel != TFelNumar::Numar)
        return CelulaData(numar, sistem1904, fel);
    return TCelulaExcel::DinText(TextNumar(numar));
}

QString LiteraColoanei(int index) {
    QString litere;
    // Bijective base 26. For index 27, n is 28, which gives the last letter B; then n is 1, which
    // gives A, so the result is "AB".
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        litere.prepend(QChar(u'A' + (n - 1) % 26));
    return litere;
}

int IndexColoanei(QStringView litere) {
    if (litere.isEmpty() || litere.size() > 3)
        return -1;
    int index = 0;
    for (const QChar c : litere) {
        if (c < u'A' || c > u'Z')
            return -1;
        // "AB" gives 1, then 1*26+2 = 28, returned as 27. Three letters reach at most 18278, so
        // this cannot overflow.
        index = index * 26 + (c.unicode() - u'A' + 1);
    }
    return index - 1;
}

std::optional<TReferintaCelula> CitesteReferinta(QStringView text) {
    qsizetype i = 0;
    // The leading capitals form the column and the rest must be 1 to 9 digits, which fits an int.
    // "C1" gives column 2, row 0, while "A0", "a1" and "C" give nothing.
    while (i < text.size() && text[i] >= u'A' && text[i] <= u'Z')
        ++i;
    const int coloana = IndexColoanei(text.left(i));
    const QStringView cifre = text.mid(i);
    if (coloana < 0 || cifre.isEmpty() || cifre.size() > 9 ||
        !std::all_of(cifre.begin(), cifre.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const int rand = cifre.toInt();
    if (rand < 1)
        return std::nullopt;
    return TReferintaCelula{coloana, rand - 1};
}

void TFoaieCitita::Pune(qint64 rand, qint64 coloana, const TCelulaExcel& celula, qint64 nrRanduri,
                        qint64 nrColoane) {
    // An empty cell or an empty repeat leaves both the range and the kept cells unchanged.
    if (celula.Tip == TCelulaExcel::TTip::Goala || rand < 0 || coloana < 0 || nrRanduri < 1 ||
        nrColoane < 1)
        return;
    const qint64 ultimRand = rand + nrRanduri - 1;
    const qint64 ultimaColoana = coloana + nrColoane - 1;
    // The first cell sets the range; later cells only widen it.
    if (Goala()) {
        primulRand_ = rand;
        ultimulRand_ = ultimRand;
        primaColoana_ = coloana;
        ultimaColoana_ = ultimaColoana;
    } else {
        primulRand_ = std::min(primulRand_, rand);
        ultimulRand_ = std::max(ultimulRand_, ultimRand);
        primaColoana_ = std::min(primaColoana_, coloana);
        ultimaColoana_ = std::max(ultimaColoana_, ultimaColoana);
    }
    // A cell that starts outside the kept window widens the range only.
    if (rand >= RanduriPastrate || coloana >= ColoanePastrate)
        return;
    const int panaLaRand = int(std::min<qint64>(ultimRand + 1, RanduriPastrate));
    const int panaLaColoana = int(std::min<qint64>(ultimaColoana + 1, ColoanePastrate));
    if (coloane_.size() < size_t(panaLaColoana))
        coloane_.resize(size_t(panaLaColoana));
    // Pune(5, 2, c, 3, 1000) makes the range rows 5-7 by columns 2-1001. It fills rows 5-7 only in
    // kept columns 2-701, each grown to 8 cells.
    for (int c = int(coloana); c < panaLaColoana; ++c) {
        auto& celule = coloane_[size_t(c)];
        if (celule.size() < size_t(panaLaRand))
            celule.resize(size_t(panaLaRand));
        std::fill(celule.begin() + rand, celule.begin() + panaLaRand, celula);
    }
}

bool TFoaieCitita::InZonaFolosita(qint64 rand, qint64 coloana) const {
    return !Goala() && rand >= primulRand_ && rand <= ultimulRand_ && coloana >= primaColoana_ &&
           coloana <= ultimaColoana_;
}

TCelulaExcel TFoaieCitita::Celula(int rand, int coloana) const {
    if (rand < 0 || coloana < 0 || size_t(coloana) >= coloane_.size())
        return {};
    const auto& celule = coloane_[size_t(coloana)];
    // A column shorter than the requested row means the cell there is empty.
    return size_t(rand) < celule.size() ? celule[size_t(rand)] : TCelulaExcel{};
}
