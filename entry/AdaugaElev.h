#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class QWidget;
class TEditorGenericComplex;

// The student editor: every field of one student built from the profile, saved in one
// transaction by "Ok". Its creator calls ElevNou or EditeazaElev, shows it modally and frees it.
class TAdaugaElev : public QDialog {
    Q_OBJECT
public:
    explicit TAdaugaElev(QWidget* parinte = nullptr);

    void ElevNou();
    // Loads the student's fields; a student deleted meanwhile by another program is refused.
    void EditeazaElev(int id);
    // Whether the user changed anything since the student was loaded.
    bool AreModificari() const;
    // Escape and the window's close button: with changes made, asks whether to save them
    // (save, throw them away, or stay in the window). "Renunt" throws them away unasked.
    void reject() override;

    // Saves the student when every editor agrees; an error rolls everything back and the window
    // stays open with its input. A student that another program changed or deleted since it was
    // loaded is refused with a message, and nothing is saved.
    void BtnOkClick();
    void GhicesteClick(bool activ);
    void TimerTimer();

    QWidget* PanelButoane;
    QPushButton* BtnOk;
    QPushButton* BtnRenunt;
    QCheckBox* Ghiceste;
    QLabel* EtichetaText;
    QTimer* Timer;
    TEditorGenericComplex* Editor;
    // The student being edited; -1 until a new student is saved.
    int IdElev = -1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool aratata_ = false;
    QStringList stareIncarcata_;
    // The student's count of changes when it was loaded.
    int numarModificari_ = 0;
};
