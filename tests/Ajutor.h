#pragma once

#include "util/Eroare.h"
#include "util/Mesaje.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

// Lets gtest print QStrings in failure messages.
inline std::ostream& operator<<(std::ostream& os, const QString& text) {
    return os << text.toStdString();
}
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text;
}

// Answers every message box with `raspuns` and records its text, while it lives.
class MesajeInregistrate {
public:
    explicit MesajeInregistrate(QMessageBox::StandardButton raspuns = QMessageBox::Ok);
    ~MesajeInregistrate();

    QStringList Texte;

private:
    FunctieMesaj anterior_;
};

// Points the user's data folder (XDG_DATA_HOME) at a temporary folder for the whole test
// process and its children, so nothing a test runs reaches the user's own data. Called by the
// tests' main functions before the application object is made.
void DateleUtilizatoruluiDeoparte();

// Runs `actiune` and returns the message of the Eroare it throws ("" when none).
template <class F> QString MesajulErorii(F&& actiune) {
    try {
        actiune();
    } catch (const Eroare& e) {
        return e.Mesaj();
    }
    return {};
}

// A file path in `dosar` that no one can write, the administrator neither: its folder would lie
// under a plain file.
QString CaleNescriibila(const QString& dosar);

// The test being run, run again in a child process of this test program with every file it
// writes limited to `octeti` bytes, as on a disk that fills up at that size: a write beyond it
// gets "file too large" from the system. EsteCopil() tells the two runs apart; `mediu` adds
// NAME=value pairs to the child's environment.
struct TRezultatCopil {
    int Cod = -1;
    QString Iesire;
};
TRezultatCopil RuleazaInCopilCuDiscPlin(qint64 octeti, const QStringList& mediu = {});
// The same, with no limit: a second program at work beside the test's own.
TRezultatCopil RuleazaInCopil(const QStringList& mediu = {});
bool EsteCopil();
