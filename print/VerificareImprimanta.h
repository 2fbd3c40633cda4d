#pragma once

#include <QString>
#include <functional>

class QWidget;

// Why nothing can be printed on the printer the wizard prepared (`pregatita`, its recorded
// name): no printer installed at all, or that one not installed now; empty when it is installed.
QString MotivImprimantaIndisponibila(const QString& pregatita);

// Before a print job: makes the printer the wizard prepared the current one. The margins and the
// paper path were learnt on that printer, so no other is used in its place: when it was never
// prepared or is not installed now, the user is told why and offered the wizard and, when given,
// `salveazaPdf`. True when the job may go on.
bool PregatesteImprimantaInregistrata(QWidget* parinte, const std::function<void()>& salveazaPdf);
