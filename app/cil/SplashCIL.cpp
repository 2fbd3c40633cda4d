/*
 * Builds the program's start-up splash and shows it before the database work begins. Each timer
 * tick sets the modal result Ok, which ends a running ShowModal. ArataSplashLaPornire returns null
 * on the offscreen and minimal platforms; otherwise it shows the splash and handles events until
 * the window is exposed.
 */
#include "app/cil/SplashCIL.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QWindow>

TSplashCIL::TSplashCIL(QWidget* parinte)
    : TGenericSplashForm(QStringLiteral("CIL.re:splash"), parinte) {
    setObjectName(QStringLiteral("SplashCIL"));
    setWindowTitle(QStringLiteral("Certaliv"));
    resize(600, 380);
    // The place drawn for it in the picture (data/splash.svg).
    HidePanel_VerBox->setGeometry(436, 312, 120, 26);

    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(5000);
    // Three ticks: the handler lowers Tag by one each time and stops the timer once it reaches 0,
    // fifteen seconds after start.
    Timer1->Tag = 3;
    connect(Timer1, &QTimer::timeout, this, &TSplashCIL::Timer1Timer);
    Timer1->start();

    FormCreate();
}

void TSplashCIL::Timer1Timer() {
    --Timer1->Tag;
    if (Timer1->Tag <= 0)
        Timer1->stop();
    SetModalResult(RezultatSplash::Ok);
}

void TSplashCIL::ClicPeImagine() {
    close();
}

std::unique_ptr<TSplashCIL> ArataSplashLaPornire() {
    const QString platforma = QGuiApplication::platformName();
    if (platforma == QLatin1String("offscreen") || platforma == QLatin1String("minimal"))
        return nullptr;
    auto splash = std::make_unique<TSplashCIL>();
    splash->show();
    // Drawn on screen before the database work keeps the events waiting.
    QElapsedTimer asteptare;
    asteptare.start();
    // Waits at most about one second, handling events in slices of up to 20 ms.
    while (!(splash->windowHandle() && splash->windowHandle()->isExposed()) &&
           asteptare.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    splash->repaint();
    QCoreApplication::processEvents();
    return splash;
}
