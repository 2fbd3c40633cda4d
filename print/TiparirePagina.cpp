/*
 * Puts forms on paper or into PDF files. TDocumentTiparit owns a painter begun on the printer,
 * prints each page on a sheet of its own and, when ended, checks the printer state and, for PDF
 * output, that the file is complete. ScriePdfIntreg checks the destination with CaleIesirePdf,
 * draws into a hidden temporary file in the same folder, lets Termina validate it with DefectPdf
 * and only then moves it over the target. LimiteMargini derives from a page's text areas how far
 * it may be shifted and still stay on the A4 landscape sheet.
 */
#include "print/TiparirePagina.h"

#include "layout/FormularDePrintat.h"
#include "layout/FormularTextArea.h"
#include "layout/MasuriDispozitiv.h"
#include "util/DosarProgram.h"
#include "util/Eroare.h"
#include "util/Fisiere.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
#include <cmath>

namespace {
// The sheet every page is printed on: A4 landscape.
constexpr double LatimeFoaieMm = 297.0;
constexpr double InaltimeFoaieMm = 210.0;

// Why a file written into `dosar` came out short: the same write tried again with a file of
// its own meets the same refusal (a full disk, a size limit).
QString MotivScriereScurta(const QString& dosar, qint64 scrisi) {
    // The probe asks for one mebibyte more than was written, so it needs more room than the short
    // file took; a probe that succeeds gives the generic message.
    const std::error_code cod = IncercaScrierea(dosar, scrisi + 1024 * 1024);
    return cod ? MotivSistem(cod) : QStringLiteral("scrierea s-a oprit inainte de sfarsit");
}

void VerificaPdfScris(const QString& fisier, const QString& nume) {
    if (const std::optional<QString> defect = DefectPdf(fisier)) {
        const QFileInfo info(fisier);
        throw Eroare(QStringLiteral("Documentul \"%1\" nu a putut fi scris intreg: %2 (%3).")
                         .arg(nume, MotivScriereScurta(info.absolutePath(), info.size()), *defect));
    }
}

QString Canonic(const QString& cale) {
    return QFileInfo(cale).canonicalFilePath();
}

bool InDosar(const QString& cale, const QString& dosar) {
    // The prefix is tested with a trailing '/', so "/a/bc" does not count as inside "/a/b"; an
    // empty folder, from a path that did not resolve, contains nothing.
    return !dosar.isEmpty() && (cale == dosar || cale.startsWith(dosar + u'/'));
}

bool EstePdf(const QString& fisier) {
    QFile f(fisier);
    if (f.size() == 0)
        return true; // nothing to lose
    return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
}
} // namespace

TDocumentTiparit::TDocumentTiparit(QPrinter& imprimanta, QString nume)
    : imprimanta_(imprimanta)
    , nume_(std::move(nume)) {
    // The fallback name is chosen before begin, so even the failure message names the file or the
    // printer.
    if (nume_.isEmpty())
        nume_ = imprimanta_.outputFileName().isEmpty() ? imprimanta_.printerName()
                                                       : imprimanta_.outputFileName();
    // A full page puts the painter's origin at the physical corner of the sheet instead of the
    // printable area.
    imprimanta_.setFullPage(true);
    if (!pictor_.begin(&imprimanta_))
        throw Eroare(nume_.isEmpty()
                         ? QStringLiteral("Nu pot incepe tiparirea: nu este aleasa nici o "
                                          "imprimanta.")
                         : QStringLiteral("Nu pot incepe tiparirea pe \"%1\".").arg(nume_));
}

TDocumentTiparit::~TDocumentTiparit() {
    if (!terminat_)
        pictor_.end();
}

void TDocumentTiparit::Pagina(const TFormularDePrintat& pagina, bool roteste, double stangaMm,
                              double susMm) {
    // The first page uses the sheet opened by begin; each later page asks for a new sheet first.
    // The counter advances even when newPage fails.
    if (pagini_++ > 0 && !imprimanta_.newPage())
        throw Eroare(QStringLiteral("Nu pot incepe o pagina noua la tiparire."));
    pagina.Tipareste(pictor_, MasuriImprimanta(imprimanta_), roteste, DirectorModificari(),
                     stangaMm, susMm);
}

