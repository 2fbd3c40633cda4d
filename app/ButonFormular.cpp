/*
 * Fills a print window's text areas for one student from the database, and drives the button that
 * opens that window. TUmplereDocument works out, once per run, each page's areas with their field
 * codes, their "<n>" labels and the profile data type. Completeaza then sends every area through
 * CompleteazaZona, which writes a grade across a pair of areas, a slice of text, or a qualifier
 * centred between two lines. The button makes the window at its first click and keeps it. It
 * records the selected students in a TVariabileFormular child of the window, fills the window,
 * then shows it. Reumple and ReumpleFereastra fill the window again from that record.
 */
#include "app/ButonFormular.h"

#include "app/HandlerFormular.h"
#include "app/ListaElevi.h"
#include "layout/FormularDePrintat.h"
#include "layout/FormularTextArea.h"
#include "print/ScrieNota.h"
#include "profile/CodCamp.h"
#include "store/DM.h"
#include "util/Comanda.h"
#include "util/Eroare.h"
#include "util/Mesaje.h"
#include "util/Note.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

namespace {
QString NumeZona(const TFormularTextArea& zona) {
    return zona.objectName();
}
const QString ClasaZona = QStringLiteral("TFormularTextArea");

// The two areas of a grade place: those with the same field code and Denumire3, the upper one
// first.
std::pair<TFormularTextArea*, TFormularTextArea*> Pereche(const TFormularDePrintat& pagina,
                                                          const TFormularTextArea& zona) {
    // Areas match when their field code and Denumire3 are equal, ignoring case. The first match
    // becomes sus. A later match below it becomes jos, and a later match above it takes sus and
    // pushes the old one down. For tops of 50 then 30 mm, sus is the 30 area and jos the 50 one.
    TFormularTextArea* sus = nullptr;
    TFormularTextArea* jos = nullptr;
    for (TFormularTextArea* alta : pagina.TextAreas()) {
        if (alta->Denumire1().toUpper() != zona.Denumire1().toUpper() ||
            alta->Denumire3().toUpper() != zona.Denumire3().toUpper())
            continue;
        if (!sus) {
            sus = alta;
        } else if (alta->TopMm() > sus->TopMm()) {
            jos = alta;
        } else {
            jos = sus;
            sus = alta;
        }
    }
    return {sus, jos};
}

int FelNotei(const TFormularTextArea& zona) {
    const QString fel = zona.Denumire3().trimmed().toUpper();
    const QStringList feluri = {QStringLiteral("NOTA_DIPLOMA"), QStringLiteral("NOTA_COTOR"),
                                QStringLiteral("MEDIE_DIPLOMA"), QStringLiteral("MEDIE_COTOR")};
    // The index, passed to ScrieNota as the kind of grade, is 0 to 3 in list order. The text is
    // trimmed and upper-cased first, so " nota_cotor " gives 1.
    const int index = int(feluri.indexOf(fel));
    if (index < 0)
        throw Eroare(QStringLiteral("%1.%2 specifica un camp \"NOTA\" cu Denumire3 = \"%3\"; "
                                    "Denumire3 ar trebui sa fie NOTA_DIPLOMA, NOTA_COTOR, "
                                    "MEDIE_DIPLOMA sau MEDIE_COTOR!")
                         .arg(NumeZona(zona), ClasaZona, zona.Denumire3()));
    return index;
}

// The part of a value an area shows: all of it, one character, or a run of characters.
QString TextZona(const TFormularTextArea& zona, const QString& valoare) {
    // Denumire3 is parsed as a length even when Denumire2 is empty. A non-numeric Denumire3
    // therefore throws before the whole value is returned.
    bool ok = true;
    const int pozitie = zona.Denumire2().isEmpty() ? 0 : zona.Denumire2().toInt(&ok);
    if (!ok)
        throw Eroare(QStringLiteral("%1.%2 are denumire2=\"%3\" (adica nu un numar)")
                         .arg(NumeZona(zona), ClasaZona, zona.Denumire2()));
    const int lungime = zona.Denumire3().isEmpty() ? 1 : zona.Denumire3().toInt(&ok);
    if (!ok)
        throw Eroare(QStringLiteral("%1.%2 are Denumire3=\"%3\" (adica nu un numar) (%4)")
                         .arg(NumeZona(zona), ClasaZona, zona.Denumire3(), zona.Denumire1()));
    if (zona.Denumire2().isEmpty())
        return valoare;
    // Positions count from 1; one before the first counts as the first.
    const int inceput = std::max(pozitie, 1) - 1;
    // For Denumire2 "3", Denumire3 "2" and the value "ABCDE", inceput is 2 and the result is "CD".
    // A start past the end, or a length of zero or less, gives an empty text.
    if (inceput >= valoare.size() || lungime <= 0)
        return {};
    return valoare.mid(inceput, lungime);
}

QString TipDeDate(const std::optional<QString>& tip, const TCodCamp& cod,
                  const TFormularTextArea& zona) {
    // An area with no codes gets type "X", which is neither grade type, so it goes to the
    // plain-text branch. A coded area whose profile line is missing throws and names the codes.
    if (cod.Formular.isEmpty() && cod.Pagina.isEmpty() && cod.Camp.isEmpty())
        return QStringLiteral("X");
    if (!tip)
        throw Eroare(QStringLiteral("%1.%2 face referire la campul inexistent %3.%4.%5")
                         .arg(NumeZona(zona), ClasaZona, cod.Formular, cod.Pagina, cod.Camp));
    return *tip;
}

void CompleteazaZona(const TFormularDePrintat& pagina, TFormularTextArea& zona, const TCodCamp& cod,
                     const std::optional<QString>& tipProfil, int idElev) {
    // Clearing comes first, so a previous student's value never stays in the area, even when this
    // fill throws.
    zona.SeteazaSursaText({});
    zona.SeteazaText(QString());
    const QString valoare = DM().ValoareCamp(cod.Formular, cod.Pagina, cod.Camp, idElev, -1);
    const QString tip = TipDeDate(tipProfil, cod, zona);
    const bool notaSauCalificativ = tip == TipDate::NotaSauCalificativ;
    // A Nota field always goes through ScrieNota. A NotaSauCalificativ field does so only when its
    // value is a valid grade; otherwise it takes the qualifier branch.
    if (tip == TipDate::Nota || (notaSauCalificativ && EsteNotaValida(valoare))) {
        const int fel = FelNotei(zona);
        const auto [sus, jos] = Pereche(pagina, zona);
        // An empty value gives no grade, and ScrieNota receives nullopt.
        const std::optional<int> nota =
            valoare.isEmpty() ? std::nullopt : std::optional<int>(NotaX100DinText(valoare));
        ScrieNota(sus, jos, nota, fel);
    } else if (!notaSauCalificativ) {
        zona.SeteazaText(TextZona(zona, valoare));
    } else {
        // A qualifier in a grade place is printed once, centred between the two lines.
        const auto [sus, jos] = Pereche(pagina, zona);
        sus->RetineReferinta();
        if (jos) {
            jos->RetineReferinta();
            jos->hide();
            // The references are kept before sus moves, and its new top is the mean of the two.
            // For example, 40 and 50 give 45. When there is no lower area, sus keeps its place.
            sus->SeteazaTopMm((sus->ReferintaSus + jos->ReferintaSus) / 2);
            sus->AsazaDinMm();
        }
        sus->SeteazaText(valoare);
    }
}
} // namespace

