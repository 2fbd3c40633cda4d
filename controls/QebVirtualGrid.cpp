/*
 * Implements a grid that keeps no cell data: it sizes itself from its owned columns and lines,
 * asks the program's callbacks for each cell's value, merge identifier and editability, and turns
 * values into text. Column and style setters repaint through the grid's InvalidateGrid, while
 * width changes and column insertions or removals go through Aranjeaza, which rebuilds counts,
 * widths and fixed rows and columns. BeginUpdate and EndUpdate nest a counter that holds back both
 * layout and repaints until the outermost update ends. Merged blocks from BlocUnit steer cursor
 * steps, selection, painting areas, repaints, hover and the editor's position; hover fading and
 * deferred layout run from events the grid posts to itself.
 */
#include "controls/QebVirtualGrid.h"

#include "util/Comanda.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <utility>

namespace {
using enum TQebTipDeDateColoana;

// Colours come from the Active group of the application palette, read once when a style is built,
// so later palette changes do not reach existing styles.
QColor CuloareSistem(QPalette::ColorRole rol) {
    return QApplication::palette().color(QPalette::Active, rol);
}
} // namespace

// Only the family and point size are set; weight, style and other attributes keep QFont's
// defaults.
TQebFont FontQeb(double puncte, const QColor& culoare) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(puncte);
    return {font, culoare};
}

// ---------------------------------------------------------------------------------------------

TQebCuloriColoana::TQebCuloriColoana()
    : fundalNormal_(CuloareSistem(QPalette::Base))
    , fundalSelectat_(CuloareSistem(QPalette::Highlight))
    , fontNormal_(FontQeb(9, CuloareSistem(QPalette::Text)))
    , fontSelectat_(FontQeb(9, CuloareSistem(QPalette::HighlightedText))) {
}

// Every setter of the style ends here; with no LaSchimbare set, the change is stored without any
// repaint.
void TQebCuloriColoana::Schimbat() {
    if (LaSchimbare)
        LaSchimbare();
}

void TQebCuloriColoana::SetCuloareBackgroundNormal(const QColor& culoare) {
    fundalNormal_ = culoare;
    Schimbat();
}

void TQebCuloriColoana::SetCuloareBackgroundSelectat(const QColor& culoare) {
    fundalSelectat_ = culoare;
    Schimbat();
}

void TQebCuloriColoana::SetFontNormal(const TQebFont& font) {
    fontNormal_ = font;
    Schimbat();
}

void TQebCuloriColoana::SetFontSelectat(const TQebFont& font) {
    fontSelectat_ = font;
    Schimbat();
}

void TQebCuloriColoana::SetImageIndex(int index) {
    imagine_ = index;
    Schimbat();
}

void TQebCuloriColoana::SetIndent(int indent) {
    indent_ = indent;
    Schimbat();
}

void TQebCuloriColoana::SetAliniere(Qt::Alignment aliniere) {
    aliniere_ = aliniere;
    Schimbat();
}

void TQebCuloriColoana::SetActiv(bool activ) {
    activ_ = activ;
    Schimbat();
}

// ---------------------------------------------------------------------------------------------

void TQebVirtualGridLine::SetStil(int stil) {
    // The style number selects one of a column's ten styles (Stil1 ... Stil10), so anything
    // outside 1 ... 10 is refused before it is narrowed to quint8.
    if (stil < 1 || stil > 10)
        throw Eroare(QStringLiteral("Stil trebuie sa fie de la 1 la 10"));
    stil_ = quint8(stil);
}

QColor TQebVirtualGridLine::CuloareFundal() const {
    // An unset colour comes back as an invalid QColor, which the grid reads as no override for
    // this line.
    return areFundal_ ? QColor::fromRgb(fundal_) : QColor();
}

void TQebVirtualGridLine::SetCuloareFundal(const QColor& culoare) {
    // An invalid colour clears the override; a valid one is kept as an opaque QRgb, so any alpha
    // is not preserved.
    areFundal_ = culoare.isValid();
    fundal_ = areFundal_ ? culoare.rgb() : 0;
}

QColor TQebVirtualGridLine::CuloareFont() const {
    return areFont_ ? QColor::fromRgb(font_) : QColor();
}

