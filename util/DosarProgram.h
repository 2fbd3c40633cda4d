#pragma once

#include <QString>

// The folder "beside the program": where the executable and its shipped data files live.
QString DosarProgram();

// Tests run the program's parts from a temporary folder; an empty path restores the real one.
void SeteazaDosarProgram(const QString& dosar);

// The folder that holds what the program writes: the database folder DB and licenta.lic. Asked
// by everything that writes there, so the choice is made in one place:
// - beside the program (portable), when the program folder already holds DB, or when it can be
//   written and was not installed from the package;
// - otherwise (installed: under /usr, or marked by the package) the user's own data folder,
//   DosarDateUtilizator().
QString DosarDate();
// The user's own data folder: "Certaliv" in the user's data location (~/.local/share/Certaliv).
QString DosarDateUtilizator();
// The file the package puts beside the program: its presence means "installed", also for an
// administrator who could write there.
QString NumeMarcajInstalare();

// The rule of DosarDate on what it found, for the tests.
enum class TLocDate { Program, Utilizator };
TLocDate AlegeLoculDatelor(bool areDosarDB, bool marcatInstalat, bool seScrie);
