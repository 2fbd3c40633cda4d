#pragma once

#include <QPainter>
#include <QString>
#include <functional>
#include <optional>

class QLocale;
class QPrinter;
class TFormularDePrintat;

// A print document on a printer's whole sheet (millimetres measured from the physical corner):
// begun when made. Termina ends it and checks that it went out whole; destroyed unfinished
// (after a failure) it is ended without a word.
class TDocumentTiparit {
public:
    // `nume` names the document's destination in messages; by default the printer or the file.
    explicit TDocumentTiparit(QPrinter& imprimanta, QString nume = {});
    ~TDocumentTiparit();
    TDocumentTiparit(const TDocumentTiparit&) = delete;
    TDocumentTiparit& operator=(const TDocumentTiparit&) = delete;

    // Prints a page on a sheet of its own.
    void Pagina(const TFormularDePrintat& pagina, bool roteste, double stangaMm, double susMm);
    // Ends the document; a printer that did not take it, or a PDF file that was not written
    // whole, fails with the reason.
    void Termina();

private:
    QPrinter& imprimanta_;
    QString nume_;
    QPainter pictor_;
    int pagini_ = 0;
    bool terminat_ = false;
};

// One page as one document, ended and checked.
void TiparestePagina(const TFormularDePrintat& pagina, QPrinter& imprimanta, bool roteste,
                     double stangaMm, double susMm);

// A PDF printer on an A4 landscape sheet with high resolution; without a file it only measures.
void PregatestePdf(QPrinter& pdf, const QString& fisier);

// Writes a PDF document titled `titlu` through `tipareste` into a temporary file beside `fisier`
// and puts it in place only when it was written whole: a failure (a full disk, a signal) leaves
// no partial file and the older file as it was. Never replaces a file the program uses, nor an
// existing file that is not a PDF (see CaleIesirePdf).
void ScriePdfIntreg(const QString& fisier, const QString& titlu,
                    const std::function<void(TDocumentTiparit&)>& tipareste);

// The file a PDF named `fisier` may be written to, symbolic links followed; refuses, with the
// reason, the program's executable, every file in the program's folder that is not a ".pdf",
// a folder, and an existing file that is not a PDF document, however the path names them.
QString CaleIesirePdf(const QString& fisier);

// What is wrong with a PDF file as written (missing start, end or cross-reference table where
// its trailer says), or nothing when it is whole.
std::optional<QString> DefectPdf(const QString& fisier);

// The margins that keep every text area of a page on the sheet it is printed on (A4
// landscape), rounded inward to tenths of a millimetre. A margin that is no finite number
// inside its range is refused with the range in the message, written with `local`'s decimal
// mark.
struct TLimiteMargini {
    double StangaMin = -297.0;
    double StangaMax = 297.0;
    double SusMin = -210.0;
    double SusMax = 210.0;

    void VerificaStanga(double mm, const QLocale& local) const;
    void VerificaSus(double mm, const QLocale& local) const;
};
TLimiteMargini LimiteMargini(const TFormularDePrintat& pagina);
