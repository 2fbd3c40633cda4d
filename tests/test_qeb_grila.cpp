/*
 * Drives the custom draw grid through real mouse, key and wheel events in a shown window, and
 * checks its error texts, selection requests, keyboard moves, tab order, column sizing, repaint
 * reasons, paint states and in-place editor. The fixture creates each grid as a child of the test
 * window with Grila, logs every OnSelectCell request in Cerute through UrmaresteSelectia, and
 * clicks cell centres with Clic. GrilaUrmarita collects each InvalidateGrid reason in Motive, so a
 * test can clear the list, act, and look for one reason. GrilaPasDublu overrides StepRight to show
 * that single arrow steps go through that hook. A grid made by Grila keeps one fixed column and
 * one fixed row, so its current cell starts at (1,1).
 */
#include "AjutorControale.h"
#include "controls/QebGrids.h"

#include <QLineEdit>
#include <functional>
#include <map>
#include <vector>

namespace {
using Optiuni = TQebCustomGrid::TGridOptions;

// A draw grid that records the reasons of its repaints.
class GrilaUrmarita : public TQebCustomDrawGrid {
public:
    using TQebCustomDrawGrid::TQebCustomDrawGrid;
    // Records the reason before passing it on, so the base grid still repaints as usual.
    void InvalidateGrid(const QString& motiv) override {
        Motive << motiv;
        TQebCustomDrawGrid::InvalidateGrid(motiv);
    }
    QStringList Motive;
};

// One arrow step to the right passes over two columns.
class GrilaPasDublu : public TQebCustomDrawGrid {
public:
    using TQebCustomDrawGrid::TQebCustomDrawGrid;
    // Overriding this hook is enough for both a plain Right and a Ctrl+Right page, since both are
    // made of single steps.
    TQebGridCoord StepRight(TQebGridCoord c) const override { return {c.X + 2, c.Y}; }
};

class QebGrila : public FereastraControale {
protected:
    // The grids go before the window: closing it would still call their handlers, which may
    // have captured the test's locals.
    void TearDown() override {
        // Only direct children are deleted; the grids' own children, such as an in-place editor,
        // go with them as Qt children.
        qDeleteAll(fereastra.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    }

    // The default 5 by 5 grid, with its fixed row and column, leaves data cells 1 to 4 in each
    // direction. Showing the window and giving the grid focus lets key and Tab handling act as
    // they do in use.
    template <class G = GrilaUrmarita> G* Grila(int coloane = 5, int randuri = 5) {
        auto* grila = new G(&fereastra);
        grila->setGeometry(10, 10, 420, 200);
        grila->SetColCount(coloane);
        grila->SetRowCount(randuri);
        Arata();
        grila->setFocus();
        return grila;
    }

    // Every cell the program was asked to select, in order.
    void UrmaresteSelectia(TQebCustomDrawGrid* grila, bool permite = true) {
        // permite becomes the handler's answer, so false refuses every move; the request is logged
        // either way.
        grila->OnSelectCell = [this, permite](TQebCustomDrawGrid*, int c, int r, bool& poate) {
            Cerute.push_back({c, r});
            poate = permite;
        };
    }

    static void Clic(TQebCustomGrid* grila, int coloana, int rand,
                     Qt::KeyboardModifiers modificatori = Qt::NoModifier) {
        // Clicks go to the viewport, which receives the grid's mouse events, at the centre of the
        // rectangle CellRect gives for the cell.
        QTest::mouseClick(grila->viewport(), Qt::LeftButton, modificatori,
                          grila->CellRect(coloana, rand).center());
    }

    // Filled in call order by the handler that UrmaresteSelectia installs; empty means the grid
    // never asked.
    std::vector<TQebGridCoord> Cerute;
};

TEST_F(QebGrila, MisuseRaisesTheFrameworkTexts) {
    struct Caz {
        const char* nume;
        std::function<void(TQebCustomDrawGrid&)> actiune;
        QString mesaj;
    };
    const Caz cazuri[] = {
        {"fixed columns = columns", [](auto& g) { g.SetFixedCols(5); },
         "Fixed column count must be less than column count"},
        {"fixed rows = rows", [](auto& g) { g.SetFixedRows(7); },
         "Fixed row count must be less than row count"},
        {"negative fixed columns", [](auto& g) { g.SetFixedCols(-1); }, "Grid index out of range"},
        {"current outside", [](auto& g) { g.MoveCurrent(5, 1, true, true); },
         "Grid index out of range"},
        {"width outside", [](auto& g) { g.SetColWidths(-1, 10); }, "Grid index out of range"},
        {"too many rows", [](auto& g) { g.SetRowCount(200'000'000); },
         "Grid too large for operation"},
        {"last data column deleted",
         [](auto& g) {
             // Two columns with one fixed leave column 1 as the only data column, so deleting it
             // is refused.
             g.SetColCount(2);
             g.DeleteColumn(1);
         },
         "Too many rows or columns deleted"},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        TQebCustomDrawGrid grila;
        EXPECT_EQ(MesajulErorii([&] { caz.actiune(grila); }), caz.mesaj);
        // Each case uses a fresh default grid; after the exception the fixed counts are still 1
        // and the current column is still inside, so a refused call changes nothing.
        EXPECT_EQ(grila.FixedCols(), 1);
        EXPECT_EQ(grila.FixedRows(), 1);
        EXPECT_LT(grila.Col(), grila.ColCount());
    }
    // Its own class, for a handler that tells misuse apart.
    EXPECT_THROW(TQebCustomDrawGrid().SetFixedCols(5), QebEInvalidGridOperation);
}

TEST_F(QebGrila, CountsKeepTheCurrentCellInsideAndLowerTheFixedCounts) {
    TQebCustomDrawGrid grila;
    // (4,4) is the last cell of the default 5 by 5 grid, so lowering a count to 3 must pull the
    // current cell back to 2, the new last index.
    grila.MoveCurrent(4, 4, true, false);
    grila.SetRowCount(3);
    EXPECT_EQ(grila.Row(), 2);
    grila.SetColCount(3);
    EXPECT_EQ(grila.Col(), 2);
    // The selection follows the current cell and shrinks to that one cell.
    EXPECT_EQ(grila.Selection(), (TQebGridRect{2, 2, 2, 2}));
    grila.SetColCount(0); // at least one column, and the fixed ones below the count
    EXPECT_EQ(grila.ColCount(), 1);
    EXPECT_EQ(grila.FixedCols(), 0);
    EXPECT_EQ(grila.Col(), 0);
}

TEST_F(QebGrila, ClickingTheCurrentCellAsksNothing) {
    auto* grila = Grila();
    UrmaresteSelectia(grila);
    Clic(grila, 1, 1); // the current cell at start
    EXPECT_TRUE(Cerute.empty());
    // A move to another cell asks exactly once, with the target column and row.
    Clic(grila, 3, 2);
    ASSERT_EQ(Cerute.size(), 1u);
    EXPECT_EQ(Cerute[0], (TQebGridCoord{3, 2}));
    EXPECT_EQ(grila->Col(), 3);
    EXPECT_EQ(grila->Row(), 2);
    Clic(grila, 3, 2);
    QTest::keyClick(grila, Qt::Key_Up); // the top row: nowhere to go
    QTest::keyClick(grila, Qt::Key_Up);
    // Two requests in all: the click on (3,2) and the first Up to row 1. Clicking the current cell
    // again and the Up from row 1 add none.
    EXPECT_EQ(Cerute.size(), 2u);
    Clic(grila, 0, 3); // a fixed cell is never current
    EXPECT_EQ(grila->Col(), 3);
}

TEST_F(QebGrila, RefusingSelectCellKeepsTheCell) {
    auto* grila = Grila();
    UrmaresteSelectia(grila, false);
    // The click, the Right and the Ctrl+End each ask OnSelectCell and each is refused, so the cell
    // and the one-cell selection stay at (1,1).
    Clic(grila, 3, 2);
    QTest::keyClick(grila, Qt::Key_Right);
    QTest::keyClick(grila, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Cerute.size(), 3u);
    EXPECT_EQ(grila->Col(), 1);
    EXPECT_EQ(grila->Row(), 1);
    EXPECT_EQ(grila->Selection(), (TQebGridRect{1, 1, 1, 1}));
}

TEST_F(QebGrila, AFailingHandlerIsShownAndStopsThere) {
    auto* grila = Grila();
    grila->OnSelectCell = [](TQebCustomDrawGrid*, int, int, bool&) {
        // The exception leaves the handler instead of setting the flag; the grid shows its text,
        // which MesajeInregistrate records, instead of letting it escape the event.
        throw Eroare(QStringLiteral("Celula nu poate fi aleasa"));
    };
    MesajeInregistrate mesaje;
    QTest::keyClick(grila, Qt::Key_Down);
    Clic(grila, 3, 3);
    EXPECT_EQ(mesaje.Texte,
              QStringList({"Celula nu poate fi aleasa", "Celula nu poate fi aleasa"}));
    // The key and the click fail the same way, so the text appears twice and the cell stays at
    // (1,1).
    EXPECT_EQ(grila->Row(), 1);
    EXPECT_EQ(grila->Col(), 1);
}

TEST_F(QebGrila, TabWrapsOverTabStops) {
    auto* grila = Grila(4, 3);
    grila->SetOptions(grila->Options() | TQebCustomGrid::goTabs);
    // Leaves columns 1 and 3 as the only stops among data columns 1 to 3 on rows 1 and 2.
    grila->SetTabStops(2, false);
    std::vector<TQebGridCoord> drum;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(grila, Qt::Key_Tab);
        drum.push_back({grila->Col(), grila->Row()});
    }
    // Column 2 has no tab stop; from the last cell back to the first.
    const std::vector<TQebGridCoord> asteptat = {{3, 1}, {1, 2}, {3, 2}, {1, 1}};
    EXPECT_EQ(drum, asteptat);
    // From (1,1), the first stop, Shift+Tab wraps back to the last stop, (3,2).
    QTest::keyClick(grila, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grila->Col(), 3);
    EXPECT_EQ(grila->Row(), 2);
    EXPECT_EQ(grila->Selection(), (TQebGridRect{3, 2, 3, 2})); // Shift+Tab moves the anchor too

