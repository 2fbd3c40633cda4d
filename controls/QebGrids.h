#pragma once

#include "controls/QebEditors.h"
#include "util/Eroare.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QFlags>
#include <QRect>
#include <QSet>
#include <QTimer>
#include <functional>
#include <vector>

// Misuse of a grid: an index outside it, impossible fixed counts, tables beyond their limit.
class QebEInvalidGridOperation : public Eroare {
public:
    using Eroare::Eroare;
};

struct TQebGridCoord {
    int X = 0; // column
    int Y = 0; // row
    bool operator==(const TQebGridCoord&) const = default;
};

// A rectangle of cells, both ends included.
struct TQebGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool Contine(int coloana, int rand) const {
        return coloana >= Left && coloana <= Right && rand >= Top && rand <= Bottom;
    }
    bool operator==(const TQebGridRect&) const = default;
};

class TQebCustomGrid;

// The number box of the base grid's in-place editor: keys it does not use go to its grid.
class TQebInPlaceNumEdit : public TQebNumEdit {
    Q_OBJECT
public:
    TQebInPlaceNumEdit(TQebCustomGrid* grila, QWidget* parinte);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    TQebCustomGrid* grila_;
};

// The base grid's in-place editor: one number box laid over the current cell.
class TQebInplaceEdit : public QWidget {
    Q_OBJECT
public:
    TQebInplaceEdit(TQebCustomGrid* grila, QWidget* parinte);
    TQebInPlaceNumEdit* Caseta() const { return caseta_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    TQebInPlaceNumEdit* caseta_;
};

// A custom-drawn rectangle of cells with fixed (non-scrolling) header rows and columns, a
// current cell and an anchor (the selection is the rectangle between them), keyboard and mouse
// navigation and mouse sizing of rows and columns. It scrolls by whole cells: the scroll bars
// hold the top row and the left column. Derived grids change single steps, the selection, the
// current-cell move and every repaint through the virtual operations below.
class TQebCustomGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum TGridOption : unsigned {
        goFixedVertLine = 1u << 0,
        goFixedHorzLine = 1u << 1,
        goVertLine = 1u << 2,
        goHorzLine = 1u << 3,
        goRangeSelect = 1u << 4,
        goDrawFocusSelected = 1u << 5,
        goRowSizing = 1u << 6,
        goColSizing = 1u << 7,
        goRowMoving = 1u << 8,
        goColMoving = 1u << 9,
        goEditing = 1u << 10,
        goTabs = 1u << 11,
        goRowSelect = 1u << 12,
        goAlwaysShowEditor = 1u << 13,
        goThumbTracking = 1u << 14,
    };
    Q_DECLARE_FLAGS(TGridOptions, TGridOption)

    enum class TGridState {
        gsNormal,
        gsSelecting,
        gsRowSizing,
        gsColSizing,
        gsRowMoving,
        gsColMoving
    };

    enum TGridDrawStateFlag : unsigned { gdSelected = 1u, gdFocused = 2u, gdFixed = 4u };
    Q_DECLARE_FLAGS(TGridDrawState, TGridDrawStateFlag)

    // Where a mouse point would start sizing.
    struct TStareRedimensionare {
        TGridState Stare = TGridState::gsNormal;
        int Index = -1;      // the column or row whose far border is under the point
        int PozitiePx = 0;   // the border's position
        int DeplasarePx = 0; // the point's distance from the border
    };

    explicit TQebCustomGrid(QWidget* parinte = nullptr);
    ~TQebCustomGrid() override;

    int ColCount() const { return nrColoane_; }
    void SetColCount(int valoare);
    int RowCount() const { return nrRanduri_; }
    void SetRowCount(int valoare);
    int FixedCols() const { return coloaneFixe_; }
    void SetFixedCols(int valoare);
    int FixedRows() const { return randuriFixe_; }
    void SetFixedRows(int valoare);

    int DefaultColWidth() const { return latimeImplicita_; }
    void SetDefaultColWidth(int latimePx);
    int DefaultRowHeight() const { return inaltimeImplicita_; }
    void SetDefaultRowHeight(int inaltimePx);
    int ColWidths(int coloana) const;
    void SetColWidths(int coloana, int latimePx);
    // Virtual so that a grid can take its heights from elsewhere without a table per row.
    virtual int RowHeights(int rand) const;
    void SetRowHeights(int rand, int inaltimePx);
    bool TabStops(int coloana) const;
    void SetTabStops(int coloana, bool oprire);

    int GridLineWidth() const { return latimeLinie_; }
    void SetGridLineWidth(int latimePx);
    QColor FixedColor() const;
    void SetFixedColor(const QColor& culoare);
    QColor Color() const;
    void SetColor(const QColor& culoare);
    bool DefaultDrawing() const { return desenareImplicita_; }
    void SetDefaultDrawing(bool desenare);
    TGridOptions Options() const { return optiuni_; }
    void SetOptions(TGridOptions optiuni);

