/*
 * Maps each data type name to a factory for a concrete field editor. The value editors read
 * VALOARE_TEXT from the "DATE" row matching the record and its form, page and field codes, and
 * write it back through DM().ScrieValoare. The text editor also offers the field's earlier values
 * as suggestions with inline completion. The CNP, grade and grade-or-word editors check their
 * input in PotSalva, either warning the user or asking before the save. The list editor lists
 * every record of a linked table and writes the student's link to the chosen record.
 */
#include "entry/EditoareCamp.h"

#include "controls/QebEditors.h"
#include "entry/Legaturi.h"
#include "profile/CodCamp.h"
#include "store/DM.h"
#include "store/Interogare.h"
#include "util/Cuvinte.h"
#include "util/Eroare.h"
#include "util/Mesaje.h"
#include "util/Note.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <map>

namespace {
// Binds the three codes that identify a field and returns the query, so further parameters can be
// chained.
TInterogare& ParamCod(TInterogare& interogare, const QString& formular, const QString& pagina,
                      const QString& camp) {
    return interogare.Param(QStringLiteral("COD_FORMULAR"), formular)
        .Param(QStringLiteral("COD_PAGINA"), pagina)
        .Param(QStringLiteral("COD_CAMP"), camp);
}

using TFabricaEditor = TEditorGeneric* (*)(QWidget*);

// One instantiation per editor class gives a plain function pointer that the map can hold.
template <class T> TEditorGeneric* Fabrica(QWidget* parinte) {
    return new T(parinte);
}

TFabricaEditor FabricaPentruTip(const QString& tip) {
    // Built once on first use. TEditorCampLista has no entry, so CreeazaEditorCamp never makes
    // one.
    static const std::map<QString, TFabricaEditor> fabrici{
        {TipDate::Text, &Fabrica<TEditorCampText>},
        {TipDate::CNP, &Fabrica<TEditorCampCNP>},
        {TipDate::Nota, &Fabrica<TEditorCampNota>},
        {TipDate::Calificativ, &Fabrica<TEditorCampCalificativ>},
        {TipDate::CF, &Fabrica<TEditorCampCF>},
        {TipDate::Sirues, &Fabrica<TEditorCampSirues>},
        {TipDate::NotaSauCalificativ, &Fabrica<TEditorGenericNotaSauCalificativ>},
    };
    const auto gasita = fabrici.find(tip);
    // An unknown type gives nullptr, which becomes false in ExistaEditorCamp and no editor in
    // CreeazaEditorCamp.
    return gasita == fabrici.end() ? nullptr : gasita->second;
}

// Only ASCII 0 to 9 count; other Unicode digits do not.
bool AreCifre(const QString& text) {
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9')
            return true;
    return false;
}
} // namespace

bool ExistaEditorCamp(const QString& tipDeDate) {
    return FabricaPentruTip(tipDeDate) != nullptr;
}

TEditorGeneric* CreeazaEditorCamp(const QString& tipDeDate, QWidget* parinte) {
    const TFabricaEditor fabrica = FabricaPentruTip(tipDeDate);
    return fabrica ? fabrica(parinte) : nullptr;
}

// ---- TEditorCampValoare

std::optional<QString> TEditorCampValoare::ValoareStocata() const {
    TCitire citire(DM().Tr());
    // The table name is spliced into the key column: NumeTabel "ELEVI" gives ID_ELEVI. ID is bound
    // to IdInregistrare, which the base Incarca chose.
    TInterogare rand(QStringLiteral("SELECT * FROM \"DATE\" WHERE (ID_%1=:ID) AND "
                                    "(COD_FORMULAR=:COD_FORMULAR) AND (COD_PAGINA=:COD_PAGINA) "
                                    "AND (COD_CAMP=:COD_CAMP)")
                         .arg(NumeTabel));
    ParamCod(rand, CodFormular, CodPagina, CodCamp)
        .Param(QStringLiteral("ID"), IdInregistrare)
        .Executa();
    // Only the first matching row is read.
    if (!rand.Urmator())
        return std::nullopt;
    const QVariant valoare = rand.Valoare(QStringLiteral("VALOARE_TEXT"));
    if (valoare.isNull())
        return std::nullopt;
    return valoare.toString();
}

void TEditorCampValoare::Incarca(const QString& codFormular, const QString& codPagina,
                                 const QString& codCamp, const QString& numeTabel, int idElev,
                                 int idAltaInregistrare) {
    TEditorGeneric::Incarca(codFormular, codPagina, codCamp, numeTabel, idElev, idAltaInregistrare);
    // The base Incarca must run first because it sets the codes and IdInregistrare that
    // ValoareStocata reads. Without a stored value, the control keeps what it already shows.
    if (const std::optional<QString> valoare = ValoareStocata())
        SeteazaTextControl(*valoare);
}

