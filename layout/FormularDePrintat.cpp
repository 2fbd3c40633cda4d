/*
 * Implements the pre-printed sheet widget: the millimetre-to-pixel scale derived from the zoom,
 * the background picture stored as a masked JPEG file, and finding and printing the text areas
 * that are its children. Changing the zoom, width or height recomputes the pixel size, and
 * resizeEvent forces any other resize back to it. A background comes from a file through
 * MascheazaFundal and DinJpeg into fundal_, is stretched once into cache_ when painted, and is
 * written back by SalveazaFundal. The seCiteste_ flag decides whether assigning the file name
 * loads the picture or saves it.
 */
#include "layout/FormularDePrintat.h"

#include "layout/FormularTextArea.h"
#include "util/Cale.h"
#include "util/DosarProgram.h"
#include "util/Eroare.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPaintEvent>
#include <QPainter>
#include <QSaveFile>
#include <cmath>

namespace {
// Any fixed value works; files written with one mask are only readable with the same one.
constexpr char MascaFundal = char(0xA5);

const QString PrefixTextArea = QStringLiteral("FormularTextArea");

QString NumeFisier(const QString& cale) {
    // lastIndexOf gives -1 when there is no '/', so mid(0) returns the whole normalized string.
    const QString normalizata = NormalizeazaCale(cale, u'/');
    return normalizata.mid(normalizata.lastIndexOf(u'/') + 1);
}

// A drive-letter path as layouts store it, or an absolute path of this platform; never a share.
bool EsteCaleLocala(const QString& cale) {
    // The size test guards the indexing; "//share" paths fail the second test, and so does a
    // backslash share, which starts with neither a drive letter nor '/'.
    if (cale.size() >= 3 && cale[1] == u':' && cale[2] == u'\\')
        return true;
    return cale.startsWith(u'/') && !cale.startsWith(QStringLiteral("//"));
}
} // namespace

int MmLaPixeli(double dpi, double mm) {
    // Truncates toward zero: at zoom 100 the dpi is about 100.93, so 10 mm gives 39.74 and becomes
    // 39 pixels.
    return int(std::trunc(mm * dpi / 25.4));
}

double PixeliLaMm(int pixeli, double dpi) {
    // Not an exact inverse of MmLaPixeli: the 39 pixels above come back as about 9.81 mm.
    return pixeli * 25.4 / dpi;
}

const QImage& TImagineFundal::Imagine() const {
    // The decoded image is kept in the mutable member; a stream that fails to decode leaves it
    // null, so the decode is tried again on the next call.
    if (imagine_.isNull() && EsteJpeg())
        imagine_ = QImage::fromData(DateJpeg, "JPEG");
    return imagine_;
}

TImagineFundal TImagineFundal::DinJpeg(const QByteArray& jpeg) {
    TImagineFundal imagine;
    // The header alone tells a JPEG picture and its size; the pixels wait until they are needed.
    QBuffer tampon;
    tampon.setData(jpeg);
    tampon.open(QIODevice::ReadOnly);
    QImageReader cititor(&tampon, "JPEG");
    // canRead and size read only the header; when either fails, Format stays empty and the result
    // counts as no picture.
    if (cititor.canRead() && !cititor.size().isEmpty()) {
        imagine.Format = "jpeg";
        imagine.DateJpeg = jpeg;
    }
    return imagine;
}

TImagineFundal TImagineFundal::DinImagine(const QImage& imagine, const QByteArray& format) {
    TImagineFundal rezultat;
    // DateJpeg stays empty here even for format "jpeg", so SalveazaFundal encodes the image before
    // writing it.
    rezultat.imagine_ = imagine;
    if (!imagine.isNull())
        rezultat.Format = format;
    return rezultat;
}

QByteArray MascheazaFundal(QByteArray date) {
    // XOR with a single byte, so applying it twice restores the data.
    for (char& octet : date)
        octet ^= MascaFundal;
    return date;
}

