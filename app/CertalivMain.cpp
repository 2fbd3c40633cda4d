/*
 * Builds the main window: a title naming the server database when there is one, three menus, and
 * the student list as the central widget, loaded last. Each menu action opens a modal window
 * through ConecteazaComanda. The diploma, school and Excel commands end by reloading the list
 * through ArataValorileNoi.
 */
#include "app/CertalivMain.h"

#include "app/ButonFormular.h"
#include "app/Despre.h"
#include "app/ListaElevi.h"
#include "controls/AboutSplash.h"
#include "entry/ListaGenerica.h"
#include "excel/ImportExcelExpert.h"
#include "print/PrintWiz.h"
#include "settings/ConfigurareBazaDeDate.h"
#include "settings/ConfigurareDiploma.h"
#include "settings/EditorConfigGlobal.h"
#include "store/DM.h"
#include "util/Comanda.h"
#include "util/Ferestre.h"

#include <QMenuBar>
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
    ConecteazaComanda(Desprenoi1, &QAction::triggered, this, &TCertalivMain::Desprenoi1Click);

    UmpleEcranul(this);
    ListaElevi = new TListaElevi(this);
    setCentralWidget(ListaElevi);
    // The list is set as the central widget before it loads its students.
    ListaElevi->IncarcaElevi();
}

void TCertalivMain::Configurarediploma1Click() {
    TConfigurareDiploma fereastra(this);
    fereastra.exec();
    // The list reloads only when the configuration window reports that it changed something.
    if (fereastra.Modificat)
        ArataValorileNoi();
}

void TCertalivMain::Configurarescoala1Click() {
    TListaGenerica lista(this);
    lista.setWindowTitle(QStringLiteral("Configurare scoala"));
    // The table name must be set before Reincarca, which loads that table's rows.
    lista.NumeTabel = QStringLiteral("SCOALA");
    lista.Reincarca();
    lista.exec();
    if (lista.Modificat)
        ArataValorileNoi();
}

void TCertalivMain::Configurarenota1Click() {
    TEditorConfigGlobal fereastra(this);
    fereastra.exec();
}

void TCertalivMain::Configurareimprimanta2Click() {
    TPrintWiz fereastra(this);
    fereastra.Executa();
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
}

void TCertalivMain::ArataValorileNoi() {
    ListaElevi->Reincarca();
}

void TCertalivMain::Desprenoi1Click() {
    // The main window is hidden while the about window runs, and the scope guard shows it again on
    // return or on an exception.
    hide();
    // The main window comes back however the about window ends.
    const auto revine = qScopeGuard([this] { show(); });
    TAboutSplash despre(ComponenteLibere());
    despre.ShowModal();
}
