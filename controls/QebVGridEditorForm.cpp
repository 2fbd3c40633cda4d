/*
 * Builds a popup that edits one grid cell in place and reports the outcome once. The constructor
 * makes one editor widget for the value's type, and Control() returns whichever one exists. For
 * text values, SetPropuneri adds a stacked panel below or above the box. Page 0 of the panel is
 * the proposal list and page 1 is a message. Filtreaza rebuilds the list from Potriviri each time
 * the box text changes. Arata sizes and places the window, and it lays out the panel only if
 * SetPropuneri came first. Accepta, Renunta and hideEvent all end in Termina, and the terminat_
 * flag makes LaTerminare run once.
 */
#include "controls/QebVGridEditorForm.h"

#include "controls/QebEditors.h"
#include "util/Comanda.h"
#include "util/Eroare.h"

#include <QDateEdit>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
using enum TQebTipDeDateColoana;

// Arata adds this height to the window height and also uses it to decide whether the panel fits
// below the cell.
constexpr int inaltimePanouPx = 128;
// Holds each row's index into propuneri_.Linii. The list shows only the matches, so Accepta needs
// this index to get back to the proposal.
constexpr int rolIndex = Qt::UserRole;

// The lower-cased texts of a proposal, joined, without full stops.
QString TextCautat(const TLinieDeDateFiltrareCautare& linie) {
    // For example, the texts "Str." and "Mare" give "strmare". Because the columns are joined with
    // no separator, a search word can span two columns.
    return linie.Texte.join(QString()).toLower().remove(u'.');
}

int Grupa(const TLinieDeDateFiltrareCautare& linie) {
    // Sort group: 0 for preferred, 1 for ordinary, 2 for listed last. Preferat wins when both
    // flags are set.
    return linie.Preferat ? 0 : linie.LaSfarsit ? 2 : 1;
}
} // namespace

QStringList CuvinteCautare(const QString& text) {
    // For example, "Str. Ion-Pop" becomes "str ion-pop" and then the words "str", "ion" and "pop".
    // Letters outside a-z, such as accented ones, also become separators.
    QString curat = text.toLower().remove(u'.');
    for (QChar& c : curat)
        if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
            c = u' ';
    return curat.split(u' ', Qt::SkipEmptyParts);
}

std::vector<const TLinieDeDateFiltrareCautare*>
TListaLiniiDeDateFiltrareCautare::Potriviri(const QString& text) const {
    const QStringList cuvinte = CuvinteCautare(text);
    std::vector<const TLinieDeDateFiltrareCautare*> potriviri;
    // Makes one pass over Linii per group, so the original order is kept within each group.
    for (int grupa = 0; grupa < 3; ++grupa)
        for (const TLinieDeDateFiltrareCautare& linie : Linii) {
            if (Grupa(linie) != grupa)
                continue;
            const QString cautat = TextCautat(linie);
            // all_of is true for an empty word list, so an empty or punctuation-only text matches
            // every proposal.
            if (std::all_of(cuvinte.begin(), cuvinte.end(),
                            [&](const QString& cuvant) { return cautat.contains(cuvant); }))
                potriviri.push_back(&linie);
        }
    return potriviri;
}

void TListaLiniiDeDateFiltrareCautareLink::AdaugaColoana(const QString& titlu, int latimePx) {
    lista_.Titluri.append(titlu);
    lista_.Latimi.append(latimePx);
}

TLinieDeDateFiltrareCautare&
TListaLiniiDeDateFiltrareCautareLink::AdaugaLinie(const QStringList& texte, int id, bool preferat,
                                                  bool laSfarsit) {
    lista_.Linii.push_back({texte, id, preferat, laSfarsit});
    // The returned reference can be invalidated by a later AdaugaLinie, because push_back may
    // reallocate the vector.
    return lista_.Linii.back();
}

// ---------------------------------------------------------------------------------------------