void ScrieFisierFundal(const QString& cale, const QByteArray& jpeg) {
    const QString dosar = QFileInfo(cale).absolutePath();
    if (!QDir().mkpath(dosar))
        throw Eroare(QStringLiteral("Nu pot crea dosarul %1").arg(dosar));
    // QSaveFile replaces the target only on commit, so a failed write leaves any previous file
    // intact.
    QSaveFile fisier(cale);
    if (!fisier.open(QIODevice::WriteOnly) || fisier.write(MascheazaFundal(jpeg)) != jpeg.size() ||
        !fisier.commit())
        throw Eroare(
            QStringLiteral("Nu pot scrie in fisierul %1: %2").arg(cale, fisier.errorString()));
}

TFormularDePrintat::TFormularDePrintat(QWidget* parinte)
    : QWidget(parinte) {
    RecalculeazaDimensiuni();
}

TFormularDePrintat::~TFormularDePrintat() = default;

double TFormularDePrintat::Dpi() const {
    // The reference screens drew a page at this scale whatever the monitor's resolution.
    return zoom_ * 96.0 / 100.0 * 1.051403996;
}

void TFormularDePrintat::SeteazaZoom(double zoom) {
    // Exact comparison: setting the same zoom does not touch the areas or repaint.
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    RecalculeazaDimensiuni();
    // The areas are told only after the page has its new pixel size.
    for (TFormularTextArea* zona : TextAreas())
        zona->ZoomSchimbat();
    Redeseneaza();
}

void TFormularDePrintat::SeteazaLatime(double mm) {
    latimeMm_ = mm;
    RecalculeazaDimensiuni();
}

void TFormularDePrintat::SeteazaInaltime(double mm) {
    inaltimeMm_ = mm;
    RecalculeazaDimensiuni();
}

void TFormularDePrintat::RecalculeazaDimensiuni() {
    const QSize dimensiune(MmLaPixeli(Dpi(), latimeMm_), MmLaPixeli(Dpi(), inaltimeMm_));
    // Resizing only on a difference ends the loop: resize calls resizeEvent, which recalculates,
    // finds the sizes equal and stops.
    if (size() != dimensiune)
        resize(dimensiune);
}

void TFormularDePrintat::resizeEvent(QResizeEvent* eveniment) {
    QWidget::resizeEvent(eveniment);
    // The pixel size always follows the millimetres and the zoom.
    RecalculeazaDimensiuni();
}

void TFormularDePrintat::SeteazaTextAreaTransparent(bool valoare) {
    transparent_ = valoare;
    Redeseneaza();
}
void TFormularDePrintat::SeteazaTextAreaWithBorder(bool valoare) {
    cuChenar_ = valoare;
    Redeseneaza();
}
void TFormularDePrintat::SeteazaTextAreaBaseLine1(bool valoare) {
    baza1_ = valoare;
    Redeseneaza();
}
void TFormularDePrintat::SeteazaTextAreaBaseLine2(bool valoare) {
    baza2_ = valoare;
    Redeseneaza();
}
void TFormularDePrintat::SeteazaTextAreaTopLine1(bool valoare) {
    sus1_ = valoare;
    Redeseneaza();
}
void TFormularDePrintat::SeteazaTextAreaTopLine2(bool valoare) {
    sus2_ = valoare;
    Redeseneaza();
}
void TFormularDePrintat::SeteazaTextAreaBaseLine1_color(const QColor& culoare) {
    culoareBaza1_ = culoare;
    Redeseneaza();
}
void TFormularDePrintat::SeteazaTextAreaBaseLine2_color(const QColor& culoare) {
    culoareBaza2_ = culoare;
    Redeseneaza();
}
void TFormularDePrintat::SeteazaTextAreaTopLine1_color(const QColor& culoare) {
    culoareSus1_ = culoare;
    Redeseneaza();
}
void TFormularDePrintat::SeteazaTextAreaTopLine2_color(const QColor& culoare) {
    culoareSus2_ = culoare;
    Redeseneaza();
}
void TFormularDePrintat::SeteazaTextAreaBaseLine2_delta(double mm) {
    deltaBaza2Mm_ = mm;
    Redeseneaza();
}
void TFormularDePrintat::SeteazaTextAreaTopLine1_delta(double mm) {
    deltaSus1Mm_ = mm;
    Redeseneaza();
}

