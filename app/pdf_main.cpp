// certaliv-pdf: the certificates of one, several or all students as one PDF file, filled and
// printed exactly as the program prints them.

#include "app/ButonFormular.h"
#include "app/ListaElevi.h"
#include "app/TiparireElevi.h"
#include "app/VerificareTiparire.h"
#include "app/cil/PluginuriCIL.h"
#include "app/cil/PrintCertificatForm.h"
#include "layout/FormularDePrintat.h"
#include "layout/ParticularizareTextArea.h"
#include "print/TiparirePagina.h"
#include "profile/ProfilDiploma.h"
#include "profile/Registru.h"
#include "settings/ConfigurareBazaDeDate.h"
#include "store/DM.h"
#include "store/Interogare.h"
#include "util/Cuvinte.h"
#include "util/Eroare.h"
#include "util/Memorie.h"
#include "util/Mesaje.h"
#include "util/Semnale.h"
#include "util/Traduceri.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QPrinter>
#include <QTextStream>
#include <cstdio>

namespace {
// Newlines become spaces so every message stays on one stderr line: "a\nb" prints as
// "certaliv-pdf: a b".
void Scrie(const QString& text) {
    std::fprintf(stderr, "certaliv-pdf: %s\n", qPrintable(QString(text).replace(u'\n', u' ')));
}

// Margins default to 0 mm; Iesire stays empty when Verifica is set.
struct TOptiuni {
    QStringList Cnp;
    double StangaMm = 0.0;
    double SusMm = 0.0;
    bool Roteste = false;
    bool Verifica = false;
    QString Iesire;
    QString Baza;
};

// --help and unknown options are handled inside QCommandLineParser::process, which ends the
// process; every other bad combination throws Eroare.
TOptiuni CitesteOptiuni(const QApplication& aplicatie) {
    QCommandLineParser linie;
    linie.setApplicationDescription(QStringLiteral(
        "Scrie certificatele elevilor din baza de date Certaliv intr-un fisier PDF, cate o "
        "pagina A4 asezata pe lat pentru fiecare, exact cum se tiparesc pe formular.\n"
        "Fara --cnp se scriu toti elevii, in ordinea din lista elevilor."));
    linie.addHelpOption();
    linie.addOption({QStringLiteral("cnp"),
                     QStringLiteral("Elevul cu acest cod numeric personal; repetati optiunea "
                                    "pentru mai multi elevi, scrisi in ordinea data."),
                     QStringLiteral("CNP")});
    linie.addOption({QStringLiteral("margins"),
                     QStringLiteral("Marginile din stanga si de sus, in milimetri, cu \".\" ca "
                                    "separator zecimal (implicit 0,0), in limitele care tin "
                                    "textul pe foaie."),
                     QStringLiteral("STANGA,SUS")});
    linie.addOption(
        {QStringLiteral("rotate"), QStringLiteral("Intoarce fiecare pagina cu 180 de grade.")});
    linie.addOption(
        {QStringLiteral("verifica"),
         QStringLiteral("Verifica certificatele in loc sa le scrie, cum le verifica programul "
                        "inainte de tiparire: afiseaza ce nu este in regula, cate un rand "
                        "pentru fiecare problema, si iese cu 1 cand a gasit ceva, cu 0 cand "
                        "totul este in regula. Atunci nu se da FISIER.pdf.")});
    linie.addOption(
        {QStringLiteral("baza"),
         QStringLiteral("Baza de date de pe un server Firebird, ca SERVER[/PORT]:CALE (CALE "
                        "poate fi un alias). Utilizatorul si parola se iau din ISC_USER si "
                        "ISC_PASSWORD cand sunt date, altfel din setarile programului. Fara "
                        "--baza se foloseste baza aleasa in fereastra \"Baza de date\" a "
                        "programului."),
         QStringLiteral("SERVER[/PORT]:CALE")});
    linie.addPositionalArgument(QStringLiteral("FISIER.pdf"), QStringLiteral("Fisierul de scris."));
    linie.process(aplicatie);

    TOptiuni optiuni;
    optiuni.Cnp = linie.values(QStringLiteral("cnp"));
    optiuni.Roteste = linie.isSet(QStringLiteral("rotate"));
    optiuni.Verifica = linie.isSet(QStringLiteral("verifica"));
    optiuni.Baza = linie.value(QStringLiteral("baza"));
    if (linie.isSet(QStringLiteral("margins"))) {
        const QStringList margini = linie.value(QStringLiteral("margins")).split(u',');
        bool okStanga = false, okSus = false;
        if (margini.size() == 2) {
            optiuni.StangaMm = margini[0].trimmed().toDouble(&okStanga);
            optiuni.SusMm = margini[1].trimmed().toDouble(&okSus);
        }
        if (!okStanga || !okSus)
            throw Eroare(QStringLiteral("--margins asteapta doua numere, de exemplu 1.5,0"));
    }
    const QStringList pozitionale = linie.positionalArguments();
    // With --verifica no file may be named; otherwise exactly one positional argument is required.
    if (optiuni.Verifica) {
        if (!pozitionale.isEmpty())
            throw Eroare(QStringLiteral("--verifica nu scrie nici un fisier (vezi --help)"));
        return optiuni;
    }
    if (pozitionale.size() != 1)
        throw Eroare(QStringLiteral("dati un singur fisier de iesire (vezi --help)"));
    optiuni.Iesire = pozitionale.first();
    return optiuni;
}

// The check before printing, on standard output: one line per problem. Exit code 1 when
// anything was found.
int Verifica(TPrintCertificatCicluInferiorForm& fereastra, const std::vector<int>& elevi) {
    // Problems are counted one by one and students by distinct IdElev, so three problems on two
    // students report three problems on two of all the students checked.
    const std::vector<TProblemaTiparire> probleme =
        VerificaElevi(fereastra, elevi, TPrintCertificatCicluInferiorForm::CampuriFacultative());
    QSet<int> cuProbleme;
    QTextStream iesire(stdout);
    for (const TProblemaTiparire& problema : probleme) {
        iesire << problema.Elev << ": " << problema.Text << '\n';
        cuProbleme.insert(problema.IdElev);
    }
    const QString elevii =
        Cantitate(int(elevi.size()), QStringLiteral("un elev"), QStringLiteral("elevi"));
    if (probleme.empty())
        iesire << QStringLiteral("Nici o problema la %1.").arg(elevii) << '\n';
    else
        iesire << QStringLiteral("%1 la %2 din %3.")
                      .arg(Cantitate(int(probleme.size()), QStringLiteral("O problema"),
                                     QStringLiteral("probleme")),
                           QString::number(cuProbleme.size()), elevii)
               << '\n';
    iesire.flush();
    return probleme.empty() ? 0 : 1;
}

// The database --baza names, or the one of the settings; a server's user and password from the
// engine's own ISC_USER and ISC_PASSWORD when set.
TBazaDeDate BazaAleasa(const QString& baza) {
    const TBazaDeDate setari = CitesteBazaDeDate();
    // Without --baza and with a local database in the settings, the settings are returned as they
    // are and ISC_USER and ISC_PASSWORD are not read.
    if (baza.isEmpty() && !setari.PeServer)
        return setari;
    TBazaDeDate aleasa = setari;
    // A --baza value replaces the settings record except for the user and password, which are
    // carried over before the environment may override them.
    if (!baza.isEmpty()) {
        try {
            aleasa = BazaDinText(baza);
        } catch (const Eroare& e) {
            // Parse errors are thrown again with the option's name in front.
            throw Eroare(QStringLiteral("--baza: ") + e.Mesaj());
        }
        aleasa.Utilizator = setari.Utilizator;
        aleasa.Parola = setari.Parola;
    }
    // A non-empty ISC_USER or ISC_PASSWORD wins over both the settings and the --baza record.
    if (!qEnvironmentVariableIsEmpty("ISC_USER"))
        aleasa.Utilizator = qEnvironmentVariable("ISC_USER");
    if (!qEnvironmentVariableIsEmpty("ISC_PASSWORD"))
        aleasa.Parola = qEnvironmentVariable("ISC_PASSWORD");
    return aleasa;
}

// The students with the given codes, in the order given; the code is the profile's first field
// of type CNP, as the student editor and the import use it.
std::vector<int> EleviDupaCnp(const QStringList& coduri) {
    TCitire citire(DM().Tr());
    TInterogare camp(QStringLiteral("SELECT COD_FORMULAR, COD_PAGINA, COD_CAMP FROM PROFIL_DIPLOMA "
                                    "WHERE TIP_DE_DATE = 'CNP'"));
    camp.Executa();
    // Only the first row is used; if several fields have type CNP, the one taken is whichever the
    // database returns first.
    if (!camp.Urmator())
        throw Eroare(QStringLiteral("profilul diplomei nu are nici un camp de tip CNP"));
    const QString formular = camp.Text(QStringLiteral("COD_FORMULAR"));
    const QString pagina = camp.Text(QStringLiteral("COD_PAGINA"));
    const QString cod = camp.Text(QStringLiteral("COD_CAMP"));
    const std::vector<int> toti = IdElevi();
    const QStringList valori = DM().ValoriElevi({formular, pagina, cod}, toti);
    QHash<QString, int> dupaCnp;
    // Values are trimmed before indexing; two students with the same code leave only the later one
    // in IdElevi order, since insert replaces the earlier entry.
    for (size_t i = 0; i < toti.size(); ++i)
        dupaCnp.insert(valori[qsizetype(i)].trimmed(), toti[i]);
    std::vector<int> chei;
    // Requested codes are trimmed too; the first unknown code ends the run, and a code given twice
    // yields its student twice.
    for (const QString& cnp : coduri) {
        const auto gasit = dupaCnp.constFind(cnp.trimmed());
        if (gasit == dupaCnp.cend())
            throw Eroare(QStringLiteral("nici un elev nu are CNP-ul %1").arg(cnp));
        chei.push_back(*gasit);
    }
    return chei;
}
} // namespace

