#pragma once

#include "controls/ListaSimpla.h"

#include <QWidget>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeView;
class TButonFormular;
class TPrimiPasi;

// One student of the list: its key and the text it is listed by, built when the list loads, with
// that text in the form the search compares.
struct TLinieElev {
    int IdElev = 0;
    QString TextAfisat;
    QString Cheie;
};

using TModelElevi = TModelLinii<TLinieElev, &TLinieElev::TextAfisat>;

// Every student's key, in the order the database gives them (the list's order).
std::vector<int> IdElevi();
// The students' lines, with the text the list shows each by; uses the active transaction or one
// of its own.
std::vector<TLinieElev> LiniiElevi(const std::vector<int>& idElevi);

// Every student by its display text, with the search box, the add, modify and delete buttons
// and one button per printable document.
class TListaElevi : public QWidget {
    Q_OBJECT
public:
    explicit TListaElevi(QWidget* parent = nullptr);

    // Reloads all students from the database and shows them; the selected student stays selected.
    void IncarcaElevi();
    // "Reincarca" (F5), and after values changed elsewhere (the school, the profile, an import):
    // the students and every kept print window read again, as another program sharing the
    // database may have changed them too.
    void Reincarca();
    // Selects the student with this key when the list shows it.
    void SelecteazaElev(int idElev);
    // Shows the loaded students whose text holds the search text, case and diacritics aside.
    void AfiseazaElevi();
    // After students were saved: with no school in the database, says so (once in a run) and
    // offers to add it.
    void OferaScoala();
    // The one selected student; none when no student or several are selected.
    const TLinieElev* ElevSelectat() const;
    // The selected students in the order the list shows them.
    std::vector<const TLinieElev*> EleviSelectati() const;
    const std::vector<TLinieElev>& Elevi() const { return elevi_; }

    QTreeView* VT;
    // Without students the first steps stand in the list's place.
    QStackedWidget* Locul;
    TPrimiPasi* PrimiPasi;
    QLineEdit* RzEdit1;
    QWidget* Panel2;
    QPushButton* RzBitBtn1; // "Adauga"
    QPushButton* RzBitBtn2; // "Modifica"
    QPushButton* RzBitBtn3; // "Sterge"
    QPushButton* BtnReincarca;
    QLabel* EtichetaSelectie; // how many students are selected
    std::vector<TButonFormular*> ButoaneDocumente;

    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzBitBtn3Click();

private:
    // The one selected student, or the message why an action on one student cannot run.
    const TLinieElev* UnSingurElev();
    void SelectieSchimbata();

    std::vector<TLinieElev> elevi_;
    TModelElevi* model_;
    bool scoalaCeruta_ = false;
};

// The message of every action that needs a selected student.
QString MesajSelectatiElev();
// How many students are selected, in words ("3 elevi selectati").
QString TextSelectie(int numar);
