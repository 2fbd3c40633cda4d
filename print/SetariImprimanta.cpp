/*
 * Keeps the printer settings record under one key of the user's store: one comma-separated "all"
 * value holds the flags, feed mode, four offsets and the printer name and index, and two separate
 * values hold the front and back orientation. Constructors read the record (or skip reading) and
 * register the first live object as the current one; the destructor unregisters it and writes
 * everything back. Numbers go through the user's locale without group marks, so a written real
 * reads back in the same locale. ImprimantaInregistrata reads only the completed flag and printer
 * name, without building an object.
 */
#include "print/SetariImprimanta.h"

#include "settings/RegistruUtilizator.h"
#include "settings/TextCuVirgule.h"
#include "util/Eroare.h"

#include <QLocale>

namespace {
// A function-local static, so the pointer starts null before any constructor uses it, whatever
// order static objects are created in.
TAllStuffReg*& Curente() {
    static TAllStuffReg* setari = nullptr;
    return setari;
}

const QString ValoareAll = QStringLiteral("all");
const QString ValoareFata = QStringLiteral("OglindescFata");
const QString ValoareVerso = QStringLiteral("OglindescVerso");

QString Bool(bool valoare) {
    return valoare ? QStringLiteral("1") : QStringLiteral("0");
}

QLocale LocalUtilizator() {
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    return local;
}
} // namespace

QString RealInText(double valoare) {
    // 15 significant digits in 'g' form, e.g. 12.5 gives "12.5" or "12,5" depending on the
    // locale's decimal mark.
    return LocalUtilizator().toString(valoare, 'g', 15);
}

double TextInReal(const QString& text) {
    bool ok = false;
    const double valoare = LocalUtilizator().toDouble(text.trimmed(), &ok);
    if (!ok)
        throw Eroare(QStringLiteral("\"%1\" nu este un numar.").arg(text));
    return valoare;
}

int TextInIntreg(const QString& text) {
    bool ok = false;
    // Integers are parsed with toInt, not the locale, so surrounding spaces are tolerated but any
    // other character, including a decimal mark, fails.
    const int valoare = text.trimmed().toInt(&ok);
    if (!ok)
        throw Eroare(QStringLiteral("\"%1\" nu este un numar intreg.").arg(text));
    return valoare;
}

TAllStuffReg* SetariCurente() {
    return Curente();
}

TImprimantaInregistrata ImprimantaInregistrata() {
    const auto all = TCheieRegistru(TAllStuffReg::CaleCheie()).CitesteText(ValoareAll);
    const QStringList elemente = CitesteTextCuVirgule(all.value_or(QString()));
    // Element 10 holds the printer name, so a record of 10 elements or fewer gives the defaults:
    // not configured and no name.
    if (elemente.size() <= 10)
        return {};
    return {elemente[1] == u"1", elemente[10]};
}

QString TAllStuffReg::CaleCheie() {
    return QStringLiteral("SOFTWARE\\Tirvana\\Florandi\\%1\\Certaliv").arg(2009);
}

TAllStuffReg::TAllStuffReg() {
    // Citeste runs before registering, so a record that fails to parse throws out of the
    // constructor and never becomes current.
    Citeste();
    if (!Curente())
        Curente() = this;
}

TAllStuffReg::TAllStuffReg(FaraCitire) {
    if (!Curente())
        Curente() = this;
}

TAllStuffReg::~TAllStuffReg() {
    // Unregistering comes before Scrie, so a write that throws still leaves no pointer to a
    // destroyed object.
    if (Curente() == this)
        Curente() = nullptr;
    try {
        Scrie();
    } catch (const std::exception& e) {
        // A destructor cannot report; the store refused (a damaged file is left as it is).
        qWarning("%s", e.what());
    }
}

void TAllStuffReg::Citeste() {
    TCheieRegistru cheie(CaleCheie());
    if (const auto all = cheie.CitesteText(ValoareAll)) {
        const QStringList elemente = CitesteTextCuVirgule(*all);
        // A missing element throws instead of falling back to a default; fields read before it
        // keep the values just read.
        const auto element = [&](int index) {
            if (index >= elemente.size())
                throw Eroare(
                    QStringLiteral("Setarilor imprimantei le lipseste elementul %1.").arg(index));
            return elemente[index];
        };
        Configurat = element(1) == u"1";
        PartiOpuse = element(2) == u"1";
        OglindaOrizontala = element(3) == u"1";
        OglindaVerticala = element(4) == u"1";
        // Narrowed to quint8, which keeps only the low 8 bits, e.g. 257 becomes 1.
        ModAlimentare = quint8(TextInIntreg(element(5)));
        StangaFata = TextInReal(element(6));
        SusFata = TextInReal(element(7));
        StangaVerso = TextInReal(element(8));
        SusVerso = TextInReal(element(9));
        NumeImprimanta = element(10);
        IndexImprimanta = TextInIntreg(element(11));
    }
    // Read even when "all" is absent; a missing value means "*", not decided.
    OglindescFata = cheie.CitesteText(ValoareFata).value_or(QStringLiteral("*"));
    OglindescVerso = cheie.CitesteText(ValoareVerso).value_or(QStringLiteral("*"));
}

void TAllStuffReg::Scrie() const {
    TCheieRegistru cheie(CaleCheie());
    // The order must match the indices Citeste reads; element 0 is written as "0" and Citeste
    // never looks at it.
    cheie.ScrieText(
        ValoareAll,
        ScrieTextCuVirgule({QStringLiteral("0"), Bool(Configurat), Bool(PartiOpuse),
                            Bool(OglindaOrizontala), Bool(OglindaVerticala),
                            QString::number(ModAlimentare), RealInText(StangaFata),
                            RealInText(SusFata), RealInText(StangaVerso), RealInText(SusVerso),
                            NumeImprimanta, QString::number(IndexImprimanta)}));
    cheie.ScrieText(ValoareFata, OglindescFata);
    cheie.ScrieText(ValoareVerso, OglindescVerso);
    cheie.Salveaza();
}

QString TAllStuffReg::Oglindesc(int pagina) const {
    if (pagina == 0)
        return OglindescFata;
    if (pagina == 1)
        return OglindescVerso;
    // Any page other than 0 or 1 reads as "*", and SeteazaOglindesc ignores it.
    return QStringLiteral("*");
}

void TAllStuffReg::SeteazaOglindesc(int pagina, const QString& valoare) {
    if (pagina == 0)
        OglindescFata = valoare;
    else if (pagina == 1)
        OglindescVerso = valoare;
}
