/*
 * Builds the editing form for one record from the PROFIL_DIPLOMA rows of its table, and keeps the
 * editors it creates for checking, saving and reporting state. Construieste reads the rows.
 * Container then finds or creates the place for each editor: a scrolled tab per form, a TFrmGrup
 * per group name, and a TLinieGrupare per group and line. Tabs and groups are top-down stacks that
 * AdaugaJos grows above a closing stretch. After the build, group heights are fixed from their
 * contents, composed fields get a TPropunereCamp, and the line map is emptied.
 */
#include "entry/EditorGenericComplex.h"

#include "entry/EditoareCamp.h"
#include "entry/Legaturi.h"
#include "profile/CodCamp.h"
#include "profile/ProfilDiploma.h"
#include "profile/Registru.h"
#include "store/DM.h"
#include "store/Interogare.h"
#include "util/Eroare.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The same colour as the group frame's border and the tab pane, so the form's background and the
// borders around groups read as one surface.
const QColor CuloareFundal(247, 245, 245);
const QString Elevi = QStringLiteral("ELEVI");

// A widget paints its Window colour only when autoFillBackground is set; without that flag the
// colour would not show.
void Coloreaza(QWidget* w, const QColor& culoare) {
    QPalette paleta = w->palette();
    paleta.setColor(QPalette::Window, culoare);
    w->setPalette(paleta);
    w->setAutoFillBackground(true);
}

// Zero margins and spacing make the heights of children add up exactly, which the group height
// computed in Construieste relies on.
QVBoxLayout* StivaVerticala(QWidget* container) {
    auto* stiva = new QVBoxLayout(container);
    stiva->setContentsMargins(0, 0, 0, 0);
    stiva->setSpacing(0);
    return stiva;
}

// Appends at the bottom of a top-down stack, above the stretch that keeps it at the top.
void AdaugaJos(QWidget* container, QWidget* control) {
    // Every container passed here got a QVBoxLayout from StivaVerticala; a TLinieGrupare never
    // comes here, because its editors go through AdaugaEditor.
    auto* stiva = static_cast<QVBoxLayout*>(container->layout());
    const int n = stiva->count();
    // A PanelSuport has no stretch, so its children are appended; a tab's content keeps its
    // trailing stretch last.
    if (n > 0 && stiva->itemAt(n - 1)->spacerItem())
        stiva->insertWidget(n - 1, control);
    else
        stiva->addWidget(control);
}

// Captions are told apart by their letters only, so line breaks and spaces do not count.
QString DoarLitere(const QString& text) {
    // Example: " Alte elemente\nde\nconfigurare" gives "alteelementedeconfigurare", the same key
    // as the title before it was broken into lines.
    QString litere;
    for (const QChar c : text)
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            litere += c.toLower();
    return litere;
}

// What the build needs of a profile row.
struct TRandProfil {
    QString Formular, Pagina, Camp;
    QString SimilarCu, OnorezSimilar, EtichetaEditor, TipDeDate;
    int Latime = 0;
    QString Linie;
};

// Rows come in the order the database returns them, and that is the order editors are built and
// laid out in. A null LATIME_SUGERATA becomes 0. In a line, such an editor gets only the 16-pixel
// minimum, unless every editor of that line is 0.
std::vector<TRandProfil> RanduriProfil(const QString& numeTabel) {
    TInterogare profil(QStringLiteral(
        "select    COD_FORMULAR, COD_PAGINA, COD_CAMP, SIMILAR_CU, ONOREZ_SIMILAR,    "
        "ETICHETA_EDITOR, FORMULA, VIZIBIL, TIP_DE_DATE, ASOCIAT_CU, GRUP, LATIME_SUGERATA, "
        "COD_LINIE from    PROFIL_DIPLOMA where    ASOCIAT_CU = :ASOCIAT_CU"));
    profil.Param(QStringLiteral("ASOCIAT_CU"), numeTabel).Executa();
    std::vector<TRandProfil> randuri;
    while (profil.Urmator()) {
        const QVariant latime = profil.Valoare(QStringLiteral("LATIME_SUGERATA"));
        randuri.push_back(
            {profil.Text(QStringLiteral("COD_FORMULAR")), profil.Text(QStringLiteral("COD_PAGINA")),
             profil.Text(QStringLiteral("COD_CAMP")), profil.Text(QStringLiteral("SIMILAR_CU")),
             profil.Text(QStringLiteral("ONOREZ_SIMILAR")),
             profil.Text(QStringLiteral("ETICHETA_EDITOR")),
             profil.Text(QStringLiteral("TIP_DE_DATE")), latime.isNull() ? 0 : latime.toInt(),
             profil.Text(QStringLiteral("COD_LINIE"))});
    }
    return randuri;
}

