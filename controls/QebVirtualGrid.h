#pragma once

#include "controls/QebGrids.h"
#include "controls/QebVGridEditorForm.h"
#include "controls/QebValoareDate.h"

#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <array>
#include <memory>
#include <optional>

class TQebVirtualGrid;
class TQebVirtualGridColumns;

// A font with its colour, as cell styles and header bands use it.
struct TQebFont {
    QFont Font;
    QColor Color;
    bool operator==(const TQebFont&) const = default;
};

// The library's font: Liberation Sans (the metric twin of Arial) at `puncte` points.
TQebFont FontQeb(double puncte, const QColor& culoare);

// The pictures a grid may show at the left of its cells.
class TQebListaImagini : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QList<QPixmap> Imagini;
};

// One of the ten looks of a column's cells.
class TQebCuloriColoana {
public:
    TQebCuloriColoana();
    TQebCuloriColoana(const TQebCuloriColoana&) = delete;
    TQebCuloriColoana& operator=(const TQebCuloriColoana&) = delete;

    QColor CuloareBackgroundNormal() const { return fundalNormal_; }
    void SetCuloareBackgroundNormal(const QColor& culoare);
    QColor CuloareBackgroundSelectat() const { return fundalSelectat_; }
    void SetCuloareBackgroundSelectat(const QColor& culoare);
    const TQebFont& FontNormal() const { return fontNormal_; }
    void SetFontNormal(const TQebFont& font);
    const TQebFont& FontSelectat() const { return fontSelectat_; }
    void SetFontSelectat(const TQebFont& font);
    int ImageIndex() const { return imagine_; }
    void SetImageIndex(int index);
    int Indent() const { return indent_; }
    void SetIndent(int indent);
    Qt::Alignment Aliniere() const { return aliniere_; }
    void SetAliniere(Qt::Alignment aliniere);
    bool Activ() const { return activ_; }
    void SetActiv(bool activ);

    // Called after every change, so the grid repaints.
    std::function<void()> LaSchimbare;

private:
    void Schimbat();

    QColor fundalNormal_;
    QColor fundalSelectat_;
    TQebFont fontNormal_;
    TQebFont fontSelectat_;
    int imagine_ = -1;
    int indent_ = -1;
    Qt::Alignment aliniere_ = Qt::AlignLeft;
    bool activ_ = false;
};

// A line of the grid: a plain object of the program, which derives its own line classes from
// it (to carry what identifies its record). The grid holds no cell data, only these.
class TQebVirtualGridLine {
public:
    // Look flags, applied in this order.
    enum : quint8 {
        AspectBoldDa = 1 << 0,
        AspectBoldNu = 1 << 1,
        AspectItalicDa = 1 << 2,
        AspectItalicNu = 1 << 3,
        AspectMarime6 = 1 << 4,
        AspectMarime8 = 1 << 5,
        AspectMarime10 = 1 << 6,
        AspectMarime11 = 1 << 7,
    };

    TQebVirtualGridLine() = default;
    virtual ~TQebVirtualGridLine() = default;

    int Stil() const { return stil_; }
    // "Stil trebuie sa fie de la 1 la 10" outside 1 ... 10.
    void SetStil(int stil);
    // Invalid colours mean no override.
    QColor CuloareFundal() const;
    void SetCuloareFundal(const QColor& culoare);
    QColor CuloareFont() const;
    void SetCuloareFont(const QColor& culoare);
    quint8 Aspect() const { return aspect_; }
    void SetAspect(quint8 aspect) { aspect_ = aspect; }
    // 0: the grid's default row height.
    int Inaltime() const { return inaltime_; }
    void SetInaltime(int inaltimePx);

private:
    QRgb fundal_ = 0;
    QRgb font_ = 0;
    quint16 inaltime_ = 0;
    quint8 stil_ = 1;
    quint8 aspect_ = 0;
    bool areFundal_ = false;
    bool areFont_ = false;
};

// The lines of a grid, owned. Adding a line and clearing are each one update of the grid; add
// many lines between BeginUpdate and EndUpdate, so the grid lays itself out once.
class TQebVirtualGridList {
public:
    explicit TQebVirtualGridList(TQebVirtualGrid& grila)
        : grila_(grila) {}

    TQebVirtualGridLine* Add(std::unique_ptr<TQebVirtualGridLine> linie);
    void Clear();
    int Count() const { return int(linii_.size()); }
    TQebVirtualGridLine* Items(int index) const { return linii_[size_t(index)].get(); }

private:
    TQebVirtualGrid& grila_;
    std::vector<std::unique_ptr<TQebVirtualGridLine>> linii_;
};

