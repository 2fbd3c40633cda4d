/*
 * Provides a dialog listing the records of one table, with buttons to add, edit or delete, and a
 * second dialog that edits one record through a TEditorGenericComplex. Adding and editing open
 * TEditeaza. On acceptance, and after a delete, the list sets Modificat and reloads. An edited
 * record keeps the change count read before its editors loaded and hands it to TScriere::Modifica
 * when saving. A new record gets its key from the table's generator inside the saving transaction.
 */
#include "entry/ListaGenerica.h"

#include "entry/EditorGenericComplex.h"
#include "store/DM.h"
#include "store/Interogare.h"
#include "util/Comanda.h"
#include "util/Eroare.h"
#include "util/Ferestre.h"
#include "util/Mesaje.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

int InregistrareNoua(const QString& tabel) {
    // GEN_ID advances the generator G_ID_<tabel> by 1, and the one-row RDB$DATABASE returns the
    // new value. A row holding only that key is then inserted.
    TInterogare generator(
        QStringLiteral("SELECT GEN_ID(G_ID_%1,1) AS \"ID\" FROM RDB$DATABASE").arg(tabel));
    generator.Executa();
    if (!generator.Urmator())
        throw Eroare(QStringLiteral("Generatorul G_ID_%1 nu a dat nici o valoare").arg(tabel));
    const int id = generator.Valoare(0).toInt();
    TInterogare(QStringLiteral("insert into %1 (ID_%1) values (:id)").arg(tabel))
        .Param(QStringLiteral("id"), id)
        .Executa();
    return id;
}

// Runs incarca inside the same reader as the count and returns that count; with no count the
// record is gone, and the deleted-by-another-user message is raised.
int NumarModificariLaIncarcare(const QString& tabel, int id, const std::function<void()>& incarca) {
    TCitire citire(DM().Tr());
    // Read first: a change between the two reads then refuses the save rather than letting it
    // write over the change.
    const std::optional<int> numar = NumarModificari(tabel, id);
    if (!numar)
        throw Eroare(MesajStearsaDeAltUtilizator(tabel));
    incarca();
    return *numar;
}

TListaGenerica::TListaGenerica(QWidget* parinte)
    : QDialog(parinte) {
    setWindowTitle(QStringLiteral("Lista generica"));
    auto* asezare = new QVBoxLayout(this);
    asezare->setContentsMargins(0, 0, 0, 0);
    asezare->setSpacing(0);
    model_ = new TModelLinii<TLinieGenerica, &TLinieGenerica::Denumire>(QStringLiteral("Denumire"),
                                                                        this);
    VT = CreeazaListaOColoana(model_);
    asezare->addWidget(VT, 1);
    BtnAdauga = new QPushButton(QStringLiteral("Adauga"));
    BtnModifica = new QPushButton(QStringLiteral("Modifica"));
    BtnSterge = new QPushButton(QStringLiteral("Sterge"));
    asezare->addWidget(PanouButoane(33, {BtnAdauga, BtnModifica, BtnSterge}));
    ConecteazaComanda(BtnAdauga, &QPushButton::clicked, this, &TListaGenerica::AdaugaClick);
    ConecteazaComanda(BtnModifica, &QPushButton::clicked, this, &TListaGenerica::ModificaClick);
    ConecteazaComanda(BtnSterge, &QPushButton::clicked, this, &TListaGenerica::StergeClick);
    resize(600, 400);
    CentreazaFereastra(this, false);
}

void TListaGenerica::Reincarca() {
    // Read aside first: a failed read leaves the list as it was.
    std::vector<TLinieGenerica> linii;
    {
        TCitire citire(DM().Tr());
        const QString sablon = ListaCampuriTabel(NumeTabel);
        TInterogare inregistrari(QStringLiteral("select id_%1 as \"ID\" from %1 ").arg(NumeTabel));
        inregistrari.Executa();
        std::vector<int> chei;
        while (inregistrari.Urmator())
            chei.push_back(inregistrari.Valoare(0).toInt());
        for (int id : chei)
            linii.push_back({id, DM().ParseExp(sablon, -1, id)});
    }
    // The model holds pointers into linii_, so it is emptied before linii_ is replaced and
    // refilled afterwards, and it never points at freed rows.
    model_->Seteaza({});
    linii_ = std::move(linii);
    std::vector<const TLinieGenerica*> aratate;
    for (const TLinieGenerica& linie : linii_)
        aratate.push_back(&linie);
    model_->Seteaza(std::move(aratate));
}

