#include "Ajutor.h"
#include "AjutorFerestre.h"
#include "DateCertificat.h"
#include "MasuraPdf.h"
#include "app/Aplicatie.h"
#include "app/ButonFormular.h"
#include "app/CertalivMain.h"
#include "app/FereastraElevi.h"
#include "app/ListaElevi.h"
#include "app/Pornire.h"
#include "app/cil/PluginuriCIL.h"
#include "app/cil/PrintCertificatForm.h"
#include "app/cil/SplashCIL.h"
#include "controls/AboutSplash.h"
#include "controls/ErImage.h"
#include "entry/AdaugaElev.h"
#include "layout/EditorTextFormular.h"
#include "print/PrintWiz.h"
#include "profile/Registru.h"
#include "settings/InfoGlobal.h"
#include "settings/RegistruUtilizator.h"
#include "store/DM.h"
#include "util/DosarProgram.h"
#include "util/Semnale.h"
#include "util/Versiune.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <csignal>
#include <unistd.h>

namespace {
// A program folder holding what the program ships beside itself, in which the data module makes
// its database.
class DosarProgramTemporar {
public:
    DosarProgramTemporar() {
        for (const char* fisier : {"BLANK.FDB", "CIL2009.binprof", "CIL.bin", "CIL.re", "Comun.re"})
            EXPECT_TRUE(QFile::copy(QStringLiteral(CERTALIV_DIR_PROGRAM "/") + fisier,
                                    dosar_.filePath(QString::fromLatin1(fisier))));
        SeteazaDosarProgram(dosar_.path());
        SeteazaFisierRegistru(dosar_.filePath(QStringLiteral("registru.reg")));
    }
    QString Cale(const QString& nume) const { return dosar_.filePath(nume); }
    ~DosarProgramTemporar() {
        SeteazaDosarProgram(QString());
        SeteazaFisierRegistru(QString());
    }

private:
    QTemporaryDir dosar_;
};

// Each case runs in its own process under ctest, and all of them in one when run by hand.
void InregistreazaOData() {
    if (!ClasaProfil())
        InregistreazaPluginuriCIL();
}

TEST(Pornire, FereastraPrincipala) {
    DosarProgramTemporar dosar;
    InregistreazaOData();
    auto program = CreeazaProgramul();
    // The data module comes first and outlives the windows.
    ASSERT_TRUE(program->DM);
    EXPECT_TRUE(ExistaDM());
    EXPECT_TRUE(QFile::exists(DosarProgram() + QStringLiteral("/DB/CIL2009.FDB")));
    ASSERT_TRUE(program->FereastraPrincipala);
    EXPECT_EQ(program->FereastraPrincipala->windowTitle(), QStringLiteral("Certaliv"));
    // The default grade formats reach the user's settings at every start.
    EXPECT_EQ(TCheieRegistru(TInfoGlobal2005::CaleCheieGlobal())
                  .CitesteText(QStringLiteral("NotaDiploma")),
              QStringLiteral("NOTA/LITERE"));
    EXPECT_TRUE(program->FereastraPrincipala->Configurarenota1->isEnabled());
    EXPECT_TRUE(program->FereastraPrincipala->Configurareimprimanta2->isEnabled());
    program->FereastraPrincipala->show();
    EXPECT_TRUE(program->FereastraPrincipala->close());
    // Nothing of the start-up showed a splash: tests and certaliv-pdf start the same way.
    for (QWidget* fereastra : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<TGenericSplashForm*>(fereastra)) << fereastra->objectName();
}

TEST(Pornire, FaraEcranFaraSplash) {
    EXPECT_EQ(ArataSplashLaPornire(), nullptr);
}

TEST(Pornire, SplashulSeInchideLaPrimaBataieACeasului) {
    DosarProgramTemporar dosar;
    MesajeInregistrate mesaje;
    TSplashCIL splash;
    EXPECT_TRUE(mesaje.Texte.isEmpty()) << mesaje.Texte.join(u'\n');
    EXPECT_EQ(splash.Image1->IndicativER(), QStringLiteral("CIL.re:splash"));
    EXPECT_EQ(splash.size(), splash.Image1->Imagine().size());
    EXPECT_EQ(splash.RzLabel1->text(), QStringLiteral("Ver ") + VersiuneProgram());
    EXPECT_TRUE(splash.Timer1->isActive());
    EXPECT_EQ(splash.Timer1->interval(), 5000);
    EXPECT_EQ(splash.Timer1->Tag, 3);
    // The first tick ends it, though the count is not yet down.
    splash.Timer1->setInterval(30);
    EXPECT_EQ(splash.ShowModal(), 1);
    EXPECT_EQ(splash.Timer1->Tag, 2);
    EXPECT_FALSE(splash.isVisible());
    splash.Timer1Timer();
    EXPECT_TRUE(splash.Timer1->isActive());
    splash.Timer1Timer();
    EXPECT_FALSE(splash.Timer1->isActive());
    // A click closes it before its time.
    TSplashCIL clic;
    QTimer::singleShot(20, &clic, [&] { QTest::mouseClick(clic.Image1, Qt::LeftButton); });
    EXPECT_EQ(clic.ShowModal(), 3);
}

TEST(Pornire, DespreNoiAscundeFereastraPrincipalaCatTimpArataDespre) {
    DosarProgramTemporar dosar;
    InregistreazaOData();
    MesajeInregistrate mesaje;
    auto program = CreeazaProgramul();
    TCertalivMain& principala = *program->FereastraPrincipala;
    principala.show();
    ASSERT_TRUE(principala.Desprenoi1->isEnabled());
    QString componente;
    bool principalaAscunsa = false;
    QTimer::singleShot(50, [&] {
        for (QWidget* fereastra : QApplication::topLevelWidgets())
            if (auto* despre = qobject_cast<TAboutSplash*>(fereastra);
                despre && despre->isVisible()) {
                componente = despre->Componente->text();
                principalaAscunsa = !principala.isVisible();
                despre->Ok->click();
            }
    });
    principala.Desprenoi1->trigger();
    EXPECT_TRUE(principalaAscunsa);
    EXPECT_TRUE(principala.isVisible());
    EXPECT_TRUE(mesaje.Texte.isEmpty()) << mesaje.Texte.join(u'\n');
    for (const char* parte :
         {"Qt 6", "GNU LGPL versiunea 3", "Firebird 3", "Initial Developer's Public License 1.0",
          "QuaZip", "GNU LGPL 2.1", "SIL Open Font License 1.1"})
        EXPECT_TRUE(componente.contains(QLatin1String(parte))) << parte;
    EXPECT_TRUE(principala.close());
}

// A whole run as main() makes it, from a folder holding only what ships beside the program: a
// student added through the editor, the certificate saved as a PDF from its window, the program
// closed from its main window and everything it made freed.
TEST(Pornire, ORulareIntreagaDeLaDosarGol) {
    DosarProgramTemporar dosar;
    InregistreazaOData();
    MesajeInregistrate mesaje;
    auto program = CreeazaProgramul();
    TCertalivMain& principala = *program->FereastraPrincipala;
    const QString pdf = dosar.Cale(QStringLiteral("certificat.pdf"));

    QTimer::singleShot(0, &principala, [&] {
        LaFereastra<TAdaugaElev>([](TAdaugaElev& fereastra) {
            CompleteazaEditor(*fereastra.Editor, ElevComplet(QStringLiteral("1940512123452"),
                                                             QStringLiteral("POPESCU")));
            fereastra.BtnOkClick();
        });
        principala.ListaElevi->RzBitBtn1->click();
        principala.ListaElevi->VT->setCurrentIndex(principala.ListaElevi->VT->model()->index(0, 0));
        LaFereastra<TPrintCertificatCicluInferiorForm>([&](TPrintCertificatCicluInferiorForm& f) {
            LaFereastra<QFileDialog>([&](QFileDialog& dialog) {
                // Typed as the user would: selectFile() leaves the name alone once the name box
                // has the focus.
                dialog.setDirectory(QFileInfo(pdf).path());
                dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                    ->setText(QFileInfo(pdf).fileName());
                static_cast<QDialog&>(dialog).accept(); // protected in QFileDialog
            });
            // A new database has no school: the check says so, and the PDF is saved anyway.
            LaFereastra<TFereastraElevi>(
                [](TFereastraElevi& verificare) { verificare.ButonDa->click(); });
            f.ButonPdf->click();
            f.reject();
        });
        principala.ListaElevi->ButoaneDocumente[0]->click();
        principala.close();
    });
    // A step that went wrong leaves a modal window open: end the loop rather than hang.
    QTimer::singleShot(120000, qApp, [] {
        ADD_FAILURE() << "the run did not end";
        QApplication::exit(2);
    });
    principala.show();
    EXPECT_EQ(QApplication::exec(), 0) << mesaje.Texte.join(u'|');
    program.reset();

    const std::vector<TCuvantPdf> cuvinte = CuvintePdf(pdf);
    EXPECT_TRUE(std::any_of(cuvinte.begin(), cuvinte.end(), [](const TCuvantPdf& c) {
        return c.Text == u"POPESCU";
    })) << mesaje.Texte.join(u'|');
}

// A widget whose click handler fails like any handler of the program may.
class ButonCareEsueaza : public QPushButton {
public:
    ButonCareEsueaza() {
        ConecteazaComanda(this, &QPushButton::clicked, this,
                          [] { throw Eroare(QStringLiteral("Va rog selectati un elev!")); });
    }
};

TEST(Pornire, EroareaUnuiHandlerEsteAratataSiFereastraRamane) {
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("Certaliv"));

