/*
 * Gives the fuzz targets a scratch folder made once per process, writes their inputs into it, and
 * splits the xlsx and ods targets' input into named parts that are zipped before being read as a
 * workbook. CitesteParti runs these steps in order: ImparteInParti, ScrieArhiva, then
 * CitesteRegistrul, which opens the workbook and selects up to three sheets inside Citeste. A
 * failure of the setup itself aborts, because no input could be tried without it.
 */
#include "fuzz/AjutorFuzz.h"

#include "excel/ColoaneExcel.h"
#include "excel/RegistruDeCalcul.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

namespace {
const QDir& DosarLucru() {
    // Made on the first call and kept for the whole process; QTemporaryDir removes the folder when
    // the static is destroyed at exit.
    static const std::unique_ptr<QTemporaryDir> dosar = [] {
        const QString radacina = QDir(QStringLiteral("/dev/shm")).exists()
                                     ? QStringLiteral("/dev/shm")
                                     : QDir::tempPath();
        auto temporar = std::make_unique<QTemporaryDir>(radacina + QStringLiteral("/fuzz-XXXXXX"));
        if (!temporar->isValid())
            std::abort();
        return temporar;
    }();
    static const QDir cale(dosar->path());
    return cale;
}
} // namespace

QString CaleIntrare(const QString& nume) {
    return DosarLucru().filePath(nume);
}

QString ScrieIntrarea(const uint8_t* date, size_t marime, const QString& nume) {
    const QString cale = CaleIntrare(nume);
    QFile fisier(cale);
    if (!fisier.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        fisier.write(reinterpret_cast<const char*>(date), qint64(marime)) != qint64(marime))
        std::abort();
    return cale;
}

void CitesteRegistrul(const QString& fisier) {
    Citeste([&] {
        auto registru = DeschideRegistru(fisier);
        // A few sheets: choosing each costs one pass over its part, as for the user.
        for (int foaie = 0; foaie < qMin<qsizetype>(registru->NumeFoi().size(), 3); ++foaie) {
            registru->SelecteazaFoaia(foaie);
            if (foaie == 0) {
                TListaColoaneExcel coloane;
                CitesteFoaia(*registru, coloane);
            }
        }
    });
}

const QByteArray SeparatorParti = QByteArrayLiteral("\n=====PARTE=====\n");

const QStringList PartiXlsx = {
    QStringLiteral("[Content_Types].xml"),      QStringLiteral("_rels/.rels"),
    QStringLiteral("xl/workbook.xml"),          QStringLiteral("xl/_rels/workbook.xml.rels"),
    QStringLiteral("xl/sharedStrings.xml"),     QStringLiteral("xl/styles.xml"),
    QStringLiteral("xl/worksheets/sheet1.xml"), QStringLiteral("xl/worksheets/sheet2.xml")};

const QStringList PartiOds = {QStringLiteral("mimetype"), QStringLiteral("META-INF/manifest.xml"),
                              QStringLiteral("content.xml")};

QList<QByteArray> ImparteInParti(const QByteArray& intrare) {
    QList<QByteArray> parti;
    qsizetype inceput = 0;
    // Each separator ends a part: a, separator, b gives [a, b]. A trailing separator adds no empty
    // part, and two separators in a row give an empty part.
    for (qsizetype sfarsit; (sfarsit = intrare.indexOf(SeparatorParti, inceput)) >= 0;
         inceput = sfarsit + SeparatorParti.size())
        parti << intrare.sliced(inceput, sfarsit - inceput);
    if (inceput < intrare.size())
        parti << intrare.sliced(inceput);
    return parti;
}

QByteArray UnesteParti(const QList<QByteArray>& parti) {
    QByteArray intrare;
    // A separator follows every part, so ImparteInParti returns the same list for parts that do
    // not themselves contain the separator.
    for (const QByteArray& parte : parti)
        intrare += parte + SeparatorParti;
    return intrare;
}

bool ScrieArhiva(const QString& cale, const QStringList& nume, const QList<QByteArray>& parti) {
    QuaZip zip(cale);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    // Parts beyond the names are dropped, and when there are fewer parts than names the later
    // names are not written.
    for (qsizetype i = 0; i < qMin(nume.size(), parti.size()); ++i) {
        QuaZipFile parte(&zip);
        // The trailing arguments ask for no password and the stored method, so the fuzzer's bytes
        // reach the reader as they are.
        if (!parte.open(QIODevice::WriteOnly, QuaZipNewInfo(nume[i]), nullptr, 0, 0, 0) ||
            parte.write(parti[i]) != parti[i].size())
            return false;
        parte.close();
        if (parte.getZipError() != UNZ_OK)
            return false;
    }
    zip.close();
    return zip.getZipError() == UNZ_OK;
}

void CitesteParti(const uint8_t* date, size_t marime, const QStringList& nume,
                  const QString& fisier) {
    const QString cale = CaleIntrare(fisier);
    const QByteArray intrare =
        QByteArray::fromRawData(reinterpret_cast<const char*>(date), qsizetype(marime));
    if (!ScrieArhiva(cale, nume, ImparteInParti(intrare)))
        std::abort();
    CitesteRegistrul(cale);
}