    int Col() const { return curenta_.X; }
    void SetCol(int coloana);
    int Row() const { return curenta_.Y; }
    void SetRow(int rand);
    TQebGridCoord Anchor() const { return ancora_; }
    int LeftCol() const { return stangaSus_.X; }
    void SetLeftCol(int coloana);
    int TopRow() const { return stangaSus_.Y; }
    void SetTopRow(int rand);
    TQebGridRect Selection() const { return SelectionRect(); }
    TGridState GridState() const { return stareGrila_; }
    // Whole scrolling cells shown (at least 1).
    int VisibleColCount() const;
    int VisibleRowCount() const;

    bool EditorMode() const { return modEditor_; }
    void SetEditorMode(bool activ);
    TQebInplaceEdit* InplaceEditor() const { return editor_; }

    // The cell's rectangle in viewport coordinates; empty when the cell is not shown.
    QRect CellRect(int coloana, int rand) const;
    // The cell under a viewport point; -1 for a coordinate outside the cells.
    TQebGridCoord MouseToCell(const QPoint& punct) const;

    void MoveColumn(int dinIndex, int inIndex);
    void MoveRow(int dinIndex, int inIndex);

    // Single steps from a cell; a derived grid may pass over several cells in one step.
    virtual TQebGridCoord StepUp(TQebGridCoord celula) const;
    virtual TQebGridCoord StepDown(TQebGridCoord celula) const;
    virtual TQebGridCoord StepLeft(TQebGridCoord celula) const;
    virtual TQebGridCoord StepRight(TQebGridCoord celula) const;
    // The cells shown as selected: the rectangle between the anchor and the current cell.
    virtual TQebGridRect SelectionRect() const;
    virtual TStareRedimensionare CalcSizingState(const QPoint& punct) const;
    virtual TQebInplaceEdit* CreateEditor();
    virtual bool CanEditShow() const;
    // Repaints the whole grid; the reason only goes to the trace.
    virtual void InvalidateGrid(const QString& motiv);
    virtual bool SelectCell(int coloana, int rand);
    virtual void InvalidateCell(int coloana, int rand);
    virtual void InvalidateCol(int coloana);
    virtual void InvalidateRow(int rand);
    // Moves the item to the end and lowers the count.
    virtual void DeleteColumn(int coloana);
    virtual void DeleteRow(int rand);
    // "Grid index out of range" outside the grid; nothing changes when SelectCell refuses or
    // the cell is already current, so SelectCell is asked only when the current cell changes.
    virtual void MoveCurrent(int coloana, int rand, bool mutaAncora, bool arata);

    // The double-click event of the grid.
    std::function<void(TQebCustomGrid* Sender)> OnDblClick;

protected:
    virtual void DrawCell(QPainter& p, int coloana, int rand, const QRect& dreptunghi,
                          TGridDrawState stare) = 0;
    // The in-place editor's text for a cell and the text it hands back.
    virtual QString GetEditText(int coloana, int rand);
    virtual void SetEditText(int coloana, int rand, const QString& valoare);
    virtual void ColumnMoved(int dinIndex, int inIndex);
    virtual void RowMoved(int dinIndex, int inIndex);
    virtual void TopLeftChanged();
    // After the width of a column was dragged with the mouse.
    virtual void ColWidthDragged(int coloana);
    // A failure while painting: shown once from the event loop, until UitaEroriRaportate.
    void RaporteazaEroare(const QString& mesaj);
    void UitaEroriRaportate();

    void MoveTopLeft(int coloana, int rand);
    // The cells' rectangle in viewport coordinates, also where they are scrolled out of view.
    QRect RangeRect(const TQebGridRect& celule) const;
    void InvalidateRange(const TQebGridRect& celule);
    // The part of the viewport the scrolling data cells take.
    QRect DataArea() const;
    int LastVisibleCol() const; // the last column shown at least in part
    int LastVisibleRow() const;
    // Scrolls so that the cell is shown whole where it can be.
    void ClampInView(TQebGridCoord celula);
    void ShowEditor(const QString& textInitial = QString());
    void HideEditor();
    // The in-place editor's answer: Enter hands the text back, Escape drops it.
    void EndEditor(bool accepta);

    // The rectangle whose repaint needs this cell's DrawCell: the cell itself, or more where a
    // derived grid paints several cells from one.
    virtual QRect ZonaDesenCelula(int coloana, int rand, const QRect& celula) const;

    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

    // Scroll bar ranges and the top-left after any change of sizes or counts.
    void UpdateScrollRange();

private:
    friend class TQebInPlaceNumEdit;

    // One direction of the grid, columns across or rows down: all its geometry follows from
    // the sizes, the fixed count and the first scrolling cell shown.
    struct TAxa {
        struct TBordura {
            int Index = -1;
            int PozitiePx = 0;
        };
        const TQebCustomGrid* grila;
        int (TQebCustomGrid::*marime)(int) const;
        int numar;
        int fixe;
        int prima;
        int linie;
        int extinderePx;