    MesajeInregistrate mesaje;
    ButonCareEsueaza buton;
    buton.show();
    QTest::mouseClick(&buton, Qt::LeftButton);
    EXPECT_EQ(mesaje.Texte, QStringList{QStringLiteral("Va rog selectati un elev!")});
    EXPECT_TRUE(buton.isVisible());
    QTest::mouseClick(&buton, Qt::LeftButton);
    EXPECT_EQ(mesaje.Texte.size(), 2);
}
// Every question's default (Enter) and Escape answer is the safe one, and standard buttons speak
// Romanian.
TEST(Pornire, IntrebarileAuRaspunsulSigurImplicitSiButoaneRomanesti) {
    const struct {
        QMessageBox::StandardButtons butoane;
        QMessageBox::StandardButton sigur;
        QStringList texte;
    } cazuri[] = {
        {QMessageBox::Ok, QMessageBox::NoButton, {QStringLiteral("Ok")}},
        {QMessageBox::Yes | QMessageBox::No,
         QMessageBox::No,
         {QStringLiteral("Da"), QStringLiteral("Nu")}},
        {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         QMessageBox::Cancel,
         {QStringLiteral("Da"), QStringLiteral("Nu"), QStringLiteral("Renunt")}},
    };
    for (const auto& caz : cazuri) {
        const auto cutie =
            CreeazaCutieMesaj(nullptr, QMessageBox::Question,
                              QStringLiteral("Doriti sa stergeti elevul: X"), caz.butoane);
        QStringList texte;
        for (QAbstractButton* buton : cutie->buttons())
            texte << buton->text();
        texte.sort();
        QStringList asteptate = caz.texte;
        asteptate.sort();
        EXPECT_EQ(texte, asteptate);
        if (caz.sigur == QMessageBox::NoButton)
            continue;
        EXPECT_EQ(cutie->defaultButton(), cutie->button(caz.sigur));
        EXPECT_EQ(cutie->escapeButton(), cutie->button(caz.sigur));
        // The real box, answered with Enter and with Escape.
        for (const Qt::Key tasta : {Qt::Key_Return, Qt::Key_Escape}) {
            LaFereastra<QMessageBox>(
                [tasta](QMessageBox& deschisa) { QTest::keyClick(&deschisa, tasta); });
            EXPECT_EQ(ArataMesaj(nullptr, QMessageBox::Question, QStringLiteral("?"), caz.butoane),
                      caz.sigur);
        }
    }
}

