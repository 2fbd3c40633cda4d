/*
 * Builds the preview window of the lower-cycle certificate: a toolbar, one tab holding the blank's
 * layout built from MachetaCertificatCIL, and an exit bar. Printing and PDF saving both start from
 * EleviDeTiparit and pass through Verifica, which fills the page for each student and puts the
 * window's own student back before the user confirms. One student is printed on the current page
 * after the paper prompt. Several go through TiparesteClasa or SalveazaPdfClasa, which fill the
 * page student by student with progress and report the outcome. The PDF folder and an optional
 * replacement for the file dialog are statics shared by every window in the process.
 */
#include "app/cil/PrintCertificatForm.h"

#include "app/ButonFormular.h"
#include "app/FereastraElevi.h"
#include "app/ListaElevi.h"
#include "app/TiparireElevi.h"
#include "app/VerificareTiparire.h"
#include "layout/FormularDePrintat.h"
#include "layout/Macheta.h"
#include "layout/MasuriDispozitiv.h"
#include "print/Imprimanta.h"
#include "print/InsertPaper.h"
#include "print/SetariImprimanta.h"
#include "print/TiparirePagina.h"
#include "print/VerificareImprimanta.h"
#include "store/DM.h"
#include "util/Comanda.h"
#include "util/Cuvinte.h"
#include "util/Eroare.h"
#include "util/Mesaje.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The job name given to the printer for single and class print jobs, and passed to the PDF writers
// as the document title.
const QString TitluDocument = QStringLiteral("Diploma de examen national - fata");

// Empty by default, and then SalveazaPdfClick opens a QFileDialog.
// InlocuiesteAlegereaFisieruluiPdf stores a function here that answers instead. Being a
// function-local static, it holds for every window in the process.
FunctieFisierPdf& AlegereFisier() {
    static FunctieFisierPdf functie;
    return functie;
}

// Where "Salveaza PDF" opens: the user's documents, then the folder used last in this run.
QString& DosarPdf() {
    // Filled only on the first call, falling back to the home folder when the documents location
    // is not a directory. Callers assign through the returned reference after a completed save,
    // and that folder then stays until the process ends.
    static QString dosar;
    if (dosar.isEmpty()) {
        dosar = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QFileInfo(dosar).isDir())
            dosar = QDir::homePath();
    }
    return dosar;
}

// Makes a strip fixed at 28 pixels high and hands back its horizontal layout through `asezare` so
// the caller can add widgets. The layout belongs to the strip.
QWidget* Bara(QHBoxLayout*& asezare) {
    auto* bara = new QWidget;
    bara->setFixedHeight(28);
    asezare = new QHBoxLayout(bara);
    asezare->setContentsMargins(2, 1, 2, 1);
    return bara;
}
} // namespace

// Stores the new chooser and returns the previous one, so a test can put it back afterwards.
// Storing an empty function brings the dialog back.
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
    ButonReincarca = new QPushButton(QStringLiteral("Reincarca"));
    ButonReincarca->setShortcut(QKeySequence(Qt::Key_F5));
    ButonReincarca->setToolTip(QStringLiteral("Citeste din nou datele elevului (F5)"));
    // Auto-default is turned off so that pressing Enter in the dialog does not trigger whichever
    // of these buttons has focus.
    for (QPushButton* buton : {Button1, Button2, Button3, ButonPdf, ButonReincarca}) {
        buton->setAutoDefault(false);
        sus->addWidget(buton);
    }
    EtichetaElevi = new QLabel;
    sus->addSpacing(12);
    sus->addWidget(EtichetaElevi);
    sus->addStretch();
    ConecteazaComanda(Button1, &QPushButton::clicked, this,
                      &TPrintCertificatCicluInferiorForm::Button1Click);
    ConecteazaComanda(Button2, &QPushButton::clicked, this,
                      &TPrintCertificatCicluInferiorForm::Button2Click);
    ConecteazaComanda(Button3, &QPushButton::clicked, this,
                      &TPrintCertificatCicluInferiorForm::Button3Click);
    ConecteazaComanda(ButonPdf, &QPushButton::clicked, this,
                      &TPrintCertificatCicluInferiorForm::SalveazaPdfClick);
    // "Reincarca" and F5 refill the page through ReumpleFereastra, which the tooltip describes as
    // re-reading the student's data.
    ConecteazaComanda(ButonReincarca, &QPushButton::clicked, this,
                      [this] { ReumpleFereastra(this); });

    PageControl1 = new QTabWidget;
    ScrollBox1 = new QScrollArea;
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    PageControl1->addTab(ScrollBox1, QStringLiteral("Fata"));
    asezare->addWidget(PageControl1, 1);
    // The layout is read from the MachetaCertificatCIL file and built with this window as its
    // parent. The scroll area then takes it as its widget, so it scrolls when enlarged.
    FormularDePrintat1 = ConstruiesteMacheta(CitesteFisierMacheta(MachetaCertificatCIL), this);
    ScrollBox1->setWidget(FormularDePrintat1);

    QHBoxLayout* jos = nullptr;
    asezare->addWidget(Bara(jos));
    jos->addStretch();
    auto* iesire = new QPushButton(QStringLiteral("Iesire"));
    iesire->setAutoDefault(false);
    jos->addWidget(iesire);
    // "Iesire" closes the dialog with a Rejected result.
    connect(iesire, &QPushButton::clicked, this, &QDialog::reject);
}