class TQebVirtualGridColumn {
public:
    using TQebCitesteText = std::function<void(TQebVirtualGridLine* Obj, QString& CellText)>;
    using TQebCitesteTipDate =
        std::function<void(TQebVirtualGridLine* Obj, TQebTipDeDateColoana& TipDate)>;
    using TQebIndexImagine =
        std::function<void(TQebVirtualGridLine* Obj, int Coloana, int& IndexImagine)>;
    using TQebApeleazaEditor =
        std::function<void(TQebVirtualGridLine* Obj, bool& FolosesteEditorStandard)>;

    explicit TQebVirtualGridColumn(TQebVirtualGridColumns& colectie);
    TQebVirtualGridColumn(const TQebVirtualGridColumn&) = delete;
    TQebVirtualGridColumn& operator=(const TQebVirtualGridColumn&) = delete;

    int Index() const;

    TQebTipDeDateColoana TipDeDate() const { return tipDeDate_; }
    void SetTipDeDate(TQebTipDeDateColoana tip);
    QString NumeColoana() const { return nume_; }
    void SetNumeColoana(const QString& nume);
    // Header bands: adjacent columns with the same text share one band; a text with a "|"
    // shows only its part after the "|".
    QString Umbrela1() const { return umbrela_[0]; }
    void SetUmbrela1(const QString& text);
    QString Umbrela2() const { return umbrela_[1]; }
    void SetUmbrela2(const QString& text);
    QColor CuloareHeader() const { return culoareHeader_; }
    void SetCuloareHeader(const QColor& culoare);
    Qt::Alignment AliniereTextInHeader() const { return aliniereHeader_; }
    void SetAliniereTextInHeader(Qt::Alignment aliniere);
    const TQebFont& FontUmbrela1() const { return fontUmbrela_[0]; }
    void SetFontUmbrela1(const TQebFont& font);
    const TQebFont& FontUmbrela2() const { return fontUmbrela_[1]; }
    void SetFontUmbrela2(const TQebFont& font);
    // Invalid: the band takes the header's background.
    QColor CuloareUmbrela1() const { return culoareUmbrela_[0]; }
    void SetCuloareUmbrela1(const QColor& culoare);
    QColor CuloareUmbrela2() const { return culoareUmbrela_[1]; }
    void SetCuloareUmbrela2(const QColor& culoare);
    // Stil1 ... Stil10; "Sunt definite stiluri de la 1 la 10" for any other number.
    TQebCuloriColoana& Stil(int numar);
    const TQebCuloriColoana& Stil(int numar) const;
    int Width() const { return latime_; }
    void SetWidth(int latimePx);
    bool AllowMultiLineGridPrint() const { return peMaiMulteLinii_; }
    void SetAllowMultiLineGridPrint(bool permite);

    TQebCitesteText OnGetText;
    TQebCitesteTipDate OnGetTipDeDate; // kept for the program; the grid never calls it
    TQebIndexImagine OnGetImageIndex;
    TQebApeleazaEditor OnApeleazaEditor;

private:
    friend class TQebVirtualGrid;

    void Schimbat();

    TQebVirtualGridColumns& colectie_;
    TQebTipDeDateColoana tipDeDate_ = TQebTipDeDateColoana::atString;
    QString nume_;
    std::array<QString, 2> umbrela_;
    QColor culoareHeader_;
    Qt::Alignment aliniereHeader_ = Qt::AlignHCenter;
    std::array<TQebFont, 2> fontUmbrela_;
    std::array<QColor, 2> culoareUmbrela_;
    std::array<std::unique_ptr<TQebCuloriColoana>, 10> stiluri_;
    int latime_ = 128;
    bool peMaiMulteLinii_ = false;
    // The Width of the last layout and the width the user dragged since (-1: none).
    int latimeAranjata_ = -1;
    int latimeTrasa_ = -1;
};

// The columns of a grid, owned; every insertion or removal lays the grid out again.
class TQebVirtualGridColumns {
public:
    explicit TQebVirtualGridColumns(TQebVirtualGrid& grila)
        : grila_(grila) {}

    TQebVirtualGridColumn* Add();
    void Delete(int index);
    void Clear();
    int Count() const { return int(coloane_.size()); }
    TQebVirtualGridColumn* Items(int index) const { return coloane_[size_t(index)].get(); }
    TQebVirtualGrid& Grila() const { return grila_; }

private:
    friend class TQebVirtualGridColumn;

    TQebVirtualGrid& grila_;
    std::vector<std::unique_ptr<TQebVirtualGridColumn>> coloane_;
};

