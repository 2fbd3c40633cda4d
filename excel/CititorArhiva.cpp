// Zipped spreadsheets: Office Open XML (.xlsx) and OpenDocument (.ods), through QuaZip and
// QXmlStreamReader. Nothing is sized by what the file declares: every part is unpacked into at
// most MarimeMaximaParte bytes and the cells go into a TFoaieCitita, which keeps only the rows
// and columns the import reads.

#include "excel/Cititoare.h"
#include "util/Eroare.h"

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>
#include <limits>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

namespace {
// More parts than any spreadsheet has: a central directory beyond it is refused unread.
constexpr int NumarMaximParti = 10000;
// The most characters of one cell, as in Excel.
constexpr qsizetype LungimeMaximaCelula = 32767;
// The largest repetition of a row or cell an .ods may ask for.
constexpr qint64 RepetareMaxima = std::numeric_limits<qint32>::max();

// Opens the archive once, and every part is read through it: Are selects a part as the current
// file and Citeste unpacks the selected one, so a part is always looked up before it is read.
class TArhiva {
public:
    explicit TArhiva(QString fisier)
        : fisier_(std::move(fisier))
        , zip_(fisier_) {
        // Every failure here goes through the [[noreturn]] FisierDeteriorat or a throw, so an
        // object that exists always holds an open archive with between 1 and NumarMaximParti
        // parts.
        if (!zip_.open(QuaZip::mdUnzip))
            FisierDeteriorat(fisier_, QStringLiteral("arhiva zip nu poate fi deschisa, eroarea %1")
                                          .arg(zip_.getZipError()));
        // A negative count is the library's error value; it is refused together with a count above
        // the limit, and both happen before any part is read.
        const int parti = zip_.getEntriesCount();
        if (parti < 0 || parti > NumarMaximParti)
            FisierDeteriorat(fisier_, QStringLiteral("arhiva declara %1 parti").arg(parti));
        // An archive with no parts is reported as an empty file rather than as a damaged one.
        if (parti == 0)
            throw Eroare(MesajFisierGol(fisier_));
    }

    const QString& Fisier() const { return fisier_; }
    // Besides answering, this makes the part the archive's current file, which Citeste, QuaZipFile
    // and getCurrentFileInfo all act on; the match is case sensitive, so "Content.xml" does not
    // count as "content.xml".
    bool Are(const QString& parte) { return zip_.setCurrentFile(parte, QuaZip::csSensitive); }

    // The part unpacked, refused before unpacking when it declares more than the limit and
    // while unpacking when it turns out longer than it declared.
    QByteArray Citeste(const QString& parte) {
        // The Are call is what positions the archive on the part; the file info read next belongs
        // to that part.
        if (!Are(parte))
            FisierDeteriorat(fisier_, QStringLiteral("lipseste partea %1").arg(parte));
        QuaZipFileInfo64 info;
        if (!zip_.getCurrentFileInfo(&info))
            FisierDeteriorat(fisier_, QStringLiteral("partea %1 nu poate fi citita").arg(parte));
        // An encrypted part gets the password message, not the damaged-file one, and is never
        // unpacked.
        if (info.isEncrypted())
            throw Eroare(MesajFisierCuParola(fisier_));
        // The declared size is checked before unpacking, so a part that claims to be too large
        // costs nothing to refuse.
        if (info.uncompressedSize > quint64(MarimeMaximaParte))
            PreaMare(parte);
        // The QuaZipFile reads the archive's current file, the part selected by Are above.
        QuaZipFile intrare(&zip_);
        if (!intrare.open(QIODevice::ReadOnly))
            FisierDeteriorat(fisier_,
                             QStringLiteral("partea %1 nu poate fi dezarhivata, eroarea %2")
                                 .arg(parte)
                                 .arg(intrare.getZipError()));
        QByteArray date;
        // A 64 KiB buffer on the stack; the output grows only by what each read really returned.
        char bucata[1 << 16];
        for (;;) {
            const qint64 citit = intrare.read(bucata, sizeof bucata);
            if (citit < 0)
                FisierDeteriorat(fisier_,
                                 QStringLiteral("partea %1 nu poate fi dezarhivata dupa %2 octeti")
                                     .arg(parte)
                                     .arg(date.size()));
            if (citit == 0)
                break;
            // Each chunk is checked before it is appended, so the buffer never holds more than the
            // declared size or MarimeMaximaParte, whichever is smaller; a part that lies about its
            // size is stopped at the first chunk that crosses it.
            if (date.size() + citit > qint64(info.uncompressedSize) ||
                date.size() + citit > MarimeMaximaParte)
                PreaMare(parte);
            date.append(bucata, citit);
        }
        intrare.close();
        // The error after close, together with the exact length check, refuses a part that came
        // out shorter than it declared or that failed its check on close.
        if (intrare.getZipError() != UNZ_OK || date.size() != qint64(info.uncompressedSize))
            FisierDeteriorat(fisier_,
                             QStringLiteral("partea %1 este incompleta sau are suma de control "
                                            "gresita")
                                 .arg(parte));
        return date;
    }

private:
    // The limit is shown in MB by shifting out 20 bits: with a 64 MiB limit the message would say
    // 64.
    [[noreturn]] void PreaMare(const QString& parte) const {
        FisierDeteriorat(fisier_, QStringLiteral("partea %1 ar avea dezarhivata mai mult de %2 MB")
                                      .arg(parte)
                                      .arg(MarimeMaximaParte >> 20));
    }

