#include "Ajutor.h"
#include "AjutorFerestre.h"
#include "DateCertificat.h"
#include "MasuraPdf.h"
#include "app/Aplicatie.h"
#include "app/ButonFormular.h"
#include "app/CertalivMain.h"
#include "app/ListaElevi.h"
#include "app/Pornire.h"
#include "app/cil/PluginuriCIL.h"
#include "app/cil/PrintCertificatForm.h"
#include "app/cil/SplashCIL.h"
#include "controls/AboutSplash.h"
#include "controls/ErImage.h"
#include "entry/AdaugaElev.h"
#include "profile/Registru.h"
#include "settings/InfoGlobal.h"
#include "settings/RegistruUtilizator.h"
#include "store/DM.h"
#include "util/DosarProgram.h"
#include "util/Versiune.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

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
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own application object, with its general error handler.
    TAplicatie aplicatie(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