TQebVGridEditorForm::TQebVGridEditorForm(const TQebValoareDate& valoare, QWidget* parinte)
    : QFrame(parinte, Qt::Popup | Qt::FramelessWindowHint)
    , valoare_(valoare) {
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);

    // These lambdas store the new widget in numar_ or data_, where Control() finds it. After the
    // switch, exactly one editor pointer is set.
    auto numar = [this](int zecimale) {
        numar_ = new TQebNumEdit(this);
        numar_->SetNrCifreDupaVirgula(zecimale);
        return numar_;
    };
    auto data = [this](const QString& format) {
        data_ = new QDateEdit(this);
        data_->setLocale(QLocale(QLocale::Romanian, QLocale::Romania));
        data_->setCalendarPopup(true);
        data_->setDisplayFormat(format);
        // For a date type, AsData reads the value under its own tag, so this does not throw.
        data_->setDate(valoare_.AsData());
    };
    switch (valoare_.Tip()) {
    case atCurrency:
        // The number of digits after the comma follows the type: 2 for currency, 0 for integer, 2
        // for two-decimal integer, 4 for four-decimal currency.
        numar(2)->SetAsCurrency(valoare_.AsCurrency());
        break;
    case atInteger:
        numar(0)->SetFaraZecimale(valoare_.AsInteger());
        break;
    case atIntegerDouaZecimale:
        numar(2)->SetCuDouaZecimale(valoare_.AsIntegerDouaZecimale());
        break;
    case atCurrency4Zecimale:
        numar(4)->SetCuPatruZecimale(valoare_.AsCurrency4Zecimale());
        break;
    case atString:
        text_ = new TQebTextEdit(this);
        text_->SetText(valoare_.AsString());
        // Only the text box filters. Filtreaza returns at once until SetPropuneri has built the
        // panel.
        connect(text_, &TQebCustomTextEdit::OnChange, this, &TQebVGridEditorForm::Filtreaza);
        break;
    case atDataScurtFaraAn:
        data(QStringLiteral("dd/MM"));
        break;
    case atDataScurtCuAn:
        data(QStringLiteral("dd/MM/yy"));
        break;
    case atDataLung:
        data(QStringLiteral("d MMMM yyyy"));
        break;
    default:
        // Any other type, such as atAuto or atAsk, throws here before Control() is used, while no
        // editor exists.
        throw Eroare(QStringLiteral("Nu cunosc tipul"));
    }
    // Keys typed in the editor reach eventFilter for Enter, Escape and the arrow keys.
    Control()->installEventFilter(this);

    auto buton = [this](QStyle::StandardPixmap imagine, const QString& sfat) {
        auto* b = new QToolButton(this);
        b->setIcon(style()->standardIcon(imagine));
        b->setToolTip(sfat);
        // The buttons take no focus, so the keyboard stays in the editor when they are clicked.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    ok_ = buton(QStyle::SP_DialogOkButton, QStringLiteral("Ok"));
    renunta_ = buton(QStyle::SP_DialogCancelButton, QStringLiteral("Renunt"));
    ConecteazaComanda(ok_, &QToolButton::clicked, this, &TQebVGridEditorForm::Accepta);
    ConecteazaComanda(renunta_, &QToolButton::clicked, this, &TQebVGridEditorForm::Renunta);

    auto* rand = new QHBoxLayout;
    rand->setContentsMargins(0, 0, 0, 0);
    rand->setSpacing(0);
    // A stretch of 1 gives the editor all the width not taken by the two square buttons.
    rand->addWidget(Control(), 1);
    rand->addWidget(ok_);
    rand->addWidget(renunta_);
    auto* vertical = new QVBoxLayout(this);
    vertical->setContentsMargins(0, 0, 0, 0); // the frame is the border
    vertical->setSpacing(0);
    vertical->addLayout(rand);
}

TQebVGridEditorForm::~TQebVGridEditorForm() = default;

QWidget* TQebVGridEditorForm::Control() const {
    if (numar_)
        return numar_;
    if (text_)
        return text_;
    return data_;
}

QWidget* TQebVGridEditorForm::PanouPropuneri() const {
    return panou_;
}

