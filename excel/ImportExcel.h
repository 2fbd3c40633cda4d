#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TListaColoaneExcel;

// Where a field's value comes from, in the order the field page lists the choices.
enum class TModSursa {
    Coloana,    // a worksheet column
    Constanta,  // one text for every student
    DinCnp,     // a text for girls or one for boys, by the CNP's first digit
    PrimaParte, // the part of a column's text before its first space
    ADouaParte, // the part after it
};

// The first (or second) part of a name: the text trimmed and split at its first space, both
// parts trimmed; a text without a space is all first part.
QString ParteaNumelui(const QString& text, bool aDoua);
// Whether a CNP is a boy's: first digit 1 or 5 (born 1900-1999 or 2000-2099), 3 or 7.
bool CnpDeBaiat(const QString& cnp);

// How one field of a student is filled from a worksheet row.
struct TMapareCamp {
    QString CodCamp; // FORMULAR.PAGINA.CAMP
    TModSursa Mod = TModSursa::Coloana;
    QString Coloana; // the column letter, for Coloana, PrimaParte and ADouaParte
    QString Constanta;
    QString TextFete;
    QString TextBaieti;
    bool Sarit = false; // nothing is written

    QString Valoare(const TListaColoaneExcel& coloane, int rand, const QString& cnp) const;
};

// What an import run did, for the secretary.
struct TRezumatImport {
    struct TRand {
        int RandFoaie = 0;
        QString Motiv;
    };

    int Randuri = 0;     // rows offered
    int Prelucrate = 0;  // rows gone through before the run ended
    int Creati = 0;      // students created
    int Actualizati = 0; // students found by their CNP and updated
    bool Oprit = false;  // stopped by the user
    std::vector<TRand> Sarite;
    std::vector<TRand> CnpInvalid; // imported, but their CNP fails the check

    QString Text() const;
};

// The import run: every worksheet row with a CNP finds its student by that CNP or creates one
// with an empty value for every student field, then writes every field mapped; each row is its
// own transaction, so a failure undoes its row only and the rows before it stay written. A
// composed field of the profile that is not mapped and stays empty gets its parts joined (the
// name on one line), and a student without a school gets the only one there is.
class TImportDinExcel {
public:
    TImportDinExcel(const TListaColoaneExcel& coloane, QString literaCnp,
                    std::vector<TMapareCamp> mapari);

    // After each row: the rows done and their number; false stops the run there.
    std::function<bool(int facute, int total)> Progres;

    // "NU exista CNP in profil diploma!" and "UPS: nu pot identifica CNP-ul" before anything is
    // written; a failure on a row rolls that row back and stops, naming the row.
    TRezumatImport Ruleaza();

private:
    const TListaColoaneExcel& coloane_;
    QString literaCnp_;
    std::vector<TMapareCamp> mapari_;
};
