#include "app/CertalivMain.h"

#include "app/Despre.h"
#include "app/ListaElevi.h"
#include "app/PrimiPasi.h"
#include "controls/AboutSplash.h"
#include "excel/ImportExcelExpert.h"
#include "print/PrintWiz.h"
#include "settings/ConfigurareBazaDeDate.h"
#include "settings/ConfigurareDiploma.h"
#include "settings/EditorConfigGlobal.h"
#include "store/DM.h"
#include "util/Comanda.h"
#include "util/Ferestre.h"

#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>

TCertalivMain::TCertalivMain(QWidget* parent)
    : QMainWindow(parent) {
    setObjectName(QStringLiteral("CertalivMain"));
    setWindowTitle(QStringLiteral("Certaliv"));
    // Programs sharing a server database say so, and which one.
    if (ExistaDM() && DM().Baza().PeServer)
        setWindowTitle(
            QStringLiteral("Certaliv - baza de date pe server %1").arg(DM().CaleBazaDeDate()));
    resize(870, 640);

    QMenu* configurare = menuBar()->addMenu(QStringLiteral("Configurare"));
    Configurarediploma1 = configurare->addAction(QStringLiteral("Configurare diploma"));
    Configurarescoala1 = configurare->addAction(QStringLiteral("Configurare scoala"));
    configurare->addSeparator();
    Configurarenota1 = configurare->addAction(QStringLiteral("Configurare nota"));
    Configurareimprimanta2 = configurare->addAction(QStringLiteral("Configurare imprimanta"));
    configurare->addSeparator();
    BazaDeDate1 = configurare->addAction(QStringLiteral("Baza de date"));
    QMenu* preluare = menuBar()->addMenu(QStringLiteral("Preluare date"));
    ImportdinExcel1 = preluare->addAction(QStringLiteral("Import din Excel"));
    QMenu* ajutor = menuBar()->addMenu(QStringLiteral("Ajutor"));
    Primiipasi1 = ajutor->addAction(QStringLiteral("Primii pasi"));
    Desprenoi1 = ajutor->addAction(QStringLiteral("Despre noi"));

    ConecteazaComanda(Configurarediploma1, &QAction::triggered, this,
                      &TCertalivMain::Configurarediploma1Click);
    ConecteazaComanda(Configurarescoala1, &QAction::triggered, this,
                      &TCertalivMain::Configurarescoala1Click);
    ConecteazaComanda(Configurarenota1, &QAction::triggered, this,
                      &TCertalivMain::Configurarenota1Click);
    ConecteazaComanda(Configurareimprimanta2, &QAction::triggered, this,
                      &TCertalivMain::Configurareimprimanta2Click);
    ConecteazaComanda(BazaDeDate1, &QAction::triggered, this, &TCertalivMain::BazaDeDate1Click);
    ConecteazaComanda(ImportdinExcel1, &QAction::triggered, this,
                      &TCertalivMain::ImportdinExcel1Click);
    ConecteazaComanda(Primiipasi1, &QAction::triggered, this, &TCertalivMain::Primiipasi1Click);
    ConecteazaComanda(Desprenoi1, &QAction::triggered, this, &TCertalivMain::Desprenoi1Click);

    UmpleEcranul(this);
    ListaElevi = new TListaElevi(this);
    setCentralWidget(ListaElevi);
    ConecteazaPasii(ListaElevi->PrimiPasi);
    ListaElevi->IncarcaElevi();
}

void TCertalivMain::ConecteazaPasii(TPrimiPasi* pasi) {
    // The list shows its steps again when it reloads; a window of its own, afterwards.
    const auto si = [pasi](auto comanda) {
        return [pasi, comanda] {
            comanda();
            pasi->Actualizeaza();
        };
    };
    ConecteazaComanda(pasi->BtnScoala, &QPushButton::clicked, this,
                      si([this] { Configurarescoala1Click(); }));
    ConecteazaComanda(pasi->BtnImport, &QPushButton::clicked, this,
                      si([this] { ImportdinExcel1Click(); }));
    ConecteazaComanda(pasi->BtnImprimanta, &QPushButton::clicked, this,
                      si([this] { Configurareimprimanta2Click(); }));
    if (pasi != ListaElevi->PrimiPasi)
        ConecteazaComanda(pasi->BtnAdaugaElev, &QPushButton::clicked, this,
                          si([this] { ListaElevi->RzBitBtn1Click(); }));
}

void TCertalivMain::Configurarediploma1Click() {
    TConfigurareDiploma fereastra(this);
    fereastra.exec();
    if (fereastra.Modificat)
        ArataValorileNoi();
}

void TCertalivMain::Configurarescoala1Click() {
    if (DeschideConfigurareScoala(this))
        ArataValorileNoi();
}

void TCertalivMain::Configurarenota1Click() {
    TEditorConfigGlobal fereastra(this);
    fereastra.exec();
}

void TCertalivMain::Configurareimprimanta2Click() {
    {
        TPrintWiz fereastra(this);
        fereastra.Executa();
    }
    if (ListaElevi->Elevi().empty())
        ListaElevi->PrimiPasi->Actualizeaza();
}

void TCertalivMain::BazaDeDate1Click() {
    TConfigurareBazaDeDate fereastra(this);
    fereastra.exec();
}

void TCertalivMain::ImportdinExcel1Click() {
    {
        TImportExcelExpert expert(this);
        expert.exec();
    }
    ArataValorileNoi();
    ListaElevi->OferaScoala();
}

void TCertalivMain::ArataValorileNoi() {
    ListaElevi->Reincarca();
}

void TCertalivMain::Primiipasi1Click() {
    TFereastraPrimiPasi fereastra(this);
    ConecteazaPasii(fereastra.Pasi);
    fereastra.Pasi->Actualizeaza();
    fereastra.exec();
}

void TCertalivMain::Desprenoi1Click() {
    hide();
    // The main window comes back however the about window ends.
    const auto revine = qScopeGuard([this] { show(); });
    TAboutSplash despre(ComponenteLibere());
    despre.ShowModal();
}