// The toolkit's own texts the program shows are Romanian: standard buttons, the file dialog,
// the context menu of a text box.
TEST(Pornire, TexteleToolkituluiSuntRomanesti) {
    const struct {
        const char *context, *sursa, *traducere;
    } cazuri[] = {
        {"QPlatformTheme", "Cancel", "Renunt"},   {"QPlatformTheme", "&Yes", "&Da"},
        {"QPlatformTheme", "&No", "&Nu"},         {"QPlatformTheme", "OK", "Ok"},
        {"QFileDialog", "Look in:", "Cauta in:"}, {"QFileDialog", "&Save", "&Salveaza"},
        {"QLineEdit", "&Paste", "&Lipeste"},
    };
    for (const auto& caz : cazuri)
        EXPECT_EQ(QCoreApplication::translate(caz.context, caz.sursa),
                  QString::fromUtf8(caz.traducere))
            << caz.sursa;

    QFileDialog dialog(nullptr, QStringLiteral("Salveaza PDF"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList texte;
    for (const QLabel* eticheta : dialog.findChildren<QLabel*>())
        texte << eticheta->text();
    for (const QAbstractButton* buton : dialog.findChildren<QAbstractButton*>())
        texte << buton->text() << buton->toolTip();
    for (const char* englezesc : {"Look in:", "File &name:", "Files of type:", "&Save", "Cancel",
                                  "Back", "Create New Folder"})
        EXPECT_FALSE(texte.contains(QString::fromLatin1(englezesc))) << englezesc;
    EXPECT_TRUE(texte.contains(QStringLiteral("Cauta in:"))) << texte.join(u'|').toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Renunt"))) << texte.join(u'|').toStdString();

    QLineEdit camp;
    const std::unique_ptr<QMenu> meniu(camp.createStandardContextMenu());
    QStringList actiuni;
    for (const QAction* actiune : meniu->actions())
        if (!actiune->isSeparator())
            actiuni << actiune->text().section(u'\t', 0, 0);
    EXPECT_EQ(actiuni, (QStringList{QStringLiteral("&Anuleaza"), QStringLiteral("&Refa"),
                                    QStringLiteral("&Taie"), QStringLiteral("&Copiaza"),
                                    QStringLiteral("&Lipeste"), QStringLiteral("Sterge"),
                                    QStringLiteral("Selecteaza tot")}));
}

// The windows' texts are spelled right: the printer wizard, the field window.
TEST(Pornire, TexteleFerestrelorFaraGreseli) {
    const auto texte = [](const QWidget& fereastra) {
        QStringList tot;
        for (const QLabel* eticheta : fereastra.findChildren<QLabel*>())
            tot << eticheta->text();
        for (const QAbstractButton* buton : fereastra.findChildren<QAbstractButton*>())
            tot << buton->text();
        return tot.join(u'\n');
    };
    const TPrintWiz vrajitor;
    const TEditorTextFormular informatii;
    const QString tot = texte(vrajitor) + u'\n' + texte(informatii);
    for (const char* gresit : {"aliemntarii", "liniii", "Majoritata", "orizonala", "de levul"})
        EXPECT_FALSE(tot.contains(QString::fromLatin1(gresit))) << gresit;
    for (const char* corect :
         {"posibilitatea alimentarii cu hartie manual", "doua linii în dreptul sagetii",
          "Majoritatea imprimantelor HP", "indiferent de elevul selectat"})
        EXPECT_TRUE(tot.contains(QString::fromUtf8(corect))) << corect;
}

// SIGTERM while a message is up, before the program's own loop runs: the message closes at once
// and the signal is known, so the program can end.
TEST(Pornire, SemnalulInchideMesajulDeLaPornire) {
    OpresteLaSemnal();
    QTimer::singleShot(100, [] { ::kill(::getpid(), SIGTERM); });
    QElapsedTimer ceas;
    ceas.start();
    ArataMesaj(nullptr, QMessageBox::Critical, QStringLiteral("Eroare la pornire"));
    EXPECT_LT(ceas.elapsed(), 5000);
    EXPECT_EQ(SemnalPrimit(), SIGTERM);
    EXPECT_EQ(CodIesireLaSemnal(), 143);
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    DateleUtilizatoruluiDeoparte();
    // The program's own application object, with its general error handler.
    TAplicatie aplicatie(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
