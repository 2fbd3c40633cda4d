/*
 * Wraps POSIX calls so each file operation returns the errno that stopped it as a std::error_code;
 * on other systems it falls back to Qt calls that can only report a generic io_error. Paths reach
 * the system through QFile::encodeName. CopiazaFisierul and IncercaScrierea write through ScrieTot
 * and call fsync before reporting success, so a full disk surfaces here rather than later.
 * IncercaScrierea first needs its folder and makes it with CreeazaDosarul.
 */
#include "util/Fisiere.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
#ifdef Q_OS_UNIX
// Reads errno at once, so it must run before any other system call can change it; that is why the
// error paths take their code before calling close().
std::error_code Ultima() {
    return {errno, std::generic_category()};
}

// Writes all of `date`, however the system splits the write.
std::error_code ScrieTot(int fd, const char* date, qint64 octeti) {
    // A write may store fewer bytes than asked, so the loop moves past what was written and
    // retries the rest. An EINTR from a signal restarts it without losing data.
    while (octeti > 0) {
        const ssize_t scris = ::write(fd, date, size_t(octeti));
        if (scris < 0) {
            if (errno == EINTR)
                continue;
            return Ultima();
        }
        date += scris;
        octeti -= scris;
    }
    return {};
}
#endif
} // namespace

std::error_code CreeazaDosarul(const QString& dosar) {
#ifdef Q_OS_UNIX
    // One folder at a time from the root, so the one that cannot be made gives its cause.
    const QString absolut = QDir::cleanPath(QFileInfo(dosar).absoluteFilePath());
    QString cale;
    // Example: "/a/b" tries "/a" and then "/a/b". An existing part (EEXIST) is accepted only when
    // stat shows it is a directory, so a file in the way gives not_a_directory.
    for (const QString& parte : absolut.split(u'/', Qt::SkipEmptyParts)) {
        cale += u'/' + parte;
        const QByteArray nume = QFile::encodeName(cale);
        // The mode 0777 is reduced by the process umask.
        if (::mkdir(nume.constData(), 0777) == 0)
            continue;
        if (errno != EEXIST)
            return Ultima();
        struct stat stare {};
        if (::stat(nume.constData(), &stare) != 0)
            return Ultima();
        if (!S_ISDIR(stare.st_mode))
            return std::make_error_code(std::errc::not_a_directory);
    }
    return {};
#else
    return QDir().mkpath(dosar) ? std::error_code() : std::make_error_code(std::errc::io_error);
#endif
}

std::error_code CopiazaFisierul(const QString& sursa, const QString& tinta) {
#ifdef Q_OS_UNIX
    const int intrare = ::open(QFile::encodeName(sursa).constData(), O_RDONLY | O_CLOEXEC);
    if (intrare < 0)
        return Ultima();
    struct stat stare {};
    // If fstat fails, stare stays zeroed and S_ISDIR is false, so the errno from fstat is the one
    // returned.
    if (::fstat(intrare, &stare) != 0 || S_ISDIR(stare.st_mode)) {
        const std::error_code cod =
            S_ISDIR(stare.st_mode) ? std::make_error_code(std::errc::is_a_directory) : Ultima();
        ::close(intrare);
        return cod;
    }
    const QByteArray numeTinta = QFile::encodeName(tinta);
    // O_EXCL makes the open fail when the target exists, so an existing file is never touched, and
    // the unlink below never reaches it. Masking with 0777 drops any setuid, setgid and sticky
    // bits.
    const int iesire = ::open(numeTinta.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              stare.st_mode & 0777);
    if (iesire < 0) {
        const std::error_code cod = Ultima();
        ::close(intrare);
        return cod;
    }
    std::error_code cod;
    char bloc[64 * 1024];
    // Ends when read returns 0 (end of file), on a read error, or when ScrieTot fails; the
    // assignment inside the condition records the write's error.
    for (;;) {
        const ssize_t citit = ::read(intrare, bloc, sizeof bloc);
        if (citit < 0 && errno == EINTR)
            continue;
        if (citit < 0)
            cod = Ultima();
        if (citit <= 0 || (cod = ScrieTot(iesire, bloc, citit)))
            break;
    }
    // fsync runs only after a complete copy. An error from close is kept only when no earlier one
    // was recorded.
    if (!cod && ::fsync(iesire) != 0)
        cod = Ultima();
    if (::close(iesire) != 0 && !cod)
        cod = Ultima();
    ::close(intrare);
    // Removes the copy that this call created and left incomplete.
    if (cod)
        ::unlink(numeTinta.constData());
    return cod;
#else
    return QFile::copy(sursa, tinta) ? std::error_code()
                                     : std::make_error_code(std::errc::io_error);
#endif
}

std::error_code IncercaScrierea(const QString& dosar, qint64 octeti) {
    if (const std::error_code cod = CreeazaDosarul(dosar))
        return cod;
#ifdef Q_OS_UNIX
    // The pid and a per-call counter make the probe's name unique, and O_EXCL refuses any leftover
    // file with the same name.
    static int numar = 0;
    const QByteArray proba = QFile::encodeName(
        QDir(dosar).filePath(QStringLiteral(".certaliv-proba-%1-%2").arg(::getpid()).arg(++numar)));
    const int fd = ::open(proba.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return Ultima();
    static const char zerouri[64 * 1024] = {};
    std::error_code cod;
    // Example: 150 KiB is written as 64, 64 and 22 KiB from the shared zero block. With octeti 0
    // nothing is written, and only creating the file is tested.
    for (qint64 ramas = octeti; ramas > 0 && !cod; ramas -= qint64(sizeof zerouri))
        cod = ScrieTot(fd, zerouri, std::min<qint64>(ramas, sizeof zerouri));
    // fsync can report a full disk that the writes themselves did not.
    if (!cod && ::fsync(fd) != 0)
        cod = Ultima();
    ::close(fd);
    ::unlink(proba.constData());
    return cod;
#else
    Q_UNUSED(octeti);
    return {};
#endif
}

std::error_code PuneInLoc(const QString& nou, const QString& tinta) {
#ifdef Q_OS_UNIX
    const QByteArray numeNou = QFile::encodeName(nou);
    const QByteArray numeTinta = QFile::encodeName(tinta);
    const int fd = ::open(numeNou.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Ultima();
    // A private temporary file takes the old file's permissions, or those of any new file.
    struct stat vechi {};
    mode_t drepturi = 0;
    if (::stat(numeTinta.constData(), &vechi) == 0) {
        // 07777 keeps the old file's setuid, setgid and sticky bits as well as its permissions.
        drepturi = vechi.st_mode & 07777;
    } else {
        // The umask can only be read by setting it, so it is set to 0 and restored at once. A new
        // file's mode is 0666 without the masked bits; umask 022 gives 0644.
        const mode_t masca = ::umask(0);
        ::umask(masca);
        drepturi = 0666 & ~masca;
    }
    std::error_code cod;
    // The mode is set and the contents flushed on the open file before the rename, so the name
    // moves only to a complete file.
    if (::fchmod(fd, drepturi) != 0 || ::fsync(fd) != 0)
        cod = Ultima();
    ::close(fd);
    // rename replaces an existing tinta in one step, which holds only when both names are on the
    // same file system.
    if (!cod && ::rename(numeNou.constData(), numeTinta.constData()) != 0)
        cod = Ultima();
    return cod;
#else
    QFile::remove(tinta);
    return QFile::rename(nou, tinta) ? std::error_code()
                                     : std::make_error_code(std::errc::io_error);
#endif
}
