#pragma once

#include "controls/QebValoareDate.h"

#include <QFrame>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QDateEdit;
class QLabel;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TQebNumEdit;
class TQebTextEdit;

// One proposal for a text cell: its texts, one per column of the proposal list.
struct TLinieDeDateFiltrareCautare {
    QStringList Texte;
    int ID = -1;
    bool Preferat = false;  // listed first, drawn bold
    bool LaSfarsit = false; // listed after the ordinary ones
};

// The proposals of one edit and how the proposal list shows them.
class TListaLiniiDeDateFiltrareCautare {
public:
    std::vector<TLinieDeDateFiltrareCautare> Linii;
    QStringList Titluri;
    QList<int> Latimi; // pixels, one per title
    // Only a listed proposal may be chosen.
    bool AlegereInchisa = false;

    // The proposals whose texts hold every search word of `text`: preferred ones first, then
    // the ordinary ones, then those listed last.
    std::vector<const TLinieDeDateFiltrareCautare*> Potriviri(const QString& text) const;
};

// The search words of a typed text: lower case, full stops dropped, every character other than
// a-z and 0-9 a separator.
QStringList CuvinteCautare(const QString& text);

// What the program fills the proposals through.
class TListaLiniiDeDateFiltrareCautareLink {
public:
    explicit TListaLiniiDeDateFiltrareCautareLink(TListaLiniiDeDateFiltrareCautare& lista)
        : lista_(lista) {}

    void AdaugaColoana(const QString& titlu, int latimePx);
    TLinieDeDateFiltrareCautare& AdaugaLinie(const QStringList& texte, int id,
                                             bool preferat = false, bool laSfarsit = false);
    void SetAlegereInchisa(bool inchisa) { lista_.AlegereInchisa = inchisa; }
    TListaLiniiDeDateFiltrareCautare& Lista() { return lista_; }

private:
    TListaLiniiDeDateFiltrareCautare& lista_;
};

// The borderless window that edits one grid cell in place: a number box, a text box (with the
// proposal list when the program gives proposals) or a date picker, by the value's type, and
// an accept and a cancel button. Enter accepts, Escape cancels; a click elsewhere cancels too.
class TQebVGridEditorForm : public QFrame {
    Q_OBJECT
public:
    // "Nu cunosc tipul" for a value of a type that cannot be edited.
    TQebVGridEditorForm(const TQebValoareDate& valoare, QWidget* parinte);
    ~TQebVGridEditorForm() override;

    // Text values only; shows the panel when there are proposals or a message.
    void SetPropuneri(TListaLiniiDeDateFiltrareCautare propuneri, const QString& mesaj);
    // Lays the window over the cell (screen coordinates) and shows it; a typed character
    // replaces the value where the box takes it.
    void Arata(const QRect& celulaEcran, const QString& caracter);

    // The edited value, of the type it came in.
    TQebValoareDate Valoare() const;
    // The identifier of the proposal a closed list accepted; -1 otherwise.
    int PropunereAleasa() const { return propunereAleasa_; }

    void Accepta();
    void Renunta();

    TQebNumEdit* CasetaNumar() const { return numar_; }
    TQebTextEdit* CasetaText() const { return text_; }
    QDateEdit* CasetaData() const { return data_; }
    QTreeWidget* ListaPropuneri() const { return lista_; }
    QLabel* MesajPropuneri() const { return mesaj_; }
    QWidget* PanouPropuneri() const;

    // Called once when the edit ends, accepted or not; the window is hidden by then.
    std::function<void(bool acceptat)> LaTerminare;

protected:
    bool eventFilter(QObject* obiect, QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void Filtreaza();
    void CopiazaInCaseta(const QString& text);
    void Termina(bool acceptat);
    QWidget* Control() const;

    TQebValoareDate valoare_;
    TQebNumEdit* numar_ = nullptr;
    TQebTextEdit* text_ = nullptr;
    QDateEdit* data_ = nullptr;
    QToolButton* ok_ = nullptr;
    QToolButton* renunta_ = nullptr;
    QStackedWidget* panou_ = nullptr;
    QTreeWidget* lista_ = nullptr;
    QLabel* mesaj_ = nullptr;
    TListaLiniiDeDateFiltrareCautare propuneri_;
    QString textMesaj_;
    bool copiaza_ = false;            // the box is being set from the list: no filtering
    bool copiatLaOk_ = false;         // an OK already copied the selected proposal into the box
    std::optional<QString> textAles_; // the proposal a closed list accepted
    bool terminat_ = false;
    int propunereAleasa_ = -1;
};