    // Declared before zip_, so it is constructed first; zip_ is built from it in the initializer
    // list, which relies on that order.
    QString fisier_;
    QuaZip zip_;
};

// More levels of nested elements than any spreadsheet has. The XML reader keeps a record of
// every open element, so a part nested deeper is refused as it reaches the limit.
constexpr int AdancimeMaxima = 256;

// The XML reader of the parts: Qt's, with the depth of the elements counted on every token,
// also on those its helpers for skipping an element and reading its text go through.
class TXml : public QXmlStreamReader {
public:
    // The reader works on its own copy of the bytes it is given, so the caller's buffer need not
    // outlive it.
    explicit TXml(const QByteArray& date)
        : QXmlStreamReader(date) {}

    // QXmlStreamReader::readNext is not virtual, so the depth is only counted for calls made
    // through a TXml; that is why skipCurrentElement and readElementText are redefined below to
    // loop over this readNext.
    TokenType readNext() {
        const TokenType token = QXmlStreamReader::readNext();
        // The 257th nested start element raises an error; after raiseError the reader reports
        // atEnd, so every loop in this file stops and VerificaXml then throws with the place.
        if (token == StartElement && ++adancime_ > AdancimeMaxima)
            raiseError(QStringLiteral("elemente imbricate pe mai mult de %1 niveluri")
                           .arg(AdancimeMaxima));
        else if (token == EndElement)
            --adancime_;
        return token;
    }

    // From the start of an element to its end.
    void skipCurrentElement() { PanaLaSfarsit(nullptr); }

    // The text of the element and of those inside it, read to its end.
    QString readElementText() {
        QString text;
        PanaLaSfarsit(&text);
        return text;
    }

private:
    // Expects the reader to stand on an element's start, hence the local depth starting at 1; it
    // returns after that element's matching end, with `text` (when given) holding all character
    // data inside it, at any depth.
    void PanaLaSfarsit(QString* text) {
        for (int adancime = 1; adancime > 0 && !atEnd();) {
            const TokenType token = readNext();
            if (token == StartElement)
                ++adancime;
            else if (token == EndElement)
                --adancime;
            else if (text && (token == Characters || token == EntityReference))
                *text += QXmlStreamReader::text();
        }
    }