enum class TQebGridOption : unsigned {
    goSelectezLinia = 1u << 0,           // the current row highlighted, hover by rows
    goNuAfisezLiniiVerticale = 1u << 1,  // no vertical lines between data cells
    goNuAfisezLiniiOrizontale = 1u << 2, // no horizontal lines
};
Q_DECLARE_FLAGS(TQebGridOptions, TQebGridOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TQebGridOptions)

// A cell lit by the hover highlight, with its intensity 0 ... 10.
struct TQebCelulaGrid {
    int Coloana = 0;
    int Rand = 0;
    int Intensitate = 0;
};
using TQebListaCeluleGrid = std::vector<TQebCelulaGrid>;

// The texts a grid keeps for printing; they do not change the screen.
struct TQebTexteTiparireGrila {
    QString TitluMare = QStringLiteral("TITLUL MARE");
    QString TitluMic = QStringLiteral("TITLUL MIC");
    QString TitluDreaptaSus, TitluDreaptaSus2, TitluDreaptaSus3;
    QString AntetLinia1 = QStringLiteral("Linia #1 din antet");
    QString AntetLinia2 = QStringLiteral("Linia #2 din antet");
    QString AntetLinia3 = QStringLiteral("Linia #3 din antet");
    QString InfoSemnaturi;
    QString InfoSemnaturi_func1, InfoSemnaturi_func2, InfoSemnaturi_func3;
    QString InfoSemnaturi_func1_bis, InfoSemnaturi_func2_bis, InfoSemnaturi_func3_bis;
    QString InfoSemnaturi_nume1, InfoSemnaturi_nume2, InfoSemnaturi_nume3;
    bool PrintPortrait = false;
};

// A grid that stores no cell data: row r (r >= 1) shows line r - 1, column c shows column c
// of Coloane, row 0 is the header. Each painted or edited cell asks the program for its typed
// value and the grid writes it as text itself. Adds ten cell styles per column chosen per line,
// header bands, merged cells, a fading hover highlight and an editor window for one cell.
class TQebVirtualGrid : public TQebCustomDrawGrid {
    Q_OBJECT
public:
    using TQebCitesteValoareGrid =
        std::function<void(TQebVirtualGridLine* Obj, int Coloana, TQebValoareDate& V)>;
    using TQebStabilesteValoareGrid =
        std::function<void(TQebVirtualGridLine* Obj, int Coloana, const TQebValoareDate& V)>;
    using TQebVGridPotEdita =
        std::function<void(TQebVirtualGridLine* Obj, int Coloana, bool& PotEdita)>;
    using TQebVGridFormatCell =
        std::function<void(TQebVirtualGridLine* Obj, int Coloana, QColor& BkColor, TQebFont& Font)>;
    using TQebGenText = std::function<void(TQebVirtualGridLine* Obj, const TQebValoareDate& V,
                                           int Coloana, QString& Text)>;
    using TQebIndexImagine = TQebVirtualGridColumn::TQebIndexImagine;
    using TQebPreiaVarianteTextPentruEditor = std::function<void(
        TQebVirtualGridLine* Obj, int Coloana, TListaLiniiDeDateFiltrareCautareLink& Texte,
        QString& MesajDacaNuGasescNimic)>;
    using TQebGetMergeID =
        std::function<void(TQebVirtualGridLine* Obj, int Coloana, QString& MergeID)>;

    // Posted after a column is inserted or removed: lays the grid out again.
    static constexpr QEvent::Type MesajAranjare = QEvent::Type(1031);
    // The hover tick, every 100 ms while cells are lit.
    static constexpr QEvent::Type MesajTick = QEvent::Type(1066);

    explicit TQebVirtualGrid(QWidget* parinte = nullptr);
    ~TQebVirtualGrid() override;

    TQebVirtualGridColumns& Coloane() { return coloane_; }
    TQebVirtualGridList& Linii() { return linii_; }

    // Updates nest; the grid is laid out when the last one ends; repaints asked for meanwhile
    // are dropped. "EndUpdate fara BeginUpdate" without a matching BeginUpdate.
    void BeginUpdate();
    void EndUpdate();
    bool InUpdate() const { return actualizari_ > 0; }
    // Counts, widths, fixed rows and columns from the columns and lines (see the .cpp).
    void Aranjeaza();

