/*
 * A fixed-size dialog with four tabs edits one text area's customization: the font and style, a
 * replacement text, the link to another field, and the alignment with half-millimetre shifts.
 * ArataInformatiiCamp drives it. It finds or creates the area's customization, builds the dialog
 * over the area and fills it with Completeaza, runs the optional hooks before and after, and on Ok
 * writes the choices back with CopiazaIn. An editor attached through AtaseazaEditor gets the focus
 * shortly after showing and can hold Ok back. The list is saved whether or not the dialog
 * succeeded, and the first error is thrown afterwards.
 */
#include "layout/EditorTextFormular.h"

#include "layout/CarligeInformatiiCamp.h"
#include "layout/FormularTextArea.h"
#include "layout/Macheta.h"
#include "layout/ParticularizareTextArea.h"
#include "util/Ferestre.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The position buttons in order, and the shift each stands for.
constexpr int Deplasari[] = {0, -1, +1};

QLabel* Titlu(const QString& text, QWidget* parinte = nullptr) {
    auto* eticheta = new QLabel(text, parinte);
    QFont font = eticheta->font();
    font.setBold(true);
    eticheta->setFont(font);
    return eticheta;
}

QLabel* Text(const QString& text) {
    auto* eticheta = new QLabel(text);
    eticheta->setWordWrap(true);
    return eticheta;
}

// Each face as its name over a sample of the informative text drawn in it.
class TDelegatFete : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // A fixed pixel size makes the sample's height depend only on the face, not on the screen's
    // resolution.
    static QFont FontMostra(const QString& fata) {
        QFont font(fata);
        font.setPixelSize(13);
        return font;
    }

    // The height is one line of the list's font for the name, one line of the sample and 6 pixels
    // of margin. A width of 1 lets the view stretch the row to its own width.
    QSize sizeHint(const QStyleOptionViewItem& optiune, const QModelIndex& index) const override {
        const QFontMetrics mostra(FontMostra(index.data().toString()));
        // As wide as the list: a long sample is cut, the list never scrolls sideways.
        return {1, optiune.fontMetrics.height() + mostra.height() + 6};
    }

    void paint(QPainter* pictor, const QStyleOptionViewItem& optiune,
               const QModelIndex& index) const override {
        QStyleOptionViewItem fond = optiune;
        initStyleOption(&fond, index);
        // The style draws the background and the selection with the text cleared, so the name is
        // not drawn twice.
        fond.text.clear();
        optiune.widget->style()->drawControl(QStyle::CE_ItemViewItem, &fond, pictor,
                                             optiune.widget);
        const bool selectat = optiune.state.testFlag(QStyle::State_Selected);
        pictor->save();
        // Selected rows use the highlighted text colour, so the name and the sample stay readable
        // over the selection.
        pictor->setPen(
            optiune.palette.color(selectat ? QPalette::HighlightedText : QPalette::Text));
        const QRect loc = optiune.rect.adjusted(4, 2, -4, -2);
        const int inaltimeNume = optiune.fontMetrics.height();
        pictor->setFont(optiune.font);
        // The name takes the top band, as tall as one line of the list's font. The sample fills
        // the rest, 8 pixels in, elided at the right edge.
        pictor->drawText(loc.adjusted(0, 0, 0, -(loc.height() - inaltimeNume)),
                         Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
        const QFont mostra = FontMostra(index.data().toString());
        pictor->setFont(mostra);
        const QRect locMostra = loc.adjusted(8, inaltimeNume, 0, 0);
        pictor->drawText(locMostra, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(mostra).elidedText(TEditorTextFormular::TextInformativ(),
                                                         Qt::ElideRight, locMostra.width()));
        pictor->restore();
    }
};

// The ids are the buttons' indices. For alignment, the id a group reports is the value stored; for
// the shifts, it is the index into Deplasari. The group is parented to the dialog, while the box
// goes into the layout.
QButtonGroup* Grup(QWidget* parinte, const QString& titlu, const QStringList& butoane,
                   QVBoxLayout* asezare) {
    auto* cadru = new QGroupBox(titlu);
    auto* randuri = new QHBoxLayout(cadru);
    auto* grup = new QButtonGroup(parinte);
    for (int i = 0; i < butoane.size(); ++i) {
        auto* buton = new QRadioButton(butoane[i]);
        grup->addButton(buton, i);
        randuri->addWidget(buton);
    }
    randuri->addStretch();
    asezare->addWidget(cadru);
    return grup;
}

// Ticks the button with the id, or none when the id has no button.
void Bifeaza(QButtonGroup* grup, int id) {
    if (QAbstractButton* buton = grup->button(id))
        buton->setChecked(true);
}

