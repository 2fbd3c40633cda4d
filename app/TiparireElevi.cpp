/*
 * Prints the students one by one through a single fill run. For each student, Tipareste first
 * fills the window through umplere_ and then adds pagina_ to the document as a page of its own.
 * ScriePdfElevi runs that loop inside a whole-file PDF write and calls the watcher before each
 * page and once after the last.
 */
#include "app/TiparireElevi.h"

#include "print/TiparirePagina.h"

TTiparireElevi::TTiparireElevi(QWidget& fereastra, const TFormularDePrintat& pagina,
                               std::vector<int> idElevi)
    : pagina_(pagina)
    , elevi_(std::move(idElevi))
    , umplere_(&fereastra) {
}

void TTiparireElevi::Tipareste(size_t i, TDocumentTiparit& document, bool roteste, double stangaMm,
                               double susMm) {
    // at throws for an index past the students. The fill comes first so the page shows this
    // student's values.
    umplere_.Completeaza(elevi_.at(i));
    document.Pagina(pagina_, roteste, stangaMm, susMm);
}

void ScriePdfElevi(TTiparireElevi& tiparire, const QString& fisier, const QString& titlu,
                   bool roteste, double stangaMm, double susMm,
                   const std::function<void(size_t i)>& inainte) {
    ScriePdfIntreg(fisier, titlu, [&](TDocumentTiparit& document) {
        for (size_t i = 0; i < tiparire.Numar(); ++i) {
            inainte(i);
            tiparire.Tipareste(i, document, roteste, stangaMm, susMm);
        }
        // The last call, with i equal to the number of students, lets the watcher stop the run
        // before the file is written.
        inainte(tiparire.Numar());
    });
}
