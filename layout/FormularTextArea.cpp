/*
 * Places a one-line text area on a printable page in millimetres, draws it on screen at the page's
 * zoom, and prints it at the printer's resolution. ValoriEfective lays the area's saved
 * customization over its own text, font, alignment and style. Both painting and printing then
 * shrink the font one device unit at a time until the text fits the width, through a cache keyed
 * by text, face, cell, width and resolution. A shared TFontFormular keeps a list of subscribed
 * areas and tells them when it changes, so they repaint, and when it is destroyed, so they drop
 * their pointer. Moves and resizes on screen are turned back into millimetres unless AsazaDinMm or
 * reading caused them, which flags guard.
 */
#include "layout/FormularTextArea.h"

#include "layout/EditorTextFormular.h"
#include "layout/FontCelula.h"
#include "layout/FormularDePrintat.h"
#include "layout/MasuriDispozitiv.h"
#include "layout/ParticularizareTextArea.h"
#include "util/Comanda.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <cmath>

namespace {
// Printer positions round to the nearest device unit, halves to the even neighbour.
int CelMaiApropiat(double x) {
    // Rounding differs from qRound only on halves: 2.5 gives 2 and 3.5 gives 4, where qRound gives
    // 3 and 4.
    return int(std::nearbyint(x));
}

// An area prints one line: a line break in a value (pasted, or from a spreadsheet cell) is a
// space between words, not nothing.
QString PeUnRand(QString text) {
    // The pair is replaced first, so a Windows break gives one space and not two: "a\r\nb" becomes
    // "a b".
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    // Any break left on its own, including the Unicode line and paragraph separators, becomes one
    // space in place, so the length never changes.
    for (QChar& c : text)
        if (c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return text;
}

// The font an area's text is drawn with, after shrinking to fit, and its measures in device
// units of the device it was made for.
struct TFontPotrivit {
    QFont Font;
    // Advance of the whole text, rounded up.
    int LatimeText = 0;
    // Equal to the cell size the font was made with.
    int InaltimeText = 0;
    // Rounded so the guide lines drawn from it land on a whole pixel.
    int Coborare = 0;
    // Kept unrounded; the baseline is placed this far below the cell's top.
    double Urcare = 0.0;
};

// Starts at a cell of `celulaPx` and goes down one device unit at a time until the text fits
// `latimePx`; 2 is the smallest size tried (a start below 2 is tried once).
TFontPotrivit PotrivesteFontMasurand(const TTextEfectiv& efectiv, int celulaPx, int latimePx,
                                     const QPaintDevice* dispozitiv) {
    TFontPotrivit potrivit;
    // Example: a cell of 40 and a width of 300. If the text measures 320 at 40, then 39, 38 and so
    // on are tried. The loop stops at the first size that fits. Otherwise it stops after measuring
    // 2, and that last measure is returned even if it is still wider.
    for (;;) {
        const TFontCelula font =
            FontCuCelula(efectiv.Fata, celulaPx, efectiv.Bold, efectiv.Italic, dispozitiv);
        potrivit.Font = font.Font;
        potrivit.Urcare = font.Urcare;
        potrivit.Coborare = qRound(font.Coborare);
        potrivit.InaltimeText = celulaPx;
        potrivit.LatimeText =
            qCeil(QFontMetricsF(font.Font, dispozitiv).horizontalAdvance(efectiv.Text));
        if (potrivit.LatimeText <= latimePx)
            break;
        --celulaPx;
        if (celulaPx < 2)
            break;
    }
    return potrivit;
}

// A fitted text and its ink, relative to the top left of its cell.
struct TTextMasurat {
    TFontPotrivit Potrivit;
    // The text's bounding box at the fitted font, moved so that y is measured from the top of the
    // cell and not from the baseline.
    QRectF Cerneala;
};

// The same words in the same area measure the same on every certificate (the school's, the
// year's): measured once. The fonts come from the installed faces, which do not change while
// the program runs; what is kept is bounded.
struct TCheieMasura {
    QString Text, Fata;
    // The resolution is part of the key, so the same text measured for the screen and for a
    // printer gets two entries; 0 stands for no device.
    int Celula, Latime, DpiX, DpiY;
    bool Bold, Italic;
    bool operator==(const TCheieMasura&) const = default;
};
// Hashes every field that operator== compares, so equal keys always hash alike, as QHash requires.
size_t qHash(const TCheieMasura& c, size_t samanta = 0) {
    return qHashMulti(samanta, c.Text, c.Fata, c.Celula, c.Latime, c.DpiX, c.DpiY, c.Bold,
                      c.Italic);
}

TTextMasurat MasoaraText(const TTextEfectiv& efectiv, int celulaPx, int latimePx,
                         const QPaintDevice* dispozitiv) {
    // Lives for the whole run and is shared by screen painting, printing and the shrink check.
    static QHash<TCheieMasura, TTextMasurat> masurate;
    const TCheieMasura cheie{efectiv.Text,
                             efectiv.Fata,
                             celulaPx,
                             latimePx,
                             dispozitiv ? dispozitiv->logicalDpiX() : 0,
                             dispozitiv ? dispozitiv->logicalDpiY() : 0,
                             efectiv.Bold,
                             efectiv.Italic};
    if (const auto gasit = masurate.constFind(cheie); gasit != masurate.constEnd())
        return *gasit;
    TTextMasurat masurat;
    masurat.Potrivit = PotrivesteFontMasurand(efectiv, celulaPx, latimePx, dispozitiv);
    // boundingRect is relative to the baseline; adding the ascent puts it relative to the cell's
    // top left. Drawing at origin plus Urcare uses the same frame.
    masurat.Cerneala = QFontMetricsF(masurat.Potrivit.Font, dispozitiv)
                           .boundingRect(efectiv.Text)
                           .translated(0.0, masurat.Potrivit.Urcare);
    // At 4096 entries the whole cache is emptied rather than one entry evicted, so it never holds
    // more than 4096.
    if (masurate.size() >= 4096)
        masurate.clear();
    masurate.insert(cheie, masurat);
    return masurat;
}

TFontPotrivit PotrivesteFont(const TTextEfectiv& efectiv, int celulaPx, int latimePx,
                             const QPaintDevice* dispozitiv) {
    // Callers that only place or size the text need the font, not the ink box.
    return MasoaraText(efectiv, celulaPx, latimePx, dispozitiv).Potrivit;
}

// Left edge of a text of `latimeText` in a span of `latime` starting at `stanga`; the free
// space is halved with truncation toward zero.
int XAliniat(TAliniere aliniere, int stanga, int latime, int latimeText) {
    switch (aliniere) {
    case TAliniere::Stanga:
        return stanga;
    case TAliniere::Dreapta:
        return stanga + latime - latimeText;
    case TAliniere::Centru:
        return stanga + (latime - latimeText) / 2;
    }
    // Reached only for a value outside the three enumerators.
    return stanga;
}
} // namespace

// ---------------------------------------------------------------------------------------------
TFontFormular::TFontFormular(QObject* proprietar)
    : QObject(proprietar) {
}

TFontFormular::~TFontFormular() {
    // Every subscriber is told before the font goes, so none keeps a pointer to it.
    AnuntaEliberarea();
}

void TFontFormular::SeteazaFontName(const QString& fata) {
    fontName_ = fata;
    // Each setter notifies every subscribed area, even when the value does not change.
    AnuntaSchimbarea();
}
void TFontFormular::SeteazaCodePage(int codePage) {
    codePage_ = codePage;
    AnuntaSchimbarea();
}
void TFontFormular::SeteazaCharSet(int charSet) {
    charSet_ = charSet;
    AnuntaSchimbarea();
}
void TFontFormular::SeteazaSize(double mm) {
    sizeMm_ = mm;
    AnuntaSchimbarea();
}
void TFontFormular::SeteazaBold(bool bold) {
    bold_ = bold;
    AnuntaSchimbarea();
}
void TFontFormular::SeteazaItalic(bool italic) {
    italic_ = italic;
    AnuntaSchimbarea();
}

void TFontFormular::Aboneaza(TFormularTextArea* zona) {
    // A duplicate subscription is ignored, so an area gets one notice per change.
    if (!abonati_.contains(zona))
        abonati_ << zona;
}

void TFontFormular::Dezaboneaza(TFormularTextArea* zona) {
    abonati_.removeAll(zona);
}

void TFontFormular::AnuntaSchimbarea() {
    // Iterates a copy, so an area that unsubscribes from inside FontSchimbat does not disturb the
    // loop.
    for (TFormularTextArea* zona : QList(abonati_))
        zona->FontSchimbat();
}

void TFontFormular::AnuntaEliberarea() {
    // The list is emptied before any callback runs, so a Dezaboneaza reached during FontEliberat
    // finds nothing to remove.
    const QList<TFormularTextArea*> abonati = std::exchange(abonati_, {});
    for (TFormularTextArea* zona : abonati)
        zona->FontEliberat();
}

TDirectorModificariGeneric& DirectorModificari() {
    // Built on the first call and never replaced.
    static TDirectorModificariGeneric director;
    return director;
}

// ---------------------------------------------------------------------------------------------
TFormularTextArea::TFormularTextArea(QWidget* parinte)
    : QWidget(parinte) {
    setCursor(Qt::PointingHandCursor);
    // Seeds the known bounds, so the first move or resize notice that changes nothing is ignored.
    limiteCunoscute_ = geometry();
    // A click is routed to the field information window.
    ConecteazaComanda(this, &TFormularTextArea::Apasata, this, &ArataInformatiiCamp);
}

TFormularTextArea::~TFormularTextArea() {
    // If the font was destroyed first, FontEliberat has already set font_ to null, so this skips.
    if (font_)
        font_->Dezaboneaza(this);
}

TFormularDePrintat* TFormularTextArea::Pagina() const {
    return qobject_cast<TFormularDePrintat*>(parentWidget());
}

void TFormularTextArea::SeteazaTopMm(double mm) {
    // While LimiteSchimbate writes millimetres derived from pixels, outside writes are dropped so
    // they cannot mix with those values. This holds for all four setters.
    if (!fisSizing_)
        topMm_ = mm;
}
void TFormularTextArea::SeteazaLeftMm(double mm) {
    if (!fisSizing_)
        leftMm_ = mm;
}
void TFormularTextArea::SeteazaWidthMm(double mm) {
    if (!fisSizing_)
        widthMm_ = mm;
}
void TFormularTextArea::SeteazaHeightMm(double mm) {
    if (!fisSizing_)
        heightMm_ = mm;
}

void TFormularTextArea::SeteazaText(const QString& text) {
    text_ = text;
    // Only a repaint is needed: the text never changes the area's geometry.
    update();
}

void TFormularTextArea::SeteazaFont(TFontFormular* font) {
    // Moves the subscription from the old font to the new one; null means no font.
    if (font_)
        font_->Dezaboneaza(this);
    font_ = font;
    if (font_)
        font_->Aboneaza(this);
    update();
}

double TFormularTextArea::p_zoom() const {
    const TFormularDePrintat* pagina = Pagina();
    // These are the defaults for an area with no page as parent.
    return pagina ? pagina->Zoom() : 100.0;
}

void TFormularTextArea::Seteazap_zoom(double zoom) {
    if (TFormularDePrintat* pagina = Pagina())
        pagina->SeteazaZoom(zoom);
}

double TFormularTextArea::p_dpi() const {
    const TFormularDePrintat* pagina = Pagina();
    return pagina ? pagina->Dpi() : 96.0;
}

bool TFormularTextArea::SeCiteste() const {
    const TFormularDePrintat* pagina = Pagina();
    // An area counts as being read if its own flag is set or its page's is.
    return seCiteste_ || (pagina && pagina->SeCiteste());
}

void TFormularTextArea::RetineReferinta() {
    // Only the first call records anything; later calls keep the original reference.
    if (AreReferinta)
        return;
    ReferintaSus = topMm_;
    ReferintaStanga = leftMm_;
    ReferintaLatime = widthMm_;
    AreReferinta = true;
}

const TParticularizareTextArea* TFormularTextArea::Ajustare() const {
    return Particularizare(*this, false);
}

// Three layers apply in order. The customization's text, font and alignment come first. The chosen
// font then supplies bold, italic and face. Finally the customization's style and face override
// those. The text is flattened to one line last, so a replacement text is flattened too.
TTextEfectiv TFormularTextArea::ValoriEfective() const {
    const TParticularizareTextArea* ajustare = Ajustare();
    TTextEfectiv efectiv;
    efectiv.Text = text_;
    efectiv.Font = font_;
    efectiv.Aliniere = aliniere_;
    if (ajustare) {
        // A single digit box keeps its digit whatever replacement text is set.
        if (!ajustare->TextRedefinit.isEmpty() && text_.size() != 1)
            efectiv.Text = ajustare->TextRedefinit;
        if (ajustare->FontAles)
            efectiv.Font = ajustare->FontAles;
        // Codes 1, 2 and 3 mean left, centre and right; any other code keeps the area's own
        // alignment.
        if (ajustare->Aliniere == 1)
            efectiv.Aliniere = TAliniere::Stanga;
        else if (ajustare->Aliniere == 2)
            efectiv.Aliniere = TAliniere::Centru;
        else if (ajustare->Aliniere == 3)
            efectiv.Aliniere = TAliniere::Dreapta;
    }
    // Without any font, Bold and Italic stay false and Fata stays empty; painting and printing
    // draw no text then.
    if (efectiv.Font) {
        efectiv.Bold = efectiv.Font->Bold();
        efectiv.Italic = efectiv.Font->Italic();
        efectiv.Fata = efectiv.Font->FontName();
    }
    if (ajustare) {
        // 1 forces the style on and 2 forces it off; any other value keeps the font's own style.
        // Italic follows the same rule.
        if (ajustare->StilBold == 1 || ajustare->StilBold == 2)
            efectiv.Bold = ajustare->StilBold == 1;
        if (ajustare->StilItalic == 1 || ajustare->StilItalic == 2)
            efectiv.Italic = ajustare->StilItalic == 1;
        if (!ajustare->FontSpecificat.isEmpty())
            efectiv.Fata = ajustare->FontSpecificat;
    }
    efectiv.Text = PeUnRand(efectiv.Text);
    return efectiv;
}

void TFormularTextArea::AsazaDinMm() {
    const double dpi = p_dpi();
    // The flag makes the move and resize events caused by setGeometry record the bounds. Without
    // it they would write pixel-rounded millimetres back over the exact ones.
    fisZooming_ = true;
    setGeometry(MmLaPixeli(dpi, leftMm_), MmLaPixeli(dpi, topMm_), MmLaPixeli(dpi, widthMm_),
                MmLaPixeli(dpi, heightMm_));
    // Set here too, because a setGeometry that changes nothing sends no events.
    limiteCunoscute_ = geometry();
    fisZooming_ = false;
}

void TFormularTextArea::FontSchimbat() {
    update();
}

void TFormularTextArea::FontEliberat() {
    // The font is already being destroyed; the area only forgets it and will draw no text until it
    // gets another.
    font_ = nullptr;
}

void TFormularTextArea::ZoomSchimbat() {
    AsazaDinMm();
    update();
}

void TFormularTextArea::moveEvent(QMoveEvent* eveniment) {
    QWidget::moveEvent(eveniment);
    LimiteSchimbate();
}

void TFormularTextArea::resizeEvent(QResizeEvent* eveniment) {
    QWidget::resizeEvent(eveniment);
    LimiteSchimbate();
}

void TFormularTextArea::LimiteSchimbate() {
    // A notice whose bounds equal the last known ones is not a change.
    if (geometry() == limiteCunoscute_)
        return;
    // Geometry set by AsazaDinMm or during reading is only recorded. A zoomLock_ of 0 means no
    // zoom was recorded, so any zoom passes to the last branch.
    if (fisZooming_ || SeCiteste()) {
        limiteCunoscute_ = geometry();
    } else if (p_zoom() != zoomLock_ && zoomLock_ != 0.0) {
        // Areas are moved by hand only at the zoom they were laid out at.
        AsazaDinMm();
    } else {
        // A move or resize by hand: each pixel bound becomes millimetres at the page's scale. The
        // zoom it happened at is recorded as the lock.
        const double dpi = p_dpi();
        fisSizing_ = true;
        topMm_ = PixeliLaMm(y(), dpi);
        leftMm_ = PixeliLaMm(x(), dpi);
        widthMm_ = PixeliLaMm(width(), dpi);
        heightMm_ = PixeliLaMm(height(), dpi);
        fisSizing_ = false;
        zoomLock_ = p_zoom();
        limiteCunoscute_ = geometry();
    }
    update();
}

void TFormularTextArea::SeteazaMouseDeasupra(bool deasupra) {
    mouseDeasupra_ = deasupra;
    update();
}

void TFormularTextArea::enterEvent(QEnterEvent* eveniment) {
    QWidget::enterEvent(eveniment);
    mouseDeasupra_ = true;
    update();
}

void TFormularTextArea::leaveEvent(QEvent* eveniment) {
    QWidget::leaveEvent(eveniment);
    mouseDeasupra_ = false;
    update();
}

void TFormularTextArea::mouseReleaseEvent(QMouseEvent* eveniment) {
    QWidget::mouseReleaseEvent(eveniment);
    // Only a left-button release inside the area emits, so a press dragged out and released
    // elsewhere is not a click.
    if (eveniment->button() == Qt::LeftButton && rect().contains(eveniment->position().toPoint()))
        emit Apasata(this);
}

void TFormularTextArea::paintEvent(QPaintEvent*) {
    QPainter pictor(this);
    const TTextEfectiv efectiv = ValoriEfective();
    const TFormularDePrintat* pagina = Pagina();
    // Without a page, or on a page that is not transparent, the area is painted white first.
    if (!pagina || !pagina->TextAreaTransparent())
        pictor.fillRect(rect(), Qt::white);
    if (mouseDeasupra_)
        pictor.fillRect(rect(), palette().highlight());

    int coborare = -1;
    if (efectiv.Font) {
        // The cell is the font's millimetre size at the page's scale, at least 1 pixel, shrunk to
        // the widget's width.
        const int celulaPx = std::max(1, MmLaPixeli(p_dpi(), efectiv.Font->Size()));
        const TFontPotrivit potrivit = PotrivesteFont(efectiv, celulaPx, width(), this);
        pictor.save();
        // The clip keeps text that still overflows after shrinking inside the area.
        pictor.setClipRect(rect());
        pictor.setFont(potrivit.Font);
        pictor.setPen(mouseDeasupra_ ? palette().highlightedText().color() : QColor(Qt::black));
        const int x = XAliniat(efectiv.Aliniere, 0, width(), potrivit.LatimeText);
        // The cell sits at the bottom of the area: with a height of 30 and a cell of 20, its top
        // is at 10, and the baseline is Urcare below that.
        const int y = height() - potrivit.InaltimeText;
        pictor.drawText(QPointF(x, y + potrivit.Urcare), efectiv.Text);
        pictor.restore();
        coborare = potrivit.Coborare;
    }

    // Without a page there is neither border nor guide line.
    if (!pagina)
        return;
    if (pagina->TextAreaWithBorder()) {
        pictor.setPen(Qt::black);
        // Drawn to width - 1 and height - 1 so the one-pixel outline stays inside the widget.
        pictor.drawRect(0, 0, width() - 1, height() - 1);
    }
    // Guide lines need the text's descent; an area without a font has none.
    if (coborare >= 0) {
        // The cell's bottom is the widget's bottom, so the baseline lies the descent above it: a
        // height of 30 and a descent of 4 give y 26.
        const int yBaza = height() - coborare;
        if (pagina->TextAreaBaseLine1()) {
            pictor.setPen(pagina->TextAreaBaseLine1_color());
            pictor.drawLine(0, yBaza, width() - 1, yBaza);
        }
        if (pagina->TextAreaBaseLine2()) {
            // The second guide lies the page's delta, in millimetres, below the baseline.
            const int yBaza2 = yBaza + MmLaPixeli(pagina->Dpi(), pagina->TextAreaBaseLine2_delta());
            pictor.setPen(pagina->TextAreaBaseLine2_color());
            pictor.drawLine(0, yBaza2, width() - 1, yBaza2);
        }
    }
}

QRect TFormularTextArea::DreptunghiImprimanta(const TMasuriDispozitiv& masuri, double stangaMm,
                                              double susMm) const {
    const TParticularizareTextArea* ajustare = Ajustare();
    const int deplasareOrizontala = ajustare ? ajustare->DeplasareOrizontala : 0;
    const int deplasareVerticala = ajustare ? ajustare->DeplasareVerticala : 0;
    // Device units per millimetre of the printable area, taken separately on each axis.
    const double kx = masuri.LatimeTiparibila / masuri.LatimeTiparibilaMm;
    const double ky = masuri.InaltimeTiparibila / masuri.InaltimeTiparibilaMm;
    // Each unit of a customization offset moves the area half a millimetre: an offset of 3 adds
    // 1.5 mm. The physical offset is subtracted so the result is relative to the printable area.
    const int stanga = CelMaiApropiat((leftMm_ + stangaMm + 0.5 * deplasareOrizontala) * kx) -
                       masuri.DecalajFizicX;
    const int sus =
        CelMaiApropiat((topMm_ + susMm + 0.5 * deplasareVerticala) * ky) - masuri.DecalajFizicY;
    // Size is rounded on its own, apart from the position, so areas of equal millimetre size get
    // equal device size wherever they sit. QRect built from two points includes both corners, so
    // width() is one more than the rounded width.
    const int dreapta = stanga + CelMaiApropiat(widthMm_ * kx);
    const int jos = sus + CelMaiApropiat(heightMm_ * ky);
    return QRect(QPoint(stanga, sus), QPoint(dreapta, jos));
}

int TFormularTextArea::CelulaTiparita(const TTextEfectiv& efectiv,
                                      const TMasuriDispozitiv& masuri) const {
    // The dots per inch of the sheet's 210 mm side; the font is never taller than the area.
    const double dpi = masuri.InaltimeFizica / 8.267716535433070866;
    // Example: a physical height of 4961 over 8.2677 inches gives about 600 dots per inch. The
    // cell is at least 1 unit and never more than the area's height.
    return std::min(std::max(1, MmLaPixeli(dpi, efectiv.Font->Size())), MmLaPixeli(dpi, heightMm_));
}

std::optional<double> TFormularTextArea::CelulaMicsorataMm(const TMasuriDispozitiv& masuri,
                                                           const QPaintDevice* dispozitiv) const {
    const TTextEfectiv efectiv = ValoriEfective();
    // None for an area without a font or with no text.
    if (!efectiv.Font || efectiv.Text.isEmpty())
        return std::nullopt;
    const int celulaPx = CelulaTiparita(efectiv, masuri);
    const int latime = DreptunghiImprimanta(masuri, 0.0, 0.0).width();
    const TFontPotrivit potrivit = PotrivesteFont(efectiv, celulaPx, latime, dispozitiv);
    // An unchanged cell means the text fitted without shrinking.
    if (potrivit.InaltimeText == celulaPx)
        return std::nullopt;
    // Device units back to millimetres: 60 units at 600 dots per inch give 2.54 mm.
    return potrivit.InaltimeText * 25.4 / (masuri.InaltimeFizica / 8.267716535433070866);
}

void TFormularTextArea::TiparesteTextArea(QPainter& pictor, const TMasuriDispozitiv& masuri,
                                          bool roteste, double stangaMm, double susMm,
                                          double /*inaltimePaginaMm*/, double /*latimePaginaMm*/,
                                          TDirectorModificari& /*director*/) {
    const TTextEfectiv efectiv = ValoriEfective();
    if (!efectiv.Font)
        return;
    const QRect dreptunghi = DreptunghiImprimanta(masuri, stangaMm, susMm);
    const int latime = dreptunghi.width();
    const int inaltime = dreptunghi.height();
    const TTextMasurat masurat =
        MasoaraText(efectiv, CelulaTiparita(efectiv, masuri), latime, pictor.device());
    const TFontPotrivit& potrivit = masurat.Potrivit;

    // Aligned across the rectangle's width, with the cell's bottom on the rectangle's bottom.
    QPoint origine(XAliniat(efectiv.Aliniere, dreptunghi.left(), latime, potrivit.LatimeText),
                   dreptunghi.top() + inaltime - potrivit.InaltimeText);
    // A clip costs a graphics state in every page of a PDF: only a text whose glyphs could
    // reach out of the area gets one.
    const QRectF cerneala = masurat.Cerneala.translated(origine.x(), origine.y());
    // A clip is needed only when the ink box is not inside the area.
    const bool taie = !QRectF(dreptunghi).contains(cerneala);
    QRect taiere = dreptunghi;
    if (roteste) {
        // A half turn about the centre of the physical sheet.
        const int dublulX = masuri.LatimeFizica - 2 * masuri.DecalajFizicX;
        const int dublulY = masuri.InaltimeFizica - 2 * masuri.DecalajFizicY;
        origine = QPoint(dublulX - origine.x(), dublulY - origine.y());
        // The clip is mirrored by swapping its corners, so it still covers the same area once
        // turned.
        taiere = QRect(QPoint(dublulX - dreptunghi.right(), dublulY - dreptunghi.bottom()),
                       QPoint(dublulX - dreptunghi.left(), dublulY - dreptunghi.top()));
    }

    pictor.setFont(potrivit.Font);
    pictor.setPen(Qt::black);
    // Only a text that needs neither a clip nor a turn takes this path.
    if (!taie && !roteste) {
        // Drawn in place, without a state of its own to save and restore.
        pictor.drawText(QPointF(masuri.InPictor(origine.x(), origine.y())) +
                            QPointF(0.0, potrivit.Urcare),
                        efectiv.Text);
        return;
    }
    pictor.save();
    if (taie)
        pictor.setClipRect(taiere.translated(masuri.InPictor(0, 0)));
    // After the move to the mirrored origin, the half turn makes the cell grow left and up instead
    // of right and down, so it fills the mirrored rectangle.
    pictor.translate(masuri.InPictor(origine.x(), origine.y()));
    if (roteste)
        pictor.rotate(180.0);
    pictor.drawText(QPointF(0.0, potrivit.Urcare), efectiv.Text);
    pictor.restore();
}