// A linked table's list goes to the tab and group that all the table's fields agree on.
struct TLocLegatura {
    QString Formular;
    QString Grup;
};

// Folds the distinct forms and groups of the table's fields into one answer each: "-" until a
// value is seen, that value while all rows agree, and "--" once two differ. Example: rows (Elev,
// Scoala) and (Elev, Adresa) give form Elev and group "--", which falls back to Legaturi. No rows
// at all give both fallbacks.
TLocLegatura LocLegatura(const QString& tabel) {
    TInterogare locuri(QStringLiteral(
        "SELECT DISTINCT COD_FORMULAR, GRUP FROM PROFIL_DIPLOMA WHERE (ASOCIAT_CU = :ASOCIAT_CU)"));
    locuri.Param(QStringLiteral("ASOCIAT_CU"), tabel).Executa();
    const QString nimic = QStringLiteral("-");
    const QString diferite = QStringLiteral("--");
    TLocLegatura loc{nimic, nimic};
    auto alege = [&](QString& ales, const QString& valoare) {
        if (ales == nimic)
            ales = valoare;
        else if (ales != valoare)
            ales = diferite;
    };
    while (locuri.Urmator()) {
        alege(loc.Formular, locuri.Text(QStringLiteral("COD_FORMULAR")));
        alege(loc.Grup, locuri.Text(QStringLiteral("GRUP")));
    }
    if (loc.Formular == nimic || loc.Formular == diferite)
        loc.Formular = QStringLiteral("Alte elemente de configurare");
    if (loc.Grup == nimic || loc.Grup == diferite)
        loc.Grup = QStringLiteral("Legaturi");
    return loc;
}
} // namespace

// Example: "DateElev" gives " Date Elev", with a leading space because the first letter is a
// capital.
QString TitluTab(const QString& codFormular) {
    QString titlu;
    for (const QChar c : codFormular) {
        if (c >= u'A' && c <= u'Z')
            titlu += u' ';
        titlu += c;
    }
    return titlu;
}

// Counts every character kept, newlines excluded. Once more than 10 are counted, each further
// space becomes a newline. Example: " Alte elemente de configurare" has counted 14 by the space
// after elemente, so it gives " Alte elemente\nde\nconfigurare", three lines tall.
QString TitluPeLinii(const QString& titlu) {
    QString rezultat;
    int numarate = 0;
    for (const QChar c : titlu) {
        if (c != u' ') {
            rezultat += c;
            ++numarate;
        } else if (numarate <= 10) {
            rezultat += c;
            ++numarate;
        } else {
            rezultat += u'\n';
        }
    }
    return rezultat;
}

// ---- TFrmGrup

TFrmGrup::TFrmGrup(QWidget* parinte)
    : QFrame(parinte) {
    auto* exterior = StivaVerticala(this);
    RzPanel1 = new QFrame(this);
    RzPanel1->setObjectName(QStringLiteral("RzPanel1"));
    // The rounded 4-pixel border in the background colour sets the groups apart.
    RzPanel1->setStyleSheet(QStringLiteral("#RzPanel1 { background-color: rgb(232, 229, 229); "
                                           "border: 4px solid rgb(247, 245, 245); "
                                           "border-radius: 10px; }"));
    exterior->addWidget(RzPanel1);

    auto* interior = new QVBoxLayout(RzPanel1);
    // Inside the border; with it and the title's spacing they make up the 16 pixels the height
    // adds to the contents.
    interior->setContentsMargins(6, 2, 6, 2);
    interior->setSpacing(4);
    EtichetaGrup = new QLabel(RzPanel1);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(15);
    font.setBold(true);
    EtichetaGrup->setFont(font);
    // These 20 pixels are the title height Construieste adds to a group. The other 16 are the 4+4
    // border, the 2+2 margins and the 4 of spacing.
    EtichetaGrup->setFixedHeight(20);
    QPalette paleta = EtichetaGrup->palette();
    paleta.setColor(QPalette::WindowText, QColor(0, 0, 128));
    EtichetaGrup->setPalette(paleta);
    interior->addWidget(EtichetaGrup);
    PanelSuport = new QWidget(RzPanel1);
    StivaVerticala(PanelSuport);
    // Stretch factor 1 gives PanelSuport all the height left under the title.
    interior->addWidget(PanelSuport, 1);
}

// ---- TLinieGrupare