    // Without the option Tab leaves the grid.
    auto* urmator = new QLineEdit(&fereastra);
    urmator->setGeometry(10, 250, 100, 24);
    urmator->show();
    // Only goTabs is cleared; the other options stay as they were.
    grila->SetOptions(grila->Options() & ~Optiuni(TQebCustomGrid::goTabs));
    grila->setFocus();
    QTest::keyClick(grila, Qt::Key_Tab);
    EXPECT_TRUE(urmator->hasFocus());
    // Leaving the grid by Tab does not move its current cell.
    EXPECT_EQ(grila->Col(), 3);
}

TEST_F(QebGrila, KeysMoveByTheirTable) {
    auto* grila = Grila(8, 40);
    struct Caz {
        Qt::Key tasta;
        Qt::KeyboardModifiers mod;
        int col, rand, randSus;
    };
    // A page is one row fewer than the visible rows; PageDown moves both the current row and the
    // top row by that amount.
    const int pagina = grila->VisibleRowCount() - 1;
    // Ctrl+Down scrolls one row and keeps the current row, Ctrl+PageUp moves the current row up to
    // the top row without scrolling, and Ctrl+End reaches the last cell (7,39) with the last rows
    // in view.
    const Caz cazuri[] = {
        {Qt::Key_Right, {}, 2, 1, 1},
        {Qt::Key_End, {}, 7, 1, 1},
        {Qt::Key_Home, {}, 1, 1, 1},
        {Qt::Key_PageDown, {}, 1, 1 + pagina, 1 + pagina},
        {Qt::Key_Down, Qt::ControlModifier, 1, 1 + pagina, 2 + pagina}, // scrolls only
        {Qt::Key_PageUp, Qt::ControlModifier, 1, 2 + pagina, 2 + pagina},
        {Qt::Key_End, Qt::ControlModifier, 7, 39, 40 - grila->VisibleRowCount()},
        {Qt::Key_Home, Qt::ControlModifier, 1, 1, 1},
    };
    for (const Caz& caz : cazuri) {
        QTest::keyClick(grila, caz.tasta, caz.mod);
        EXPECT_EQ(grila->Col(), caz.col) << QTest::toString(caz.tasta);
        EXPECT_EQ(grila->Row(), caz.rand) << QTest::toString(caz.tasta);
        EXPECT_EQ(grila->TopRow(), caz.randSus) << QTest::toString(caz.tasta);
    }
    // Shift keeps the anchor: the selection grows.
    QTest::keyClick(grila, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(grila, Qt::Key_Right, Qt::ShiftModifier);
    // After Ctrl+Home the anchor stays at (1,1) while the current cell goes to (2,2), so the
    // selection spans both.
    EXPECT_EQ(grila->Selection(), (TQebGridRect{1, 1, 2, 2}));
}

TEST_F(QebGrila, SingleStepsGoThroughTheStepOperations) {
    auto* grila = Grila<GrilaPasDublu>(8, 5);
    QTest::keyClick(grila, Qt::Key_Right);
    // 1 + 2 = 3: the overridden step passes over column 2.
    EXPECT_EQ(grila->Col(), 3);
    QTest::keyClick(grila, Qt::Key_Right, Qt::ControlModifier); // a page in single steps
    // From 3, single steps of two give 5 and then 7, the last of the eight columns.
    EXPECT_EQ(grila->Col(), 7);
}

TEST_F(QebGrila, ColumnSizingWithTheMouse) {
    auto* grila = Grila();
    const QRect antet = grila->CellRect(1, 0);
    // One pixel right of the header cell's right edge, on the border between columns 1 and 2.
    const QPoint bordura(antet.right() + 1, antet.center().y());
    auto trage = [&] {
        QTest::mousePress(grila->viewport(), Qt::LeftButton, {}, bordura);
        QTest::mouseMove(grila->viewport(), bordura + QPoint(30, 0));
        QTest::mouseRelease(grila->viewport(), Qt::LeftButton, {}, bordura + QPoint(30, 0));
    };
    trage(); // off by default
    // 64 is the default column width, unchanged while sizing is off.
    EXPECT_EQ(grila->ColWidths(1), 64);

    grila->SetOptions(grila->Options() | TQebCustomGrid::goColSizing);
    grila->Motive.clear();
    trage();
    // The drag adds its 30 pixels: 64 + 30 = 94.
    EXPECT_EQ(grila->ColWidths(1), 94);
    EXPECT_TRUE(grila->Motive.contains("ResizeCol"));
    // The next column starts after the new width plus one pixel of grid line.
    EXPECT_EQ(grila->CellRect(2, 1).left(), antet.left() + 94 + 1);
}

TEST_F(QebGrila, RepaintsCarryTheirReasons) {
    auto* grila = Grila();
    const std::pair<std::function<void()>, QString> cazuri[] = {
        {[&] { grila->SetColCount(9); }, "SetColCount"},
        {[&] { grila->SetRowCount(9); }, "ChangeSize(1)"},
        {[&] { grila->SetFixedCols(2); }, "SetFixedCols"},
        {[&] { grila->SetFixedRows(2); }, "SetFixedRows"},
        {[&] { grila->SetOptions(grila->Options() | TQebCustomGrid::goRowSizing); }, "SetOptions"},
        {[&] { grila->SetTopRow(4); }, "TopLeftMoved"},
        {[&] { grila->resize(300, 150); }, "WMSize"},
    };
    for (const auto& [actiune, motiv] : cazuri) {
        grila->Motive.clear();
        actiune();
        // Some repaints are queued, so pending events are delivered before the reasons are read.
        QCoreApplication::processEvents();
        EXPECT_TRUE(grila->Motive.contains(motiv)) << motiv << " in " << grila->Motive.join(",");
    }
}

TEST_F(QebGrila, PaintingHandsEachCellItsState) {
    auto* grila = Grila();
    std::map<std::pair<int, int>, TQebCustomGrid::TGridDrawState> stari;
    grila->OnDrawCell = [&](TQebCustomDrawGrid*, QPainter&, int c, int r, const QRect&,
                            TQebCustomGrid::TGridDrawState stare) {
        // Keeps only the last state each cell was drawn with, so a second repaint overwrites the
        // first.
        stari[{c, r}] = stare;
    };
    Clic(grila, 2, 2);
    // Shift keeps (2,2) as the anchor, so the selection is the range (2,2)-(3,3) with (3,3)
    // current.
    Clic(grila, 3, 3, Qt::ShiftModifier); // extends the range
    grila->viewport()->repaint();
    EXPECT_EQ(stari.at({0, 0}), TQebCustomGrid::gdFixed);
    EXPECT_EQ(stari.at({0, 2}), TQebCustomGrid::gdFixed);
    EXPECT_EQ(stari.at({2, 2}), TQebCustomGrid::gdSelected);
    // The focused cell is not drawn as selected unless the options say so.
    EXPECT_EQ(stari.at({3, 3}), TQebCustomGrid::gdFocused);
    // (1,1), outside the range and no longer current, gets an empty state.
    EXPECT_EQ(stari.at({1, 1}), TQebCustomGrid::TGridDrawState());
    grila->SetOptions(grila->Options() | TQebCustomGrid::goDrawFocusSelected);
    grila->viewport()->repaint();
    EXPECT_EQ(stari.at({3, 3}), TQebCustomGrid::gdFocused | TQebCustomGrid::gdSelected);
}

TEST_F(QebGrila, TheWheelMovesTheCurrentRow) {
    auto* grila = Grila();
    const QPoint punct = grila->CellRect(2, 2).center();
    // A vertical delta of -240 is two notches of 120 downwards, so the current row goes from 1 to
    // 3.
    QWheelEvent jos(punct, grila->viewport()->mapToGlobal(punct), {}, QPoint(0, -240), Qt::NoButton,
                    {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(grila->viewport(), &jos);
    EXPECT_EQ(grila->Row(), 3);
}

TEST_F(QebGrila, InPlaceEditorHandsBackItsNumber) {
    auto* grila = Grila();
    grila->SetOptions(grila->Options() | TQebCustomGrid::goEditing);
    QString primit;
    grila->OnSetEditText = [&](TQebCustomDrawGrid*, int c, int r, const QString& valoare) {
        primit = QStringLiteral("%1,%2:%3").arg(c).arg(r).arg(valoare);
    };
    QTest::keyClick(grila, Qt::Key_F2);
    ASSERT_TRUE(grila->EditorMode());
    TQebInPlaceNumEdit* caseta = grila->InplaceEditor()->Caseta();
    // The editor is placed exactly over the current cell.
    EXPECT_EQ(grila->InplaceEditor()->geometry(), grila->CellRect(1, 1));
    // The letter is not taken by the number edit, so the text becomes 12,5. Return then sends it
    // with the column and row to OnSetEditText, closes the editor and gives focus back to the
    // grid.
    Tasteaza(caseta, QStringLiteral("12a,5"));
    QTest::keyClick(caseta, Qt::Key_Return);
    EXPECT_EQ(primit, "1,1:12,5");
    EXPECT_FALSE(grila->EditorMode());
    EXPECT_TRUE(grila->hasFocus());

    Tasteaza(grila, QStringLiteral("7")); // a typed character starts the editor with it
    ASSERT_TRUE(grila->EditorMode());
    // Escape closes the editor without calling OnSetEditText, so primit keeps the earlier value.
    QTest::keyClick(caseta, Qt::Key_Escape);
    EXPECT_EQ(primit, "1,1:12,5");
}
} // namespace
