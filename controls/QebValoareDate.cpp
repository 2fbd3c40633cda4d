/*
 * Holds a cell value as a type tag plus a QVariant, and turns it into display text. The setters
 * store raw numbers, text or dates under a tag. Both money types are stored as integers scaled by
 * 10000, and two-decimal integers are scaled by 100. Every reader goes through Citeste, which
 * throws unless the requested type is the same as the stored one, or both are money types, or both
 * are date types. Citeste then returns the raw variant. TextValoare formats a value for a column:
 * it first checks the pair against the column's type, and when the column has no type it formats
 * by the value's own type.
 */
#include "controls/QebValoareDate.h"

#include "util/Cuvinte.h"
#include "util/DateText.h"
#include "util/Eroare.h"

namespace {
using enum TQebTipDeDateColoana;

bool FaraValoare(TQebTipDeDateColoana tip) {
    // atAuto and atAsk carry no value, and Goleste stores atAuto with an empty variant.
    return tip == atAuto || tip == atAsk;
}

bool EsteMoneda(TQebTipDeDateColoana tip) {
    return tip == atCurrency || tip == atCurrency4Zecimale;
}

// The pairs a column takes besides its own type.
bool ColoanaAcceptaTipul(TQebTipDeDateColoana coloana, TQebTipDeDateColoana valoare) {
    // Besides equal types, a text column takes two-decimal money, a money column takes text, and a
    // four-decimal column takes two-decimal money. A two-decimal column still rejects four-decimal
    // money.
    return coloana == valoare || (coloana == atString && valoare == atCurrency) ||
           (coloana == atCurrency && valoare == atString) ||
           (coloana == atCurrency4Zecimale && valoare == atCurrency);
}

[[noreturn]] void NuPotConverti() {
    throw Eroare(QStringLiteral("Nu pot converti la string!"));
}

QString DouaZecimale(qint64 valoareX100) {
    // The magnitude without the overflow of negating the smallest 64-bit integer.
    const quint64 modul =
        valoareX100 < 0 ? quint64(0) - quint64(valoareX100) : quint64(valoareX100);
    // For example, -12345 gives "-123,45" and 5 gives "0,05".
    return (valoareX100 < 0 ? QStringLiteral("-") : QString()) + QString::number(modul / 100) +
           u',' + QString::number(modul % 100).rightJustified(2, u'0');
}

QString TextData(const TQebValoareDate& valoare, QString (*formatare)(const QDate&)) {
    // Throws both for a non-date tag and for an invalid date stored under a date tag.
    if (!EsteTipData(valoare.Tip()) || !valoare.Valoare().toDate().isValid())
        NuPotConverti();
    return formatare(valoare.Valoare().toDate());
}

QString TextMoneda(const TQebValoareDate& valoare, int zecimale) {
    return FormateazaValoare(zecimale, valoare.Valoare().toLongLong());
}
} // namespace

QString NumeTipColoana(TQebTipDeDateColoana tip) {
    switch (tip) {
    case atCurrency:
        return QStringLiteral("Currency");
    case atInteger:
        return QStringLiteral("Integer");
    case atIntegerDouaZecimale:
        return QStringLiteral("Integer2Z");
    case atString:
        return QStringLiteral("String");
    case atDataScurtFaraAn:
        return QStringLiteral("DataCalendar1");
    case atDataScurtCuAn:
        return QStringLiteral("DataCalendar2");
    case atDataLung:
        return QStringLiteral("DataCalendar3");
    case atAuto:
        return QStringLiteral("Auto");
    case atAsk:
        return QStringLiteral("Ask");
    case atCurrency4Zecimale:
        return QStringLiteral("atCurrency4Zecimale");
    }
    // A tag outside the listed cases is named by "#" and its number.
    return u'#' + QString::number(int(tip));
}

QString NumeTipValoare(TQebTipDeDateColoana tip) {
    // In value error messages, the four-decimal money type is shown only by its number.
    return tip == atCurrency4Zecimale ? u'#' + QString::number(int(tip)) : NumeTipColoana(tip);
}

bool EsteTipData(TQebTipDeDateColoana tip) {
    return tip == atDataScurtFaraAn || tip == atDataScurtCuAn || tip == atDataLung;
}

bool TipuriConvertibile(TQebTipDeDateColoana tipValoare, TQebTipDeDateColoana tipCerut) {
    // For example, two-decimal and four-decimal money convert into each other, but integer and
    // two-decimal integer do not.
    return tipValoare == tipCerut || (EsteMoneda(tipValoare) && EsteMoneda(tipCerut)) ||
           (EsteTipData(tipValoare) && EsteTipData(tipCerut));
}

// ---------------------------------------------------------------------------------------------

void TQebValoareDate::Seteaza(TQebTipDeDateColoana tip, QVariant valoare) {
    tip_ = tip;
    valoare_ = std::move(valoare);
}

void TQebValoareDate::SetCurrency(qint64 valoareX10000) {
    Seteaza(atCurrency, valoareX10000);
}

void TQebValoareDate::SetCurrency4Zecimale(qint64 valoareX10000) {
    Seteaza(atCurrency4Zecimale, valoareX10000);
}

void TQebValoareDate::SetInteger(qint64 valoare) {
    Seteaza(atInteger, valoare);
}

void TQebValoareDate::SetIntegerDouaZecimale(qint64 valoareX100) {
    Seteaza(atIntegerDouaZecimale, valoareX100);
}

