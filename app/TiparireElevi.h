#pragma once

#include "app/ButonFormular.h"

#include <QString>
#include <functional>
#include <vector>

class QWidget;
class TDocumentTiparit;
class TFormularDePrintat;

// Stops a run of documents between two sheets: thrown by whoever watches the run (the user's
// "Opreste").
struct TOprireTiparire {};

// The documents of several students, one sheet each in the order given, filled through one fill
// run of their print window (one read transaction while it lives): the window's print job, its
// PDF and certaliv-pdf print them so.
class TTiparireElevi {
public:
    TTiparireElevi(QWidget& fereastra, const TFormularDePrintat& pagina, std::vector<int> idElevi);

    size_t Numar() const { return elevi_.size(); }
    int IdElev(size_t i) const { return elevi_.at(i); }
    // Fills the window for student i and prints the page on a sheet of its own of `document`.
    void Tipareste(size_t i, TDocumentTiparit& document, bool roteste, double stangaMm,
                   double susMm);

private:
    const TFormularDePrintat& pagina_;
    std::vector<int> elevi_;
    TUmplereDocument umplere_;
};

// Writes the documents to the PDF file `fisier`, one page per student in order, whole or not at
// all (as ScriePdfIntreg). `inainte(i)` runs before page i and once more after the last one (i
// equal to the number of students); it ends the run by throwing, and then no file is written.
void ScriePdfElevi(TTiparireElevi& tiparire, const QString& fisier, const QString& titlu,
                   bool roteste, double stangaMm, double susMm,
                   const std::function<void(size_t i)>& inainte);
