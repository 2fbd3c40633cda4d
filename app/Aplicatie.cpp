#include "app/Aplicatie.h"

#include "util/Traduceri.h"

TAplicatie::TAplicatie(int& argc, char** argv)
    : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Certaliv"));
    setApplicationDisplayName(QStringLiteral("Certaliv"));
    setApplicationVersion(QStringLiteral(CERTALIV_VERSIUNE));
    IncarcaTraducerileQt(*this);
}

// The last resort: the program's handlers run through ExecutaComanda, so a failure that still
// arrives here has unwound Qt's own code.
bool TAplicatie::notify(QObject* destinatar, QEvent* eveniment) {
    try {
        return QApplication::notify(destinatar, eveniment);
    } catch (const std::exception& e) {
        AfiseazaEroare(e);
    }
    return false;
}
