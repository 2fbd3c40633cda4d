// The floor of certaliv-pdf: the certificates of the benchmark's students drawn into a PDF the
// plainest way, with no database: the same texts at the same places with the same fonts, every
// font and place worked out once before the first page. What any program writing these pages
// must spend. Usage: bench_podea_pdf STUDENTS OUTPUT.pdf

#include "../tests/DateCertificat.h"
#include "ElevBench.h"
#include "layout/FontCelula.h"
#include "layout/FormularDePrintat.h"
#include "layout/Macheta.h"
#include "layout/MasuriDispozitiv.h"
#include "print/TiparirePagina.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QtMath>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {
// One zone of the layout, worked out once before any page is drawn: the field it shows, the
// optional character position, its alignment and font, and its left edge, width and baseline in
// the PDF's device units.
struct TZonaPodea {
    QString Camp;
    QString Denumire2;
    TAliniere Aliniere = TAliniere::Stanga;
    QFont Font;
    int Stanga = 0;
    int Latime = 0;
    double LiniaDeBaza = 0.0;
};
} // namespace

int main(int argc, char** argv) {
    // An existing choice of platform is kept; otherwise offscreen lets the run go with no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicatie(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_podea_pdf STUDENTS OUTPUT.pdf\n");
        return 2;
    }
    // A value that is not a number gives 0, and then no page is drawn.
    const int elevi = std::atoi(argv[1]);

    QPrinter pdf(QPrinter::HighResolution);
    PregatestePdf(pdf, QString::fromLocal8Bit(argv[2]));
    QPainter pictor(&pdf);
    const TMasuriDispozitiv masuri = MasuriImprimanta(pdf);
    // Device units per millimetre across and down the printable area, used to turn every position
    // of the layout from millimetres into device units.
    const double kx = masuri.LatimeTiparibila / masuri.LatimeTiparibilaMm;
    const double ky = masuri.InaltimeTiparibila / masuri.InaltimeTiparibilaMm;
    const double dpiFont = masuri.InaltimeFizica / 8.267716535433070866;

    const TDescriereMacheta macheta = CitesteFisierMacheta(MachetaCertificatCIL);
    std::vector<TZonaPodea> zone;
    for (const TDescriereZona& zona : macheta.Zone) {
        const auto font =
            std::find_if(macheta.Fonturi.begin(), macheta.Fonturi.end(),
                         [&](const TDescriereFont& f) { return f.Nume == zona.Font; });
        // A zone whose font name is not among the layout's fonts is left out and never drawn.
        if (font == macheta.Fonturi.end())
            continue;
        TZonaPodea z;
        z.Camp = CampAfisat(zona.Camp);
        z.Denumire2 = zona.Denumire2;
        z.Aliniere = zona.Aliniere;
        // The cell height in pixels is the font size, at least 1, capped at the zone's height. If
        // the font gives 50 and the zone 38, the cell is 38; a font that gives 0 becomes 1.
        const int celula = std::min(std::max(1, MmLaPixeli(dpiFont, font->SizeMm)),
                                    MmLaPixeli(dpiFont, zona.HeightMm));
        const TFontCelula f = FontCuCelula(font->FontName, celula, font->Bold, font->Italic, &pdf);
        z.Font = f.Font;
        // A PDF sheet has no unprintable margin: device units start at the sheet's corner.
        z.Stanga = int(std::nearbyint(zona.LeftMm * kx));
        z.Latime = int(std::nearbyint(zona.WidthMm * kx)) + 1;
        const int sus = int(std::nearbyint(zona.TopMm * ky));
        // The cell's bottom sits one unit below the zone's bottom, and the text is lowered by
        // f.Urcare from the cell's top. With top 100, height 40, cell 38 and Urcare 30, the
        // baseline is 100+40+1-38+30 = 133.
        z.LiniaDeBaza = sus + int(std::nearbyint(zona.HeightMm * ky)) + 1 - celula + f.Urcare;
        zone.push_back(z);
    }

    // The school's values fill any field the student lacks.
    const TValori scoala = ScoalaCompleta();
    for (int i = 0; i < elevi; ++i) {
        // A new page only between students, so there is no blank first or last page.
        if (i > 0)
            pdf.newPage();
        const TValori elev = ElevComplet(CnpElevBench(i), NumeElevBench(i));
        for (const TZonaPodea& z : zone) {
            QString text = elev.value(z.Camp, scoala.value(z.Camp));
            if (!z.Denumire2.isEmpty())
                text = text.mid(z.Denumire2.toInt() - 1, 1);
            if (text.isEmpty())
                continue;
            pictor.setFont(z.Font);
            int x = z.Stanga;
            if (z.Aliniere != TAliniere::Stanga) {
                // The text is measured only when it is not left aligned. With Latime 200 and a
                // text 120 wide, right alignment moves it 80 and centring moves it 40.
                const int latimeText = qCeil(QFontMetricsF(z.Font, &pdf).horizontalAdvance(text));
                x += z.Aliniere == TAliniere::Dreapta ? z.Latime - latimeText
                                                      : (z.Latime - latimeText) / 2;
            }
            pictor.drawText(QPointF(x, z.LiniaDeBaza), text);
        }
    }
    // When the painter cannot finish the PDF, the exit code is 1.
    return pictor.end() ? 0 : 1;
}