void TQebVirtualGridLine::SetCuloareFont(const QColor& culoare) {
    // Same rule as the background: invalid clears, valid is stored as opaque QRgb.
    areFont_ = culoare.isValid();
    font_ = areFont_ ? culoare.rgb() : 0;
}

void TQebVirtualGridLine::SetInaltime(int inaltimePx) {
    // Clamped to what quint16 holds: -5 becomes 0 (the default height) and 70000 becomes 65535.
    inaltime_ = quint16(std::clamp(inaltimePx, 0, 0xFFFF));
}

// ---------------------------------------------------------------------------------------------

TQebVirtualGridLine* TQebVirtualGridList::Add(std::unique_ptr<TQebVirtualGridLine> linie) {
    // The update pair makes the push one layout; inside an outer BeginUpdate the layout waits
    // until that outer update ends.
    grila_.BeginUpdate();
    linii_.push_back(std::move(linie));
    grila_.EndUpdate();
    return linii_.back().get();
}

void TQebVirtualGridList::Clear() {
    grila_.BeginUpdate();
    linii_.clear();
    grila_.EndUpdate();
}

// ---------------------------------------------------------------------------------------------

TQebVirtualGridColumn::TQebVirtualGridColumn(TQebVirtualGridColumns& colectie)
    : colectie_(colectie)
    , culoareHeader_(207, 216, 247)
    , fontUmbrela_{FontQeb(8, QColor(0, 0, 128)), FontQeb(8, QColor(0, 0, 128))} {
    // Each style forwards its changes to the column, which repaints the grid; the lambda captures
    // this, and the column cannot be copied, so the pointer stays with its owner.
    for (auto& stil : stiluri_) {
        stil = std::make_unique<TQebCuloriColoana>();
        stil->LaSchimbare = [this] {
            Schimbat();
        };
    }
    // Stil1 is switched on so StilEfectiv always has a style to fall back to.
    stiluri_[0]->SetActiv(true);
}

int TQebVirtualGridColumn::Index() const {
    // Linear search through the owning collection by identity; -1 if the column is not (or no
    // longer) in it.
    for (int i = 0; i < colectie_.Count(); ++i)
        if (colectie_.Items(i) == this)
            return i;
    return -1;
}

void TQebVirtualGridColumn::Schimbat() {
    // Every column setter except SetWidth ends here: only a repaint, since nothing in the layout
    // depends on them.
    colectie_.Grila().InvalidateGrid(QStringLiteral("Coloana"));
}

void TQebVirtualGridColumn::SetTipDeDate(TQebTipDeDateColoana tip) {
    tipDeDate_ = tip;
    Schimbat();
}

void TQebVirtualGridColumn::SetNumeColoana(const QString& nume) {
    nume_ = nume;
    Schimbat();
}

void TQebVirtualGridColumn::SetUmbrela1(const QString& text) {
    umbrela_[0] = text;
    Schimbat();
}

void TQebVirtualGridColumn::SetUmbrela2(const QString& text) {
    umbrela_[1] = text;
    Schimbat();
}

void TQebVirtualGridColumn::SetCuloareHeader(const QColor& culoare) {
    culoareHeader_ = culoare;
    Schimbat();
}

void TQebVirtualGridColumn::SetAliniereTextInHeader(Qt::Alignment aliniere) {
    aliniereHeader_ = aliniere;
    Schimbat();
}

void TQebVirtualGridColumn::SetFontUmbrela1(const TQebFont& font) {
    fontUmbrela_[0] = font;
    Schimbat();
}

void TQebVirtualGridColumn::SetFontUmbrela2(const TQebFont& font) {
    fontUmbrela_[1] = font;
    Schimbat();
}

void TQebVirtualGridColumn::SetCuloareUmbrela1(const QColor& culoare) {
    culoareUmbrela_[0] = culoare;
    Schimbat();
}

void TQebVirtualGridColumn::SetCuloareUmbrela2(const QColor& culoare) {
    culoareUmbrela_[1] = culoare;
    Schimbat();
}

const TQebCuloriColoana& TQebVirtualGridColumn::Stil(int numar) const {
    // Numbers are 1-based: Stil(1) is stiluri_[0], Stil(10) is stiluri_[9].
    if (numar < 1 || numar > 10)
        throw Eroare(QStringLiteral("Sunt definite stiluri de la 1 la 10"));
    return *stiluri_[size_t(numar - 1)];
}