void TPrintCertificatCicluInferiorForm::showEvent(QShowEvent* eveniment) {
    TTemplate::showEvent(eveniment);
    // The label is rewritten on every show because the selection can change between showings. With
    // one student or none it is cleared. With 3 selected, Cantitate builds the count shown in the
    // text.
    const size_t numar = EleviDeTiparit().size();
    EtichetaElevi->setText(
        numar > 1 ? QStringLiteral("%1 selectati: \"Tipareste\" si \"Salveaza PDF\" ii iau pe "
                                   "toti, in ordinea listei; aici se vede primul.")
                        .arg(Cantitate(int(numar), {}, QStringLiteral("elevi")))
                  : QString());
}

// The zoom acts only on tab 0, the only tab added. Multiplying by 1.1 here and by 1/1.1 in
// Button3Click means one "Mareste" followed by one "Micsoreaza" returns to the previous zoom, up
// to rounding.
void TPrintCertificatCicluInferiorForm::Button2Click() {
    if (PageControl1->currentIndex() == 0)
        FormularDePrintat1->SeteazaZoom(FormularDePrintat1->Zoom() * 1.1);
}

void TPrintCertificatCicluInferiorForm::Button3Click() {
    if (PageControl1->currentIndex() == 0)
        FormularDePrintat1->SeteazaZoom(FormularDePrintat1->Zoom() * 0.9090909090909091);
}

// The keys follow the FORMULAR.PAGINA.CAMP form expected by VerificaElevi, for example
// "CertificatAbsolvireCicluInfLiceu.FATA.C_UNITATEA_L2".
QSet<QString> TPrintCertificatCicluInferiorForm::CampuriFacultative() {
    QSet<QString> campuri;
    for (const char* camp : {"C_UNITATEA_L2", "A_UNITATEA_L2", "A_LOCALITATEA_L2"})
        campuri.insert(QStringLiteral("CertificatAbsolvireCicluInfLiceu.FATA.") +
                       QString::fromLatin1(camp));
    return campuri;
}

std::vector<int> TPrintCertificatCicluInferiorForm::EleviDeTiparit() const {
    const TVariabileFormular* variabile = VariabileFereastra(*this);
    // Returns an empty list when there is no variables object or no student. The Elevi list is
    // used only when it holds two or more ids; otherwise the result is the shown student alone.
    if (!variabile || variabile->IdElev < 0)
        return {};
    if (variabile->Elevi.size() > 1)
        return variabile->Elevi;
    return {variabile->IdElev};
}

// Refills the page with the window's own student after VerificaElevi or a class job has left
// another student on it. It does nothing when there is no student.
void TPrintCertificatCicluInferiorForm::ArataElevulFerestrei() {
    if (const TVariabileFormular* variabile = VariabileFereastra(*this);
        variabile && variabile->IdElev >= 0)
        CompleteazaDocument(this, variabile->IdElev);
}

