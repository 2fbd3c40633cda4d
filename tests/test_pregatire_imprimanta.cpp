/*
 * Tests the printer set-up wizard, the settings it saves, the choice of current printer and the
 * insert-paper prompt. The fixture points the settings store at a file in a temporary folder,
 * switches to the Romanian locale and installs a PDF-backed printer system; TearDown restores all
 * three. Each modal window is driven from a zero-delay timer started just before its modal call,
 * so the answers run inside that window's own loop. The results are read back from the settings,
 * from the raw store file and from the messages captured by MesajeInregistrate.
 */
#include "Ajutor.h"
#include "ImprimantePdf.h"
#include "print/Imprimanta.h"
#include "print/InsertPaper.h"
#include "print/PrintWiz.h"
#include "print/SetariImprimanta.h"
#include "settings/RegistruUtilizator.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {
class Pregatire : public ::testing::Test {
protected:
    // The store file is set first, so no settings object made during the test reads or writes the
    // user's real store.
    void SetUp() override {
        SeteazaFisierRegistru(dosar.filePath(QStringLiteral("registru.reg")));
        // Margins are shown and parsed with this locale, so the decimal mark is a comma, as the
        // margin tests expect.
        QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
        Imprimante({QStringLiteral("Birou A4"), QStringLiteral("Laser, etaj 2")});
    }
    void TearDown() override {
        // A default printer system goes back in, so later tests never reach printers whose files
        // lay in this fixture's folder, which QTemporaryDir deletes.
        InlocuiesteSistemImprimante(std::make_unique<TSistemImprimante>());
        SeteazaFisierRegistru(QString());
        QLocale::setDefault(QLocale::c());
    }
    // The printer system moves into InlocuiesteSistemImprimante, so `pdf` stays a borrowed pointer
    // that is valid only until the next replacement.
    void Imprimante(const QStringList& nume) {
        auto sistem = std::make_unique<ImprimantePdf>(dosar.path(), nume);
        pdf = sistem.get();
        InlocuiesteSistemImprimante(std::move(sistem));
    }
    // A store never written has no file; open() then fails and the result is empty, which the
    // "nothing written" checks count as a pass.
    QString Registru() const {
        QFile f(dosar.filePath(QStringLiteral("registru.reg")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir dosar;
    ImprimantePdf* pdf = nullptr;
};

// The wizard's answers, one field per page that needs one. The defaults are the first printer,
// RadioSus, normal orientation, the same side and the first line option. `alimentare` picks the
// button from the wizard it is given, because the buttons exist only once a wizard does.
struct Raspunsuri {
    int imprimanta = 0;
    QRadioButton* (*alimentare)(TPrintWiz&) = [](TPrintWiz& w) {
        return w.RadioSus;
    };
    bool normala = true;
    bool opusa = false;
    int linii = 0;
};

// Answers the wizard page by page, stopping at `opresteLa` when given (cancelled, unless told
// to leave it open there).
void Raspunde(TPrintWiz& w, const Raspunsuri& r, int opresteLa = -1, bool renunta = true) {
    // The cap of 20 steps ends the loop if the wizard never closes or stops moving forward; it
    // also ends as soon as the wizard hides after being accepted or rejected.
    for (int pas = 0; pas < 20 && w.isVisible(); ++pas) {
        const int pagina = w.PaginaCurenta();
        // The stop is checked before the page is answered, so a cancelled run leaves that page
        // unanswered.
        if (pagina == opresteLa) {
            if (renunta)
                w.Renunt->click();
            return;
        }
        // Pages not listed need no answer here and are only moved past with Inainte.
        switch (pagina) {
        case 0:
            w.ListaImprimante->setCurrentItem(w.ListaImprimante->topLevelItem(r.imprimanta));
            break;
        case 1:
            r.alimentare(w)->setChecked(true);
            break;
        case 4:
            (r.normala ? w.RadioNormala : w.RadioRasturnata)->setChecked(true);
            break;
        case 7:
            (r.opusa ? w.RadioOpusa : w.RadioAceeasi)->setChecked(true);
            break;
        case 9:
            w.RadioLinii[size_t(r.linii)]->setChecked(true);
            break;
        }
        w.Inainte->click();
    }
}

// The zero timer fires only after Executa has entered its modal loop, so Raspunde acts on a shown
// wizard; the QDialog result is returned.
int RuleazaVrajitorul(const Raspunsuri& r, int opresteLa = -1) {
    TPrintWiz w;
    QTimer::singleShot(0, &w, [&] { Raspunde(w, r, opresteLa); });
    return w.Executa();
}

TEST_F(Pregatire, VrajitorulAnulatNuScrieNimic) {
    // These are pages on the RadioInterna path, which goes from page 1 straight to page 3, as
    // InapoiUrmeazaDrumulParcurs also shows.
    for (int pagina : {0, 1, 3, 4, 5, 6, 7, 8, 9, 13}) {
        Raspunsuri r;
        r.alimentare = [](TPrintWiz& w) {
            return w.RadioInterna;
        };
        EXPECT_EQ(RuleazaVrajitorul(r, pagina), QDialog::Rejected) << pagina;
        // The settings live under the "all" value, so its absence in the file means the cancel
        // wrote nothing.
        EXPECT_FALSE(Registru().contains(QStringLiteral("\"all\""))) << pagina;
    }
}

TEST_F(Pregatire, VrajitorulTerminatPastreazaMarginile) {
    {
        // The block ends this object's life before the wizard runs; the reads that follow show
        // these margins and the page-0 choice were kept in the store.
        TAllStuffReg setari;
        setari.StangaFata = 1.5;
        setari.SusFata = 0.5;
        setari.SeteazaOglindesc(0, QStringLiteral("N"));
    }
    Raspunsuri prima;
    prima.imprimanta = 1;
    prima.opusa = true;
    prima.linii = 2;
    // The wizard rewrites the printer, the feed mode and both mirror flags, while the margins and
    // the per-page choice set above come through unchanged.
    ASSERT_EQ(RuleazaVrajitorul(prima), QDialog::Accepted);
    {
        TAllStuffReg setari;
        EXPECT_TRUE(setari.Configurat);
        EXPECT_TRUE(setari.PartiOpuse);
        EXPECT_TRUE(setari.OglindaOrizontala);
        EXPECT_TRUE(setari.OglindaVerticala);
        EXPECT_EQ(setari.ModAlimentare, 1);
        EXPECT_EQ(setari.NumeImprimanta, QStringLiteral("Laser, etaj 2"));
        EXPECT_EQ(setari.IndexImprimanta, 1);
        EXPECT_EQ(setari.StangaFata, 1.5);
        EXPECT_EQ(setari.SusFata, 0.5);
        EXPECT_EQ(setari.Oglindesc(0), QStringLiteral("N"));
    }
    Raspunsuri aDoua;
    aDoua.alimentare = [](TPrintWiz& w) {
        return w.RadioInterna;
    };
    aDoua.normala = false;
    aDoua.linii = 3;
    // A second completed run overwrites the first one's answers (feed 3, first printer, no
    // opposite sides), yet the left margin is still 1.5.
    ASSERT_EQ(RuleazaVrajitorul(aDoua), QDialog::Accepted);
    TAllStuffReg setari;
    EXPECT_FALSE(setari.PartiOpuse);
    EXPECT_FALSE(setari.OglindaOrizontala);
    EXPECT_TRUE(setari.OglindaVerticala);
    EXPECT_EQ(setari.ModAlimentare, 3);
    EXPECT_EQ(setari.NumeImprimanta, QStringLiteral("Birou A4"));
    EXPECT_EQ(setari.StangaFata, 1.5);
}

TEST_F(Pregatire, VrajitorulReparaSetariCareNuSeCitesc) {
    // The stored value is rejected when read (MesajulErorii returns a message). The wizard still
    // completes, shows exactly one message and saves fresh settings with a zero margin.
    TCheieRegistru(TAllStuffReg::CaleCheie())
        .ScrieText(QStringLiteral("all"), QStringLiteral("0,1,0,0,0,1,1.5,0,0,0,Birou A4,0"));
    EXPECT_NE(MesajulErorii([] { TAllStuffReg setari; }), QString());
    MesajeInregistrate mesaje;
    ASSERT_EQ(RuleazaVrajitorul(Raspunsuri()), QDialog::Accepted);
    EXPECT_EQ(mesaje.Texte.size(), 1);
    TAllStuffReg setari;
    EXPECT_TRUE(setari.Configurat);
    EXPECT_EQ(setari.ModAlimentare, 1);
    EXPECT_EQ(setari.StangaFata, 0.0);
}

TEST_F(Pregatire, InapoiUrmeazaDrumulParcurs) {
    TPrintWiz w;
    // The first printer is already selected when the wizard opens.
    EXPECT_EQ(w.ListaImprimante->currentItem()->text(0), QStringLiteral("Birou A4"));
    // Inapoi on the first page stays there.
    w.Inapoi->click();
    EXPECT_EQ(w.PaginaCurenta(), 0);
    w.Inainte->click();
    w.RadioInterna->setChecked(true);
    w.Inainte->click();
    EXPECT_EQ(w.PaginaCurenta(), 3);
    w.Inainte->click();
    EXPECT_EQ(w.PaginaCurenta(), 4);
    w.Inainte->click();
    EXPECT_EQ(w.PaginaCurenta(), 5);
    QList<int> inapoi;
    for (int i = 0; i < 4; ++i) {
        w.Inapoi->click();
        inapoi << w.PaginaCurenta();
    }
    // Going back retraces the pages visited: from 5 it goes 4, 3, 1, 0 and skips page 2, which the
    // internal feed never entered.
    EXPECT_EQ(inapoi, (QList<int>{4, 3, 1, 0}));
}

TEST_F(Pregatire, ImprimantaInregistrataDevineCurenta) {
    const struct {
        const char* inregistrata;
        const char* curenta;
    } cazuri[] = {{"Laser, etaj 2", "Laser, etaj 2"}, {"Disparuta", "Birou A4"}, {"", "Birou A4"}};
    for (const auto& caz : cazuri) {
        {
            TAllStuffReg setari;
            setari.NumeImprimanta = QString::fromUtf8(caz.inregistrata);
        }
        // A new run: the current printer is chosen again at its first use.
        Imprimante({QStringLiteral("Birou A4"), QStringLiteral("Laser, etaj 2")});
        EXPECT_EQ(NumeImprimantaCurenta(), QString::fromUtf8(caz.curenta)) << caz.inregistrata;
        // Only "Laser, etaj 2" starts with 'L', so it alone expects index 1.
        EXPECT_EQ(IndexImprimantaCurenta(), caz.curenta[0] == 'L' ? 1 : 0);
    }
}

TEST_F(Pregatire, FaraImprimanteVrajitorulNuPoateFiTerminat) {
    // With an empty printer list the warning shows and Inainte stays disabled, so no run can
    // finish.
    Imprimante({});
    TPrintWiz w;
    EXPECT_FALSE(w.FaraImprimante->isHidden());
    EXPECT_FALSE(w.Inainte->isEnabled());
}

// The dark pixels' box of the first page of a PDF, as fractions of the page.
QRectF CutieCerneala(const QString& pdf, const QString& dosar) {
    // pdftoppm renders the first page at 50 dpi, and -singlefile names the output prefix plus
    // ".png".
    const QString prefix = dosar + QStringLiteral("/pagina");
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), pdf, prefix});
    const QImage imagine(prefix + QStringLiteral(".png"));
    // If the tool is missing or fails there is no image, and the empty rectangle makes the
    // caller's checks fail.
    if (imagine.isNull())
        return {};
    // The bounds start inverted so the first dark pixel sets all four; pixels with a grey value
    // below 128 count as ink.
    int stanga = imagine.width(), sus = imagine.height(), dreapta = -1, jos = -1;
    for (int y = 0; y < imagine.height(); ++y)
        for (int x = 0; x < imagine.width(); ++x)
            if (qGray(imagine.pixel(x, y)) < 128) {
                stanga = std::min(stanga, x);
                dreapta = std::max(dreapta, x);
                sus = std::min(sus, y);
                jos = std::max(jos, y);
            }
    // The edges are inclusive, hence the +1. For example, ink from x 166 to 509 on a 677-wide
    // image gives left 166/677 and width (509+1−166)/677 = 344/677.
    return QRectF(double(stanga) / imagine.width(), double(sus) / imagine.height(),
                  double(dreapta + 1 - stanga) / imagine.width(),
                  double(jos + 1 - sus) / imagine.height());
}

