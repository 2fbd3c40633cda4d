/*
 * Helpers that measure printed output from the outside. TiparestePdf draws through a callback onto
 * an A4 landscape PDF. CuvintePdfPagini runs poppler's pdftotext -bbox on a PDF and turns its word
 * boxes into millimetre rectangles, grouped by page, and CuvintePdf is its first-page case.
 * VerificaDeplasarea compares the word lists of two prints of the same page. Failures are reported
 * as gtest expectations, so a missing tool or file shows up as a failed test, not an exception.
 */
#include "MasuraPdf.h"

#include "layout/MasuriDispozitiv.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

void TiparestePdf(const QString& cale, int dpi,
                  const std::function<void(QPainter&, const TMasuriDispozitiv&)>& deseneaza,
                  const QMarginsF& marginiMm) {
    QPrinter imprimanta(QPrinter::HighResolution);
    imprimanta.setOutputFormat(QPrinter::PdfFormat);
    imprimanta.setOutputFileName(cale);
    imprimanta.setPageSize(QPageSize(QPageSize::A4));
    imprimanta.setPageOrientation(QPageLayout::Landscape);
    imprimanta.setResolution(dpi);
    imprimanta.setFullPage(marginiMm.isNull());
    if (!marginiMm.isNull())
        imprimanta.setPageMargins(marginiMm, QPageLayout::Millimeter);
    // The painter ends when it goes out of scope at the end of this function, which finishes the
    // PDF, so the file is complete only after the call returns.
    QPainter pictor(&imprimanta);
    deseneaza(pictor, MasuriImprimanta(imprimanta));
}

std::vector<TCuvantPdf> CuvintePdf(const QString& cale) {
    // Asking for pages 1 to 1 gives at most one inner vector; an empty result means pdftotext
    // produced no page tag.
    std::vector<std::vector<TCuvantPdf>> pagini = CuvintePdfPagini(cale, 1, 1);
    return pagini.empty() ? std::vector<TCuvantPdf>() : std::move(pagini.front());
}

std::vector<std::vector<TCuvantPdf>> CuvintePdfPagini(const QString& cale, int prima, int ultima) {
    const QString html = cale + QStringLiteral(".html");
    // pdftotext writes its -bbox output beside the PDF as cale plus .html, which is read back
    // below; -l is left out when ultima is 0, so it runs to the last page.
    QStringList argumente = {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(prima)};
    if (ultima > 0)
        argumente << QStringLiteral("-l") << QString::number(ultima);
    QProcess proces;
    proces.start(QStringLiteral("pdftotext"), argumente << cale << html);
    EXPECT_TRUE(proces.waitForFinished(120000));
    EXPECT_EQ(proces.exitCode(), 0) << proces.readAllStandardError().toStdString();
    QFile fisier(html);
    EXPECT_TRUE(fisier.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(fisier.readAll());

    // pdftotext reports boxes in PDF points of 1/72 inch: a word at xMin 72 lies 25.4 mm from the
    // left edge.
    constexpr double MmPePunct = 25.4 / 72.0;
    static const QRegularExpression element(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<std::vector<TCuvantPdf>> pagini;
    // Each page tag starts a new inner vector; words before any page tag have nowhere to go and
    // are skipped. Only the &quot; and &amp; entities are turned back into characters.
    for (const QRegularExpressionMatch& m : element.globalMatch(text)) {
        if (m.captured(0) == u"<page ") {
            pagini.emplace_back();
            continue;
        }
        if (pagini.empty())
            continue;
        TCuvantPdf c;
        c.StangaMm = m.captured(1).toDouble() * MmPePunct;
        c.SusMm = m.captured(2).toDouble() * MmPePunct;
        c.DreaptaMm = m.captured(3).toDouble() * MmPePunct;
        c.JosMm = m.captured(4).toDouble() * MmPePunct;
        c.Text = m.captured(5)
                     .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                     .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        pagini.back().push_back(c);
    }
    return pagini;
}

void VerificaDeplasarea(const std::vector<TCuvantPdf>& inainte, const std::vector<TCuvantPdf>& dupa,
                        const QRectF& zonaMm, double dxMm) {
    // Words are paired by index, so both prints must list the same words in the same order. A
    // word's centre in the first print decides whether it is in the zone. No word may move
    // vertically, and at least one must be in the zone, so an empty zone fails.
    ASSERT_EQ(inainte.size(), dupa.size());
    int mutate = 0;
    for (size_t i = 0; i < inainte.size(); ++i) {
        const TCuvantPdf& a = inainte[i];
        const TCuvantPdf& b = dupa[i];
        SCOPED_TRACE(a.Text.toStdString());
        ASSERT_EQ(a.Text, b.Text);
        const bool inZona = zonaMm.contains(a.CentruXMm(), (a.SusMm + a.JosMm) / 2);
        mutate += inZona;
        // Within a device unit or so: positions round to whole units.
        EXPECT_NEAR(b.StangaMm - a.StangaMm, inZona ? dxMm : 0.0, 0.03);
        EXPECT_NEAR(b.JosMm - a.JosMm, 0.0, 0.03);
    }
    EXPECT_GT(mutate, 0);
}
