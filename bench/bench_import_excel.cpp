// The Excel import run: 999 worksheet rows with every student field mapped, into an empty
// database (every student created) and again over the same students (every one found by its
// CNP), each row its own transaction, with the database's forced writes on. The sheet is an
// .xlsx written here and read the way the wizard reads it; its reading is timed apart.
// Prints the median of five runs (or as many as the argument says) of each, each run on a fresh
// database, and the cost per row.

#include "app/cil/PluginuriCIL.h"
#include "excel/ColoaneExcel.h"
#include "excel/ImportExcel.h"
#include "excel/RegistruDeCalcul.h"
#include "store/DM.h"
#include "store/Interogare.h"
#include "util/DosarProgram.h"
#include "util/Eroare.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <quazip.h>
#include <quazipfile.h>

namespace {
constexpr int Randuri = 999;

QString Cnp(int i) {
    static constexpr int ponderi[12] = {2, 7, 9, 1, 4, 6, 3, 5, 8, 2, 7, 9};
    const QString baza = QStringLiteral("%1%2%3%4%5")
                             .arg(i % 2 ? 1 : 2)
                             .arg(90 + i % 10)
                             .arg(i % 12 + 1, 2, 10, QChar(u'0'))
                             .arg(i % 28 + 1, 2, 10, QChar(u'0'))
                             .arg(12000 + i, 5, 10, QChar(u'0'));
    int suma = 0;
    for (int k = 0; k < 12; ++k)
        suma += (baza[k].unicode() - u'0') * ponderi[k];
    return baza + QString::number(suma % 11 == 10 ? 1 : suma % 11);
}

void ScrieParte(QuaZip& zip, const QString& nume, const QByteArray& continut) {
    QuaZipFile parte(&zip);
    if (!parte.open(QIODevice::WriteOnly, QuaZipNewInfo(nume)) ||
        parte.write(continut) != continut.size())
        throw Eroare(QStringLiteral("Nu pot scrie ") + nume);
    parte.close();
}

// 999 students, the most the wizard reads (rows 1 to 999, so no header): name, first names,
// the whole name, the CNP as a number.
void ScrieFoaia(const QString& fisier) {
    QByteArray foaie = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"http://"
                       "schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    for (int i = 0; i < Randuri; ++i) {
        const QByteArray nume = "ȘTEFĂNESCU" + QByteArray::number(i);
        const QByteArray prenume = i % 2 ? "Ion Andrei" : "Ioana Maria";
        foaie += "<row r=\"" + QByteArray::number(i + 1) + "\"><c t=\"inlineStr\"><is><t>" + nume +
                 "</t></is></c><c t=\"inlineStr\"><is><t>" + prenume +
                 "</t></is></c><c t=\"inlineStr\"><is><t>" + nume + ' ' + prenume +
                 "</t></is></c><c><v>" + Cnp(i).toLatin1() + "</v></c></row>";
    }
    foaie += "</sheetData></worksheet>";
    QuaZip zip(fisier);
    if (!zip.open(QuaZip::mdCreate))
        throw Eroare(QStringLiteral("Nu pot crea ") + fisier);
    ScrieParte(zip, QStringLiteral("[Content_Types].xml"), "<Types/>");
    ScrieParte(zip, QStringLiteral("xl/workbook.xml"),
               "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
               "relationships\"><sheets><sheet name=\"Elevi\" sheetId=\"1\" r:id=\"rId1\"/>"
               "</sheets></workbook>");
    ScrieParte(zip, QStringLiteral("xl/_rels/workbook.xml.rels"),
               "<Relationships><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats."
               "org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/"
               "sheet1.xml\"/></Relationships>");
    ScrieParte(zip, QStringLiteral("xl/worksheets/sheet1.xml"), foaie);
    zip.close();
}

TListaColoaneExcel FoaiaCitita(const QString& fisier) {
    auto registru = DeschideRegistru(fisier);
    registru->SelecteazaFoaia(0);
    TListaColoaneExcel coloane;
    CitesteFoaia(*registru, coloane);
    return coloane;
}

// Every student field of the certificate that gets a page of the wizard.
std::vector<TMapareCamp> Mapari() {
    const auto mapare = [](const char* camp, TModSursa mod, const char* coloana) {
        TMapareCamp m;
        m.CodCamp =
            QStringLiteral("CertificatAbsolvireCicluInfLiceu.FATA.") + QString::fromLatin1(camp);
        m.Mod = mod;
        m.Coloana = QString::fromLatin1(coloana);
        m.TextFete = QStringLiteral("a");
        m.TextBaieti = QStringLiteral("ul");
        return m;
    };
    return {mapare("C_NUME_L1", TModSursa::Coloana, "A"),
            mapare("C_NUME_L2", TModSursa::ADouaParte, "C"),
            mapare("A_NUME", TModSursa::Coloana, "C"),
            mapare("C_ABREVIERE", TModSursa::DinCnp, "")};
}