        int Marime(int index) const { return (grila->*marime)(index); }
        int Pas(int index) const { return Marime(index) + linie; }
        int Fix() const; // the fixed cells
        int Pozitie(int index) const;
        // The last cell shown at least in part, or whole.
        int UltimaVizibila(bool intreaga) const;
        // The first scrolling cell from which `ultima` still shows whole.
        int PrimaCuUltima(int ultima) const;
        int La(int px) const; // -1 beyond the cells
        // The shown cell whose far border is near `px`.
        TBordura Bordura(int px) const;
    };
    TAxa Orizontala() const;
    TAxa Verticala() const;

    void Tasta(QKeyEvent* e);
    void ApasareMouse(QMouseEvent* e);
    void MiscareMouse(QMouseEvent* e);
    void EliberareMouse(QMouseEvent* e);
    void Rotita(QWheelEvent* e);
    void ChangeSize(int coloane, int randuri);
    void SeteazaFixe(int& fixe, int valoare, int numar, const char* preaMulte,
                     const QString& motiv);
    void SeteazaMarime(std::vector<int>& tabel, int numar, int implicit, int index, int marimePx,
                       const QString& motiv);
    int LatimeLinieOrizontala() const; // the gap after each column
    int LatimeLinieVerticala() const;  // the gap under each row
    int FixedWidth() const;
    int FixedHeight() const;
    int ColumnX(int coloana) const;
    int RowY(int rand) const;
    int LastFullVisibleCol() const;
    int LastFullVisibleRow() const;
    int MaxLeftCol() const;
    int MaxTopRow() const;
    int PageWidth() const;
    int PageHeight() const;
    void DrawLines(QPainter& p, const QRect& dreptunghi, bool fix);
    void DeseneazaRegiune(QPainter& p, int coloana0, int coloana1, int rand0, int rand1,
                          const QRect& zona, const QRect& deDesenat);
    void Defileaza();
    void PozitioneazaEditorul();

    int nrColoane_ = 5;
    int nrRanduri_ = 5;
    int coloaneFixe_ = 1;
    int randuriFixe_ = 1;
    int latimeImplicita_ = 64;
    int inaltimeImplicita_ = 24;
    // Empty tables mean every entry has its default.
    std::vector<int> latimi_;
    std::vector<int> inaltimi_;
    std::vector<char> opririTab_;
    int latimeLinie_ = 1;
    QColor culoareFixa_;
    QColor culoare_;
    bool desenareImplicita_ = true;
    TGridOptions optiuni_;
    TQebGridCoord stangaSus_{1, 1};
    TQebGridCoord curenta_{1, 1};
    TQebGridCoord ancora_{1, 1};
    TGridState stareGrila_ = TGridState::gsNormal;
    TStareRedimensionare redimensionare_;
    int pozitieTragerePx_ = 0;
    int indexMutare_ = -1;
    TQebInplaceEdit* editor_ = nullptr;
    bool modEditor_ = false;
    bool actualizeazaBare_ = false;
    int rotitaAcumulata_ = 0;
    QPoint mouseSelectie_;
    QTimer defilareSelectie_;
    QSet<QString> eroriRaportate_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TQebCustomGrid::TGridOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(TQebCustomGrid::TGridDrawState)

// A grid whose cells the program draws and whose selection the program may refuse.
class TQebCustomDrawGrid : public TQebCustomGrid {
    Q_OBJECT
public:
    using TQebSelectCellEvent =
        std::function<void(TQebCustomDrawGrid* Sender, int ACol, int ARow, bool& CanSelect)>;
    using TQebMovedEvent =
        std::function<void(TQebCustomDrawGrid* Sender, int FromIndex, int ToIndex)>;
    using TQebSetEditEvent =
        std::function<void(TQebCustomDrawGrid* Sender, int ACol, int ARow, const QString& Value)>;
    using TQebDrawCellEvent =
        std::function<void(TQebCustomDrawGrid* Sender, QPainter& p, int ACol, int ARow,
                           const QRect& Rect, TGridDrawState State)>;

    explicit TQebCustomDrawGrid(QWidget* parinte = nullptr);

    bool SelectCell(int coloana, int rand) override;

    // CanSelect comes preset to true.
    TQebSelectCellEvent OnSelectCell;
    TQebMovedEvent OnColumnMoved;
    TQebMovedEvent OnRowMoved;
    TQebSetEditEvent OnSetEditText;
    std::function<void(TQebCustomDrawGrid* Sender)> OnTopLeftChanged;
    TQebDrawCellEvent OnDrawCell;

protected:
    void DrawCell(QPainter& p, int coloana, int rand, const QRect& dreptunghi,
                  TGridDrawState stare) override;
    void SetEditText(int coloana, int rand, const QString& valoare) override;
    void ColumnMoved(int dinIndex, int inIndex) override;
    void RowMoved(int dinIndex, int inIndex) override;
    void TopLeftChanged() override;
};
