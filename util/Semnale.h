#pragma once

// Ctrl-C and SIGTERM end the program promptly and cleanly: the running event loop quits, a modal
// window that runs its own loop (a message box at start-up, say) is closed, and the program
// frees what it holds before it exits. Programs that work without an event loop ask
// SemnalPrimit() between steps.

// Installs the program's handlers for SIGINT and SIGTERM, again at every call: the database
// engine puts its own in place at every connection, so the data module calls this after each.
// Loops learn of a signal once the application object exists.
void OpresteLaSemnal();

// The signal received (SIGINT or SIGTERM), 0 while none came.
int SemnalPrimit();

// The exit code that tells a signal's end: 128 + the signal's number.
int CodIesireLaSemnal();
