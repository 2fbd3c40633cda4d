// Times class printing on a database of many students with every field filled:
// - the check before printing over the whole class (goal <= 1 s for 1,000 students);
// - "Salveaza PDF" of the print window with the whole class selected: the GUI's print path (one
//   page per student, progress shown; goal: within 10 %) against certaliv-pdf writing the same
//   students, a whole process, in the same run with the order alternating; the check that comes
//   first (timed on its own above) is told apart, and the whole click printed too.
// Usage: bench_tiparire_clasa [STUDENTS [REPEATS]]   (1000 and 5 by default)
#include "../tests/DateCertificat.h"
#include "app/ButonFormular.h"
#include "app/ListaElevi.h"
#include "app/VerificareTiparire.h"
#include "app/cil/PluginuriCIL.h"
#include "app/cil/PrintCertificatForm.h"
#include "store/DM.h"
#include "util/DosarProgram.h"
#include "util/Mesaje.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double Mediana(std::vector<double> valori) {
    std::sort(valori.begin(), valori.end());
    const size_t n = valori.size();
    return n % 2 ? valori[n / 2] : (valori[n / 2 - 1] + valori[n / 2]) / 2;
}

// A valid personal numeric code per student: a clean class, as the secretary prints it.
QString CnpValid(int i) {
    const QString primele = QStringLiteral("194051212%1").arg(i, 3, 10, QChar(u'0')).left(12);
    static constexpr int ponderi[12] = {2, 7, 9, 1, 4, 6, 3, 5, 8, 2, 7, 9};
    int suma = 0;
    for (int k = 0; k < 12; ++k)
        suma += (primele.at(k).unicode() - u'0') * ponderi[k];
    const int rest = suma % 11;
    return primele + QString::number(rest == 10 ? 1 : rest);
}

double Ms(const QElapsedTimer& ceas) {
    return double(ceas.nsecsElapsed()) / 1e6;
}

int Ruleaza(int elevi, int repetari) {
    QTemporaryDir dosar;
    for (const char* nume : {"BLANK.FDB", "CIL2009.binprof", "CIL.bin", "certaliv-pdf"})
        QFile::copy(QStringLiteral(CERTALIV_DIR_PROGRAM "/") + QString::fromLatin1(nume),
                    dosar.filePath(QString::fromLatin1(nume)));
    InregistreazaPluginuriCIL();
    SeteazaDosarProgram(dosar.path());
    // Nobody answers the messages: the run's end is counted, not read.
    InlocuiesteMesaje([](QWidget*, QMessageBox::Icon, const QString&,
                         QMessageBox::StandardButtons) { return QMessageBox::Ok; });
    std::vector<int> chei;
    {
        TDM dm;
        const int scoala = AdaugaScoala(ScoalaCompleta());
        for (int i = 0; i < elevi; ++i)
            AdaugaElev(ElevComplet(CnpValid(i), QStringLiteral("ELEVUL%1").arg(i)), scoala);
        chei = IdElevi();

        TPrintCertificatCicluInferiorForm fereastra;
        std::vector<double> verificari;
        size_t probleme = 0;
        for (int r = 0; r < repetari; ++r) {
            QElapsedTimer ceas;
            ceas.start();
            probleme = VerificaElevi(fereastra, chei,
                                     TPrintCertificatCicluInferiorForm::CampuriFacultative())
                           .size();
            verificari.push_back(Ms(ceas));
        }
        std::printf("Verificarea inaintea tiparirii, %d elevi: %.0f ms (tinta <= 1000 ms), %zu "
                    "probleme; mediana din %d\n",
                    elevi, Mediana(verificari), probleme, repetari);
        std::fflush(stdout);
    }

    const QString pdfFereastra = dosar.filePath(QStringLiteral("fereastra.pdf"));
    const QString pdfUnealta = dosar.filePath(QStringLiteral("unealta.pdf"));
    // The file is asked for between the check and the printing: the moment splits the click.
    QElapsedTimer ceasClic;
    double msVerificare = 0.0;
    InlocuiesteAlegereaFisieruluiPdf([&](QWidget*) {
        msVerificare = Ms(ceasClic);
        return pdfFereastra;
    });
    std::vector<double> timpiFereastra, timpiUnealta, rapoarte, timpiClic;
    for (int r = 0; r < repetari; ++r) {
        const auto fereastra = [&] {
            TDM dm;
            TPrintCertificatCicluInferiorForm f;
            auto* variabile = new TVariabileFormular(&f);
            variabile->IdElev = chei.front();
            variabile->Elevi = chei;
            CompleteazaDocument(&f, chei.front());
            ceasClic.start();
            f.SalveazaPdfClick();
            const double clic = Ms(ceasClic);
            timpiClic.push_back(clic);
            return clic - msVerificare;
        };
        const auto unealta = [&] {
            QProcess proces;
            QElapsedTimer ceas;
            ceas.start();
            proces.start(dosar.filePath(QStringLiteral("certaliv-pdf")), {pdfUnealta});
            proces.waitForFinished(-1);
            if (proces.exitCode() != 0) {
                std::fprintf(stderr, "certaliv-pdf: %s\n", proces.readAllStandardError().data());
                std::exit(1);
            }
            return Ms(ceas);
        };
        // The order alternates, so a machine getting busier or quieter favours neither.
        double a = 0.0, b = 0.0;
        if (r % 2 == 0) {
            a = fereastra();
            b = unealta();
        } else {
            b = unealta();
            a = fereastra();
        }
        timpiFereastra.push_back(a);
        timpiUnealta.push_back(b);
        rapoarte.push_back(a / b);
        std::printf("  repetarea %d: Salveaza PDF %.0f ms (cu verificarea %.0f ms), certaliv-pdf "
                    "%.0f ms, raport %.3f\n",
                    r + 1, a, timpiClic.back(), b, a / b);
        std::fflush(stdout);
    }
    const double fereastra = Mediana(timpiFereastra), unealta = Mediana(timpiUnealta);
    std::printf("Salveaza PDF cu %d elevi selectati, tiparirea: %.0f ms; certaliv-pdf pe aceiasi "
                "elevi (tot procesul): %.0f ms; raport %.3f (tinta <= 1,10), mediana rapoartelor "
                "%.3f; tot clicul, cu verificarea: %.0f ms (raport %.3f); mediane din %d\n",
                elevi, fereastra, unealta, fereastra / unealta, Mediana(rapoarte),
                Mediana(timpiClic), Mediana(timpiClic) / unealta, repetari);
    std::printf("PDF: fereastra %.1f KB, certaliv-pdf %.1f KB\n",
                double(QFile(pdfFereastra).size()) / 1024, double(QFile(pdfUnealta).size()) / 1024);
    SeteazaDosarProgram(QString());
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicatie(argc, argv);
    const int elevi = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int repetari = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    return Ruleaza(elevi, repetari);
}
