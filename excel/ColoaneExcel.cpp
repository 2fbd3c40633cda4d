/*
 * Turns a sheet into columns of trimmed cell texts and keeps only the rows that hold a 13-digit
 * text. CitesteFoaia runs the steps in order: Extinderea measures the used range from row 1 and
 * column A, CitesteColoanele reads every column from A to the last one, and FiltreazaRandurile
 * drops rows with no 13-digit text in any column. RanduriFoaie runs parallel to each column's
 * Texte and gives, for each index, the 1-based sheet row it came from. It must therefore be
 * filtered together with the texts, as PastreazaRandurile does.
 */
#include "excel/ColoaneExcel.h"

#include "excel/RegistruDeCalcul.h"

#include <algorithm>

// Columns are held through unique_ptr, so the returned reference stays valid when later columns
// are added; Clear destroys them.
TColoanaExcel& TListaColoaneExcel::Adauga(const QString& litera) {
    coloane_.push_back(std::make_unique<TColoanaExcel>(litera));
    return *coloane_.back();
}

// Linear search by exact letter; nullptr when no column has it.
TColoanaExcel* TListaColoaneExcel::Cauta(const QString& litera) const {
    for (const auto& coloana : coloane_)
        if (coloana->Litera == litera)
            return coloana.get();
    return nullptr;
}

// An unknown letter, or a row index outside the column's texts, gives an empty string.
QString TListaColoaneExcel::Text(const QString& litera, int rand) const {
    const TColoanaExcel* coloana = Cauta(litera);
    return coloana ? coloana->Texte.value(rand) : QString();
}

void TListaColoaneExcel::Clear() {
    coloane_.clear();
    RanduriFoaie.clear();
}

// `randuri` are indices into the current texts, in the order to keep. For example, {2, 5} keeps
// the third and sixth texts and sets RanduriFoaie to the sheet rows those two came from.
void TListaColoaneExcel::PastreazaRandurile(const std::vector<int>& randuri) {
    for (const auto& coloana : coloane_) {
        QStringList texte;
        texte.reserve(qsizetype(randuri.size()));
        for (const int rand : randuri)
            texte << coloana->Texte[rand];
        coloana->Texte = std::move(texte);
    }
    std::vector<int> randuriFoaie;
    randuriFoaie.reserve(randuri.size());
    for (const int rand : randuri)
        randuriFoaie.push_back(RanduriFoaie[size_t(rand)]);
    RanduriFoaie = std::move(randuriFoaie);
}

// Counts in base 26 with A to Z as digits: "A" becomes "B", "AZ" becomes "BA", and "ZZ" becomes
// "AAA" (every Z turns to A and an A is prepended).
QString LiteraUrmatoare(const QString& litera) {
    QString urmatoare = litera;
    for (qsizetype i = urmatoare.size() - 1; i >= 0; --i) {
        if (urmatoare[i] != u'Z') {
            urmatoare[i] = QChar(urmatoare[i].unicode() + 1);
            return urmatoare;
        }
        urmatoare[i] = u'A';
    }
    return u'A' + urmatoare;
}

// The last column is the last consecutive one from A whose row-1 cell is in the used range,
// stopping before three-letter names. The last row is the last consecutive one from 1 whose
// column-A cell is in the used range, below 1000. A row count reaching RanduriCitite is cut to it
// and flagged.
TExtindereFoaie Extinderea(const TRegistruDeCalcul& registru) {
    TExtindereFoaie extindere;
    for (QString litera = QStringLiteral("A");
         litera.size() <= 2 && registru.InZonaFolosita(litera + u'1');
         litera = LiteraUrmatoare(litera))
        extindere.UltimaColoana = litera;
    for (int rand = 1; rand < 1000 && registru.InZonaFolosita(u'A' + QString::number(rand)); ++rand)
        extindere.UltimulRand = rand;
    if (extindere.UltimulRand >= RanduriCitite) {
        extindere.PreaMulteRanduri = true;
        extindere.UltimulRand = RanduriCitite;
    }
    return extindere;
}

// Empty cells give an empty string and the two error kinds their own markers. Values are trimmed
// at both ends of control characters, spaces, Unicode whitespace and DEL.
QString TextCelula(const TCelulaExcel& celula) {
    switch (celula.Tip) {
    case TCelulaExcel::TTip::Goala:
        return {};
    case TCelulaExcel::TTip::Eroare:
        return QStringLiteral("#Eroare");
    case TCelulaExcel::TTip::Nepreluabila:
        return QStringLiteral("#Eroare(2)");
    case TCelulaExcel::TTip::Valoare:
        break;
    }
    const auto deTaiat = [](QChar c) {
        return c.unicode() <= u' ' || c.isSpace() || c == u'\x7F';
    };
    const QString& text = celula.Text;
    qsizetype inceput = 0;
    qsizetype sfarsit = text.size();
    while (inceput < sfarsit && deTaiat(text[inceput]))
        ++inceput;
    while (sfarsit > inceput && deTaiat(text[sfarsit - 1]))
        --sfarsit;
    return text.mid(inceput, sfarsit - inceput);
}

void CitesteColoanele(const TRegistruDeCalcul& registru, const TExtindereFoaie& extindere,
                      TListaColoaneExcel& coloane) {
    coloane.Clear();
    const QString ultimul = QString::number(extindere.UltimulRand);
    // The body runs before the letter is compared, so column A is always added, and the last
    // column added is UltimaColoana.
    for (QString litera = QStringLiteral("A");; litera = LiteraUrmatoare(litera)) {
        TColoanaExcel& coloana = coloane.Adauga(litera);
        const auto celule = registru.CitesteZona(litera + QStringLiteral("1:") + litera + ultimul);
        for (const TCelulaExcel& celula : celule)
            coloana.Texte << TextCelula(celula);
        if (litera == extindere.UltimaColoana)
            break;
    }
    // Before filtering, index i of each Texte corresponds to sheet row i + 1.
    for (int rand = 1; rand <= extindere.UltimulRand; ++rand)
        coloane.RanduriFoaie.push_back(rand);
}

TExtindereFoaie CitesteFoaia(const TRegistruDeCalcul& registru, TListaColoaneExcel& coloane) {
    const TExtindereFoaie extindere = Extinderea(registru);
    CitesteColoanele(registru, extindere, coloane);
    FiltreazaRandurile(coloane);
    return extindere;
}

// Exactly 13 ASCII digits; other Unicode digits do not count.
bool AreFormaCnp(const QString& text) {
    return text.size() == 13 &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

void FiltreazaRandurile(TListaColoaneExcel& coloane) {
    // Column by column, each column's texts in their order.
    std::vector<bool> areCnp(size_t(coloane.NumarRanduri()));
    // Indexes every column's texts by row, so each column must hold NumarRanduri texts.
    for (int c = 0; c < coloane.Count(); ++c) {
        const QStringList& texte = coloane.Items(c).Texte;
        for (qsizetype rand = 0; rand < qsizetype(areCnp.size()); ++rand)
            if (!areCnp[size_t(rand)] && AreFormaCnp(texte[rand]))
                areCnp[size_t(rand)] = true;
    }
    // Kept indices are ascending, so the rows keep their sheet order.
    std::vector<int> pastrate;
    for (size_t rand = 0; rand < areCnp.size(); ++rand)
        if (areCnp[rand])
            pastrate.push_back(int(rand));
    coloane.PastreazaRandurile(pastrate);
}