void TFormularDePrintat::SeteazaBkImage(const TImagineFundal& imagine) {
    // Drops the stretched copy so the next paint uses the new picture.
    cache_ = QImage();
    fundal_ = imagine;
    Redeseneaza();
    // While a layout is being read the picture is not written back; otherwise it replaces the
    // named file, or that file is deleted when the picture is not JPEG.
    if (!numeFisierFundal_.isEmpty() && !seCiteste_)
        SalveazaFundal(numeFisierFundal_);
}

void TFormularDePrintat::SeteazaBkImage_FileName(const QString& cale) {
    // Numbers each assignment in the trace, as in "3: nonvid-savefn".
    ++atribuiriNumeFisier_;
    mesajFundal_.clear();
    QStringList note;
    QString nume = cale;
    if (cale.isEmpty()) {
        note << QStringLiteral("reset");
    } else {
        note << QStringLiteral("nonvid");
        // Set before the checks so that, when they throw, the trace reads "nonvid" and the stored
        // name keeps its previous value.
        mesajFundal_ = note.join(u'-');
        if (cale.size() < 3)
            throw Eroare(QStringLiteral("%1 nu este un nume valid").arg(cale));
        if (!EsteCaleLocala(cale))
            throw Eroare(QStringLiteral(
                             "%1 nu este un nume valid, vrea sa am un nume LOCAL (nu de pe retea)")
                             .arg(cale));
        // Loads when reading, or when the file exists and there is no picture yet; otherwise
        // writes a JPEG picture there. A non-JPEG picture or no picture clears the name and
        // records why.
        if (seCiteste_ || (QFileInfo(cale).isFile() && fundal_.EsteGoala())) {
            note << QStringLiteral("loadfn");
            try {
                // Any load failure is swallowed and the name is cleared, so the sheet stays
                // without a background.
                IncarcaFundal(cale);
            } catch (const std::exception&) {
                // A layout whose picture is missing still opens, without a background.
                nume.clear();
            }
        } else if (fundal_.EsteJpeg()) {
            note << QStringLiteral("savefn");
            SalveazaFundal(cale);
        } else {
            note << (fundal_.EsteGoala() ? QStringLiteral("nographic")
                                         : QString::fromLatin1(fundal_.Format));
            nume.clear();
        }
    }
    numeFisierFundal_ = nume;
    mesajFundal_ = QStringLiteral("%1: %2").arg(atribuiriNumeFisier_).arg(note.join(u'-'));
}

void TFormularDePrintat::IncarcaFundal(const QString& cale) {
    QString deCitit = cale;
    // A missing path falls back to the program's folder with the same file name.
    if (!QFileInfo(deCitit).isFile())
        deCitit = DosarProgram() + u'/' + NumeFisier(cale);
    QFile fisier(deCitit);
    if (!QFileInfo(deCitit).isFile() || !fisier.open(QIODevice::ReadOnly))
        throw Eroare(QStringLiteral("Nu pot citi din fisierul %1").arg(deCitit));
    // The bytes are unmasked before the header check, so an unmasked JPEG file is rejected.
    const TImagineFundal imagine = TImagineFundal::DinJpeg(MascheazaFundal(fisier.readAll()));
    if (imagine.EsteGoala())
        throw Eroare(QStringLiteral("Fisierul %1 nu contine o imagine JPEG").arg(deCitit));
    fundal_ = imagine;
    cache_ = QImage();
    Redeseneaza();
}

