// The per-user settings file, read as the settings store reads it.

#include "fuzz/AjutorFuzz.h"
#include "settings/RegistruUtilizator.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* date, size_t marime) {
    QByteArray continut =
        QByteArray::fromRawData(reinterpret_cast<const char*>(date), qsizetype(marime));
    QBuffer fisier(&continut);
    fisier.open(QIODevice::ReadOnly);
    QMap<QString, QVariant> valori;
    CitesteReg(fisier, valori);
    return 0;
}