TEST_F(Pregatire, FoaiaDeTestAreSageataUndeOPunProportiile) {
    TPrintWiz w;
    w.Inainte->click();
    w.RadioSus->setChecked(true);
    w.Inainte->click();
    // With RadioSus the wizard goes from page 1 to page 5.
    ASSERT_EQ(w.PaginaCurenta(), 5);
    w.Inainte->click();
    // Entering page 6 prints the test sheet to the current printer, which here is the PDF file of
    // "Birou A4".
    ASSERT_EQ(w.PaginaCurenta(), 6);
    EXPECT_EQ(w.ModAlimentare, 1);
    EXPECT_EQ(ImprimantaCurenta().docName(), QStringLiteral("Prima sageata"));
    EXPECT_EQ(ImprimantaCurenta().pageLayout().orientation(), QPageLayout::Portrait);

    // The outlined arrow: 344 x 661 of the 677 x 1073 sheet, centred.
    const QRectF cutie = CutieCerneala(pdf->Fisier(QStringLiteral("Birou A4")), dosar.path());
    // 0.01 of the width is about 7 of the 677 pixels across.
    const double toleranta = 0.01;
    EXPECT_NEAR(cutie.left(), 166.0 / 677, toleranta);
    EXPECT_NEAR(cutie.width(), 344.0 / 677, toleranta);
    EXPECT_NEAR(cutie.top(), 206.0 / 1073, toleranta);
    EXPECT_NEAR(cutie.height(), 661.0 / 1073, toleranta);
}