void TQebValoareDate::SetString(const QString& text) {
    Seteaza(atString, text);
}

void TQebValoareDate::SetDataScurtFaraAn(const QDate& data) {
    Seteaza(atDataScurtFaraAn, data);
}

void TQebValoareDate::SetDataScurtCuAn(const QDate& data) {
    Seteaza(atDataScurtCuAn, data);
}

void TQebValoareDate::SetDataLung(const QDate& data) {
    Seteaza(atDataLung, data);
}

void TQebValoareDate::Goleste() {
    Seteaza(atAuto, QVariant());
}

QVariant TQebValoareDate::Citeste(TQebTipDeDateColoana tipCerut) const {
    // Rejects the no-value types, and any tag below 0 or above the number of atCurrency4Zecimale.
    if (FaraValoare(tipCerut) || int(tipCerut) < 0 || int(tipCerut) > int(atCurrency4Zecimale))
        throw Eroare(QStringLiteral("Nu stiu face conversia"));
    if (!TipuriConvertibile(tip_, tipCerut))
        throw Eroare(QStringLiteral("Tip incorect: Am date de tipul ") + NumeTipValoare(tip_) +
                     QStringLiteral(" - nu pot citi cu tipul ") + NumeTipValoare(tipCerut));
    // The variant comes back unscaled, so reading one money type as the other returns the stored
    // integer as it is.
    return valoare_;
}

qint64 TQebValoareDate::AsCurrency() const {
    return Citeste(atCurrency).toLongLong();
}

qint64 TQebValoareDate::AsCurrency4Zecimale() const {
    return Citeste(atCurrency4Zecimale).toLongLong();
}

qint64 TQebValoareDate::AsInteger() const {
    return Citeste(atInteger).toLongLong();
}

qint64 TQebValoareDate::AsIntegerDouaZecimale() const {
    return Citeste(atIntegerDouaZecimale).toLongLong();
}

QString TQebValoareDate::AsString() const {
    return Citeste(atString).toString();
}

QDate TQebValoareDate::AsData() const {
    // A value that is not a date is read as atDataLung, which then throws the "Tip incorect"
    // error.
    return Citeste(EsteTipData(tip_) ? tip_ : atDataLung).toDate();
}

TQebValoareDate TQebValoareDate::ConvertitLa(TQebTipDeDateColoana tip) const {
    TQebValoareDate rezultat = *this;
    // The tag changes only when both sides hold a value and the types convert. Otherwise an
    // unchanged copy is returned, without throwing.
    if (!FaraValoare(tip) && !FaraValoare(tip_) && TipuriConvertibile(tip_, tip))
        rezultat.tip_ = tip;
    return rezultat;
}

// ---------------------------------------------------------------------------------------------

QString TextValoare(const TQebValoareDate& valoare, TQebTipDeDateColoana tipColoana,
                    const QString& numeColoana) {
    const TQebTipDeDateColoana tipValoare = valoare.Tip();
    // A value with no data shows "!NoData!" in any column, before any type check.
    if (FaraValoare(tipValoare))
        return QStringLiteral("!NoData!");
    TQebTipDeDateColoana tipText = tipColoana;
    // A column with no type of its own formats the value by the value's own type.
    if (FaraValoare(tipColoana))
        tipText = tipValoare;
    else if (!ColoanaAcceptaTipul(tipColoana, tipValoare))
        throw Eroare(QStringLiteral("Nepotrivire de date cand citesc coloana %1: Am primit %2, "
                                    "asteptam %3")
                         .arg(numeColoana, NumeTipColoana(tipValoare), NumeTipColoana(tipColoana)));

    switch (tipText) {
    case atCurrency:
        // A money column that holds text shows the text unchanged.
        if (tipValoare == atString)
            return valoare.Valoare().toString();
        if (tipValoare != atCurrency)
            NuPotConverti();
        return TextMoneda(valoare, 2);
    case atInteger:
        if (tipValoare != atInteger)
            NuPotConverti();
        return QString::number(valoare.Valoare().toLongLong());
    case atIntegerDouaZecimale:
        if (tipValoare != atIntegerDouaZecimale)
            NuPotConverti();
        return DouaZecimale(valoare.Valoare().toLongLong());
    case atString:
        if (tipValoare == atString)
            return valoare.Valoare().toString();
        if (tipValoare == atCurrency)
            return TextMoneda(valoare, 2);
        if (tipValoare == atCurrency4Zecimale)
            return TextMoneda(valoare, 4);
        // NuPotConverti never returns, so this case cannot fall through into the date cases.
        NuPotConverti();
    case atDataScurtFaraAn:
        return TextData(valoare, ZiSiLuna);
    case atDataScurtCuAn:
        return TextData(valoare, ZiLunaSiAn);
    case atDataLung:
        return TextData(valoare, DataCuLunaInLitere);
    case atCurrency4Zecimale:
        if (tipValoare == atString)
            return valoare.Valoare().toString();
        // A four-decimal column shows either money type with 4 decimals.
        if (!EsteMoneda(tipValoare))
            NuPotConverti();
        return TextMoneda(valoare, 4);
    case atAuto:
    case atAsk:
        break;
    }
    // A value with no data has already returned above, so this line is reached only for a tag
    // outside the listed cases.
    throw Eroare(QStringLiteral("Bug! Nu stiu citi tipul de date: TipDeDateDeAnalizat=") +
                 QString::number(int(tipText)));
}