void TQebVGridEditorForm::SetPropuneri(TListaLiniiDeDateFiltrareCautare propuneri,
                                       const QString& mesaj) {
    // Number and date editors never get proposals, so the call is ignored for them.
    if (!text_)
        return;
    propuneri_ = std::move(propuneri);
    textMesaj_ = mesaj.isEmpty() ? QStringLiteral("Nu gasesc elementul cautat") : mesaj;

    panou_ = new QStackedWidget(this);
    panou_->setFixedHeight(inaltimePanouPx);
    lista_ = new QTreeWidget(panou_);
    lista_->setRootIsDecorated(false);
    lista_->setUniformRowHeights(true);
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The list keeps at least one column even with no titles, so each row still shows its first
    // text.
    lista_->setColumnCount(std::max<int>(int(propuneri_.Titluri.size()), 1));
    lista_->setHeaderLabels(propuneri_.Titluri);
    lista_->setHeaderHidden(propuneri_.Titluri.isEmpty());
    for (int i = 0; i < propuneri_.Latimi.size(); ++i)
        lista_->setColumnWidth(i, propuneri_.Latimi[i]);
    // Enter and Escape pressed in the list are handled like those typed in the box.
    lista_->installEventFilter(this);
    // Moving the selection writes the row's first text into the box. CopiazaInCaseta raises
    // copiaza_ so that this write does not re-filter and discard the selection.
    connect(lista_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* element) {
        if (element)
            CopiazaInCaseta(element->text(0));
    });
    ConecteazaComanda(lista_, &QTreeWidget::itemDoubleClicked, this, &TQebVGridEditorForm::Accepta);
    // The list is page 0 and the message is page 1. Filtreaza, Accepta and eventFilter rely on
    // these indexes.
    panou_->addWidget(lista_);

    auto* pagina = new QWidget(panou_);
    auto* asezare = new QVBoxLayout(pagina);
    auto* nota = new QLabel(QStringLiteral("Nota:"), pagina);
    QFont aldin = nota->font();
    aldin.setBold(true);
    nota->setFont(aldin);
    mesaj_ = new QLabel(pagina);
    mesaj_->setWordWrap(true);
    mesaj_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    asezare->addWidget(nota);
    asezare->addWidget(mesaj_, 1);
    panou_->addWidget(pagina);
    // Fills the list for the box's starting text, so the panel is correct before Arata shows it.
    Filtreaza();
}