    // The number of elements open at the current token; it goes up on a start and down on an end.
    int adancime_ = 0;
};

// The reader's own error, or one we raised on it, with the part, line and column.
void VerificaXml(const QXmlStreamReader& xml, const QString& fisier, const QString& parte) {
    // Called after each loop over a part has stopped, so an error raised anywhere during the read,
    // by Qt or by this code, surfaces here with where it happened.
    if (xml.hasError())
        FisierDeteriorat(fisier, QStringLiteral("%1, linia %2, coloana %3: %4")
                                     .arg(parte)
                                     .arg(xml.lineNumber())
                                     .arg(xml.columnNumber())
                                     .arg(xml.errorString()));
}

// A whole number attribute of at least 1 and at most `maxim`; `implicit` when absent.
qint64 NumarAtribut(TXml& xml, QStringView valoare, qint64 implicit, qint64 maxim) {
    // An absent attribute arrives as an empty view, which yields the default without any error.
    if (valoare.isEmpty())
        return implicit;
    bool ok = false;
    const qint64 numar = valoare.toLongLong(&ok);
    // For example "0", "-3", "abc", or 5000 with a maximum of 1000 all raise an error on the
    // reader; the default is still returned, but the read ends and VerificaXml throws.
    if (!ok || numar < 1 || numar > maxim) {
        xml.raiseError(QStringLiteral("numar gresit: %1").arg(valoare));
        return implicit;
    }
    return numar;
}

// ---------------------------------------------------------------------------------------------
// Office Open XML

// Control characters are written _xHHHH_ in these files.
QString FaraEscapari(QString text) {
    // The common case, text without the marker, is returned unchanged without running the
    // expression.
    if (!text.contains(QStringLiteral("_x")))
        return text;
    // Only exactly four hex digits between "_x" and "_" match; any other text containing "_x" is
    // copied as it stands.
    static const QRegularExpression escapare(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString rezultat;
    qsizetype dupa = 0;
    for (auto it = escapare.globalMatch(text); it.hasNext();) {
        const auto potrivire = it.next();
        rezultat += QStringView(text).mid(dupa, potrivire.capturedStart() - dupa);
        // Each escape becomes a single UTF-16 unit: "a_x0009_b" becomes "a", a tab, then "b".
        rezultat += QChar(char16_t(potrivire.captured(1).toUShort(nullptr, 16)));
        dupa = potrivire.capturedEnd();
    }
    // Appends whatever follows the last escape, or the whole text when the expression found none.
    rezultat += QStringView(text).mid(dupa);
    return rezultat;
}

// The text of a string item (<si> or <is>): its <t> parts, without the phonetic runs; the
// reader ends on the item's end.
QString TextElement(TXml& xml) {
    // The reader stands on the start of <si> or <is>, so the depth begins at 1 and the loop ends
    // on that item's end.
    QString text;
    int adancime = 1;
    while (adancime > 0 && !xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // readElementText and skipCurrentElement both consume the element through its end, so
            // the depth does not change for <t> or <rPh>; only other elements, such as the <r>
            // runs that wrap <t>, raise it.
            if (xml.name() == u"t")
                text += xml.readElementText();
            else if (xml.name() == u"rPh")
                xml.skipCurrentElement();
            else
                ++adancime;
        } else if (token == QXmlStreamReader::EndElement) {
            --adancime;
        }
    }
    return FaraEscapari(text);
}

// A relationship as read from a .rels part: its Type URI and its Target, already resolved to a
// path inside the archive.
struct TRelatie {
    QString Tip;
    QString Tinta; // the part's path inside the archive
};

// The relationships of a part; targets resolved against the part's folder.
QHash<QString, TRelatie> Relatii(TArhiva& arhiva, const QString& parte) {
    // For the package itself the part is empty and its path is ".", so the file is "_rels/.rels";
    // for "xl/workbook.xml" it is "xl/_rels/workbook.xml.rels".
    const QString dosar = QFileInfo(parte).path();
    const QString fisierRelatii = (dosar == u'.' ? QString() : dosar + u'/') +
                                  QStringLiteral("_rels/") + QFileInfo(parte).fileName() +
                                  QStringLiteral(".rels");
    QHash<QString, TRelatie> relatii;
    if (!arhiva.Are(fisierRelatii))
        return relatii;
    TXml xml(arhiva.Citeste(fisierRelatii));
    while (!xml.atEnd()) {
        // Every other token is passed over; only Relationship elements are taken, at whatever
        // depth they appear.
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"Relationship")
            continue;
        const auto atribute = xml.attributes();
        QString tinta = atribute.value(QLatin1StringView("Target")).toString();
        // External targets point outside the archive and are left out of the table.
        if (atribute.value(QLatin1StringView("TargetMode")) == u"External")
            continue;
        // An absolute target such as "/xl/styles.xml" loses its leading slash; a relative one is
        // joined to the part's folder and cleaned, so "worksheets/sheet1.xml" from "xl" becomes
        // "xl/worksheets/sheet1.xml" and "../x.xml" is resolved upward.
        tinta = tinta.startsWith(u'/')
                    ? tinta.mid(1)
                    : QDir::cleanPath((dosar == u'.' ? QString() : dosar + u'/') + tinta);
        // Keyed by Id, which the workbook's r:id attributes look up; a repeated Id keeps the later
        // entry.
        relatii.insert(atribute.value(QLatin1StringView("Id")).toString(),
                       {atribute.value(QLatin1StringView("Type")).toString(), tinta});
    }
    VerificaXml(xml, arhiva.Fisier(), fisierRelatii);
    return relatii;
}

// Matches the end of the relationship type, so the same suffix finds it whichever namespace prefix
// the type URI carries; returns an empty string when no type matches.
QString TintaDeTip(const QHash<QString, TRelatie>& relatii, QStringView sfarsitTip) {
    for (const TRelatie& relatie : relatii)
        if (relatie.Tip.endsWith(sfarsitTip))
            return relatie.Tinta;
    return {};
}

