/*
 * A spreadsheet-like grid on a scroll area that scrolls by whole cells: the top-left cell, the
 * current cell and the selection anchor hold all view and selection state, and every pixel
 * position is worked out again from them through a TAxa built for each axis on demand. Column
 * widths, row heights and tab stops live in tables left empty until one entry differs from its
 * default. Size, option and movement setters keep those coordinates inside the grid, then resync
 * the scroll bars and repaint. Qt's input handlers run the key and mouse logic through
 * ExecutaComanda. An in-place numeric editor is made on first use, and TQebCustomDrawGrid hands
 * the virtual hooks to optional callback members.
 */
#include "controls/QebGrids.h"

#include "util/Comanda.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>
#include <algorithm>

namespace {
// The default severity is warning, so the debug traces written by InvalidateGrid appear only when
// this category is enabled.
Q_LOGGING_CATEGORY(urmaGrila, "certaliv.grila", QtWarningMsg)

// The size tables of a grid stop here, as a list of the framework would.
constexpr int maximTabel = 134217727;
// How close to a border a press starts sizing.
constexpr int prindereBorduraPx = 3;
// The smallest size a drag can leave. It applies to row heights as well as column widths.
constexpr int latimeMinimaPx = 2;

// Never returns, so a failed check needs no else branch after it.
[[noreturn]] void InvalidOp(const char* mesaj) {
    throw QebEInvalidGridOperation(QString::fromLatin1(mesaj));
}

// Reads the application palette's active group, not this widget's palette.
QColor CuloareSistem(QPalette::ColorRole rol) {
    return QApplication::palette().color(QPalette::Active, rol);
}

// Moves one entry and shifts the ones in between. An empty table stands for all defaults, so there
// is nothing to move. The value is copied before the erase so the insert does not read a removed
// slot. Example: {a,b,c,d} with din 1, in 3 gives {a,c,d} and then {a,c,d,b}.
template <class T> void MutaIntrare(std::vector<T>& tabel, int din, int in) {
    if (tabel.empty() || din == in)
        return;
    const T valoare = tabel[size_t(din)];
    tabel.erase(tabel.begin() + din);
    tabel.insert(tabel.begin() + in, valoare);
}

// Where an index lands after the item at `din` moved to `in`.
int IndexDupaMutare(int index, int din, int in) {
    // Matches MutaIntrare. With din 1 and in 3, index 1 becomes 3, indexes 2 and 3 become 1 and 2,
    // and index 0 or 4 stays.
    if (index == din)
        return in;
    if (din < in && index > din && index <= in)
        return index - 1;
    if (in < din && index >= in && index < din)
        return index + 1;
    return index;
}
} // namespace

// ---------------------------------------------------------------------------------------------

TQebInPlaceNumEdit::TQebInPlaceNumEdit(TQebCustomGrid* grila, QWidget* parinte)
    : TQebNumEdit(parinte)
    , grila_(grila) {
}

// Return and Enter commit the text, Escape drops it, and the vertical keys commit before the grid
// sees the key. Other keys go to the numeric edit.
void TQebInPlaceNumEdit::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Goes through ExecutaComanda like the grid's own Qt handlers, because committing calls
        // the program's SetEditText.
        ExecutaComanda([this] { grila_->EndEditor(true); });
        return;
    case Qt::Key_Escape:
        // Discarding calls no program code, so it runs directly.
        grila_->EndEditor(false);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Leaving the cell keeps what was typed, then the grid moves.
        ExecutaComanda([this] { grila_->EndEditor(true); });
        // The commit runs first because EndEditor writes to the current cell. The same event then
        // reaches the grid, which moves the current cell.
        grila_->keyPressEvent(e);
        return;
    default:
        TQebNumEdit::keyPressEvent(e);
    }
}

// The wheel moves the grid's current row even while the editor is over the cell.
void TQebInPlaceNumEdit::wheelEvent(QWheelEvent* e) {
    grila_->wheelEvent(e);
}

// Forwarded so OnDblClick also fires when the double-click lands on the editor.
void TQebInPlaceNumEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    grila_->mouseDoubleClickEvent(e);
}

TQebInplaceEdit::TQebInplaceEdit(TQebCustomGrid* grila, QWidget* parinte)
    : QWidget(parinte)
    , caseta_(new TQebInPlaceNumEdit(grila, this)) {
    // Focusing the wrapper focuses the edit. HideEditor and DeseneazaRegiune find that focus by
    // testing whether the wrapper is its ancestor.
    setFocusProxy(caseta_);
}

void TQebInplaceEdit::resizeEvent(QResizeEvent*) {
    // The edit fills the wrapper, so sizing the wrapper to a cell in PozitioneazaEditorul sizes
    // the edit too.
    caseta_->setGeometry(rect());
}

// ---------------------------------------------------------------------------------------------

TQebCustomGrid::TQebCustomGrid(QWidget* parinte)
    : QAbstractScrollArea(parinte)
    , optiuni_(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect) {
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    // Moves with no button held reach MiscareMouse, which sets the sizing cursor over borders.
    viewport()->setMouseTracking(true);
    // Qt does not clear the viewport before paintEvent, which paints the cells and the background
    // beyond them.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The pace of Defileaza, one cell per tick while a mouse selection is dragged outside the data
    // area.
    defilareSelectie_.setInterval(60);
    connect(&defilareSelectie_, &QTimer::timeout, this,
            [this] { ExecutaComanda([this] { Defileaza(); }); });
    // Sets the bars from the initial counts and sizes.
    UpdateScrollRange();
}

TQebCustomGrid::~TQebCustomGrid() = default;

// ---------------------------------------------------------------------------------------------
// Sizes and counts

void TQebCustomGrid::SetColCount(int valoare) {
    if (valoare == nrColoane_)
        return;
    // At least one column stays. When the new count would leave no scrolling column, the fixed
    // count drops to one less. Example: 5 columns with 2 fixed, set to 2, gives 1 fixed.
    // SetFixedCols also resets the current cell.
    valoare = std::max(valoare, 1);
    if (valoare <= coloaneFixe_)
        SetFixedCols(valoare - 1);
    ChangeSize(valoare, nrRanduri_);
    InvalidateGrid(QStringLiteral("SetColCount"));
}

void TQebCustomGrid::SetRowCount(int valoare) {
    if (valoare == nrRanduri_)
        return;
    valoare = std::max(valoare, 1);
    // Keeps at least one scrolling row, as SetColCount does for columns.
    if (valoare <= randuriFixe_)
        SetFixedRows(valoare - 1);
    ChangeSize(nrColoane_, valoare);
}

void TQebCustomGrid::ChangeSize(int coloane, int randuri) {
    // Throws before anything changes when a count passes the framework's list limit.
    if (coloane > maximTabel || randuri > maximTabel)
        InvalidOp("Grid too large for operation");
    // A table still empty stays empty and keeps meaning "all defaults". Grown entries take the
    // default size, and new tab stops are on.
    if (!latimi_.empty())
        latimi_.resize(size_t(coloane), latimeImplicita_);
    if (!inaltimi_.empty())
        inaltimi_.resize(size_t(randuri), inaltimeImplicita_);
    if (!opririTab_.empty())
        opririTab_.resize(size_t(coloane), 1);
    nrColoane_ = coloane;
    nrRanduri_ = randuri;
    InvalidateGrid(QStringLiteral("ChangeSize(1)"));

    // The current cell, the anchor and the top-left stay inside the grid.
    auto limiteaza = [&](TQebGridCoord c) {
        // Callers keep the fixed counts below the new counts, so the lower bound never exceeds the
        // upper one. Example: going from 10 rows to 4 with 1 fixed row moves a current row of 7 to
        // 3.
        return TQebGridCoord{std::clamp(c.X, coloaneFixe_, nrColoane_ - 1),
                             std::clamp(c.Y, randuriFixe_, nrRanduri_ - 1)};
    };
    const TQebGridCoord curenta = limiteaza(curenta_);
    const TQebGridCoord ancora = limiteaza(ancora_);
    const TQebGridCoord stangaSus = limiteaza(stangaSus_);
    if (curenta != curenta_ || ancora != ancora_ || stangaSus != stangaSus_) {
        curenta_ = curenta;
        ancora_ = ancora;
        stangaSus_ = stangaSus;
        InvalidateGrid(QStringLiteral("ChangeSize(2)"));
    }
    // Also pulls the top-left back when the shrunk grid now fits in fewer scrolled cells.
    UpdateScrollRange();
}

