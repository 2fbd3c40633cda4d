// Packs the program's pictures into an external resource file. An SVG source is drawn at its own
// size into a PNG with an alpha channel; PNG, JPEG and BMP files are packed as they are.
// Usage: scrie_resurse OUTPUT.re NAME=FILE [NAME=FILE]... [--previzualizare FOLDER]

#include "controls/ResursaExterna.h"
#include "util/Eroare.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {
// Reads the whole file as raw bytes. A file that cannot be opened becomes an Eroare naming the
// path and the system's reason, which main prints before returning 1.
QByteArray CitesteFisier(const QString& cale) {
    QFile fisier(cale);
    if (!fisier.open(QIODevice::ReadOnly))
        throw Eroare(QStringLiteral("Nu pot citi %1: %2").arg(cale, fisier.errorString()));
    return fisier.readAll();
}

// Encodes the image as PNG into memory through a QBuffer over `date`, so no temporary file is
// written.
QByteArray Png(const QImage& imagine) {
    QByteArray date;
    QBuffer tampon(&date);
    tampon.open(QIODevice::WriteOnly);
    if (!imagine.save(&tampon, "PNG"))
        throw Eroare(QStringLiteral("Nu pot codifica imaginea PNG"));
    return date;
}

// Renders the drawing at its own default size onto a canvas filled with transparency, so every
// area the SVG does not paint keeps zero alpha. It draws on the premultiplied format and converts
// to plain ARGB32 before the PNG is encoded.
QImage DeseneazaSvg(const QString& cale) {
    QSvgRenderer desen(cale);
    if (!desen.isValid())
        throw Eroare(QStringLiteral("Desenul %1 nu se poate citi").arg(cale));
    QImage imagine(desen.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    imagine.fill(Qt::transparent);
    QPainter pictor(&imagine);
    pictor.setRenderHint(QPainter::Antialiasing);
    pictor.setRenderHint(QPainter::TextAntialiasing);
    desen.render(&pictor);
    // The painter is ended before the image is converted, and a failed end is reported with the
    // path.
    if (!pictor.end())
        throw Eroare(QStringLiteral("Nu pot desena %1").arg(cale));
    return imagine.convertToFormat(QImage::Format_ARGB32);
}

// Splits at the first "=", so the path may itself hold "="; a missing "=" (-1) or an empty name
// (0) is rejected. The suffix, in any case, picks the type: "logo=img/Sigla.SVG" gives the name
// "logo", type Png, with the drawing rendered and encoded. PNG, JPEG and BMP files are kept byte
// for byte.
TIntrareResursa Intrare(const QString& argument) {
    const qsizetype egal = argument.indexOf(u'=');
    if (egal <= 0)
        throw Eroare(QStringLiteral("Argumentul %1 trebuie sa fie NUME=FISIER").arg(argument));
    const QString nume = argument.left(egal), cale = argument.mid(egal + 1);
    const QString extensie = QFileInfo(cale).suffix().toLower();
    if (extensie == QStringLiteral("svg"))
        return {nume, TipResursa::Png, Png(DeseneazaSvg(cale))};
    if (extensie == QStringLiteral("png"))
        return {nume, TipResursa::Png, CitesteFisier(cale)};
    if (extensie == QStringLiteral("jpg") || extensie == QStringLiteral("jpeg"))
        return {nume, TipResursa::Jpeg, CitesteFisier(cale)};
    if (extensie == QStringLiteral("bmp"))
        return {nume, TipResursa::Bmp, CitesteFisier(cale)};
    throw Eroare(QStringLiteral("Fisierul %1 nu este SVG, PNG, JPEG sau BMP").arg(cale));
}
} // namespace

int main(int argc, char** argv) {
    // Draws without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicatie(argc, argv);
    QStringList argumente = aplicatie.arguments();
    QString previzualizare;
    // Position 0 is the program itself. A final "--previzualizare" with no folder after it stays
    // in the list, where Intrare rejects it for having no "=".
    if (const qsizetype i = argumente.indexOf(QStringLiteral("--previzualizare"));
        i > 0 && i + 1 < argumente.size()) {
        previzualizare = argumente.at(i + 1);
        argumente.remove(i, 2);
    }
    // After the option is removed, the list needs the program, the output and at least one
    // NAME=FILE.
    if (argumente.size() < 3) {
        std::fprintf(stderr, "folosire: scrie_resurse IESIRE.re NUME=FISIER [NUME=FISIER]... "
                             "[--previzualizare DOSAR]\n");
        return 2;
    }
    try {
        std::vector<TIntrareResursa> intrari;
        for (const QString& argument : argumente.mid(2))
            intrari.push_back(Intrare(argument));
        // Every entry is read and drawn before this call, so a bad argument ends the run before
        // the output is written.
        ScrieFisierResurse(argumente[1], intrari);
        // A look at the drawn pictures without unpacking the file.
        if (!previzualizare.isEmpty())
            for (const TIntrareResursa& intrare : intrari) {
                // The preview takes the entry's name plus ".png". Because of the && only Png
                // entries open and write a file; JPEG and BMP entries are skipped.
                const QString cale = QDir(previzualizare).filePath(intrare.Nume + ".png");
                QFile fisier(cale);
                if (intrare.Tip == TipResursa::Png &&
                    (!fisier.open(QIODevice::WriteOnly) ||
                     fisier.write(intrare.Date) != intrare.Date.size()))
                    throw Eroare(QStringLiteral("Nu pot scrie %1").arg(cale));
            }
    } catch (const std::exception& e) {
        // MesajExceptie gives an Eroare's own message and the what() text of any other exception.
        std::fprintf(stderr, "scrie_resurse: %s\n", qPrintable(MesajExceptie(e)));
        return 1;
    }
    return 0;
}
