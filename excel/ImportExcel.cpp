/*
 * Imports students from the read worksheet. TImportDinExcel::Ruleaza reads the diploma profile and
 * the stored students' CNPs once. It then walks the kept rows and skips those whose CNP cell is
 * not CNP-shaped or repeats an earlier row's CNP. Each accepted row takes its values from the
 * mappings through TMapareCamp::Valoare and has its unmapped composed fields filled from their
 * parts. ScrieRandul then writes the row as an update of a known student or as a new one, under a
 * TScriere confirmed per row. Counts, skipped rows and failing CNPs gather in a TRezumatImport,
 * whose Text builds the closing summary.
 */
#include "excel/ImportExcel.h"

#include "entry/Legaturi.h"
#include "entry/ListaGenerica.h"
#include "excel/ColoaneExcel.h"
#include "profile/CodCamp.h"
#include "profile/ProfilDiploma.h"
#include "profile/Registru.h"
#include "store/DM.h"
#include "store/Interogare.h"
#include "util/Cuvinte.h"
#include "util/Eroare.h"

#include <QHash>
#include <algorithm>

namespace {
const QString Elevi = QStringLiteral("ELEVI");
// The longest list of rows the summary names for one reason.
constexpr int RanduriNumite = 15;

// Takes the three code columns of the current row, in the order TCodCamp takes them.
TCodCamp CodDinInterogare(const TInterogare& interogare) {
    return {interogare.Text(QStringLiteral("COD_FORMULAR")),
            interogare.Text(QStringLiteral("COD_PAGINA")),
            interogare.Text(QStringLiteral("COD_CAMP"))};
}

// Binds a field code under the three parameter names given, since the queries name them
// differently, and returns the query for chaining.
TInterogare& Coduri(TInterogare& interogare, const TCodCamp& cod, const QString& formular,
                    const QString& pagina, const QString& camp) {
    return interogare.Param(formular, cod.Formular).Param(pagina, cod.Pagina).Param(camp, cod.Camp);
}

// What a run reads once: the profile's CNP field and student fields, and every student's key
// by its CNP, kept up to date with the students the run creates. (Looking a CNP up in "DATE"
// for every row would scan the whole table each time: a value of that length has no index.)
struct TProfilImport {
    TCodCamp Cnp;
    std::vector<TCodCamp> CampuriElev;
    QHash<QString, int> Elevi;
};

TProfilImport CitesteProfilul() {
    TProfilImport profil;
    TCitire citire(DM().Tr());
    TInterogare cnp(QStringLiteral("SELECT * FROM PROFIL_DIPLOMA WHERE TIP_DE_DATE = 'CNP'"));
    cnp.Executa();
    // A profile without a CNP field stops the run before any row is read; only the first CNP field
    // found is used.
    if (!cnp.Urmator())
        throw Eroare(QStringLiteral("NU exista CNP in profil diploma!"));
    profil.Cnp = CodDinInterogare(cnp);
    TInterogare campuri(QStringLiteral("SELECT * FROM PROFIL_DIPLOMA WHERE ASOCIAT_CU = 'ELEVI'"));
    campuri.Executa();
    while (campuri.Urmator())
        profil.CampuriElev.push_back(CodDinInterogare(campuri));
    TInterogare elevi(QStringLiteral(
        "SELECT ID_ELEVI, VALOARE_TEXT FROM \"DATE\" WHERE (COD_FORMULAR=:FORMULAR) AND "
        "(COD_PAGINA=:PAGINA) AND (COD_CAMP=:CAMP) AND (ID_ELEVI IS NOT NULL)"));
    Coduri(elevi, profil.Cnp, QStringLiteral("FORMULAR"), QStringLiteral("PAGINA"),
           QStringLiteral("CAMP"))
        .Executa();
    // The first student of a CNP, as a look-up of that CNP would find.
    while (elevi.Urmator())
        if (const QString cnp = elevi.Valoare(1).toString(); !profil.Elevi.contains(cnp))
            profil.Elevi.insert(cnp, elevi.Valoare(0).toInt());
    return profil;
}

// Writes one row inside its transaction: the student found by the CNP gets the mapped values;
// a new one gets a row in "DATE" for every student field, holding the CNP, the mapped value or
// the empty text (what inserting empty values and then writing the CNP and each mapped field
// leaves, in fewer statements). Returns the student's key; `creat` tells a new one.
int ScrieRandul(const TProfilImport& profil, const QString& cnp,
                const std::vector<std::pair<TCodCamp, QString>>& valori, bool& creat) {
    // The map holds the stored students plus those created earlier in this run, so such a student
    // is updated rather than created again.
    const auto gasit = profil.Elevi.constFind(cnp);
    creat = gasit == profil.Elevi.constEnd();
    if (!creat) {
        TInterogare scrie(QStringLiteral(
            "UPDATE \"DATE\" SET VALOARE_TEXT=:VAL WHERE (ID_ELEVI=:ID_ELEVI) AND "
            "(COD_FORMULAR=:FORMULAR) AND (COD_PAGINA=:PAGINA) AND (COD_CAMP=:CAMP)"));
        scrie.Param(QStringLiteral("ID_ELEVI"), *gasit);
        // Runs one UPDATE per mapped field, rebound each time; a field with no stored row for this
        // student stays unchanged.
        for (const auto& [cod, valoare] : valori)
            Coduri(scrie, cod, QStringLiteral("FORMULAR"), QStringLiteral("PAGINA"),
                   QStringLiteral("CAMP"))
                .Param(QStringLiteral("VAL"), valoare)
                .Executa();
        return *gasit;
    }
    const int id = InregistrareNoua(Elevi);
    TInterogare valoare(QStringLiteral(
        "INSERT INTO \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, VALOARE_TEXT, VALOARE_NUM, "
        "ID_ELEVI) VALUES (:COD_FORMULAR, :COD_PAGINA, :COD_CAMP, :VALOARE_TEXT, :VALOARE_NUM, "
        ":ID_ELEVI)"));
    // VALOARE_NUM is 0 and ID_ELEVI is the new key on every inserted row; only the field and its
    // text change from one statement to the next.
    valoare.Param(QStringLiteral("VALOARE_NUM"), 0).Param(QStringLiteral("ID_ELEVI"), id);
    for (const TCodCamp& camp : profil.CampuriElev) {
        QString text;
        // The CNP is set first, so a mapping aimed at the CNP field overrides it; when one field
        // has several mappings, the last one wins.
        if (camp == profil.Cnp)
            text = cnp;
        for (const auto& [cod, mapat] : valori)
            if (cod == camp)
                text = mapat;
        Coduri(valoare, camp, QStringLiteral("COD_FORMULAR"), QStringLiteral("COD_PAGINA"),
               QStringLiteral("COD_CAMP"))
            .Param(QStringLiteral("VALOARE_TEXT"), text)
            .Executa();
    }
    return id;
}

// The composed fields of the profile that no page of the wizard fills.
std::vector<TCampCompus>
CampuriCompuseNemapate(const std::vector<std::pair<TCodCamp, const TMapareCamp*>>& campuri) {
    // With no profile class there are no composed fields to fill.
    std::vector<TCampCompus> nemapate;
    if (const TClasaProfilDiploma* clasa = ClasaProfil())
        for (const TCampCompus& compus : clasa->CampuriCompuse())
            if (std::none_of(campuri.begin(), campuri.end(),
                             [&](const auto& camp) { return camp.first == compus.Camp; }))
                nemapate.push_back(compus);
    return nemapate;
}

// Adds to a row's values each composed field that is empty, as its parts will be once the row is
// written: their values in the row, else the student's stored ones.
void AdaugaCampuriCompuse(const std::vector<TCampCompus>& compuse, const TProfilImport& profil,
                          const QString& cnp, std::vector<std::pair<TCodCamp, QString>>& valori) {
    const auto gasit = profil.Elevi.constFind(cnp);
    // -1 marks a student not stored yet, whose missing values read as empty.
    const int id = gasit == profil.Elevi.constEnd() ? -1 : *gasit;
    const auto valoarea = [&](const TCodCamp& cod) {
        for (const auto& [mapat, valoare] : valori)
            if (mapat == cod)
                return valoare;
        // A value in the row takes precedence over the stored one, since it is about to overwrite
        // it.
        return id == -1 ? QString() : DM().ValoareCamp(cod.Formular, cod.Pagina, cod.Camp, id, -1);
    };
    for (const TCampCompus& compus : compuse) {
        // A composed field that already has a value, in the row or stored, is left alone.
        if (!valoarea(compus.Camp).trimmed().isEmpty())
            continue;
        QStringList parti;
        for (const TCodCamp& parte : compus.Parti)
            parti << valoarea(parte);
        // An empty composition adds nothing, so the field keeps what it had.
        if (const QString propunere = ValoareCompusa(parti); !propunere.isEmpty())
            valori.emplace_back(compus.Camp, propunere);
    }
}

QString ListaRanduri(const QString& titlu, const std::vector<TRezumatImport::TRand>& randuri) {
    if (randuri.empty())
        return {};
    QString text = QStringLiteral("\n\n") + titlu.arg(randuri.size());
    // For 20 rows, the first 15 are named and the list ends with "... si inca 5"; the title gets
    // the full count.
    for (size_t i = 0; i < randuri.size() && i < RanduriNumite; ++i)
        text += QStringLiteral("\n  randul %1: %2").arg(randuri[i].RandFoaie).arg(randuri[i].Motiv);
    if (randuri.size() > RanduriNumite)
        text += QStringLiteral("\n  ... si inca %1").arg(randuri.size() - RanduriNumite);
    return text;
}
} // namespace