// Reads the workbook, the shared strings and the styles once, up front; each sheet is then parsed
// from its own part on request, with cell values indexed into those tables.
class TRegistruXlsx : public TRegistruDeCalcul {
public:
    explicit TRegistruXlsx(std::unique_ptr<TArhiva> arhiva)
        : TRegistruDeCalcul(arhiva->Fisier())
        , arhiva_(std::move(arhiva)) {
        // The package relationships name the main workbook part; when none is found, the usual
        // path is tried instead.
        QString registru = TintaDeTip(Relatii(*arhiva_, QString()), u"/officeDocument");
        if (registru.isEmpty())
            registru = QStringLiteral("xl/workbook.xml");
        // The workbook's relationships give both the sheet parts and the shared strings and styles
        // parts.
        const auto relatii = Relatii(*arhiva_, registru);
        CitesteRegistrul(registru, relatii);
        if (numeFoi_.isEmpty())
            throw Eroare(MesajFisierGol(Fisier()));
        // Shared strings and styles are optional parts; without them a cell of type "s" is refused
        // as unreadable and every number is read with the default format.
        const QString texte = TintaDeTip(relatii, u"/sharedStrings");
        if (!texte.isEmpty() && arhiva_->Are(texte))
            CitesteTextele(texte);
        const QString stiluri = TintaDeTip(relatii, u"/styles");
        if (!stiluri.isEmpty() && arhiva_->Are(stiluri))
            CitesteStilurile(stiluri);
    }

protected:
    // Rows and columns are zero-based here; a cell's own reference wins over the running counters,
    // and cells without one follow the previous cell in the same row.
    TFoaieCitita CitesteFoaia(int index) override {
        const QString parte = partiFoi_[index];
        TXml xml(arhiva_->Citeste(parte));
        TFoaieCitita foaie;
        // Starting at -1 makes the first row without an "r" attribute row 0, and the first cell
        // without a reference column 0.
        qint64 rand = -1;
        qint64 coloana = -1;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"row") {
                // "r" is one-based: r="5" gives row 4; without it the default rand + 2 minus 1 is
                // the next row, so after row 4 comes row 5.
                rand = NumarAtribut(xml, xml.attributes().value(QLatin1StringView("r")), rand + 2,
                                    1 << 30) -
                       1;
                coloana = -1;
            } else if (xml.name() == u"c") {
                const auto atribute = xml.attributes();
                const QStringView referinta = atribute.value(QLatin1StringView("r"));
                // A cell without a reference takes the next column; the counter is reset to -1 at
                // each row start.
                if (referinta.isEmpty()) {
                    ++coloana;
                } else if (const auto celula = CitesteReferinta(referinta)) {
                    coloana = celula->Coloana;
                    rand = celula->Rand;
                } else {
                    xml.raiseError(
                        QStringLiteral("referinta de celula gresita: %1").arg(referinta));
                    break;
                }
                const QString tip = atribute.value(QLatin1StringView("t")).toString();
                const qint64 stil = atribute.value(QLatin1StringView("s")).toLongLong();
                // qMax keeps the row at 0 when a cell with no reference comes before any <row>;
                // the cell is read to its </c>, so the loop continues after it.
                foaie.Pune(qMax<qint64>(rand, 0), coloana, Celula(xml, tip, stil));
            }
        }
        VerificaXml(xml, Fisier(), parte);
        return foaie;
    }