void TEditorCampValoare::Salveaza(int idElev, int idAltaInregistrare, const QString& numeTabel) {
    // The cut length comes from the subclass: 64 by default, 256 for free text.
    DM().ScrieValoare(CodFormular, CodPagina, CodCamp, numeTabel, idElev, idAltaInregistrare,
                      TextControl(), LungimeMaxima());
}

// ---- TEditorCampText

TEditorCampText::TEditorCampText(QWidget* parinte)
    : TEditorCampValoare(parinte) {
    Combo = new QComboBox(this);
    Combo->setEditable(true);
    // The suggestions are the stored values only; typing never adds to them.
    Combo->setInsertPolicy(QComboBox::NoInsert);
    // A long suggestion must not widen the form beyond the screen.
    Combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Combo->setMinimumContentsLength(8);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    Combo->setFont(font);
    // The right strip is 3 pixels here instead of the default 4.
    SeteazaControl(Combo, 3);
    // Completes the typing from the suggestions, case aside, the rest of the text selected.
    completare_ = new QCompleter(Combo->model(), Combo);
    completare_->setCompletionMode(QCompleter::InlineCompletion);
    completare_->setCaseSensitivity(Qt::CaseInsensitive);
    SeteazaGhiceste(true);
}

void TEditorCampText::Incarca(const QString& codFormular, const QString& codPagina,
                              const QString& codCamp, const QString& numeTabel, int idElev,
                              int idAltaInregistrare) {
    // Skips TEditorCampValoare::Incarca so that the stored value is read once, after the
    // suggestions are in place.
    TEditorGeneric::Incarca(codFormular, codPagina, codCamp, numeTabel, idElev, idAltaInregistrare);
    {
        TCitire citire(DM().Tr());
        // The suggestions come from this field's values in every record, not only the edited one;
        // DISTINCT drops repeats.
        TInterogare sugestii(QStringLiteral(
            "select DISTINCT(VALOARE_TEXT) from \"DATE\" where (COD_FORMULAR=:COD_FORMULAR) and "
            "(COD_PAGINA=:COD_PAGINA) and (COD_CAMP=:COD_CAMP)"));
        ParamCod(sugestii, CodFormular, CodPagina, CodCamp).Executa();
        QStringList texte;
        while (sugestii.Urmator())
            texte << sugestii.Valoare(0).toString();
        Combo->addItems(texte);
    }
    // A missing or NULL value becomes empty text, which also clears any suggestion the box showed.
    SeteazaTextControl(ValoareStocata().value_or(QString()));
    // The cursor goes to the end without a selection; DupaAfisare later moves it to the start.
    Combo->lineEdit()->end(false);
}

bool TEditorCampText::PotSalva() {
    // The converted text is put back into the box, so what gets saved is what the user sees. This
    // check never refuses.
    SeteazaTextControl(ConvertesteDiacritice(TextControl()));
    return true;
}

void TEditorCampText::DupaAfisare() {
    // Once the form is visible, a long text shows its beginning rather than its end.
    Combo->lineEdit()->home(false);
}

void TEditorCampText::SeteazaGhiceste(bool activ) {
    // nullptr removes completion, so typing is taken exactly as written.
    Combo->setCompleter(activ ? completare_ : nullptr);
}

void TEditorCampText::Goleste() {
    // clear removes the suggestions; clearEditText empties the typed text.
    Combo->clear();
    Combo->clearEditText();
}

QString TEditorCampText::TextControl() const {
    return Combo->currentText();
}

void TEditorCampText::SeteazaTextControl(const QString& text) {
    // Adding suggestions selects the first one; the box shows the record's own text only.
    Combo->setCurrentIndex(-1);
    Combo->setEditText(text);
}

QLineEdit* TEditorCampText::LinieText() const {
    return Combo->lineEdit();
}

// ---- one-line editors

TEditorCampLinie::TEditorCampLinie(QWidget* parinte)
    : TEditorCampValoare(parinte) {
    Edit = new QLineEdit(this);
    SeteazaControl(Edit);
}

void TEditorCampLinie::Goleste() {
    Edit->clear();
}

QString TEditorCampLinie::TextControl() const {
    return Edit->text();
}

void TEditorCampLinie::SeteazaTextControl(const QString& text) {
    Edit->setText(text);
}

bool TEditorCampCNP::PotSalva() {
    // A valid code passes without a question.
    if (CNPValid(Edit->text()))
        return true;
    // Yes lets the save go on; No keeps the invalid code from being saved.
    return IntreabaDaNu(
        this, QStringLiteral("Codul numeric personal este eronat! Sigur doriti sa continuati?"));
}

bool TEditorGenericNotaSauCalificativ::PotSalva() {
    // A word without digits passes. A text with digits passes only when EsteNotaValida accepts it;
    // otherwise the user decides.
    if (!AreCifre(Edit->text()) || EsteNotaValida(Edit->text()))
        return true;
    return IntreabaDaNu(this, QStringLiteral("Textul introdus ar putea fi o nota (include "
                                             "cifre) dar va fi tiparit ca un calificativ!\r\n"
                                             "Continuati?"));
}

