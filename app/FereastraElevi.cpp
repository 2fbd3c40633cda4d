#include "app/FereastraElevi.h"

#include "app/ListaElevi.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TFereastraElevi::TFereastraElevi(QWidget* parinte, const QString& titlu, const QString& antet,
                                 const QString& coloana,
                                 const std::vector<std::pair<QString, QString>>& randuri,
                                 const QString& textDa, const QString& textNu)
    : QDialog(parinte) {
    setWindowTitle(titlu);
    auto* asezare = new QVBoxLayout(this);
    Antet = new QLabel(antet);
    Antet->setWordWrap(true);
    asezare->addWidget(Antet);

    Lista = new QTreeWidget;
    Lista->setColumnCount(2);
    Lista->setHeaderLabels({QStringLiteral("Elev"), coloana});
    Lista->setRootIsDecorated(false);
    Lista->setUniformRowHeights(true);
    Lista->setWordWrap(false);
    Lista->header()->setStretchLastSection(true);
    QList<QTreeWidgetItem*> elemente;
    for (const auto& [elev, text] : randuri) {
        auto* element = new QTreeWidgetItem(QStringList{elev, text});
        // A long text is read whole in its tip.
        element->setToolTip(1, text);
        elemente << element;
    }
    Lista->addTopLevelItems(elemente);
    Lista->header()->resizeSection(0, 260);
    asezare->addWidget(Lista, 1);

    auto* butoane = new QHBoxLayout;
    butoane->addStretch();
    ButonDa = new QPushButton(textDa);
    butoane->addWidget(ButonDa);
    connect(ButonDa, &QPushButton::clicked, this, &QDialog::accept);
    if (!textNu.isEmpty()) {
        ButonNu = new QPushButton(textNu);
        butoane->addWidget(ButonNu);
        connect(ButonNu, &QPushButton::clicked, this, &QDialog::reject);
        // A key pressed by habit must not print on the blanks.
        ButonDa->setAutoDefault(false);
        ButonNu->setDefault(true);
        ButonNu->setFocus();
    } else {
        ButonDa->setDefault(true);
    }
    asezare->addLayout(butoane);
    resize(820, 420);
}

QStringList TFereastraElevi::Randuri() const {
    QStringList randuri;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i)
        randuri << Lista->topLevelItem(i)->text(0) + u'\t' + Lista->topLevelItem(i)->text(1);
    return randuri;
}

TProgresElevi::TProgresElevi(QWidget* parinte, const QString& titlu,
                             const std::vector<int>& idElevi)
    : dialog_(std::make_unique<QProgressDialog>(parinte))
    , elevi_(idElevi) {
    dialog_->setWindowTitle(titlu);
    dialog_->setCancelButtonText(QStringLiteral("Opreste"));
    dialog_->setRange(0, int(elevi_.size()));
    // Modal, so that it takes the clicks while the run goes on, and shown at once.
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumWidth(420);
    // The text changes at every sheet: set on the label itself, it is only redrawn, while the
    // dialog's own setter measures and resizes the whole dialog each time. The dialog is sized
    // once, for two lines.
    eticheta_ = new QLabel(QStringLiteral("%1 din %1\n").arg(elevi_.size()));
    eticheta_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    dialog_->setLabel(eticheta_);
}

TProgresElevi::~TProgresElevi() = default;

bool TProgresElevi::Arata(size_t i) {
    const size_t numar = elevi_.size();
    // A sheet to a tray or a PDF takes about a millisecond, less than drawing the dialog: it
    // is drawn again at most 25 times a second. What it says and the user's clicks are taken at
    // every sheet.
    const bool deseneaza = i == 0 || i >= numar || !desenat_.isValid() || desenat_.elapsed() >= 40;
    dialog_->setUpdatesEnabled(deseneaza);
    if (deseneaza)
        desenat_.start();
    // Each student is named when the run reaches it: read inside the run's transaction, the
    // name's rows are the ones the fill is about to read.
    eticheta_->setText(i < numar ? QStringLiteral("%1 din %2\n%3")
                                       .arg(i + 1)
                                       .arg(numar)
                                       .arg(LiniiElevi({elevi_[i]}).front().TextAfisat)
                                 : QStringLiteral("%1 din %1").arg(numar));
    // Shows the dialog and takes the user's clicks.
    dialog_->setValue(int(i));
    return !dialog_->wasCanceled();
}

bool TProgresElevi::Oprit() const {
    return dialog_->wasCanceled();
}