void TQebCustomGrid::SetFixedCols(int valoare) {
    // Throws for a negative count or one not below the column count.
    SeteazaFixe(coloaneFixe_, valoare, nrColoane_,
                "Fixed column count must be less than column count",
                QStringLiteral("SetFixedCols"));
}

void TQebCustomGrid::SetFixedRows(int valoare) {
    SeteazaFixe(randuriFixe_, valoare, nrRanduri_, "Fixed row count must be less than row count",
                QStringLiteral("SetFixedRows"));
}

// A new fixed count starts over from the first data cell.
void TQebCustomGrid::SeteazaFixe(int& fixe, int valoare, int numar, const char* preaMulte,
                                 const QString& motiv) {
    // `fixe` is a reference to coloaneFixe_ or randuriFixe_, so the top-left set after the
    // assignment already uses the new count.
    if (valoare == fixe)
        return;
    if (valoare < 0)
        InvalidOp("Grid index out of range");
    if (valoare >= numar)
        InvalidOp(preaMulte);
    fixe = valoare;
    stangaSus_ = {coloaneFixe_, randuriFixe_};
    curenta_ = stangaSus_;
    ancora_ = curenta_;
    if (optiuni_ & goRowSelect)
        ancora_.X = nrColoane_ - 1;
    UpdateScrollRange();
    InvalidateGrid(motiv);
}

void TQebCustomGrid::SetDefaultColWidth(int latimePx) {
    latimeImplicita_ = latimePx;
    // Dropping the table gives every column the new default, including columns sized one by one.
    latimi_.clear();
    UpdateScrollRange();
    InvalidateGrid(QStringLiteral("ResizeCol"));
}

void TQebCustomGrid::SetDefaultRowHeight(int inaltimePx) {
    inaltimeImplicita_ = inaltimePx;
    inaltimi_.clear();
    UpdateScrollRange();
    InvalidateGrid(QStringLiteral("ResizeRow"));
}

int TQebCustomGrid::ColWidths(int coloana) const {
    // An index outside the grid gets the default instead of throwing.
    return latimi_.empty() || coloana < 0 || coloana >= nrColoane_ ? latimeImplicita_
                                                                   : latimi_[size_t(coloana)];
}

void TQebCustomGrid::SetColWidths(int coloana, int latimePx) {
    SeteazaMarime(latimi_, nrColoane_, latimeImplicita_, coloana, latimePx,
                  QStringLiteral("ResizeCol"));
}

int TQebCustomGrid::RowHeights(int rand) const {
    return inaltimi_.empty() || rand < 0 || rand >= nrRanduri_ ? inaltimeImplicita_
                                                               : inaltimi_[size_t(rand)];
}

void TQebCustomGrid::SetRowHeights(int rand, int inaltimePx) {
    SeteazaMarime(inaltimi_, nrRanduri_, inaltimeImplicita_, rand, inaltimePx,
                  QStringLiteral("ResizeRow"));
}

// The table is made, all defaults, at its first entry that differs.
void TQebCustomGrid::SeteazaMarime(std::vector<int>& tabel, int numar, int implicit, int index,
                                   int marimePx, const QString& motiv) {
    // Throws for an index outside the grid, even when the size would not change.
    if (index < 0 || index >= numar)
        InvalidOp("Grid index out of range");
    // Nothing is allocated while the new size equals what the entry already reads as. Example:
    // setting column 3 to 64 when the default is 64 and the table is empty returns here.
    if ((tabel.empty() ? implicit : tabel[size_t(index)]) == marimePx)
        return;
    if (tabel.empty())
        tabel.assign(size_t(numar), implicit);
    tabel[size_t(index)] = marimePx;
    UpdateScrollRange();
    InvalidateGrid(motiv);
}

bool TQebCustomGrid::TabStops(int coloana) const {
    // With no table, every column is a stop. An index outside the grid also counts as a stop.
    return opririTab_.empty() || coloana < 0 || coloana >= nrColoane_ ||
           opririTab_[size_t(coloana)];
}

void TQebCustomGrid::SetTabStops(int coloana, bool oprire) {
    if (coloana < 0 || coloana >= nrColoane_)
        InvalidOp("Grid index out of range");
    // The table starts with all stops set, so clearing one leaves the rest in place.
    if (opririTab_.empty())
        opririTab_.assign(size_t(nrColoane_), 1);
    opririTab_[size_t(coloana)] = oprire;
}

void TQebCustomGrid::SetGridLineWidth(int latimePx) {
    // Negative widths become 0, which removes the lines from the geometry.
    latimeLinie_ = std::max(latimePx, 0);
    UpdateScrollRange();
    InvalidateGrid(QStringLiteral("SetOptions"));
}

QColor TQebCustomGrid::FixedColor() const {
    // An invalid colour, such as a default QColor, follows the system palette's button colour.
    return culoareFixa_.isValid() ? culoareFixa_ : CuloareSistem(QPalette::Button);
}

void TQebCustomGrid::SetFixedColor(const QColor& culoare) {
    culoareFixa_ = culoare;
    InvalidateGrid(QStringLiteral("SetOptions"));
}

QColor TQebCustomGrid::Color() const {
    return culoare_.isValid() ? culoare_ : CuloareSistem(QPalette::Base);
}

void TQebCustomGrid::SetColor(const QColor& culoare) {
    culoare_ = culoare;
    InvalidateGrid(QStringLiteral("SetOptions"));
}

void TQebCustomGrid::SetDefaultDrawing(bool desenare) {
    desenareImplicita_ = desenare;
    InvalidateGrid(QStringLiteral("SetOptions"));
}

// Switching row select on moves the current cell to the first data column and puts the anchor on
// the last column of the same row, so a whole row shows as selected. The editor then hides when it
// cannot show, or opens when it must always show.
void TQebCustomGrid::SetOptions(TGridOptions optiuni) {
    if (optiuni == optiuni_)
        return;
    const bool randNou = (optiuni & goRowSelect) && !(optiuni_ & goRowSelect);
    optiuni_ = optiuni;
    if (randNou) {
        curenta_.X = coloaneFixe_;
        ancora_ = {nrColoane_ - 1, curenta_.Y};
    }
    if (!CanEditShow())
        HideEditor();
    else if (optiuni_ & goAlwaysShowEditor)
        ShowEditor();
    UpdateScrollRange();
    InvalidateGrid(QStringLiteral("SetOptions"));
}

void TQebCustomGrid::SetCol(int coloana) {
    // Collapses any range to the current cell and scrolls it into view. An index outside the grid
    // throws through MoveCurrent.
    MoveCurrent(coloana, curenta_.Y, true, true);
}

void TQebCustomGrid::SetRow(int rand) {
    MoveCurrent(curenta_.X, rand, true, true);
}

void TQebCustomGrid::SetLeftCol(int coloana) {
    // Clamped to the range the horizontal bar can reach, so the view never scrolls past the last
    // column.
    MoveTopLeft(std::clamp(coloana, coloaneFixe_, MaxLeftCol()), stangaSus_.Y);
}

void TQebCustomGrid::SetTopRow(int rand) {
    MoveTopLeft(stangaSus_.X, std::clamp(rand, randuriFixe_, MaxTopRow()));
}

// ---------------------------------------------------------------------------------------------
// Geometry: the grid scrolls by whole cells, so every position follows from the top-left cell.

int TQebCustomGrid::LatimeLinieOrizontala() const {
    // The pixels added after each column along the x axis. The vertical lines between cells take
    // latimeLinie_ when either vertical-line option is on, fixed or not.
    return optiuni_ & (goVertLine | goFixedVertLine) ? latimeLinie_ : 0;
}

int TQebCustomGrid::LatimeLinieVerticala() const {
    // The pixels added after each row along the y axis, taken when either horizontal-line option
    // is on.
    return optiuni_ & (goHorzLine | goFixedHorzLine) ? latimeLinie_ : 0;
}