// findChildren searches the whole tree under the window, and the last record found is the one
// returned.
TVariabileFormular* VariabileFereastra(const QWidget& fereastra) {
    const QList<TVariabileFormular*> variabile = fereastra.findChildren<TVariabileFormular*>();
    return variabile.isEmpty() ? nullptr : variabile.last();
}

struct TUmplereDocument::TZona {
    TFormularTextArea* Zona;
    TCodCamp Cod;
    // The profile line's data type; none when the profile has no line with the area's codes.
    std::optional<QString> Tip;
    // "<n>" for an area numbered n: what it shows while it is not filled.
    QString Numar;
};

struct TUmplereDocument::TPagina {
    TFormularDePrintat* Pagina;
    // The areas in child order.
    std::vector<TZona> Zone;
};

TUmplereDocument::TUmplereDocument(QWidget* fereastra)
    : citire_(DM().Tr()) {
    for (TFormularDePrintat* pagina : fereastra->findChildren<TFormularDePrintat*>()) {
        QHash<const TFormularTextArea*, QString> numere;
        // Areas without a number have no entry in numere, so value() gives them an empty string,
        // and a failure leaves them untouched.
        const int numar = pagina->NumarMaximTextArea();
        for (int n = 1; n <= numar; ++n)
            if (TFormularTextArea* zona = pagina->TextAreaNumarul(n))
                numere.insert(zona, QStringLiteral("<%1>").arg(n));
        TPagina umpluta{pagina, {}};
        for (TFormularTextArea* zona : pagina->TextAreas()) {
            const TCodCamp cod = ImparteCodCamp(zona->Denumire1());
            umpluta.Zone.push_back({zona, cod, DM().TipDeDate(cod), numere.value(zona)});
        }
        pagini_.push_back(std::move(umpluta));
    }
}