TLinieGrupare::TLinieGrupare(QWidget* parinte)
    : QWidget(parinte) {
    // A line has no layout; RecalculeazaLatimi gives each editor the line's full height.
    setFixedHeight(TEditorGeneric::Inaltime);
}

void TLinieGrupare::AdaugaEditor(TEditorGeneric* editor) {
    editor->setParent(this);
    Editoare.Add(editor);
    RecalculeazaLatimi();
    // A child added to a widget that is already visible stays hidden until shown.
    editor->show();
}

void TLinieGrupare::RecalculeazaLatimi() {
    if (Editoare.Count() == 0)
        return;
    const int latimeLinie = width();
    qint64 suma = 0;
    for (TEditorGeneric* editor : Editoare)
        suma += editor->LatimeSugerata;
    int x = 0;
    for (TEditorGeneric* editor : Editoare) {
        const qint64 latime = suma > 0 ? qint64(latimeLinie) * editor->LatimeSugerata / suma
                                       : latimeLinie / Editoare.Count();
        const QRect loc(x, 0, std::max(int(latime), LatimeMinima), height());
        if (editor->geometry() != loc)
            editor->setGeometry(loc);
        x += loc.width();
    }
}

// Shares follow the line's width, so every resize recomputes them.
void TLinieGrupare::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    RecalculeazaLatimi();
}

// ---- TPropunereCamp

TPropunereCamp::TPropunereCamp(TEditorCampValoare* camp, std::vector<TEditorCampValoare*> parti,
                               QObject* parinte)
    : QObject(parinte)
    , camp_(camp)
    , parti_(std::move(parti))
    , eticheta_(camp->Eticheta->text()) {
    // Any change of a part, typed or set by code, renews the proposal through Actualizeaza, which
    // leaves the field alone once it holds the secretary's own value.
    for (TEditorCampValoare* parte : parti_)
        connect(parte->LinieText(), &QLineEdit::textChanged, this, &TPropunereCamp::Actualizeaza);
    // Typed by the secretary: hers from now on, even when she types the proposal itself.
    connect(camp_->LinieText(), &QLineEdit::textEdited, this, [this] {
        propus_ = false;
        ArataStarea();
    });
    // textChanged also fires when code sets the text, so the italics, tooltip and caption follow
    // every change.
    connect(camp_->LinieText(), &QLineEdit::textChanged, this, &TPropunereCamp::ArataStarea);
    // Makes the first proposal from the parts as they were loaded.
    Actualizeaza();
}

bool TPropunereCamp::Propus() const {
    // Both tests are needed: after code replaces the proposal with another value, propus_ is still
    // true, because textEdited fires only for user edits.
    return propus_ && camp_->TextControl() == propunere_;
}

void TPropunereCamp::Actualizeaza() {
    const QString text = camp_->TextControl();
    // Blank text, spaces only included, takes a proposal; other text is kept unless it is the
    // current proposal.
    if (!text.trimmed().isEmpty() && !Propus())
        return;
    QStringList valori;
    for (const TEditorCampValoare* parte : parti_)
        valori << parte->TextControl();
    propunere_ = ValoareCompusa(valori);
    // When the parts compose to nothing, there is no proposal: the field is emptied and shown
    // plain.
    propus_ = !propunere_.isEmpty();
    if (text != propunere_)
        camp_->SeteazaTextControl(propunere_);
    ArataStarea();
}

void TPropunereCamp::ArataStarea() {
    const bool propus = Propus();
    QLineEdit* linie = camp_->LinieText();
    QFont font = linie->font();
    font.setItalic(propus);
    linie->setFont(font);
    QStringList parti;
    for (const TEditorCampValoare* parte : parti_)
        parti << QStringLiteral("\"%1\"").arg(parte->Eticheta->text());
    const QString sfat = QStringLiteral("Propus din %1; il puteti modifica.")
                             .arg(parti.join(QStringLiteral(" si ")));
    linie->setToolTip(propus ? sfat : QString());
    // eticheta_ holds the caption read at construction, so the suffix is added to that and never
    // stacked on itself.
    camp_->Eticheta->setText(propus ? eticheta_ + QStringLiteral(" - propus, il puteti modifica")
                                    : eticheta_);
}

// ---- TEditorGenericComplex

namespace {
// Tab captions broken into lines need tabs as high as their lines.
class TBaraTaburi : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override {
        QSize marime = QTabBar::tabSizeHint(index);
        // Example: a caption with two newlines has three lines, so two line spacings are added to
        // Qt's one-line height.
        const int linii = int(tabText(index).count(u'\n')) + 1;
        marime.rheight() += (linii - 1) * fontMetrics().lineSpacing();
        return marime;
    }
};