TQebCustomGrid::TAxa TQebCustomGrid::Orizontala() const {
    // Built from the current state on each call, so the viewport size and top-left it holds are
    // those of that moment.
    return {this,         &TQebCustomGrid::ColWidths, nrColoane_,         coloaneFixe_,
            stangaSus_.X, LatimeLinieOrizontala(),    viewport()->width()};
}

TQebCustomGrid::TAxa TQebCustomGrid::Verticala() const {
    return {this,         &TQebCustomGrid::RowHeights, nrRanduri_,          randuriFixe_,
            stangaSus_.Y, LatimeLinieVerticala(),      viewport()->height()};
}

int TQebCustomGrid::TAxa::Fix() const {
    // Pixels covered by the fixed cells: where the scrolling part of the axis starts.
    int px = 0;
    for (int i = 0; i < fixe; ++i)
        px += Pas(i);
    return px;
}

// A fixed cell sums the steps before it. A scrolling cell starts after the fixed area and is
// counted from the first shown cell, forward or backward. Example: 1 fixed cell, first shown cell
// 5, index 3 gives Fix() - Pas(3) - Pas(4), a position inside or before the fixed area.
int TQebCustomGrid::TAxa::Pozitie(int index) const {
    int px = 0;
    if (index < fixe) {
        for (int i = 0; i < index; ++i)
            px += Pas(i);
        return px;
    }
    // Cells scrolled out before the first shown one lie behind the fixed ones.
    px = Fix();
    for (int i = prima; i < index; ++i)
        px += Pas(i);
    for (int i = index; i < prima; ++i)
        px -= Pas(i);
    return px;
}

int TQebCustomGrid::TAxa::UltimaVizibila(bool intreaga) const {
    // Walks from the first shown cell. For a whole cell, its own size must end within the extent.
    // Otherwise, any cell starting before the edge counts. Example: extent 100, Fix 20, cells of
    // 30 with steps of 31 start at 20, 51 and 82. Three cells show partly, two whole. When none
    // fits whole, the result is prima - 1.
    int px = Fix();
    int i = prima;
    while (i < numar && (intreaga ? px + Marime(i) <= extinderePx : px < extinderePx))
        px += Pas(i++);
    return i - 1;
}

int TQebCustomGrid::TAxa::PrimaCuUltima(int ultima) const {
    // The lowest first cell from which cells through `ultima` still fit after the fixed area.
    // `ultima` itself stays even if it is too large, and the result never drops below the fixed
    // count. MaxLeftCol and MaxTopRow come from this.
    const int disponibil = extinderePx - Fix();
    int i = ultima;
    int ocupat = Pas(i);
    while (i - 1 >= fixe && ocupat + Pas(i - 1) <= disponibil)
        ocupat += Pas(--i);
    return std::max(i, fixe);
}

int TQebCustomGrid::TAxa::La(int px) const {
    // Returns -1 outside the viewport and beyond the last cell. Points in the fixed area scan from
    // cell 0, other points from the first shown cell.
    if (px < 0 || px >= extinderePx)
        return -1;
    const bool fix = px < Fix();
    int capat = fix ? 0 : Fix();
    for (int i = fix ? 0 : prima; i < numar; ++i) {
        capat += Pas(i);
        if (px < capat)
            return i;
    }
    return -1;
}

TQebCustomGrid::TAxa::TBordura TQebCustomGrid::TAxa::Bordura(int px) const {
    // A border is hit within prindereBorduraPx of the end of a cell's own size, before its line.
    // Fixed cells are searched first, then the shown scrolling cells. A miss gives the default
    // result, which callers test by its Index.
    auto cauta = [&](int de, int pana, int pozitie) -> TBordura {
        for (int i = de; i <= pana; ++i) {
            pozitie += Marime(i);
            if (std::abs(px - pozitie) <= prindereBorduraPx)
                return {i, pozitie};
            pozitie += linie;
        }
        return {};
    };
    const TBordura bordura = cauta(0, fixe - 1, 0);
    return bordura.Index >= 0 ? bordura : cauta(prima, UltimaVizibila(false), Fix());
}

int TQebCustomGrid::FixedWidth() const {
    return Orizontala().Fix();
}

int TQebCustomGrid::FixedHeight() const {
    return Verticala().Fix();
}

int TQebCustomGrid::ColumnX(int coloana) const {
    return Orizontala().Pozitie(coloana);
}

int TQebCustomGrid::RowY(int rand) const {
    return Verticala().Pozitie(rand);
}

int TQebCustomGrid::LastVisibleCol() const {
    return Orizontala().UltimaVizibila(false);
}

int TQebCustomGrid::LastVisibleRow() const {
    return Verticala().UltimaVizibila(false);
}

int TQebCustomGrid::LastFullVisibleCol() const {
    return Orizontala().UltimaVizibila(true);
}

int TQebCustomGrid::LastFullVisibleRow() const {
    return Verticala().UltimaVizibila(true);
}

int TQebCustomGrid::VisibleColCount() const {
    // Counts the whole cells shown from the top-left, at least 1. The bars use it as their page
    // step.
    return std::max(LastFullVisibleCol() - stangaSus_.X + 1, 1);
}

int TQebCustomGrid::VisibleRowCount() const {
    return std::max(LastFullVisibleRow() - stangaSus_.Y + 1, 1);
}

int TQebCustomGrid::PageWidth() const {
    // One less than the visible count, at least 1. Example: top-left column 5 with column 14 last
    // whole shows 10 columns, and a page is 9.
    return std::max(LastFullVisibleCol() - stangaSus_.X, 1);
}

int TQebCustomGrid::PageHeight() const {
    return std::max(LastFullVisibleRow() - stangaSus_.Y, 1);
}

int TQebCustomGrid::MaxLeftCol() const {
    // The top-left column at which the last column just shows whole at the right edge.
    return Orizontala().PrimaCuUltima(nrColoane_ - 1);
}

int TQebCustomGrid::MaxTopRow() const {
    return Verticala().PrimaCuUltima(nrRanduri_ - 1);
}

QRect TQebCustomGrid::CellRect(int coloana, int rand) const {
    // Empty for a cell outside the grid or a scrolling cell out of view. Fixed cells always have a
    // rectangle. The rectangle excludes the line after the cell.
    if (coloana < 0 || rand < 0 || coloana >= nrColoane_ || rand >= nrRanduri_)
        return {};
    if (coloana >= coloaneFixe_ && (coloana < stangaSus_.X || coloana > LastVisibleCol()))
        return {};
    if (rand >= randuriFixe_ && (rand < stangaSus_.Y || rand > LastVisibleRow()))
        return {};
    return QRect(ColumnX(coloana), RowY(rand), ColWidths(coloana), RowHeights(rand));
}