// Runs the prompt: `actiune` acts on it while it is shown; the prompt is then cancelled unless
// `actiune` closed it.
template <class F>
int Afiseaza(TInsertPaperForm& f, int pagina, double& stanga, double& sus, bool& roteste, F actiune,
             const TLimiteMargini& limite = {}) {
    // The action runs inside the prompt's modal loop; a prompt the action left open is rejected so
    // Afiseaza returns. `stanga`, `sus` and `roteste` are in/out values.
    QTimer::singleShot(0, &f, [&] {
        actiune();
        if (f.isVisible())
            f.reject();
    });
    return f.Afiseaza(pagina, stanga, sus, roteste, limite);
}

TEST_F(Pregatire, PromptulArataDiplomaDupaTabel) {
    const struct {
        int pagina;
        bool partiOpuse;
        const char* titlu;
        int normala, oglinda;
    } cazuri[] = {{0, false, "(1)", 3, 1},
                  {0, true, "(2)", 2, 4},
                  {1, false, "(3)", 2, 4},
                  {1, true, "(4)", 1, 3}};
    QWidget proprietar;
    // A call with an owner makes the shared prompt, and a later call without one returns that same
    // instance.
    TInsertPaperForm& prompt = InsertPaperForm(&proprietar);
    EXPECT_EQ(&InsertPaperForm(), &prompt);
    for (const auto& caz : cazuri) {
        TAllStuffReg setari;
        setari.PartiOpuse = caz.partiOpuse;
        setari.ModAlimentare = 2;
        double stanga = 0, sus = 0;
        bool roteste = false;
        int cuBifa = 0, faraBifa = 0;
        QString titlu;
        Afiseaza(prompt, caz.pagina, stanga, sus, roteste, [&] {
            titlu = prompt.windowTitle();
            // The box is cleared first, so the first click always checks it; click() emits clicked
            // as a user would, which setChecked() does not.
            prompt.CheckOglinda->setChecked(false);
            prompt.CheckOglinda->click();
            cuBifa = prompt.ImagineVizibila();
            prompt.CheckOglinda->click();
            faraBifa = prompt.ImagineVizibila();
        });
        EXPECT_EQ(titlu, QString::fromLatin1(caz.titlu));
        EXPECT_EQ(faraBifa, caz.normala) << caz.titlu;
        EXPECT_EQ(cuBifa, caz.oglinda) << caz.titlu;
    }
}

