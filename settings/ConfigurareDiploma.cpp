/*
 * Lists the diploma profile lines from PROFIL_DIPLOMA and lets the user change two columns of one
 * line. TConfigurareDiploma reads all lines under one read transaction into a vector and hands it
 * to TModelLiniiProfil, which shows three text columns. ModificaClick copies the selected line's
 * key and opens TModificaLinieProfil on it. After Accepted it rereads the list and makes that line
 * current again, found by its three codes. TModificaLinieProfil fills its table list from TABELE,
 * shows the line's stored values and writes both back in one update under a write transaction.
 */
#include "settings/ConfigurareDiploma.h"

#include "controls/ListaSimpla.h"
#include "store/DM.h"
#include "store/Interogare.h"
#include "util/Comanda.h"
#include "util/Ferestre.h"
#include "util/Mesaje.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
// The stored texts of ONOREZ_SIMILAR. The combo box lists them in this order, and IncarcaLinie and
// OkClick map index 0, 1 and 2 to them, so the three must stay in step.
const QString Da = QStringLiteral("DA");
const QString Selectiv = QStringLiteral("SELECTIV");
const QString Nu = QStringLiteral("NU");

// Cells with a line under them, so the eye follows a row across the three columns.
class TDelegatCuLinii : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* pictor, const QStyleOptionViewItem& optiune,
               const QModelIndex& index) const override {
        // The ordinary cell is painted first so the line is drawn over it; save and restore keep
        // the pen from reaching later painting.
        QStyledItemDelegate::paint(pictor, optiune, index);
        pictor->save();
        pictor->setPen(optiune.palette.color(QPalette::Midlight));
        pictor->drawLine(optiune.rect.bottomLeft(), optiune.rect.bottomRight());
        pictor->restore();
    }
};
} // namespace

// The listed lines, owned here so the view never points into a list being rebuilt.
class TModelLiniiProfil : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void Seteaza(std::vector<TLinieProfil> linii) {
        // The reset makes views drop their indexes before the vector they point into is replaced.
        beginResetModel();
        linii_ = std::move(linii);
        endResetModel();
    }
    const std::vector<TLinieProfil>& Linii() const { return linii_; }
    const TLinieProfil* Linie_(const QModelIndex& index) const {
        // nullptr for an invalid or out-of-range index; the pointer holds only until the next
        // Seteaza.
        return index.isValid() && index.row() < int(linii_.size()) ? &linii_[size_t(index.row())]
                                                                   : nullptr;
    }
    int rowCount(const QModelIndex& parinte = {}) const override {
        // A flat table: rows exist only under the root, never under another row.
        return parinte.isValid() ? 0 : int(linii_.size());
    }
    int columnCount(const QModelIndex& = {}) const override { return 3; }
    QVariant data(const QModelIndex& index, int rol) const override {
        const TLinieProfil* linie = Linie_(index);
        if (!linie || rol != Qt::DisplayRole)
            return {};
        // One member per column: 0 the label, 1 "Onorez similar", 2 "Asociat cu". This order must
        // match the titles in headerData, and columnCount keeps the column within 0..2.
        const QString TLinieProfil::*coloane[] = {
            &TLinieProfil::EtichetaEditor, &TLinieProfil::OnorezSimilar, &TLinieProfil::AsociatCu};
        return linie->*coloane[index.column()];
    }
    QVariant headerData(int sectiune, Qt::Orientation orientare, int rol) const override {
        const QStringList titluri = {QStringLiteral("Eticheta editor"),
                                     QStringLiteral("Onorez similar"),
                                     QStringLiteral("Asociat cu")};
        // A section of 3 or more gets no title, which keeps the titluri lookup in range.
        return orientare == Qt::Horizontal && rol == Qt::DisplayRole && sectiune < 3
                   ? QVariant(titluri[sectiune])
                   : QVariant();
    }

private:
    std::vector<TLinieProfil> linii_;
};

