// Comma- or semicolon-separated text (.csv) as spreadsheet programs export it: fields in
// double quotes may hold separators, line breaks and doubled quotes; UTF-8 with or without its
// byte order mark, or else Windows-1250.

#include "excel/Cititoare.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace {
QString Decodeaza(const QString& fisier, const QByteArray& continut) {
    const qsizetype zero = continut.indexOf('\0');
    if (zero >= 0)
        FisierDeteriorat(
            fisier, QStringLiteral("nu este un fisier text: octetul 0 la pozitia %1").arg(zero));
    QByteArrayView date(continut);
    if (date.startsWith("\xEF\xBB\xBF"))
        date = date.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(date);
    if (!utf8.hasError())
        return text;
    QStringDecoder cp1250("windows-1250");
    if (!cp1250.isValid())
        FisierDeteriorat(fisier, QStringLiteral("textul nu este UTF-8, iar codarea Windows-1250 "
                                                "nu este disponibila"));
    return cp1250.decode(date);
}

// The separator: of ";" and ",", the one found more often outside quotes on the first line
// that holds either (a semicolon on a tie, the separator of Romanian settings).
QChar Separator(const QString& text) {
    int virgule = 0;
    int punctVirgule = 0;
    bool inGhilimele = false;
    for (const QChar c : text) {
        if (c == u'"')
            inGhilimele = !inGhilimele;
        else if (!inGhilimele && (c == u'\n' || c == u'\r') && virgule + punctVirgule > 0)
            break;
        else if (!inGhilimele && c == u',')
            ++virgule;
        else if (!inGhilimele && c == u';')
            ++punctVirgule;
    }
    return punctVirgule >= virgule && punctVirgule > 0 ? u';' : u',';
}

class TRegistruCsv : public TRegistruDeCalcul {
public:
    TRegistruCsv(const QString& fisier, const QByteArray& continut)
        : TRegistruDeCalcul(fisier) {
        const QString text = Decodeaza(fisier, continut);
        const QChar separator = Separator(text);
        qint64 rand = 0;
        qint64 coloana = 0;
        qint64 linie = 1;
        QString camp;
        bool citat = false; // the field began with a quote
        qint64 linieCitat = 0;
        const auto incheieCamp = [&] {
            foaie_.Pune(rand, coloana, TCelulaExcel::DinText(camp));
            camp.clear();
            citat = false;
            ++coloana;
        };
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (citat && linieCitat > 0) {
                // Inside quotes: "" is one quote, a lone quote ends the quoted part.
                if (c == u'"') {
                    if (i + 1 < text.size() && text[i + 1] == u'"') {
                        camp += u'"';
                        ++i;
                    } else {
                        linieCitat = 0;
                    }
                } else {
                    if (c == u'\n')
                        ++linie;
                    camp += c;
                }
            } else if (c == u'"' && camp.isEmpty() && !citat) {
                citat = true;
                linieCitat = linie;
            } else if (c == separator) {
                incheieCamp();
            } else if (c == u'\r' || c == u'\n') {
                if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                    ++i;
                incheieCamp();
                ++rand;
                coloana = 0;
                ++linie;
            } else {
                camp += c;
            }
        }
        if (citat && linieCitat > 0)
            FisierDeteriorat(fisier, QStringLiteral("ghilimelele deschise pe linia %1 nu se mai "
                                                    "inchid")
                                         .arg(linieCitat));
        if (!camp.isEmpty() || citat || coloana > 0)
            incheieCamp();
        AdaugaFoaia(QFileInfo(fisier).completeBaseName());
    }

protected:
    TFoaieCitita CitesteFoaia(int) override { return foaie_; }

private:
    TFoaieCitita foaie_;
};
} // namespace

std::unique_ptr<TRegistruDeCalcul> DeschideCsv(const QString& fisier, const QByteArray& continut) {
    return std::make_unique<TRegistruCsv>(fisier, continut);
}