// ---- TEditorCampNota

TEditorCampNota::TEditorCampNota(QWidget* parinte)
    : TEditorCampValoare(parinte) {
    Nota = new TQebNumEdit(this);
    Nota->SetNoDots(true);
    Nota->SetAutoSelectOnEnter(true);
    Nota->SetKeepSelection(false);
    Nota->SetRightAlignNonEdit(false);
    SeteazaControl(Nota);
}

void TEditorCampNota::Incarca(const QString& codFormular, const QString& codPagina,
                              const QString& codCamp, const QString& numeTabel, int idElev,
                              int idAltaInregistrare) {
    // This reads the stored value through SeteazaTextControl, so the text shown is already what
    // NotaDinText made of it.
    TEditorCampValoare::Incarca(codFormular, codPagina, codCamp, numeTabel, idElev,
                                idAltaInregistrare);
    // A grade of 0 and a missing grade both show as an empty box.
    if (NotaDinText(Nota->Text()) == 0)
        Nota->SetText(QString());
}

bool TEditorCampNota::PotSalva() {
    // An empty box saves as no grade.
    if (Nota->Text().trimmed().isEmpty())
        return true;
    // Read without overflow, however many digits were typed.
    const int nota = NotaX100DinText(Nota->Text());
    // Both bounds are inclusive: 500 and 1000 pass, while 499 and 1001 get a warning and block the
    // save.
    if (nota < 500) {
        ArataMesaj(this, QMessageBox::Warning, QStringLiteral("Nota este prea mica"));
        return false;
    }
    if (nota > 1000) {
        ArataMesaj(this, QMessageBox::Warning, QStringLiteral("Nota este prea mare"));
        return false;
    }
    return true;
}

void TEditorCampNota::Goleste() {
    Nota->SetText(QString());
}

QString TEditorCampNota::TextControl() const {
    return Nota->Text();
}

void TEditorCampNota::SeteazaTextControl(const QString& text) {
    Nota->SetAsCurrency(NotaDinText(text));
}

// ---- TEditorCampLista

TEditorCampLista::TEditorCampLista(QWidget* parinte)
    : TEditorGeneric(parinte) {
    Lista = new QComboBox(this);
    Lista->setEditable(false);
    // A record's display text can be long (a school's every field): the list takes the width
    // the form gives it instead of widening the form beyond the screen.
    Lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Lista->setMinimumContentsLength(8);
    SeteazaControl(Lista);
    // Puts the no-selection item at index 0, so record item i has its ID at IduriInregistrari[i -
    // 1].
    Goleste();
}

void TEditorCampLista::Goleste() {
    Lista->clear();
    IduriInregistrari.clear();
    Lista->addItem(FaraSelectie());
}

void TEditorCampLista::Incarca(const QString&, const QString&, const QString&,
                               const QString& numeTabel, int idElev, int) {
    // The codes are ignored; only the linked table and the student are used.
    TabelLegat = numeTabel;
    int indexSelectat = -1;
    QStringList texte;
    {
        TCitire citire(DM().Tr());
        // The record the student is currently linked to, read before the list is built.
        const int idSelectat = LegaturaElev(idElev, TabelLegat);
        const QString sablon = ListaCampuriTabel(TabelLegat);
        for (const int id : CheiInregistrari(TabelLegat)) {
            IduriInregistrari << QString::number(id);
            texte << CurataTextAfisat(DM().ParseExp(sablon, -1, id));
            if (id == idSelectat)
                indexSelectat = int(IduriInregistrari.size());
        }
    }
    Lista->addItems(texte);
    // A new student of a school that is alone in the database belongs to it.
    if (indexSelectat == -1 && idElev == -1 && IduriInregistrari.size() == 1)
        indexSelectat = 1;
    // With no linked record found, the placeholder is shown.
    Lista->setCurrentIndex(indexSelectat == -1 ? 0 : indexSelectat);
}

int TEditorCampLista::IdSelectat() const {
    const int index = Lista->currentIndex();
    // Index 0 (the placeholder) and -1 (an empty list) both mean no record.
    if (index <= 0)
        return -1;
    return IduriInregistrari.at(index - 1).toInt();
}

void TEditorCampLista::Salveaza(int idElev, int, const QString&) {
    // Left without a choice, a student still belongs to the only record there is.
    const int id = IdSelectat();
    ScrieLegatura(idElev, TabelLegat, id != -1 ? id : InregistrareUnica(TabelLegat));
}

QString CurataTextAfisat(QString text) {
    // For example, "A; ; B; " loses its trailing "; " to become "A; ; B", and the loop below turns
    // that into "A; B".
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u';'))
        text.chop(1);
    // Repeated until none is left, because one pass over "A; ; ; B" only gives "A; ; B". Each
    // replacement removes two characters, so the loop ends.
    while (text.contains(QStringLiteral("; ;")))
        text.replace(QStringLiteral("; ;"), QStringLiteral(";"));
    return text;
}
