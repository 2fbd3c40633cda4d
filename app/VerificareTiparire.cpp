#include "app/VerificareTiparire.h"

#include "app/ButonFormular.h"
#include "app/FereastraElevi.h"
#include "app/ListaElevi.h"
#include "layout/FormularDePrintat.h"
#include "layout/FormularTextArea.h"
#include "layout/MasuriDispozitiv.h"
#include "print/TiparirePagina.h"
#include "profile/CodCamp.h"
#include "store/DM.h"
#include "store/Interogare.h"
#include "util/Cuvinte.h"

#include <QHash>
#include <QLocale>
#include <QPrinter>
#include <cmath>
#include <map>

namespace {
const QString Elevi = QStringLiteral("ELEVI");

// What the check needs of a profile line.
struct TLinieProfil {
    QString Eticheta;
    QString SimilarCu;
    QString OnorezSimilar;
    QString TipDeDate;
    QString AsociatCu;
};

QHash<QString, TLinieProfil> LiniiProfil() {
    TInterogare profil(
        QStringLiteral("SELECT COD_FORMULAR, COD_PAGINA, COD_CAMP, SIMILAR_CU, ONOREZ_SIMILAR, "
                       "ETICHETA_EDITOR, TIP_DE_DATE, ASOCIAT_CU FROM PROFIL_DIPLOMA"));
    profil.Executa();
    QHash<QString, TLinieProfil> linii;
    while (profil.Urmator()) {
        const TCodCamp cod{profil.Text(QStringLiteral("COD_FORMULAR")),
                           profil.Text(QStringLiteral("COD_PAGINA")),
                           profil.Text(QStringLiteral("COD_CAMP"))};
        QString eticheta =
            ImparteEticheta(profil.Text(QStringLiteral("ETICHETA_EDITOR"))).Eticheta.trimmed();
        if (eticheta.isEmpty())
            eticheta = cod.Camp;
        linii.insert(CheieCod(cod), {eticheta, profil.Text(QStringLiteral("SIMILAR_CU")),
                                     profil.Text(QStringLiteral("ONOREZ_SIMILAR")),
                                     profil.Text(QStringLiteral("TIP_DE_DATE")),
                                     profil.Text(QStringLiteral("ASOCIAT_CU"))});
    }
    return linii;
}

// A field printed by the window, with what its areas make of it.
struct TCampTiparit {
    TCodCamp Cod;
    TLinieProfil Profil;
    // The last position of its row of boxes (each area one character or one part of the
    // value); 0 when it has no such row.
    int SfarsitCasute = 0;
    // The printed field whose value it always repeats, when there is one.
    const TCampTiparit* Repeta = nullptr;
};

bool EsteNota(const QString& tip) {
    return tip == TipDate::Nota || tip == TipDate::NotaSauCalificativ;
}

std::vector<TFormularTextArea*> ZoneFereastra(QWidget& fereastra) {
    std::vector<TFormularTextArea*> zone;
    for (TFormularDePrintat* pagina : fereastra.findChildren<TFormularDePrintat*>())
        for (TFormularTextArea* zona : pagina->TextAreas())
            zone.push_back(zona);
    return zone;
}

// The fields of the window's areas in the order first met; each field once.
std::vector<TCampTiparit> CampuriTiparite(const std::vector<TFormularTextArea*>& zone,
                                          const QHash<QString, TLinieProfil>& profil) {
    std::vector<TCampTiparit> campuri;
    QHash<QString, size_t> index;
    QHash<QString, int> casute;
    for (const TFormularTextArea* zona : zone) {
        const TCodCamp cod = ImparteCodCamp(zona->Denumire1());
        if (cod.Formular.isEmpty() && cod.Pagina.isEmpty() && cod.Camp.isEmpty())
            continue;
        const QString cheie = CheieCod(cod);
        const auto linie = profil.constFind(cheie);
        // A field the profile does not have stops the fill itself, with the area's name.
        if (linie == profil.constEnd())
            continue;
        if (!index.contains(cheie)) {
            index.insert(cheie, campuri.size());
            campuri.push_back({cod, *linie, 0, nullptr});
        }
        TCampTiparit& camp = campuri[index.value(cheie)];
        if (zona->Denumire2().isEmpty() || EsteNota(camp.Profil.TipDeDate))
            continue;
        // Positions and lengths were checked by the fill.
        const int pozitie = std::max(zona->Denumire2().toInt(), 1);
        const int lungime = zona->Denumire3().isEmpty() ? 1 : zona->Denumire3().toInt();
        casute[cheie] += 1;
        camp.SfarsitCasute = std::max(camp.SfarsitCasute, pozitie + lungime - 1);
    }
    for (TCampTiparit& camp : campuri) {
        // One box picking one character (the last digit of a year) is no row.
        if (casute.value(CheieCod(camp.Cod)) < 2)
            camp.SfarsitCasute = 0;
        const QString onorez = camp.Profil.OnorezSimilar;
        if (onorez == QStringLiteral("DA") && !camp.Profil.SimilarCu.trimmed().isEmpty()) {
            const QString sursa = CheieCod(ImparteCodCamp(camp.Profil.SimilarCu));
            if (index.contains(sursa))
                camp.Repeta = &campuri[index.value(sursa)];
        }
    }
    return campuri;
}

// The students linked to a record of `tabel`.
QSet<int> EleviLegati(const QString& tabel) {
    TInterogare legati(
        QStringLiteral("SELECT DISTINCT ID_ELEVI FROM \"DATE\" WHERE (IDF_%1 IS NOT NULL) AND "
                       "(ID_ELEVI IS NOT NULL)")
            .arg(tabel));
    legati.Executa();
    QSet<int> elevi;
    while (legati.Urmator())
        elevi.insert(legati.Valoare(0).toInt());
    return elevi;
}

// How the texts fit on paper, measured as a PDF sheet takes them; a text is measured once per
// run, whichever students share it (the school's texts, the digits of their codes).
class TMasuraTexte {
public:
    TMasuraTexte() {
        PregatestePdf(pdf_, QString());
        masuri_ = MasuriImprimanta(pdf_);
    }
    std::optional<double> CelulaMicsorataMm(const TFormularTextArea& zona) const {
        return zona.CelulaMicsorataMm(masuri_, &pdf_);
    }

private:
    // Printers differ in resolution by less than a hundredth of a millimetre at this size.
    QPrinter pdf_{QPrinter::HighResolution};
    TMasuriDispozitiv masuri_;
};

QString Milimetri(double mm) {
    // Cut, not rounded: 1.97 mm is below the floor and must not read "2,0".
    return QLocale().toString(std::floor(mm * 10.0) / 10.0, 'f', 1);
}
} // namespace

