#pragma once

#include "store/BazaDeDate.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

// The database choice kept in the user's settings: "Pe acest calculator" (the default) or
// "Pe server" with the server, port, path or alias, user and password.
QString CaleCheieBazaDeDate();
TBazaDeDate CitesteBazaDeDate();
// Stores the choice; the settings file then becomes readable by its owner alone, since it holds
// the password.
void SalveazaBazaDeDate(const TBazaDeDate& baza);

// "Baza de date": where the program keeps its students. The choice takes effect at the next
// start. For a server, "Verifica legatura" tries the connection and "Creeaza pe server" makes
// the database there with the engine's own CREATE DATABASE.
class TConfigurareBazaDeDate : public QDialog {
    Q_OBJECT
public:
    explicit TConfigurareBazaDeDate(QWidget* parinte = nullptr);

    // The choice as the window's fields hold it.
    TBazaDeDate Baza() const;
    void Afiseaza(const TBazaDeDate& baza);

    void VerificaClick();
    void CreeazaClick();
    // Stores the choice and tells that it takes effect at the next start; a server choice
    // without server, path or user is refused and the window stays open.
    void OkClick();

    QRadioButton* PeAcestCalculator;
    QRadioButton* PeServer;
    QLabel* EtichetaLocala;
    QWidget* PanouServer;
    QLineEdit* EditServer;
    QSpinBox* EditPort;
    QLineEdit* EditCale;
    QLineEdit* EditUtilizator;
    QLineEdit* EditParola;
    QPushButton* BtnVerifica;
    QPushButton* BtnCreeaza;
    QPushButton* BtnOk;
    QPushButton* BtnRenunt;
    // Set when "Ok" stored a choice different from the one stored before.
    bool Modificat = false;

private:
    void ActualizeazaStarea();
    // The server fields filled in, or the message that says which one is missing.
    TBazaDeDate BazaServerCompleta() const;
};
