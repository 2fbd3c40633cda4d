/*
 * Fills the store with certificate test data and predicts what the certificate shows. Schools and
 * students are written field by field under one form and page, each in its own committed write
 * transaction, and AdaugaElev also adds link rows to a school. ScoalaCompleta and ElevComplet
 * supply full value sets, TextAsteptat maps an area's field to the text it should show, and
 * CompleteazaEditor types values into an editor form.
 */
#include "DateCertificat.h"

#include "entry/EditoareCamp.h"
#include "entry/EditorGenericComplex.h"
#include "entry/ListaGenerica.h"
#include "store/DM.h"
#include "store/Interogare.h"

#include <QComboBox>
#include <QLineEdit>

namespace {
const QString Formular = QStringLiteral("CertificatAbsolvireCicluInfLiceu");
const QString Pagina = QStringLiteral("FATA");

// Writes each key in key order; callers pass -1 for the id that does not apply: the student id for
// a school, the record id for a student.
void ScrieValori(const TValori& valori, const QString& tabel, int idElev, int idInregistrare) {
    for (auto it = valori.begin(); it != valori.end(); ++it)
        DM().ScrieValoare(Formular, Pagina, it.key(), tabel, idElev, idInregistrare, it.value(),
                          256);
}
} // namespace

int AdaugaScoala(const TValori& valori) {
    TScriere scriere(DM().Tr());
    // The key comes from InregistrareNoua inside the same transaction that writes and commits the
    // values.
    const int id = InregistrareNoua(QStringLiteral("SCOALA"));
    ScrieValori(valori, QStringLiteral("SCOALA"), -1, id);
    scriere.Confirma();
    return id;
}

int AdaugaElev(const TValori& valori, int idScoala) {
    TScriere scriere(DM().Tr());
    const int id = InregistrareNoua(QStringLiteral("ELEVI"));
    ScrieValori(valori, QStringLiteral("ELEVI"), id, -1);
    // A negative idScoala, such as -1, leaves the student without link rows.
    if (idScoala >= 0) {
        // The student's link rows: one per field of the school, as the link list writes them.
        TInterogare campuri(QStringLiteral("SELECT COD_FORMULAR, COD_PAGINA, COD_CAMP FROM "
                                           "PROFIL_DIPLOMA WHERE ASOCIAT_CU = 'SCOALA'"));
        campuri.Executa();
        // All codes are read first, then one INSERT is reused with new parameters for each; every
        // link row stores VALOARE_NUM 0.
        QList<QStringList> coduri;
        while (campuri.Urmator())
            coduri << QStringList{campuri.Text(QStringLiteral("COD_FORMULAR")),
                                  campuri.Text(QStringLiteral("COD_PAGINA")),
                                  campuri.Text(QStringLiteral("COD_CAMP"))};
        TInterogare legatura(QStringLiteral(
            "INSERT INTO \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, ID_ELEVI, IDF_SCOALA, "
            "VALOARE_NUM) VALUES (:F, :P, :C, :E, :S, 0)"));
        for (const QStringList& cod : coduri)
            legatura.Param(QStringLiteral("F"), cod[0])
                .Param(QStringLiteral("P"), cod[1])
                .Param(QStringLiteral("C"), cod[2])
                .Param(QStringLiteral("E"), id)
                .Param(QStringLiteral("S"), idScoala)
                .Executa();
    }
    scriere.Confirma();
    return id;
}

void AdaugaValori(const TValori& valori, int idElev) {
    TScriere scriere(DM().Tr());
    // Writes under the existing student id in the ELEVI table, in a transaction of its own.
    ScrieValori(valori, QStringLiteral("ELEVI"), idElev, -1);
    scriere.Confirma();
}

TValori ScoalaCompleta() {
    return {{QStringLiteral("C_UNITATEA_L1"), QStringLiteral("Liceul Teoretic")},
            {QStringLiteral("C_UNITATEA_L2"), QStringLiteral("Ştefan cel Mare")},
            {QStringLiteral("C_LOCALITATEA"), QStringLiteral("Târgu-Jiu")},
            {QStringLiteral("A_LOCALITATEA_L2"), QStringLiteral("municipiul")},
            {QStringLiteral("C_JUDETUL"), QStringLiteral("Gorj")},
            {QStringLiteral("C_COD_SIRUES"), QStringLiteral("123456789")},
            {QStringLiteral("C_FILIERA"), QStringLiteral("teoretica")},
            {QStringLiteral("C_PROFILUL"), QStringLiteral("real")},
            {QStringLiteral("C_SPECIALIZAREA"), QStringLiteral("ştiinţe ale naturii")},
            {QStringLiteral("C_AN_ABSOLVIRE"), QStringLiteral("2009")},
            {QStringLiteral("C_DIRECTOR"), QStringLiteral("Ionescu Maria")},
            {QStringLiteral("C_SECRETAR"), QStringLiteral("Popa Ana")},
            {QStringLiteral("C_REG_NR"), QStringLiteral("1234")},
            {QStringLiteral("C_REG_ZIUA"), QStringLiteral("15")},
            {QStringLiteral("C_REG_LUNA"), QStringLiteral("iulie")},
            {QStringLiteral("C_REG_AN"), QStringLiteral("2009")}};
}

TValori ElevComplet(const QString& cnp, const QString& nume) {
    // A_NUME joins the two name lines with a space, e.g. nume "Ion" gives "Ion Ţuţu".
    return {{QStringLiteral("C_NUME_L1"), nume},
            {QStringLiteral("C_NUME_L2"), QStringLiteral("Ţuţu")},
            {QStringLiteral("A_NUME"), nume + QStringLiteral(" Ţuţu")},
            {QStringLiteral("C_CNP"), cnp},
            {QStringLiteral("C_ABREVIERE"), QStringLiteral("dl.")}};
}

QString CampAfisat(const QString& camp) {
    // Fields not starting with A_ map to themselves, as do A_NUME and A_LOCALITATEA_L2;
    // A_LOCALITATEA_L1 maps to C_LOCALITATEA and any other A_ field to its C_ twin, e.g. A_JUDETUL
    // to C_JUDETUL.
    if (!camp.startsWith(QStringLiteral("A_")) || camp == u"A_NUME" || camp == u"A_LOCALITATEA_L2")
        return camp;
    return camp == u"A_LOCALITATEA_L1" ? QStringLiteral("C_LOCALITATEA")
                                       : QStringLiteral("C_") + camp.mid(2);
}

QString TextAsteptat(const QString& camp, const QString& denumire2, const TValori& elev,
                     const TValori& scoala) {
    const QString sursa = CampAfisat(camp);
    // The student's value wins over the school's; a field in neither gives an empty string.
    const QString valoare = elev.value(sursa, scoala.value(sursa));
    if (denumire2.isEmpty())
        return valoare;
    // denumire2 is a position counted from 1: "3" on "Gorj" gives "r", and a position past the end
    // gives an empty string.
    return valoare.mid(denumire2.toInt() - 1, 1);
}

void CompleteazaEditor(TEditorGenericComplex& editor, const TValori& valori) {
    for (TEditorGeneric* camp : editor.Editoare) {
        // Fields without a value are left as the editor has them.
        if (!valori.contains(camp->CodCamp))
            continue;
        // Only text and line editors are filled; a value for a field with any other kind of editor
        // is ignored.
        if (auto* text = dynamic_cast<TEditorCampText*>(camp))
            text->Combo->setCurrentText(valori[camp->CodCamp]);
        else if (auto* linie = dynamic_cast<TEditorCampLinie*>(camp))
            linie->Edit->setText(valori[camp->CodCamp]);
    }
}
