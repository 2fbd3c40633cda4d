/*
 * Reads a diploma profile file: a leading text, a version (0 or 1), a count of field lines each
 * preceded by a zero marker and, in version 1, a list of forms with their pages. Loading parses
 * into a separate list and replaces the current contents only after at least one line was read, so
 * a failed or empty read leaves the object as it was. It also holds the base profile class, whose
 * table template lookup goes through a function installed at run time.
 */
#include "profile/ProfilDiploma.h"

#include "util/FluxValori.h"

#include <QFile>

namespace {
const QString InvalidStream = QStringLiteral("Invalid stream");

void CitesteZero(TCititorValori& cititor, const QString& mesaj) {
    // The position is taken before reading, so the error points at the start of the bad marker.
    const qint64 pozitie = cititor.Pozitie();
    if (cititor.CitesteIntreg() != 0)
        throw EroareFlux(mesaj, pozitie);
}

TLinieProfilDiploma CitesteLinie(TCititorValori& cititor) {
    // Each record begins with a zero integer; any other value means the stream is out of step.
    CitesteZero(cititor, QStringLiteral("Invalid Stream!"));
    TLinieProfilDiploma linie;
    for (QString* text :
         {&linie.COD_FORMULAR, &linie.COD_PAGINA, &linie.COD_CAMP, &linie.SIMILAR_CU,
          &linie.ONOREZ_SIMILAR, &linie.ETICHETA_EDITOR, &linie.FORMULA, &linie.VIZIBIL,
          &linie.TIP_DE_DATE, &linie.ASOCIAT_CU, &linie.GRUP})
        *text = cititor.CitesteText();
    // The order is fixed: eleven texts, two integers, then the line code.
    linie.ORDINE = cititor.CitesteIntreg();
    linie.LATIME_SUGERATA = cititor.CitesteIntreg();
    linie.COD_LINIE = cititor.CitesteText();
    return linie;
}

TInfoFormularDiploma CitesteFormular(TCititorValori& cititor) {
    CitesteZero(cititor, InvalidStream);
    TInfoFormularDiploma formular;
    formular.Text1 = cititor.CitesteText();
    formular.Text2 = cititor.CitesteText();
    CitesteZero(cititor, InvalidStream);
    const qint32 pagini = cititor.CitesteIntreg();
    // A zero or negative page count reads no pages; the same holds for the line and form counts.
    for (qint32 i = 0; i < pagini; ++i) {
        CitesteZero(cititor, InvalidStream);
        TInfoPaginaFormularDiploma pagina;
        pagina.Text1 = cititor.CitesteText();
        pagina.Text2 = cititor.CitesteText();
        formular.Pagini.push_back(std::move(pagina));
    }
    return formular;
}
} // namespace

void TListaLiniiProfilDiploma::IncarcaDinFisier(const QString& cale) {
    QFile fisier(cale);
    if (!fisier.open(QIODevice::ReadOnly))
        throw Eroare(QStringLiteral("Cannot open file \"%1\". %2").arg(cale, fisier.errorString()));
    TCititorValori cititor(fisier.readAll());
    fisier.close();
    // The leading text is read and discarded.
    cititor.CitesteText();
    TListaLiniiProfilDiploma citit;
    // An error thrown here leaves linii_ and formulare_ untouched, since only citit is being
    // filled.
    citit.CitesteDin(cititor);
    // A profile without lines would empty the database's profile: it is a damaged file.
    if (citit.Count() == 0)
        throw Eroare(
            QStringLiteral("Profilul diplomei \"%1\" este deteriorat: nu are nici o linie.")
                .arg(cale));
    linii_ = std::move(citit.linii_);
    formulare_ = std::move(citit.formulare_);
}

void TListaLiniiProfilDiploma::CitesteDin(TCititorValori& cititor) {
    const qint64 pozitieVersiune = cititor.Pozitie();
    const qint32 versiune = cititor.CitesteIntreg();
    if (versiune != 0 && versiune != 1)
        throw EroareFlux(InvalidStream, pozitieVersiune);
    const qint32 numar = cititor.CitesteIntreg();
    linii_.clear();
    for (qint32 i = 0; i < numar; ++i)
        linii_.push_back(CitesteLinie(cititor));

    formulare_.clear();
    // Version 0 carries no forms, so formulare_ stays empty.
    if (versiune == 1) {
        CitesteZero(cititor, InvalidStream);
        const qint32 formulare = cititor.CitesteIntreg();
        for (qint32 i = 0; i < formulare; ++i)
            formulare_.push_back(CitesteFormular(cititor));
    }
}

QString ValoareCompusa(const QStringList& parti) {
    QStringList curate;
    for (const QString& parte : parti) {
        const QString curata = parte.trimmed();
        // One blank part empties the whole result, e.g. {" A ", "B"} gives "A B" but {"A", " "}
        // gives ""; an empty list gives "".
        if (curata.isEmpty())
            return {};
        curate << curata;
    }
    return curate.join(u' ');
}

std::unique_ptr<TListaLiniiProfilDiploma> TClasaProfilDiploma::Create() const {
    return std::make_unique<TListaLiniiProfilDiploma>();
}

QString TClasaProfilDiploma::ListaCampuriElev() const {
    // Always throws: the base class defines no student field list, and the message names the class
    // that lacks one.
    throw Eroare(QStringLiteral("Nu ai definit %1.ListaCampuriElev; Lista trebuie sa fie de tipul "
                                "\"{FORMULAR.PAG.CAMP} {FORMULAR.PAG.CAMP}\"")
                     .arg(NumeClasa()));
}

namespace {
FunctieSablonTabel& SablonTabelDeBaza() {
    // Null until InstaleazaSablonTabelDeBaza is called; until then ListaCampuriTabel throws.
    static FunctieSablonTabel functie = nullptr;
    return functie;
}
} // namespace

void InstaleazaSablonTabelDeBaza(FunctieSablonTabel functie) {
    SablonTabelDeBaza() = functie;
}

QString TClasaProfilDiploma::ListaCampuriTabel(const QString& tabel) const {
    if (!SablonTabelDeBaza())
        throw Eroare(QStringLiteral("Modulul de date nu a fost creat"));
    return SablonTabelDeBaza()(tabel);
}

const TClasaProfilDiploma& ClasaProfilDiplomaDeBaza() {
    // A function-local static, so a single shared instance is created on first use.
    static const TClasaProfilDiploma clasa;
    return clasa;
}
