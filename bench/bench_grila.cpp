// The virtual grid: paint time per frame while 1,000 lines of 100 text columns scroll from top
// to bottom one row a frame, and the memory that 100,000 lines cost (the grid holds no cell
// data). Usage: bench_grila [ROUNDS]
#include "controls/QebVirtualGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <vector>

namespace {
struct Linie : TQebVirtualGridLine {
    explicit Linie(int n)
        : Numar(n) {}
    int Numar;
};

void AdaugaColoane(TQebVirtualGrid& grila, int coloane) {
    grila.BeginUpdate();
    for (int c = 0; c < coloane; ++c) {
        TQebVirtualGridColumn* coloana = grila.Coloane().Add();
        coloana->SetNumeColoana(QStringLiteral("Coloana %1").arg(c + 1));
        coloana->SetWidth(96);
    }
    grila.EndUpdate();
    // Every painted cell asks for its text, as a program formats it from its records.
    grila.OnGetCellValue = [](TQebVirtualGridLine* linie, int coloana, TQebValoareDate& v) {
        v.SetString(
            QStringLiteral("Elev %1, col. %2").arg(static_cast<Linie*>(linie)->Numar).arg(coloana));
    };
}

void AdaugaLinii(TQebVirtualGrid& grila, int linii) {
    grila.BeginUpdate();
    for (int i = 0; i < linii; ++i)
        grila.Linii().Add(std::make_unique<Linie>(i));
    grila.EndUpdate();
}

// The value below which the given share of the values lies.
double Procent(std::vector<double> valori, double parte) {
    std::sort(valori.begin(), valori.end());
    return valori[std::min(valori.size() - 1, size_t(double(valori.size()) * parte))];
}

double Mediana(const std::vector<double>& valori) {
    return Procent(valori, 0.5);
}

// CPU time of this thread: what a frame costs without the waits of a loaded machine.
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

size_t OcupatHeap() {
    return mallinfo2().uordblks;
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicatie(argc, argv);
    const int runde = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

    TQebVirtualGrid grila;
    grila.resize(1280, 720);
    AdaugaColoane(grila, 100);
    AdaugaLinii(grila, 1000);
    grila.show();
    QApplication::processEvents();

    std::vector<double> mediane, procente99, maxime, maximeCpu;
    int cadre = 0;
    for (int runda = 0; runda < runde; ++runda) {
        grila.SetTopRow(1);
        std::vector<double> timpi, timpiCpu;
        const int ultimul = grila.RowCount() - grila.VisibleRowCount();
        for (int rand = 1; rand <= ultimul; ++rand) {
            grila.SetTopRow(rand);
            QElapsedTimer ceas;
            const double cpu = CpuMs();
            ceas.start();
            grila.viewport()->repaint();
            timpi.push_back(double(ceas.nsecsElapsed()) / 1e6);
            timpiCpu.push_back(CpuMs() - cpu);
        }
        cadre = int(timpi.size());
        mediane.push_back(Mediana(timpi));
        procente99.push_back(Procent(timpi, 0.99));
        maxime.push_back(*std::max_element(timpi.begin(), timpi.end()));
        maximeCpu.push_back(*std::max_element(timpiCpu.begin(), timpiCpu.end()));
    }
    std::printf("virtual grid 1,000 lines x 100 text columns, %dx%d, %d cells a frame: "
                "%d frames top to bottom, %d rounds\n",
                grila.width(), grila.height(),
                (grila.VisibleColCount() + 1) * (grila.VisibleRowCount() + 2), cadre, runde);
    std::printf("  paint per frame (medians of the rounds): median %.2f ms, 99%% under %.2f ms, "
                "worst %.2f ms (worst of all rounds %.2f ms); goal <= 16 ms\n",
                Mediana(mediane), Mediana(procente99), Mediana(maxime),
                *std::max_element(maxime.begin(), maxime.end()));
    std::printf(
        "  worst frame in CPU time of the painting thread: %.2f ms (median of the rounds)\n",
        Mediana(maximeCpu));

    // 100,000 lines: what the lines and the grid's hold on them cost, measured on the heap.
    std::vector<double> octeti;
    double aranjareMs = 0;
    for (int runda = 0; runda < runde; ++runda) {
        TQebVirtualGrid mare;
        mare.resize(1280, 720);
        AdaugaColoane(mare, 100);
        const size_t inainte = OcupatHeap();
        QElapsedTimer ceas;
        ceas.start();
        AdaugaLinii(mare, 100000);
        aranjareMs = double(ceas.nsecsElapsed()) / 1e6;
        const size_t dupa = OcupatHeap();
        octeti.push_back(double(dupa - inainte));
    }
    const double total = Mediana(octeti);
    std::printf("100,000 lines of 100 columns: the lines cost %.2f MB on the heap, %.1f bytes a "
                "line (sizeof line %zu); added and laid out in %.0f ms\n",
                total / 1048576.0, total / 100000.0, sizeof(Linie), aranjareMs);
    return 0;
}