void TDocumentTiparit::Termina() {
    // Set before end, so a Termina that throws is not ended a second time by the destructor.
    terminat_ = true;
    if (!pictor_.end() || imprimanta_.printerState() == QPrinter::Error)
        throw Eroare(QStringLiteral("Tiparirea pe \"%1\" nu s-a incheiat: imprimanta nu a primit "
                                    "documentul intreg.")
                         .arg(nume_));
    // Only PDF output leaves a file that can be inspected after the painter ends.
    if (imprimanta_.outputFormat() == QPrinter::PdfFormat)
        VerificaPdfScris(imprimanta_.outputFileName(), nume_);
}

void TiparestePagina(const TFormularDePrintat& pagina, QPrinter& imprimanta, bool roteste,
                     double stangaMm, double susMm) {
    TDocumentTiparit document(imprimanta);
    document.Pagina(pagina, roteste, stangaMm, susMm);
    document.Termina();
}

void PregatestePdf(QPrinter& pdf, const QString& fisier) {
    pdf.setOutputFormat(QPrinter::PdfFormat);
    // An empty name would turn the printer back into the system's.
    if (!fisier.isEmpty())
        pdf.setOutputFileName(fisier);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setFullPage(true);
}

QString CaleIesirePdf(const QString& fisier) {
    const QFileInfo info(fisier);
    QString tinta = info.absoluteFilePath();
    // canonicalFilePath is empty for a missing file, so a dangling link is followed through
    // symLinkTarget to where it points.
    if (info.isSymLink())
        tinta = info.exists() ? info.canonicalFilePath() : info.symLinkTarget();
    const QFileInfo tintaInfo(tinta);
    if (tintaInfo.isDir())
        throw Eroare(
            QStringLiteral("\"%1\" este un dosar; dati numele unui fisier PDF.").arg(fisier));
    // Only the folder is made canonical because the file may not exist yet; its name is appended
    // again, e.g. "/home/u/x/../out.pdf" becomes "/home/u/out.pdf".
    const QString dosar = Canonic(tintaInfo.absolutePath());
    if (dosar.isEmpty())
        throw Eroare(
            QStringLiteral("Nu pot scrie fisierul \"%1\": dosarul nu exista.").arg(fisier));
    tinta = dosar + u'/' + tintaInfo.fileName();

    // The database, its template, the profile, the pictures and the program itself are all
    // in the program's folder or its data folder; only PDF documents may be written there.
    const bool alProgramului =
        tinta == Canonic(QCoreApplication::applicationFilePath()) ||
        ((InDosar(dosar, Canonic(DosarProgram())) || InDosar(dosar, Canonic(DosarDate()))) &&
         !tinta.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive));
    if (alProgramului)
        throw Eroare(QStringLiteral("Nu scriu peste \"%1\": este un fisier al programului. In "
                                    "dosarul programului scriu doar fisiere cu extensia .pdf.")
                         .arg(fisier));
    // An existing file that does not start with the PDF signature is refused in any folder.
    if (QFileInfo::exists(tinta) && !EstePdf(tinta))
        throw Eroare(QStringLiteral("Nu inlocuiesc \"%1\": fisierul exista si nu este un "
                                    "document PDF.")
                         .arg(fisier));
    return tinta;
}