QRect TQebCustomGrid::RangeRect(const TQebGridRect& celule) const {
    // Includes the line after each cell. It does not check visibility, so cells before the
    // top-left give positions left of or above the data area.
    const int x0 = ColumnX(celule.Left);
    const int y0 = RowY(celule.Top);
    int x1 = x0, y1 = y0;
    for (int c = celule.Left; c <= celule.Right; ++c)
        x1 += ColWidths(c) + LatimeLinieOrizontala();
    for (int r = celule.Top; r <= celule.Bottom; ++r)
        y1 += RowHeights(r) + LatimeLinieVerticala();
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

QRect TQebCustomGrid::DataArea() const {
    // What the scrolling cells may occupy: the viewport minus the fixed band on each side, never
    // negative.
    const int x = FixedWidth();
    const int y = FixedHeight();
    return QRect(x, y, std::max(viewport()->width() - x, 0), std::max(viewport()->height() - y, 0));
}

TQebGridCoord TQebCustomGrid::MouseToCell(const QPoint& punct) const {
    // A point counts as a cell only when both axes hit one.
    const TQebGridCoord celula{Orizontala().La(punct.x()), Verticala().La(punct.y())};
    return celula.X < 0 || celula.Y < 0 ? TQebGridCoord{-1, -1} : celula;
}

// ---------------------------------------------------------------------------------------------
// Scrolling

void TQebCustomGrid::UpdateScrollRange() {
    // Showing or hiding a bar resizes the viewport, which comes back here; two rounds settle it.
    if (actualizeazaBare_)
        return;
    actualizeazaBare_ = true;
    // Each round first lowers the top-left to what the current viewport allows, then sets the
    // bars. The flag also keeps scrollContentsBy from acting on the values set here.
    for (int runda = 0; runda < 2; ++runda) {
        const TQebGridCoord stangaSus{std::min(stangaSus_.X, MaxLeftCol()),
                                      std::min(stangaSus_.Y, MaxTopRow())};
        if (stangaSus != stangaSus_) {
            stangaSus_ = stangaSus;
            InvalidateGrid(QStringLiteral("TopLeftMoved"));
        }
        QScrollBar* v = verticalScrollBar();
        v->setRange(randuriFixe_, MaxTopRow());
        v->setPageStep(VisibleRowCount());
        v->setSingleStep(1);
        v->setValue(stangaSus_.Y);
        // Without goThumbTracking, dragging the thumb changes the value only when it is released.
        v->setTracking(optiuni_ & goThumbTracking);
        QScrollBar* h = horizontalScrollBar();
        h->setRange(coloaneFixe_, MaxLeftCol());
        h->setPageStep(VisibleColCount());
        h->setSingleStep(1);
        h->setValue(stangaSus_.X);
        h->setTracking(optiuni_ & goThumbTracking);
    }
    actualizeazaBare_ = false;
}

void TQebCustomGrid::scrollContentsBy(int, int) {
    // Called when a bar's value changes. The pixel deltas are ignored, because the view is rebuilt
    // from the top-left cell the bars now hold.
    if (!actualizeazaBare_)
        ExecutaComanda(
            [this] { MoveTopLeft(horizontalScrollBar()->value(), verticalScrollBar()->value()); });
}

// No clamping here, so callers pass a top-left within the bars' ranges.
void TQebCustomGrid::MoveTopLeft(int coloana, int rand) {
    if (TQebGridCoord{coloana, rand} == stangaSus_)
        return;
    stangaSus_ = {coloana, rand};
    // The flag stops the bars' value changes from coming back through scrollContentsBy.
    actualizeazaBare_ = true;
    horizontalScrollBar()->setValue(coloana);
    verticalScrollBar()->setValue(rand);
    actualizeazaBare_ = false;
    InvalidateGrid(QStringLiteral("TopLeftMoved"));
    // The current cell may have scrolled out, so the editor is moved or hidden before the program
    // hears of the change.
    PozitioneazaEditorul();
    TopLeftChanged();
}

void TQebCustomGrid::ClampInView(TQebGridCoord celula) {
    // The first shown cell of an axis moves back to the cell, or on until the cell shows whole.
    auto prima = [](const TAxa& axa, int index) {
        // Example: first shown cell 3, last whole cell 10, target 12: PrimaCuUltima(12) makes 12
        // the last whole cell. A target between 3 and 10 leaves the axis as it is.
        if (index < axa.fixe) // a fixed cell always shows
            return axa.prima;
        if (index < axa.prima)
            return index;
        return index > axa.UltimaVizibila(true) ? axa.PrimaCuUltima(index) : axa.prima;
    };
    // An axis where the cell already shows keeps its first cell, so nothing scrolls.
    MoveTopLeft(prima(Orizontala(), celula.X), prima(Verticala(), celula.Y));
}

// ---------------------------------------------------------------------------------------------
// Virtual operations

TQebGridCoord TQebCustomGrid::StepUp(TQebGridCoord celula) const {
    // One step with no bounds check. Tasta and Defileaza clamp the result to the data cells.
    return {celula.X, celula.Y - 1};
}

TQebGridCoord TQebCustomGrid::StepDown(TQebGridCoord celula) const {
    return {celula.X, celula.Y + 1};
}

TQebGridCoord TQebCustomGrid::StepLeft(TQebGridCoord celula) const {
    return {celula.X - 1, celula.Y};
}

TQebGridCoord TQebCustomGrid::StepRight(TQebGridCoord celula) const {
    return {celula.X + 1, celula.Y};
}

TQebGridRect TQebCustomGrid::SelectionRect() const {
    // Normalised, so it holds whichever of anchor or current lies left or above.
    return {std::min(ancora_.X, curenta_.X), std::min(ancora_.Y, curenta_.Y),
            std::max(ancora_.X, curenta_.X), std::max(ancora_.Y, curenta_.Y)};
}

TQebCustomGrid::TStareRedimensionare TQebCustomGrid::CalcSizingState(const QPoint& punct) const {
    // Column borders are caught only in the band of fixed rows, and row borders only in the band
    // of fixed columns. DeplasarePx keeps the drag line from jumping to the mouse. Example: a
    // border at 120 pressed at 122 gives 2, so a mouse at 150 draws the line at 148.
    if ((optiuni_ & goColSizing) && punct.y() >= 0 && punct.y() < FixedHeight()) {
        const TAxa::TBordura b = Orizontala().Bordura(punct.x());
        if (b.Index >= 0)
            return {TGridState::gsColSizing, b.Index, b.PozitiePx, punct.x() - b.PozitiePx};
    }
    if ((optiuni_ & goRowSizing) && punct.x() >= 0 && punct.x() < FixedWidth()) {
        const TAxa::TBordura b = Verticala().Bordura(punct.y());
        if (b.Index >= 0)
            return {TGridState::gsRowSizing, b.Index, b.PozitiePx, punct.y() - b.PozitiePx};
    }
    return {};
}

TQebInplaceEdit* TQebCustomGrid::CreateEditor() {
    // Made once, on the first ShowEditor, as a child of the viewport whose coordinates CellRect
    // uses.
    return new TQebInplaceEdit(this, viewport());
}

bool TQebCustomGrid::CanEditShow() const {
    // Row selection rules out editing even when goEditing is set.
    return (optiuni_ & goEditing) && !(optiuni_ & goRowSelect);
}

void TQebCustomGrid::InvalidateGrid(const QString& motiv) {
    // The reason is only written to the log. Every call repaints the whole viewport.
    qCDebug(urmaGrila) << objectName() << motiv;
    viewport()->update();
}

bool TQebCustomGrid::SelectCell(int, int) {
    // The default accepts every cell. Returning false from an override leaves the current cell
    // where it was.
    return true;
}

void TQebCustomGrid::InvalidateCell(int coloana, int rand) {
    const QRect r = CellRect(coloana, rand);
    if (!r.isEmpty())
        viewport()->update(r.adjusted(0, 0, LatimeLinieOrizontala(), LatimeLinieVerticala()));
}

void TQebCustomGrid::InvalidateCol(int coloana) {
    if (coloana < 0 || coloana >= nrColoane_)
        return;
    // Only the column's x span matters here. The repaint covers the full viewport height, fixed
    // rows included.
    const QRect r = RangeRect({coloana, 0, coloana, 0});
    viewport()->update(QRect(r.left(), 0, r.width(), viewport()->height()));
}

void TQebCustomGrid::InvalidateRow(int rand) {
    if (rand < 0 || rand >= nrRanduri_)
        return;
    const QRect r = RangeRect({0, rand, 0, rand});
    viewport()->update(QRect(0, r.top(), viewport()->width(), r.height()));
}

void TQebCustomGrid::InvalidateRange(const TQebGridRect& celule) {
    if (celule.Left > celule.Right || celule.Top > celule.Bottom)
        return;
    // Only what can show: a range reaching far out of view costs no more than the view.
    TQebGridRect vizibil = celule;
    // Fixed parts of the range stay. Scrolling parts are cut at the top-left.
    if (vizibil.Left >= coloaneFixe_)
        vizibil.Left = std::max(vizibil.Left, stangaSus_.X);
    if (vizibil.Top >= randuriFixe_)
        vizibil.Top = std::max(vizibil.Top, stangaSus_.Y);
    // The bound never drops below the last fixed column, so a range lying wholly in the fixed
    // columns still repaints when no scrolling column shows.
    vizibil.Right = std::min(vizibil.Right, std::max(LastVisibleCol(), coloaneFixe_ - 1));
    vizibil.Bottom = std::min(vizibil.Bottom, std::max(LastVisibleRow(), randuriFixe_ - 1));
    if (vizibil.Left > vizibil.Right || vizibil.Top > vizibil.Bottom)
        return;
    viewport()->update(RangeRect(vizibil));
}

void TQebCustomGrid::DeleteColumn(int coloana) {
    // Throws for an index outside the grid.
    if (coloana < 0 || coloana >= nrColoane_)
        InvalidOp("Grid index out of range");
    // Deleting must leave at least one scrolling column.
    if (nrColoane_ - 1 < 1 || nrColoane_ - 1 <= coloaneFixe_)
        InvalidOp("Too many rows or columns deleted");
    // The column is moved to the end first, so ColumnMoved tells the program of the move, then the
    // count drops the last one.
    MoveColumn(coloana, nrColoane_ - 1);
    SetColCount(nrColoane_ - 1);
}

void TQebCustomGrid::DeleteRow(int rand) {
    // The same rules as DeleteColumn, for rows.
    if (rand < 0 || rand >= nrRanduri_)
        InvalidOp("Grid index out of range");
    if (nrRanduri_ - 1 < 1 || nrRanduri_ - 1 <= randuriFixe_)
        InvalidOp("Too many rows or columns deleted");
    MoveRow(rand, nrRanduri_ - 1);
    SetRowCount(nrRanduri_ - 1);
}

void TQebCustomGrid::MoveColumn(int dinIndex, int inIndex) {
    // Throws before any change for either index outside the grid.
    if (dinIndex < 0 || dinIndex >= nrColoane_ || inIndex < 0 || inIndex >= nrColoane_)
        InvalidOp("Grid index out of range");
    if (dinIndex == inIndex)
        return;
    // Widths and tab stops travel with the column, and the current cell and anchor follow it. The
    // top-left does not change.
    MutaIntrare(latimi_, dinIndex, inIndex);
    MutaIntrare(opririTab_, dinIndex, inIndex);
    curenta_.X = IndexDupaMutare(curenta_.X, dinIndex, inIndex);
    ancora_.X = IndexDupaMutare(ancora_.X, dinIndex, inIndex);
    ColumnMoved(dinIndex, inIndex);
    InvalidateGrid(QStringLiteral("ResizeCol"));
}

void TQebCustomGrid::MoveRow(int dinIndex, int inIndex) {
    if (dinIndex < 0 || dinIndex >= nrRanduri_ || inIndex < 0 || inIndex >= nrRanduri_)
        InvalidOp("Grid index out of range");
    if (dinIndex == inIndex)
        return;
    // Rows have no tab stops, so only heights, the current cell and the anchor follow.
    MutaIntrare(inaltimi_, dinIndex, inIndex);
    curenta_.Y = IndexDupaMutare(curenta_.Y, dinIndex, inIndex);
    ancora_.Y = IndexDupaMutare(ancora_.Y, dinIndex, inIndex);
    RowMoved(dinIndex, inIndex);
    InvalidateGrid(QStringLiteral("ResizeRow"));
}

// Throws for a cell outside the grid. `mutaAncora` collapses the selection to the new cell.
// Without goRangeSelect it collapses anyway. `arata` scrolls the cell into view.
void TQebCustomGrid::MoveCurrent(int coloana, int rand, bool mutaAncora, bool arata) {
    if (coloana < 0 || rand < 0 || coloana >= nrColoane_ || rand >= nrRanduri_)
        InvalidOp("Grid index out of range");
    const TQebGridRect selectieVeche = SelectionRect();
    if (TQebGridCoord{coloana, rand} == curenta_) {
        // Nothing to ask the program: only a range collapses back to the current cell.
        if ((mutaAncora || !(optiuni_ & goRangeSelect)) && !(optiuni_ & goRowSelect) &&
            ancora_ != curenta_) {
            ancora_ = curenta_;
            InvalidateRange(selectieVeche);
        }
        if (arata)
            ClampInView(curenta_);
        return;
    }
    // A refusal leaves current cell, anchor and view unchanged.
    if (!SelectCell(coloana, rand))
        return;
    const TQebGridCoord veche = curenta_;
    curenta_ = {coloana, rand};
    // Leaves the cell without committing what the editor holds.
    if (!(optiuni_ & goAlwaysShowEditor))
        HideEditor();
    if (mutaAncora || !(optiuni_ & goRangeSelect)) {
        ancora_ = curenta_;
        // The row's first data column becomes current, whatever column was asked for, and the
        // anchor spans to the last one.
        if (optiuni_ & goRowSelect) {
            ancora_.X = nrColoane_ - 1;
            curenta_.X = coloaneFixe_;
        }
    }
    if (arata)
        ClampInView(curenta_);
    // Both the old and new selections repaint, along with both cells, so the old focus frame and
    // highlight go away.
    InvalidateRange(selectieVeche);
    InvalidateRange(SelectionRect());
    InvalidateCell(veche.X, veche.Y);
    InvalidateCell(curenta_.X, curenta_.Y);
    // With goAlwaysShowEditor the editor stays open and follows the new cell.
    if (modEditor_)
        PozitioneazaEditorul();
}

QString TQebCustomGrid::GetEditText(int, int) {
    // The default gives the editor an empty text.
    return {};
}

// The default drops the edited text.
void TQebCustomGrid::SetEditText(int, int, const QString&) {
}

void TQebCustomGrid::ColumnMoved(int, int) {
}

void TQebCustomGrid::RowMoved(int, int) {
}

void TQebCustomGrid::TopLeftChanged() {
}

void TQebCustomGrid::ColWidthDragged(int) {
}

void TQebCustomGrid::RaporteazaEroare(const QString& mesaj) {
    // Painting cannot stop for a message box: it is shown once, from the event loop.
    if (eroriRaportate_.contains(mesaj))
        return;
    eroriRaportate_.insert(mesaj);
    QMetaObject::invokeMethod(
        this, [mesaj] { AfiseazaEroare(Eroare(mesaj)); }, Qt::QueuedConnection);
}

void TQebCustomGrid::UitaEroriRaportate() {
    // Lets a message already reported show again.
    eroriRaportate_.clear();
}

// ---------------------------------------------------------------------------------------------
// In-place editor

void TQebCustomGrid::SetEditorMode(bool activ) {
    if (activ)
        ShowEditor();
    else
        HideEditor();
}

void TQebCustomGrid::ShowEditor(const QString& textInitial) {
    // Does nothing on a fixed cell or when editing cannot show.
    if (!CanEditShow() || curenta_.X < coloaneFixe_ || curenta_.Y < randuriFixe_)
        return;
    if (!editor_)
        editor_ = CreateEditor();
    modEditor_ = true;
    TQebInPlaceNumEdit* caseta = editor_->Caseta();
    // Opened with F2, the editor loads the cell's text. Opened by a typed character, it starts
    // empty and that character becomes its text, so typing replaces the value.
    caseta->SetText(textInitial.isEmpty() ? GetEditText(curenta_.X, curenta_.Y) : QString());
    PozitioneazaEditorul();
    caseta->setFocus(Qt::OtherFocusReason);
    if (!textInitial.isEmpty())
        caseta->ReplaceSelection(textInitial);
}

void TQebCustomGrid::HideEditor() {
    if (!modEditor_)
        return;
    modEditor_ = false;
    // Focus goes back to the grid only when the editor held it, so hiding the editor never takes
    // focus from another widget.
    const bool aveaFocus = editor_ && editor_->isAncestorOf(QApplication::focusWidget());
    if (editor_)
        editor_->hide();
    if (aveaFocus)
        setFocus(Qt::OtherFocusReason);
}

void TQebCustomGrid::EndEditor(bool accepta) {
    // Writes to whatever cell is current at the time, so callers commit before moving the current
    // cell.
    if (!modEditor_ || !editor_)
        return;
    if (accepta)
        SetEditText(curenta_.X, curenta_.Y, editor_->Caseta()->Text());
    HideEditor();
    // The cell repaints to show what SetEditText stored.
    InvalidateCell(curenta_.X, curenta_.Y);
}

void TQebCustomGrid::PozitioneazaEditorul() {
    if (!modEditor_ || !editor_)
        return;
    const QRect r = CellRect(curenta_.X, curenta_.Y);
    // A cell scrolled out of view hides the editor but leaves it in editing mode, so it shows
    // again when the cell comes back.
    if (r.isEmpty()) {
        editor_->hide();
        return;
    }
    editor_->setGeometry(r);
    editor_->show();
}

// ---------------------------------------------------------------------------------------------
// Painting

void TQebCustomGrid::paintEvent(QPaintEvent* e) {
    // Four regions are drawn, each clipped to its own area: the fixed corner, fixed rows over
    // scrolled columns, fixed columns beside scrolled rows, and the data cells. Then come the
    // background beyond the cells and the sizing line.
    QPainter p(viewport());
    const int latime = viewport()->width();
    const int inaltime = viewport()->height();
    const int fixLatime = FixedWidth();
    const int fixInaltime = FixedHeight();
    const int ultimaColoana = LastVisibleCol();
    const int ultimulRand = LastVisibleRow();
    const QRect deDesenat = e->rect();

    // With no fixed columns or rows the last index is -1, and DeseneazaRegiune skips the region.
    DeseneazaRegiune(p, 0, coloaneFixe_ - 1, 0, randuriFixe_ - 1,
                     QRect(0, 0, fixLatime, fixInaltime), deDesenat);
    DeseneazaRegiune(p, stangaSus_.X, ultimaColoana, 0, randuriFixe_ - 1,
                     QRect(fixLatime, 0, latime - fixLatime, fixInaltime), deDesenat);
    DeseneazaRegiune(p, 0, coloaneFixe_ - 1, stangaSus_.Y, ultimulRand,
                     QRect(0, fixInaltime, fixLatime, inaltime - fixInaltime), deDesenat);
    DeseneazaRegiune(p, stangaSus_.X, ultimaColoana, stangaSus_.Y, ultimulRand,
                     QRect(fixLatime, fixInaltime, latime - fixLatime, inaltime - fixInaltime),
                     deDesenat);

    // Beyond the last cell: the background.
    const QRect celule =
        RangeRect({0, 0, ultimaColoana, ultimulRand}).united(QRect(0, 0, fixLatime, fixInaltime));
    const int dreapta = celule.right() + 1;
    const int jos = celule.bottom() + 1;
    if (dreapta < latime)
        p.fillRect(QRect(dreapta, 0, latime - dreapta, inaltime).intersected(deDesenat), Color());
    // The bottom strip stops where the right strip begins, so the two do not overlap.
    if (jos < inaltime)
        p.fillRect(QRect(0, jos, std::min(dreapta, latime), inaltime - jos).intersected(deDesenat),
                   Color());

    // Drawn last, with clipping off, so the dotted line runs over every region.
    if (stareGrila_ == TGridState::gsColSizing || stareGrila_ == TGridState::gsRowSizing) {
        p.setClipping(false);
        p.setPen(QPen(CuloareSistem(QPalette::WindowText), 1, Qt::DotLine));
        if (stareGrila_ == TGridState::gsColSizing)
            p.drawLine(pozitieTragerePx_, 0, pozitieTragerePx_, inaltime);
        else
            p.drawLine(0, pozitieTragerePx_, latime, pozitieTragerePx_);
    }
}

// `zona` starts at the region's first cell. Rows and columns are laid out by adding each size plus
// its line, stopping past the zone's edge.
void TQebCustomGrid::DeseneazaRegiune(QPainter& p, int coloana0, int coloana1, int rand0, int rand1,
                                      const QRect& zona, const QRect& deDesenat) {
    if (coloana0 > coloana1 || rand0 > rand1 || zona.isEmpty())
        return;
    const int linieX = LatimeLinieOrizontala();
    const int linieY = LatimeLinieVerticala();
    const TQebGridRect selectie = SelectionRect();
    // The editor holding focus still counts as the grid being active, so the current cell keeps
    // its focused state while editing.
    const bool activ =
        hasFocus() || (editor_ && editor_->isAncestorOf(QApplication::focusWidget()));
    const bool focalizatSelectat = optiuni_ & (goDrawFocusSelected | goRowSelect);
    p.save();
    p.setClipRect(zona.intersected(deDesenat));
    int y = zona.top();
    for (int r = rand0; r <= rand1 && y < zona.bottom() + 1; ++r) {
        const int inaltime = RowHeights(r);
        int x = zona.left();
        for (int c = coloana0; c <= coloana1 && x < zona.right() + 1; ++c) {
            const int latime = ColWidths(c);
            const QRect celula(x, y, latime, inaltime);
            x += latime + linieX;
            // The cell is widened by its lines so an exposed line alone still repaints its cell.
            // Derived grids can widen this area further through ZonaDesenCelula.
            if (!ZonaDesenCelula(c, r, celula.adjusted(0, 0, linieX, linieY)).intersects(deDesenat))
                continue;
            // Fixed cells get only gdFixed: they are never focused or selected.
            const bool fix = c < coloaneFixe_ || r < randuriFixe_;
            TGridDrawState stare;
            if (fix) {
                stare |= gdFixed;
            } else {
                const bool focalizat = activ && c == curenta_.X && r == curenta_.Y;
                if (focalizat)
                    stare |= gdFocused;
                // The focused cell is drawn as selected only with goDrawFocusSelected or in
                // row-select mode.
                if (selectie.Contine(c, r) && (!focalizat || focalizatSelectat))
                    stare |= gdSelected;
            }
            if (desenareImplicita_) {
                const QColor fundal = fix                    ? FixedColor()
                                      : (stare & gdSelected) ? CuloareSistem(QPalette::Highlight)
                                                             : Color();
                p.fillRect(celula, fundal);
            }
            // An exception from DrawCell is reported and the next cell is drawn.
            try {
                DrawCell(p, c, r, celula, stare);
            } catch (const std::exception& e) {
                RaporteazaEroare(MesajExceptie(e));
            }
            // No focus frame is drawn in row-select mode.
            if (desenareImplicita_ && (stare & gdFocused) && !(optiuni_ & goRowSelect)) {
                QStyleOptionFocusRect optiune;
                optiune.initFrom(this);
                optiune.rect = celula;
                optiune.backgroundColor = Color();
                style()->drawPrimitive(QStyle::PE_FrameFocusRect, &optiune, &p, this);
            }
            DrawLines(p, celula, fix);
        }
        y += inaltime + linieY;
    }
    p.restore();
}

QRect TQebCustomGrid::ZonaDesenCelula(int, int, const QRect& celula) const {
    // The default area is the cell with its right and bottom lines, as passed in.
    return celula;
}

void TQebCustomGrid::DrawLines(QPainter& p, const QRect& celula, bool fix) {
    // Fixed and data cells take their lines from separate options and colours.
    const bool verticala = optiuni_ & (fix ? goFixedVertLine : goVertLine);
    const bool orizontala = optiuni_ & (fix ? goFixedHorzLine : goHorzLine);
    const QColor culoare = CuloareSistem(fix ? QPalette::WindowText : QPalette::Mid);
    const int linieX = LatimeLinieOrizontala();
    const int linieY = LatimeLinieVerticala();
    if (verticala && linieX > 0)
        p.fillRect(celula.right() + 1, celula.top(), linieX, celula.height() + linieY, culoare);
    if (orizontala && linieY > 0)
        p.fillRect(celula.left(), celula.bottom() + 1, celula.width() + linieX, linieY, culoare);
}

// ---------------------------------------------------------------------------------------------
// Events

bool TQebCustomGrid::event(QEvent* e) {
    // Tab belongs to the grid only when it moves between cells.
    if (e->type() == QEvent::KeyPress) {
        // QAbstractScrollArea::event would use Tab to move focus to the next widget before
        // keyPressEvent saw it.
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && (optiuni_ & goTabs) &&
            !(k->modifiers() & Qt::AltModifier)) {
            keyPressEvent(k);
            return true;
        }
    }
    return QAbstractScrollArea::event(e);
}

