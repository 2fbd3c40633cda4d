/*
 * Builds every message box through CreeazaCutieMesaj, which titles it with the application's
 * display name, captions the standard buttons in Romanian and makes Cancel, or else No, the answer
 * for Enter and Escape. ArataMesaj and AlegeDintre first check the process-wide replacement kept
 * by MesajeInlocuite; when it is set, they return its answer without showing anything.
 * InlocuiesteMesaje swaps in a new replacement and hands back the old one.
 */
#include "util/Mesaje.h"

#include <QApplication>
#include <QPushButton>

namespace {
FunctieMesaj& MesajeInlocuite() {
    // A function-local static is created on its first use, so it exists even when a replacement is
    // installed before any box is shown.
    static FunctieMesaj functie;
    return functie;
}
} // namespace

std::unique_ptr<QMessageBox> CreeazaCutieMesaj(QWidget* parinte, QMessageBox::Icon icon,
                                               const QString& text,
                                               QMessageBox::StandardButtons butoane) {
    auto cutie = std::make_unique<QMessageBox>(icon, QApplication::applicationDisplayName(), text,
                                               butoane, parinte);
    const struct {
        QMessageBox::StandardButton buton;
        const char* text;
    } texte[] = {{QMessageBox::Ok, "Ok"},         {QMessageBox::Yes, "Da"},
                 {QMessageBox::No, "Nu"},         {QMessageBox::Cancel, "Renunt"},
                 {QMessageBox::Save, "Salveaza"}, {QMessageBox::Close, "Inchide"}};
    // Only buttons present in the box are renamed, because button() returns null for the others.
    for (const auto& t : texte)
        if (QAbstractButton* buton = cutie->button(t.buton))
            buton->setText(QString::fromLatin1(t.text));
    // Cancel is tried before No, so when both are offered Cancel wins; the break stops at the
    // first one found.
    for (const QMessageBox::StandardButton sigur : {QMessageBox::Cancel, QMessageBox::No}) {
        if (auto* buton = qobject_cast<QPushButton*>(cutie->button(sigur))) {
            cutie->setDefaultButton(buton);
            cutie->setEscapeButton(buton);
            break;
        }
    }
    return cutie;
}

QMessageBox::StandardButton ArataMesaj(QWidget* parinte, QMessageBox::Icon icon,
                                       const QString& text, QMessageBox::StandardButtons butoane) {
    if (MesajeInlocuite())
        return MesajeInlocuite()(parinte, icon, text, butoane);
    const std::unique_ptr<QMessageBox> cutie = CreeazaCutieMesaj(parinte, icon, text, butoane);
    // exec() runs a modal loop and returns the standard button that closed the box.
    return QMessageBox::StandardButton(cutie->exec());
}

QMessageBox::StandardButton
AlegeDintre(QWidget* parinte, QMessageBox::Icon icon, const QString& text,
            const std::vector<std::pair<QMessageBox::StandardButton, QString>>& butoane) {
    QMessageBox::StandardButtons toate;
    // The flags of all paired buttons are combined, so the box or the replacement receives every
    // one of them.
    for (const auto& [buton, eticheta] : butoane)
        toate |= buton;
    // The replacement sees only the standard buttons and never the caller's captions.
    if (MesajeInlocuite())
        return MesajeInlocuite()(parinte, icon, text, toate);
    const std::unique_ptr<QMessageBox> cutie = CreeazaCutieMesaj(parinte, icon, text, toate);
    // Every button in butoane was created from toate, so button() finds it here.
    for (const auto& [buton, eticheta] : butoane)
        cutie->button(buton)->setText(eticheta);
    return QMessageBox::StandardButton(cutie->exec());
}

bool IntreabaDaNu(QWidget* parinte, const QString& text) {
    return ArataMesaj(parinte, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

QMessageBox::StandardButton IntreabaDaNuRenunt(QWidget* parinte, const QString& text) {
    return ArataMesaj(parinte, QMessageBox::Question, text,
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

FunctieMesaj InlocuiesteMesaje(FunctieMesaj functie) {
    return std::exchange(MesajeInlocuite(), std::move(functie));
}