// Splits at the first space after trimming: " Pop Ion Vasile " gives "Pop" and "Ion Vasile". With
// no space, the whole text is the first part and the second part is empty.
QString ParteaNumelui(const QString& text, bool aDoua) {
    const QString intreg = text.trimmed();
    const qsizetype spatiu = intreg.indexOf(u' ');
    if (spatiu < 0)
        return aDoua ? QString() : intreg;
    return (aDoua ? intreg.mid(spatiu + 1) : intreg.left(spatiu)).trimmed();
}

bool CnpDeBaiat(const QString& cnp) {
    if (cnp.isEmpty())
        return false;
    const QChar prima = cnp[0];
    // First digits 1, 3, 5 and 7 count as boys; any other text, empty included, takes TextFete in
    // Valoare.
    return prima == u'1' || prima == u'3' || prima == u'5' || prima == u'7';
}

QString TMapareCamp::Valoare(const TListaColoaneExcel& coloane, int rand,
                             const QString& cnp) const {
    // The column modes read index `rand` among the kept rows, not the sheet's row number; a
    // missing column gives an empty text.
    switch (Mod) {
    case TModSursa::Coloana:
        return coloane.Text(Coloana, rand);
    case TModSursa::Constanta:
        return Constanta;
    case TModSursa::DinCnp:
        return CnpDeBaiat(cnp) ? TextBaieti : TextFete;
    case TModSursa::PrimaParte:
        return ParteaNumelui(coloane.Text(Coloana, rand), false);
    case TModSursa::ADouaParte:
        return ParteaNumelui(coloane.Text(Coloana, rand), true);
    }
    return {};
}

