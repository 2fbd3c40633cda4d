/*
 * Finds the program's folder, with an override for tests, and chooses where written data lives:
 * beside the program or in the user's data folder. DosarDate gathers three facts about the program
 * folder: whether DB exists, whether the install marker exists, and whether the folder can be
 * written. AlegeLoculDatelor then decides from them.
 */
#include "util/DosarProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
// A function-local static holds the override; an empty string means none is set.
QString& DosarInlocuit() {
    static QString dosar;
    return dosar;
}

// On Unix, access(W_OK) asks whether this process may write into the folder; elsewhere QFileInfo
// answers.
bool SeScrie(const QString& dosar) {
#ifdef Q_OS_UNIX
    return ::access(QFile::encodeName(dosar).constData(), W_OK) == 0;
#else
    return QFileInfo(dosar).isWritable();
#endif
}
} // namespace

QString DosarProgram() {
    if (!DosarInlocuit().isEmpty())
        return DosarInlocuit();
    return QCoreApplication::applicationDirPath();
}

void SeteazaDosarProgram(const QString& dosar) {
    DosarInlocuit() = dosar;
}

QString NumeMarcajInstalare() {
    return QStringLiteral("INSTALAT");
}

QString DosarDateUtilizator() {
    // A fixed name: the program and certaliv-pdf share it.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Certaliv");
}

// The install marker wins even over an existing DB folder.
TLocDate AlegeLoculDatelor(bool areDosarDB, bool marcatInstalat, bool seScrie) {
    if (marcatInstalat)
        return TLocDate::Utilizator;
    // Data already beside the program stays where it is.
    if (areDosarDB || seScrie)
        return TLocDate::Program;
    return TLocDate::Utilizator;
}

QString DosarDate() {
    const QString program = DosarProgram();
    const QDir dosar(program);
    const TLocDate loc = AlegeLoculDatelor(QFileInfo(dosar.filePath(QStringLiteral("DB"))).isDir(),
                                           QFileInfo::exists(dosar.filePath(NumeMarcajInstalare())),
                                           SeScrie(program));
    return loc == TLocDate::Program ? program : DosarDateUtilizator();
}