TEST_F(Pregatire, RotireaPropusaPanaCandUtilizatorulDecide) {
    QWidget proprietar;
    // A prompt of its own is used, separate from the shared instance.
    TInsertPaperForm prompt(&proprietar);
    const struct {
        int mod, pagina;
        bool bifata, sageataJos;
    } cazuri[] = {{1, 0, true, true},   {3, 0, true, true},  {2, 0, false, false},
                  {4, 0, false, false}, {1, 1, false, true}, {2, 1, true, false}};
    for (const auto& caz : cazuri) {
        // "*" marks both pages as not yet decided, so the prompt proposes the rotation itself.
        auto setari = std::make_unique<TAllStuffReg>();
        setari->ModAlimentare = quint8(caz.mod);
        setari->SeteazaOglindesc(0, QStringLiteral("*"));
        setari->SeteazaOglindesc(1, QStringLiteral("*"));
        double stanga = 0, sus = 0;
        // `roteste` starts opposite to the expected proposal, so the check afterwards shows the
        // prompt overwrote it.
        bool roteste = !caz.bifata;
        bool bifata = false, jos = false;
        Afiseaza(prompt, caz.pagina, stanga, sus, roteste, [&] {
            bifata = prompt.CheckOglinda->isChecked();
            jos = prompt.SageataInJos();
        });
        EXPECT_EQ(bifata, caz.bifata) << caz.mod << "/" << caz.pagina;
        EXPECT_EQ(jos, caz.sageataJos) << caz.mod;
        // Even cancelled, the choice is kept, and it wins from then on.
        EXPECT_EQ(roteste, caz.bifata);
        // The cancelled prompt still records its choice as "D" or "N" for that page.
        EXPECT_EQ(setari->Oglindesc(caz.pagina),
                  caz.bifata ? QStringLiteral("D") : QStringLiteral("N"));
        Afiseaza(prompt, caz.pagina, stanga, sus, roteste,
                 [&] { bifata = prompt.CheckOglinda->isChecked(); });
        EXPECT_EQ(bifata, caz.bifata);
        // Once the stored choice is flipped, the next prompt follows the store rather than its own
        // proposal.
        setari->SeteazaOglindesc(caz.pagina,
                                 caz.bifata ? QStringLiteral("N") : QStringLiteral("D"));
        Afiseaza(prompt, caz.pagina, stanga, sus, roteste,
                 [&] { bifata = prompt.CheckOglinda->isChecked(); });
        EXPECT_EQ(bifata, !caz.bifata);
    }
}

