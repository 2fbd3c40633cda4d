/*
 * Prints a class of three certificates and checks the pages that come out and the summary shown at
 * the end. The prints go through the student list, a test printer and a PDF save. SetUp builds the
 * three students and ties the form window to them. During each print, Martor answers the modal
 * windows from a zero-interval timer while their nested event loops run, and CitesteRezumatul
 * reads the closing summary. Pages are read back by running pdftotext, so that tool must be on the
 * path. Tests that print on "Birou" call Configureaza first to set the printer and the paper feed
 * mode.
 */
#include "Ajutor.h"
#include "AjutorFerestre.h"
#include "DateCertificat.h"
#include "ImprimantePdf.h"
#include "ProgramTemporar.h"
#include "app/ButonFormular.h"
#include "app/FereastraElevi.h"
#include "app/ListaElevi.h"
#include "app/cil/PrintCertificatForm.h"
#include "layout/FormularDePrintat.h"
#include "layout/FormularTextArea.h"
#include "print/InsertPaper.h"
#include "print/SetariImprimanta.h"
#include "settings/RegistruUtilizator.h"

#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {
// The text of each page of a PDF, blanks removed, read by poppler.
QStringList PaginiPdf(const QString& fisier) {
    QProcess proces;
    // The "-" argument sends the text to standard output instead of a file, and pdftotext ends
    // every page with a form feed.
    proces.start(QStringLiteral("pdftotext"), {fisier, QStringLiteral("-")});
    // Waits at most 60 seconds; whatever output was read by then is what gets split.
    proces.waitForFinished(60000);
    QStringList pagini = QString::fromUtf8(proces.readAllStandardOutput()).split(u'\f');
    // The form feed after the last page leaves an empty piece: "A\fB\f" splits into three pieces,
    // and dropping the last one leaves two pages.
    if (!pagini.isEmpty() && pagini.last().trimmed().isEmpty())
        pagini.removeLast();
    for (QString& pagina : pagini)
        pagina.remove(QRegularExpression(QStringLiteral("\\s")));
    return pagini;
}

// Acts on whatever modal window is in front, each time the event loop turns, while it lives.
class Martor {
public:
    // The action gets the modal widget in front; on turns when none is open nothing happens.
    explicit Martor(std::function<void(QWidget&)> actiune) {
        QObject::connect(&ceas_, &QTimer::timeout, [actiune] {
            if (QWidget* fereastra = QApplication::activeModalWidget())
                actiune(*fereastra);
        });
        // An interval of zero fires on every pass of the event loop, including the nested loops
        // that modal dialogs run, so each window is handled soon after it opens; the timer dies
        // with the Martor at the end of the test's scope.
        ceas_.start(0);
    }

private:
    QTimer ceas_;
};

class TiparireClasa : public ::testing::Test {
protected:
    // Students are added in the order ANA, BOGDAN, COSTIN, and the tests rely on this order when
    // they check pages and summary rows.
    void SetUp() override {
        pdf = PornesteTiparireDeTest(program.Dosar());
        const int scoala = AdaugaScoala(ScoalaCompleta());
        for (const auto& [cnp, nume] : {std::pair{"1960305123454", "ANA"},
                                        {"2950101123451", "BOGDAN"},
                                        {"5001231123458", "COSTIN"}})
            elevi.push_back(AdaugaElev(
                ElevComplet(QString::fromLatin1(cnp), QString::fromLatin1(nume)), scoala));
        (variabile = new TVariabileFormular(&fereastra))->IdElev = elevi[0];
        variabile->Elevi = elevi;
        CompleteazaDocument(&fereastra, elevi[0]);
    }
    void TearDown() override { OpresteTiparireDeTest(); }

    void Configureaza(int modAlimentare) {
        {
            // The settings object lives only in this block, so its life ends before
            // InsertPaperForm is created.
            TAllStuffReg setari;
            setari.Configurat = true;
            // Printed only on the printer the wizard prepared, and only while it is installed.
            setari.NumeImprimanta = QStringLiteral("Birou");
            // The tests pass 3 for tray feed, with one prompt for the whole job, and 1 for manual
            // feed, with a prompt before each sheet.
            setari.ModAlimentare = quint8(modAlimentare);
        }
        InsertPaperForm(&proprietarPrompt);
    }

