#include "app/cil/PrintCertificatForm.h"

#include "app/ButonFormular.h"
#include "app/VerificareTiparire.h"
#include "layout/FormularDePrintat.h"
#include "layout/Macheta.h"
#include "layout/MasuriDispozitiv.h"
#include "print/Imprimanta.h"
#include "print/InsertPaper.h"
#include "print/SetariImprimanta.h"
#include "print/TiparirePagina.h"
#include "store/DM.h"
#include "util/Comanda.h"
#include "util/Eroare.h"
#include "util/Mesaje.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
FunctieFisierPdf& AlegereFisier() {
    static FunctieFisierPdf functie;
    return functie;
}

// Where "Salveaza PDF" opens: the user's documents, then the folder used last in this run.
QString& DosarPdf() {
    static QString dosar;
    if (dosar.isEmpty()) {
        dosar = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QFileInfo(dosar).isDir())
            dosar = QDir::homePath();
    }
    return dosar;
}

QWidget* Bara(QHBoxLayout*& asezare) {
    auto* bara = new QWidget;
    bara->setFixedHeight(28);
    asezare = new QHBoxLayout(bara);
    asezare->setContentsMargins(2, 1, 2, 1);
    return bara;
}
} // namespace

FunctieFisierPdf InlocuiesteAlegereaFisieruluiPdf(FunctieFisierPdf functie) {
    return std::exchange(AlegereFisier(), std::move(functie));
}

TPrintCertificatCicluInferiorForm::TPrintCertificatCicluInferiorForm(QWidget* parent)
    : TTemplate(parent) {
    // The customizations of its text areas are kept under this name.
    setObjectName(QStringLiteral("PrintCertificatCicluInferiorForm"));
    setWindowTitle(QStringLiteral("Vizualizare inaintea imprimarii"));
    setWindowState(Qt::WindowMaximized);
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    auto* asezare = new QVBoxLayout(this);
    asezare->setContentsMargins(0, 0, 0, 0);
    asezare->setSpacing(0);

    QHBoxLayout* sus = nullptr;
    asezare->addWidget(Bara(sus));
    Button1 = new QPushButton(QStringLiteral("Tipareste"));
    Button2 = new QPushButton(QStringLiteral("Mareste"));
    Button3 = new QPushButton(QStringLiteral("Micsoreaza"));
    ButonPdf = new QPushButton(QStringLiteral("Salveaza PDF"));
    for (QPushButton* buton : {Button1, Button2, Button3, ButonPdf}) {
        buton->setAutoDefault(false);
        sus->addWidget(buton);
    }
    sus->addStretch();
    ConecteazaComanda(Button1, &QPushButton::clicked, this,
                      &TPrintCertificatCicluInferiorForm::Button1Click);
    ConecteazaComanda(Button2, &QPushButton::clicked, this,
                      &TPrintCertificatCicluInferiorForm::Button2Click);
    ConecteazaComanda(Button3, &QPushButton::clicked, this,
                      &TPrintCertificatCicluInferiorForm::Button3Click);
    ConecteazaComanda(ButonPdf, &QPushButton::clicked, this,
                      &TPrintCertificatCicluInferiorForm::SalveazaPdfClick);

    PageControl1 = new QTabWidget;
    ScrollBox1 = new QScrollArea;
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    PageControl1->addTab(ScrollBox1, QStringLiteral("Fata"));
    asezare->addWidget(PageControl1, 1);
    FormularDePrintat1 = ConstruiesteMacheta(CitesteFisierMacheta(MachetaCertificatCIL), this);
    ScrollBox1->setWidget(FormularDePrintat1);

    QHBoxLayout* jos = nullptr;
    asezare->addWidget(Bara(jos));
    jos->addStretch();
    auto* iesire = new QPushButton(QStringLiteral("Iesire"));
    iesire->setAutoDefault(false);
    jos->addWidget(iesire);
    connect(iesire, &QPushButton::clicked, this, &QDialog::reject);
}

void TPrintCertificatCicluInferiorForm::Button2Click() {
    if (PageControl1->currentIndex() == 0)
        FormularDePrintat1->SeteazaZoom(FormularDePrintat1->Zoom() * 1.1);
}

void TPrintCertificatCicluInferiorForm::Button3Click() {
    if (PageControl1->currentIndex() == 0)
        FormularDePrintat1->SeteazaZoom(FormularDePrintat1->Zoom() * 0.9090909090909091);
}

QSet<QString> TPrintCertificatCicluInferiorForm::CampuriFacultative() {
    QSet<QString> campuri;
    for (const char* camp : {"C_UNITATEA_L2", "A_UNITATEA_L2", "A_LOCALITATEA_L2"})
        campuri.insert(QStringLiteral("CertificatAbsolvireCicluInfLiceu.FATA.") +
                       QString::fromLatin1(camp));
    return campuri;
}

