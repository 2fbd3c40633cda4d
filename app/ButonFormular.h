#pragma once

#include "store/Tranzactie.h"

#include <QObject>
#include <QPushButton>
#include <vector>

class TListaElevi;
class THandlerFormularDePrintat;

// Placed in a print window: the student whose document the window shows.
class TVariabileFormular : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    int IdElev = -1;
    // The students selected with it, in list order, when several are: a job of the window
    // prints them all.
    std::vector<int> Elevi;
};

// The button of one printable document in the student list. Its print window is made at the
// first click, kept, and refilled for the selected student at every click.
class TButonFormular : public QPushButton {
    Q_OBJECT
public:
    TButonFormular(THandlerFormularDePrintat* handler, TListaElevi* lista, QWidget* parent);

    THandlerFormularDePrintat* HandlerDocument;
    TListaElevi* Arbore;
    QWidget* Fereastra = nullptr;

    void Click();
    // Fills the kept print window again for the student it shows; nothing before the first click.
    void Reumple();
};

// The record a print window shows (the last one placed in it), or none.
TVariabileFormular* VariabileFereastra(const QWidget& fereastra);

// A run of fills of one print window, for one student or for many in a row (a print window, a
// batch of certificates, certaliv-pdf): what stays the same from one student to the next is
// worked out once, when the run starts: the printable pages, their text areas with their field
// codes and the profile's data type of each field. One read transaction serves the whole run, so
// its prepared statements and the look-up's cache last from one student to the next; it ends
// with the run, also on an error. While a run lives the window's areas keep their field codes
// and nothing is written to the database.
class TUmplereDocument {
public:
    explicit TUmplereDocument(QWidget* fereastra);
    ~TUmplereDocument();
    TUmplereDocument(const TUmplereDocument&) = delete;
    TUmplereDocument& operator=(const TUmplereDocument&) = delete;

    // Fills every printable page of the window for one student from the database.
    void Completeaza(int idElev);

private:
    struct TZona;
    struct TPagina;
    TCitire citire_;
    std::vector<TPagina> pagini_;
};

// Fills every printable page of a print window for one student from the database; reads only.
void CompleteazaDocument(QWidget* fereastra, int idElev);

// "Reincarca" (F5) of a print window: fills it again for the student it shows, as another
// program sharing the database may have changed the student. A student deleted meanwhile is
// said so and the window stays as it was.
void ReumpleFereastra(QWidget* fereastra);
