/*
 * Keeps one high-resolution QPrinter for the whole run, made on first use, together with the name
 * of the printer it is set to. Every printer query goes through a replaceable TSistemImprimante
 * that lists the printers, gives the default and points a QPrinter at one by name. The functions
 * that read or change the name call ImprimantaCurenta first, so the printer and its name are
 * settled before either is used.
 */
#include "print/Imprimanta.h"

#include "print/SetariImprimanta.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
std::unique_ptr<TSistemImprimante>& Sistem() {
    static std::unique_ptr<TSistemImprimante> sistem = std::make_unique<TSistemImprimante>();
    return sistem;
}

std::unique_ptr<QPrinter>& Curenta() {
    static std::unique_ptr<QPrinter> imprimanta;
    return imprimanta;
}

QString& NumeCurenta() {
    static QString nume;
    return nume;
}
} // namespace

QStringList TSistemImprimante::Nume() const {
    return QPrinterInfo::availablePrinterNames();
}

QString TSistemImprimante::Implicita() const {
    return QPrinterInfo::defaultPrinterName();
}

void TSistemImprimante::Selecteaza(QPrinter& imprimanta, const QString& nume) const {
    imprimanta.setOutputFormat(QPrinter::NativeFormat);
    imprimanta.setPrinterName(nume);
}

const TSistemImprimante& SistemImprimante() {
    return *Sistem();
}

std::unique_ptr<TSistemImprimante>
InlocuiesteSistemImprimante(std::unique_ptr<TSistemImprimante> sistem) {
    // The printer built under the old system is dropped, so the next ImprimantaCurenta chooses a
    // name from the new one; the old system goes back to the caller.
    Curenta().reset();
    return std::exchange(Sistem(), std::move(sistem));
}

QPrinter& ImprimantaCurenta() {
    if (!Curenta()) {
        Curenta() = std::make_unique<QPrinter>(QPrinter::HighResolution);
        const QStringList nume = SistemImprimante().Nume();
        const QString inregistrata = ImprimantaInregistrata().Nume;
        // For example, with printers {"A","B"}: a registered "B" is kept, while a registered "C"
        // or an empty name falls back to the system default.
        NumeCurenta() = nume.contains(inregistrata) && !inregistrata.isEmpty()
                            ? inregistrata
                            : SistemImprimante().Implicita();
        // With no default the name stays empty and the QPrinter keeps whatever Qt chose for it.
        if (!NumeCurenta().isEmpty())
            SistemImprimante().Selecteaza(*Curenta(), NumeCurenta());
    }
    return *Curenta();
}

void SeteazaImprimantaCurenta(const QString& nume) {
    // The printer is made first; otherwise its lazy creation would run after this call and replace
    // the chosen name with the registered one.
    QPrinter& imprimanta = ImprimantaCurenta();
    SistemImprimante().Selecteaza(imprimanta, nume);
    NumeCurenta() = nume;
}

QString NumeImprimantaCurenta() {
    // Called only for its side effect, so that the name is settled before it is returned.
    ImprimantaCurenta();
    return NumeCurenta();
}

int IndexImprimantaCurenta() {
    // -1 when the name is not among the listed printers, for instance when it is empty.
    return int(SistemImprimante().Nume().indexOf(NumeImprimantaCurenta()));
}

void ElibereazaImprimantaCurenta() {
    // A name set through SeteazaImprimantaCurenta is lost too: the next ImprimantaCurenta chooses
    // the name again.
    Curenta().reset();
}

void PregatesteImprimanta(bool portret) {
    QPrinter& imprimanta = ImprimantaCurenta();
    imprimanta.setPageOrientation(portret ? QPageLayout::Portrait : QPageLayout::Landscape);
    imprimanta.setPageSize(QPageSize(QPageSize::A4));
    imprimanta.setColorMode(QPrinter::GrayScale);
}
