/*
 * Test fixtures for the store: a TEST profile class and a tables class with ELEVI and SCOALA,
 * registered once per process, plus a temporary program folder holding BLANK.FDB and a binary
 * profile file, plus SQL helpers over the data module. TDosarProgramTest writes the profile before
 * pointing the program folder at itself, and TProfilTest reads that file each time the profile
 * class creates a list.
 */
#include "AjutorStore.h"

#include "profile/Registru.h"
#include "profile/Tabele.h"
#include "store/Interogare.h"
#include "util/DosarProgram.h"
#include "util/FluxValori.h"

#include <QFile>
#include <QHash>
#include <gtest/gtest.h>

namespace {
// Per-table list templates set by SeteazaSablonTabel and read by the test profile class.
QHash<QString, QString>& SabloaneTabel() {
    static QHash<QString, QString> sabloane;
    return sabloane;
}

class TProfilTest : public TListaLiniiProfilDiploma {
public:
    // Reads from the current program folder, so a TDosarProgramTest must be alive with its profile
    // written before this is constructed.
    TProfilTest() { IncarcaDinFisier(DosarProgram() + QStringLiteral("/TEST.binprof")); }
};

class TClasaProfilTest : public TClasaProfilDiploma {
public:
    QString NumeClasa() const override { return QStringLiteral("TProfilTest"); }
    std::unique_ptr<TListaLiniiProfilDiploma> Create() const override {
        return std::make_unique<TProfilTest>();
    }
    QString NumeProfil() const override { return QStringLiteral("TEST"); }
    QString ListaCampuriElev() const override { return QStringLiteral("{F.P.NUME} / {F.P.CNP}"); }
    QString ListaCampuriTabel(const QString& tabel) const override {
        // An override for the table wins, and an empty but non-null template counts as one.
        return SabloaneTabel().contains(tabel) ? SabloaneTabel().value(tabel)
                                               : TClasaProfilDiploma::ListaCampuriTabel(tabel);
    }
};

class TTabeleTest : public TListaLiniiTabel {
public:
    TTabeleTest() {
        AdaugaTabel(QStringLiteral("ELEVI"), QString());
        AdaugaTabel(QStringLiteral("SCOALA"), QStringLiteral("{F.P.SCOALA}"));
    }
};

class TClasaTabeleTest : public TClasaTabele {
public:
    QString NumeClasa() const override { return QStringLiteral("TTabeleTest"); }
    std::unique_ptr<TListaLiniiTabel> Create() const override {
        return std::make_unique<TTabeleTest>();
    }
};
} // namespace

void InregistreazaClaseleDeTest() {
    static const TClasaProfilTest profil;
    static const TClasaTabeleTest tabele;
    // The objects are static so they stay alive for the process, and the lambda runs only on the
    // first call, so every TDosarProgramTest can call this without registering twice.
    static const bool inregistrate = [] {
        InregistreazaProfil(profil);
        InregistreazaTabele(tabele);
        return true;
    }();
    Q_UNUSED(inregistrate);
}

void SeteazaSablonTabel(const QString& tabel, const QString& sablon) {
    // Only a null string removes the override: QString() resets, while "" stores an empty
    // template.
    if (sablon.isNull())
        SabloaneTabel().remove(tabel);
    else
        SabloaneTabel().insert(tabel, sablon);
}

TLinieProfilDiploma LinieTest(const QString& camp, const QString& asociatCu,
                              const QString& similarCu, const QString& onorez, const QString& tip) {
    TLinieProfilDiploma linie;
    linie.COD_FORMULAR = FormularTest;
    linie.COD_PAGINA = PaginaTest;
    linie.COD_CAMP = camp;
    linie.SIMILAR_CU = similarCu;
    linie.ONOREZ_SIMILAR = onorez;
    // For camp "NUME" the label is "[Grup]NUME"; FORMULA and COD_LINIE keep their defaults.
    linie.ETICHETA_EDITOR = QStringLiteral("[Grup]") + camp;
    linie.VIZIBIL = QStringLiteral("DA");
    linie.TIP_DE_DATE = tip;
    linie.ASOCIAT_CU = asociatCu;
    linie.GRUP = QStringLiteral("Grup");
    linie.ORDINE = 10;
    linie.LATIME_SUGERATA = 100;
    return linie;
}