// The index of a shift in Deplasari: -1 gives 1, +1 gives 2, and any other value gives -1, which
// ticks no button.
int IndexDeplasare(int deplasare) {
    for (int i = 0; i < 3; ++i)
        if (Deplasari[i] == deplasare)
            return i;
    return -1;
}
} // namespace

TEditorTextFormular::TEditorTextFormular(QWidget* proprietar)
    : QDialog(proprietar) {
    setObjectName(QStringLiteral("EditorTextFormular"));
    setWindowTitle(QStringLiteral("Informatii camp"));
    // A title bar without close, minimize or maximize buttons; the dialog ends through Ok, Renunt
    // or Escape.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setFixedSize(597, 375);

    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(6, 6, 585, 328);

    // 1. Where the value comes from, and the font.
    TabInformatii = new QWidget;
    PageControl1->addTab(TabInformatii, QStringLiteral("Informatii despre acest camp"));
    Titlu(QStringLiteral("De unde preia acest camp datele:"), TabInformatii)
        ->setGeometry(8, 6, 280, 18);
    MemoSursa = new QPlainTextEdit(TabInformatii);
    MemoSursa->setReadOnly(true);
    MemoSursa->setGeometry(8, 26, 280, 266);
    Titlu(QStringLiteral("Fontul utilizat pentru acest formular"), TabInformatii)
        ->setGeometry(300, 6, 272, 18);
    ComboFont = new QComboBox(TabInformatii);
    ComboFont->setGeometry(300, 26, 272, 24);
    (new QLabel(QStringLiteral("Italic"), TabInformatii))->setGeometry(300, 56, 132, 16);
    ComboItalic = new QComboBox(TabInformatii);
    ComboItalic->addItems(
        {QStringLiteral("Implicit"), QStringLiteral("Italic"), QStringLiteral("non-Italic")});
    ComboItalic->setGeometry(300, 72, 132, 24);
    (new QLabel(QStringLiteral("Bold"), TabInformatii))->setGeometry(440, 56, 132, 16);
    ComboBold = new QComboBox(TabInformatii);
    ComboBold->addItems(
        {QStringLiteral("Implicit"), QStringLiteral("Bold"), QStringLiteral("non-Bold")});
    ComboBold->setGeometry(440, 72, 132, 24);
    RadioFontImplicit = new QRadioButton(QStringLiteral("Folosesc fontul implicit"), TabInformatii);
    RadioFontImplicit->setGeometry(300, 102, 272, 20);
    RadioFontSpecificat =
        new QRadioButton(QStringLiteral("Folosesc fontul specificat mai jos"), TabInformatii);
    RadioFontSpecificat->setGeometry(300, 122, 272, 20);
    ListaFete = new QListWidget(TabInformatii);
    ListaFete->setGeometry(300, 146, 272, 146);
    ListaFete->setItemDelegate(new TDelegatFete(ListaFete));
    ListaFete->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListaFete->addItems(QFontDatabase::families());
    // The faces matter only when a face is specified.
    ListaFete->setEnabled(false);
    // Ticking either radio button toggles this one, so the list follows whichever choice
    // Completeaza or the user makes.
    connect(RadioFontSpecificat, &QRadioButton::toggled, ListaFete, &QWidget::setEnabled);

    // 2. A replacement text.
    TabRedefinire = new QWidget;
    PageControl1->addTab(TabRedefinire, QStringLiteral("Redefinire text"));
    {
        auto* asezare = new QVBoxLayout(TabRedefinire);
        asezare->addWidget(Titlu(QStringLiteral("Redefinire text")));
        asezare->addWidget(Text(QStringLiteral(
            "Daca nu sunteti multumiti cu textul care apare in acest camp puteti stabili aici, "
            "MANUAL, un alt text:")));
        asezare->addSpacing(8);
        asezare->addWidget(Titlu(QStringLiteral("Atentie")));
        asezare->addWidget(Text(QStringLiteral(
            "Textul definit aici manual o sa apara pe absolut toate diplomele, indiferent de "
            "elevul selectat, scoala selectata, etc.")));
        asezare->addWidget(Text(QStringLiteral(
            "Va rugam utilizati aceasta metoda de modificare a textului cu foarte mare atentie!")));
        asezare->addSpacing(8);
        asezare->addWidget(new QLabel(QStringLiteral("Text \"redefinit\":")));
        EditTextRedefinit = new QLineEdit;
        asezare->addWidget(EditTextRedefinit);
        asezare->addStretch();
    }

    // 3. The field's link to another field.
    TabAsociere = new QWidget;
    PageControl1->addTab(TabAsociere, QStringLiteral("Asociere"));
    {
        auto* asezare = new QVBoxLayout(TabAsociere);
        asezare->addWidget(Titlu(QStringLiteral("Asociere text")));
        MemoAsociere =
            new QPlainTextEdit(QStringLiteral("Acest camp nu este asociat cu nici un alt camp."));
        MemoAsociere->setReadOnly(true);
        MemoAsociere->setFixedHeight(96);
        asezare->addWidget(MemoAsociere);
        CheckAsociere = new QCheckBox(QStringLiteral("Respect asocierea textului"));
        // The box is hidden, and CopiazaIn never reads it.
        CheckAsociere->hide();
        asezare->addWidget(CheckAsociere);
        asezare->addStretch();
    }

    // 4. Alignment and half-millimetre shifts.
    TabAsezare = new QWidget;
    PageControl1->addTab(TabAsezare, QStringLiteral("Asezare in pagina"));
    {
        auto* asezare = new QVBoxLayout(TabAsezare);
        asezare->addWidget(Titlu(QStringLiteral("Indicatii privind alinierea orizontala / "
                                                "verticala")));
        GrupAliniere = Grup(this, QStringLiteral("Aliniere orizontala:"),
                            {QStringLiteral("Implicit"), QStringLiteral("Aliniere la stanga"),
                             QStringLiteral("Centru"), QStringLiteral("Dreapta")},
                            asezare);
        asezare->addSpacing(6);
        asezare->addWidget(Titlu(QStringLiteral("Indicatii privind pozitionarea verticala si "
                                                "orizontala")));
        GrupOrizontal = Grup(this, QStringLiteral("Pozitionarea orizontala"),
                             {QStringLiteral("Implicit"), QStringLiteral("Mai la stanga cu 0,5 mm"),
                              QStringLiteral("Mai la dreapta cu 0,5 mm")},
                             asezare);
        GrupVertical = Grup(this, QStringLiteral("Pozitionarea verticala"),
                            {QStringLiteral("Implicit"), QStringLiteral("Mai sus cu 0,5 mm"),
                             QStringLiteral("Mai jos cu 0,5 mm")},
                            asezare);
        asezare->addStretch();
    }

    ButonOk = new QPushButton(QStringLiteral("Ok"), this);
    ButonOk->setGeometry(423, 342, 80, 26);
    ButonOk->setDefault(true);
    ButonRenunt = new QPushButton(QStringLiteral("Renunt"), this);
    ButonRenunt->setGeometry(511, 342, 80, 26);
    // Renunt is not auto-default, so Enter goes to Ok.
    ButonRenunt->setAutoDefault(false);
    connect(ButonOk, &QPushButton::clicked, this, &TEditorTextFormular::OkClick);
    // Renunt rejects the dialog without running potSalva_.
    connect(ButonRenunt, &QPushButton::clicked, this, &QDialog::reject);

    CentreazaFereastra(this, false);
}