TQebCuloriColoana& TQebVirtualGridColumn::Stil(int numar) {
    // The non-const overload reuses the const one's range check; the object itself is non-const,
    // so casting the result back is sound.
    return const_cast<TQebCuloriColoana&>(std::as_const(*this).Stil(numar));
}

void TQebVirtualGridColumn::SetWidth(int latimePx) {
    latime_ = latimePx;
    // Width feeds the column widths set in Aranjeaza, so a change needs a new layout rather than
    // just a repaint.
    colectie_.Grila().Aranjeaza();
}

void TQebVirtualGridColumn::SetAllowMultiLineGridPrint(bool permite) {
    peMaiMulteLinii_ = permite;
    Schimbat();
}

// ---------------------------------------------------------------------------------------------

TQebVirtualGridColumn* TQebVirtualGridColumns::Add() {
    // Each column keeps a reference to this collection, which it uses to reach the grid for
    // repaints and layout.
    coloane_.push_back(std::make_unique<TQebVirtualGridColumn>(*this));
    // Laid out now and again from the event loop, so setup done on the returned column right after
    // Add is also taken in.
    grila_.ColoaneSchimbate();
    return coloane_.back().get();
}

void TQebVirtualGridColumns::Delete(int index) {
    // Index must lie in 0 ... Count() - 1; erasing destroys the column object, so pointers to it
    // go stale.
    if (index < 0 || index >= Count())
        throw QebEInvalidGridOperation(QStringLiteral("Grid index out of range"));
    coloane_.erase(coloane_.begin() + index);
    grila_.ColoaneSchimbate();
}

void TQebVirtualGridColumns::Clear() {
    coloane_.clear();
    grila_.ColoaneSchimbate();
}

// ---------------------------------------------------------------------------------------------

TQebVirtualGrid::TQebVirtualGrid(QWidget* parinte)
    : TQebCustomDrawGrid(parinte)
    , coloane_(*this)
    , linii_(*this) {
    // The grid paints every pixel of its cells and its own lines.
    SetDefaultDrawing(false);
    // goColSizing lets the user drag column widths; ColWidthDragged records each drag.
    SetOptions(goColSizing);
    // The timer only sets the rhythm of the hover fade; it stays stopped until Lumineaza lights a
    // cell.
    tick_.setInterval(100);
    connect(&tick_, &QTimer::timeout, this,
            [this] { QCoreApplication::postEvent(this, new QEvent(MesajTick)); });
    // With no columns or lines yet this gives one grid column and a single header row.
    Aranjeaza();
}

TQebVirtualGrid::~TQebVirtualGrid() {
    // The timer is stopped first so no more ticks are posted to a grid that is being destroyed.
    tick_.stop();
    if (editorDeschis_) {
        // Clearing the callback keeps the editor's closing from calling EditareTerminata on a
        // half-destroyed grid.
        editorDeschis_->LaTerminare = nullptr; // the grid is going: nothing to hand back
        delete editorDeschis_.data();
    }
}

void TQebVirtualGrid::BeginUpdate() {
    // Updates nest: each BeginUpdate needs its own EndUpdate before layout and repaints resume.
    ++actualizari_;
}

void TQebVirtualGrid::EndUpdate() {
    // An unmatched EndUpdate throws instead of driving the counter below zero.
    if (actualizari_ <= 0)
        throw Eroare(QStringLiteral("EndUpdate fara BeginUpdate"));
    if (--actualizari_ == 0)
        Aranjeaza();
}

void TQebVirtualGrid::ColoaneSchimbate() {
    Aranjeaza();
    // Laid out once more from the event loop, after the caller has set up the new column.
    if (!aranjarePostata_) {
        // The flag keeps several changes in a row down to one posted event; event() clears it
        // before the deferred layout runs.
        aranjarePostata_ = true;
        QCoreApplication::postEvent(this, new QEvent(MesajAranjare));
    }
}

