#pragma once

#include "excel/RegistruDeCalcul.h"

#include <QByteArray>
#include <memory>

// The readers behind DeschideRegistru, one per kind of file; each throws the messages of
// RegistruDeCalcul.h.
std::unique_ptr<TRegistruDeCalcul> DeschideXls(const QString& fisier, QByteArray continut);
// .xlsx or .ods, by what the archive holds.
std::unique_ptr<TRegistruDeCalcul> DeschideArhiva(const QString& fisier);
std::unique_ptr<TRegistruDeCalcul> DeschideCsv(const QString& fisier, const QByteArray& continut);

// The failure of a damaged file, with what was wrong and where.
[[noreturn]] void FisierDeteriorat(const QString& fisier, const QString& detaliu);