class TTaburi : public QTabWidget {
public:
    explicit TTaburi(QWidget* parinte)
        : QTabWidget(parinte) {
        setTabBar(new TBaraTaburi(this));
    }
};
} // namespace

TEditorGenericComplex::TEditorGenericComplex(QWidget* parinte)
    : QWidget(parinte) {
    auto* asezare = StivaVerticala(this);
    PC = new TTaburi(this);
    PC->setStyleSheet(QStringLiteral("QTabWidget::pane { background: rgb(247, 245, 245); }"));
    asezare->addWidget(PC);
}

// Tabs are matched by letters only, so titles differing in spaces, line breaks or letter case
// share one tab. It returns the scroll area's content widget, not the scroll area.
QWidget* TEditorGenericComplex::ScrollTab(const QString& formular) {
    const QString titlu = TitluTab(formular);
    const QString cheie = DoarLitere(titlu);
    for (int i = 0; i < PC->count(); ++i)
        if (DoarLitere(PC->tabText(i)) == cheie)
            return static_cast<QScrollArea*>(PC->widget(i))->widget();

    // New tabs are appended, so tab order follows the order in which forms first appear during the
    // build.
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // Resizable content takes the viewport's width; with the Ignored horizontal policy below, it
    // never grows wider than the view.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Coloreaza(scroll, CuloareFundal);
    auto* continut = new QWidget;
    // The form is as wide as the window shows it and scrolls up and down only: no field may
    // widen it beyond the screen, nor Tab move it sideways.
    continut->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Coloreaza(continut, CuloareFundal);
    // The stretch is added first and stays last, which AdaugaJos relies on to keep editors and
    // groups packed at the top.
    StivaVerticala(continut)->addStretch(1);
    scroll->setWidget(continut);
    PC->addTab(scroll, TitluPeLinii(titlu));
    return continut;
}

// With a line, the line inside its group or tab; with only a group, the group's PanelSuport;
// otherwise the tab's content.
QWidget* TEditorGenericComplex::Container(const QString& formular, const QString& grup,
                                          const QString& linie) {
    if (!linie.isEmpty()) {
        QWidget* parinte = Container(formular, grup, QString());
        // The key holds no form, so the same group and line names reuse one line across forms, as
        // groups are reused.
        const QString cheie = (grup + u'.' + linie).toLower();
        // A reference into the map, so the line created below is stored under the key the lookup
        // inserted.
        TLinieGrupare*& gasita = linii_[cheie];
        if (!gasita) {
            gasita = new TLinieGrupare;
            AdaugaJos(parinte, gasita);
        }
        return gasita;
    }
    if (!grup.isEmpty()) {
        // A group gathers its fields from every form: the first frame of that name is used.
        for (TFrmGrup* frame : grupuri_)
            if (frame->NumeGrup == grup)
                return frame->PanelSuport;
        auto* frame = new TFrmGrup;
        frame->NumeGrup = grup;
        frame->EtichetaGrup->setText(grup);
        AdaugaJos(ScrollTab(formular), frame);
        grupuri_.Add(frame);
        return frame->PanelSuport;
    }
    return ScrollTab(formular);
}