const TLinieGenerica* TListaGenerica::LiniaSelectata() const {
    return ::LiniaSelectata(*VT, *model_);
}

void TListaGenerica::AdaugaClick() {
    TEditeaza editor(this);
    editor.NumeTabel = NumeTabel;
    editor.InregistrareNoua();
    // Only an accepted dialog reloads the list; Renunt leaves it as it was.
    if (editor.exec() == QDialog::Accepted)
        Modificata();
}

void TListaGenerica::ModificaClick() {
    const TLinieGenerica* linie = LiniaSelectata();
    if (!linie) {
        ArataMesaj(this, QMessageBox::Information, QStringLiteral("Va rog selectati o linie!"));
        return;
    }
    TEditeaza editor(this);
    editor.NumeTabel = NumeTabel;
    editor.EditeazaInregistrare(linie->IdInregistrare);
    if (editor.exec() == QDialog::Accepted)
        Modificata();
}

void TListaGenerica::StergeClick() {
    const TLinieGenerica* linie = LiniaSelectata();
    if (!linie) {
        ArataMesaj(this, QMessageBox::Information, QStringLiteral("Va rog selectati o linie!"));
        return;
    }
    if (!IntreabaDaNu(this, QStringLiteral("Doriti sa stergeti linia: ")))
        return;
    {
        TScriere scriere(DM().Tr());
        TInterogare(QStringLiteral("delete from %1 where ID_%1 = :ID").arg(NumeTabel))
            .Param(QStringLiteral("ID"), linie->IdInregistrare)
            .Executa();
        // The delete is committed only through Confirma, and the list reloads after the write
        // block has closed.
        scriere.Confirma();
    }
    Modificata();
}

void TListaGenerica::Modificata() {
    // Tells the dialog's caller that records changed.
    Modificat = true;
    Reincarca();
}

TEditeaza::TEditeaza(QWidget* parinte)
    : QDialog(parinte) {
    setWindowTitle(QStringLiteral("Editeaza"));
    auto* asezare = new QHBoxLayout(this);
    asezare->setContentsMargins(0, 0, 0, 0);
    asezare->setSpacing(0);
    Editor = new TEditorGenericComplex(this);
    asezare->addWidget(Editor, 1);
    auto* butoane = new QWidget;
    // A fixed-width column for the two buttons, which are placed by geometry rather than a layout.
    butoane->setFixedWidth(79);
    BtnOk = new QPushButton(QStringLiteral("Ok"), butoane);
    BtnOk->setGeometry(3, 8, 73, 25);
    BtnRenunt = new QPushButton(QStringLiteral("Renunt"), butoane);
    BtnRenunt->setGeometry(3, 40, 73, 25);
    // Enter belongs to the field being typed in; only a click saves.
    BtnOk->setAutoDefault(false);
    BtnRenunt->setAutoDefault(false);
    asezare->addWidget(butoane);
    ConecteazaComanda(BtnOk, &QPushButton::clicked, this, &TEditeaza::OkClick);
    connect(BtnRenunt, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 560);
    CentreazaFereastra(this, false);
}

void TEditeaza::InregistrareNoua() {
    Editor->Construieste(-1, -1, NumeTabel);
}

void TEditeaza::EditeazaInregistrare(int id) {
    IdInregistrare = id;
    // The editors load inside the reader that reads the change count, so the count and the values
    // come from one read.
    NumarModificari =
        NumarModificariLaIncarcare(NumeTabel, id, [&] { Editor->Construieste(-1, id, NumeTabel); });
}

void TEditeaza::OkClick() {
    // Nothing is written unless every editor agrees; on a refusal the dialog stays open.
    if (!Editor->PotSalvaTot())
        return;
    int id = IdInregistrare;
    {
        TScriere scriere(DM().Tr());
        // The new key is taken inside the same write transaction as the values.
        if (id == -1)
            id = ::InregistrareNoua(NumeTabel);
        else
            scriere.Modifica(NumeTabel, id, NumarModificari);
        Editor->SalveazaTot(-1, id, NumeTabel);
        scriere.Confirma();
    }
    // Keeps the saved record's key, whether new or not, for the caller to read.
    IdInregistrare = id;
    accept();
}
