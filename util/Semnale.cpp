#include "util/Semnale.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
volatile std::sig_atomic_t semnal = 0;

#ifdef Q_OS_UNIX
int teava[2] = {-1, -1};

// Only what a signal handler may do: note the signal; the event loop reads the pipe.
void LaSemnal(int numar) {
    semnal = numar;
    const char octet = 1;
    [[maybe_unused]] const ssize_t scris = ::write(teava[1], &octet, 1);
}

void OpresteBuclele() {
    char octet;
    while (::read(teava[0], &octet, 1) > 0) {
    }
    QCoreApplication::quit();
    // quit() ends only the application's own loop; a modal window runs another one. Closed
    // with done(), not reject(), so no window asks its questions on the way out.
    for (int i = 0; i < 64; ++i) {
        QWidget* modala = QApplication::activeModalWidget();
        if (!modala)
            break;
        if (auto* dialog = qobject_cast<QDialog*>(modala))
            dialog->done(QDialog::Rejected);
        else
            modala->close();
    }
}
#endif
} // namespace

void OpresteLaSemnal() {
#ifdef Q_OS_UNIX
    if (teava[0] < 0 && ::pipe2(teava, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    static QPointer<QSocketNotifier> notificator;
    if (!notificator && QCoreApplication::instance()) {
        notificator =
            new QSocketNotifier(teava[0], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(notificator, &QSocketNotifier::activated, notificator, &OpresteBuclele);
    }
    struct sigaction actiune {};
    actiune.sa_handler = LaSemnal;
    sigemptyset(&actiune.sa_mask);
    actiune.sa_flags = SA_RESTART;
    sigaction(SIGINT, &actiune, nullptr);
    sigaction(SIGTERM, &actiune, nullptr);
#endif
}

int SemnalPrimit() {
    return semnal;
}

int CodIesireLaSemnal() {
    return 128 + semnal;
}