TConfigurareDiploma::TConfigurareDiploma(QWidget* parinte)
    : QDialog(parinte) {
    setWindowTitle(QStringLiteral("Configurare Diploma"));
    auto* asezare = new QVBoxLayout(this);
    asezare->setContentsMargins(5, 5, 5, 5);
    asezare->setSpacing(0);
    model_ = new TModelLiniiProfil(this);
    // The program's usual list, with three columns instead of one.
    VT = CreeazaListaOColoana(model_);
    VT->setItemDelegate(new TDelegatCuLinii(VT));
    VT->setAllColumnsShowFocus(true);
    // Widths in pixels of columns 0, 1 and 2.
    for (const auto& [coloana, latime] : {std::pair{0, 256}, {1, 128}, {2, 128}})
        VT->header()->resizeSection(coloana, latime);
    asezare->addWidget(VT, 1);
    BtnModifica = new QPushButton(QStringLiteral("Modifica"));
    asezare->addWidget(PanouButoane(31, {BtnModifica}));
    ConecteazaComanda(BtnModifica, &QPushButton::clicked, this,
                      &TConfigurareDiploma::ModificaClick);
    resize(640, 480);
    CentreazaFereastra(this, false);
    Reincarca();
}

const std::vector<TLinieProfil>& TConfigurareDiploma::Linii() const {
    return model_->Linii();
}

void TConfigurareDiploma::Reincarca() {
    // The lines are gathered apart and handed to the model only after the whole read succeeded, so
    // a failed read leaves the shown list as it was.
    std::vector<TLinieProfil> linii;
    {
        TCitire citire(DM().Tr());
        TInterogare profil(
            QStringLiteral("select    COD_FORMULAR, COD_PAGINA, COD_CAMP, ASOCIAT_CU, "
                           "ONOREZ_SIMILAR, ETICHETA_EDITOR from    PROFIL_DIPLOMA "));
        profil.Executa();
        while (profil.Urmator())
            linii.push_back({profil.Text(QStringLiteral("COD_FORMULAR")),
                             profil.Text(QStringLiteral("COD_PAGINA")),
                             profil.Text(QStringLiteral("COD_CAMP")),
                             profil.Text(QStringLiteral("ETICHETA_EDITOR")),
                             profil.Text(QStringLiteral("ONOREZ_SIMILAR")),
                             profil.Text(QStringLiteral("ASOCIAT_CU"))});
    }
    model_->Seteaza(std::move(linii));
}

const TLinieProfil* TConfigurareDiploma::LiniaSelectata() const {
    return ::LiniaSelectata(*VT, *model_);
}

void TConfigurareDiploma::ModificaClick() {
    const TLinieProfil* selectata = LiniaSelectata();
    if (!selectata) {
        ArataMesaj(this, QMessageBox::Information,
                   QStringLiteral("Va rog selectati o linie pentru a o modifica!"));
        return;
    }
    // A copy, because Reincarca below replaces the vector the selected pointer points into.
    const TLinieProfil linie = *selectata;
    TModificaLinieProfil fereastra(this);
    fereastra.IncarcaLinie(linie.CodFormular, linie.CodPagina, linie.CodCamp);
    if (fereastra.exec() != QDialog::Accepted)
        return;
    // Set on every Accepted, even when the stored values did not change.
    Modificat = true;
    Reincarca();
    // The secretary goes on down the list from the line she changed.
    const std::vector<TLinieProfil>& linii = Linii();
    // The loop does not stop at a match; if several lines share the three codes, the last one ends
    // up current.
    for (size_t i = 0; i < linii.size(); ++i)
        if (linii[i].CodFormular == linie.CodFormular && linii[i].CodPagina == linie.CodPagina &&
            linii[i].CodCamp == linie.CodCamp) {
            VT->setCurrentIndex(model_->index(int(i), 0));
            VT->scrollTo(VT->currentIndex());
        }
}

