#pragma once

#include "print/Imprimanta.h"
#include "settings/RegistruUtilizator.h"

#include <QLocale>
#include <QPrinter>
#include <QRegularExpression>
#include <QStringList>

// Printers that print into PDF files named after them, with no unprintable margins.
class ImprimantePdf : public TSistemImprimante {
public:
    ImprimantePdf(QString dosar, QStringList nume)
        : dosar_(std::move(dosar))
        , nume_(std::move(nume)) {}
    QStringList Nume() const override { return nume_; }
    QString Implicita() const override { return nume_.value(0); }
    void Selecteaza(QPrinter& imprimanta, const QString& nume) const override {
        imprimanta.setOutputFormat(QPrinter::PdfFormat);
        imprimanta.setOutputFileName(Fisier(nume));
        imprimanta.setPageMargins(QMarginsF(0, 0, 0, 0));
    }
    QString Fisier(const QString& nume) const {
        return dosar_ + u'/' +
               QString(nume).replace(QRegularExpression(QStringLiteral("\\W")),
                                     QStringLiteral("_")) +
               QStringLiteral(".pdf");
    }

private:
    QString dosar_;
    QStringList nume_;
};

// What the printing tests start from: the settings file in the program folder, Romanian number
// forms and one PDF printer, "Birou", which is returned. OpresteTiparireDeTest undoes it all.
inline ImprimantePdf* PornesteTiparireDeTest(const QString& dosar) {
    SeteazaFisierRegistru(dosar + QStringLiteral("/registru.reg"));
    QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
    auto sistem = std::make_unique<ImprimantePdf>(dosar, QStringList{QStringLiteral("Birou")});
    ImprimantePdf* pdf = sistem.get();
    InlocuiesteSistemImprimante(std::move(sistem));
    return pdf;
}

inline void OpresteTiparireDeTest() {
    InlocuiesteSistemImprimante(std::make_unique<TSistemImprimante>());
    SeteazaFisierRegistru(QString());
    QLocale::setDefault(QLocale::c());
}
