/*
 * Shows a picture read from an external resource named "file:resource", or one the program sets
 * directly with kind 0. Every setter ends in Actualizeaza. It rebuilds the drawn copy, where a
 * transparent bitmap loses the colour of its bottom-left pixel, resizes the control under
 * AutoSize, and repaints. paintEvent draws that copy into the rectangle DreptunghiDestinatie works
 * out from Stretch, Proportional and Center.
 */
#include "controls/ErImage.h"

#include "controls/ResursaExterna.h"
#include "util/Cale.h"
#include "util/DosarProgram.h"
#include "util/Eroare.h"

#include <QFileInfo>
#include <QPainter>

namespace {
// Only the file as written and the program's folder count here; the reader alone also looks in
// "ER".
bool ExistaFisierul(const QString& indicativ) {
    // The last colon splits the identifier, so "C:/a.er:Logo" gives the file "C:/a.er".
    const qsizetype douaPuncte = indicativ.lastIndexOf(u':');
    if (douaPuncte < 0)
        return false;
    const QString fisier = indicativ.left(douaPuncte).trimmed();
    if (fisier.isEmpty())
        return false;
    // The second check looks for the file's bare name in the program's folder.
    return QFileInfo(fisier).isFile() ||
           QFileInfo(NormalizeazaCale(DosarProgram() + u'/' + NumeFaraDosar(fisier))).isFile();
}

} // namespace

TERImage::TERImage(QWidget* parinte)
    : QWidget(parinte) {
    resize(105, 105);
}

void TERImage::SetIndicativER(const QString& indicativ) {
    indicativ_ = indicativ;
    // A missing file clears the picture with no error; the identifier is already kept.
    if (!ExistaFisierul(indicativ)) {
        SchimbaImaginea(QImage(), 0);
        return;
    }
    const TResursaExterna resursa = CitesteResursaExterna(indicativ);
    SchimbaImaginea(ImagineResursa(resursa, indicativ), resursa.Tip);
}

void TERImage::SeteazaImagine(const QImage& imagine) {
    SchimbaImaginea(imagine, 0);
}

void TERImage::SchimbaImaginea(const QImage& imagine, int tip) {
    imagine_ = imagine;
    tip_ = tip;
    Actualizeaza();
}

void TERImage::SetStretch(bool valoare) {
    stretch_ = valoare;
    Actualizeaza();
}

void TERImage::SetProportional(bool valoare) {
    proportional_ = valoare;
    Actualizeaza();
}

void TERImage::SetCenter(bool valoare) {
    center_ = valoare;
    Actualizeaza();
}

void TERImage::SetTransparent(bool valoare) {
    transparent_ = valoare;
    Actualizeaza();
}

void TERImage::SetAutoSize(bool valoare) {
    autoSize_ = valoare;
    Actualizeaza();
}

void TERImage::Actualizeaza() {
    afisata_ = imagine_;
    if (transparent_ && tip_ == TipResursa::Bmp && !afisata_.isNull()) {
        afisata_ = afisata_.convertToFormat(QImage::Format_ARGB32);
        // Only pixels exactly equal to the bottom-left one become fully transparent (0).
        const QRgb transparenta = afisata_.pixel(0, afisata_.height() - 1);
        for (int y = 0; y < afisata_.height(); ++y) {
            QRgb* rand = reinterpret_cast<QRgb*>(afisata_.scanLine(y));
            for (int x = 0; x < afisata_.width(); ++x)
                if (rand[x] == transparenta)
                    rand[x] = 0;
        }
    }
    // AutoSize follows the decoded picture's size, and an empty picture leaves the size as it is.
    if (autoSize_ && !imagine_.isNull())
        resize(imagine_.size());
    updateGeometry();
    update();
}

QSize TERImage::sizeHint() const {
    return imagine_.isNull() ? QSize(105, 105) : imagine_.size();
}

QRect TERImage::DreptunghiDestinatie() const {
    const int latime = imagine_.width(), inaltime = imagine_.height();
    const int latimeClient = width(), inaltimeClient = height();
    int x = 0, y = 0, w = latime, h = inaltime;
    // The picture is scaled only when stretching, or when proportional and larger than the
    // control; otherwise it keeps its own size.
    if (stretch_ || (proportional_ && (latime > latimeClient || inaltime > inaltimeClient))) {
        w = latimeClient;
        h = inaltimeClient;
        if (proportional_ && latime > 0 && inaltime > 0) {
            // A 200×100 picture in a 150×150 control gives a ratio of 2 and a height of 75, which
            // fits, so 150×75; centred, y is 37.
            const double raport = double(latime) / inaltime;
            if (latime > inaltime) {
                h = int(latimeClient / raport);
                if (h > inaltimeClient) {
                    h = inaltimeClient;
                    w = int(raport * inaltimeClient);
                }
            } else {
                // A picture taller than wide gets its width from the control's height and is
                // narrowed again if that is too wide.
                w = int(inaltimeClient * raport);
                if (w > latimeClient) {
                    w = latimeClient;
                    h = int(latimeClient / raport);
                }
            }
        }
    }
    // Without Center the picture sits at the top-left, and any part larger than the control is cut
    // off.
    if (center_) {
        x = (latimeClient - w) / 2;
        y = (inaltimeClient - h) / 2;
    }
    return QRect(x, y, w, h);
}

void TERImage::paintEvent(QPaintEvent*) {
    if (afisata_.isNull())
        return;
    QPainter pictor(this);
    pictor.setRenderHint(QPainter::SmoothPixmapTransform);
    pictor.drawImage(DreptunghiDestinatie(), afisata_);
}
