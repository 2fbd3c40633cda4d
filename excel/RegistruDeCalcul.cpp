/*
 * Opens a workbook by its first bytes and hands it to the reader of that kind, once the file has
 * passed checks on size and readability. The base class keeps the sheet names that readers append
 * through AdaugaFoaia, and the one sheet read by SelecteazaFoaia. InZonaFolosita and CitesteZona
 * both go through Foaia, so they throw until a sheet has been selected. The message builders are
 * shared with the readers, so every refusal names the file in the system's own separators.
 */
#include "excel/RegistruDeCalcul.h"

#include "excel/Cititoare.h"
#include "util/Eroare.h"

#include <QDir>
#include <QFile>

QString MesajFisierDeteriorat(const QString& fisier, const QString& detaliu) {
    return QStringLiteral("Fisierul \"%1\" nu poate fi citit: este deteriorat sau nu este o foaie "
                          "de calcul (%2).")
        .arg(QDir::toNativeSeparators(fisier), detaliu);
}

QString MesajFisierGol(const QString& fisier) {
    return QStringLiteral("Fisierul \"%1\" este gol: nu contine nici o foaie de calcul.")
        .arg(QDir::toNativeSeparators(fisier));
}

QString MesajFisierCuParola(const QString& fisier) {
    return QStringLiteral("Fisierul \"%1\" este protejat cu parola. Deschideti-l in programul de "
                          "calcul tabelar, salvati-l fara parola si alegeti-l din nou.")
        .arg(QDir::toNativeSeparators(fisier));
}

void FisierDeteriorat(const QString& fisier, const QString& detaliu) {
    throw Eroare(MesajFisierDeteriorat(fisier, detaliu));
}

TRegistruDeCalcul::TRegistruDeCalcul(QString fisier)
    : fisier_(std::move(fisier)) {
}

TRegistruDeCalcul::~TRegistruDeCalcul() = default;

void TRegistruDeCalcul::AdaugaFoaia(const QString& nume) {
    // The check comes before the append, so the list holds at most NumarMaximFoi names and the
    // 10001st is the one refused.
    if (numeFoi_.size() >= NumarMaximFoi)
        FisierDeteriorat(fisier_,
                         QStringLiteral("registrul are mai mult de %1 foi").arg(NumarMaximFoi));
    numeFoi_ << nume;
}

void TRegistruDeCalcul::SelecteazaFoaia(int index) {
    if (index < 0 || index >= numeFoi_.size())
        throw Eroare(QStringLiteral("Foaia de calcul %1 nu exista in \"%2\"")
                         .arg(index + 1)
                         .arg(QDir::toNativeSeparators(fisier_)));
    // The assignment happens only after CitesteFoaia returns, so a read that throws leaves the
    // earlier sheet in foaie_.
    foaie_ = CitesteFoaia(index);
}

const TFoaieCitita& TRegistruDeCalcul::Foaia() const {
    if (!foaie_)
        throw Eroare(QStringLiteral("Nu a fost aleasa nici o foaie de calcul"));
    return *foaie_;
}

bool TRegistruDeCalcul::InZonaFolosita(const QString& celula) const {
    const auto referinta = CitesteReferinta(celula);
    if (!referinta)
        throw Eroare(QStringLiteral("Referinta de celula gresita: ") + celula);
    return Foaia().InZonaFolosita(referinta->Rand, referinta->Coloana);
}

std::vector<TCelulaExcel> TRegistruDeCalcul::CitesteZona(const QString& zona) const {
    const auto gresita = [&] {
        return Eroare(QStringLiteral("Zona de celule gresita: ") + zona);
    };
    // Both ends must be references in one column, top first, inside the rows and columns a read
    // sheet keeps. C1:C57 gives 57 cells, while C1:D5, C57:C1 or C1 alone are refused.
    const QStringList capete = zona.split(u':');
    if (capete.size() != 2)
        throw gresita();
    const auto inceput = CitesteReferinta(capete[0]);
    const auto sfarsit = CitesteReferinta(capete[1]);
    if (!inceput || !sfarsit)
        throw gresita();
    const int coloana = inceput->Coloana;
    const int primul = inceput->Rand;
    const int ultimul = sfarsit->Rand;
    if (sfarsit->Coloana != coloana || primul > ultimul ||
        ultimul >= TFoaieCitita::RanduriPastrate || coloana >= TFoaieCitita::ColoanePastrate)
        throw gresita();
    const TFoaieCitita& foaie = Foaia();
    std::vector<TCelulaExcel> celule;
    celule.reserve(size_t(ultimul - primul + 1));
    for (int rand = primul; rand <= ultimul; ++rand)
        celule.push_back(foaie.Celula(rand, coloana));
    return celule;
}

std::unique_ptr<TRegistruDeCalcul> DeschideRegistru(const QString& fisier) {
    QFile f(fisier);
    if (!f.open(QIODevice::ReadOnly))
        throw Eroare(QStringLiteral("Nu pot deschide fisierul \"%1\": %2")
                         .arg(QDir::toNativeSeparators(fisier), f.errorString()));
    if (f.size() == 0)
        throw Eroare(MesajFisierGol(fisier));
    // A 70 MB file reports 70 against 64: the shift by 20 turns bytes into whole megabytes,
    // rounding down.
    if (f.size() > MarimeMaximaParte)
        FisierDeteriorat(fisier, QStringLiteral("fisierul are %1 MB, mai mult decat %2 MB")
                                     .arg(f.size() >> 20)
                                     .arg(MarimeMaximaParte >> 20));
    // peek leaves the read position at the start, so readAll below still takes the whole file. A
    // zip is passed on by name, since its reader opens the file itself.
    const QByteArray inceput = f.peek(8);
    if (inceput.startsWith("PK\x03\x04") || inceput.startsWith("PK\x05\x06"))
        return DeschideArhiva(fisier);
    QByteArray continut = f.readAll();
    // A short read is reported as damage rather than handing a truncated file to a reader.
    if (continut.size() != f.size())
        FisierDeteriorat(fisier, QStringLiteral("citirea s-a oprit dupa %1 octeti: %2")
                                     .arg(continut.size())
                                     .arg(f.errorString()));
    static const QByteArray SemnaturaOle("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    if (inceput == SemnaturaOle)
        return DeschideXls(fisier, std::move(continut));
    // Anything without either signature, even a binary file, falls through to the text reader.
    return DeschideCsv(fisier, continut);
}