bool TPrintCertificatCicluInferiorForm::Verifica(const std::vector<int>& elevi) {
    // With no students there is nothing to check, and the result counts as confirmed.
    if (elevi.empty())
        return true;
    const std::vector<TProblemaTiparire> probleme =
        VerificaElevi(*this, elevi, CampuriFacultative());
    // VerificaElevi leaves the last student of the list on the page. Restoring the window's
    // student first means the page behind the problem list is the one the window stands for.
    ArataElevulFerestrei();
    return ConfirmaTiparirea(this, probleme);
}

bool TPrintCertificatCicluInferiorForm::CereHartia(TAllStuffReg& setari, double& stangaMm,
                                                   double& susMm, bool& roteste) {
    // The tab index decides which margin pair is stored: 0 is the front, anything else the verso.
    // On cancel, `setari` is left untouched.
    const int pagina = PageControl1->currentIndex();
    if (InsertPaperForm(this).Afiseaza(pagina, stangaMm, susMm, roteste,
                                       LimiteMargini(*FormularDePrintat1)) != QDialog::Accepted)
        return false;
    if (pagina == 0) {
        setari.StangaFata = stangaMm;
        setari.SusFata = susMm;
    } else {
        setari.StangaVerso = stangaMm;
        setari.SusVerso = susMm;
    }
    return true;
}

void TPrintCertificatCicluInferiorForm::Button1Click() {
    // If this returns false, nothing is checked or printed. SalveazaPdfClick is passed along as a
    // callback.
    if (!PregatesteImprimantaInregistrata(this, [this] { SalveazaPdfClick(); }))
        return;
    const std::vector<int> elevi = EleviDeTiparit();
    if (!Verifica(elevi))
        return;
    // Written back when the job ends, printed, cancelled or failed.
    TAllStuffReg setari;
    const int pagina = PageControl1->currentIndex();
    // The prompt starts from the stored margins of the current page.
    double stangaMm = pagina == 0 ? setari.StangaFata : setari.StangaVerso;
    double susMm = pagina == 0 ? setari.SusFata : setari.SusVerso;
    bool roteste = false;
    // TiparesteClasa asks for paper itself, so the single-student prompt below is skipped for
    // several students.
    if (elevi.size() > 1) {
        TiparesteClasa(elevi, setari, stangaMm, susMm);
        // The margins and the turn are kept for the next print.
        setari.Scrie();
        return;
    }
    // A cancelled prompt still writes `setari`, which CereHartia leaves unchanged in that case.
    if (!CereHartia(setari, stangaMm, susMm, roteste)) {
        setari.Scrie();
        return;
    }
    // The printer is prepared only after the paper is confirmed, and the job name is then set on
    // the shared printer.
    PregatesteImprimanta(false);
    QPrinter& imprimanta = ImprimantaCurenta();
    imprimanta.setDocName(TitluDocument);
    TiparestePagina(*FormularDePrintat1, imprimanta, roteste, stangaMm, susMm);
    // The margins and the turn are kept for the next print; a store that cannot be written
    // says so (the certificate is printed).
    setari.Scrie();
}