// Layout: one grid column per column (at least one), one row per line plus the header; widths
// from Width unless the user dragged one since Width last changed; one fixed row when there
// are lines; NrColoaneFixe fixed columns when there are more columns than that, else one (or
// none with a single column or NrColoaneFixe <= 0); then back to the first data cell.
void TQebVirtualGrid::Aranjeaza() {
    // Inside an update the layout is skipped; the EndUpdate that brings the counter to 0 calls it
    // again.
    if (actualizari_ > 0)
        return;
    // While counted as an update, the Invalidate overrides drop repaints asked for by the steps
    // below, and any nested Aranjeaza returns at once.
    ++actualizari_; // repaints of the steps below are covered by the one at the end
    // Kept at one grid column even with no columns, so the grid always has a column to show.
    const int nrColoane = std::max(coloane_.Count(), 1);
    SetColCount(nrColoane);
    SetRowCount(linii_.Count() + 1);
    for (int c = 0; c < coloane_.Count(); ++c) {
        TQebVirtualGridColumn& coloana = *coloane_.Items(c);
        // A changed Width wins over an earlier drag. Example: Width 128, dragged to 200, later
        // layouts keep 200; SetWidth(150) differs from the remembered 128, so the drag is
        // forgotten and 150 is used.
        if (coloana.latime_ != coloana.latimeAranjata_) {
            coloana.latimeAranjata_ = coloana.latime_;
            coloana.latimeTrasa_ = -1;
        }
        SetColWidths(c, coloana.latimeTrasa_ >= 0 ? coloana.latimeTrasa_ : coloana.latime_);
    }
    // The header row is fixed only when there is at least one line below it.
    SetFixedRows(RowCount() >= 2 ? 1 : 0);
    int fixe = nrColoaneFixe_;
    // Examples with NrColoaneFixe 1 and 3 columns: 1 fixed. With NrColoaneFixe 5 and 3 columns:
    // too many, so 1. With a single column or NrColoaneFixe 0: none.
    if (fixe <= 0 || fixe >= nrColoane)
        fixe = nrColoane < 2 || nrColoaneFixe_ <= 0 ? 0 : 1;
    SetFixedCols(fixe);
    // Hover entries and reported errors refer to cell positions that may no longer exist after the
    // new layout.
    hover_.clear();
    UitaEroriRaportate();
    UpdateScrollRange();
    // The view scrolls back so the first non-fixed cell is at the top left.
    MoveTopLeft(FixedCols(), FixedRows());
    // The update count is restored before the final repaint, otherwise InvalidateGrid would drop
    // it.
    --actualizari_;
    InvalidateGrid(QStringLiteral("Aranjeaza"));
}

int TQebVirtualGrid::HeaderHeight() const {
    // Row 0 is the header, so its height only has meaning once the grid has a cell.
    return ColCount() < 1 || RowCount() < 1 ? -1 : inaltimeAntet_;
}

void TQebVirtualGrid::SetHeaderHeight(int inaltimePx) {
    inaltimeAntet_ = inaltimePx;
    // The header's height changes the scrollable extent, so the range is recomputed before
    // repainting.
    UpdateScrollRange();
    InvalidateGrid(QStringLiteral("HeaderHeight"));
}

void TQebVirtualGrid::SetNrColoaneFixe(int numar) {
    nrColoaneFixe_ = numar;
    // A new fixed-column count is applied by a full layout, using the rule in Aranjeaza.
    Aranjeaza();
}

void TQebVirtualGrid::SetOptiuni(TQebGridOptions optiuni) {
    optiuni_ = optiuni;
    InvalidateGrid(QStringLiteral("Optiuni"));
}

void TQebVirtualGrid::SetListaDeImagini(TQebListaImagini* imagini) {
    imagini_ = imagini;
    InvalidateGrid(QStringLiteral("ListaDeImagini"));
}

int TQebVirtualGrid::RowHeights(int rand) const {
    if (rand == 0)
        return inaltimeAntet_;
    const TQebVirtualGridLine* linie = LinieLaRand(rand);
    // A line's own height wins when it is above 0; height 0 or a row past the lines uses the base
    // class's height.
    return linie && linie->Inaltime() > 0 ? linie->Inaltime()
                                          : TQebCustomDrawGrid::RowHeights(rand);
}

TQebVirtualGridLine* TQebVirtualGrid::LinieLaRand(int rand) const {
    return rand >= 1 && rand <= linii_.Count() ? linii_.Items(rand - 1) : nullptr;
}

