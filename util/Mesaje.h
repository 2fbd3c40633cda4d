#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QWidget;

// Every message box of the program goes through here, so tests can answer it and read its text.
using FunctieMesaj = std::function<QMessageBox::StandardButton(
    QWidget* parinte, QMessageBox::Icon icon, const QString& text,
    QMessageBox::StandardButtons butoane)>;

QMessageBox::StandardButton ArataMesaj(QWidget* parinte, QMessageBox::Icon icon,
                                       const QString& text,
                                       QMessageBox::StandardButtons butoane = QMessageBox::Ok);

// Asks Yes/No; true for Yes. Enter and Escape answer No.
bool IntreabaDaNu(QWidget* parinte, const QString& text);

// Asks Yes/No/Cancel ("Da", "Nu", "Renunt"); Enter and Escape answer Cancel.
QMessageBox::StandardButton IntreabaDaNuRenunt(QWidget* parinte, const QString& text);

// Asks with buttons captioned by the caller, each standing for the standard button it is paired
// with; returns the one chosen. "Renunt" (Cancel), when offered, answers Enter and Escape.
QMessageBox::StandardButton
AlegeDintre(QWidget* parinte, QMessageBox::Icon icon, const QString& text,
            const std::vector<std::pair<QMessageBox::StandardButton, QString>>& butoane);

// The box ArataMesaj shows: buttons in Romanian, and the safe answer, "Renunt" when offered,
// else "Nu", is the one Enter and Escape give, so a key pressed by habit destroys nothing.
std::unique_ptr<QMessageBox> CreeazaCutieMesaj(QWidget* parinte, QMessageBox::Icon icon,
                                               const QString& text,
                                               QMessageBox::StandardButtons butoane);

// Replaces the message boxes (an empty function restores the real ones); returns the previous.
FunctieMesaj InlocuiesteMesaje(FunctieMesaj functie);
