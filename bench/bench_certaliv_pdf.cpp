// Times the road of the certificates on a database of many students with every field filled:
// - certaliv-pdf writing every student, against its floor measured in the same run
//   (bench_podea_pdf: the same texts at the same places with the same fonts, no database), both
//   whole processes, repeated with the order alternating; the medians and their ratio;
// - one certificate (certaliv-pdf --cnp), whole process;
// - filling the print window for one student in the running program;
// - the PDF's size per page and the peak memory of the run.
// Usage: bench_certaliv_pdf [STUDENTS [REPEATS]]   (1000 and 5 by default)
//        bench_certaliv_pdf --memorie             peak memory at 100, 1,000 and 10,000 students
// CERTALIV_PDF=<path> times that build of certaliv-pdf instead of this one's.
#include "../tests/DateCertificat.h"
#include "../tests/MasuraPdf.h"
#include "ElevBench.h"
#include "app/ButonFormular.h"
#include "app/ListaElevi.h"
#include "app/cil/PluginuriCIL.h"
#include "app/cil/PrintCertificatForm.h"
#include "layout/FormularDePrintat.h"
#include "store/DM.h"
#include "util/DosarProgram.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {
struct TRulare {
    double Ms = 0.0;
    long MemorieKiB = 0;
};

// Runs a program to its end: the wall time and the peak resident memory. Its messages go to
// `jurnal`; a failure ends the benchmark.
TRulare Ruleaza(const QString& program, const QStringList& argumente, const QString& jurnal) {
    std::vector<QByteArray> texte{QFile::encodeName(program)};
    for (const QString& argument : argumente)
        texte.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& text : texte)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fisiere;
    posix_spawn_file_actions_init(&fisiere);
    posix_spawn_file_actions_addopen(&fisiere, 1, "/dev/null", O_WRONLY, 0);
    const QByteArray caleJurnal = QFile::encodeName(jurnal);
    posix_spawn_file_actions_addopen(&fisiere, 2, caleJurnal.constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    TRulare rulare;
    bool reusita = false;
    QElapsedTimer ceas;
    ceas.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &fisiere, nullptr, argv.data(), environ) == 0) {
        int stare = 0;
        rusage resurse{};
        if (wait4(pid, &stare, 0, &resurse) == pid) {
            rulare.Ms = double(ceas.nsecsElapsed()) / 1e6;
            rulare.MemorieKiB = resurse.ru_maxrss;
            reusita = WIFEXITED(stare) && WEXITSTATUS(stare) == 0;
        }
    }
    posix_spawn_file_actions_destroy(&fisiere);
    if (!reusita) {
        QFile f(jurnal);
        f.open(QIODevice::ReadOnly);
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), f.readAll().constData());
        std::exit(1);
    }
    return rulare;
}

double Mediana(std::vector<double> valori) {
    std::sort(valori.begin(), valori.end());
    const size_t n = valori.size();
    return n % 2 ? valori[n / 2] : (valori[n / 2 - 1] + valori[n / 2]) / 2;
}

// A program folder with the tool beside the shipped data and the floor; its database is made on
// first use.
class TDosarBench {
public:
    TDosarBench() {
        for (const char* nume : {"BLANK.FDB", "CIL2009.binprof", "CIL.bin", "certaliv-pdf"})
            QFile::copy(QStringLiteral(CERTALIV_DIR_PROGRAM "/") + QString::fromLatin1(nume),
                        Cale(QString::fromLatin1(nume)));
        if (const QString altul = qEnvironmentVariable("CERTALIV_PDF"); !altul.isEmpty()) {
            QFile::remove(Cale(QStringLiteral("certaliv-pdf")));
            QFile::copy(altul, Cale(QStringLiteral("certaliv-pdf")));
        }
        // The floor is built beside the benchmark, not among the program's files.
        QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_podea_pdf"),
                    Cale(QStringLiteral("bench_podea_pdf")));
        InregistreazaPluginuriCIL();
        SeteazaDosarProgram(dosar_.path());
    }
    QString Cale(const QString& nume) const { return dosar_.filePath(nume); }

    // Adds students up to `elevi` in all, every one linked to the one school.
    void CompleteazaPanaLa(int elevi) {
        if (scoala_ < 0)
            scoala_ = AdaugaScoala(ScoalaCompleta());
        for (; elevi_ < elevi; ++elevi_)
            AdaugaElev(ElevComplet(CnpElevBench(elevi_), NumeElevBench(elevi_)), scoala_);
    }

    TRulare CertalivPdf(const QStringList& argumente) const {
        return Ruleaza(Cale(QStringLiteral("certaliv-pdf")), argumente,
                       Cale(QStringLiteral("certaliv-pdf.txt")));
    }
    TRulare Podea(int elevi, const QString& pdf) const {
        return Ruleaza(Cale(QStringLiteral("bench_podea_pdf")), {QString::number(elevi), pdf},
                       Cale(QStringLiteral("podea.txt")));
    }

private:
    QTemporaryDir dosar_;
    int scoala_ = -1;
    int elevi_ = 0;
};

