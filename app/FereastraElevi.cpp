#include "app/FereastraElevi.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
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
