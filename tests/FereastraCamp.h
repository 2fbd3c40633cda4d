#pragma once

#include "layout/EditorTextFormular.h"

#include <QApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// Acts on the "Informatii camp" window once a click has shown it; `actiune` closes it.
inline void LaFereastraCamp(std::function<void(TEditorTextFormular&)> actiune) {
    QTimer::singleShot(0, qApp, [actiune = std::move(actiune)] {
        auto* fereastra = qobject_cast<TEditorTextFormular*>(QApplication::activeModalWidget());
        if (!fereastra) {
            ADD_FAILURE() << "fereastra \"Informatii camp\" nu este deschisa";
            return;
        }
        actiune(*fereastra);
    });
}