void TPrintCertificatCicluInferiorForm::TiparesteClasa(const std::vector<int>& elevi,
                                                       TAllStuffReg& setari, double stangaMm,
                                                       double susMm) {
    // A blank fed by hand goes in when the prompt asks for it, so each sheet is a job of its own
    // that reaches the printer then; from a tray, one prompt and one job for the whole class.
    const bool manual = setari.ModAlimentare == 1 || setari.ModAlimentare == 2;
    // Each student ends as Netiparit, Tiparit or Incert. `inDocument` holds the indexes placed in
    // the open job that are not yet known to have come out.
    enum class TStare { Netiparit, Tiparit, Incert };
    std::vector<TStare> stari(elevi.size(), TStare::Netiparit);
    std::vector<size_t> inDocument;
    QString oprire;
    {
        // These objects live only inside the block, so they are gone before the window's student
        // is restored and the summary is shown.
        TTiparireElevi tiparire(*this, *FormularDePrintat1, elevi);
        TProgresElevi progres(this, QStringLiteral("Tiparire"), elevi);
        QPrinter& imprimanta = ImprimantaCurenta();
        std::unique_ptr<TDocumentTiparit> document;
        bool roteste = false;
        try {
            for (size_t i = 0; i < elevi.size(); ++i) {
                // A false result means the user stopped the run; the reason goes into the summary.
                if (!progres.Arata(i)) {
                    oprire = QStringLiteral("oprita la cererea dumneavoastra");
                    break;
                }
                // The first sheet always gets a prompt, and hand feeding gets one per sheet. For
                // 30 students from a tray that means one prompt and one job; fed by hand, 30
                // prompts and 30 jobs.
                if (i == 0 || manual) {
                    if (!CereHartia(setari, stangaMm, susMm, roteste)) {
                        oprire = QStringLiteral("renuntat la introducerea hartiei");
                        break;
                    }
                    if (i == 0) {
                        PregatesteImprimanta(false);
                        imprimanta.setDocName(TitluDocument);
                    }
                }
                // The job is opened lazily, so a new one starts after each hand-fed sheet has
                // reset `document` to null.
                if (!document)
                    document = std::make_unique<TDocumentTiparit>(imprimanta);
                tiparire.Tipareste(i, *document, roteste, stangaMm, susMm);
                inDocument.push_back(i);
                if (manual) {
                    // std::exchange hands the job to Termina and leaves `document` null, so the
                    // next sheet opens a fresh job.
                    std::exchange(document, nullptr)->Termina();
                    stari[i] = TStare::Tiparit;
                    inDocument.clear();
                }
            }
            // Tray jobs end here, including after a stop or a cancelled prompt breaks the loop.
            // Their sheets are marked printed only once Termina has returned.
            if (document)
                std::exchange(document, nullptr)->Termina();
            for (size_t i : inDocument)
                stari[i] = TStare::Tiparit;
        } catch (const std::exception& e) {
            // The exception's message becomes the stop reason shown in the summary.
            oprire = MesajExceptie(e);
            // Sheets of a job that broke off may or may not have come out.
            for (size_t i : inDocument)
                stari[i] = TStare::Incert;
        }
        // Progress is moved to the total whether the loop finished, broke or threw.
        progres.Arata(elevi.size());
    }
    ArataElevulFerestrei();

    std::vector<std::pair<QString, QString>> randuri;
    int tiparite = 0;
    // `linii` is indexed alongside `stari`, one row per student in list order.
    const std::vector<TLinieElev> linii = LiniiElevi(elevi);
    for (size_t i = 0; i < elevi.size(); ++i) {
        // The bool adds 1 for each printed certificate.
        tiparite += stari[i] == TStare::Tiparit;
        randuri.emplace_back(linii[i].TextAfisat, stari[i] == TStare::Tiparit
                                                      ? QStringLiteral("tiparit")
                                                  : stari[i] == TStare::Incert
                                                      ? QStringLiteral("nesigur: verificati foaia")
                                                      : QStringLiteral("netiparit"));
    }
    QString antet =
        QStringLiteral("Au fost tiparite %1 din %2 certificate.").arg(tiparite).arg(elevi.size());
    if (!oprire.isEmpty())
        antet += QStringLiteral(" Tiparirea s-a oprit: %1.").arg(oprire);
    if (tiparite < int(elevi.size()))
        antet += QStringLiteral(" Pentru a le tipari pe celelalte, selectati in lista doar "
                                "elevii netipariti.");
    TFereastraElevi(this, QStringLiteral("Tiparire incheiata"), antet, QStringLiteral("Rezultat"),
                    randuri, QStringLiteral("Ok"))
        .exec();
}

QString TPrintCertificatCicluInferiorForm::FisierPdfPropus() const {
    QString nume;
    // Takes the last TVariabileFormular child, where the other methods use VariabileFereastra.
    const QList<TVariabileFormular*> variabile = findChildren<TVariabileFormular*>();
    if (!variabile.isEmpty() && variabile.last()->IdElev >= 0) {
        const int id = variabile.last()->IdElev;
        QStringList parti;
        // The two name lines and the CNP are joined with spaces, and runs of whitespace are
        // collapsed.
        for (const char* camp : {"C_NUME_L1", "C_NUME_L2", "C_CNP"})
            parti << DM().ValoareCamp(QStringLiteral("CertificatAbsolvireCicluInfLiceu"),
                                      QStringLiteral("FATA"), QString::fromLatin1(camp), id, -1);
        nume = parti.join(u' ').simplified();
        // Characters no file name may hold become spaces.
        nume.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]")),
                     QStringLiteral(" "));
        nume = nume.simplified();
    }
    // With no student or empty fields, the proposal is "Certificat.pdf".
    if (nume.isEmpty())
        nume = QStringLiteral("Certificat");
    return QDir(DosarPdf()).filePath(nume + QStringLiteral(".pdf"));
}