    // The summary at the end of a print: its heading and rows. Any other window is not part of
    // the test: it fails and is closed, so the run ends instead of waiting for an answer.
    QStringList rezumat;
    void CitesteRezumatul(QWidget& fereastra) {
        if (auto* f = qobject_cast<TFereastraElevi*>(&fereastra)) {
            // The heading comes first, then one row per student, so a three-student print gives
            // four entries.
            rezumat = QStringList{f->Antet->text()} + f->Randuri();
            // Answering the summary lets the print call return to the test.
            f->ButonDa->click();
            return;
        }
        ADD_FAILURE() << "unexpected window: " << fereastra.metaObject()->className() << " \""
                      << fereastra.windowTitle().toStdString() << "\"";
        if (auto* dialog = qobject_cast<QDialog*>(&fereastra))
            dialog->reject();
        else
            fereastra.close();
    }

    TProgramTemporar program;
    QWidget proprietarPrompt;
    ImprimantePdf* pdf = nullptr;
    std::vector<int> elevi;
    TPrintCertificatCicluInferiorForm fereastra;
    TVariabileFormular* variabile = nullptr;
};

TEST_F(TiparireClasa, TreiElevSelectatiIntrUnPdfInOrdineaListei) {
    // Selected from the list, the third first: the PDF keeps the list's order.
    TListaElevi lista;
    lista.IncarcaElevi();
    lista.resize(600, 400);
    lista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    // Control-click adds each row to the selection; picking rows 2, 0, 1 in that order shows the
    // PDF follows the list, not the clicks.
    for (const int rand : {2, 0, 1}) {
        const QRect r = lista.VT->visualRect(lista.VT->model()->index(rand, 0));
        QTest::mouseClick(lista.VT->viewport(), Qt::LeftButton, Qt::ControlModifier, r.center());
    }
    const QString fisier = program.Dosar() + QStringLiteral("/clasa.pdf");
    // The file dialog is replaced by a function returning fisier; the previous chooser is kept and
    // restored after the click.
    auto anterior = InlocuiesteAlegereaFisieruluiPdf([&](QWidget*) { return fisier; });
    QString eticheta;
    // Runs when the certificate form opens from the list; it saves the PDF, checks the message,
    // then rejects the form so the button click returns.
    LaFereastra<TPrintCertificatCicluInferiorForm>([&](TPrintCertificatCicluInferiorForm& f) {
        eticheta = f.EtichetaElevi->text();
        MesajeInregistrate mesaje;
        f.SalveazaPdfClick();
        EXPECT_EQ(mesaje.Texte, QStringList{QStringLiteral("Certificatele celor 3 elevi au fost "
                                                           "salvate in fisierul \"%1\".")
                                                .arg(fisier)});
        f.reject();
    });
    lista.ButoaneDocumente[0]->click();
    InlocuiesteAlegereaFisieruluiPdf(anterior);
    EXPECT_TRUE(eticheta.startsWith(QStringLiteral("3 elevi selectati"))) << eticheta;

    // One page per student, in list order, each holding its own name and CNP and no other
    // student's CNP.
    const QStringList pagini = PaginiPdf(fisier);
    ASSERT_EQ(pagini.size(), 3);
    const char* nume[] = {"ANA", "BOGDAN", "COSTIN"};
    const char* cnp[] = {"1960305123454", "2950101123451", "5001231123458"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(pagini[i].contains(QString::fromLatin1(nume[i]))) << i;
        EXPECT_TRUE(pagini[i].contains(QString::fromLatin1(cnp[i]))) << i;
        for (int j = 0; j < 3; ++j) {
            if (j != i) {
                EXPECT_FALSE(pagini[i].contains(QString::fromLatin1(cnp[j]))) << i << j;
            }
        }
    }
}

