#include "Ajutor.h"
#include "AjutorImagini.h"
#include "controls/AboutSplash.h"
#include "controls/ErImage.h"
#include "controls/GenericSplashForm.h"
#include "controls/ResursaExterna.h"
#include "util/DosarProgram.h"
#include "util/Versiune.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
// A picture 80 x 50: a transparent border of 10 pixels around an opaque card, one half-opaque
// row under it, like the shipped pictures' shadows.
QImage Poza() {
    QImage imagine(80, 50, QImage::Format_ARGB32);
    imagine.fill(Qt::transparent);
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 70; ++x)
            imagine.setPixel(x, y, qRgba(200, 40, 40, 255));
    for (int x = 10; x < 70; ++x)
        imagine.setPixel(x, 40, qRgba(255, 255, 255, 100));
    return imagine;
}

// A splash window on a picture of the temporary program folder, with a hide panel and a plain
// panel of its own.
class SplashDeTest : public TGenericSplashForm {
public:
    explicit SplashDeTest(const QString& indicativ)
        : TGenericSplashForm(indicativ) {
        HidePanel_VerBox->setGeometry(12, 30, 40, 8);
        // Partly over the transparent border.
        HidePanel_Buton =
            AdaugaPanou(QStringLiteral("hidePANEL_Buton"), QRect(60, 2, 18, 12), new QWidget);
        AltPanou = AdaugaPanou(QStringLiteral("Panou"), QRect(20, 20, 5, 5), new QWidget);
        FormCreate();
    }
    QFrame* HidePanel_Buton;
    QFrame* AltPanou;
    int Clicuri = 0;

protected:
    void ClicPeImagine() override { ++Clicuri; }
};

class Splash : public ::testing::Test {
protected:
    Splash() {
        SeteazaDosarProgram(dosar_.path());
        ScrieFisierResurse(
            dosar_.filePath(QStringLiteral("Test.re")),
            {{QStringLiteral("png"), TipResursa::Png, CodificaImagine(Poza(), "PNG")},
             {QStringLiteral("jpg"), TipResursa::Jpeg, CodificaImagine(Poza(), "JPEG")}});
    }
    ~Splash() override {
        SeteazaDosarProgram(QString());
        TGenericSplashForm::SeteazaTranslucenta(std::nullopt);
    }

    QTemporaryDir dosar_;
    MesajeInregistrate mesaje_;
};

void Mouse(QWidget* tinta, QEvent::Type tip, QPoint ecran, Qt::MouseButtons butoane) {
    QMouseEvent eveniment(tip, QPointF(tinta->mapFromGlobal(ecran)), QPointF(ecran), Qt::LeftButton,
                          butoane, Qt::NoModifier);
    QApplication::sendEvent(tinta, &eveniment);
}

// Presses on `tinta` at `de`, moves to `la` and lets go.
void Trage(QWidget* tinta, QPoint de, QPoint la) {
    Mouse(tinta, QEvent::MouseButtonPress, de, Qt::LeftButton);
    Mouse(tinta, QEvent::MouseMove, (de + la) / 2, Qt::LeftButton);
    Mouse(tinta, QEvent::MouseMove, la, Qt::LeftButton);
    Mouse(tinta, QEvent::MouseButtonRelease, la, Qt::NoButton);
}

TEST_F(Splash, DoarPeDesktopulCompusSauTranslucida) {
    for (const bool translucid : {false, true}) {
        TGenericSplashForm::SeteazaTranslucenta(translucid);
        SplashDeTest splash(QStringLiteral("/nu/exista/Test.re:png"));
        EXPECT_TRUE(mesaje_.Texte.isEmpty()) << mesaje_.Texte.join(u'\n');
        EXPECT_EQ(splash.Translucid(), translucid);
        EXPECT_EQ(splash.testAttribute(Qt::WA_TranslucentBackground), translucid);
        EXPECT_EQ(splash.size(), QSize(80, 50));
        EXPECT_EQ(splash.Image1->geometry(), QRect(0, 0, 80, 50));
        // The shape: the opaque and half-opaque pixels, and the hide panels whole, so their
        // controls stay visible and clickable.
        EXPECT_EQ(splash.mask(), TGenericSplashForm::FormaImagine(Poza()) +
                                     splash.HidePanel_Buton->geometry() +
                                     splash.HidePanel_VerBox->geometry());
        EXPECT_TRUE(splash.mask().contains(QPoint(40, 40)));
        EXPECT_FALSE(splash.mask().contains(QPoint(40, 45)));
        // Hide panels blend into the picture; other panels keep their frame.
        for (QFrame* panou : {splash.HidePanel_Buton, splash.HidePanel_VerBox}) {
            EXPECT_EQ(panou->frameShape(), QFrame::NoFrame) << panou->objectName();
            EXPECT_FALSE(panou->autoFillBackground());
        }
        EXPECT_EQ(splash.AltPanou->frameShape(), QFrame::Panel);
        EXPECT_EQ(splash.RzLabel1->text(), QStringLiteral("Ver ") + VersiuneProgram());
        // Translucent, the picture shows as it is; otherwise composed over the desktop, so the
        // half-opaque row is a blend and nothing is transparent.
        const QImage aratata = splash.Image1->Imagine();
        EXPECT_EQ(aratata.hasAlphaChannel(), translucid);
        EXPECT_EQ(aratata.pixel(20, 20), qRgb(200, 40, 40));
        if (!translucid) {
            EXPECT_GT(qRed(aratata.pixel(20, 40)), 0);
            EXPECT_LT(qRed(aratata.pixel(20, 40)), 255);
        }
    }
}