QString TQebVirtualGrid::TextCelula(int coloana, int rand) {
    TQebVirtualGridLine* linie = LinieLaRand(rand);
    if (!linie || coloana < 0 || coloana >= coloane_.Count())
        return {};
    const TQebVirtualGridColumn& col = *coloane_.Items(coloana);
    QString text;
    // A column's OnGetText replaces everything: no value is fetched and OnCustomText is not
    // called.
    if (col.OnGetText) {
        col.OnGetText(linie, text);
        return text;
    }
    TQebValoareDate valoare;
    // Without OnGetCellValue the value stays at atAuto, which TextValoare writes as "!NoData!".
    if (OnGetCellValue)
        OnGetCellValue(linie, coloana, valoare);
    text = TextValoare(valoare, col.TipDeDate(), col.NumeColoana());
    // OnCustomText sees the typed value and may rewrite the text produced from it.
    if (OnCustomText)
        OnCustomText(linie, valoare, coloana, text);
    return text;
}

const TQebCuloriColoana& TQebVirtualGrid::StilEfectiv(int coloana, int numarStil) const {
    const TQebVirtualGridColumn& col = *coloane_.Items(coloana);
    // Counts down from the line's style number, capped at 10, to 2. Example: style 5 with Stil5
    // off and Stil3 on gives Stil3; style 1 or below goes straight to Stil1.
    for (int n = std::min(numarStil, 10); n >= 2; --n)
        if (col.Stil(n).Activ())
            return col.Stil(n);
    return col.Stil(1);
}

// ---------------------------------------------------------------------------------------------
// Merged cells

QString TQebVirtualGrid::MergeID(int coloana, int rand) const {
    QString id;
    // Only reached through BlocUnit, which returns early when OnGetMergeID is unset.
    OnGetMergeID(LinieLaRand(rand), coloana, id);
    return id;
}

TQebGridRect TQebVirtualGrid::BlocUnit(int coloana, int rand) const {
    const TQebGridRect singura{coloana, rand, coloana, rand};
    // Without a merge callback, for the header, fixed rows, rows without a line or cells outside
    // the columns, a cell is its own block.
    if (!OnGetMergeID || !LinieLaRand(rand) || rand < FixedRows() || coloana < 0 ||
        coloana >= coloane_.Count())
        return singura;
    const QString id = MergeID(coloana, rand);
    // An empty identifier means the cell is merged with nothing.
    if (id.isEmpty())
        return singura;
    // A block never reaches across the edge of the fixed columns, which do not scroll.
    const int primaColoana = coloana < FixedCols() ? 0 : FixedCols();
    const int ultimaColoana = coloana < FixedCols() ? FixedCols() - 1 : coloane_.Count() - 1;
    // A block never climbs into the header row, even when there are no fixed rows.
    const int primulRand = std::max(FixedRows(), 1);
    TQebGridRect bloc = singura;
    // Left and right are walked only along this row, up and down only along this column. Example:
    // columns 2 ... 4 of row 3 sharing "A" give Left 2 and Right 4.
    while (bloc.Left > primaColoana && MergeID(bloc.Left - 1, rand) == id)
        --bloc.Left;
    while (bloc.Right < ultimaColoana && MergeID(bloc.Right + 1, rand) == id)
        ++bloc.Right;
    while (bloc.Top > primulRand && MergeID(coloana, bloc.Top - 1) == id)
        --bloc.Top;
    // The last line sits at row linii_.Count(), which bounds the downward walk.
    while (bloc.Bottom < linii_.Count() && MergeID(coloana, bloc.Bottom + 1) == id)
        ++bloc.Bottom;
    return bloc;
}

TQebGridCoord TQebVirtualGrid::StepUp(TQebGridCoord celula) const {
    // Steps leave the whole block. Example: a block with Top 3 and Bottom 5; StepDown from row 4
    // lands on row 6 and StepUp on row 2.
    return {celula.X, BlocUnit(celula.X, celula.Y).Top - 1};
}

TQebGridCoord TQebVirtualGrid::StepDown(TQebGridCoord celula) const {
    return {celula.X, BlocUnit(celula.X, celula.Y).Bottom + 1};
}

TQebGridCoord TQebVirtualGrid::StepLeft(TQebGridCoord celula) const {
    return {BlocUnit(celula.X, celula.Y).Left - 1, celula.Y};
}

TQebGridCoord TQebVirtualGrid::StepRight(TQebGridCoord celula) const {
    return {BlocUnit(celula.X, celula.Y).Right + 1, celula.Y};
}