TDosarProgramTest::TDosarProgramTest(const std::vector<TLinieProfilDiploma>& linii, bool cuBlank) {
    InregistreazaClaseleDeTest();
    // Each step throws std::runtime_error on failure, and the program folder is switched only
    // after the profile file exists.
    if (!dosar_.isValid())
        throw std::runtime_error("no temporary folder");
    if (cuBlank && !QFile::copy(QStringLiteral(CERTALIV_DIR_PROGRAM "/BLANK.FDB"),
                                Cale(QStringLiteral("BLANK.FDB"))))
        throw std::runtime_error("BLANK.FDB is missing from the build");
    ScrieProfil(linii);
    SeteazaDosarProgram(dosar_.path());
}

TDosarProgramTest::~TDosarProgramTest() {
    // Runs before dosar_ is destroyed, so the program folder is cleared before the temporary
    // folder is removed.
    SeteazaDosarProgram(QString());
}

QString TDosarProgramTest::Cale(const QString& nume) const {
    return dosar_.filePath(nume);
}

void TDosarProgramTest::ScrieProfil(const std::vector<TLinieProfilDiploma>& linii) const {
    TScriitorValori scriitor;
    // The sequence of writes is the whole file layout: a name, an integer 0, the line count, then
    // for each line an integer 0, eleven texts in this fixed order, ORDINE, LATIME_SUGERATA and
    // COD_LINIE.
    scriitor.ScrieText(QStringLiteral("test"));
    scriitor.ScrieIntreg(0);
    scriitor.ScrieIntreg(int(linii.size()));
    for (const TLinieProfilDiploma& l : linii) {
        scriitor.ScrieIntreg(0);
        for (const QString* text :
             {&l.COD_FORMULAR, &l.COD_PAGINA, &l.COD_CAMP, &l.SIMILAR_CU, &l.ONOREZ_SIMILAR,
              &l.ETICHETA_EDITOR, &l.FORMULA, &l.VIZIBIL, &l.TIP_DE_DATE, &l.ASOCIAT_CU, &l.GRUP})
            scriitor.ScrieText(*text);
        scriitor.ScrieIntreg(l.ORDINE);
        scriitor.ScrieIntreg(l.LATIME_SUGERATA);
        scriitor.ScrieText(l.COD_LINIE);
    }
    QFile fisier(Cale(QStringLiteral("TEST.binprof")));
    // Truncate lets a test call this again to replace the profile; a short write counts as a
    // failure.
    if (!fisier.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        fisier.write(scriitor.Date()) != scriitor.Date().size())
        throw std::runtime_error("cannot write TEST.binprof");
}

std::vector<std::vector<QVariant>> Randuri(const QString& sql) {
    // Reads inside a read transaction; each row becomes a vector with one QVariant per column, in
    // column order.
    TCitire citire(DM().Tr());
    TInterogare interogare(sql);
    interogare.Executa();
    std::vector<std::vector<QVariant>> randuri;
    while (interogare.Urmator()) {
        std::vector<QVariant> rand;
        for (int i = 0; i < interogare.NumarColoane(); ++i)
            rand.push_back(interogare.Valoare(i));
        randuri.push_back(std::move(rand));
    }
    return randuri;
}

QVariant Scalar(const QString& sql) {
    const auto randuri = Randuri(sql);
    // No rows, or a first row without columns, gives a null QVariant.
    if (randuri.empty() || randuri[0].empty())
        return {};
    return randuri[0][0];
}

void ExecutaSiConfirma(const QString& sql) {
    TScriere scriere(DM().Tr());
    TInterogare(sql).Executa();
    // The commit is reached only when the statement ran without throwing.
    scriere.Confirma();
}