// The print window of the running program filled for one student after another: the fill alone,
// and the fill with the page drawn again.
void MasoaraFereastra(int elevi) {
    const std::vector<int> chei = IdElevi();
    TPrintCertificatCicluInferiorForm fereastra;
    fereastra.show();
    std::vector<double> umplere, cuDesen;
    for (int i = 0; i < 61; ++i) {
        const int id = chei[size_t(i) * 37 % chei.size()];
        QElapsedTimer ceas;
        ceas.start();
        CompleteazaDocument(&fereastra, id);
        const double ms = double(ceas.nsecsElapsed()) / 1e6;
        fereastra.FormularDePrintat1->grab();
        // The first fill also reads what stays for the program's run.
        if (i == 0)
            continue;
        umplere.push_back(ms);
        cuDesen.push_back(double(ceas.nsecsElapsed()) / 1e6);
    }
    std::printf("Fereastra de tiparire, un elev din %d: umplere %.2f ms (tinta <= 10 ms); "
                "umplere si desenarea paginii %.2f ms; mediane din %zu\n",
                elevi, Mediana(umplere), Mediana(cuDesen), umplere.size());
}

// The floor drew the same words at the same places as certaliv-pdf, on the first and last page.
bool AceleasiCuvinte(const QString& pdf, const QString& podea, int pagini) {
    for (int pagina : {1, pagini}) {
        const auto a = CuvintePdfPagini(pdf, pagina, pagina);
        const auto b = CuvintePdfPagini(podea, pagina, pagina);
        if (a.size() != 1 || b.size() != 1 || a[0].size() != b[0].size())
            return false;
        for (size_t i = 0; i < a[0].size(); ++i) {
            const TCuvantPdf &x = a[0][i], &y = b[0][i];
            if (x.Text != y.Text || std::abs(x.StangaMm - y.StangaMm) > 0.01 ||
                std::abs(x.JosMm - y.JosMm) > 0.01) {
                std::fprintf(stderr, "page %d: \"%s\" at %.3f/%.3f, floor \"%s\" at %.3f/%.3f\n",
                             pagina, qPrintable(x.Text), x.StangaMm, x.JosMm, qPrintable(y.Text),
                             y.StangaMm, y.JosMm);
                return false;
            }
        }
    }
    return true;
}

int Viteza(int elevi, int repetari) {
    TDosarBench dosar;
    {
        TDM dm;
        dosar.CompleteazaPanaLa(elevi);
        MasoaraFereastra(elevi);
    }
    const QString pdf = dosar.Cale(QStringLiteral("toti.pdf"));
    const QString podea = dosar.Cale(QStringLiteral("podea.pdf"));
    std::vector<double> timpi, timpiPodea, rapoarte;
    long memorie = 0;
    for (int r = 0; r < repetari; ++r) {
        TRulare rulare, rularePodea;
        // The order alternates, so a machine getting busier or quieter favours neither.
        if (r % 2 == 0)
            rularePodea = dosar.Podea(elevi, podea);
        rulare = dosar.CertalivPdf({pdf});
        if (r % 2 == 1)
            rularePodea = dosar.Podea(elevi, podea);
        timpi.push_back(rulare.Ms);
        timpiPodea.push_back(rularePodea.Ms);
        rapoarte.push_back(rulare.Ms / rularePodea.Ms);
        memorie = std::max(memorie, rulare.MemorieKiB);
        std::printf("  repetarea %d: certaliv-pdf %.0f ms, podea %.0f ms, raport %.2f\n", r + 1,
                    rulare.Ms, rularePodea.Ms, rapoarte.back());
        std::fflush(stdout);
    }
    if (!AceleasiCuvinte(pdf, podea, elevi)) {
        std::fprintf(stderr, "the floor does not draw what certaliv-pdf draws\n");
        return 1;
    }
    const double ms = Mediana(timpi), msPodea = Mediana(timpiPodea);
    std::printf("certaliv-pdf, %d elevi: %.0f ms (%.2f ms pe certificat); podea %.0f ms; "
                "raport %.2f (tinta <= 2), mediana rapoartelor %.2f; mediane din %d\n",
                elevi, ms, ms / elevi, msPodea, ms / msPodea, Mediana(rapoarte), repetari);
    std::printf("PDF: %.2f KB pe pagina (tinta <= 2,5), podea %.2f KB pe pagina; memorie de "
                "varf %.1f MiB\n",
                double(QFile(pdf).size()) / 1024 / elevi,
                double(QFile(podea).size()) / 1024 / elevi, memorie / 1024.0);

    std::vector<double> unul;
    const QString cnp = CnpElevBench(elevi / 2);
    const QString unPdf = dosar.Cale(QStringLiteral("unul.pdf"));
    for (int r = 0; r < 11; ++r)
        unul.push_back(dosar.CertalivPdf({QStringLiteral("--cnp"), cnp, unPdf}).Ms);
    std::printf("Un certificat (certaliv-pdf --cnp, tot procesul): %.0f ms (tinta <= 150 ms), "
                "mediana din %zu; PDF %.2f KB\n",
                Mediana(unul), unul.size(), double(QFile(unPdf).size()) / 1024);
    return 0;
}

int Memorie() {
    TDosarBench dosar;
    std::vector<long> memorii;
    for (int elevi : {100, 1000, 10000}) {
        {
            TDM dm;
            dosar.CompleteazaPanaLa(elevi);
        }
        const TRulare rulare = dosar.CertalivPdf({dosar.Cale(QStringLiteral("toti.pdf"))});
        memorii.push_back(rulare.MemorieKiB);
        std::printf("certaliv-pdf, %d elevi: memorie de varf %.1f MiB, %.0f ms\n", elevi,
                    rulare.MemorieKiB / 1024.0, rulare.Ms);
        std::fflush(stdout);
    }
    std::printf("Memoria de varf la 10000 elevi fata de 100 elevi: %.2f\n",
                double(memorii.back()) / double(memorii.front()));
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicatie(argc, argv);
    if (aplicatie.arguments().value(1) == u"--memorie")
        return Memorie();
    const int elevi = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int repetari = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    return Viteza(elevi, repetari);
}