TEST_F(Splash, TragereaMutaDoarFereastraTranslucida) {
    for (const bool translucid : {false, true}) {
        TGenericSplashForm::SeteazaTranslucenta(translucid);
        SplashDeTest splash(QStringLiteral("Test.re:png"));
        splash.move(100, 100);
        const QPoint inceput = splash.Image1->mapToGlobal(QPoint(30, 20));
        Trage(splash.Image1, inceput, inceput + QPoint(25, -15));
        EXPECT_EQ(splash.pos(), translucid ? QPoint(125, 85) : QPoint(100, 100));
        EXPECT_EQ(splash.Clicuri, 0);
        // A click without a move is a click, on the picture or on a label.
        Trage(splash.RzLabel1, splash.RzLabel1->mapToGlobal(QPoint(1, 1)),
              splash.RzLabel1->mapToGlobal(QPoint(2, 1)));
        EXPECT_EQ(splash.Clicuri, 1);
    }
}

TEST_F(Splash, FaraImaginePngFereastraRamaneDreptunghiulara) {
    TGenericSplashForm::SeteazaTranslucenta(true);
    const struct {
        QString indicativ;
        QString mesaj;
    } cazuri[] = {
        {QStringLiteral("Lipsa.re:png"),
         QStringLiteral("Nu gasesc imaginea ferestrei: resursa externa \"Lipsa.re:png\".")},
        {QStringLiteral("Test.re:jpg"), QStringLiteral("Imaginea ferestrei trebuie sa fie PNG: "
                                                       "resursa externa \"Test.re:jpg\".")},
        {QStringLiteral("Test.re:lipsa"),
         QStringLiteral("Nu am gasit resursa \"lipsa\" in fisierul\r\n") +
             dosar_.filePath(QStringLiteral("Test.re"))},
    };
    for (const auto& caz : cazuri) {
        mesaje_.Texte.clear();
        SplashDeTest splash(caz.indicativ);
        EXPECT_EQ(mesaje_.Texte, QStringList{caz.mesaj});
        EXPECT_EQ(splash.size(), QSize(400, 260));
        EXPECT_TRUE(splash.mask().isEmpty());
        EXPECT_FALSE(splash.Translucid());
        EXPECT_FALSE(splash.testAttribute(Qt::WA_TranslucentBackground));
        EXPECT_EQ(splash.HidePanel_Buton->frameShape(), QFrame::Panel);
    }
}

TEST_F(Splash, ShowModalPanaLaRezultat) {
    SplashDeTest splash(QStringLiteral("Test.re:png"));
    QWidget alta;
    alta.show();
    bool altaActiva = false;
    QTimer::singleShot(20, &splash, [&] {
        altaActiva = splash.isVisible() && alta.isEnabled();
        splash.SetModalResult(7);
    });
    EXPECT_EQ(splash.ShowModal(), 7);
    EXPECT_TRUE(altaActiva);
    EXPECT_FALSE(splash.isVisible());
    // Closing the window answers 3; it is shown afresh and waits again.
    QTimer::singleShot(20, &splash, [&] { splash.close(); });
    EXPECT_EQ(splash.ShowModal(), RezultatSplash::Inchis);
    EXPECT_FALSE(splash.testAttribute(Qt::WA_QuitOnClose));
    // A result given while it already shows ends the next ShowModal at once.
    splash.show();
    splash.SetModalResult(RezultatSplash::Ok);
    EXPECT_EQ(splash.ShowModal(), RezultatSplash::Ok);
}

TEST_F(Splash, DespreCuVersiuneComponenteSiOk) {
    TGenericSplashForm::SeteazaTranslucenta(true);
    // The shipped picture: the panels lie on the places drawn for them.
    ASSERT_TRUE(QFile::copy(QStringLiteral(CERTALIV_DIR_PROGRAM "/Comun.re"),
                            dosar_.filePath(QStringLiteral("Comun.re"))));
    TAboutSplash despre(QStringLiteral("<b>Qt</b>: GNU LGPL versiunea 3"));
    EXPECT_TRUE(mesaje_.Texte.isEmpty()) << mesaje_.Texte.join(u'\n');
    EXPECT_EQ(despre.RzLabel1->text(), QStringLiteral("Ver ") + VersiuneProgram());
    EXPECT_EQ(despre.Componente->text(), QStringLiteral("<b>Qt</b>: GNU LGPL versiunea 3"));
    // Laid out as shown.
    despre.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QImage poza = despre.Image1->Imagine();
    for (const QWidget* control :
         std::initializer_list<const QWidget*>{despre.Ok, despre.RzLabel1, despre.Componente}) {
        const QRect loc(control->mapTo(&despre, QPoint(0, 0)), control->size());
        EXPECT_TRUE(despre.mask().contains(loc)) << control->objectName();
        // On the opaque card, never over its transparent border.
        for (const QPoint colt :
             {loc.topLeft(), loc.topRight(), loc.bottomLeft(), loc.bottomRight()})
            EXPECT_EQ(qAlpha(poza.pixel(colt)), 255) << control->objectName();
    }
    QTimer::singleShot(20, &despre, [&] { QTest::mouseClick(despre.Ok, Qt::LeftButton); });
    EXPECT_EQ(despre.ShowModal(), RezultatSplash::Ok);
    QTimer::singleShot(20, &despre, [&] { QTest::keyClick(&despre, Qt::Key_Escape); });
    EXPECT_EQ(despre.ShowModal(), RezultatSplash::Ok);
}
} // namespace
