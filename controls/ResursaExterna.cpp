/*
 * Reads and writes a resource file laid out as a little-endian 32-bit entry count, a directory of
 * fixed-size entries, then the resources' bytes. Each entry holds a name-length byte, a 128-byte
 * name field in code page 1250, the data size and absolute offset as 32-bit integers, and a type
 * byte. CitesteResursaExterna splits a "file:resource" reference and locates the file. It checks
 * each count, length and range against the file size before reading, and returns the first entry
 * whose name matches. ImagineResursa decodes such data as an image, and ScrieFisierResurse builds
 * the same layout and replaces the file in one commit.
 */
#include "controls/ResursaExterna.h"

#include "util/Cale.h"
#include "util/DosarProgram.h"
#include "util/Eroare.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>

namespace {
// 1 length byte + 128 name bytes + 4 size bytes + 4 offset bytes + 1 type byte = 138. The
// positions below are offsets within one entry.
constexpr qint64 MarimeIntrare = 138;
constexpr int LungimeMaximaNume = 128;
constexpr int PozitieMarime = 129;
constexpr int PozitieDeplasament = 133;
constexpr int PozitieTip = 137;

qint32 Int32(const char* octeti) {
    return qFromLittleEndian<qint32>(octeti);
}

void ScrieInt32(QByteArray& date, qint32 valoare) {
    char octeti[4];
    qToLittleEndian(valoare, octeti);
    date.append(octeti, 4);
}

// Trimmed, with only the ASCII capitals lowered, as the directory names are compared.
QString PentruComparare(const QString& nume) {
    QString rezultat = nume.trimmed();
    // Letters outside A ... Z keep their case, so accented capitals and their lower-case forms
    // compare as different.
    for (QChar& litera : rezultat)
        if (litera >= u'A' && litera <= u'Z')
            litera = QChar(litera.unicode() + (u'a' - u'A'));
    return rezultat;
}

[[noreturn]] void Deteriorat(const QString& cale, const QString& detaliu) {
    throw Eroare(
        QStringLiteral("Fisierul de resurse externe %1 este deteriorat: %2").arg(cale, detaliu));
}

// Reads a range the caller has checked against the file's size.
QByteArray Citeste(QFile& fisier, qint64 pozitie, qint64 lungime) {
    // A failed seek and a short read both leave the size wrong and end in the same error, carrying
    // the device's message.
    QByteArray date;
    if (fisier.seek(pozitie))
        date = fisier.read(lungime);
    if (date.size() != lungime)
        throw Eroare(QStringLiteral("Nu pot citi fisierul de resurse externe %1: %2")
                         .arg(fisier.fileName(), fisier.errorString()));
    return date;
}
} // namespace

TIndicativER ImparteIndicativER(const QString& indicativ) {
    // A colon in the first two places leaves no file name before it, or only a drive letter.
    const qsizetype douaPuncte = indicativ.lastIndexOf(u':');
    if (douaPuncte < 2)
        throw Eroare(QStringLiteral("Indicativul pentru resursa externa trebuie sa fie format din "
                                    "numele fisierului + \":\" + numele resursei!"));
    return {indicativ.left(douaPuncte).trimmed(), indicativ.mid(douaPuncte + 1).trimmed()};
}

QString NumeFaraDosar(const QString& cale) {
    // Both slash styles count. With neither present, both searches give -1 and the whole string is
    // returned.
    const qsizetype separator = std::max(cale.lastIndexOf(u'/'), cale.lastIndexOf(u'\\'));
    return cale.mid(separator + 1);
}

// An existing file at the given path is used as is. Otherwise only its file name is looked up,
// first in the program's directory and then in its ER subdirectory, and the first match wins.
QString GasesteFisierResurse(const QString& fisier) {
    if (!fisier.isEmpty() && QFileInfo(fisier).isFile())
        return QFileInfo(fisier).absoluteFilePath();
    const QString nume = NumeFaraDosar(fisier);
    if (!nume.isEmpty()) {
        for (const QString& dosar : {DosarProgram(), DosarProgram() + QStringLiteral("/ER")}) {
            const QString cale = NormalizeazaCale(dosar + u'/' + nume);
            if (QFileInfo(cale).isFile())
                return cale;
        }
    }
    throw Eroare(QStringLiteral("NU gasesc resursa externa ") + nume);
}

