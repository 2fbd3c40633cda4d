/*
 * Lists the students and runs the actions on them. Loading reads every student key and builds each
 * student's display text from the diploma profile's student template. The search box then filters
 * those lines into a one-column model. IncarcaElevi builds the lines in a fresh vector and swaps
 * it into elevi_, and the model holds pointers into elevi_. The selection drives the count label
 * and the one-student actions. Add, modify and delete reload the list, and add and modify may then
 * offer to add the school. With no students, the stacked widget shows the first steps in the
 * list's place.
 */
#include "app/ListaElevi.h"

#include "app/ButonFormular.h"
#include "app/HandlerFormular.h"
#include "app/PrimiPasi.h"
#include "entry/AdaugaElev.h"
#include "profile/ProfilDiploma.h"
#include "profile/Registru.h"
#include "store/DM.h"
#include "store/Interogare.h"
#include "util/Comanda.h"
#include "util/Cuvinte.h"
#include "util/Eroare.h"
#include "util/Mesaje.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
QString SablonElevi() {
    // With no profile class this throws, so loading fails before LiniiElevi opens its read.
    const TClasaProfilDiploma* clasa = ClasaProfil();
    if (!clasa)
        throw Eroare(QStringLiteral("NU ai definit profilul diplomei"));
    return clasa->ListaCampuriElev();
}
} // namespace

QString MesajSelectatiElev() {
    return QStringLiteral("Va rog selectati un elev!");
}

QString TextSelectie(int numar) {
    // Zero has its own wording. For any other count, Cantitate chooses between the given singular
    // text and the plural word.
    if (numar == 0)
        return QStringLiteral("Nici un elev selectat");
    return Cantitate(numar, QStringLiteral("1 elev selectat"), QStringLiteral("elevi selectati"));
}

std::vector<int> IdElevi() {
    TCitire citire(DM().Tr());
    // The query has no ORDER BY, so the list keeps whatever order the database returns the rows
    // in.
    TInterogare elevi(QStringLiteral("select    ID_ELEVI  from    ELEVI"));
    elevi.Executa();
    std::vector<int> chei;
    while (elevi.Urmator())
        chei.push_back(elevi.Valoare(0).toInt());
    return chei;
}

std::vector<TLinieElev> LiniiElevi(const std::vector<int>& idElevi) {
    // The template is read once for all students, and before the read starts.
    const QString sablon = SablonElevi();
    TCitire citire(DM().Tr());
    std::vector<TLinieElev> linii;
    linii.reserve(idElevi.size());
    for (int id : idElevi) {
        QString text = DM().ParseExp(sablon, id, -1);
        // The search key is computed once per student here, so each keystroke only compares keys
        // that already exist.
        QString cheie = CheieCautare(text);
        linii.push_back({id, std::move(text), std::move(cheie)});
    }
    return linii;
}

