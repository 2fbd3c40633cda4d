/*
 * Points the embedded engine at a lock folder that only the current user can use, unless
 * FIREBIRD_LOCK is already set.
 */
#include "store/Firebird.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

QString PregatesteFirebird() {
    if (!qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        return qEnvironmentVariable("FIREBIRD_LOCK");
#ifdef Q_OS_UNIX
    const QString utilizator = QString::number(getuid());
#else
    const QString utilizator = qEnvironmentVariable("USERNAME");
#endif
    const QString dosar = QDir::tempPath() + QStringLiteral("/firebird-") + utilizator;
    QDir().mkpath(dosar);
    QFile::setPermissions(dosar, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A later call in the same process finds this value and returns it at once.
    qputenv("FIREBIRD_LOCK", QFile::encodeName(dosar));
    return dosar;
}
