#pragma once

#include <QDialog>
#include <QString>
#include <utility>
#include <vector>

class QLabel;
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