QString TRezumatImport::Text() const {
    // A stopped run says how far it got; in either case the counts and the row lists follow.
    QString text = Oprit ? QStringLiteral("Preluarea din Excel a fost oprita dupa %1 din %2 "
                                          "randuri. Elevii din randurile prelucrate au ramas "
                                          "salvati.")
                               .arg(Prelucrate)
                               .arg(Randuri)
                         : QStringLiteral("Am finalizat preluarea din Excel cu succes");
    text += QStringLiteral("\n\nElevi noi: %1\nElevi gasiti dupa CNP si actualizati: %2")
                .arg(Creati)
                .arg(Actualizati);
    text += ListaRanduri(QStringLiteral("Randuri sarite (%1):"), Sarite);
    text += ListaRanduri(QStringLiteral("Elevi preluati cu un CNP care nu trece verificarea "
                                        "(prima cifra, data nasterii sau cifra de control); "
                                        "verificati-i (%1):"),
                         CnpInvalid);
    return text;
}

TImportDinExcel::TImportDinExcel(const TListaColoaneExcel& coloane, QString literaCnp,
                                 std::vector<TMapareCamp> mapari)
    : coloane_(coloane)
    , literaCnp_(std::move(literaCnp))
    , mapari_(std::move(mapari)) {
}

TRezumatImport TImportDinExcel::Ruleaza() {
    TProfilImport profil = CitesteProfilul();
    // The CNP column must be among the read columns, or nothing is written.
    const TColoanaExcel* coloanaCnp = coloane_.Cauta(literaCnp_);
    if (!coloanaCnp)
        throw Eroare(QStringLiteral("UPS: nu pot identifica CNP-ul"));
    std::vector<std::pair<TCodCamp, const TMapareCamp*>> campuri;
    // Skipped mappings take no part in the run, not even in deciding which composed fields are
    // unmapped.
    for (const TMapareCamp& mapare : mapari_)
        if (!mapare.Sarit)
            campuri.emplace_back(ImparteCodCamp(mapare.CodCamp), &mapare);

    const std::vector<TCampCompus> compuse = CampuriCompuseNemapate(campuri);
    const TLegaturiUnice legaturi;

    TRezumatImport rezumat;
    rezumat.Randuri = coloane_.NumarRanduri();
    // Holds the first sheet row of each CNP seen in this run, to name that row when a later one
    // repeats the CNP.
    QHash<QString, int> randulCnp;
    for (int rand = 0; rand < rezumat.Randuri; ++rand) {
        const int randFoaie = coloane_.RanduriFoaie[size_t(rand)];
        const QString cnp = coloanaCnp->Texte.value(rand);
        // Rows whose CNP cell is empty or not 13 digits are skipped with the reason, and nothing
        // else is read from them.
        if (!AreFormaCnp(cnp)) {
            rezumat.Sarite.push_back(
                {randFoaie, cnp.isEmpty()
                                ? QStringLiteral("nu are CNP in coloana %1").arg(literaCnp_)
                                : QStringLiteral("in coloana %1 este \"%2\", care nu este un CNP "
                                                 "(13 cifre)")
                                      .arg(literaCnp_, cnp)});
        } else if (randulCnp.contains(cnp)) {
            rezumat.Sarite.push_back(
                {randFoaie,
                 QStringLiteral("are acelasi CNP ca randul %1").arg(randulCnp.value(cnp))});
        } else {
            randulCnp.insert(cnp, randFoaie);
            bool creat = false;
            try {
                std::vector<std::pair<TCodCamp, QString>> valori;
                for (const auto& [cod, mapare] : campuri)
                    valori.emplace_back(cod, mapare->Valoare(coloane_, rand, cnp));
                TScriere scriere(DM().Tr());
                // Composed fields are added before ScrieRandul so they are written together with
                // the row's values; the stored values they fall back on are read inside the same
                // TScriere.
                AdaugaCampuriCompuse(compuse, profil, cnp, valori);
                const int id = ScrieRandul(profil, cnp, valori, creat);
                legaturi.Completeaza(id);
                scriere.Confirma();
                // The new key enters the map only after Confirma, so the map holds only confirmed
                // students.
                if (creat)
                    profil.Elevi.insert(cnp, id);
            } catch (const std::exception& e) {
                // Any failure ends the whole run, and this row's Confirma is never reached. The
                // message counts the earlier rows, each of which was confirmed on its own.
                throw Eroare(QStringLiteral("%1\n\nRandul %2 din foaie nu a fost preluat, iar "
                                            "preluarea s-a oprit. Elevii din randurile de "
                                            "dinainte (%3) au ramas salvati.")
                                 .arg(MesajExceptie(e))
                                 .arg(randFoaie)
                                 .arg(rezumat.Creati + rezumat.Actualizati));
            }
            ++(creat ? rezumat.Creati : rezumat.Actualizati);
            // A CNP-shaped value that fails CNPValid is still imported and is only listed for the
            // user to check.
            if (!CNPValid(cnp))
                rezumat.CnpInvalid.push_back({randFoaie, cnp});
        }
        rezumat.Prelucrate = rand + 1;
        // Progres returning false stops the run only when rows remain: with 10 rows, a stop
        // requested after the 10th still reports a complete run.
        if (Progres && !Progres(rezumat.Prelucrate, rezumat.Randuri) &&
            rezumat.Prelucrate < rezumat.Randuri) {
            rezumat.Oprit = true;
            break;
        }
    }
    return rezumat;
}