int main(int argc, char** argv) {
    PastreazaMemoriaEliberata();
    // A command-line tool: no display is needed to lay out and print the page.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // stderr carries the tool's own one-line messages only, not the toolkit's notes.
    qInstallMessageHandler([](QtMsgType tip, const QMessageLogContext&, const QString& text) {
        // Debug, info and warning messages are dropped.
        if (tip == QtCriticalMsg || tip == QtFatalMsg)
            Scrie(text);
    });
    QApplication aplicatie(argc, argv);
    QApplication::setApplicationName(QStringLiteral("certaliv-pdf"));
    // --help and the parser's own messages in Romanian, as the window program speaks.
    IncarcaTraducerileQt(aplicatie);
    // No one is there to answer a message box: say it on stderr and answer no.
    InlocuiesteMesaje(
        [](QWidget*, QMessageBox::Icon, const QString& text, QMessageBox::StandardButtons butoane) {
            Scrie(text);
            // Boxes that offer No get No; every other box gets Ok.
            return butoane.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
        });
    // Ctrl-C and SIGTERM end the run between two pages, the partial file removed.
    OpresteLaSemnal();
    // Called at chosen points, after the database opens and before each page, so a signal becomes
    // TIesireProgram and its exit code through the catch below.
    const auto opresteLaSemnal = [] {
        if (SemnalPrimit())
            throw TIesireProgram(CodIesireLaSemnal());
    };
    try {
        const TOptiuni optiuni = CitesteOptiuni(aplicatie);
        // What can be refused is refused before any work: the output file, the margins.
        if (!optiuni.Verifica)
            CaleIesirePdf(optiuni.Iesire);
        InregistreazaPluginuriCIL();
        TPrintCertificatCicluInferiorForm fereastra;
        const TLimiteMargini limite = LimiteMargini(*fereastra.FormularDePrintat1);
        try {
            // Margins are checked against the limits of the print form and read in the C locale,
            // matching the "." separator parsed above.
            limite.VerificaStanga(optiuni.StangaMm, QLocale::c());
            limite.VerificaSus(optiuni.SusMm, QLocale::c());
        } catch (const Eroare& e) {
            throw Eroare(QStringLiteral("--margins: ") + e.Mesaj());
        }

        // The data module lives until the end of the try block, covering the lookups, the check
        // and the writing.
        const auto dm = std::make_unique<TDM>(BazaAleasa(optiuni.Baza));
        opresteLaSemnal();
        const std::vector<int> elevi =
            optiuni.Cnp.isEmpty() ? IdElevi() : EleviDupaCnp(optiuni.Cnp);
        // Empty only without --cnp, since EleviDupaCnp either returns one student per code or
        // throws.
        if (elevi.empty())
            throw Eroare(QStringLiteral("nu exista nici un elev in baza de date"));

        // Without the text-area adjustments the pages would not print as the program prints them.
        if (const TListaParticularizareTextArea& lista = ListaParticularizari();
            !lista.EroareCitire().isEmpty())
            throw Eroare(QStringLiteral("nu pot citi fisierul de particularizari \"%1\": %2")
                             .arg(lista.NumeFisier(), lista.EroareCitire()));

        if (optiuni.Verifica)
            return Verifica(fereastra, elevi);

        // Progress lines only for more than five students.
        const bool cuProgres = elevi.size() > 5;
        TTiparireElevi tiparire(fereastra, *fereastra.FormularDePrintat1, elevi);
        ScriePdfElevi(tiparire, optiuni.Iesire, QStringLiteral("Diploma de examen national - fata"),
                      optiuni.Roteste, optiuni.StangaMm, optiuni.SusMm, [&](size_t facute) {
                          opresteLaSemnal();
                          // Every 50th page and the last: with 120 students the lines read 50, 100
                          // and 120 of 120.
                          if (cuProgres && facute > 0 &&
                              (facute % 50 == 0 || facute == elevi.size()))
                              Scrie(QStringLiteral("%1 din %2").arg(facute).arg(elevi.size()));
                      });
    } catch (const TIesireProgram& iesire) {
        // Carries the signal's exit code or the code the program chose.
        return iesire.Cod();
    } catch (const std::exception& e) {
        Scrie(MesajExceptie(e));
        return 1;
    }
    return 0;
}
