#pragma once

#include <QAbstractItemModel>
#include <QApplication>
#include <QStringList>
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

// The texts a list shows in its first column, top to bottom.
inline QStringList TexteAratate(const QAbstractItemModel& model) {
    QStringList texte;
    for (int i = 0; i < model.rowCount(); ++i)
        texte << model.index(i, 0).data().toString();
    return texte;
}
