/*
 * Turns grade texts into numbers. Imparte splits a text into its whole digits and its decimal
 * digits, and NotaDinText builds a fixed-point value from them, clamped against overflow.
 * EsteNotaValida checks the same parts as hundredths between 500 and 1000.
 */
#include "util/Note.h"

#include <limits>

namespace {
struct TParti {
    QString intregi;
    QString zecimale;
    // The number of separators seen plus one: 1 in the whole part, 2 in the decimals. The value 5
    // marks that collecting stopped.
    int contor = 1;
};

// Walks a grade text; `opresteLaAltceva`: any other character ends the collecting.
TParti Imparte(const QString& text, bool opresteLaAltceva) {
    TParti parti;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            if (parti.contor == 1)
                parti.intregi += c;
            else if (parti.contor == 2)
                parti.zecimale += c;
        } else if (c == u',' || c == u'.') {
            // Example: "9,5" gives "9" and "5" with contor 2. A second separator makes contor 3,
            // and any later digits are dropped.
            ++parti.contor;
        } else if (opresteLaAltceva) {
            // When opresteLaAltceva is false, other characters are skipped, and digits after them
            // are still collected.
            parti.contor = 5;
        }
    }
    return parti;
}

QString DouaZecimale(QString zecimale) {
    while (zecimale.size() < 2)
        zecimale += u'0';
    return zecimale;
}
} // namespace

qint64 NotaDinText(const QString& text) {
    const TParti parti = Imparte(text, true);
    // The whole part and its two decimals must fit with four implied decimals.
    constexpr qint64 maximIntregi = std::numeric_limits<qint64>::max() / 10000 - 1;
    qint64 intregi = 0;
    for (const QChar c : parti.intregi) {
        const int cifra = c.unicode() - u'0';
        // Checks before multiplying, so intregi*10+cifra never exceeds maximIntregi; past it, the
        // value is held at maximIntregi.
        if (intregi > (maximIntregi - cifra) / 10) {
            intregi = maximIntregi;
            break;
        }
        intregi = intregi * 10 + cifra;
    }
    // Example: "7.45" gives 70000 + 45*100 = 74500. "9,5" pads its decimals to "50" and gives
    // 95000.
    const qint64 zecimale = DouaZecimale(parti.zecimale).left(2).toLongLong();
    return intregi * 10000 + zecimale * 100;
}

int NotaX100DinText(const QString& text) {
    return int(std::min<qint64>(NotaDinText(text) / 100, std::numeric_limits<int>::max()));
}

bool EsteNotaValida(const QString& text) {
    const TParti parti = Imparte(text, false);
    // Rejects two separators and any part longer than two digits, so "100" and "9,555" fail.
    if (parti.contor > 2 || parti.intregi.size() > 2 || parti.zecimale.size() > 2)
        return false;
    bool ok = false;
    // Example: "9,5" joins "9" and "50" into 950, which is in range. An empty text gives "00",
    // which is 0 and rejected.
    const int valoare = (parti.intregi + DouaZecimale(parti.zecimale)).toInt(&ok);
    return ok && valoare >= 500 && valoare <= 1000;
}