private:
    // Also records whether dates count from 1904, which the numeric cells need; the sheets are
    // added in their order in the workbook, and that order gives the index CitesteFoaia receives.
    void CitesteRegistrul(const QString& parte, const QHash<QString, TRelatie>& relatii) {
        TXml xml(arhiva_->Citeste(parte));
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const auto atribute = xml.attributes();
            // The attribute is a boolean written either as "1" or as "true"; anything else, or its
            // absence, means the 1900 system.
            if (xml.name() == u"workbookPr") {
                const QStringView sistem = atribute.value(QLatin1StringView("date1904"));
                sistem1904_ = sistem == u"1" || sistem == u"true";
            } else if (xml.name() == u"sheet") {
                // r:id, whichever relationships namespace the file uses.
                QString id;
                // The attribute's prefix varies between files, so it is found as a local name "id"
                // carrying any namespace; an unqualified id attribute is not taken.
                for (const QXmlStreamAttribute& atribut : atribute)
                    if (atribut.name() == u"id" && !atribut.namespaceUri().isEmpty())
                        id = atribut.value().toString();
                // A sheet whose relationship is missing raises an error, which ends the read and
                // makes VerificaXml throw, so a missing part is never read.
                if (!relatii.contains(id))
                    xml.raiseError(QStringLiteral("foaia %1 nu are parte")
                                       .arg(atribute.value(QLatin1StringView("name"))));
                // The name and the part are appended together, keeping numeFoi_ and partiFoi_
                // aligned by index.
                AdaugaFoaia(atribute.value(QLatin1StringView("name")).toString());
                partiFoi_ << relatii.value(id).Tinta;
            }
        }
        VerificaXml(xml, Fisier(), parte);
    }

    // The index of each <si> item in this list is the number that a cell of type "s" holds.
    void CitesteTextele(const QString& parte) {
        TXml xml(arhiva_->Citeste(parte));
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"si")
                continue;
            // The count is checked before each append, so the list never exceeds NumarMaximTexte
            // however many items the part holds.
            if (texte_.size() >= NumarMaximTexte) {
                xml.raiseError(QStringLiteral("mai mult de %1 texte").arg(NumarMaximTexte));
                break;
            }
            texte_ << TextElement(xml);
        }
        VerificaXml(xml, Fisier(), parte);
    }

    // Builds feluri_, one entry per <xf> of <cellXfs>, in order: a cell's "s" attribute is an
    // index into that list.
    void CitesteStilurile(const QString& parte) {
        TXml xml(arhiva_->Citeste(parte));
        QHash<int, QString> formate;
        // <xf> elements also appear under <cellStyleXfs>; the flag makes only those inside
        // <cellXfs> count.
        bool inCellXfs = false;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            // The end of <cellXfs> is checked before the start filter below, which would otherwise
            // drop it.
            if (token == QXmlStreamReader::EndElement && xml.name() == u"cellXfs")
                inCellXfs = false;
            if (token != QXmlStreamReader::StartElement)
                continue;
            const auto atribute = xml.attributes();
            if (xml.name() == u"numFmt")
                formate.insert(atribute.value(QLatin1StringView("numFmtId")).toInt(),
                               atribute.value(QLatin1StringView("formatCode")).toString());
            else if (xml.name() == u"cellXfs")
                inCellXfs = true;
            else if (inCellXfs && xml.name() == u"xf") {
                // A built-in format id has no <numFmt> entry, so FelFormat receives an empty code
                // together with the id.
                const int id = atribute.value(QLatin1StringView("numFmtId")).toInt();
                // A missing or non-numeric numFmtId reads as 0.
                feluri_.push_back(FelFormat(id, formate.value(id)));
            }
        }
        VerificaXml(xml, Fisier(), parte);
    }

    // The cell the reader stands on, read to its end.
    TCelulaExcel Celula(TXml& xml, const QString& tip, qint64 stil) {
        // Called with the reader on the start of <c>; all of the cell's children are read to its
        // end before the type is judged, so the sheet loop resumes after </c>.
        QString valoare;
        std::optional<QString> textInline;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement && xml.name() == u"c")
                break;
            if (token != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"v")
                valoare = xml.readElementText();
            else if (xml.name() == u"is")
                textInline = TextElement(xml);
            else
                xml.skipCurrentElement();
        }
        using TTip = TCelulaExcel::TTip;
        // An inline string is taken from <is> even when the cell has no <v>.
        if (tip == u"inlineStr")
            return TCelulaExcel::DinText(textInline.value_or(QString()));
        // A cell without a value, or with an empty one, is an empty cell whatever its type.
        if (valoare.isEmpty())
            return {};
        if (tip == u"e")
            return TCelulaExcel::CuTip(TTip::Eroare);
        if (tip == u"str")
            return TCelulaExcel::DinText(FaraEscapari(valoare));
        bool ok = false;
        if (tip == u"s") {
            // The index must fall inside the shared strings read earlier; an index beyond their
            // end, or a negative one, gives an unreadable cell.
            const qint64 index = valoare.toLongLong(&ok);
            if (!ok || index < 0 || index >= texte_.size())
                return TCelulaExcel::CuTip(TTip::Nepreluabila);
            return TCelulaExcel::DinText(texte_[index]);
        }
        if (tip == u"b") {
            if (valoare != u"0" && valoare != u"1")
                return TCelulaExcel::CuTip(TTip::Nepreluabila);
            return TCelulaExcel::DinText(TextBoolean(valoare == u"1"));
        }
        if (tip == u"d") {
            const QDateTime moment = QDateTime::fromString(valoare, Qt::ISODate);
            if (!moment.isValid())
                return TCelulaExcel::CuTip(TTip::Nepreluabila);
            return TCelulaExcel::DinText(TextDataOra(moment));
        }
        // No type, or type "n", is a number; a text that does not parse as a double gives an
        // unreadable cell.
        const double numar = valoare.toDouble(&ok);
        if (!ok)
            return TCelulaExcel::CuTip(TTip::Nepreluabila);
        // A style index outside feluri_, including every index when there was no styles part,
        // reads as a plain number; for example s="3" with two formats read.
        return CelulaNumar(numar,
                           stil >= 0 && stil < qint64(feluri_.size()) ? feluri_[size_t(stil)]
                                                                      : TFelNumar::Numar,
                           sistem1904_);
    }

    // Owned here, so the archive stays open for every later call of CitesteFoaia.
    std::unique_ptr<TArhiva> arhiva_;
    QStringList partiFoi_;
    QStringList texte_;
    std::vector<TFelNumar> feluri_;
    bool sistem1904_ = false;
};

