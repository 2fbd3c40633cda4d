#pragma once

#include <QString>

// A grade as typed ("9,5", "10", "7.45"): fixed point with 4 implied decimals (9,50 is 95000).
// Digits after a second separator or any other character are not collected; the decimals are
// cut to two, never rounded. An integer part too long for the number stops at the largest
// whole grade it can hold, so no reading overflows.
qint64 NotaDinText(const QString& text);

// The same grade times 100 (963 for 9,63), held at the largest int for longer texts.
int NotaX100DinText(const QString& text);

// Whether a text is a grade from 5 to 10 with at most two decimals (other characters skipped).
bool EsteNotaValida(const QString& text);