std::optional<QString> DefectPdf(const QString& fisier) {
    QFile f(fisier);
    const QString incomplet = QStringLiteral("documentul PDF este incomplet");
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("documentul nu poate fi citit");
    if (f.read(5) != "%PDF-")
        return incomplet;
    const qint64 marime = f.size();
    // Only the last 1024 bytes are read; a smaller file is read whole from offset 0.
    f.seek(std::max<qint64>(0, marime - 1024));
    const QByteArray coada = f.readAll();
    if (!coada.trimmed().endsWith("%%EOF"))
        return incomplet;
    // The trailer says where the table of objects starts; a piece lost on the way moves it.
    const qsizetype start = coada.lastIndexOf("startxref");
    if (start < 0)
        return incomplet;
    bool ok = false;
    // The offset is the first line after "startxref", e.g. "startxref\n4521\n%%EOF" gives 4521,
    // which must lie inside the file and point at the "xref" keyword.
    const qint64 tabel =
        coada.mid(start + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (!ok || tabel <= 0 || tabel >= marime || !f.seek(tabel) || f.read(4) != "xref")
        return incomplet;
    return std::nullopt;
}

void ScriePdfIntreg(const QString& fisier, const QString& titlu,
                    const std::function<void(TDocumentTiparit&)>& tipareste) {
    const QString tinta = CaleIesirePdf(fisier);
    const QFileInfo info(tinta);
    // The temporary file sits beside the target with a leading dot; QTemporaryFile fills the
    // XXXXXX with a unique part.
    QTemporaryFile temporar(
        info.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX.partial").arg(info.fileName())));
    if (!temporar.open())
        throw Eroare(QStringLiteral("Nu pot scrie fisierul \"%1\": %2.")
                         .arg(fisier, MotivScriereScurta(info.absolutePath(), 0)));
    // Closed so the printer writes the file itself; the temporary object still removes it if
    // anything below throws.
    temporar.close();
    {
        // The inner block destroys the printer and the document before the move, so the file is
        // finished and closed when it is put in place.
        QPrinter pdf(QPrinter::HighResolution);
        PregatestePdf(pdf, temporar.fileName());
        pdf.setDocName(titlu);
        // Messages name the user's file, not the temporary one.
        TDocumentTiparit document(pdf, fisier);
        tipareste(document);
        document.Termina();
    }
    if (const std::error_code cod = PuneInLoc(temporar.fileName(), tinta))
        throw Eroare(
            QStringLiteral("Nu pot scrie fisierul \"%1\": %2.").arg(fisier, MotivSistem(cod)));
    // Renamed into place: nothing is left for the temporary file to remove.
    temporar.setAutoRemove(false);
}

TLimiteMargini LimiteMargini(const TFormularDePrintat& pagina) {
    TLimiteMargini limite;
    const QList<TFormularTextArea*> zone = pagina.TextAreas();
    // A page without text areas keeps the defaults, a full sheet size either way.
    if (zone.isEmpty())
        return limite;
    // Starting from infinities lets the first area set all four edges.
    double stanga = INFINITY, dreapta = -INFINITY, sus = INFINITY, jos = -INFINITY;
    for (const TFormularTextArea* zona : zone) {
        stanga = std::min(stanga, zona->LeftMm());
        dreapta = std::max(dreapta, zona->LeftMm() + zona->WidthMm());
        sus = std::min(sus, zona->TopMm());
        jos = std::max(jos, zona->TopMm() + zona->HeightMm());
    }
    // The page's own shift is added first, so the limits bound the extra margin applied on top of
    // it.
    stanga += pagina.DeltaStanga();
    dreapta += pagina.DeltaStanga();
    sus += pagina.DeltaSus();
    jos += pagina.DeltaSus();
    // Rounded inward: areas spanning 12.34 to 280.06 mm give StangaMin = ceil(-123.4)/10 = -12.3
    // and StangaMax = floor(169.4)/10 = 16.9.
    limite.StangaMin = std::ceil(-stanga * 10) / 10;
    limite.StangaMax = std::floor((LatimeFoaieMm - dreapta) * 10) / 10;
    limite.SusMin = std::ceil(-sus * 10) / 10;
    limite.SusMax = std::floor((InaltimeFoaieMm - jos) * 10) / 10;
    return limite;
}

namespace {
void VerificaMargine(double mm, double minim, double maxim, const char* nume,
                     const QLocale& local) {
    // isfinite comes first because every comparison with NaN is false, so NaN would otherwise pass
    // the range test.
    if (!std::isfinite(mm) || mm < minim || mm > maxim)
        throw Eroare(QStringLiteral("Marginea %1 trebuie sa fie un numar de milimetri intre %2 "
                                    "si %3, ca textul sa ramana pe foaie.")
                         .arg(QString::fromLatin1(nume), local.toString(minim, 'f', 1),
                              local.toString(maxim, 'f', 1)));
}
} // namespace

void TLimiteMargini::VerificaStanga(double mm, const QLocale& local) const {
    VerificaMargine(mm, StangaMin, StangaMax, "stanga", local);
}

void TLimiteMargini::VerificaSus(double mm, const QLocale& local) const {
    VerificaMargine(mm, SusMin, SusMax, "de sus", local);
}
