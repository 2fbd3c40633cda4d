// Painting of the virtual grid: header cells with their bands, data cells with their look.
#include "controls/QebVirtualGrid.h"

#include "util/Culori.h"
#include "util/Eroare.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

namespace {
// Lines and highlights take their colours from the application's active palette, so they follow
// the platform theme.
QColor CuloareSistem(QPalette::ColorRole rol) {
    return QApplication::palette().color(QPalette::Active, rol);
}

// An old default background the grid always paints in its header blue.
QColor Substituie(const QColor& culoare) {
    // Only the RGB part is compared, so a different alpha does not stop the swap. An invalid
    // colour is returned unchanged.
    return culoare.isValid() && culoare.rgb() == qRgb(243, 250, 220) ? QColor(207, 216, 247)
                                                                     : culoare;
}

// The background lit at intensity m (2 ... 10): entry m - 1 of a ten-step blend toward the
// background shifted twice by the light blue variation.
QColor CuloareHover(const QColor& fundal, int intensitate) {
    const QList<QColor> trepte = Degrade(fundal, AjusteazaCuloare(fundal, -20, -20, 0), 9);
    // The clamp keeps the index in 1 ... 9: intensity 5 reads entry 4, and intensity 15 reads
    // entry 9.
    return trepte[std::clamp(intensitate, 2, 10) - 1];
}

// The bold and italic bits are tested set-then-clear, so when both bits of a pair are present the
// clearing one wins. Of the size bits, the last one in the table that is set wins, which is the
// largest. Absent bits leave the style's font as it was.
void AplicaAspect(QFont& font, quint8 aspect) {
    if (aspect & TQebVirtualGridLine::AspectBoldDa)
        font.setBold(true);
    if (aspect & TQebVirtualGridLine::AspectBoldNu)
        font.setBold(false);
    if (aspect & TQebVirtualGridLine::AspectItalicDa)
        font.setItalic(true);
    if (aspect & TQebVirtualGridLine::AspectItalicNu)
        font.setItalic(false);
    const std::pair<quint8, int> marimi[] = {{TQebVirtualGridLine::AspectMarime6, 6},
                                             {TQebVirtualGridLine::AspectMarime8, 8},
                                             {TQebVirtualGridLine::AspectMarime10, 10},
                                             {TQebVirtualGridLine::AspectMarime11, 11}};
    for (auto [bit, puncte] : marimi)
        if (aspect & bit)
            font.setPointSize(puncte);
}

// The caption broken at spaces into lines no wider than latimePx; a longer word keeps a line.
QStringList LiniiTitlu(const QString& text, const QFontMetrics& fm, int latimePx) {
    QStringList linii;
    QString linie;
    // Greedy fill: a word joins the line when the joined text fits. An empty line always takes the
    // word, so a word wider than latimePx sits alone on its line, uncut.
    for (const QString& cuvant : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString candidat = linie.isEmpty() ? cuvant : linie + u' ' + cuvant;
        if (linie.isEmpty() || fm.horizontalAdvance(candidat) <= latimePx) {
            linie = candidat;
            continue;
        }
        linii.append(linie);
        linie = cuvant;
    }
    // Flushes the last line. Empty or all-space text gives an empty list, so nothing is drawn.
    if (!linie.isEmpty())
        linii.append(linie);
    return linii;
}

// Lines centred vertically as a block in `zona`, each aligned horizontally by `aliniere`
// within `margineStanga` and `margineDreapta` pixels of the edges.
void DeseneazaLinii(QPainter& p, const QStringList& linii, const QRect& zona,
                    Qt::Alignment aliniere, int margineStanga, int margineDreapta) {
    const QFontMetrics fm(p.font());
    const int inaltimeLinie = fm.height();
    // The block starts half the leftover height below the top. If the lines are taller than the
    // zone, the leftover is negative and the block rises above it: a 40 px zone with 3 lines of 16
    // px starts 4 px above the top. The callers' clip rectangles cut off what overflows.
    int y = zona.top() + (zona.height() - inaltimeLinie * int(linii.size())) / 2;
    const QRect latime = zona.adjusted(margineStanga, 0, -margineDreapta, 0);
    for (const QString& linie : linii) {
        // Only the horizontal bits of the caller's alignment are kept, and vertical centring is
        // forced per line. TextDontClip lets long lines run on, so the painter's clip does the
        // cutting.
        p.drawText(QRect(latime.left(), y, latime.width(), inaltimeLinie),
                   int(aliniere & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextDontClip,
                   linie);
        y += inaltimeLinie;
    }
}
} // namespace

// Wraps the text of multi-line cells. Tabs become spaces and words are packed greedily up to
// latimePx. A word that does not fit closes the current line, and a word too wide for any line is
// cut into pieces ending in " -".
QStringList LiniiIncadrate(const QString& text, const QFontMetrics& fm, int latimePx) {
    QString deIncadrat = text;
    deIncadrat.replace(u'\t', u' ');
    const QString taietura = QStringLiteral(" -");
    QStringList linii;
    QString linie;
    for (QString cuvant : deIncadrat.split(u' ', Qt::SkipEmptyParts)) {
        const QString candidat = linie.isEmpty() ? cuvant : linie + u' ' + cuvant;
        if (fm.horizontalAdvance(candidat) <= latimePx) {
            linie = candidat;
            continue;
        }
        if (!linie.isEmpty())
            linii.append(std::exchange(linie, QString()));
        // A word wider than a line: as much as fits with the cut mark, then the rest.
        while (cuvant.size() > 1 && fm.horizontalAdvance(cuvant) > latimePx) {
            qsizetype n = cuvant.size() - 1;
            // n never drops below 1, so each piece takes at least one character and the loop
            // always progresses. Such a piece can still be wider than latimePx.
            while (n > 1 && fm.horizontalAdvance(cuvant.left(n) + taietura) > latimePx)
                --n;
            linii.append(cuvant.left(n) + taietura);
            cuvant.remove(0, n);
        }
        // The remainder starts a new line and can still take the words that follow.
        linie = cuvant;
    }
    if (!linie.isEmpty())
        linii.append(linie);
    return linii;
}

void TQebVirtualGrid::DrawCell(QPainter& p, int coloana, int rand, const QRect& dreptunghi,
                               TGridDrawState) {
    // Row 0 is always treated as the header row.
    if (rand == 0) {
        DeseneazaAntet(p, coloana, dreptunghi);
        return;
    }
    if (!OnGetMergeID) {
        DeseneazaDate(p, coloana, rand, dreptunghi);
        return;
    }
    // The first shown cell of a block paints the whole block, with its top-left cell's value.
    const TQebGridRect bloc = BlocUnit(coloana, rand);
    // The top-left of the block is moved to the scroll position. For scrolling columns its left is
    // raised to LeftCol, fixed columns keep theirs, and the top is raised to TopRow. For example,
    // a block over columns 2 ... 5 with LeftCol 4 is painted only by column 4; the other cells
    // return without drawing.
    const int primaColoana = coloana < FixedCols() ? bloc.Left : std::max(bloc.Left, LeftCol());
    const int primulRand = std::max(bloc.Top, TopRow());
    if (coloana != primaColoana || rand != primulRand)
        return;
    DeseneazaDate(p, bloc.Left, bloc.Top, RangeRect(bloc));
}

// Colour and font are settled in a fixed order, each step able to override the earlier ones:
// column style, line colours, aspect bits, format callback, hover, then the current-row highlight.
// The line colours, callback and hover apply only to unselected cells. The row highlight applies
// even over a selection.
void TQebVirtualGrid::DeseneazaDate(QPainter& p, int coloana, int rand, const QRect& celula) {
    TQebVirtualGridLine* linie = LinieLaRand(rand);
    // Rows without a line and columns past the defined ones get the plain grid colour and nothing
    // else.
    if (!linie || coloana >= coloane_.Count()) {
        p.fillRect(celula, Color());
        return;
    }
    const TQebCuloriColoana& stil = StilEfectiv(coloana, linie->Stil());
    const bool fixa = coloana < FixedCols();
    // Fixed columns never show as selected.
    const bool selectata = !fixa && SelectionRect().Contine(coloana, rand);
    QColor fundal = selectata ? stil.CuloareBackgroundSelectat() : stil.CuloareBackgroundNormal();
    TQebFont font = selectata ? stil.FontSelectat() : stil.FontNormal();
    if (!selectata) {
        if (linie->CuloareFundal().isValid())
            fundal = linie->CuloareFundal();
        if (linie->CuloareFont().isValid())
            font.Color = linie->CuloareFont();
    }
    AplicaAspect(font.Font, linie->Aspect());
    if (!selectata) {
        if (OnFormatCell)
            OnFormatCell(linie, coloana, fundal, font);
        const TQebGridRect bloc = BlocUnit(coloana, rand);
        int intensitate = 0;
        // Hover entries are matched against this cell's whole block, so hovering any cell of a
        // merged block lights all of it. Of several matching entries, the strongest wins.
        for (const TQebCelulaGrid& h : hover_)
            if (bloc.Contine(h.Coloana, h.Rand))
                intensitate = std::max(intensitate, h.Intensitate);
        // Intensities 0 and 1 leave the background unchanged.
        if (intensitate > 1)
            fundal = CuloareHover(fundal, intensitate);
    }
    if ((optiuni_ & TQebGridOption::goSelectezLinia) && rand == Row()) {
        fundal = CuloareSistem(QPalette::Highlight);
        font.Color = CuloareSistem(QPalette::HighlightedText);
    }
    // The swap runs after every override, so a callback that sets the old default also gets the
    // header blue.
    p.fillRect(celula, Substituie(fundal));

    // Lines on the right and bottom edges, inside the cell.
    const QColor culoareLinie = CuloareSistem(fixa ? QPalette::WindowText : QPalette::Dark);
    if (fixa || !(optiuni_ & TQebGridOption::goNuAfisezLiniiVerticale))
        p.fillRect(celula.right(), celula.top(), 1, celula.height(), culoareLinie);
    if (!(optiuni_ & TQebGridOption::goNuAfisezLiniiOrizontale))
        p.fillRect(celula.left(), celula.bottom(), celula.width(), 1, culoareLinie);
    // The content area excludes the right and bottom pixel rows where the lines were drawn.
    QRect zona = celula.adjusted(0, 0, -1, -1);

    if (imagini_ && !imagini_->Imagini.isEmpty()) {
        int imagine = stil.ImageIndex();
        const TQebVirtualGridColumn& col = *coloane_.Items(coloana);
        // The column's callback takes precedence over the grid's; either may change the style's
        // index. A negative or out-of-range index draws no image.
        if (col.OnGetImageIndex)
            col.OnGetImageIndex(linie, coloana, imagine);
        else if (OnGetImageIndex)
            OnGetImageIndex(linie, coloana, imagine);
        if (imagine >= 0 && imagine < imagini_->Imagini.size()) {
            const QPixmap& poza = imagini_->Imagini[imagine];
            p.drawPixmap(zona.left() + 2, zona.top() + (zona.height() - poza.height()) / 2, poza);
            // The text moves right by one and a half image widths: a 16 px image moves the text
            // start 24 px.
            zona.setLeft(zona.left() + poza.width() * 3 / 2);
        }
    }

    QString text;
    // A failing text lookup puts the error message in the cell, in red, and reports it, so
    // painting goes on for the other cells.
    try {
        text = TextCelula(coloana, rand);
    } catch (const std::exception& e) {
        text = MesajExceptie(e);
        font.Color = Qt::red;
        RaporteazaEroare(text);
    }
    if (text.isEmpty())
        return;
    p.setFont(font.Font);
    p.setPen(font.Color);
    const Qt::Alignment aliniere = stil.Aliniere() & Qt::AlignHorizontal_Mask;
    if (coloane_.Items(coloana)->AllowMultiLineGridPrint()) {
        // The wrap width leaves 2 px on each side, matching the margins passed to DeseneazaLinii.
        const QStringList linii = LiniiIncadrate(text, QFontMetrics(font.Font), zona.width() - 4);
        p.save();
        p.setClipRect(zona, Qt::IntersectClip);
        DeseneazaLinii(p, linii, zona, aliniere, 2, 2);
        p.restore();
        return;
    }
    // One line drawn at its baseline: much cheaper than laying the text out in a rectangle.
    const QFontMetrics fm(font.Font);
    int xPx = zona.left() + 2;
    // AlignRight is tested before AlignHCenter. Right-aligned text ends 2 px before the right
    // edge: with left 100, width 80 and text 50 px wide, x = 179 + 1 - 2 - 50 = 128.
    if (aliniere & (Qt::AlignRight | Qt::AlignHCenter)) {
        const int latime = fm.horizontalAdvance(text);
        xPx = aliniere & Qt::AlignRight ? zona.right() + 1 - 2 - latime
                                        : zona.left() + (zona.width() - latime) / 2;
    }
    p.save();
    p.setClipRect(zona, Qt::IntersectClip);
    // The baseline is the top, plus half the unused height, plus the ascent, so the whole font
    // height is centred vertically.
    p.drawText(QPoint(xPx, zona.top() + (zona.height() - fm.height()) / 2 + fm.ascent()), text);
    p.restore();
}

void TQebVirtualGrid::DeseneazaAntet(QPainter& p, int coloana, const QRect& celula) {
    if (coloana >= coloane_.Count()) {
        // Columns past the defined ones get a flat header blue with no caption.
        p.fillRect(celula, QColor(207, 216, 247));
        return;
    }
    const TQebVirtualGridColumn& col = *coloane_.Items(coloana);
    p.fillRect(celula, Substituie(col.CuloareHeader()));
    QRect zona = celula;
    // Each band takes its height off zona only when it has text, so the caption area loses zero,
    // one or two band heights.
    DeseneazaBanda(p, coloana, 0, zona);
    DeseneazaBanda(p, coloana, 1, zona);

    p.setPen(CuloareSistem(QPalette::WindowText));
    // The right line starts below the bands, which frame themselves.
    p.drawLine(celula.right(), zona.top(), celula.right(), celula.bottom());
    p.drawLine(celula.left(), celula.bottom(), celula.right(), celula.bottom());

    TQebFont font = col.Stil(1).FontNormal();
    // The caption uses the column's style 1 font, 2 points smaller but never under 8: 12 pt
    // becomes 10, and 9 pt becomes 8.
    font.Font.setPointSizeF(std::max(font.Font.pointSizeF() - 2, 8.0));
    p.setFont(font.Font);
    p.setPen(font.Color);
    const QStringList linii =
        LiniiTitlu(col.NumeColoana(), QFontMetrics(font.Font), celula.width() - 7);
    p.save();
    p.setClipRect(zona.adjusted(0, 0, -1, -1), Qt::IntersectClip);
    DeseneazaLinii(p, linii, zona.adjusted(0, 0, 0, -1), col.AliniereTextInHeader(), 3, 4);
    p.restore();
}

// One band of the header: one text line high across the run of adjacent columns with the same
// text, centred over the run and framed on its outer sides; each header cell paints its part.
// `zona` loses the band's height from its top.
void TQebVirtualGrid::DeseneazaBanda(QPainter& p, int coloana, int banda, QRect& zona) {
    auto textBanda = [&](int c) {
        return coloane_.Items(c)->umbrela_[size_t(banda)];
    };
    const QString text = textBanda(coloana);
    if (text.isEmpty())
        return;
    // The run stays within the fixed columns or within the scrolling ones and never crosses
    // between them.
    const int prima = coloana < FixedCols() ? 0 : FixedCols();
    const int ultima = coloana < FixedCols() ? FixedCols() - 1 : coloane_.Count() - 1;
    int stanga = coloana, dreapta = coloana;
    while (stanga > prima && textBanda(stanga - 1) == text)
        --stanga;
    while (dreapta < ultima && textBanda(dreapta + 1) == text)
        ++dreapta;

    const TQebVirtualGridColumn& col = *coloane_.Items(coloana);
    const TQebFont& font = col.fontUmbrela_[size_t(banda)];
    const int inaltime = QFontMetrics(font.Font).height() + 2;
    // Only the run's horizontal extent is taken from RangeRect; the top comes from zona.
    const QRect sir = RangeRect({stanga, 0, dreapta, 0});
    const QRect bandaPx(sir.left(), zona.top(), sir.width(), inaltime);
    // Runs are grouped on the whole text, but only the part after the first "|" is shown. Columns
    // showing the same words behind different prefixes therefore form separate bands.
    const qsizetype bara = text.indexOf(u'|');
    const QString afisat = bara >= 0 ? text.mid(bara + 1) : text;

    p.save();
    // Clipping to this cell's strip lets each cell of the run draw the full band without painting
    // over its neighbours.
    p.setClipRect(QRect(zona.left(), zona.top(), zona.width(), inaltime), Qt::IntersectClip);
    const QColor fundal = col.culoareUmbrela_[size_t(banda)];
    if (fundal.isValid())
        p.fillRect(bandaPx, Substituie(fundal));
    p.setFont(font.Font);
    p.setPen(font.Color);
    p.drawText(bandaPx, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, afisat);
    p.setPen(CuloareSistem(QPalette::WindowText));
    p.setBrush(Qt::NoBrush);
    // The frame surrounds the whole run, so its side edges appear only in the run's outer cells.
    p.drawRect(bandaPx.adjusted(0, 0, -1, -1));
    p.restore();
    zona.setTop(zona.top() + inaltime);
}
