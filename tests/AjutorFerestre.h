#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

// Acts on the next modal window of type T once its own loop shows it.
template <class T> void LaFereastra(std::function<void(T&)> actiune) {
    auto* ceas = new QTimer(qApp);
    ceas->setInterval(10);
    QObject::connect(ceas, &QTimer::timeout, [ceas, actiune] {
        if (auto* fereastra = qobject_cast<T*>(QApplication::activeModalWidget())) {
            ceas->stop();
            ceas->deleteLater();
            actiune(*fereastra);
        }
    });
    ceas->start();
}
