#pragma once

#include "app/HandlerFormular.h"
#include "print/Template.h"

#include <QSet>
#include <functional>
#include <vector>

class QLabel;
class QPrinter;
class TAllStuffReg;
class QPushButton;
class QTabWidget;
class QScrollArea;
class TFormularDePrintat;

// "Vizualizare inaintea imprimarii": the certificate over the picture of the blank, enlarged or
// reduced at will, and printed on a blank in the printer.
class TPrintCertificatCicluInferiorForm : public TTemplate {
    Q_OBJECT
public:
    explicit TPrintCertificatCicluInferiorForm(QWidget* parent = nullptr);

    TFormularDePrintat* FormularDePrintat1;
    QPushButton* Button1; // "Tipareste"
    QPushButton* Button2; // "Mareste"
    QPushButton* Button3; // "Micsoreaza"
    QPushButton* ButonPdf;
    // With several students selected, says that a job takes them all.
    QLabel* EtichetaElevi;
    QPushButton* ButonReincarca; // "Reincarca" (F5)
    QTabWidget* PageControl1;
    QScrollArea* ScrollBox1;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    // Writes the page as printed, with no margins and no turn, to a PDF file the user picks
    // (".pdf" added when missing), and says where it went.
    void SalveazaPdfClick();
    // The file "Salveaza PDF" proposes: the student's name and CNP, ".pdf", in the user's
    // documents folder or the folder used last.
    QString FisierPdfPropus() const;

    // The fields that may print empty: the second line of the school's name and of its place.
    static QSet<QString> CampuriFacultative();

    // The students a job prints: the selected ones in list order, or the one shown.
    std::vector<int> EleviDeTiparit() const;

protected:
    void showEvent(QShowEvent* eveniment) override;

private:
    // The check before a job: true when it found nothing, or the user prints anyway. The page
    // shows the window's student again afterwards.
    bool Verifica(const std::vector<int>& elevi);
    void ArataElevulFerestrei();
    // The paper prompt; the margins confirmed are stored in `setari`. False when cancelled.
    bool CereHartia(TAllStuffReg& setari, double& stangaMm, double& susMm, bool& roteste);
    // Several certificates, with progress and a summary of what was printed.
    void TiparesteClasa(const std::vector<int>& elevi, TAllStuffReg& setari, double stangaMm,
                        double susMm);
    // One PDF of several certificates; false when the user stopped it (no file written).
    bool SalveazaPdfClasa(const std::vector<int>& elevi, const QString& fisier);
};

// Where "Salveaza PDF" writes; tests answer it without a file dialog.
using FunctieFisierPdf = std::function<QString(QWidget* parinte)>;
FunctieFisierPdf InlocuiesteAlegereaFisieruluiPdf(FunctieFisierPdf functie);

// The certificate's document: its button in the student list opens the window above.
class THandlerCertificatCicluInferior : public THandlerFormularDePrintat {
public:
    THandlerCertificatCicluInferior();
    QWidget* CreeazaFereastra(QWidget* owner) override;
};
