/*
 * Loads a settings object's persistent properties from a key of the user's store and saves them
 * back. TQebRTTIShell collects the properties of the object's class and all its ancestors into one
 * list sorted by name without regard to case. Incarca and Salveaza walk that list by index,
 * reading or writing each integer-like or text-like property through its Citeste and Scrie
 * functions. Properties of any other kind are skipped in both directions.
 */
#include "settings/ObiectRegistru.h"

#include "settings/RegistruUtilizator.h"

#include <algorithm>

bool EsteDeTipIntreg(TipProprietate tip) {
    return tip == TipProprietate::Integer || tip == TipProprietate::Enumeration ||
           tip == TipProprietate::Set || tip == TipProprietate::Int64;
}

bool EsteDeTipText(TipProprietate tip) {
    return tip == TipProprietate::Char || tip == TipProprietate::String ||
           tip == TipProprietate::WChar || tip == TipProprietate::LString ||
           tip == TipProprietate::WString;
}

TQebRTTIShell::TQebRTTIShell(TQebRegistryClass& obiect)
    : obiect_(obiect) {
    const auto inainte = [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    };
    // The walk starts at the most-derived class, and a name already listed is skipped, so a
    // derived property hides an ancestor's. For example, a derived "Latime" hides a base "latime".
    for (const TClasaPersistenta* clasa = &obiect.Clasa(); clasa; clasa = clasa->Parinte) {
        for (const TProprietatePersistenta& p : clasa->Proprietati) {
            auto loc = std::lower_bound(proprietati_.begin(), proprietati_.end(), p.Nume,
                                        [&](const TProprietatePersistenta* q, const QString& nume) {
                                            return inainte(q->Nume, nume);
                                        });
            // lower_bound returns the first entry not before p.Nume. If p.Nume is not before that
            // entry either, the two names are equal ignoring case.
            if (loc != proprietati_.end() && !inainte(p.Nume, (*loc)->Nume))
                continue;
            proprietati_.insert(loc, &p);
        }
    }
}

QVariant TQebRTTIShell::GetValue(int index) const {
    return proprietati_.at(size_t(index))->Citeste(obiect_);
}

void TQebRTTIShell::SetValue(int index, const QVariant& valoare) {
    proprietati_.at(size_t(index))->Scrie(obiect_, valoare);
}

void TQebRegistryClass::Incarca() {
    TQebRTTIShell shell(*this);
    TCheieRegistru cheie(caleCheie_);
    for (int i = 0; i < shell.Count(); ++i) {
        const QString nume = shell.PropName(i);
        const TipProprietate tip = shell.PropKind(i);
        // A value of the other type is taken when it converts cleanly, else ignored.
        if (EsteDeTipIntreg(tip)) {
            if (auto numar = cheie.CitesteNumar(nume)) {
                shell.SetValue(i, *numar);
            } else if (auto text = cheie.CitesteText(nume)) {
                bool ok = false;
                // Trimming lets " 42 " load as 42. A text such as "abc" leaves ok false, and the
                // property keeps its current value.
                const qint32 numarDinText = text->trimmed().toInt(&ok);
                if (ok)
                    shell.SetValue(i, numarDinText);
            }
        } else if (EsteDeTipText(tip)) {
            if (auto text = cheie.CitesteText(nume))
                shell.SetValue(i, *text);
            else if (auto numar = cheie.CitesteNumar(nume))
                shell.SetValue(i, QString::number(*numar));
        }
    }
}

void TQebRegistryClass::Salveaza() const {
    // The shell needs a non-const object, but only GetValue is called through it here, so nothing
    // is written to the object.
    TQebRTTIShell shell(const_cast<TQebRegistryClass&>(*this));
    TCheieRegistru cheie(caleCheie_);
    for (int i = 0; i < shell.Count(); ++i) {
        const TipProprietate tip = shell.PropKind(i);
        // The store keeps only 32-bit numbers, so Int64 values are narrowed to qint32 before
        // writing.
        if (EsteDeTipIntreg(tip))
            cheie.ScrieNumar(shell.PropName(i), qint32(shell.GetValue(i).toLongLong()));
        else if (EsteDeTipText(tip))
            cheie.ScrieText(shell.PropName(i), shell.GetValue(i).toString());
    }
    // Without this call the writes reach the file only unchecked, when the key is destroyed.
    cheie.Salveaza();
}
