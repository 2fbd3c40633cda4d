#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

class QLabel;
class QProgressDialog;
class QPushButton;
class QTreeWidget;

// Students listed with one line of text each (what is wrong, what became of each), under a
// heading; read, then answered with its buttons.
class TFereastraElevi : public QDialog {
    Q_OBJECT
public:
    // `textDa` accepts; `textNu`, when given, rejects and is the answer of Enter and Escape.
    TFereastraElevi(QWidget* parinte, const QString& titlu, const QString& antet,
                    const QString& coloana, const std::vector<std::pair<QString, QString>>& randuri,
                    const QString& textDa, const QString& textNu = {});

    QLabel* Antet;
    QTreeWidget* Lista;
    QPushButton* ButonDa;
    QPushButton* ButonNu = nullptr;

    // The rows as shown: student, a tab, the text.
    QStringList Randuri() const;
};

// The progress of a run over students: "n din N" with the student in progress, and "Opreste",
// which the run heeds once the sheet in progress is done.
class TProgresElevi {
public:
    TProgresElevi(QWidget* parinte, const QString& titlu, const std::vector<int>& idElevi);
    ~TProgresElevi();
    TProgresElevi(const TProgresElevi&) = delete;
    TProgresElevi& operator=(const TProgresElevi&) = delete;

    // Student i is next (i equal to the number of students: all done); false once the user
    // stopped the run.
    bool Arata(size_t i);
    bool Oprit() const;
    QProgressDialog& Dialog() { return *dialog_; }

private:
    std::unique_ptr<QProgressDialog> dialog_;
    QLabel* eticheta_ = nullptr;
    QElapsedTimer desenat_;
    std::vector<int> elevi_;
};