// ---------------------------------------------------------------------------------------------
// OpenDocument

const QString NsTable = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
// Names in OpenDocument are matched by namespace URI, never by prefix, since a file may bind any
// prefix to these.
const QString NsOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString NsText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString NsCalcExt =
    QStringLiteral("urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0");
const QString NsManifest = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");

// True only when both the local name and the namespace match.
bool Este(const QXmlStreamReader& xml, const QString& ns, QStringView nume) {
    return xml.name() == nume && xml.namespaceUri() == ns;
}

// The text of the cell the reader stands on, its paragraphs on lines, comments left out; the
// reader ends on the cell's end.
QString TextCelulaOds(TXml& xml) {
    // Called with the reader on the cell's start; the depth begins at 1 and the loop ends on the
    // cell's end.
    QString text;
    int adancime = 1;
    // The number of paragraphs started so far; every paragraph after the first begins on a new
    // line, so "a" and "b" in two <text:p> give "a\nb".
    int paragrafe = 0;
    // Character data counts only while this is above 0, so whitespace between elements outside any
    // paragraph is dropped.
    int inParagraf = 0;
    while (adancime > 0 && !xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (Este(xml, NsOffice, u"annotation")) {
                xml.skipCurrentElement();
                continue;
            }
            ++adancime;
            if (xml.namespaceUri() != NsText)
                continue;
            if (xml.name() == u"p" || xml.name() == u"h") {
                // The post-increment compares the old count, so the first paragraph adds no line
                // break.
                if (paragrafe++ > 0)
                    text += u'\n';
                ++inParagraf;
            } else if (xml.name() == u"s") {
                // <text:s text:c="3"/> stands for three spaces; a missing count means one, and a
                // count above 1000 raises an error.
                const qint64 spatii = NumarAtribut(
                    xml, xml.attributes().value(NsText, QLatin1StringView("c")), 1, 1000);
                text += QString(int(spatii), u' ');
            } else if (xml.name() == u"tab") {
                text += u'\t';
            } else if (xml.name() == u"line-break") {
                text += u'\n';
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --adancime;
            if (xml.namespaceUri() == NsText && (xml.name() == u"p" || xml.name() == u"h"))
                --inParagraf;
        } else if (token == QXmlStreamReader::Characters && inParagraf > 0) {
            text += xml.text();
        }
        // A few bytes of spaces written as a count stand for many characters.
        if (text.size() > LungimeMaximaCelula) {
            // The check follows every token, so the text stops growing soon after it passes the
            // limit rather than after the whole cell.
            xml.raiseError(
                QStringLiteral("o celula are mai mult de %1 caractere").arg(LungimeMaximaCelula));
            break;
        }
    }
    return text;
}

