#include "util/Fisiere.h"

#include <QFile>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

std::error_code IncercaScrierea(const QString& dosar, qint64 octeti) {
    std::error_code cod;
    const std::filesystem::path cale(QFile::encodeName(dosar).toStdString());
    std::filesystem::create_directories(cale, cod);
    if (cod)
        return cod;
#ifdef Q_OS_UNIX
    static int numar = 0;
    const std::filesystem::path proba =
        cale / (".certaliv-proba-" + std::to_string(::getpid()) + "-" + std::to_string(++numar));
    const int fd = ::open(proba.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return {errno, std::generic_category()};
    static const char zerouri[64 * 1024] = {};
    for (qint64 ramas = octeti; ramas > 0 && !cod;) {
        const ssize_t scris = ::write(fd, zerouri, size_t(std::min<qint64>(ramas, sizeof zerouri)));
        if (scris < 0)
            cod = {errno, std::generic_category()};
        else
            ramas -= scris;
    }
    if (!cod && ::fsync(fd) != 0)
        cod = {errno, std::generic_category()};
    ::close(fd);
    ::unlink(proba.c_str());
#else
    Q_UNUSED(octeti);
#endif
    return cod;
}

std::error_code PuneInLoc(const QString& nou, const QString& tinta) {
    std::error_code cod;
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(nou).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {errno, std::generic_category()};
    // A private temporary file takes the old file's permissions, or those of any new file.
    struct stat vechi {};
    mode_t drepturi = 0;
    if (::stat(QFile::encodeName(tinta).constData(), &vechi) == 0) {
        drepturi = vechi.st_mode & 07777;
    } else {
        const mode_t masca = ::umask(0);
        ::umask(masca);
        drepturi = 0666 & ~masca;
    }
    if (::fchmod(fd, drepturi) != 0 || ::fsync(fd) != 0)
        cod = {errno, std::generic_category()};
    ::close(fd);
    if (cod)
        return cod;
#endif
    std::filesystem::rename(QFile::encodeName(nou).toStdString(),
                            QFile::encodeName(tinta).toStdString(), cod);
    return cod;
}