void TQebCustomGrid::resizeEvent(QResizeEvent*) {
    // A new viewport size changes how many cells fit, so the bars, the top-left limit and the
    // editor's place are updated before the repaint.
    UpdateScrollRange();
    PozitioneazaEditorul();
    InvalidateGrid(QStringLiteral("WMSize"));
}

// Qt's handlers: whatever the program's events raise is shown here and goes no further.
void TQebCustomGrid::keyPressEvent(QKeyEvent* e) {
    // The lambda takes the event by reference and uses it within this call.
    ExecutaComanda([&] { Tasta(e); });
}

void TQebCustomGrid::mousePressEvent(QMouseEvent* e) {
    ExecutaComanda([&] { ApasareMouse(e); });
}

void TQebCustomGrid::mouseMoveEvent(QMouseEvent* e) {
    ExecutaComanda([&] { MiscareMouse(e); });
}

void TQebCustomGrid::mouseReleaseEvent(QMouseEvent* e) {
    ExecutaComanda([&] { EliberareMouse(e); });
}

void TQebCustomGrid::wheelEvent(QWheelEvent* e) {
    ExecutaComanda([&] { Rotita(e); });
}

// Works on copies of the current cell and top-left, then clamps them and applies the top-left
// before the current cell. Keys the grid does not use are ignored, so the parent gets them.
void TQebCustomGrid::Tasta(QKeyEvent* e) {
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const bool randuri = optiuni_ & goRowSelect;
    TQebGridCoord curenta = curenta_;
    TQebGridCoord stangaSus = stangaSus_;
    // Shift keeps the anchor, which extends the selection when goRangeSelect is on.
    bool mutaAncora = !shift;
    bool salt = false;
    bool tratat = true;
    if (ctrl) {
        switch (e->key()) {
        case Qt::Key_Up:
            // Ctrl+Up and Ctrl+Down scroll by one row without moving the current cell.
            --stangaSus.Y;
            break;
        case Qt::Key_Down:
            ++stangaSus.Y;
            break;
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (!randuri) {
                // Ctrl+Left and Ctrl+Right move the current cell and the view by one page of
                // columns.
                const int pagina = PageWidth();
                for (int i = 0; i < pagina; ++i)
                    curenta = e->key() == Qt::Key_Left ? StepLeft(curenta) : StepRight(curenta);
                stangaSus.X += e->key() == Qt::Key_Left ? -pagina : pagina;
            }
            break;
        case Qt::Key_PageUp:
            // Ctrl+PageUp goes to the top shown row, and Ctrl+PageDown to the last whole shown
            // row.
            curenta.Y = stangaSus_.Y;
            break;
        case Qt::Key_PageDown:
            curenta.Y = LastFullVisibleRow();
            break;
        case Qt::Key_Home:
            curenta = {coloaneFixe_, randuriFixe_};
            salt = true;
            break;
        case Qt::Key_End:
            curenta = {nrColoane_ - 1, nrRanduri_ - 1};
            salt = true;
            break;
        default:
            tratat = false;
        }
    } else {
        switch (e->key()) {
        case Qt::Key_Up:
            curenta = StepUp(curenta);
            break;
        case Qt::Key_Down:
            curenta = StepDown(curenta);
            break;
        case Qt::Key_Left:
            // In row-select mode the horizontal arrows step rows.
            curenta = randuri ? StepUp(curenta) : StepLeft(curenta);
            break;
        case Qt::Key_Right:
            curenta = randuri ? StepDown(curenta) : StepRight(curenta);
            break;
        case Qt::Key_PageDown:
            // Current cell and view move together. Example: top row 5 with row 14 last whole gives
            // a page of 9, so current row 7 becomes 16 and the top row becomes 14, before
            // clamping.
            curenta.Y += PageHeight();
            stangaSus.Y += PageHeight();
            break;
        case Qt::Key_PageUp:
            curenta.Y -= PageHeight();
            stangaSus.Y -= PageHeight();
            break;
        case Qt::Key_Home:
            (randuri ? curenta.Y : curenta.X) = randuri ? randuriFixe_ : coloaneFixe_;
            break;
        case Qt::Key_End:
            (randuri ? curenta.Y : curenta.X) = randuri ? nrRanduri_ - 1 : nrColoane_ - 1;
            break;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: {
            if (!(optiuni_ & goTabs) || (e->modifiers() & Qt::AltModifier)) {
                tratat = false;
                break;
            }
            // Shift+Tab arrives either as Backtab or as Tab with Shift, and both step back.
            const bool inapoi = e->key() == Qt::Key_Backtab || shift;
            // Tab always collapses the selection, even with Shift held.
            mutaAncora = true;
            // Column by column, wrapping to the next or previous row and from the last cell
            // to the first, until a column with a tab stop (or the starting column) comes up.
            do {
                if (inapoi) {
                    if (--curenta.X < coloaneFixe_) {
                        curenta.X = nrColoane_ - 1;
                        if (--curenta.Y < randuriFixe_)
                            curenta.Y = nrRanduri_ - 1;
                    }
                } else if (++curenta.X >= nrColoane_) {
                    curenta.X = coloaneFixe_;
                    if (++curenta.Y >= nrRanduri_)
                        curenta.Y = randuriFixe_;
                }
            } while (!TabStops(curenta.X) && curenta.X != curenta_.X);
            break;
        }
        case Qt::Key_F2:
            SetEditorMode(true);
            break;
        default:
            tratat = false;
        }
    }
    if (!tratat) {
        // A typed character starts the in-place editor where editing is on.
        const QString text = e->text();
        // Control combinations and non-printable keys never open the editor.
        if (!ctrl && !text.isEmpty() && text[0].isPrint() && CanEditShow() && !modEditor_) {
            ShowEditor(text);
            return;
        }
        e->ignore();
        return;
    }
    e->accept();
    // Clamping keeps the result in range. Example: PageDown near the end stops at the last row and
    // at MaxTopRow.
    stangaSus.X = std::clamp(stangaSus.X, coloaneFixe_, MaxLeftCol());
    stangaSus.Y = std::clamp(stangaSus.Y, randuriFixe_, MaxTopRow());
    if (stangaSus != stangaSus_)
        MoveTopLeft(stangaSus.X, stangaSus.Y);
    curenta.X = std::clamp(curenta.X, coloaneFixe_, nrColoane_ - 1);
    curenta.Y = std::clamp(curenta.Y, randuriFixe_, nrRanduri_ - 1);
    // MoveCurrent then scrolls again if the clamped cell is still out of view.
    if (curenta != curenta_)
        MoveCurrent(curenta.X, curenta.Y, mutaAncora, true);
    // In a right-to-left layout a jump to a corner repaints the whole grid.
    if (salt && layoutDirection() == Qt::RightToLeft)
        InvalidateGrid(QStringLiteral("KeyDown"));
}