TQebGridRect TQebVirtualGrid::SelectionRect() const {
    // The current cell selects the whole block it belongs to.
    return BlocUnit(Col(), Row());
}

QRect TQebVirtualGrid::ZonaDesenCelula(int coloana, int rand, const QRect& celula) const {
    if (!OnGetMergeID)
        return celula;
    const TQebGridRect bloc = BlocUnit(coloana, rand);
    // A merged cell is drawn over the rectangle of its whole block; an unmerged cell keeps its own
    // rectangle.
    return bloc == TQebGridRect{coloana, rand, coloana, rand} ? celula : RangeRect(bloc);
}

// ---------------------------------------------------------------------------------------------
// Repaints: dropped while updating; a cell repaints its whole block.

void TQebVirtualGrid::InvalidateGrid(const QString& motiv) {
    // While updating, repaint requests are dropped; the layout at the final EndUpdate repaints the
    // whole grid.
    if (actualizari_ == 0)
        TQebCustomDrawGrid::InvalidateGrid(motiv);
}

void TQebVirtualGrid::InvalidateCell(int coloana, int rand) {
    if (actualizari_ > 0)
        return;
    // Repainting one cell of a block repaints the whole block, since the block is drawn as one
    // area.
    if (OnGetMergeID && LinieLaRand(rand))
        InvalidateRange(BlocUnit(coloana, rand));
    else
        TQebCustomDrawGrid::InvalidateCell(coloana, rand);
}

void TQebVirtualGrid::InvalidateCol(int coloana) {
    if (actualizari_ == 0)
        TQebCustomDrawGrid::InvalidateCol(coloana);
}

void TQebVirtualGrid::InvalidateRow(int rand) {
    if (actualizari_ == 0)
        TQebCustomDrawGrid::InvalidateRow(rand);
}

void TQebVirtualGrid::MoveCurrent(int coloana, int rand, bool mutaAncora, bool arata) {
    const int randVechi = Row();
    TQebCustomDrawGrid::MoveCurrent(coloana, rand, mutaAncora, arata);
    // A highlighted current row moves whole.
    if (Row() != randVechi && (optiuni_ & TQebGridOption::goSelectezLinia)) {
        InvalidateRow(randVechi);
        InvalidateRow(Row());
    }
}

void TQebVirtualGrid::ColWidthDragged(int coloana) {
    // Only grid columns that have a column object record a drag; the single placeholder column of
    // an empty grid records nothing.
    if (coloana < coloane_.Count())
        coloane_.Items(coloana)->latimeTrasa_ = ColWidths(coloana);
}

// ---------------------------------------------------------------------------------------------
// Hover highlight

int TQebVirtualGrid::IntensitateHover(int coloana, int rand) const {
    // Cells not in the hover list have intensity 0.
    for (const TQebCelulaGrid& c : hover_)
        if (c.Coloana == coloana && c.Rand == rand)
            return c.Intensitate;
    return 0;
}

void TQebVirtualGrid::mouseMoveEvent(QMouseEvent* e) {
    TQebCustomDrawGrid::mouseMoveEvent(e);
    // The position is kept so Tick can tell which cell is still under the mouse.
    mouse_ = e->position().toPoint();
    const TQebGridCoord celula = MouseToCell(*mouse_);
    ExecutaComanda([&] { Lumineaza(celula.X, celula.Y); });
}

void TQebVirtualGrid::leaveEvent(QEvent* e) {
    mouse_.reset();
    TQebCustomDrawGrid::leaveEvent(e);
}

// The viewport's own Leave also clears the position, so the cell last under the mouse fades as
// well.
bool TQebVirtualGrid::viewportEvent(QEvent* e) {
    // Off the cells onto a scroll bar is leaving too.
    if (e->type() == QEvent::Leave)
        mouse_.reset();
    return TQebCustomDrawGrid::viewportEvent(e);
}

