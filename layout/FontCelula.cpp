#include "layout/FontCelula.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>

namespace {
QFont FontDeBaza(const QString& fata, bool bold, bool italic) {
    QFont font(fata);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}
} // namespace

TFontCelula FontCuCelula(const QString& fata, int celulaPx, bool bold, bool italic,
                         const QPaintDevice* dispozitiv) {
    // A face's proportions do not change while the program runs: read once per face and style.
    static QHash<QString, std::pair<double, double>> proportii;
    const QString cheie = fata + QChar(bold ? u'B' : u'-') + QChar(italic ? u'I' : u'-');
    auto gasite = proportii.constFind(cheie);
    if (gasite == proportii.constEnd()) {
        // At a large size the rounding of the face's metrics to whole pixels is negligible.
        constexpr int EmReferinta = 2048;
        QFont referinta = FontDeBaza(fata, bold, italic);
        referinta.setPixelSize(EmReferinta);
        const QFontMetricsF masura(referinta);
        gasite = proportii.insert(cheie,
                                  {masura.ascent() / EmReferinta, masura.descent() / EmReferinta});
    }
    const auto [urcarePeEm, coborarePeEm] = *gasite;

    const double emPx = celulaPx / (urcarePeEm + coborarePeEm);
    const double dpi = dispozitiv ? dispozitiv->logicalDpiY() : 96.0;
    TFontCelula rezultat;
    rezultat.Font = FontDeBaza(fata, bold, italic);
    rezultat.Font.setPointSizeF(emPx * 72.0 / dpi);
    rezultat.Urcare = emPx * urcarePeEm;
    rezultat.Coborare = emPx * coborarePeEm;
    return rezultat;
}