bool TPrintCertificatCicluInferiorForm::Verifica() {
    const TVariabileFormular* variabile = VariabileFereastra(*this);
    if (!variabile || variabile->IdElev < 0)
        return true;
    const std::vector<TProblemaTiparire> probleme =
        VerificaElevi(*this, {variabile->IdElev}, CampuriFacultative());
    CompleteazaDocument(this, variabile->IdElev);
    return ConfirmaTiparirea(this, probleme);
}

void TPrintCertificatCicluInferiorForm::Button1Click() {
    {
        const TAllStuffReg verificare;
        if (!verificare.Configurat) {
            ArataMesaj(this, QMessageBox::Information, QStringLiteral("Configureaza imprimanta"));
            return;
        }
    }
    if (!Verifica())
        return;
    // Written back when the job ends, printed, cancelled or failed.
    TAllStuffReg setari;
    const int pagina = PageControl1->currentIndex();
    double stangaMm = pagina == 0 ? setari.StangaFata : setari.StangaVerso;
    double susMm = pagina == 0 ? setari.SusFata : setari.SusVerso;
    bool roteste = false;
    if (InsertPaperForm(this).Afiseaza(pagina, stangaMm, susMm, roteste,
                                       LimiteMargini(*FormularDePrintat1)) != QDialog::Accepted) {
        setari.Scrie();
        return;
    }
    if (pagina == 0) {
        setari.StangaFata = stangaMm;
        setari.SusFata = susMm;
    } else {
        setari.StangaVerso = stangaMm;
        setari.SusVerso = susMm;
    }
    PregatesteImprimanta(false);
    QPrinter& imprimanta = ImprimantaCurenta();
    imprimanta.setDocName(QStringLiteral("Diploma de examen national - fata"));
    TiparestePagina(*FormularDePrintat1, imprimanta, roteste, stangaMm, susMm);
    // The margins and the turn are kept for the next print; a store that cannot be written
    // says so (the certificate is printed).
    setari.Scrie();
}

QString TPrintCertificatCicluInferiorForm::FisierPdfPropus() const {
    QString nume;
    const QList<TVariabileFormular*> variabile = findChildren<TVariabileFormular*>();
    if (!variabile.isEmpty() && variabile.last()->IdElev >= 0) {
        const int id = variabile.last()->IdElev;
        QStringList parti;
        for (const char* camp : {"C_NUME_L1", "C_NUME_L2", "C_CNP"})
            parti << DM().ValoareCamp(QStringLiteral("CertificatAbsolvireCicluInfLiceu"),
                                      QStringLiteral("FATA"), QString::fromLatin1(camp), id, -1);
        nume = parti.join(u' ').simplified();
        // Characters no file name may hold become spaces.
        nume.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]")),
                     QStringLiteral(" "));
        nume = nume.simplified();
    }
    if (nume.isEmpty())
        nume = QStringLiteral("Certificat");
    return QDir(DosarPdf()).filePath(nume + QStringLiteral(".pdf"));
}

void TPrintCertificatCicluInferiorForm::SalveazaPdfClick() {
    if (!Verifica())
        return;
    const QString propus = FisierPdfPropus();
    QString fisier;
    if (AlegereFisier()) {
        fisier = AlegereFisier()(this);
    } else {
        QFileDialog dialog(this, QStringLiteral("Salveaza PDF"), QFileInfo(propus).path(),
                           QStringLiteral("Documente PDF (*.pdf)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.selectFile(QFileInfo(propus).fileName());
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            fisier = dialog.selectedFiles().first();
    }
    if (fisier.isEmpty())
        return;
    if (!fisier.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        fisier += QStringLiteral(".pdf");
    ScriePdfIntreg(fisier, QStringLiteral("Diploma de examen national - fata"),
                   [this](TDocumentTiparit& document) {
                       document.Pagina(*FormularDePrintat1, false, 0.0, 0.0);
                   });
    DosarPdf() = QFileInfo(fisier).absolutePath();
    ArataMesaj(this, QMessageBox::Information,
               QStringLiteral("Certificatul a fost salvat in fisierul \"%1\".")
                   .arg(QDir::toNativeSeparators(QFileInfo(fisier).absoluteFilePath())));
}

THandlerCertificatCicluInferior::THandlerCertificatCicluInferior() {
    Denumire = QStringLiteral("Certificat de absolvire a ciclului inferior al liceului");
}

QWidget* THandlerCertificatCicluInferior::CreeazaFereastra(QWidget* owner) {
    return new TPrintCertificatCicluInferiorForm(owner);
}