void TQebVirtualGrid::Lumineaza(int coloana, int rand) {
    // Only data cells light up: not the header, not fixed rows or columns, not rows without a
    // line.
    if (!LinieLaRand(rand) || rand < FixedRows() || coloana < FixedCols())
        return;
    TQebGridRect celule = BlocUnit(coloana, rand);
    // With goSelectezLinia the whole row from the first non-fixed column to the last lights up
    // instead of the block.
    if (optiuni_ & TQebGridOption::goSelectezLinia)
        celule = {FixedCols(), rand, ColCount() - 1, rand};
    for (int r = celule.Top; r <= celule.Bottom; ++r)
        for (int c = celule.Left; c <= celule.Right; ++c) {
            auto it = std::find_if(hover_.begin(), hover_.end(), [&](const TQebCelulaGrid& h) {
                return h.Coloana == c && h.Rand == r;
            });
            if (it == hover_.end())
                it = hover_.insert(hover_.end(), {c, r, 0});
            // Cells already at full intensity are not repainted again.
            if (it->Intensitate != 10) {
                it->Intensitate = 10;
                InvalidateCell(c, r);
            }
        }
    if (!tick_.isActive())
        tick_.start();
}

// Every lit cell but the one under the mouse fades by 2 a tick and goes at 0. With nothing lit
// the ticks stop until the mouse lights a cell again.
void TQebVirtualGrid::Tick() {
    std::optional<TQebGridCoord> subMouse;
    if (mouse_) {
        const TQebGridCoord celula = MouseToCell(*mouse_);
        // The mouse counts only over a data cell; the block's top-left corner stands for the whole
        // block.
        if (LinieLaRand(celula.Y) && celula.Y >= FixedRows() && celula.X >= FixedCols()) {
            const TQebGridRect bloc = BlocUnit(celula.X, celula.Y);
            subMouse = TQebGridCoord{bloc.Left, bloc.Top};
        }
    }
    const bool peRand = optiuni_ & TQebGridOption::goSelectezLinia;
    for (TQebCelulaGrid& h : hover_) {
        // With goSelectezLinia every lit cell on the mouse's row stays lit; otherwise only the one
        // at the block's top-left corner.
        const bool aici = subMouse && h.Rand == subMouse->Y && (peRand || h.Coloana == subMouse->X);
        if (aici) {
            if (h.Intensitate != 10) {
                h.Intensitate = 10;
                InvalidateCell(h.Coloana, h.Rand);
            }
            continue;
        }
        // A cell dropping from 10 reaches 0 after five ticks, about 500 ms at the 100 ms interval.
        h.Intensitate -= 2;
        InvalidateCell(h.Coloana, h.Rand);
    }
    // Cells that reached 0 are dropped after the loop, so the list is not changed while it is
    // walked.
    std::erase_if(hover_, [](const TQebCelulaGrid& h) { return h.Intensitate <= 0; });
    if (hover_.empty())
        tick_.stop();
}

bool TQebVirtualGrid::event(QEvent* e) {
    if (e->type() == MesajTick) {
        ExecutaComanda([this] { Tick(); });
        // The grid's own events are handled here and not passed to the base class.
        return true;
    }
    if (e->type() == MesajAranjare) {
        // Cleared before laying out, so a column change made meanwhile can post a new layout.
        aranjarePostata_ = false;
        ExecutaComanda([this] { Aranjeaza(); });
        return true;
    }
    return TQebCustomDrawGrid::event(e);
}

// ---------------------------------------------------------------------------------------------
// Editing

void TQebVirtualGrid::keyPressEvent(QKeyEvent* e) {
    // Control and Alt combinations are left for shortcuts; Shift still counts as typing.
    const bool modificatori = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    const int tasta = e->key();
    const bool enter = tasta == Qt::Key_Return || tasta == Qt::Key_Enter;
    const bool caracter = !modificatori && ((tasta >= Qt::Key_A && tasta <= Qt::Key_Z) ||
                                            (tasta >= Qt::Key_0 && tasta <= Qt::Key_9));
    // Enter opens the editor empty; a letter or digit opens it with that character as the start of
    // the edit.
    if ((enter || caracter) && linii_.Count() > 0) {
        QString text;
        if (caracter) {
            // A keypad digit types its digit whatever the key reports as text.
            text = (e->modifiers() & Qt::KeypadModifier) ? QString(QChar(tasta)) : e->text();
            if (text.isEmpty())
                text = QString(QChar(tasta)).toLower();
        }
        bool luata = false;
        ExecutaComanda([&] { luata = EditeazaCelula(Col(), Row(), text); });
        // A key taken by the edit stops here; otherwise the base class handles it as navigation.
        if (luata) {
            e->accept();
            return;
        }
    }
    TQebCustomDrawGrid::keyPressEvent(e);
}

