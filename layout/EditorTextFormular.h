#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TFontFormular;
class TFormularTextArea;
struct TParticularizareTextArea;

// "Informatii camp": where a text area's value comes from, and the area's customization. The
// data store's hooks may explain the source, attach a field editor on the first tab and keep
// what they need between the two calls in the public fields below.
class TEditorTextFormular : public QDialog {
    Q_OBJECT
public:
    explicit TEditorTextFormular(QWidget* proprietar = nullptr);

    // The window's state from a customization and its area, and back into the customization.
    void Completeaza(const TParticularizareTextArea& particularizare,
                     const TFormularTextArea& zona);
    void CopiazaIn(TParticularizareTextArea& particularizare) const;

    // A field editor placed on the first tab, owned by the window: "Ok" asks `potSalva` first
    // and keeps the window open on false; 200 ms after the window is shown `dupaAfisare` runs
    // and the editor gets the keyboard focus.
    void AtaseazaEditor(QWidget* editor, std::function<bool()> potSalva,
                        std::function<void()> dupaAfisare);
    QWidget* Editor() const { return editor_; }

    // The named fonts offered, in the list's order.
    const QList<TFontFormular*>& Fonturi() const { return fonturi_; }

    QTabWidget* PageControl1;
    QWidget* TabInformatii;
    QWidget* TabRedefinire;
    QWidget* TabAsociere;
    QWidget* TabAsezare;

    QPlainTextEdit* MemoSursa; // "De unde preia acest camp datele:"
    QComboBox* ComboFont;
    QComboBox* ComboItalic;
    QComboBox* ComboBold;
    QRadioButton* RadioFontImplicit;
    QRadioButton* RadioFontSpecificat;
    QListWidget* ListaFete;

    QLineEdit* EditTextRedefinit;

    QPlainTextEdit* MemoAsociere;
    QCheckBox* CheckAsociere; // "Respect asocierea textului", hidden unless a hook shows it

    // Implicit, la stanga, centru, dreapta.
    QButtonGroup* GrupAliniere;
    // Implicit, mai la stanga (mai sus), mai la dreapta (mai jos).
    QButtonGroup* GrupOrizontal;
    QButtonGroup* GrupVertical;

    QPushButton* ButonOk;
    QPushButton* ButonRenunt;

    // Kept by the hooks from before the window is shown to after it was confirmed: the parts of
    // the area's field code and the student shown (-1 for none).
    QString CodFormular;
    QString CodPagina;
    QString CodCamp;
    int IdElev = -1;

    static QString TextInformativ() {
        return QStringLiteral("Text informativ pentru aspectul fontului");
    }

protected:
    void showEvent(QShowEvent* eveniment) override;

private:
    void OkClick();

    QList<TFontFormular*> fonturi_;
    QWidget* editor_ = nullptr;
    std::function<bool()> potSalva_;
    std::function<void()> dupaAfisare_;
};

// A click on a text area: its customization (created and saved when new), the window filled
// from it, the hooks, the changes copied back on "Ok", and the list saved in every case.
void ArataInformatiiCamp(TFormularTextArea* zona);