void TEditorTextFormular::Completeaza(const TParticularizareTextArea& p,
                                      const TFormularTextArea& zona) {
    // The style values are combo indices: 0 for the default, 1 for the style, and 2 for its
    // absence.
    ComboItalic->setCurrentIndex(p.StilItalic);
    ComboBold->setCurrentIndex(p.StilBold);
    (p.FontSpecificat.isEmpty() ? RadioFontImplicit : RadioFontSpecificat)->setChecked(true);
    ListaFete->clearSelection();
    ListaFete->setCurrentRow(-1);
    // The face must match an item exactly, case included. A face not installed here leaves no row
    // current, and CopiazaIn then writes an empty face unless the user picks one.
    if (!p.FontSpecificat.isEmpty()) {
        const QList<QListWidgetItem*> gasite =
            ListaFete->findItems(p.FontSpecificat, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (!gasite.isEmpty()) {
            ListaFete->setCurrentItem(gasite.first());
            ListaFete->scrollToItem(gasite.first(), QAbstractItemView::PositionAtCenter);
        }
    }
    MemoSursa->setPlainText(zona.SursaText().join(u'\n'));
    EditTextRedefinit->setText(p.TextRedefinit);
    // A stored value with no button, such as a shift not found in Deplasari, leaves its group
    // unticked, and CopiazaIn then keeps the stored value.
    Bifeaza(GrupAliniere, p.Aliniere);
    Bifeaza(GrupOrizontal, IndexDeplasare(p.DeplasareOrizontala));
    Bifeaza(GrupVertical, IndexDeplasare(p.DeplasareVerticala));

    // The customization's font wins over the area's own when both are there.
    fonturi_ = FonturiFormular(FereastraZonei(zona));
    // Each font shows its editor description, or its object name when it has none.
    ComboFont->clear();
    for (TFontFormular* font : fonturi_)
        ComboFont->addItem(font->DescrierePentruEditor().isEmpty() ? font->objectName()
                                                                   : font->DescrierePentruEditor());
    // indexOf gives -1 when the font is not among the form's fonts, which leaves the combo empty;
    // CopiazaIn then clears FontAles and NumeFont.
    ComboFont->setCurrentIndex(int(fonturi_.indexOf(p.FontAles ? p.FontAles : zona.Font())));
}

void TEditorTextFormular::CopiazaIn(TParticularizareTextArea& p) const {
    // checkedId is -1 while no button is ticked, so those fields keep the values they had.
    if (GrupAliniere->checkedId() >= 0)
        p.Aliniere = GrupAliniere->checkedId();
    if (GrupOrizontal->checkedId() >= 0)
        p.DeplasareOrizontala = Deplasari[GrupOrizontal->checkedId()];
    if (GrupVertical->checkedId() >= 0)
        p.DeplasareVerticala = Deplasari[GrupVertical->checkedId()];
    const int font = ComboFont->currentIndex();
    // value() gives nullptr for an index outside the list, the same as no choice.
    p.FontAles = font >= 0 ? fonturi_.value(font) : nullptr;
    p.NumeFont = p.FontAles ? p.FontAles->objectName() : QString();
    p.TextRedefinit = EditTextRedefinit->text();
    p.StilItalic = ComboItalic->currentIndex();
    p.StilBold = ComboBold->currentIndex();
    const QListWidgetItem* fata = ListaFete->currentItem();
    // A face is stored only when the specified radio button is ticked and the current row is also
    // selected.
    p.FontSpecificat =
        RadioFontImplicit->isChecked() || !fata || !fata->isSelected() ? QString() : fata->text();
}

void TEditorTextFormular::AtaseazaEditor(QWidget* editor, std::function<bool()> potSalva,
                                         std::function<void()> dupaAfisare) {
    editor_ = editor;
    potSalva_ = std::move(potSalva);
    dupaAfisare_ = std::move(dupaAfisare);
}

void TEditorTextFormular::showEvent(QShowEvent* eveniment) {
    QDialog::showEvent(eveniment);
    if (!editor_)
        return;
    // After the delay, dupaAfisare_ runs and the focus moves to the attached editor once the
    // dialog is on screen. With this as the context, the call is dropped if the dialog is
    // destroyed first, and editor_ is checked again when the timer fires.
    QTimer::singleShot(200, this, [this] {
        if (!editor_)
            return;
        if (dupaAfisare_)
            dupaAfisare_();
        editor_->setFocus();
    });
}

void TEditorTextFormular::OkClick() {
    // When an attached editor's check fails, the dialog stays open; with no editor or no check, Ok
    // accepts at once.
    if (editor_ && potSalva_ && !potSalva_())
        return;
    accept();
}

void ArataInformatiiCamp(TFormularTextArea* zona) {
    TListaParticularizareTextArea& lista = ListaParticularizari();
    TParticularizareTextArea* particularizare = nullptr;
    try {
        // When this throws, the lookup is repeated with false, and only a missing entry ends the
        // function with the first error.
        particularizare = lista.Particularizare(*zona, true);
    } catch (const std::exception&) {
        // Created but not written: the save at the end tries again and tells why it failed.
        particularizare = lista.Particularizare(*zona, false);
        if (!particularizare)
            throw;
    }

    std::exception_ptr eroare;
    // The dialog is a child of the area. The QPointer turns null if the dialog is destroyed while
    // exec runs, and that is checked before its values are copied.
    QPointer<TEditorTextFormular> fereastra = new TEditorTextFormular(zona);
    try {
        fereastra->Completeaza(*particularizare, *zona);
        // Clears the area's hover state before the modal dialog opens.
        zona->SeteazaMouseDeasupra(false);
        // Each hook is a callable that may be empty, so it is tested before it is called.
        if (InainteDeInformatiiCamp())
            InainteDeInformatiiCamp()(*fereastra, *zona);
        if (fereastra->exec() == QDialog::Accepted && fereastra) {
            fereastra->CopiazaIn(*particularizare);
            if (DupaInformatiiCamp())
                DupaInformatiiCamp()(*fereastra, *zona);
            zona->update();
        }
    } catch (...) {
        // The error is kept rather than thrown, so the dialog is deleted and the list saved first.
        eroare = std::current_exception();
    }
    // delete on a null pointer does nothing, so a dialog already destroyed during exec is not
    // deleted twice.
    delete fereastra.data();
    try {
        // The save runs even after an error. Its own failure is kept only when nothing failed
        // earlier, so the first error is the one thrown.
        lista.SalveazaSauAnunta();
    } catch (...) {
        if (!eroare)
            eroare = std::current_exception();
    }
    if (eroare)
        std::rethrow_exception(eroare);
}