TEST_F(Pregatire, MarginileInFormaLocala) {
    QWidget proprietar;
    TInsertPaperForm prompt(&proprietar);
    TAllStuffReg setari;
    double stanga = 2.25, sus = 0;
    bool roteste = false;
    QString propuse;
    MesajeInregistrate mesaje;
    const int rezultat = Afiseaza(prompt, 0, stanga, sus, roteste, [&] {
        propuse = prompt.EditStanga->text();
        // The first QPushButton child is taken as the confirming button. The dot-form value is
        // refused with a message, and the prompt stays open.
        prompt.EditStanga->setText(QStringLiteral("1.5")); // not this locale's decimal mark
        prompt.EditSus->setText(QStringLiteral("0"));
        QTest::mouseClick(prompt.findChildren<QPushButton*>().at(0), Qt::LeftButton);
        EXPECT_TRUE(prompt.isVisible());
        prompt.EditStanga->setText(QStringLiteral("1,5"));
        QTest::mouseClick(prompt.findChildren<QPushButton*>().at(0), Qt::LeftButton);
    });
    EXPECT_EQ(propuse, QStringLiteral("2,25"));
    EXPECT_EQ(mesaje.Texte, QStringList{QStringLiteral("\"1.5\" nu este un numar.")});
    EXPECT_EQ(rezultat, QDialog::Accepted);
    EXPECT_EQ(stanga, 1.5);
    EXPECT_EQ(sus, 0.0);

    // Cancelled with a field that does not convert: the error comes after the choice is kept.
    setari.SeteazaOglindesc(0, QStringLiteral("*"));
    // The cancel still throws for the field that does not convert, yet the page-0 choice has
    // already left "*".
    const QString eroare = MesajulErorii([&] {
        Afiseaza(prompt, 0, stanga, sus, roteste,
                 [&] { prompt.EditSus->setText(QStringLiteral("x")); });
    });
    EXPECT_EQ(eroare, QStringLiteral("\"x\" nu este un numar."));
    EXPECT_NE(setari.Oglindesc(0), QStringLiteral("*"));
}
// Margins that are no number, infinite, or would put the text off the sheet are refused in the
// prompt, in Romanian and with the range; the prompt stays open with the field to mend.
TEST_F(Pregatire, MarginileInafaraFoiiSuntRefuzateInPrompt) {
    QWidget proprietar;
    TInsertPaperForm prompt(&proprietar);
    TAllStuffReg setari;
    // The limits are millimetres and appear in the messages with a comma as the decimal mark.
    TLimiteMargini limite;
    limite.StangaMin = -19.3;
    limite.StangaMax = 28.2;
    limite.SusMin = -76.9;
    limite.SusMax = 33.4;
    const QString stanga =
        QStringLiteral("Marginea stanga trebuie sa fie un numar de milimetri intre -19,3 si 28,2, "
                       "ca textul sa ramana pe foaie.");
    const QString sus =
        QStringLiteral("Marginea de sus trebuie sa fie un numar de milimetri intre -76,9 si 33,4, "
                       "ca textul sa ramana pe foaie.");
    const struct {
        const char *stanga, *sus;
        QString mesaj;
        bool susGresit;
    } cazuri[] = {
        {"nan", "0", stanga, false},
        {"inf", "0", stanga, false},
        {"1e300", "0", stanga, false},
        {"-1e9", "0", stanga, false},
        {"28,3", "0", stanga, false},
        {"abc", "0", QStringLiteral("\"abc\" nu este un numar."), false},
        {"0", "-inf", sus, true},
        {"0", "33,5", sus, true},
        {"1,5", "nan", sus, true},
        {"0", "", QStringLiteral("\"\" nu este un numar."), true},
    };
    for (const auto& caz : cazuri) {
        double st = 0, su = 0;
        bool roteste = false;
        MesajeInregistrate mesaje;
        bool deschis = false;
        bool focusCorect = false;
        const int rezultat = Afiseaza(
            prompt, 0, st, su, roteste,
            [&] {
                prompt.EditStanga->setText(QString::fromLatin1(caz.stanga));
                prompt.EditSus->setText(QString::fromLatin1(caz.sus));
                QTest::mouseClick(prompt.findChildren<QPushButton*>().at(0), Qt::LeftButton);
                // Visibility and focus are read after the refused click and before the fields are
                // mended: the focus must sit on the faulty field.
                deschis = prompt.isVisible();
                focusCorect =
                    prompt.focusWidget() == (caz.susGresit ? prompt.EditSus : prompt.EditStanga);
                // The exact limits are accepted, so both bounds are inclusive.
                prompt.EditStanga->setText(QStringLiteral("-19,3"));
                prompt.EditSus->setText(QStringLiteral("33,4"));
                QTest::mouseClick(prompt.findChildren<QPushButton*>().at(0), Qt::LeftButton);
            },
            limite);
        EXPECT_TRUE(deschis) << caz.stanga << " " << caz.sus;
        EXPECT_TRUE(focusCorect) << caz.stanga << " " << caz.sus;
        EXPECT_EQ(mesaje.Texte, QStringList{caz.mesaj}) << caz.stanga << " " << caz.sus;
        EXPECT_EQ(rezultat, QDialog::Accepted);
        EXPECT_EQ(st, -19.3);
        EXPECT_EQ(su, 33.4);
    }
}

