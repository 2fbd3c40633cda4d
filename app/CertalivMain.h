#pragma once

#include <QMainWindow>

class QAction;
class TListaElevi;

// The main window: the menu of configuration, import and help commands over the student list.
class TCertalivMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TCertalivMain(QWidget* parent = nullptr);

    TListaElevi* ListaElevi;
    QAction* Configurarediploma1;
    QAction* Configurarescoala1;
    QAction* Configurarenota1;
    QAction* Configurareimprimanta2;
    QAction* BazaDeDate1;
    QAction* ImportdinExcel1;
    QAction* Desprenoi1;

    void Configurarediploma1Click();
    void Configurarescoala1Click();
    void Configurarenota1Click();
    void Configurareimprimanta2Click();
    // Where the database is (this computer or a server); the choice counts from the next start.
    void BazaDeDate1Click();
    // The import wizard; the student list reloads however it ended, since rows written before
    // a failure or a stop stay written.
    void ImportdinExcel1Click();
    // After the profile or the school changed: the student list and every kept print window
    // read their values again.
    void ArataValorileNoi();
    void Desprenoi1Click();
};
