#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// The value types a grid column expects, in their fixed order.
enum class TQebTipDeDateColoana {
    atCurrency,
    atInteger,
    atIntegerDouaZecimale,
    atString,
    atDataScurtFaraAn,
    atDataScurtCuAn,
    atDataLung,
    atAuto, // no value
    atAsk,
    atCurrency4Zecimale
};

// The type's name in messages about a column ("Currency", ..., "atCurrency4Zecimale").
QString NumeTipColoana(TQebTipDeDateColoana tip);
// The type's name in messages about a value: the four-decimal currency, last in the order,
// shows as "#9".
QString NumeTipValoare(TQebTipDeDateColoana tip);

bool EsteTipData(TQebTipDeDateColoana tip);
// Whether a value of one type can be read as the other: its own type, the two currencies as
// each other, any date kind as any other.
bool TipuriConvertibile(TQebTipDeDateColoana tipValoare, TQebTipDeDateColoana tipCerut);

// One typed value of a grid cell. Amounts are 64-bit integers with implied decimals: currency
// with 4 (-1234567.891 is -12345678910), the two-decimal integer with 2.
class TQebValoareDate {
public:
    TQebTipDeDateColoana Tip() const { return tip_; }
    const QVariant& Valoare() const { return valoare_; }

    void SetCurrency(qint64 valoareX10000);
    void SetCurrency4Zecimale(qint64 valoareX10000);
    void SetInteger(qint64 valoare);
    void SetIntegerDouaZecimale(qint64 valoareX100);
    void SetString(const QString& text);
    void SetDataScurtFaraAn(const QDate& data);
    void SetDataScurtCuAn(const QDate& data);
    void SetDataLung(const QDate& data);
    // Back to no value.
    void Goleste();

    // The value read as `tipCerut`: "Tip incorect: ..." when the stored type cannot be read so,
    // "Nu stiu face conversia" for a type that holds no value.
    QVariant Citeste(TQebTipDeDateColoana tipCerut) const;
    qint64 AsCurrency() const;
    qint64 AsCurrency4Zecimale() const;
    qint64 AsInteger() const;
    qint64 AsIntegerDouaZecimale() const;
    QString AsString() const;
    QDate AsData() const;

    // The same value stored as `tip`, where the two types convert; unchanged otherwise.
    TQebValoareDate ConvertitLa(TQebTipDeDateColoana tip) const;

private:
    void Seteaza(TQebTipDeDateColoana tip, QVariant valoare);

    TQebTipDeDateColoana tip_ = TQebTipDeDateColoana::atAuto;
    QVariant valoare_;
};

// The text a cell shows for a value in a column of type `tipColoana` named `numeColoana`:
// "!NoData!" without a value, "Nepotrivire de date ..." for a value the column does not accept,
// then the format of the column's type (of the value's for atAuto and atAsk columns).
QString TextValoare(const TQebValoareDate& valoare, TQebTipDeDateColoana tipColoana,
                    const QString& numeColoana);
