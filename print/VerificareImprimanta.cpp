/*
 * Decides before printing whether the printer the wizard recorded can be used: it compares the
 * recorded name with the installed printers and either makes that printer current or shows a
 * warning offering the wizard, a PDF save or giving up. After an accepted wizard the loop reads
 * the record again, so a completed run goes straight back to the check.
 */
#include "print/VerificareImprimanta.h"

#include "print/Imprimanta.h"
#include "print/PrintWiz.h"
#include "print/SetariImprimanta.h"
#include "util/Mesaje.h"

QString MotivImprimantaIndisponibila(const QString& pregatita) {
    const QStringList instalate = SistemImprimante().Nume();
    // Checked first, so with no printer installed the message is the same whether or not a name
    // was recorded.
    if (instalate.isEmpty())
        return QStringLiteral("Pe acest calculator nu este instalata nici o imprimanta.");
    if (pregatita.isEmpty())
        return QStringLiteral("Setarile imprimantei nu pastreaza numele imprimantei pentru care "
                              "a fost pregatita tiparirea.");
    // The name must match an installed one exactly.
    if (!instalate.contains(pregatita))
        return QStringLiteral("Tiparirea a fost pregatita pentru imprimanta \"%1\", care nu este "
                              "instalata acum pe acest calculator.")
            .arg(pregatita);
    return {};
}

bool PregatesteImprimantaInregistrata(QWidget* parinte, const std::function<void()>& salveazaPdf) {
    for (;;) {
        // Read again on each pass, because the wizard writes the record only when it is completed.
        const auto [configurat, pregatita] = ImprimantaInregistrata();
        const bool faraImprimante = SistemImprimante().Nume().isEmpty();
        QString text;
        if (faraImprimante) {
            text = MotivImprimantaIndisponibila(pregatita);
            if (salveazaPdf)
                text += QStringLiteral("\n\nPuteti salva certificatul ca document PDF cu "
                                       "\"Salveaza PDF\".");
        } else if (!configurat) {
            text = QStringLiteral("Configureaza imprimanta");
        } else {
            text = MotivImprimantaIndisponibila(pregatita);
            if (text.isEmpty()) {
                // The current printer is changed only when it differs from the prepared one.
                if (NumeImprimantaCurenta() != pregatita)
                    SeteazaImprimantaCurenta(pregatita);
                return true;
            }
            text += QStringLiteral("\n\nNu tiparesc pe alta imprimanta: marginile si asezarea "
                                   "hartiei au fost stabilite pentru cea pregatita. Pregatiti cu "
                                   "\"Configurare imprimanta\" imprimanta pe care o aveti acum");
            text += salveazaPdf ? QStringLiteral(", sau salvati certificatul ca document PDF cu "
                                                 "\"Salveaza PDF\".")
                                : QStringLiteral(".");
        }
        std::vector<std::pair<QMessageBox::StandardButton, QString>> butoane;
        // The wizard is offered only when some printer is installed, and the PDF choice only when
        // a callback was given.
        if (!faraImprimante)
            butoane.emplace_back(QMessageBox::Yes, QStringLiteral("Configurare imprimanta"));
        if (salveazaPdf)
            butoane.emplace_back(QMessageBox::Save, QStringLiteral("Salveaza PDF"));
        butoane.emplace_back(QMessageBox::Cancel, QStringLiteral("Renunt"));
        switch (AlegeDintre(parinte, QMessageBox::Warning, text, butoane)) {
        case QMessageBox::Yes: {
            TPrintWiz vrajitor(parinte);
            // A cancelled wizard ends the check without another pass.
            if (vrajitor.Executa() != QDialog::Accepted)
                return false;
            break; // checked again with what the wizard recorded
        }
        case QMessageBox::Save:
            salveazaPdf();
            return false;
        // Renunt and closing the box both stop the job.
        default:
            return false;
        }
    }
}
