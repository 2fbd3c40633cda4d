#pragma once

#include "excel/ImportExcel.h"

#include <QPushButton>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QToolButton;

// The hidden check of a wizard page: "Inainte" looks for a button of this kind named PaginaOk
// on the page and runs its check, which refuses the step by throwing.
class TButonPaginaOk : public QPushButton {
    Q_OBJECT
public:
    explicit TButonPaginaOk(QWidget* parinte);
    std::function<void()> Verifica;
};

// A read-only box for a column letter with a drop-down button that opens the column picker.
class TCasetaColoana : public QWidget {
    Q_OBJECT
public:
    explicit TCasetaColoana(QWidget* parinte = nullptr);

    QString Litera() const;
    void SetLitera(const QString& litera);

    // Opens the picker; returns the letter chosen, or an empty text when the user cancelled.
    std::function<QString()> AlegeColoana;

    QLineEdit* Caseta;
    QToolButton* Buton;

    void ButonClick();
};

// The page of one student field: where its value comes from, and its check.
class TQebExcelImportFrame : public QWidget {
    Q_OBJECT
public:
    explicit TQebExcelImportFrame(QWidget* parinte = nullptr);

    // The field code FORMULAR.PAGINA.CAMP and its label; the source goes back to a column.
    void Initializeaza(const QString& codCamp, const QString& eticheta);
    const QString& CodCamp() const { return codCamp_; }
    const QString& Formular() const { return formular_; }
    // The choices as they stand.
    TMapareCamp Mapare() const;
    // "Va rog selectati coloana din care voi prelua datele" when a column is needed and none
    // is chosen.
    void Valideaza() const;

    QLabel* EtichetaTitlu;
    QLabel* EtichetaCod;
    QLabel* EtichetaCamp;
    QComboBox* ModSursa;
    QStackedWidget* PaginiSursa; // column, constant, CNP-derived
    TCasetaColoana* Coloana;
    QLineEdit* Constanta;
    QLineEdit* TextFete;
    QLineEdit* TextBaieti;
    QCheckBox* NuImport;
    TButonPaginaOk* PaginaOk;

    void ModSursaChange(int mod);
    void NuImportClick(bool bifat);

private:
    QString codCamp_;
    QString formular_;
};