TUmplereDocument::~TUmplereDocument() = default;

void TUmplereDocument::Completeaza(int idElev) {
    for (const TPagina& pagina : pagini_) {
        pagina.Pagina->SeteazaTextAreaTransparent(true);
        pagina.Pagina->SeteazaZoom(100);
        for (auto zona = pagina.Zone.begin(); zona != pagina.Zone.end(); ++zona) {
            try {
                // Transparency and zoom 100 are set on each page before any of its areas is
                // filled.
                CompleteazaZona(*pagina.Pagina, *zona->Zona, zona->Cod, zona->Tip, idElev);
            } catch (...) {
                // The page shows which areas the failure left unfilled: by their number.
                for (auto rest = std::next(zona); rest != pagina.Zone.end(); ++rest)
                    if (!rest->Numar.isEmpty())
                        rest->Zona->SeteazaText(rest->Numar);
                throw;
            }
        }
    }
}

void CompleteazaDocument(QWidget* fereastra, int idElev) {
    // A temporary run, so its read transaction ends as soon as this one fill returns or throws.
    TUmplereDocument(fereastra).Completeaza(idElev);
}

TButonFormular::TButonFormular(THandlerFormularDePrintat* handler, TListaElevi* lista,
                               QWidget* parent)
    : QPushButton(parent)
    , HandlerDocument(handler)
    , Arbore(lista) {
    // A document's name is longer than the button is wide: it wraps beside the picture.
    setToolTip(handler->Denumire);
    auto* asezare = new QHBoxLayout(this);
    asezare->setContentsMargins(4, 2, 4, 2);
    asezare->setSpacing(4);
    auto* imagine = new QLabel;
    imagine->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(16, 16));
    auto* text = new QLabel(handler->Denumire);
    text->setWordWrap(true);
    QFont font = text->font();
    font.setPixelSize(9);
    text->setFont(font);
    // Clicks on the picture or the text pass through to the button underneath.
    for (QLabel* eticheta : {imagine, text})
        eticheta->setAttribute(Qt::WA_TransparentForMouseEvents);
    asezare->addWidget(imagine);
    asezare->addWidget(text, 1);
    ConecteazaComanda(this, &QPushButton::clicked, this, &TButonFormular::Click);
}

void TButonFormular::Click() {
    // The first selected student fills the window. Elevi stays empty unless more than one student
    // is selected.
    const std::vector<const TLinieElev*> selectati = Arbore->EleviSelectati();
    if (selectati.empty()) {
        ArataMesaj(this, QMessageBox::Information, MesajSelectatiElev());
        return;
    }
    const TLinieElev* elev = selectati.front();
    // A newly made window gets every page at zoom 100. Later clicks reuse the same window.
    if (!Fereastra) {
        Fereastra = HandlerDocument->CreeazaFereastra(this);
        for (TFormularDePrintat* pagina : Fereastra->findChildren<TFormularDePrintat*>())
            pagina->SeteazaZoom(100);
    }
    TVariabileFormular* v = VariabileFereastra(*Fereastra);
    if (!v)
        v = new TVariabileFormular(Fereastra);
    v->IdElev = elev->IdElev;
    v->Elevi.clear();
    if (selectati.size() > 1)
        for (const TLinieElev* selectat : selectati)
            v->Elevi.push_back(selectat->IdElev);
    CompleteazaDocument(Fereastra, elev->IdElev);
    // A QDialog blocks here until it closes. Any other window is shown application-modal, and
    // Click returns at once.
    if (auto* dialog = qobject_cast<QDialog*>(Fereastra)) {
        dialog->exec();
    } else {
        Fereastra->setWindowModality(Qt::ApplicationModal);
        Fereastra->show();
    }
}

void TButonFormular::Reumple() {
    // Nothing is filled before the first click, or while the record still holds -1.
    const TVariabileFormular* v = Fereastra ? VariabileFereastra(*Fereastra) : nullptr;
    if (v && v->IdElev != -1)
        CompleteazaDocument(Fereastra, v->IdElev);
}

void ReumpleFereastra(QWidget* fereastra) {
    const TVariabileFormular* v = VariabileFereastra(*fereastra);
    if (!v || v->IdElev == -1)
        return;
    // A student whose row no longer exists stops the refill before the window is touched, so it
    // keeps its old values.
    if (!NumarModificari(QStringLiteral("ELEVI"), v->IdElev))
        throw Eroare(MesajStearsaDeAltUtilizator(QStringLiteral("ELEVI")));
    CompleteazaDocument(fereastra, v->IdElev);
}
