#pragma once

#include <QDialog>
#include <QString>
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

// How far a new secretary got on the way to the first certificate.
struct TStarePrimiPasi {
    bool Scoala = false;
    bool Elevi = false;
    // The wizard prepared a printer and it is installed now.
    bool Imprimanta = false;
    // Why the printer step cannot be done or is undone (none installed, the prepared one gone).
    QString DespreImprimanta;
};
TStarePrimiPasi CitesteStarePrimiPasi();

// The first steps, numbered, each with the buttons that open its windows and marked once done:
// add the school, add or import the students, prepare the printer; then how a certificate is
// printed. Whoever shows it connects the buttons to the commands.
class TPrimiPasi : public QWidget {
    Q_OBJECT
public:
    explicit TPrimiPasi(QWidget* parinte = nullptr);

    // Reads the state again and shows it.
    void Actualizeaza();
    const TStarePrimiPasi& Stare() const { return stare_; }
    bool Facut(int pas) const { return facut_.at(size_t(pas)); }

    QPushButton* BtnScoala;     // "Configurare scoala"
    QPushButton* BtnAdaugaElev; // "Adauga elev"
    QPushButton* BtnImport;     // "Import din Excel"
    QPushButton* BtnImprimanta; // "Configurare imprimanta"
    QLabel* DespreImprimanta;

private:
    void ArataPas(int pas, bool facut);

    TStarePrimiPasi stare_;
    std::array<bool, 3> facut_{};
    std::array<QLabel*, 3> numere_{};
    std::array<QLabel*, 3> gata_{};
};

// "Ajutor > Primii pasi": the same steps in a window of their own.
class TFereastraPrimiPasi : public QDialog {
    Q_OBJECT
public:
    explicit TFereastraPrimiPasi(QWidget* parinte = nullptr);
    TPrimiPasi* Pasi;
};

// The school's list ("Configurare scoala"); true when a school was added, changed or deleted.
// With exactly one school left, every student without a school gets it.
bool DeschideConfigurareScoala(QWidget* parinte);
// Whether the database holds a school.
bool ExistaScoala();