void TQebCustomGrid::ApasareMouse(QMouseEvent* e) {
    // Focus is taken for any button. Only the left button goes on.
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint punct = e->position().toPoint();
    const TStareRedimensionare redimensionare = CalcSizingState(punct);
    // A press near a border starts sizing and takes priority over selecting.
    if (redimensionare.Stare != TGridState::gsNormal) {
        stareGrila_ = redimensionare.Stare;
        redimensionare_ = redimensionare;
        pozitieTragerePx_ = redimensionare.PozitiePx;
        viewport()->update();
        return;
    }
    const TQebGridCoord celula = MouseToCell(punct);
    if (celula.X < 0)
        return;
    // Dragging a header in the fixed rows moves a column when goColMoving is on. Dragging a header
    // in the fixed columns moves a row when goRowMoving is on.
    if (celula.Y < randuriFixe_ && celula.X >= coloaneFixe_ && (optiuni_ & goColMoving)) {
        stareGrila_ = TGridState::gsColMoving;
        indexMutare_ = celula.X;
        return;
    }
    if (celula.X < coloaneFixe_ && celula.Y >= randuriFixe_ && (optiuni_ & goRowMoving)) {
        stareGrila_ = TGridState::gsRowMoving;
        indexMutare_ = celula.Y;
        return;
    }
    // Other presses on fixed cells do nothing.
    if (celula.X < coloaneFixe_ || celula.Y < randuriFixe_)
        return;
    // Shift extends from the anchor only with goRangeSelect. Any other press collapses the
    // selection to the clicked cell.
    const bool extinde = (e->modifiers() & Qt::ShiftModifier) && (optiuni_ & goRangeSelect);
    MoveCurrent(celula.X, celula.Y, !extinde, true);
    stareGrila_ = TGridState::gsSelecting;
    mouseSelectie_ = punct;
}

