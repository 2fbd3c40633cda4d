#pragma once

#include "controls/ListaSimpla.h"

#include <QDialog>
#include <functional>
#include <vector>

class QPushButton;
class QTreeView;
class TEditorGenericComplex;

// Makes a record of table `tabel` with the next key of its generator, inside the caller's
// transaction; returns the key.
int InregistrareNoua(const QString& tabel);

// Loads a record for editing through `incarca`, in one read transaction with the record's count
// of changes, which it returns (to refuse a save over another program's change). A record
// deleted meanwhile by another program is an error.
int NumarModificariLaIncarcare(const QString& tabel, int id, const std::function<void()>& incarca);

// One listed record.
struct TLinieGenerica {
    int IdInregistrare = 0;
    QString Denumire;
};

// The records of a table other than the students, by their display text, with add, change and
// delete. Knows nothing of the table but its name.
class TListaGenerica : public QDialog {
    Q_OBJECT
public:
    explicit TListaGenerica(QWidget* parinte = nullptr);

    // Rereads every record of NumeTabel.
    void Reincarca();
    const TLinieGenerica* LiniaSelectata() const;
    const std::vector<TLinieGenerica>& Linii() const { return linii_; }

    QString NumeTabel;
    // Set once a record was added, changed or deleted: what shows the table's values is stale.
    bool Modificat = false;
    QTreeView* VT;
    QPushButton* BtnAdauga;
    QPushButton* BtnModifica;
    QPushButton* BtnSterge;

    void AdaugaClick();
    void ModificaClick();
    void StergeClick();

private:
    void Modificata();

    std::vector<TLinieGenerica> linii_;
    TModelLinii<TLinieGenerica, &TLinieGenerica::Denumire>* model_;
};

// One record of such a table in the editor built from the profile.
class TEditeaza : public QDialog {
    Q_OBJECT
public:
    explicit TEditeaza(QWidget* parinte = nullptr);

    void InregistrareNoua();
    // Loads the record's fields; a record deleted meanwhile by another program is refused.
    void EditeazaInregistrare(int id);
    // Saves the record when every editor agrees; an error rolls everything back and the window
    // stays open with its input. A record that another program changed or deleted since it was
    // loaded is refused with a message, and nothing is saved.
    void OkClick();

    QString NumeTabel;
    int IdInregistrare = -1;
    // The record's count of changes when it was loaded.
    int NumarModificari = 0;
    TEditorGenericComplex* Editor;
    QPushButton* BtnOk;
    QPushButton* BtnRenunt;
};
