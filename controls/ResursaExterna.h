#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

// External resource files (".re"): named pictures kept beside the program instead of inside it.
// All integers little-endian: a signed 32-bit count N, N directory entries of 138 bytes (name
// length, 128 name bytes in code page 1250, data size, data offset from the start of the file,
// kind), then the data anywhere in the file.
namespace TipResursa {
constexpr int Bmp = 1;
constexpr int Jpeg = 2;
constexpr int Png = 3;
} // namespace TipResursa

// An identifier "file:resource", split at its last colon; both parts trimmed of blanks.
struct TIndicativER {
    QString Fisier;
    QString Resursa;
};
TIndicativER ImparteIndicativER(const QString& indicativ);

// The file name without its folders, "/" and "\" both counting as separators.
QString NumeFaraDosar(const QString& cale);

// The resource file an identifier names: as written, else by its bare name in the program's
// folder, else in the program's "ER" subfolder.
QString GasesteFisierResurse(const QString& fisier);

struct TResursaExterna {
    QByteArray Date;
    int Tip = 0;
};

// Reads a resource; a malformed identifier, a missing file or resource and a damaged file are
// errors with their messages, never a read past the end of the file.
TResursaExterna CitesteResursaExterna(const QString& indicativ);

// The picture a resource holds, decoded as its kind says; an error when it is no BMP, JPEG or
// PNG picture that decodes.
QImage ImagineResursa(const TResursaExterna& resursa, const QString& indicativ);

struct TIntrareResursa {
    QString Nume;
    int Tip = 0;
    QByteArray Date;
};

// Writes a resource file whole or not at all (the build tool packs the shipped pictures).
void ScrieFisierResurse(const QString& cale, const std::vector<TIntrareResursa>& intrari);