std::vector<TProblemaTiparire> VerificaElevi(QWidget& fereastra, const std::vector<int>& idElevi,
                                             const QSet<QString>& facultative) {
    std::vector<TProblemaTiparire> probleme;
    if (idElevi.empty())
        return probleme;
    TCitire citire(DM().Tr());
    const QHash<QString, TLinieProfil> profil = LiniiProfil();
    const std::vector<TFormularTextArea*> zone = ZoneFereastra(fereastra);
    const std::vector<TCampTiparit> campuri = CampuriTiparite(zone, profil);

    // The other tables whose fields are printed, with the students linked to one of their
    // records.
    std::map<QString, QSet<int>> legaturi;
    for (const TCampTiparit& camp : campuri)
        if (!camp.Profil.AsociatCu.isEmpty() && camp.Profil.AsociatCu != Elevi &&
            !legaturi.count(camp.Profil.AsociatCu))
            legaturi.emplace(camp.Profil.AsociatCu, EleviLegati(camp.Profil.AsociatCu));

    // Every student's codes, for codes that two students share.
    const std::vector<int> toti = IdElevi();
    std::map<QString, QHash<QString, std::vector<int>>> dupaCnp;
    for (const TCampTiparit& camp : campuri) {
        if (camp.Profil.TipDeDate != TipDate::CNP)
            continue;
        QHash<QString, std::vector<int>>& coduri = dupaCnp[CheieCod(camp.Cod)];
        const QStringList valori = DM().ValoriElevi(camp.Cod, toti);
        for (size_t i = 0; i < toti.size(); ++i)
            if (const QString cnp = valori[qsizetype(i)].trimmed(); !cnp.isEmpty())
                coduri[cnp].push_back(toti[i]);
    }

    // A student is named only when reported, when its rows are the ones just read.
    QHash<int, QString> texte;
    const auto textElev = [&](int id) {
        if (const auto gasit = texte.constFind(id); gasit != texte.constEnd())
            return *gasit;
        const QString text = LiniiElevi({id}).front().TextAfisat;
        texte.insert(id, text);
        return text;
    };

    TMasuraTexte masura;
    TUmplereDocument umplere(&fereastra);
    for (const int idElev : idElevi) {
        const auto semnaleaza = [&](const QString& text) {
            probleme.push_back({idElev, textElev(idElev), text});
        };
        QSet<QString> faraInregistrare;
        for (const auto& [tabel, legati] : legaturi)
            if (!legati.contains(idElev)) {
                faraInregistrare.insert(tabel);
                semnaleaza(QStringLiteral("nu are %1 aleasa: campurile ei se tiparesc goale")
                               .arg(tabel.toLower()));
            }

        // Filled first: the fill reads the student's rows once, and the values below come
        // from what it read.
        umplere.Completeaza(idElev);
        for (const TCampTiparit& camp : campuri) {
            const QString valoare =
                DM().ValoareCamp(camp.Cod.Formular, camp.Cod.Pagina, camp.Cod.Camp, idElev, -1);
            const QString& eticheta = camp.Profil.Eticheta;
            if (valoare.trimmed().isEmpty()) {
                if (!camp.Repeta && !faraInregistrare.contains(camp.Profil.AsociatCu) &&
                    !facultative.contains(camp.Cod.Scris()))
                    semnaleaza(QStringLiteral("campul \"%1\" este gol").arg(eticheta));
                continue;
            }
            if (camp.Profil.TipDeDate == TipDate::CNP) {
                const QString cnp = valoare.trimmed();
                if (const QString problema = ProblemaCNP(cnp); !problema.isEmpty())
                    semnaleaza(QStringLiteral("CNP-ul %1 nu este valid: %2").arg(cnp, problema));
                QStringList altii;
                for (int id : dupaCnp[CheieCod(camp.Cod)].value(cnp))
                    if (id != idElev)
                        altii << textElev(id);
                if (!altii.isEmpty())
                    semnaleaza(QStringLiteral("are acelasi CNP (%1) ca %2")
                                   .arg(cnp, altii.join(QStringLiteral("; "))));
            }
            const bool repetaAceleasiCasute =
                camp.Repeta && camp.Repeta->SfarsitCasute == camp.SfarsitCasute;
            if (camp.SfarsitCasute > 0 && valoare.size() > camp.SfarsitCasute &&
                !repetaAceleasiCasute)
                semnaleaza(QStringLiteral("campul \"%1\" are %2 caractere, dar casutele lui "
                                          "primesc doar %3: se pierd \"%4\"")
                               .arg(eticheta)
                               .arg(valoare.size())
                               .arg(camp.SfarsitCasute)
                               .arg(valoare.mid(camp.SfarsitCasute)));
        }

        for (const TFormularTextArea* zona : zone) {
            const std::optional<double> celulaMm = masura.CelulaMicsorataMm(*zona);
            if (!celulaMm || *celulaMm >= InaltimeLizibilaMm)
                continue;
            const auto linie = profil.constFind(CheieCod(ImparteCodCamp(zona->Denumire1())));
            const QString unde = linie == profil.constEnd() ? zona->objectName() : linie->Eticheta;
            semnaleaza(QStringLiteral("\"%1\" nu incape in campul \"%2\": s-ar tipari cu litere "
                                      "de %3 mm, sub %4 mm")
                           .arg(zona->ValoriEfective().Text, unde, Milimetri(*celulaMm),
                                QLocale().toString(InaltimeLizibilaMm, 'f', 0)));
        }
    }
    return probleme;
}

bool ConfirmaTiparirea(QWidget* parinte, const std::vector<TProblemaTiparire>& probleme) {
    if (probleme.empty())
        return true;
    QSet<int> elevi;
    std::vector<std::pair<QString, QString>> randuri;
    for (const TProblemaTiparire& problema : probleme) {
        elevi.insert(problema.IdElev);
        randuri.emplace_back(problema.Elev, problema.Text);
    }
    const QString antet =
        QStringLiteral("Inainte de tiparire am gasit %1 la %2. Le puteti corecta acum "
                       "(\"Renunt\") sau puteti tipari asa cum sunt (\"Tipareste oricum\").")
            .arg(Cantitate(int(probleme.size()), QStringLiteral("o problema"),
                           QStringLiteral("probleme")),
                 Cantitate(int(elevi.size()), QStringLiteral("un elev"), QStringLiteral("elevi")));
    TFereastraElevi fereastra(parinte, QStringLiteral("Verificare inaintea tiparirii"), antet,
                              QStringLiteral("Problema"), randuri,
                              QStringLiteral("Tipareste oricum"), QStringLiteral("Renunt"));
    return fereastra.exec() == QDialog::Accepted;
}
