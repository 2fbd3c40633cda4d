#pragma once

#include "controls/QebVirtualGrid.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TListaColoaneExcel;

// A line of the picker's grid: the worksheet row it shows.
class TLinieGrid : public TQebVirtualGridLine {
public:
    explicit TLinieGrid(int rand)
        : Rand(rand) {}
    int Rand;
};

// The worksheet as read, in a grid, for the user to click the column to use. The selection
// stays between openings.
class TExcelSelectieColoana : public QDialog {
    Q_OBJECT
public:
    explicit TExcelSelectieColoana(QWidget* parinte = nullptr);

    // One grid column per worksheet column and one line per kept row; the list must outlive
    // the picker.
    void Umple(const TListaColoaneExcel& coloane);
    // The selected column's letter; empty until a cell was selected.
    const QString& Litera() const { return litera_; }
    // What selecting any cell of the column does.
    void SelecteazaColoana(int coloana);

    QLabel* Eticheta;
    TQebVirtualGrid* Grila;
    QPushButton* BtnOk;
    QPushButton* BtnRenunt;

    void OkClick();

protected:
    bool eventFilter(QObject* obiect, QEvent* e) override;

private:
    const TListaColoaneExcel* coloane_ = nullptr;
    QString litera_;
    int coloana_ = -1;
};
