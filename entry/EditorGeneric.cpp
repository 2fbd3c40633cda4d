/*
 * A base frame of fixed height with a tinted background and a small caption at the top. Each
 * subclass calls SeteazaControl once to put its input control below the caption. The base Incarca
 * only stores the codes and IDs and picks the edited record. The base PotSalva refuses with a
 * warning naming the class, so every editor that saves must override it; the other hooks do
 * nothing.
 */
#include "entry/EditorGeneric.h"

#include "util/Mesaje.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
const QColor CuloareFundal(247, 245, 245);
}

TEditorGeneric::TEditorGeneric(QWidget* parinte)
    : QFrame(parinte) {
    setFixedHeight(Inaltime);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, CuloareFundal);
    setPalette(paleta);
    setAutoFillBackground(true);

    asezare_ = new QVBoxLayout(this);
    asezare_->setContentsMargins(8, 0, 4, 2);
    asezare_->setSpacing(0);
    Eticheta = new QLabel(this);
    Eticheta->setFixedHeight(13);
    QFont font = Eticheta->font();
    font.setPixelSize(11);
    Eticheta->setFont(font);
    asezare_->addWidget(Eticheta);
}

void TEditorGeneric::SeteazaControl(QWidget* control, int dreaptaPx) {
    asezare_->setContentsMargins(8, 0, dreaptaPx, 2);
    // The frame's height is fixed; a control asking for more would be cut at the bottom.
    control->setFixedHeight(Inaltime - Eticheta->height() - 2);
    asezare_->addWidget(control, 1);
    // Focusing the frame moves the focus into the input control.
    setFocusProxy(control);
}

void TEditorGeneric::Incarca(const QString& codFormular, const QString& codPagina,
                             const QString& codCamp, const QString& numeTabel, int idElev,
                             int idAltaInregistrare) {
    CodFormular = codFormular;
    CodPagina = codPagina;
    CodCamp = codCamp;
    NumeTabel = numeTabel;
    IdElev = idElev;
    IdAltaInregistrare = idAltaInregistrare;
    // For example, ("ELEVI", 7, 3) edits record 7, while any other table with the same IDs edits
    // record 3.
    IdInregistrare = numeTabel == QStringLiteral("ELEVI") ? idElev : idAltaInregistrare;
}

bool TEditorGeneric::PotSalva() {
    ArataMesaj(this, QMessageBox::Warning,
               QStringLiteral("Functia \"PotSalva\" nu este implementata pentru ") +
                   QString::fromLatin1(metaObject()->className()));
    // False stops the whole save for an editor class that never overrode this.
    return false;
}

void TEditorGeneric::Salveaza(int, int, const QString&) {
}

void TEditorGeneric::DupaAfisare() {
}

void TEditorGeneric::SeteazaGhiceste(bool) {
}

void TEditorGeneric::Goleste() {
}