TEST_F(TiparireClasa, OprireaDupaPrimaFoaieTiparesteExactUna) {
    // From the tray: one prompt, one job; "Opreste" while the first sheet prints.
    Configureaza(3);
    int prompturi = 0;
    QStringList progres;
    Martor martor([&](QWidget& f) {
        if (auto* prompt = qobject_cast<TInsertPaperForm*>(&f)) {
            ++prompturi;
            prompt->accept();
        } else if (auto* dialog = qobject_cast<QProgressDialog*>(&f)) {
            if (!progres.contains(dialog->labelText()))
                progres << dialog->labelText();
            // Cancels once the first sheet counts as done, so the stop lands while the second is
            // in progress; wasCanceled keeps it from cancelling twice.
            if (dialog->value() >= 1 && !dialog->wasCanceled())
                dialog->cancel();
        } else {
            // The only other window expected here is the summary.
            CitesteRezumatul(f);
        }
    });
    fereastra.Button1Click();
    EXPECT_EQ(prompturi, 1);
    // The cancel came while the dialog named the next sheet and its student.
    EXPECT_TRUE(
        progres.contains(QStringLiteral("2 din 3\n") + LiniiElevi({elevi[1]}).front().TextAfisat))
        << progres.join(u'|');
    // Only ANA's sheet reached the test printer's file for "Birou".
    const QStringList pagini = PaginiPdf(pdf->Fisier(QStringLiteral("Birou")));
    ASSERT_EQ(pagini.size(), 1);
    EXPECT_TRUE(pagini[0].contains(QStringLiteral("1960305123454")));
    // Heading plus three rows: the first student printed, the other two not.
    ASSERT_EQ(rezumat.size(), 4);
    EXPECT_EQ(rezumat[0],
              QStringLiteral("Au fost tiparite 1 din 3 certificate. Tiparirea s-a oprit: oprita la "
                             "cererea dumneavoastra. Pentru a le tipari pe celelalte, selectati in "
                             "lista doar elevii netipariti."));
    EXPECT_TRUE(rezumat[1].endsWith(QStringLiteral("\ttiparit")));
    EXPECT_TRUE(rezumat[2].endsWith(QStringLiteral("\tnetiparit")));
    EXPECT_TRUE(rezumat[3].endsWith(QStringLiteral("\tnetiparit")));
    // The window shows its own student again.
    EXPECT_EQ(fereastra.FormularDePrintat1->TextAreaNumarul(1)->Text(), QStringLiteral("ANA"));
}

TEST_F(TiparireClasa, AlimentareManualaCerePromptInainteDeFiecareFoaie) {
    // Fed by hand: the prompt before every sheet, each sheet a job of its own; "Renunt" at the
    // third prompt leaves the third certificate unprinted.
    Configureaza(1);
    int prompturi = 0;
    QStringList tiparite;
    Martor martor([&](QWidget& f) {
        if (auto* prompt = qobject_cast<TInsertPaperForm*>(&f)) {
            // What the printer received before this prompt: the sheet before it, alone.
            if (prompturi > 0)
                tiparite << PaginiPdf(pdf->Fisier(QStringLiteral("Birou")));
            ++prompturi;
            // The third prompt is refused, so COSTIN's sheet is never sent.
            prompturi < 3 ? prompt->accept() : prompt->reject();
        } else if (!qobject_cast<QProgressDialog*>(&f)) {
            CitesteRezumatul(f);
        }
    });
    fereastra.Button1Click();
    EXPECT_EQ(prompturi, 3);
    // Prompts 2 and 3 each capture one page: ANA's sheet, then BOGDAN's.
    ASSERT_EQ(tiparite.size(), 2);
    EXPECT_TRUE(tiparite[0].contains(QStringLiteral("ANA")));
    EXPECT_TRUE(tiparite[1].contains(QStringLiteral("BOGDAN")));
    ASSERT_EQ(rezumat.size(), 4);
    EXPECT_TRUE(rezumat[0].startsWith(QStringLiteral(
        "Au fost tiparite 2 din 3 certificate. Tiparirea s-a oprit: renuntat la introducerea "
        "hartiei.")));
    EXPECT_TRUE(rezumat[3].endsWith(QStringLiteral("\tnetiparit")));
}

TEST_F(TiparireClasa, PdfOpritNuLasaFisier) {
    const QString fisier = program.Dosar() + QStringLiteral("/oprit.pdf");
    auto anterior = InlocuiesteAlegereaFisieruluiPdf([&](QWidget*) { return fisier; });
    Martor martor([&](QWidget& f) {
        if (auto* dialog = qobject_cast<QProgressDialog*>(&f))
            if (dialog->value() >= 1 && !dialog->wasCanceled())
                dialog->cancel();
    });
    MesajeInregistrate mesaje;
    fereastra.SalveazaPdfClick();
    InlocuiesteAlegereaFisieruluiPdf(anterior);
    EXPECT_EQ(mesaje.Texte,
              QStringList{QStringLiteral("Salvarea a fost oprita: fisierul \"%1\" nu a fost scris.")
                              .arg(fisier)});
    // Neither the chosen file nor any plain or hidden file with "partial" in its name is left in
    // the folder.
    EXPECT_FALSE(QFile::exists(fisier));
    EXPECT_EQ(
        QDir(program.Dosar()).entryList({QStringLiteral("*partial*")}, QDir::Hidden | QDir::Files),
        QStringList{});
}
} // namespace
