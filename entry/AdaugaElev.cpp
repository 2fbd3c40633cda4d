/*
 * A dialog that puts one full-size field editor beside a narrow panel holding Ok, Renunt and the
 * Ghiceste option. ElevNou or EditeazaElev builds the fields, and the editor's state is kept right
 * after loading as the baseline that AreModificari compares against. The first show starts a timer
 * that calls DupaAfisare on every field once. Ok asks every field whether it can save, then
 * creates or updates the record, writes every field and confirms, all in one write transaction.
 */
#include "entry/AdaugaElev.h"

#include "entry/EditorGenericComplex.h"
#include "entry/ListaGenerica.h"
#include "store/DM.h"
#include "store/Interogare.h"
#include "util/Comanda.h"
#include "util/Eroare.h"
#include "util/Ferestre.h"
#include "util/Mesaje.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
const QString Elevi = QStringLiteral("ELEVI");
}

TAdaugaElev::TAdaugaElev(QWidget* parinte)
    : QDialog(parinte) {
    setWindowTitle(QStringLiteral("Adauga elev"));
    auto* asezare = new QHBoxLayout(this);
    asezare->setContentsMargins(0, 0, 0, 0);
    asezare->setSpacing(0);

    Editor = new TEditorGenericComplex(this);
    asezare->addWidget(Editor, 1);

    PanelButoane = new QWidget(this);
    // 4-pixel button offset plus 73-pixel button plus 4 pixels gives the 81-pixel width, so the
    // buttons sit centred.
    PanelButoane->setFixedWidth(81);
    asezare->addWidget(PanelButoane);
    BtnOk = new QPushButton(QStringLiteral("Ok"), PanelButoane);
    BtnOk->setGeometry(4, 8, 73, 25);
    BtnRenunt = new QPushButton(QStringLiteral("Renunt"), PanelButoane);
    BtnRenunt->setGeometry(4, 40, 73, 25);
    // Enter belongs to the field being typed in; only a click saves.
    BtnOk->setAutoDefault(false);
    BtnRenunt->setAutoDefault(false);
    const QString sfat =
        QStringLiteral("Aceasta optiune va ajuta sa scrieti foarte rapid textul atunci cand "
                       "textul se repeta (ex: cand trebuie ales intre Istorie, Matematica si "
                       "Geografie).\n\nDezactivati aceasta optiune atunci cand, din cauza "
                       "selectiei automate, nu puteti corecta un text scris gresit.");
    Ghiceste = new QCheckBox(QStringLiteral("Ghiceste"), PanelButoane);
    Ghiceste->setGeometry(4, 80, 75, 18);
    Ghiceste->setChecked(true);
    Ghiceste->setToolTip(sfat);
    EtichetaText = new QLabel(QStringLiteral("text"), PanelButoane);
    EtichetaText->setGeometry(24, 98, 53, 16);
    EtichetaText->setToolTip(sfat);

    Timer = new QTimer(this);
    // The timer is stopped in its own handler, so it fires just once, 200 ms after the first show.
    Timer->setInterval(200);

    ConecteazaComanda(BtnOk, &QPushButton::clicked, this, &TAdaugaElev::BtnOkClick);
    // Calls the base reject directly, which skips the overridden reject and its question.
    connect(BtnRenunt, &QPushButton::clicked, this, [this] { QDialog::reject(); });
    ConecteazaComanda(Ghiceste, &QCheckBox::clicked, this, &TAdaugaElev::GhicesteClick);
    connect(Timer, &QTimer::timeout, this, &TAdaugaElev::TimerTimer);

    resize(800, 600);
    UmpleEcranul(this);
}

void TAdaugaElev::ElevNou() {
    // -1, -1 means no student and no other record yet; the state taken next is the empty form.
    Editor->Construieste(-1, -1, Elevi);
    stareIncarcata_ = Editor->Stare();
}

void TAdaugaElev::EditeazaElev(int id) {
    IdElev = id;
    // The lambda builds the fields while the count is read; the count is later handed to Modifica
    // at save time.
    numarModificari_ =
        NumarModificariLaIncarcare(Elevi, id, [&] { Editor->Construieste(id, -1, Elevi); });
    stareIncarcata_ = Editor->Stare();
}

bool TAdaugaElev::AreModificari() const {
    // Typing a change and then undoing it counts as no change, because only the current and loaded
    // states are compared.
    return Editor->Stare() != stareIncarcata_;
}

void TAdaugaElev::reject() {
    if (AreModificari()) {
        switch (IntreabaDaNuRenunt(this, QStringLiteral("Ati modificat datele elevului. Salvati "
                                                        "modificarile?"))) {
        case QMessageBox::Yes:
            // Saved and closed, or left open with the reason when the save cannot be made;
            // Qt called this for a key or the close button, so a failure is shown here.
            ExecutaComanda([this] { BtnOkClick(); });
            // No reject here: BtnOkClick closes the dialog itself through accept when the save
            // succeeds.
            return;
        case QMessageBox::No:
            break;
        // Cancel, or closing the question box, keeps the dialog open with its input.
        default:
            return;
        }
    }
    QDialog::reject();
}

void TAdaugaElev::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A later show after hiding does not run DupaAfisare again.
    if (aratata_)
        return;
    aratata_ = true;
    Timer->start();
}

void TAdaugaElev::TimerTimer() {
    Timer->stop();
    for (TEditorGeneric* editor : Editor->Editoare)
        editor->DupaAfisare();
}

void TAdaugaElev::GhicesteClick(bool activ) {
    for (TEditorGeneric* editor : Editor->Editoare)
        editor->SeteazaGhiceste(activ);
}

void TAdaugaElev::BtnOkClick() {
    if (!Editor->PotSalvaTot())
        return;
    // Works on a local copy so IdElev stays -1 when the save throws partway.
    int id = IdElev;
    {
        // Confirma is the last step of the block; an exception from any earlier step leaves the
        // block without reaching it.
        TScriere scriere(DM().Tr());
        if (id == -1)
            id = InregistrareNoua(Elevi);
        else
            scriere.Modifica(Elevi, id, numarModificari_);
        Editor->SalveazaTot(id, -1, Elevi);
        scriere.Confirma();
    }
    // Set only after Confirma, so the creator reads the saved student's ID.
    IdElev = id;
    accept();
}