void TQebCustomGrid::MiscareMouse(QMouseEvent* e) {
    const QPoint punct = e->position().toPoint();
    switch (stareGrila_) {
    case TGridState::gsSelecting: {
        // Kept for Defileaza, which steers the automatic scrolling by it.
        mouseSelectie_ = punct;
        if (!DataArea().contains(punct)) {
            if (!defilareSelectie_.isActive())
                defilareSelectie_.start();
            return;
        }
        defilareSelectie_.stop();
        const TQebGridCoord celula = MouseToCell(punct);
        // Inside the data area, the current cell follows the mouse. With goRangeSelect the anchor
        // stays, so the range grows.
        if (celula.X >= coloaneFixe_ && celula.Y >= randuriFixe_ && celula != curenta_)
            MoveCurrent(celula.X, celula.Y, !(optiuni_ & goRangeSelect), true);
        return;
    }
    case TGridState::gsColSizing:
    case TGridState::gsRowSizing:
        pozitieTragerePx_ = stareGrila_ == TGridState::gsColSizing ? punct.x() : punct.y();
        // Subtracting the press offset keeps the line where the border was grabbed.
        pozitieTragerePx_ -= redimensionare_.DeplasarePx;
        viewport()->update();
        return;
    case TGridState::gsNormal: {
        const TGridState stare = CalcSizingState(punct).Stare;
        viewport()->setCursor(stare == TGridState::gsColSizing   ? Qt::SplitHCursor
                              : stare == TGridState::gsRowSizing ? Qt::SplitVCursor
                                                                 : Qt::ArrowCursor);
        return;
    }
    default:
        return;
    }
}

