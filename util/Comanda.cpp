/*
 * Shows a failure, including one that is not an std::exception, in an error box over the active
 * window.
 */
#include "util/Comanda.h"

#include "util/Eroare.h"
#include "util/Mesaje.h"

#include <QApplication>

void AfiseazaEroare(const std::exception& e) {
    ArataMesaj(QApplication::activeWindow(), QMessageBox::Critical, MesajExceptie(e));
}

void AfiseazaEroareNecunoscuta() {
    AfiseazaEroare(Eroare(QStringLiteral("Eroare necunoscuta")));
}
