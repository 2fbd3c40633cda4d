#pragma once

#include "excel/ColoaneExcel.h"

#include <QDialog>
#include <QStringList>
#include <memory>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class TCasetaColoana;
class TExcelSelectieColoana;
class TQebExcelImportFrame;
class TRegistruDeCalcul;

// An editor label without its parts in square brackets or braces (the brackets of either kind
// nest and close each other): "[Elev]Nume" gives "Nume".
QString EtichetaFaraParanteze(const QString& eticheta);

// The wizard that reads the rows of one worksheet and writes them as students: it finds or
// creates each student by the CNP and fills the fields the user mapped to columns, constants or
// choices derived from the CNP. Ends accepted after an import, rejected through "Renunt".
class TImportExcelExpert : public QDialog {
    Q_OBJECT
public:
    // The fixed pages; the field pages follow from PrimaPaginaCamp in profile order.
    enum : int {
        PaginaIntroducere = 0,
        PaginaFisier = 1,
        PaginaCnp = 2,
        PaginaGata = 3,
        PaginaFormulare = 4,
        PrimaPaginaCamp = 5,
    };

    // Builds one page per student field of the profile that is not linked and not the CNP.
    explicit TImportExcelExpert(QWidget* parinte = nullptr);
    ~TImportExcelExpert() override;

    int PaginaCurenta() const;

    // Opens the workbook and lists its sheets; the one open before stays when it fails.
    void DeschideFisier(const QString& fisier);
    const TListaColoaneExcel& Coloane() const { return coloane_; }
    // The picker of the sheet read last; none before a sheet was read.
    TExcelSelectieColoana* Selectie() const { return selectie_; }
    // Form codes in the order of their first field, and the ticked ones (sorted).
    const QStringList& Formulare() const { return formulare_; }
    const QStringList& FormulareBifate() const { return formulareBifate_; }

    QTabWidget* Pagini;
    QPushButton* Inapoi;
    QPushButton* Inainte;
    QPushButton* Renunt;
    QLineEdit* CasetaFisier;
    QPushButton* Cauta;
    QComboBox* ListaFoi;
    TCasetaColoana* ColoanaCnp;
    QListWidget* ListaFormulare;
    std::vector<TQebExcelImportFrame*> PaginiCampuri;

    void InainteClick();
    void InapoiClick();
    void CautaClick();

private:
    void ConstruiestePaginile();
    void Pas();
    void ArataPagina(int pagina);
    void CitesteFoaia();
    void RuleazaImport();
    QString AlegeColoana();

    std::unique_ptr<TRegistruDeCalcul> registru_;
    TListaColoaneExcel coloane_;
    QStringList formulare_;
    QStringList formulareBifate_;
    TExcelSelectieColoana* selectie_ = nullptr;
};
