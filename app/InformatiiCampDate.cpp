#include "app/InformatiiCampDate.h"

#include "app/ButonFormular.h"
#include "entry/EditoareCamp.h"
#include "layout/CarligeInformatiiCamp.h"
#include "layout/EditorTextFormular.h"
#include "layout/FormularTextArea.h"
#include "layout/ParticularizareTextArea.h"
#include "profile/CodCamp.h"
#include "store/DM.h"
#include "store/Interogare.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSet>
#include <optional>

namespace {
const QString Elevi = QStringLiteral("ELEVI");

// The field whose value an area shows, once the followed links are resolved.
struct TSursaCamp {
    TCodCamp Cod;
    QString Tabel;
    QString Tip;
    QString EtichetaEditor;
};

// Follows the "DA" links from the area's field to the field that holds the value; the first line
// also tells the window about its own link. None when a code names no profile line.
std::optional<TSursaCamp> SursaCampului(TEditorTextFormular& dialog, const TCodCamp& cod) {
    std::optional<TSursaCamp> primul;
    QSet<QString> vizitate;
    TCodCamp curent = cod;
    for (;;) {
        TInterogare linie(QStringLiteral(
            "SELECT SIMILAR_CU, ONOREZ_SIMILAR, ASOCIAT_CU, TIP_DE_DATE, ETICHETA_EDITOR FROM "
            "PROFIL_DIPLOMA WHERE (COD_FORMULAR=:COD_FORMULAR) AND (COD_PAGINA=:COD_PAGINA) AND "
            "(COD_CAMP=:COD_CAMP)"));
        linie.Param(QStringLiteral("COD_FORMULAR"), curent.Formular)
            .Param(QStringLiteral("COD_PAGINA"), curent.Pagina)
            .Param(QStringLiteral("COD_CAMP"), curent.Camp)
            .Executa();
        if (!linie.Urmator())
            return std::nullopt;
        const QString similar = linie.Text(QStringLiteral("SIMILAR_CU")).trimmed();
        const bool urmeaza = linie.Text(QStringLiteral("ONOREZ_SIMILAR")) == QStringLiteral("DA");
        const TSursaCamp sursa{curent, linie.Text(QStringLiteral("ASOCIAT_CU")),
                               linie.Text(QStringLiteral("TIP_DE_DATE")),
                               linie.Text(QStringLiteral("ETICHETA_EDITOR"))};
        if (!primul) {
            primul = sursa;
            if (!similar.isEmpty()) {
                dialog.MemoAsociere->setPlainText(QStringLiteral(
                    "Acest camp este programat sa-si preia valoarea dintr-un alt camp de date, "
                    "pentru a simplifica editarea diplomelor. Daca doriti ca acest camp sa "
                    "permita introducerea directa a datelor, va rugam eliminati bifa de la "
                    "\"Respect asocierea textului\" - veti putea apoi stabili textul pentru acest "
                    "camp in mod distinct."));
                dialog.CheckAsociere->setChecked(urmeaza);
                dialog.CheckAsociere->show();
            }
        }
        vizitate.insert(CheieCod(curent));
        if (similar.isEmpty() || !urmeaza)
            return sursa;
        curent = ImparteCodCamp(similar);
        // A chain of "DA" links that comes back never reaches a value: the area's own field is
        // what the user can edit, and switch off.
        if (vizitate.contains(CheieCod(curent)))
            return primul;
    }
}

// The student the area's window shows, -1 for none.
int ElevulAfisat(const TFormularTextArea& zona) {
    const QList<TVariabileFormular*> variabile =
        FereastraZonei(zona)->findChildren<TVariabileFormular*>();
    return variabile.isEmpty() ? -1 : variabile.last()->IdElev;
}

// The student's record of table `tabel`, when there is exactly one.
int InregistrareaElevului(const QString& tabel, int idElev) {
    TInterogare legaturi(QStringLiteral("SELECT DISTINCT IDF_%1 AS \"ID\" FROM \"DATE\" WHERE "
                                        "(ID_ELEVI=:ID) AND (NOT (IDF_%1 IS NULL))")
                             .arg(tabel));
    legaturi.Param(QStringLiteral("ID"), idElev).Executa();
    if (!legaturi.Urmator())
        return -1;
    const int id = legaturi.Valoare(QStringLiteral("ID")).toInt();
    return legaturi.Urmator() ? -1 : id;
}

// The types whose value the window can edit; the codes ("CF", "SIRUES") are only explained.
bool SeEditeazaInFereastra(const QString& tip) {
    return tip == TipDate::Text || tip == TipDate::CNP || tip == TipDate::Nota ||
           tip == TipDate::Calificativ || tip == TipDate::NotaSauCalificativ;
}
} // namespace