void TPrintCertificatCicluInferiorForm::SalveazaPdfClick() {
    const std::vector<int> elevi = EleviDeTiparit();
    if (!Verifica(elevi))
        return;
    // For several students the proposal is "Certificate <count>.pdf" in the same folder.
    const QString propus =
        elevi.size() > 1
            ? QDir(DosarPdf())
                  .filePath(QStringLiteral("Certificate %1.pdf")
                                .arg(Cantitate(int(elevi.size()), {}, QStringLiteral("elevi"))))
            : FisierPdfPropus();
    QString fisier;
    if (AlegereFisier()) {
        fisier = AlegereFisier()(this);
    } else {
        // The dialog opens in the proposal's folder with its file name preselected.
        QFileDialog dialog(this, QStringLiteral("Salveaza PDF"), QFileInfo(propus).path(),
                           QStringLiteral("Documente PDF (*.pdf)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.selectFile(QFileInfo(propus).fileName());
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            fisier = dialog.selectedFiles().first();
    }
    // A cancelled dialog, or a chooser that returns an empty string, ends the command silently.
    if (fisier.isEmpty())
        return;
    // "x.PDF" is kept as it is; "x" becomes "x.pdf".
    if (!fisier.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        fisier += QStringLiteral(".pdf");
    const QString numeFisier = QDir::toNativeSeparators(QFileInfo(fisier).absoluteFilePath());
    if (elevi.size() > 1) {
        if (!SalveazaPdfClasa(elevi, fisier))
            return;
        // The folder is remembered only after a completed save.
        DosarPdf() = QFileInfo(fisier).absolutePath();
        ArataMesaj(this, QMessageBox::Information,
                   QStringLiteral("Certificatele celor %1 au fost salvate in fisierul \"%2\".")
                       .arg(Cantitate(int(elevi.size()), {}, QStringLiteral("elevi")), numeFisier));
        return;
    }
    // One page with no turn and zero margins, so the PDF matches the layout itself.
    ScriePdfIntreg(fisier, TitluDocument, [this](TDocumentTiparit& document) {
        document.Pagina(*FormularDePrintat1, false, 0.0, 0.0);
    });
    DosarPdf() = QFileInfo(fisier).absolutePath();
    ArataMesaj(this, QMessageBox::Information,
               QStringLiteral("Certificatul a fost salvat in fisierul \"%1\".").arg(numeFisier));
}

bool TPrintCertificatCicluInferiorForm::SalveazaPdfClasa(const std::vector<int>& elevi,
                                                         const QString& fisier) {
    bool oprit = false;
    {
        // The window shows its own student again, however the run ends.
        const auto laSfarsit = qScopeGuard([this] { ArataElevulFerestrei(); });
        TTiparireElevi tiparire(*this, *FormularDePrintat1, elevi);
        TProgresElevi progres(this, QStringLiteral("Salvare PDF"), elevi);
        try {
            // Called per index. A stop is honoured only for indexes below the count, so a stop
            // during the final call does not discard a finished file. The throw leaves
            // ScriePdfElevi, and the message below says the file was not written.
            ScriePdfElevi(tiparire, fisier, TitluDocument, false, 0.0, 0.0, [&](size_t i) {
                if (!progres.Arata(i) && i < elevi.size())
                    throw TOprireTiparire();
            });
        } catch (const TOprireTiparire&) {
            oprit = true;
        }
    }
    if (oprit)
        ArataMesaj(this, QMessageBox::Information,
                   QStringLiteral("Salvarea a fost oprita: fisierul \"%1\" nu a fost scris.")
                       .arg(QDir::toNativeSeparators(QFileInfo(fisier).absoluteFilePath())));
    return !oprit;
}

THandlerCertificatCicluInferior::THandlerCertificatCicluInferior() {
    // The name of the certificate's document.
    Denumire = QStringLiteral("Certificat de absolvire a ciclului inferior al liceului");
}

QWidget* THandlerCertificatCicluInferior::CreeazaFereastra(QWidget* owner) {
    // Each call makes a new window parented to `owner`.
    return new TPrintCertificatCicluInferiorForm(owner);
}
