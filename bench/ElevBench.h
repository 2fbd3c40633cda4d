#pragma once

#include <QString>

// The students of the certificate benchmarks: every field filled, told apart by their number.
inline QString CnpElevBench(int i) {
    return QStringLiteral("19405121%1").arg(i, 5, 10, QChar(u'0'));
}
inline QString NumeElevBench(int i) {
    return QStringLiteral("ELEVUL%1").arg(i);
}