void TFormularDePrintat::SalveazaFundal(const QString& cale) const {
    if (fundal_.EsteJpeg()) {
        QByteArray jpeg = fundal_.DateJpeg;
        // Empty when the picture came from DinImagine; the image is encoded to JPEG in memory
        // first.
        if (jpeg.isEmpty()) {
            QBuffer tampon(&jpeg);
            tampon.open(QIODevice::WriteOnly);
            QImageWriter scriitor(&tampon, "JPEG");
            if (!scriitor.write(fundal_.Imagine()))
                throw Eroare(QStringLiteral("Nu pot codifica imaginea JPEG: %1")
                                 .arg(scriitor.errorString()));
        }
        ScrieFisierFundal(cale, jpeg);
    } else if (QFileInfo::exists(cale) && !QFile::remove(cale)) {
        throw Eroare(QStringLiteral("Nu pot sterge fisierul %1").arg(cale));
    }
}

void TFormularDePrintat::paintEvent(QPaintEvent* eveniment) {
    QPainter pictor(this);
    // Also covers a JPEG stream that no longer decodes.
    if (fundal_.EsteGoala() || fundal_.Imagine().isNull()) {
        pictor.fillRect(rect(), palette().window());
        return;
    }
    // The stretched picture is kept until the size or the picture changes.
    if (cache_.size() != size()) {
        cache_ = QImage(size(), QImage::Format_RGB32);
        QPainter pictorCache(&cache_);
        pictorCache.setRenderHint(QPainter::SmoothPixmapTransform);
        pictorCache.drawImage(rect(), fundal_.Imagine());
    }
    // Copies only the damaged rectangle from the cache.
    pictor.drawImage(eveniment->rect(), cache_, eveniment->rect());
}

QList<TFormularTextArea*> TFormularDePrintat::TextAreas() const {
    QList<TFormularTextArea*> zone;
    // Only direct children are searched; qobject_cast skips every child that is not a text area.
    for (QObject* copil : children())
        if (auto* zona = qobject_cast<TFormularTextArea*>(copil))
            zone << zona;
    return zone;
}

TFormularTextArea* TFormularDePrintat::TextAreaNumarul(int numar) const {
    // Area 7 is the child named "FormularTextArea7"; the first child with that name decides, and
    // it gives null when it is not a text area.
    const QString nume = PrefixTextArea + QString::number(numar);
    for (QObject* copil : children())
        if (copil->objectName() == nume)
            return qobject_cast<TFormularTextArea*>(copil);
    return nullptr;
}

int TFormularDePrintat::NumarMaximTextArea() const {
    int maxim = 0;
    for (QObject* copil : children()) {
        const QString nume = copil->objectName();
        // The prefix is 16 characters, so a name of 16 or fewer has no number. Non-digits after it
        // are skipped: "FormularTextArea1_2" counts as 12. With no numbered child the result is 0.
        if (nume.size() <= 16 || !nume.startsWith(PrefixTextArea))
            continue;
        QString cifre;
        for (QChar c : QStringView(nume).mid(PrefixTextArea.size()))
            if (c >= u'0' && c <= u'9')
                cifre += c;
        bool ok = false;
        const int numar = cifre.toInt(&ok);
        if (ok)
            maxim = std::max(maxim, numar);
    }
    return maxim;
}

void TFormularDePrintat::Tipareste(QPainter& pictor, const TMasuriDispozitiv& masuri, bool roteste,
                                   TDirectorModificari& director, double stangaMm,
                                   double susMm) const {
    // The layout's own printer offsets are added to the caller's margins before every area is
    // printed.
    stangaMm += deltaStangaMm_;
    susMm += deltaSusMm_;
    for (TFormularTextArea* zona : TextAreas())
        zona->TiparesteTextArea(pictor, masuri, roteste, stangaMm, susMm, inaltimeMm_, latimeMm_,
                                director);
}
