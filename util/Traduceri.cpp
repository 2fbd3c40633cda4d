#include "util/Traduceri.h"

#include <QCoreApplication>
#include <QTranslator>

void IncarcaTraducerileQt(QCoreApplication& aplicatie) {
    auto* traducator = new QTranslator(&aplicatie);
    // Built into the program; a failure here is a build fault, not the user's.
    if (traducator->load(QStringLiteral(":/traduceri/qt_ro.qm")))
        QCoreApplication::installTranslator(traducator);
    else
        delete traducator;
}
