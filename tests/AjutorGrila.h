#pragma once

#include "AjutorControale.h"
#include "controls/QebVirtualGrid.h"

#include <functional>

// A line of the test grids: its number, from 0.
struct LinieTest : TQebVirtualGridLine {
    explicit LinieTest(int n)
        : Numar(n) {}
    int Numar;
};

inline int Numar(TQebVirtualGridLine* linie) {
    return static_cast<LinieTest*>(linie)->Numar;
}

// A shown virtual grid of `coloane` columns 100 pixels wide and `linii` lines, focused.
class FereastraGrila : public FereastraControale {
protected:
    TQebVirtualGrid* Grila(int coloane, int linii, int nrColoaneFixe = 0) {
        fereastra.resize(700, 420);
        grila = new TQebVirtualGrid(&fereastra);
        grila->setGeometry(10, 10, 660, 380);
        grila->SetNrColoaneFixe(nrColoaneFixe);
        grila->BeginUpdate();
        for (int c = 0; c < coloane; ++c)
            grila->Coloane().Add()->SetWidth(100);
        for (int i = 0; i < linii; ++i)
            grila->Linii().Add(std::make_unique<LinieTest>(i));
        grila->EndUpdate();
        Arata();
        grila->setFocus();
        return grila;
    }

    // The grid goes before the window: closing the window would still call back into handlers
    // that captured the test's locals.
    void TearDown() override {
        delete grila;
        grila = nullptr;
    }

    QColor Pixel(int coloana, int rand, QPoint deplasare = {3, 3}) {
        return grila->viewport()->grab().toImage().pixelColor(
            grila->CellRect(coloana, rand).topLeft() + deplasare);
    }

    TQebVirtualGrid* grila = nullptr;
};