void TQebVGridEditorForm::Arata(const QRect& celulaEcran, const QString& caracter) {
    // The height is at least 20 px. The editor and buttons are 2 px shorter, which leaves room for
    // the 1 px frame above and below.
    const int inaltime = std::max(celulaEcran.height(), 20);
    Control()->setFixedHeight(inaltime - 2);
    ok_->setFixedSize(inaltime - 2, inaltime - 2);
    renunta_->setFixedSize(inaltime - 2, inaltime - 2);

    // Wide enough for the control and its buttons, and for the texts a proposal may bring.
    int latime = 2 * inaltime;
    if (numar_) {
        latime += 150;
    } else if (data_) {
        latime += std::max(data_->sizeHint().width(), 110);
    } else {
        // For text, the width is the wider of the box text and every proposal's first text, plus
        // 24 px, and at least 160 px. When the panel exists, the window is also made as wide as
        // the column widths plus 24.
        const QFontMetrics fm(text_->StyleForState(5).Font());
        int text = fm.horizontalAdvance(text_->Text());
        for (const TLinieDeDateFiltrareCautare& linie : propuneri_.Linii)
            text = std::max(text, fm.horizontalAdvance(linie.Texte.value(0)));
        latime += std::max(text + 24, 160);
        int coloane = 24;
        for (int l : propuneri_.Latimi)
            coloane += l;
        if (panou_)
            latime = std::max(latime, coloane);
    }
    // Falls back to the window's own screen when the cell's centre lies on no screen.
    QScreen* ecran = QGuiApplication::screenAt(celulaEcran.center());
    if (!ecran)
        ecran = screen();
    const QRect disponibil = ecran->availableGeometry();
    // Never narrower than the cell and never wider than the screen's available area. Because of
    // this cap, the clamp below always has its lower bound at or below its upper bound.
    latime = std::min(std::max(latime, celulaEcran.width()), disponibil.width());

    QPoint pozitie = celulaEcran.topLeft();
    if (panou_) {
        auto* vertical = static_cast<QVBoxLayout*>(layout());
        // The proposals go under the box, or above it where the screen ends.
        if (celulaEcran.top() + inaltime + inaltimePanouPx > disponibil.bottom() + 1) {
            vertical->insertWidget(0, panou_);
            pozitie.ry() -= inaltimePanouPx;
        } else {
            vertical->addWidget(panou_);
        }
    }
    // Shifts the window left or right so it stays inside the available screen area.
    pozitie.setX(std::clamp(pozitie.x(), disponibil.left(), disponibil.right() + 1 - latime));
    setGeometry(QRect(pozitie, QSize(latime, inaltime + (panou_ ? inaltimePanouPx : 0))));

    // A typed key starts the value: a digit replaces a number, any character a text.
    const bool cifra = caracter.size() == 1 && caracter[0].isDigit();
    if (numar_ && cifra) {
        numar_->SetAutoSelectOnEnter(false);
        numar_->SetText(caracter);
    } else if (text_ && !caracter.isEmpty()) {
        text_->SetAutoSelectOnEnter(false);
        text_->SetText(caracter);
    }
    // The window is activated and the editor focused after showing, so the next keys go to the
    // editor.
    show();
    activateWindow();
    Control()->setFocus(Qt::PopupFocusReason);
}

void TQebVGridEditorForm::Filtreaza() {
    // copiaza_ skips the filtering caused by copying from the list. With no panel there is nothing
    // to filter.
    if (copiaza_ || !panou_)
        return;
    // Any new text resets copiatLaOk_, so the next OK on a proposal copies it into the box first.
    copiatLaOk_ = false;
    const auto potriviri = propuneri_.Potriviri(text_->Text());
    // The blocker lasts to the end of the method. Clearing, refilling and the selection below
    // therefore never fire currentItemChanged or copy text into the box.
    const QSignalBlocker blocat(lista_);
    lista_->clear();
    if (potriviri.empty()) {
        mesaj_->setText(textMesaj_);
        // When nothing matches, the message page is shown instead of an empty list.
        panou_->setCurrentIndex(1);
        return;
    }
    panou_->setCurrentIndex(0);
    int inPrimaGrupa = 0;
    for (const TLinieDeDateFiltrareCautare* linie : potriviri) {
        auto* element = new QTreeWidgetItem(lista_, linie->Texte);
        // Pointer subtraction gives the proposal's position in Linii, which is stored for Accepta.
        element->setData(0, rolIndex, int(linie - propuneri_.Linii.data()));
        if (linie->Preferat)
            for (int c = 0; c < element->columnCount(); ++c) {
                QFont aldin = lista_->font();
                aldin.setBold(true);
                element->setFont(c, aldin);
            }
        // Counts the rows in the first match's group. With matches preferred A, ordinary B and
        // ordinary C, the count is 1 and A is selected. With two preferred matches, nothing is
        // selected.
        if (Grupa(*linie) == Grupa(*potriviri.front()))
            ++inPrimaGrupa;
    }
    // A single match where the list starts is the likely choice: selected, the box untouched.
    if (inPrimaGrupa == 1)
        lista_->setCurrentItem(lista_->topLevelItem(0));
}

void TQebVGridEditorForm::CopiazaInCaseta(const QString& text) {
    // The flag is raised only while SetText runs, so the resulting OnChange reaches Filtreaza and
    // returns at once.
    copiaza_ = true;
    text_->SetText(text);
    copiaza_ = false;
}

