/*
 * A dialog that shows the read worksheet in a read-only virtual grid so the user can pick one
 * column by clicking any of its cells. Umple builds one grid column per worksheet column and one
 * line per kept row, and the grid callbacks pull the texts from that list when they need them.
 * Both grid selection and raw viewport clicks go through SelecteazaColoana, which stores the index
 * and letter, repaints the highlight and updates the label. Ok closes the dialog only once a
 * letter is stored.
 */
#include "excel/ExcelSelectieColoana.h"

#include "excel/ColoaneExcel.h"
#include "util/Comanda.h"
#include "util/Ferestre.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Cap on a column's measured text width, in pixels, so one long cell cannot make its column
// dominate the grid.
constexpr int LatimeMaximaText = 300;
constexpr int SpatiuColoana = 12;
} // namespace

TExcelSelectieColoana::TExcelSelectieColoana(QWidget* parinte)
    : QDialog(parinte) {
    setWindowTitle(QStringLiteral("Selectie coloana EXCEL"));
    auto* asezare = new QVBoxLayout(this);
    Eticheta = new QLabel(
        QStringLiteral("Faceti clic pe oricare celula a coloanei din care se preiau datele"));
    QFont font = Eticheta->font();
    font.setBold(true);
    font.setPixelSize(15);
    Eticheta->setFont(font);
    asezare->addWidget(Eticheta);

    Grila = new TQebVirtualGrid;
    Grila->SetNrColoaneFixe(0);
    Grila->SetHeaderHeight(48);
    asezare->addWidget(Grila, 1);

    auto* butoane = new QHBoxLayout;
    butoane->addStretch();
    BtnOk = new QPushButton(QStringLiteral("Ok"));
    BtnRenunt = new QPushButton(QStringLiteral("Renunt"));
    butoane->addWidget(BtnOk);
    butoane->addWidget(BtnRenunt);
    asezare->addLayout(butoane);

    // Each line carries its worksheet row; QStringList::value gives an empty text for a row beyond
    // the column's texts, and a grid column past the list's count is left unset.
    Grila->OnGetCellValue = [this](TQebVirtualGridLine* linie, int coloana, TQebValoareDate& v) {
        if (coloane_ && coloana < coloane_->Count())
            v.SetString(
                coloane_->Items(coloana).Texte.value(static_cast<TLinieGrid*>(linie)->Rand));
    };
    Grila->OnPotEdita = [](TQebVirtualGridLine*, int, bool& poate) {
        poate = false;
    };
    // Every cell of the chosen column gets the palette's highlight colours; coloana_ starts at -1,
    // so nothing is highlighted before a choice.
    Grila->OnFormatCell = [this](TQebVirtualGridLine*, int coloana, QColor& fundal, TQebFont& f) {
        const bool aleasa = coloana == coloana_;
        fundal = palette().color(aleasa ? QPalette::Highlight : QPalette::Base);
        f.Color = palette().color(aleasa ? QPalette::HighlightedText : QPalette::Text);
    };
    Grila->OnSelectCell = [this](TQebCustomDrawGrid*, int coloana, int, bool&) {
        SelecteazaColoana(coloana);
    };
    // A click on the current cell, which moves nothing, selects its column too.
    Grila->viewport()->installEventFilter(this);

    ConecteazaComanda(BtnOk, &QPushButton::clicked, this, &TExcelSelectieColoana::OkClick);
    connect(BtnRenunt, &QPushButton::clicked, this, &QDialog::reject);

    resize(900, 560);
    CentreazaFereastra(this, false);
}

void TExcelSelectieColoana::Umple(const TListaColoaneExcel& coloane) {
    // Only the pointer is kept, and the callbacks read through it on every repaint.
    coloane_ = &coloane;
    QFont arial(QStringLiteral("Liberation Sans"));
    arial.setPixelSize(15);
    const QFontMetrics masura(arial);
    Grila->BeginUpdate();
    Grila->Linii().Clear();
    Grila->Coloane().Clear();
    for (int c = 0; c < coloane.Count(); ++c) {
        const TColoanaExcel& coloana = coloane.Items(c);
        int latime = 0;
        // Width is the widest text, each capped at 300 pixels, plus 12 of padding, so an empty
        // column is 12 wide.
        for (const QString& text : coloana.Texte)
            latime = std::max(latime, std::min(masura.horizontalAdvance(text), LatimeMaximaText));
        TQebVirtualGridColumn* col = Grila->Coloane().Add();
        col->SetNumeColoana(coloana.Litera);
        col->SetWidth(latime + SpatiuColoana);
    }
    for (int rand = 0; rand < coloane.NumarRanduri(); ++rand)
        Grila->Linii().Add(std::make_unique<TLinieGrid>(rand));
    Grila->EndUpdate();
}

void TExcelSelectieColoana::SelecteazaColoana(int coloana) {
    // Out-of-range indices, a negative one included, and the column already chosen change nothing,
    // so repeated clicks do not repaint.
    if (!coloane_ || coloana < 0 || coloana >= coloane_->Count() || coloana == coloana_)
        return;
    coloana_ = coloana;
    litera_ = coloane_->Items(coloana).Litera;
    Grila->InvalidateGrid(QStringLiteral("coloana aleasa"));
    Eticheta->setText(QStringLiteral("Ati selectat coloana ") + litera_);
}

void TExcelSelectieColoana::OkClick() {
    // Ok without a chosen column leaves the dialog open.
    if (!litera_.isEmpty())
        accept();
}

bool TExcelSelectieColoana::eventFilter(QObject* obiect, QEvent* e) {
    if (obiect == Grila->viewport() && e->type() == QEvent::MouseButtonPress)
        ExecutaComanda([&] {
            const auto* mouse = static_cast<QMouseEvent*>(e);
            // An X that is not a column index is rejected by SelecteazaColoana's range check; the
            // event is passed on afterwards, so the grid still handles the click itself.
            SelecteazaColoana(Grila->MouseToCell(mouse->position().toPoint()).X);
        });
    return QDialog::eventFilter(obiect, e);
}
