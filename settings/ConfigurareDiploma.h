#pragma once

#include <QDialog>
#include <vector>

class QComboBox;
class QPushButton;
class QTreeView;
class TModelLiniiProfil;

// One line of the profile in the database, as "Configurare Diploma" lists it; EtichetaEditor is
// the raw label, group and note included.
struct TLinieProfil {
    QString CodFormular;
    QString CodPagina;
    QString CodCamp;
    QString EtichetaEditor;
    QString OnorezSimilar;
    QString AsociatCu;
};

// "Configurare Diploma": every profile line with whether it follows its similar field and the
// table it belongs to; "Modifica" changes the selected line. Lists the lines when created.
class TConfigurareDiploma : public QDialog {
    Q_OBJECT
public:
    explicit TConfigurareDiploma(QWidget* parinte = nullptr);

    // Rereads every line; a failed read leaves the list as it was.
    void Reincarca();
    const TLinieProfil* LiniaSelectata() const;
    const std::vector<TLinieProfil>& Linii() const;
    void ModificaClick();

    // Set once a line was changed: what the program shows from the profile is stale.
    bool Modificat = false;
    QTreeView* VT;
    QPushButton* BtnModifica;

private:
    TModelLiniiProfil* model_;
};

// "Modifica linie profil": whether one field follows its similar field ("DA", "SELECTIV", "NU")
// and which record table owns it. "Ok" stores both and closes with Accepted.
class TModificaLinieProfil : public QDialog {
    Q_OBJECT
public:
    // Fills the table list from the database.
    explicit TModificaLinieProfil(QWidget* parinte = nullptr);

    // Shows the stored settings of the field; any value but "DA" and "SELECTIV" shows as "NU".
    void IncarcaLinie(const QString& codFormular, const QString& codPagina, const QString& codCamp);
    // Refuses without a table; an error rolls the change back and the window stays open.
    void OkClick();

    QString CodFormular;
    QString CodPagina;
    QString CodCamp;
    QComboBox* OnorezSimilar;
    QComboBox* AsociatCu;
    QPushButton* BtnOk;
    QPushButton* BtnRenunt;
};
