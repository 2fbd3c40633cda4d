#pragma once

#include "controls/GenericSplashForm.h"

class QPushButton;

// The about window: the program's picture, its version, the free components it uses with their
// licences, and "Ok".
class TAboutSplash : public TGenericSplashForm {
    Q_OBJECT
public:
    // `componente`: the components and their licences, as rich text.
    explicit TAboutSplash(const QString& componente, QWidget* parinte = nullptr);

    QFrame* HidePanel_Componente;
    QLabel* Componente;
    QFrame* HidePanel_Button;
    QPushButton* Ok;

protected:
    void keyPressEvent(QKeyEvent* eveniment) override;
};
