#pragma once

#include "util/Eroare.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

// What the fuzz targets share: each hands its input to the function the program reads that kind
// of file with, through a file when that function reads one.

// The path of a file called `nume` in a folder of this process, in memory where the system has
// /dev/shm.
QString CaleIntrare(const QString& nume);
// Writes the input into that file and returns its path.
QString ScrieIntrarea(const uint8_t* date, size_t marime, const QString& nume);

// Runs the reading: the program's own errors are its answer to a bad file; anything else, a
// crash, a hang or a sanitizer report, reaches the fuzzer as a finding.
template <class F> void Citeste(F citeste) {
    try {
        citeste();
    } catch (const Eroare&) {
    }
}

// A workbook read as the import reads it: opened, its first sheets chosen, the first one read to
// its extent as the wizard offers it.
void CitesteRegistrul(const QString& fisier);

// The parts of a zipped workbook carried by one fuzz input: their contents in the order of
// `nume`, each ending at a separator line, so the fuzzer changes the XML itself rather than
// compressed bytes and checksums. Missing parts are left out of the archive.
extern const QByteArray SeparatorParti;
extern const QStringList PartiXlsx;
extern const QStringList PartiOds;
QList<QByteArray> ImparteInParti(const QByteArray& intrare);
QByteArray UnesteParti(const QList<QByteArray>& parti);
// Writes the parts, stored uncompressed, into a zip archive; false when it cannot.
bool ScrieArhiva(const QString& cale, const QStringList& nume, const QList<QByteArray>& parti);
// The input's parts zipped into the file `fisier` and read as a workbook.
void CitesteParti(const uint8_t* date, size_t marime, const QStringList& nume,
                  const QString& fisier);