    // Height of row 0; -1 when the grid has no rows or columns.
    int HeaderHeight() const;
    void SetHeaderHeight(int inaltimePx);
    int NrColoaneFixe() const { return nrColoaneFixe_; }
    void SetNrColoaneFixe(int numar);
    TQebGridOptions Optiuni() const { return optiuni_; }
    void SetOptiuni(TQebGridOptions optiuni);
    TQebListaImagini* ListaDeImagini() const { return imagini_; }
    void SetListaDeImagini(TQebListaImagini* imagini);
    bool MarginiSubtiri() const { return marginiSubtiri_; }
    void SetMarginiSubtiri(bool subtiri) { marginiSubtiri_ = subtiri; }
    TQebTexteTiparireGrila& TexteTiparire() { return texteTiparire_; }
    QString _BuildVersion() const { return QStringLiteral("#1"); }

    TQebVirtualGridLine* LinieLaRand(int rand) const;
    // The cell's text as painted: "Nepotrivire de date ..." and the other value errors raise.
    QString TextCelula(int coloana, int rand);
    // The merged block of a cell: itself unless OnGetMergeID joins it with neighbours.
    TQebGridRect BlocUnit(int coloana, int rand) const;
    // The style a line's number selects in a column: going down from it to 2, the first one
    // switched on, else Stil1.
    const TQebCuloriColoana& StilEfectiv(int coloana, int numarStil) const;

    const TQebListaCeluleGrid& CeluleHover() const { return hover_; }
    int IntensitateHover(int coloana, int rand) const;

    // Opens the editor on a data cell when its value can be edited and OnPotEdita allows it;
    // `caracter` is the key that started the edit. True when the edit was taken (by the editor
    // window or by the column's own OnApeleazaEditor).
    bool EditeazaCelula(int coloana, int rand, const QString& caracter = QString());
    TQebVGridEditorForm* EditorDeschis() const { return editorDeschis_; }
    // The identifier of the proposal a closed proposal list accepted in the last edit; -1.
    int UltimaPropunereAleasa() const { return ultimaPropunere_; }

    TQebGridCoord StepUp(TQebGridCoord celula) const override;
    TQebGridCoord StepDown(TQebGridCoord celula) const override;
    TQebGridCoord StepLeft(TQebGridCoord celula) const override;
    TQebGridCoord StepRight(TQebGridCoord celula) const override;
    TQebGridRect SelectionRect() const override;
    void InvalidateGrid(const QString& motiv) override;
    void InvalidateCell(int coloana, int rand) override;
    void InvalidateCol(int coloana) override;
    void InvalidateRow(int rand) override;
    void MoveCurrent(int coloana, int rand, bool mutaAncora, bool arata) override;
    int RowHeights(int rand) const override;

    TQebCitesteValoareGrid OnGetCellValue;
    TQebStabilesteValoareGrid OnSetCellValue;
    TQebVGridPotEdita OnPotEdita;     // PotEdita comes preset to true
    TQebVGridFormatCell OnFormatCell; // unselected data cells only
    TQebGenText OnCustomText;
    TQebIndexImagine OnGetImageIndex; // when the column gives none
    TQebPreiaVarianteTextPentruEditor OnGetVarianteText;
    TQebGetMergeID OnGetMergeID;

protected:
    void DrawCell(QPainter& p, int coloana, int rand, const QRect& dreptunghi,
                  TGridDrawState stare) override;
    QRect ZonaDesenCelula(int coloana, int rand, const QRect& celula) const override;
    void ColWidthDragged(int coloana) override;

    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;

private:
    friend class TQebVirtualGridColumns;
    friend class TQebVirtualGridColumn;

    QString MergeID(int coloana, int rand) const;
    void ColoaneSchimbate();
    void Tick();
    void Lumineaza(int coloana, int rand);
    void EditareTerminata(bool acceptat, int coloana, int rand);
    void DeseneazaAntet(QPainter& p, int coloana, const QRect& celula);
    void DeseneazaBanda(QPainter& p, int coloana, int banda, QRect& zona);
    void DeseneazaDate(QPainter& p, int coloana, int rand, const QRect& celula);

    TQebVirtualGridColumns coloane_;
    TQebVirtualGridList linii_;
    int actualizari_ = 0;
    int inaltimeAntet_ = 48;
    int nrColoaneFixe_ = 1;
    TQebGridOptions optiuni_;
    QPointer<TQebListaImagini> imagini_;
    bool marginiSubtiri_ = false;
    TQebTexteTiparireGrila texteTiparire_;
    TQebListaCeluleGrid hover_;
    QTimer tick_;
    std::optional<QPoint> mouse_;
    bool aranjarePostata_ = false;
    QPointer<TQebVGridEditorForm> editorDeschis_;
    int ultimaPropunere_ = -1;
};

// The lines a cell text takes when word-wrapped to `latimePx`: words filled greedily, a word
// wider than a line cut with " -" at the cut, tabs counted as spaces.
QStringList LiniiIncadrate(const QString& text, const QFontMetrics& fm, int latimePx);