// The cell the reader stands on, read to its end.
TCelulaExcel CelulaOds(TXml& xml) {
    using TTip = TCelulaExcel::TTip;
    // The attributes belong to the current token, so all of them are taken before TextCelulaOds
    // moves the reader on.
    const auto atribute = xml.attributes();
    const QString tip = atribute.value(NsOffice, QLatin1StringView("value-type")).toString();
    const bool eroare = atribute.value(NsCalcExt, QLatin1StringView("value-type")) == u"error";
    const QString valoare = atribute.value(NsOffice, QLatin1StringView("value")).toString();
    const QString data = atribute.value(NsOffice, QLatin1StringView("date-value")).toString();
    const QString ora = atribute.value(NsOffice, QLatin1StringView("time-value")).toString();
    const QString boolean = atribute.value(NsOffice, QLatin1StringView("boolean-value")).toString();
    const QString textAtribut =
        atribute.value(NsOffice, QLatin1StringView("string-value")).toString();
    // Always read, even when an attribute decides the value, so the reader ends on the cell's end
    // in every case.
    const QString text = TextCelulaOds(xml);
    // The calcext error type wins over office:value-type.
    if (eroare)
        return TCelulaExcel::CuTip(TTip::Eroare);
    // These three types all carry their number in office:value; NaN or infinity is refused along
    // with a value that does not parse.
    if (tip == u"float" || tip == u"percentage" || tip == u"currency") {
        bool ok = false;
        const double numar = valoare.toDouble(&ok);
        if (!ok || !std::isfinite(numar))
            return TCelulaExcel::CuTip(TTip::Nepreluabila);
        return TCelulaExcel::DinText(TextNumar(numar));
    }
    // A value that does not parse as a date and time is tried again as a day alone; if neither
    // parses, the cell is unreadable.
    if (tip == u"date") {
        const QDateTime moment = QDateTime::fromString(data, Qt::ISODate);
        if (moment.isValid())
            return TCelulaExcel::DinText(TextDataOra(moment));
        const QDate zi = QDate::fromString(data, Qt::ISODate);
        return zi.isValid() ? TCelulaExcel::DinText(TextData(zi))
                            : TCelulaExcel::CuTip(TTip::Nepreluabila);
    }
    // The duration form PT13H05M00S gives 13:05:00; fractional seconds are dropped.
    if (tip == u"time") {
        static const QRegularExpression durata(
            QStringLiteral("^PT(\\d{1,2})H(\\d{1,2})M(\\d{1,2})(?:[.,]\\d+)?S$"));
        const auto potrivire = durata.match(ora);
        const QTime timp = potrivire.hasMatch()
                               ? QTime(potrivire.captured(1).toInt(), potrivire.captured(2).toInt(),
                                       potrivire.captured(3).toInt())
                               : QTime();
        // A time the pattern does not fit, or one that QTime refuses, such as 25 hours, falls back
        // to the text the cell shows.
        return timp.isValid() ? TCelulaExcel::DinText(TextOra(timp)) : TCelulaExcel::DinText(text);
    }
    if (tip == u"boolean") {
        if (boolean != u"true" && boolean != u"false")
            return TCelulaExcel::CuTip(TTip::Nepreluabila);
        return TCelulaExcel::DinText(TextBoolean(boolean == u"true"));
    }
    // Strings and cells without a value type: the displayed paragraphs, or office:string-value
    // when they are empty.
    return TCelulaExcel::DinText(text.isEmpty() ? textAtribut : text);
}

// Keeps content.xml unpacked and parses it again for each sheet read; the sheet index is the order
// of the <table:table> elements in it.
class TRegistruOds : public TRegistruDeCalcul {
public:
    explicit TRegistruOds(std::unique_ptr<TArhiva> arhiva)
        : TRegistruDeCalcul(arhiva->Fisier()) {
        // The manifest is checked before content.xml, so an encrypted document gets the password
        // message instead of an XML error from its ciphered content.
        const QString manifest = QStringLiteral("META-INF/manifest.xml");
        if (arhiva->Are(manifest) && AreCriptare(arhiva->Citeste(manifest)))
            throw Eroare(MesajFisierCuParola(Fisier()));
        // This part holds every sheet; it is kept for the later sheet reads, so the archive is
        // released once the constructor ends.
        continut_ = arhiva->Citeste(QStringLiteral("content.xml"));
        TXml xml(continut_);
        while (!xml.atEnd()) {
            // Tables are counted and named in document order; skipping each one means a table
            // nested inside another is neither counted nor named.
            if (xml.readNext() == QXmlStreamReader::StartElement && Este(xml, NsTable, u"table")) {
                AdaugaFoaia(xml.attributes().value(NsTable, QLatin1StringView("name")).toString());
                // The skip passes through TXml, so the depth limit still applies inside a table
                // that is passed over.
                xml.skipCurrentElement();
            }
        }
        VerificaXml(xml, Fisier(), QStringLiteral("content.xml"));
        if (numeFoi_.isEmpty())
            throw Eroare(MesajFisierGol(Fisier()));
    }

protected:
    // An index beyond the last table reads nothing and returns an empty sheet.
    TFoaieCitita CitesteFoaia(int index) override {
        TXml xml(continut_);
        TFoaieCitita foaie;
        int tabel = -1;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || !Este(xml, NsTable, u"table"))
                continue;
            // For index 2, the first two tables are skipped whole, and the third is read.
            if (++tabel < index) {
                xml.skipCurrentElement();
                continue;
            }
            CitesteTabelul(xml, foaie);
            break;
        }
        VerificaXml(xml, Fisier(), QStringLiteral("content.xml"));
        return foaie;
    }