void TQebVGridEditorForm::Accepta() {
    if (text_ && panou_) {
        // A selection counts only while the list page is visible. On the message page there is
        // never a chosen proposal.
        QTreeWidgetItem* element = panou_->currentIndex() == 0 ? lista_->currentItem() : nullptr;
        const TLinieDeDateFiltrareCautare* linie =
            element ? &propuneri_.Linii[size_t(element->data(0, rolIndex).toInt())] : nullptr;
        // With a closed list, textAles_ replaces the box text in Valoare, and the proposal's ID is
        // kept for PropunereAleasa.
        if (propuneri_.AlegereInchisa) {
            if (!linie)
                return; // only a listed proposal may be chosen
            textAles_ = linie->Texte.value(0);
            CopiazaInCaseta(*textAles_);
            propunereAleasa_ = linie->ID;
        } else if (linie && linie->Texte.value(0) != text_->Text() && !copiatLaOk_) {
            // The first OK takes the proposal into the box; the next one accepts.
            CopiazaInCaseta(linie->Texte.value(0));
            // The flag lets the next OK accept even when the copy left the box text different from
            // the proposal.
            copiatLaOk_ = true;
            return;
        }
    }
    Valoare(); // a number too large fails here, with the window still open
    Termina(true);
}

void TQebVGridEditorForm::Renunta() {
    Termina(false);
}

void TQebVGridEditorForm::Termina(bool acceptat) {
    // hide() in this method triggers hideEvent, which calls Termina(false). Setting terminat_
    // before hide() makes that call return at once, so an accept is never reported as a cancel.
    if (terminat_)
        return;
    terminat_ = true;
    hide();
    // LaTerminare may be empty, in which case the edit ends silently.
    if (LaTerminare)
        LaTerminare(acceptat);
}

void TQebVGridEditorForm::hideEvent(QHideEvent* e) {
    // A popup closed by a click elsewhere cancels the edit.
    QFrame::hideEvent(e);
    // After Accepta or Renunta has already run Termina, this call does nothing.
    Termina(false);
}

TQebValoareDate TQebVGridEditorForm::Valoare() const {
    // For a type not listed, the value is returned default-constructed.
    TQebValoareDate valoare;
    switch (valoare_.Tip()) {
    case atCurrency:
        valoare.SetCurrency(numar_->AsCurrency());
        break;
    case atInteger:
        valoare.SetInteger(numar_->FaraZecimale());
        break;
    case atIntegerDouaZecimale:
        valoare.SetIntegerDouaZecimale(numar_->CuDouaZecimale());
        break;
    case atCurrency4Zecimale:
        valoare.SetCurrency4Zecimale(numar_->CuPatruZecimale());
        break;
    case atString:
        // The choice from a closed list wins over whatever the box holds.
        valoare.SetString(textAles_.value_or(text_->Text()));
        break;
    case atDataScurtFaraAn:
        valoare.SetDataScurtFaraAn(data_->date());
        break;
    case atDataScurtCuAn:
        valoare.SetDataScurtCuAn(data_->date());
        break;
    case atDataLung:
        valoare.SetDataLung(data_->date());
        break;
    default:
        break;
    }
    return valoare;
}

bool TQebVGridEditorForm::eventFilter(QObject* obiect, QEvent* e) {
    if (e->type() != QEvent::KeyPress)
        return QFrame::eventFilter(obiect, e);
    auto* k = static_cast<QKeyEvent*>(e);
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter in the box or the list accepts, like the OK button.
        ExecutaComanda([this] { Accepta(); });
        return true;
    case Qt::Key_Escape:
        Renunta();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // From the box into the list, on its first line when none is selected.
        if (obiect == text_ && panou_ && panou_->currentIndex() == 0 &&
            lista_->topLevelItemCount() > 0) {
            lista_->setFocus(Qt::OtherFocusReason);
            if (!lista_->currentItem())
                lista_->setCurrentItem(lista_->topLevelItem(0));
            // The key is consumed only when focus moves into the list. Otherwise the arrows keep
            // their usual effect in the date editor or the list.
            return true;
        }
        break;
    default:
        break;
    }
    return QFrame::eventFilter(obiect, e);
}
