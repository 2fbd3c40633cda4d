/*
 * Builds the rich text of the about window from a fixed table of free components, each with its
 * use and licence. Each row becomes one paragraph between a heading and a closing note. The Qt
 * entry carries the version reported by qVersion() at run time.
 */
#include "app/Despre.h"

#include <QtGlobal>

namespace {
struct TComponenta {
    QString Nume;
    QString Folosinta;
    QString Licenta;
};
} // namespace

QString ComponenteLibere() {
    const TComponenta componente[] = {
        {QStringLiteral("Qt ") + QLatin1String(qVersion()),
         QStringLiteral("ferestrele, tipărirea și legătura cu baza de date"),
         QStringLiteral("GNU LGPL versiunea 3")},
        {QStringLiteral("Firebird 3"),
         QStringLiteral("baza de date: biblioteca client și motorul încorporat"),
         QStringLiteral("Initial Developer's Public License 1.0 și InterBase Public License 1.0")},
        {QStringLiteral("QuaZip"), QStringLiteral("citirea foilor de calcul .xlsx și .ods"),
         QStringLiteral("GNU LGPL 2.1 sau mai nouă, cu excepția pentru legarea statică")},
        {QStringLiteral("Fonturile Liberation"), QStringLiteral("textele certificatului"),
         QStringLiteral("SIL Open Font License 1.1")},
    };
    QString text = QStringLiteral("<p style='margin-bottom:4px'><b>Componente libere folosite "
                                  "și licențele lor</b></p>");
    // Each part is escaped with toHtmlEscaped before it goes into the markup, so a "&" or "<" in a
    // name or licence shows as text instead of being read as a tag.
    for (const TComponenta& componenta : componente)
        text += QStringLiteral("<p style='margin:2px 0'><b>%1</b> (%2): <i>%3</i></p>")
                    .arg(componenta.Nume.toHtmlEscaped(), componenta.Folosinta.toHtmlEscaped(),
                         componenta.Licenta.toHtmlEscaped());
    text += QStringLiteral("<p style='margin-top:4px; color:#5b6675'>Textele complete ale "
                           "licențelor însoțesc fiecare componentă.</p>");
    return text;
}