private:
    // Any <manifest:encryption-data> element anywhere in the manifest means the document is
    // encrypted.
    static bool AreCriptare(const QByteArray& manifest) {
        TXml xml(manifest);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                Este(xml, NsManifest, u"encryption-data"))
                return true;
        return false;
    }

    // The rows of the table the reader stands on, to its end; rows may be grouped.
    static void CitesteTabelul(TXml& xml, TFoaieCitita& foaie) {
        // Rows are zero-based; each <table:row> advances by its repeat count, so a row repeated 3
        // times starting at 0 makes the next row 3.
        qint64 rand = 0;
        int adancime = 1;
        while (adancime > 0 && !xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement) {
                --adancime;
                continue;
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            // A missing repeat count means 1; the count is limited to RepetareMaxima, and a value
            // above it raises an error.
            if (Este(xml, NsTable, u"table-row")) {
                const qint64 repetari = NumarAtribut(
                    xml, xml.attributes().value(NsTable, QLatin1StringView("number-rows-repeated")),
                    1, RepetareMaxima);
                // The repeat count goes on to Pune instead of the row being read again, so a large
                // repetition costs a single read here.
                CitesteRandul(xml, foaie, rand, repetari);
                rand += repetari;
            } else if (Este(xml, NsTable, u"table-header-rows") ||
                       Este(xml, NsTable, u"table-rows") ||
                       Este(xml, NsTable, u"table-row-group")) {
                // Row groups are entered rather than skipped, so rows inside them are read; their
                // end elements bring the depth back down.
                ++adancime;
            } else {
                // Columns and any other element are consumed whole, keeping the depth count to the
                // table's own level.
                xml.skipCurrentElement();
            }
        }
    }

    // Called with the reader on the row's start; cells and other children are consumed to their
    // ends, so the first end element seen is the row's own.
    static void CitesteRandul(TXml& xml, TFoaieCitita& foaie, qint64 rand, qint64 repetari) {
        qint64 coloana = 0;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            // The first end element here is always the row's, since every child below is read
            // through to its end.
            if (token == QXmlStreamReader::EndElement)
                return;
            if (token != QXmlStreamReader::StartElement)
                continue;
            if (Este(xml, NsTable, u"table-cell") || Este(xml, NsTable, u"covered-table-cell")) {
                const qint64 coloane = NumarAtribut(
                    xml,
                    xml.attributes().value(NsTable, QLatin1StringView("number-columns-repeated")),
                    1, RepetareMaxima);
                // Both repetitions are passed to Pune as counts; for a covered cell the content,
                // usually empty, is taken in the same way.
                foaie.Pune(rand, coloana, CelulaOds(xml), repetari, coloane);
                coloana += coloane;
            } else {
                xml.skipCurrentElement();
            }
        }
    }

    // The unpacked content.xml, parsed from the start on every sheet read.
    QByteArray continut_;
};
} // namespace

// Tells .ods from .xlsx by the parts the archive holds, not by the file's extension.
std::unique_ptr<TRegistruDeCalcul> DeschideArhiva(const QString& fisier) {
    auto arhiva = std::make_unique<TArhiva>(fisier);
    const QString mimetype = QStringLiteral("mimetype");
    // An OpenDocument file names its kind in "mimetype"; a text document, for instance, is refused
    // with its declared type, cut to 100 bytes.
    if (arhiva->Are(mimetype)) {
        const QByteArray tip = arhiva->Citeste(mimetype).trimmed();
        // startsWith also accepts a longer type beginning with the spreadsheet type, such as a
        // template's.
        if (!tip.startsWith("application/vnd.oasis.opendocument.spreadsheet"))
            FisierDeteriorat(fisier,
                             QStringLiteral("documentul OpenDocument nu este o foaie de calcul, "
                                            "ci %1")
                                 .arg(QString::fromUtf8(tip.left(100))));
        return std::make_unique<TRegistruOds>(std::move(arhiva));
    }
    // Without "mimetype", content.xml is enough to read the archive as OpenDocument.
    if (arhiva->Are(QStringLiteral("content.xml")))
        return std::make_unique<TRegistruOds>(std::move(arhiva));
    // [Content_Types].xml marks an Office Open XML package.
    if (arhiva->Are(QStringLiteral("[Content_Types].xml")))
        return std::make_unique<TRegistruXlsx>(std::move(arhiva));
    // FisierDeteriorat is [[noreturn]], so the function never reaches its end without returning.
    FisierDeteriorat(fisier, QStringLiteral("arhiva zip nu contine o foaie de calcul"));
}
