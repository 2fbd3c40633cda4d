#pragma once

#include "controls/GenericSplashForm.h"

#include <QTimer>
#include <memory>

// The program's start-up splash: its picture for five seconds, or until a click.
class TSplashCIL : public TGenericSplashForm {
    Q_OBJECT
public:
    // A timer with the count its handler takes down.
    class TTimer : public QTimer {
    public:
        using QTimer::QTimer;
        int Tag = 0;
    };

    explicit TSplashCIL(QWidget* parinte = nullptr);

    TTimer* Timer1;
    // Ends the splash at the first tick; the timer stops once its count reaches 0.
    void Timer1Timer();

protected:
    void ClicPeImagine() override;
};

// Shows the start-up splash at once, so that the database starts behind it; none where there is
// no screen to show it on (tests, the command-line tool, an offscreen run).
std::unique_ptr<TSplashCIL> ArataSplashLaPornire();