TListaElevi::TListaElevi(QWidget* parent)
    : QWidget(parent) {
    auto* asezare = new QVBoxLayout(this);
    asezare->setContentsMargins(0, 0, 0, 0);
    asezare->setSpacing(0);

    // Top: the document buttons on the left, the search box filling the rest.
    auto* sus = new QWidget;
    // 49 pixels hold the 40-pixel document buttons placed at y 4, with a small margin below.
    sus->setFixedHeight(49);
    auto* asezareSus = new QHBoxLayout(sus);
    asezareSus->setContentsMargins(0, 0, 0, 0);
    asezareSus->setSpacing(0);
    Panel2 = new QWidget;
    asezareSus->addWidget(Panel2);
    auto* panel1 = new QWidget;
    asezareSus->addWidget(panel1, 1);
    auto* cauta = new QLabel(QStringLiteral("Cauta:"), panel1);
    cauta->move(3, 1);
    RzEdit1 = new QLineEdit(panel1);
    RzEdit1->setGeometry(3, 14, 257, 24);
    asezare->addWidget(sus);

    // Each document button is placed by hand, 4 pixels after the previous one. Example with two
    // 128-wide buttons: x runs 4, then 136, then ends at 268, so Panel2 becomes 272 wide.
    int stanga = 4;
    const TListaHandlerFormularDePrintat& handlere = ListaHandlere();
    for (int i = 0; i < handlere.Count(); ++i) {
        // There is one button per registered printable-document handler, in the handlers' order.
        auto* buton = new TButonFormular(&Handler(handlere, i), this, Panel2);
        buton->setGeometry(stanga, 4, 128, 40);
        ButoaneDocumente.push_back(buton);
        stanga += buton->width() + 4;
    }
    Panel2->setFixedWidth(stanga + 4);

    model_ = new TModelElevi(QStringLiteral("Nume si prenume"), this);
    VT = CreeazaListaOColoana(model_);
    // A class is printed at once: Shift and Ctrl add to the selection, Ctrl+A takes every student.
    VT->setSelectionMode(QAbstractItemView::ExtendedSelection);
    PrimiPasi = new TPrimiPasi;
    auto* pasi = new QScrollArea;
    pasi->setWidget(PrimiPasi);
    pasi->setWidgetResizable(true);
    pasi->setFrameShape(QFrame::NoFrame);
    // Page 0 is the list and page 1 is the first steps; IncarcaElevi switches between them.
    Locul = new QStackedWidget;
    Locul->addWidget(VT);
    Locul->addWidget(pasi);
    asezare->addWidget(Locul, 1);
    RzBitBtn1 = new QPushButton(QStringLiteral("Adauga"));
    RzBitBtn2 = new QPushButton(QStringLiteral("Modifica"));
    RzBitBtn3 = new QPushButton(QStringLiteral("Sterge"));
    BtnReincarca = new QPushButton(QStringLiteral("Reincarca"));
    BtnReincarca->setShortcut(QKeySequence(Qt::Key_F5));
    BtnReincarca->setToolTip(QStringLiteral("Citeste din nou elevii din baza de date (F5)"));
    QWidget* jos = PanouButoane(30, {RzBitBtn1, RzBitBtn2, RzBitBtn3, BtnReincarca});
    EtichetaSelectie = new QLabel(jos);
    EtichetaSelectie->setGeometry(330, 4, 300, 22);
    asezare->addWidget(jos);
    connect(VT->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TListaElevi::SelectieSchimbata);
    // A model reset also clears the selection and changes the total shown after "din", so the
    // label is refreshed then too.
    connect(model_, &QAbstractItemModel::modelReset, this, &TListaElevi::SelectieSchimbata);
    // Fills the label once, so it is not blank before the first signal.
    SelectieSchimbata();

    // Each keystroke refilters the lines already loaded, without reading the database.
    connect(RzEdit1, &QLineEdit::textChanged, this, &TListaElevi::AfiseazaElevi);
    ConecteazaComanda(RzBitBtn1, &QPushButton::clicked, this, &TListaElevi::RzBitBtn1Click);
    ConecteazaComanda(RzBitBtn2, &QPushButton::clicked, this, &TListaElevi::RzBitBtn2Click);
    ConecteazaComanda(RzBitBtn3, &QPushButton::clicked, this, &TListaElevi::RzBitBtn3Click);
    ConecteazaComanda(BtnReincarca, &QPushButton::clicked, this, &TListaElevi::Reincarca);
    // The first steps' "Adauga elev" runs the same add command as the list's button.
    ConecteazaComanda(PrimiPasi->BtnAdaugaElev, &QPushButton::clicked, this,
                      &TListaElevi::RzBitBtn1Click);
}

void TListaElevi::IncarcaElevi() {
    // The key is taken before the swap because the pointer points into the old lines. Only a
    // single selection is restored; with several students selected, none is.
    const TLinieElev* selectat = ElevSelectat();
    const int idSelectat = selectat ? selectat->IdElev : -1;
    // Built aside: a reload that fails part-way leaves the list shown as it was.
    std::vector<TLinieElev> elevi;
    {
        // The outer read makes the keys and the texts come from one transaction, even though
        // IdElevi and LiniiElevi each open a read of their own.
        TCitire citire(DM().Tr());
        elevi = LiniiElevi(IdElevi());
    }
    elevi_.swap(elevi);
    AfiseazaElevi();
    if (idSelectat != -1)
        SelecteazaElev(idSelectat);
    // The first steps read their state only when they are about to be shown.
    if (elevi_.empty())
        PrimiPasi->Actualizeaza();
    Locul->setCurrentIndex(elevi_.empty() ? 1 : 0);
    // The old lines go only now, once the list no longer points into them.
}

void TListaElevi::Reincarca() {
    IncarcaElevi();
    for (TButonFormular* buton : ButoaneDocumente)
        buton->Reumple();
}

void TListaElevi::SelecteazaElev(int idElev) {
    // Only the rows now shown are searched, so a student hidden by the search text is not
    // selected.
    for (int rand = 0; rand < model_->rowCount(); ++rand) {
        const QModelIndex index = model_->index(rand);
        if (model_->Linie_(index)->IdElev == idElev) {
            VT->setCurrentIndex(index);
            return;
        }
    }
}