TResursaExterna CitesteResursaExterna(const QString& indicativ) {
    const TIndicativER id = ImparteIndicativER(indicativ);
    const QString cale = GasesteFisierResurse(id.Fisier);
    QFile fisier(cale);
    if (!fisier.open(QIODevice::ReadOnly))
        throw Eroare(QStringLiteral("Nu pot deschide fisierul de resurse externe %1: %2")
                         .arg(cale, fisier.errorString()));
    const qint64 marime = fisier.size();
    // Fewer than 4 bytes cannot hold the entry count.
    if (marime < 4)
        Deteriorat(
            cale,
            QStringLiteral("are %1 octeti, prea putini pentru numarul de intrari.").arg(marime));
    const qint32 numar = Int32(Citeste(fisier, 0, 4).constData());
    // MarimeIntrare is qint64, so the product is computed in 64 bits and a huge count cannot wrap:
    // 10 entries need 4 + 1380 bytes.
    if (numar < 0 || 4 + MarimeIntrare * numar > marime)
        Deteriorat(cale, QStringLiteral("cele %1 intrari anuntate nu incap in cei %2 octeti ai "
                                        "fisierului.")
                             .arg(numar)
                             .arg(marime));
    // The whole directory is read at once and then parsed from memory.
    const QByteArray director = Citeste(fisier, 4, MarimeIntrare * numar);

    const QString cautat = PentruComparare(id.Resursa);
    QStringDecoder cp1250("windows-1250");
    for (qint32 i = 0; i < numar; ++i) {
        const char* intrare = director.constData() + MarimeIntrare * i;
        const qint64 pozitieIntrare = 4 + MarimeIntrare * i;
        const int lungime = quint8(intrare[0]);
        // The length byte can reach 255; rejecting anything over 128 keeps the name inside its
        // field.
        if (lungime > LungimeMaximaNume)
            Deteriorat(cale, QStringLiteral("intrarea %1 (octetul %2) are un nume de %3 octeti, "
                                            "peste %4.")
                                 .arg(i + 1)
                                 .arg(pozitieIntrare)
                                 .arg(lungime)
                                 .arg(LungimeMaximaNume));
        const QString nume = cp1250(QByteArrayView(intrare + 1, lungime));
        // The first match wins; later duplicates, and the size and offset of entries that do not
        // match, are never examined.
        if (PentruComparare(nume) != cautat)
            continue;
        const qint32 lungimeDate = Int32(intrare + PozitieMarime);
        const qint32 deplasament = Int32(intrare + PozitieDeplasament);
        // The sum is computed in 64 bits, so a large offset plus a large size cannot overflow.
        if (lungimeDate < 0 || deplasament < 0 || qint64(deplasament) + lungimeDate > marime)
            Deteriorat(cale, QStringLiteral("resursa \"%1\" (intrarea %2, octetul %3) cere %4 "
                                            "octeti de la octetul %5, dincolo de sfarsitul "
                                            "fisierului (%6 octeti).")
                                 .arg(nume)
                                 .arg(i + 1)
                                 .arg(pozitieIntrare)
                                 .arg(lungimeDate)
                                 .arg(deplasament)
                                 .arg(marime));
        // The type byte is returned raw; ImagineResursa maps it to an image format.
        return {Citeste(fisier, deplasament, lungimeDate), quint8(intrare[PozitieTip])};
    }
    throw Eroare(
        QStringLiteral("Nu am gasit resursa \"%1\" in fisierul\r\n%2").arg(id.Resursa, cale));
}

QImage ImagineResursa(const TResursaExterna& resursa, const QString& indicativ) {
    // Only three types map to a decoder; any other type throws before decoding.
    const char* format = resursa.Tip == TipResursa::Bmp    ? "BMP"
                         : resursa.Tip == TipResursa::Jpeg ? "JPEG"
                         : resursa.Tip == TipResursa::Png  ? "PNG"
                                                           : nullptr;
    if (!format)
        throw Eroare(QStringLiteral("Resursa exista dar nu este de tip BMP, JPG sau PNG!"));
    // The decoder is forced to the format named by the type byte, so data in another format yields
    // a null image and the error below.
    QImage imagine = QImage::fromData(resursa.Date, format);
    if (imagine.isNull())
        throw Eroare(QStringLiteral("Resursa externa \"%1\" nu este o imagine %2 care se poate "
                                    "citi.")
                         .arg(indicativ, QLatin1String(format)));
    return imagine;
}

void ScrieFisierResurse(const QString& cale, const std::vector<TIntrareResursa>& intrari) {
    QByteArray director, date;
    // Data follow the directory in entry order, so each offset is the directory end plus the sizes
    // of earlier entries. With two entries, the first data start at 4 + 276 = 280 and the second
    // start at 280 plus the first size.
    const qint64 inceputDate = 4 + MarimeIntrare * qint64(intrari.size());
    ScrieInt32(director, qint32(intrari.size()));
    QStringEncoder cp1250("windows-1250");
    for (const TIntrareResursa& intrare : intrari) {
        const QByteArray nume = cp1250(intrare.Nume);
        // A name that does not encode in code page 1250, or that encodes to more than 128 bytes,
        // throws before anything is written, so the file stays as it was.
        if (cp1250.hasError() || nume.size() > LungimeMaximaNume)
            throw Eroare(QStringLiteral("Numele resursei \"%1\" trebuie sa aiba cel mult %2 "
                                        "litere din pagina de cod 1250.")
                             .arg(intrare.Nume)
                             .arg(LungimeMaximaNume));
        director.append(char(nume.size()));
        // The name is padded with zero bytes to fill its fixed field.
        director.append(nume.leftJustified(LungimeMaximaNume, '\0'));
        ScrieInt32(director, qint32(intrare.Date.size()));
        ScrieInt32(director, qint32(inceputDate + date.size()));
        director.append(char(intrare.Tip));
        date.append(intrare.Date);
    }
    QSaveFile fisier(cale);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a short or
    // failed write leaves the old file in place.
    if (!fisier.open(QIODevice::WriteOnly) ||
        fisier.write(director + date) != inceputDate + date.size() || !fisier.commit())
        throw Eroare(
            QStringLiteral("Nu pot scrie in fisierul %1: %2").arg(cale, fisier.errorString()));
}