// A store that cannot be written keeps the completed wizard open on its last page, every
// answer kept, and says why; the folder of the store lies under a file.
TEST_F(Pregatire, VrajitorulRamaneDeschisCandSetarileNuPotFiScrise) {
    // Per the comment above, the store path lies under a file, so writing the settings fails.
    const QString fisier = CaleNescriibila(dosar.path());
    SeteazaFisierRegistru(fisier);
    TPrintWiz w;
    MesajeInregistrate mesaje;
    bool deschis = false;
    int pagina = -1;
    QTimer::singleShot(0, &w, [&] {
        // Raspunde stops at the last page without cancelling; the extra Inainte then tries to
        // finish and save.
        Raspunde(w, Raspunsuri{}, 13, false);
        w.Inainte->click();
        deschis = w.isVisible();
        pagina = w.PaginaCurenta();
        w.Renunt->click();
    });
    EXPECT_EQ(w.Executa(), QDialog::Rejected);
    EXPECT_TRUE(deschis);
    EXPECT_EQ(pagina, 13);
    // The message quotes the full path of the store file.
    EXPECT_EQ(mesaje.Texte,
              QStringList{QStringLiteral("Setarile nu au putut fi salvate in fisierul \"%1\": o "
                                         "parte a caii nu este un dosar.")
                              .arg(fisier)});
}

} // namespace