void TListaElevi::OferaScoala() {
    // Asks at most once per list. The flag is set before the question, so a "No" also counts as
    // asked. It is also skipped with no students loaded or when a school already exists.
    if (scoalaCeruta_ || elevi_.empty() || ExistaScoala())
        return;
    scoalaCeruta_ = true;
    // Reloads only when the user agrees and the school window reports a change, since that change
    // may have given students the school.
    if (IntreabaDaNu(this, QStringLiteral("In program nu exista inca nici o scoala, asa ca "
                                          "certificatele elevilor s-ar tipari fara datele "
                                          "scolii.\n\nDoriti sa adaugati scoala acum? Elevii "
                                          "salvati fara scoala o vor primi pe aceasta.")) &&
        DeschideConfigurareScoala(this))
        Reincarca();
}

void TListaElevi::AfiseazaElevi() {
    // The search text and each line's key both go through CheieCautare, so they are compared in
    // the same form. A blank or spaces-only search shows everyone.
    const QString cautat = CheieCautare(RzEdit1->text());
    const bool toti = cautat.trimmed().isEmpty();
    // These pointers into elevi_ stay valid until the next swap in IncarcaElevi.
    std::vector<const TLinieElev*> aratati;
    for (const TLinieElev& elev : elevi_)
        if (toti || elev.Cheie.contains(cautat))
            aratati.push_back(&elev);
    model_->Seteaza(aratati);
}

std::vector<const TLinieElev*> TListaElevi::EleviSelectati() const {
    QModelIndexList randuri = VT->selectionModel()->selectedRows();
    // selectedRows comes in the order the rows were selected. Sorting by row gives the list's
    // order: Ctrl-clicking row 5 and then row 2 yields row 2 first.
    std::sort(randuri.begin(), randuri.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<const TLinieElev*> elevi;
    for (const QModelIndex& rand : randuri)
        if (const TLinieElev* elev = model_->Linie_(rand))
            elevi.push_back(elev);
    return elevi;
}

const TLinieElev* TListaElevi::ElevSelectat() const {
    const std::vector<const TLinieElev*> elevi = EleviSelectati();
    // Null covers both zero and several students; UnSingurElev is the one that tells the user
    // which case it is.
    return elevi.size() == 1 ? elevi.front() : nullptr;
}

const TLinieElev* TListaElevi::UnSingurElev() {
    const std::vector<const TLinieElev*> elevi = EleviSelectati();
    if (elevi.size() == 1)
        return elevi.front();
    // The message differs for "none selected" and for "several selected".
    ArataMesaj(this, QMessageBox::Information,
               elevi.empty() ? MesajSelectatiElev()
                             : QStringLiteral("Va rog selectati un singur elev!"));
    return nullptr;
}

void TListaElevi::SelectieSchimbata() {
    // The total is the number of rows shown after filtering, not all loaded students: 2 selected
    // of 40 shown reads "2 elevi selectati din 40".
    EtichetaSelectie->setText(TextSelectie(int(VT->selectionModel()->selectedRows().size())) +
                              QStringLiteral(" din %1").arg(model_->rowCount()));
}

void TListaElevi::RzBitBtn1Click() {
    TAdaugaElev fereastra(this);
    fereastra.ElevNou();
    // Only an accepted dialog reloads. OferaScoala comes after the reload because it returns early
    // while elevi_ is empty.
    if (fereastra.exec() != QDialog::Accepted)
        return;
    IncarcaElevi();
    OferaScoala();
}

void TListaElevi::RzBitBtn2Click() {
    const TLinieElev* elev = UnSingurElev();
    if (!elev)
        return;
    TAdaugaElev fereastra(this);
    fereastra.EditeazaElev(elev->IdElev);
    if (fereastra.exec() != QDialog::Accepted)
        return;
    IncarcaElevi();
    OferaScoala();
}

void TListaElevi::RzBitBtn3Click() {
    const TLinieElev* elev = UnSingurElev();
    if (!elev)
        return;
    // The question names the student by the same text the list shows.
    if (!IntreabaDaNu(this, QStringLiteral("Doriti sa stergeti elevul: ") + elev->TextAfisat))
        return;
    {
        // The value store's constraints take the student's values and links with it.
        TScriere scriere(DM().Tr());
        TInterogare(QStringLiteral("delete from ELEVI where ID_ELEVI = :ID_ELEVI"))
            .Param(QStringLiteral("ID_ELEVI"), elev->IdElev)
            .Executa();
        // The delete is committed before the reload reads the students again.
        scriere.Confirma();
    }
    // Unlike add and modify, a delete does not offer the school.
    IncarcaElevi();
}