bool TQebVirtualGrid::EditeazaCelula(int coloana, int rand, const QString& caracter) {
    TQebVirtualGridLine* linie = LinieLaRand(rand);
    // Only one editor at a time: a cell cannot be edited while another editor is still open.
    if (!linie || rand < FixedRows() || coloana < FixedCols() || coloana >= coloane_.Count() ||
        editorDeschis_)
        return false;
    TQebVirtualGridColumn& col = *coloane_.Items(coloana);
    TQebValoareDate valoare;
    if (OnGetCellValue)
        OnGetCellValue(linie, coloana, valoare);
    // A value of type atAuto holds nothing and atAsk holds no value either, so such cells are not
    // edited.
    if (valoare.Tip() == atAuto || valoare.Tip() == atAsk)
        return false;
    bool poateEdita = true;
    if (OnPotEdita)
        OnPotEdita(linie, coloana, poateEdita);
    if (!poateEdita)
        return false;
    // Reset before each edit, so an edit ended by the column's own editor or with no proposal
    // chosen leaves -1.
    ultimaPropunere_ = -1;
    if (col.OnApeleazaEditor) {
        bool standard = false;
        col.OnApeleazaEditor(linie, standard);
        // Setting FolosesteEditorStandard to true lets the column fall through to the standard
        // editor.
        if (!standard)
            return true; // the program edits the cell its own way
    }
    // The editor receives the value in the column's type when the two convert; atAuto and atAsk
    // columns keep the value's own type.
    if (col.TipDeDate() != atAuto && col.TipDeDate() != atAsk)
        valoare = valoare.ConvertitLa(col.TipDeDate());

    auto editor = std::make_unique<TQebVGridEditorForm>(valoare, this);
    // Proposals are asked only for text values; the editor gets them only when there is a list or
    // a message for an empty one.
    if (valoare.Tip() == atString && OnGetVarianteText) {
        TListaLiniiDeDateFiltrareCautare propuneri;
        TListaLiniiDeDateFiltrareCautareLink legatura(propuneri);
        QString mesaj;
        OnGetVarianteText(linie, coloana, legatura, mesaj);
        if (!propuneri.Linii.empty() || !mesaj.isEmpty())
            editor->SetPropuneri(std::move(propuneri), mesaj);
    }
    const TQebGridRect bloc = BlocUnit(coloana, rand);
    // The block is scrolled into view first, so the rectangle taken below matches where it is
    // shown.
    ClampInView({bloc.Left, bloc.Top});
    QRect zona = RangeRect(bloc).intersected(viewport()->rect());
    // The editor is its own window, so the on-screen part of the block is turned into global
    // coordinates.
    zona.moveTopLeft(viewport()->mapToGlobal(zona.topLeft()));
    // Ownership moves to the guarded pointer; the editor is deleted in EditareTerminata, or in the
    // destructor if the grid goes first.
    editorDeschis_ = editor.release();
    // Column and row are captured by value, so the result goes back to the cell that opened the
    // editor.
    editorDeschis_->LaTerminare = [this, coloana, rand](bool acceptat) {
        EditareTerminata(acceptat, coloana, rand);
    };
    editorDeschis_->Arata(zona, caracter);
    return true;
}

void TQebVirtualGrid::EditareTerminata(bool acceptat, int coloana, int rand) {
    TQebVGridEditorForm* editor = editorDeschis_;
    // Cleared first so a new edit can open while the old editor waits for deletion.
    editorDeschis_ = nullptr;
    // deleteLater only schedules the deletion, so the editor can still be read below.
    editor->deleteLater();
    setFocus(Qt::OtherFocusReason);
    TQebVirtualGridLine* linie = LinieLaRand(rand);
    // A cancelled edit stores nothing; the row and column are checked again because lines and
    // columns may have changed while the editor was open.
    if (!acceptat || !linie || coloana >= coloane_.Count())
        return;
    ultimaPropunere_ = editor->PropunereAleasa();
    const TQebValoareDate valoare = editor->Valoare();
    if (OnSetCellValue)
        OnSetCellValue(linie, coloana, valoare);
    InvalidateCell(coloana, rand);
}