void TEditorGenericComplex::Construieste(int idElev, int idAltaInregistrare,
                                         const QString& numeTabel) {
    {
        // One reader covers every profile query and every editor's Incarca, and it closes before
        // the sizing done below.
        TCitire citire(DM().Tr());
        for (const TRandProfil& rand : RanduriProfil(numeTabel)) {
            // Such a field takes its value from the field it names and is not edited.
            if (!rand.SimilarCu.isEmpty() && rand.OnorezSimilar == QStringLiteral("DA"))
                continue;
            // The type is checked before any container is made for the row; an unknown type stops
            // the build with an error naming it.
            if (!ExistaEditorCamp(rand.TipDeDate))
                throw Eroare(QStringLiteral("Nu stiu afisa tipul de date %1").arg(rand.TipDeDate));
            const TEtichetaEditor eticheta = ImparteEticheta(rand.EtichetaEditor);

            QWidget* container = Container(rand.Formular, eticheta.Grup, rand.Linie);
            // Only a row with a line gets a TLinieGrupare container; that line places its editors
            // by hand, while others are stacked.
            auto* linie = qobject_cast<TLinieGrupare*>(container);
            TEditorGeneric* editor = CreeazaEditorCamp(rand.TipDeDate, container);
            editor->Eticheta->setText(eticheta.Eticheta);
            if (!linie)
                AdaugaJos(container, editor);
            editor->Incarca(rand.Formular, rand.Pagina, rand.Camp, numeTabel, idElev,
                            idAltaInregistrare);
            Editoare.Add(editor);
            if (linie) {
                // Set before AdaugaEditor, whose recalculation of every share in the line reads
                // it.
                editor->LatimeSugerata = rand.Latime;
                editor->resize(rand.Latime, editor->height());
                linie->AdaugaEditor(editor);
            }
        }

        // Case-insensitive: ELEV and ELEVI both get one link list per other table the profile
        // gives fields to.
        if (numeTabel.toUpper() == QStringLiteral("ELEV") || numeTabel.toUpper() == Elevi) {
            for (const QString& tabel : TabeleLegate(numeTabel)) {
                QString descriere;
                {
                    TInterogare tab(QStringLiteral("select    EXP_DENUMIRE from    TABELE "
                                                   "where    NUME_TABEL = :NUME_TABEL"));
                    tab.Param(QStringLiteral("NUME_TABEL"), tabel).Executa();
                    // A table missing from TABELE still gets its list, captioned with an empty
                    // description.
                    if (tab.Urmator())
                        descriere = tab.Text(QStringLiteral("EXP_DENUMIRE"));
                }
                const TLocLegatura loc = LocLegatura(tabel);
                QWidget* container = Container(loc.Formular, loc.Grup, QString());
                auto* lista = new TEditorCampLista(container);
                AdaugaJos(container, lista);
                lista->Eticheta->setText(tabel + QStringLiteral(" - ") + descriere);
                lista->Incarca(QString(), QString(), QString(), tabel, idElev, -1);
                Editoare.Add(lista);
            }
        }
    }

    // Runs once every editor exists. Example: a group whose PanelSuport holds two children 30
    // pixels high gets 30+30+20+16 = 96.
    for (TFrmGrup* grup : grupuri_) {
        int inaltime = 0;
        for (QWidget* copil : grup->PanelSuport->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            inaltime += copil->height();
        grup->setFixedHeight(inaltime + grup->EtichetaGrup->height() + 16);
    }
    // Needs the complete editor list, since a composed field and its parts may sit in different
    // groups or tabs.
    LeagaCampurileCompuse();
    if (PC->count() == 1)
        PC->tabBar()->hide();
    if (PC->count() > 0)
        PC->setCurrentIndex(0);
    // The map serves lookups during one build only; the lines stay owned by their parent widgets.
    linii_.clear();
}

void TEditorGenericComplex::LeagaCampurileCompuse() {
    const TClasaProfilDiploma* clasa = ClasaProfil();
    if (!clasa)
        return;
    // The first editor with the field's codes decides; if it is not a value editor with a line
    // edit, the field counts as absent.
    const auto editorul = [this](const TCodCamp& cod) -> TEditorCampValoare* {
        for (TEditorGeneric* editor : Editoare)
            if (editor->CodFormular == cod.Formular && editor->CodPagina == cod.Pagina &&
                editor->CodCamp == cod.Camp) {
                auto* valoare = dynamic_cast<TEditorCampValoare*>(editor);
                return valoare && valoare->LinieText() ? valoare : nullptr;
            }
        return nullptr;
    };
    for (const TCampCompus& compus : clasa->CampuriCompuse()) {
        TEditorCampValoare* camp = editorul(compus.Camp);
        std::vector<TEditorCampValoare*> parti;
        for (const TCodCamp& cod : compus.Parti)
            if (TEditorCampValoare* parte = editorul(cod))
                parti.push_back(parte);
        // A composed field is linked only when it and every one of its parts have an editor here.
        if (camp && !parti.empty() && parti.size() == compus.Parti.size())
            Propuneri.push_back(new TPropunereCamp(camp, std::move(parti), this));
    }
}

bool TEditorGenericComplex::PotSalvaTot() {
    for (TEditorGeneric* editor : Editoare)
        if (!editor->PotSalva())
            return false;
    return true;
}

void TEditorGenericComplex::SalveazaTot(int idElev, int idAltaInregistrare,
                                        const QString& numeTabel) {
    // Saving opens no transaction of its own, so every editor writes inside the caller's.
    if (!DM().Tr().Activa())
        throw Eroare(
            QStringLiteral("Tranzactia trebuie sa fie DESCHISA in momentul in care salvez"));
    // Editors save in build order; an exception from one leaves the later ones unsaved.
    for (TEditorGeneric* editor : Editoare)
        editor->Salveaza(idElev, idAltaInregistrare, numeTabel);
}

QStringList TEditorGenericComplex::Stare() const {
    QStringList stare;
    for (const TEditorGeneric* editor : Editoare)
        stare << editor->Stare();
    return stare;
}