void TQebCustomGrid::EliberareMouse(QMouseEvent* e) {
    // The state is reset first, so the repaint below no longer draws the sizing line.
    const TGridState stare = std::exchange(stareGrila_, TGridState::gsNormal);
    defilareSelectie_.stop();
    const QPoint punct = e->position().toPoint();
    switch (stare) {
    case TGridState::gsColSizing: {
        const int index = redimensionare_.Index;
        // The cell's start is the border's position minus its old size. Example: a border at 120
        // of a 64-pixel column starts at 56. A line dropped at 150 makes it 94 wide, and one
        // dropped at 57 gives 1, raised to 2.
        const int inceput = redimensionare_.PozitiePx - ColWidths(index);
        SetColWidths(index, std::max(pozitieTragerePx_ - inceput, latimeMinimaPx));
        ColWidthDragged(index);
        InvalidateGrid(QStringLiteral("ResizeCol"));
        break;
    }
    case TGridState::gsRowSizing: {
        const int index = redimensionare_.Index;
        const int inceput = redimensionare_.PozitiePx - RowHeights(index);
        SetRowHeights(index, std::max(pozitieTragerePx_ - inceput, latimeMinimaPx));
        InvalidateGrid(QStringLiteral("ResizeRow"));
        break;
    }
    case TGridState::gsColMoving: {
        const TQebGridCoord celula = MouseToCell(punct);
        // Dropping outside the grid, or on a fixed column, moves nothing.
        if (celula.X >= coloaneFixe_ && celula.X != indexMutare_)
            MoveColumn(indexMutare_, celula.X);
        break;
    }
    case TGridState::gsRowMoving: {
        const TQebGridCoord celula = MouseToCell(punct);
        if (celula.Y >= randuriFixe_ && celula.Y != indexMutare_)
            MoveRow(indexMutare_, celula.Y);
        break;
    }
    default:
        break;
    }
    viewport()->update();
}

void TQebCustomGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    // Fires with no callback check of the cell, including over fixed cells.
    if (OnDblClick)
        ExecutaComanda([this] { OnDblClick(this); });
    e->accept();
}

void TQebCustomGrid::Rotita(QWheelEvent* e) {
    // Deltas add up until they reach 120, one standard wheel notch. Fine-grained wheels therefore
    // move a row only after a full notch's worth, and the remainder is kept.
    rotitaAcumulata_ += e->angleDelta().y();
    while (std::abs(rotitaAcumulata_) >= 120) {
        const bool jos = rotitaAcumulata_ < 0;
        rotitaAcumulata_ += jos ? 120 : -120;
        const int rand = curenta_.Y + (jos ? 1 : -1);
        // At the first or last data row the notch is used up without moving.
        if (rand >= randuriFixe_ && rand < nrRanduri_)
            MoveCurrent(curenta_.X, rand, true, true);
    }
    e->accept();
}

void TQebCustomGrid::focusInEvent(QFocusEvent* e) {
    // The focused state of the current cell depends on grid focus, so focus changes repaint that
    // cell.
    ExecutaComanda([this] { InvalidateCell(curenta_.X, curenta_.Y); });
    QAbstractScrollArea::focusInEvent(e);
}

void TQebCustomGrid::focusOutEvent(QFocusEvent* e) {
    ExecutaComanda([this] { InvalidateCell(curenta_.X, curenta_.Y); });
    QAbstractScrollArea::focusOutEvent(e);
}

void TQebCustomGrid::Defileaza() {
    // Selecting with the mouse beyond the data area: one cell a tick toward the mouse.
    const QRect zona = DataArea();
    // When the mouse is outside on two sides, the cell moves diagonally.
    TQebGridCoord celula = curenta_;
    if (mouseSelectie_.y() < zona.top())
        celula = StepUp(celula);
    else if (mouseSelectie_.y() > zona.bottom())
        celula = StepDown(celula);
    if (mouseSelectie_.x() < zona.left())
        celula = StepLeft(celula);
    else if (mouseSelectie_.x() > zona.right())
        celula = StepRight(celula);
    celula.X = std::clamp(celula.X, coloaneFixe_, nrColoane_ - 1);
    celula.Y = std::clamp(celula.Y, randuriFixe_, nrRanduri_ - 1);
    // MoveCurrent with `arata` scrolls the new cell into view, which is what scrolls the grid
    // while dragging.
    if (celula != curenta_)
        MoveCurrent(celula.X, celula.Y, !(optiuni_ & goRangeSelect), true);
}

// ---------------------------------------------------------------------------------------------

TQebCustomDrawGrid::TQebCustomDrawGrid(QWidget* parinte)
    : TQebCustomGrid(parinte) {
}

bool TQebCustomDrawGrid::SelectCell(int coloana, int rand) {
    // The callback may set `poate` to false to keep the current cell where it is.
    bool poate = true;
    if (OnSelectCell)
        OnSelectCell(this, coloana, rand, poate);
    return poate;
}

void TQebCustomDrawGrid::DrawCell(QPainter& p, int coloana, int rand, const QRect& dreptunghi,
                                  TGridDrawState stare) {
    // Without OnDrawCell a cell shows only the default background, focus frame and lines.
    if (OnDrawCell)
        OnDrawCell(this, p, coloana, rand, dreptunghi, stare);
}

void TQebCustomDrawGrid::SetEditText(int coloana, int rand, const QString& valoare) {
    // Without OnSetEditText the committed text is dropped.
    if (OnSetEditText)
        OnSetEditText(this, coloana, rand, valoare);
}

void TQebCustomDrawGrid::ColumnMoved(int dinIndex, int inIndex) {
    // The program moves its own column data here. The grid has already moved widths and tab stops.
    if (OnColumnMoved)
        OnColumnMoved(this, dinIndex, inIndex);
}

void TQebCustomDrawGrid::RowMoved(int dinIndex, int inIndex) {
    if (OnRowMoved)
        OnRowMoved(this, dinIndex, inIndex);
}

void TQebCustomDrawGrid::TopLeftChanged() {
    // Called after the view and the editor have moved.
    if (OnTopLeftChanged)
        OnTopLeftChanged(this);
}
