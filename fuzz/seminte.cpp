// Writes the seed corpus of every fuzz target, a folder each, from the files the build ships
// beside the program, the workbooks of the import's tests, and small files made by the
// program's own writers:
//   seminte_fuzz OUTPUT_FOLDER PROGRAM_FOLDER WORKBOOK_FOLDER

#include "controls/ResursaExterna.h"
#include "fuzz/AjutorFuzz.h"
#include "layout/FormularDePrintat.h"
#include "layout/ParticularizareTextArea.h"
#include "settings/RegistruUtilizator.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <quazipfile.h>

namespace {
// The output root, set by main before the first Dosar call; each target gets a subfolder of it
// named after the target.
QDir iesire;

// mkpath also succeeds when the folder already exists, so the tool can be run again over the same
// output.
QString Dosar(const QString& tinta) {
    if (!iesire.mkpath(tinta))
        throw Eroare(QStringLiteral("Nu pot crea dosarul ") + iesire.filePath(tinta));
    return iesire.filePath(tinta);
}

void Copiaza(const QString& sursa, const QString& tinta) {
    const QString copie = Dosar(tinta) + u'/' + QFileInfo(sursa).fileName();
    // QFile::copy does not overwrite, so an earlier copy is removed first; the copy keeps the
    // source's file name.
    QFile::remove(copie);
    if (!QFile::copy(sursa, copie))
        throw Eroare(QStringLiteral("Nu pot copia %1 in %2").arg(sursa, copie));
}

void Scrie(const QString& tinta, const QString& nume, const QByteArray& date) {
    QFile fisier(Dosar(tinta) + u'/' + nume);
    if (!fisier.open(QIODevice::WriteOnly) || fisier.write(date) != date.size())
        throw Eroare(QStringLiteral("Nu pot scrie ") + fisier.fileName());
}

// A small picture with a few colours, in the given format.
QByteArray Imagine(const char* format) {
    // Twelve by eight pixels keeps each seed small, and the half-transparent rectangle gives the
    // encoders more than one kind of pixel.
    QImage imagine(12, 8, QImage::Format_ARGB32);
    imagine.fill(Qt::white);
    QPainter pictor(&imagine);
    pictor.fillRect(2, 2, 5, 3, Qt::darkBlue);
    pictor.fillRect(7, 4, 4, 4, QColor(200, 30, 30, 128));
    pictor.end();
    QByteArray date;
    QBuffer tampon(&date);
    tampon.open(QIODevice::WriteOnly);
    if (!imagine.save(&tampon, format))
        throw Eroare(QStringLiteral("Nu pot scrie o imagine ") + QLatin1String(format));
    return date;
}

void Setari() {
    // The store is pointed at a file inside the setari folder before any key is opened, so the
    // keys below are written there and become that target's seed.
    SeteazaFisierRegistru(Dosar(QStringLiteral("setari")) + QStringLiteral("/registru.reg"));
    {
        TCheieRegistru cheie(QStringLiteral("Software\\Certaliv\\Setari"));
        // A quote, a backslash, a line break and letters outside ASCII, together with the negative
        // number below, give the reader's escapes and signs something to parse.
        cheie.ScrieText(QStringLiteral("Scoala"),
                        QStringLiteral("Liceul \"Mihai Eminescu\"\\\nIași"));
        cheie.ScrieNumar(QStringLiteral("Zoom"), 100);
    }
    TCheieRegistru(QStringLiteral("Software\\Certaliv\\Imprimanta"))
        .ScrieNumar(QStringLiteral("Stanga"), -3);
}

void Particularizari() {
    // Salveaza writes licenta.lic into the particularizari folder at the end. The first area sets
    // nearly every field, and the second sets only a negative vertical shift.
    TListaParticularizareTextArea lista(Dosar(QStringLiteral("particularizari")) +
                                        QStringLiteral("/licenta.lic"));
    TParticularizareTextArea* prima =
        lista.Cauta(QStringLiteral("TFereastraCIL"), QStringLiteral("FormularTextArea1"), true);
    prima->Aliniere = 2;
    prima->DeplasareOrizontala = 1;
    prima->NumeFont = QStringLiteral("Arial10");
    // Letters code page 1250 lacks are written as UTF-16.
    prima->TextRedefinit = QStringLiteral("Școala Gimnazială");
    prima->StilBold = 1;
    prima->FontSpecificat = QStringLiteral("Liberation Serif");
    lista.Cauta(QStringLiteral("TFereastraCIL"), QStringLiteral("FormularTextArea2"), true)
        ->DeplasareVerticala = -1;
    lista.Salveaza();
}

// Each part of a zipped workbook, in the order the structured targets take them.
QByteArray Parti(const QString& arhiva, const QStringList& nume) {
    QList<QByteArray> parti;
    for (const QString& parte : nume) {
        QuaZipFile fisier(arhiva, parte);
        parti << (fisier.open(QIODevice::ReadOnly) ? fisier.readAll() : QByteArray());
    }
    return UnesteParti(parti);
}

void Registre(const QDir& foi) {
    // A large seed slows every later run of its target, and the small workbooks hold the same
    // records; unpacking the bomb costs 100 MB each time.
    constexpr qint64 MarimeMaxima = 64 * 1024;
    for (const QFileInfo& fisier : foi.entryInfoList(QDir::Files)) {
        const QString tip = fisier.suffix();
        // bomba.xlsx is never copied, not even whole into arhiva.
        if (fisier.fileName() == u"bomba.xlsx")
            continue;
        // Text and xls workbooks go to their own target's folder, and only when they are at most
        // 64 KB.
        if ((tip == u"xls" || tip == u"csv") && fisier.size() <= MarimeMaxima) {
            Copiaza(fisier.filePath(), tip);
        } else if (tip == u"xlsx" || tip == u"ods") {
            // Whole xlsx and ods files seed the arhiva target with no size limit. Their parts,
            // joined by UnesteParti, seed the xlsx or ods target under the workbook's base name
            // when the joined text fits.
            Copiaza(fisier.filePath(), QStringLiteral("arhiva"));
            const QByteArray parti =
                Parti(fisier.filePath(), tip == u"xlsx" ? PartiXlsx : PartiOds);
            if (parti.size() <= MarimeMaxima)
                Scrie(tip, fisier.completeBaseName(), parti);
        }
    }
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicatie(argc, argv);
    // The exit code is 2 for a wrong argument count, 1 when a step fails, and 0 when every folder
    // has been written.
    if (argc != 4) {
        std::fprintf(stderr, "seminte_fuzz OUTPUT_FOLDER PROGRAM_FOLDER WORKBOOK_FOLDER\n");
        return 2;
    }
    try {
        // Set before anything calls Dosar.
        iesire = QDir(QString::fromLocal8Bit(argv[1]));
        const QDir program(QString::fromLocal8Bit(argv[2]));
        Copiaza(program.filePath(QStringLiteral("CIL2009.binprof")), QStringLiteral("profil"));
        Setari();
        Particularizari();
        Copiaza(program.filePath(QStringLiteral("CIL.bin")), QStringLiteral("fundal"));
        ScrieFisierFundal(Dosar(QStringLiteral("fundal")) + QStringLiteral("/mic.bin"),
                          Imagine("JPEG"));
        Copiaza(program.filePath(QStringLiteral("CIL.re")), QStringLiteral("resurse"));
        Copiaza(program.filePath(QStringLiteral("Comun.re")), QStringLiteral("resurse"));
        const QString resurse = Dosar(QStringLiteral("resurse"));
        ScrieFisierResurse(resurse + QStringLiteral("/mic1.re"),
                           {{QStringLiteral("splash"), TipResursa::Bmp, Imagine("BMP")},
                            {QStringLiteral("About"), TipResursa::Jpeg, Imagine("JPEG")}});
        ScrieFisierResurse(resurse + QStringLiteral("/mic2.re"),
                           {{QStringLiteral("splash"), TipResursa::Png, Imagine("PNG")}});
        Registre(QDir(QString::fromLocal8Bit(argv[3])));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
