#pragma once

class QCoreApplication;

// Qt's own texts that the program shows (standard buttons, the file dialog, the context menu of
// text boxes) in Romanian. The toolkit ships no Romanian translation of its own; the program
// carries the few it needs. Installed once on the application object.
void IncarcaTraducerileQt(QCoreApplication& aplicatie);