double Median(std::vector<double> valori) {
    std::sort(valori.begin(), valori.end());
    return valori[valori.size() / 2];
}

// The floor: as many transactions, each writing one value of one student and committing, the
// least a row can cost with forced writes.
double Podea() {
    int id = 0;
    {
        TCitire citire(DM().Tr());
        TInterogare primul(QStringLiteral("SELECT MIN(ID_ELEVI) FROM ELEVI"));
        primul.Executa();
        primul.Urmator();
        id = primul.Valoare(0).toInt();
    }
    QElapsedTimer ceas;
    ceas.start();
    for (int i = 0; i < Randuri; ++i) {
        TScriere scriere(DM().Tr());
        TInterogare(QStringLiteral("UPDATE \"DATE\" SET VALOARE_TEXT=:VAL WHERE ID_ELEVI=:ID AND "
                                   "COD_CAMP='C_NUME_L1'"))
            .Param(QStringLiteral("VAL"), QString::number(i))
            .Param(QStringLiteral("ID"), id)
            .Executa();
        scriere.Confirma();
    }
    return ceas.nsecsElapsed() / 1e6;
}

double Import(const TListaColoaneExcel& coloane, int asteptatCreati) {
    TImportDinExcel import(coloane, QStringLiteral("D"), Mapari());
    QElapsedTimer ceas;
    ceas.start();
    const TRezumatImport rezumat = import.Ruleaza();
    const double ms = ceas.nsecsElapsed() / 1e6;
    if (rezumat.Creati != asteptatCreati || rezumat.Creati + rezumat.Actualizati != Randuri ||
        !rezumat.Sarite.empty() || !rezumat.CnpInvalid.empty())
        throw Eroare(QStringLiteral("Importul nu a preluat ce trebuia: ") + rezumat.Text());
    return ms;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicatie(argc, argv);
    // The number of runs may be given as the only argument.
    const int Repetari = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    try {
        InregistreazaPluginuriCIL();
        QTemporaryDir foi;
        const QString fisier = foi.filePath(QStringLiteral("elevi.xlsx"));
        ScrieFoaia(fisier);
        std::vector<double> citire, gol, peste, podea;
        bool fortate = true;
        TListaColoaneExcel coloane;
        for (int i = 0; i < Repetari; ++i) {
            QElapsedTimer ceas;
            ceas.start();
            coloane = FoaiaCitita(fisier);
            citire.push_back(ceas.nsecsElapsed() / 1e6);
            if (coloane.NumarRanduri() != Randuri)
                throw Eroare(QStringLiteral("Foaia are %1 randuri").arg(coloane.NumarRanduri()));

            QTemporaryDir dosar;
            for (const char* nume : {"BLANK.FDB", "CIL2009.binprof"})
                QFile::copy(QStringLiteral(CERTALIV_DIR_PROGRAM "/") + nume,
                            dosar.filePath(QString::fromLatin1(nume)));
            SeteazaDosarProgram(dosar.path());
            TDM dm;
            {
                TCitire citireFw(DM().Tr());
                TInterogare fw(QStringLiteral("SELECT MON$FORCED_WRITES FROM MON$DATABASE"));
                fw.Executa();
                fortate = fortate && fw.Urmator() && fw.Valoare(0).toInt() == 1;
            }
            gol.push_back(Import(coloane, Randuri));
            peste.push_back(Import(coloane, 0));
            podea.push_back(Podea());
        }
        std::printf("forced writes: %s; %d rows, %d fields mapped, median of %d runs\n",
                    fortate ? "on" : "OFF", Randuri, int(Mapari().size()), Repetari);
        std::printf("%-40s %10s %12s %8s\n", "", "total ms", "ms per row", "x floor");
        const double msPodea = Median(podea);
        const auto rand = [msPodea](const char* ce, double ms) {
            std::printf("%-40s %10.0f %12.2f %8.2f\n", ce, ms, ms / Randuri, ms / msPodea);
        };
        rand("reading the .xlsx sheet", Median(citire));
        rand("import into an empty database", Median(gol));
        rand("import over the same students", Median(peste));
        rand("floor: one value written and committed", msPodea);
        if (!fortate) {
            std::fprintf(stderr, "the database does not have forced writes on\n");
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