void InainteDeInformatiiCampDate(TEditorTextFormular& dialog, TFormularTextArea& zona) {
    const TCodCamp cod = ImparteCodCamp(zona.Denumire1());
    dialog.CodFormular = cod.Formular;
    dialog.CodPagina = cod.Pagina;
    dialog.CodCamp = cod.Camp;

    TCitire citire(DM().Tr());
    const std::optional<TSursaCamp> sursa = SursaCampului(dialog, cod);
    if (!sursa)
        return;
    const TEtichetaEditor eticheta = ImparteEticheta(sursa->EtichetaEditor);
    dialog.MemoSursa->setPlainText(
        QStringLiteral("Datele pentru acest camp sunt preluate din formularul pentru editat ") +
        sursa->Tabel.toUpper() + QStringLiteral(", campul cu numele \"") + eticheta.Eticheta +
        QStringLiteral("\" (grupul de campuri \"") + eticheta.Grup + QStringLiteral("\")"));

    // The link is stored together with the value: without an editor a change of the box would
    // be lost, so the box only shows the link.
    dialog.CheckAsociere->setEnabled(false);
    const int idElev = ElevulAfisat(zona);
    if (idElev == -1)
        return;
    const bool alElevului = sursa->Tabel == Elevi;
    const int idInregistrare = alElevului ? -1 : InregistrareaElevului(sursa->Tabel, idElev);
    if (!alElevului && idInregistrare == -1)
        return;
    if (!SeEditeazaInFereastra(sursa->Tip))
        return;
    TEditorGeneric* editor = CreeazaEditorCamp(sursa->Tip, dialog.TabInformatii);
    if (!editor)
        return;
    editor->Eticheta->setText(eticheta.Eticheta);
    editor->SetIdInregistrareLegata(idInregistrare);
    editor->SetIdElevCurent(idElev);
    editor->SetTabelAsociat(sursa->Tabel);
    const TCodCamp& s = sursa->Cod;
    if (alElevului)
        editor->Incarca(s.Formular, s.Pagina, s.Camp, Elevi, idElev, -1);
    else
        editor->Incarca(s.Formular, s.Pagina, s.Camp, sursa->Tabel, -1, idInregistrare);
    dialog.IdElev = idElev;
    dialog.CheckAsociere->setEnabled(true);
    dialog.AtaseazaEditor(
        editor, [editor] { return editor->PotSalva(); }, [editor] { editor->DupaAfisare(); });

    // The editor goes under the source box, which makes room for it.
    QWidget* control = editor->Control();
    QRect memo = dialog.MemoSursa->geometry();
    memo.setHeight(memo.height() - control->height() - 8);
    dialog.MemoSursa->setGeometry(memo);
    control->setGeometry(8, memo.bottom() + 1 + 8, memo.width() + 8, control->height());
}

void DupaInformatiiCampDate(TEditorTextFormular& dialog, TFormularTextArea& zona) {
    auto* editor = dynamic_cast<IEditorGeneric*>(dialog.Editor());
    if (!editor)
        return;
    {
        TScriere scriere(DM().Tr());
        if (editor->IdInregistrareLegata() == -1)
            editor->Salveaza(dialog.IdElev, -1, Elevi);
        else
            editor->Salveaza(editor->IdElevCurent(), editor->IdInregistrareLegata(),
                             editor->TabelAsociat());
        if (!dialog.CheckAsociere->isHidden()) {
            TInterogare asociere(QStringLiteral(
                "UPDATE PROFIL_DIPLOMA SET ONOREZ_SIMILAR=:OS WHERE (COD_FORMULAR=:COD_FORMULAR) "
                "AND (COD_PAGINA=:COD_PAGINA) AND (COD_CAMP=:COD_CAMP)"));
            asociere
                .Param(QStringLiteral("OS"), dialog.CheckAsociere->isChecked()
                                                 ? QStringLiteral("DA")
                                                 : QStringLiteral("NU"))
                .Param(QStringLiteral("COD_FORMULAR"), dialog.CodFormular)
                .Param(QStringLiteral("COD_PAGINA"), dialog.CodPagina)
                .Param(QStringLiteral("COD_CAMP"), dialog.CodCamp)
                .Executa();
        }
        scriere.Confirma();
    }
    CompleteazaDocument(FereastraZonei(zona), dialog.IdElev);
}

void InstaleazaCarligeInformatiiCamp() {
    InainteDeInformatiiCamp() = &InainteDeInformatiiCampDate;
    DupaInformatiiCamp() = &DupaInformatiiCampDate;
}