TModificaLinieProfil::TModificaLinieProfil(QWidget* parinte)
    : QDialog(parinte) {
    setWindowTitle(QStringLiteral("Modifica linie profil"));
    // Fixed size with absolute positions; the controls below do not take part in any layout.
    setFixedSize(310, 129);
    auto* eticheta = new QLabel(QStringLiteral("Onorez similar"), this);
    eticheta->setGeometry(8, 12, 90, 17);
    OnorezSimilar = new QComboBox(this);
    OnorezSimilar->setGeometry(100, 10, 202, 23);
    OnorezSimilar->addItems({Da, Selectiv, Nu});
    eticheta = new QLabel(QStringLiteral("Asociat cu"), this);
    eticheta->setGeometry(8, 48, 90, 17);
    AsociatCu = new QComboBox(this);
    AsociatCu->setGeometry(100, 46, 202, 23);
    BtnOk = new QPushButton(QStringLiteral("Ok"), this);
    BtnOk->setGeometry(146, 94, 75, 25);
    BtnOk->setDefault(true);
    BtnRenunt = new QPushButton(QStringLiteral("Renunt"), this);
    BtnRenunt->setGeometry(227, 94, 75, 25);
    ConecteazaComanda(BtnOk, &QPushButton::clicked, this, &TModificaLinieProfil::OkClick);
    connect(BtnRenunt, &QPushButton::clicked, this, &QDialog::reject);
    CentreazaFereastra(this, false);

    // The table list is filled here, before IncarcaLinie, whose findText searches these items.
    TCitire citire(DM().Tr());
    TInterogare tabele(QStringLiteral("select NUME_TABEL from TABELE"));
    tabele.Executa();
    while (tabele.Urmator())
        AsociatCu->addItem(tabele.Text(QStringLiteral("NUME_TABEL")));
}

void TModificaLinieProfil::IncarcaLinie(const QString& codFormular, const QString& codPagina,
                                        const QString& codCamp) {
    CodFormular = codFormular;
    CodPagina = codPagina;
    CodCamp = codCamp;
    TCitire citire(DM().Tr());
    TInterogare linie(QStringLiteral(
        "select    ONOREZ_SIMILAR, ASOCIAT_CU from    PROFIL_DIPLOMA where    (COD_FORMULAR = "
        ":COD_FORMULAR) and (COD_PAGINA = :COD_PAGINA) and (COD_CAMP = :COD_CAMP)"));
    linie.Param(QStringLiteral("COD_FORMULAR"), codFormular)
        .Param(QStringLiteral("COD_PAGINA"), codPagina)
        .Param(QStringLiteral("COD_CAMP"), codCamp)
        .Executa();
    // With no matching row, onorez is empty and shows as "NU" (index 2), and no table is selected.
    // A stored "SELECTIV" selects index 1. A stored table missing from TABELE gives findText -1,
    // which OkClick then refuses.
    const bool gasita = linie.Urmator();
    const QString onorez = gasita ? linie.Text(QStringLiteral("ONOREZ_SIMILAR")) : QString();
    OnorezSimilar->setCurrentIndex(onorez == Da ? 0 : onorez == Selectiv ? 1 : 2);
    AsociatCu->setCurrentIndex(
        gasita ? AsociatCu->findText(linie.Text(QStringLiteral("ASOCIAT_CU")), Qt::MatchExactly)
               : -1);
}

void TModificaLinieProfil::OkClick() {
    // Possible only when the stored table is not in the catalogue: storing no table would leave
    // the field's values nowhere.
    if (AsociatCu->currentIndex() < 0) {
        ArataMesaj(this, QMessageBox::Information,
                   QStringLiteral("Va rog alegeti tabela cu care este asociat campul!"));
        return;
    }
    // The same index-to-text mapping as in IncarcaLinie: 0 is "DA", 1 "SELECTIV", anything else
    // "NU".
    const int onorez = OnorezSimilar->currentIndex();
    {
        TScriere scriere(DM().Tr());
        TInterogare(QStringLiteral("update    PROFIL_DIPLOMA set    ONOREZ_SIMILAR = "
                                   ":ONOREZ_SIMILAR, ASOCIAT_CU = :ASOCIAT_CU where    "
                                   "(COD_FORMULAR = :COD_FORMULAR)    and    (COD_PAGINA = "
                                   ":COD_PAGINA)    and    (COD_CAMP = :COD_CAMP)"))
            .Param(QStringLiteral("ONOREZ_SIMILAR"), onorez == 0   ? Da
                                                     : onorez == 1 ? Selectiv
                                                                   : Nu)
            .Param(QStringLiteral("ASOCIAT_CU"), AsociatCu->currentText())
            .Param(QStringLiteral("COD_FORMULAR"), CodFormular)
            .Param(QStringLiteral("COD_PAGINA"), CodPagina)
            .Param(QStringLiteral("COD_CAMP"), CodCamp)
            .Executa();
        // Confirma is reached only after Executa succeeded; accept() comes after the transaction's
        // scope ends.
        scriere.Confirma();
    }
    accept();
}
