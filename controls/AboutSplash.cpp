#include "controls/AboutSplash.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

TAboutSplash::TAboutSplash(const QString& componente, QWidget* parinte)
    : TGenericSplashForm(QStringLiteral("Comun.re:About"), parinte) {
    setObjectName(QStringLiteral("AboutSplash"));
    setWindowTitle(QStringLiteral("Despre Certaliv"));
    resize(640, 480);
    // The places drawn for them in the picture (data/despre.svg).
    HidePanel_VerBox->setGeometry(470, 126, 122, 24);

    HidePanel_Componente = new QFrame(this);
    HidePanel_Componente->setObjectName(QStringLiteral("HidePanel_Componente"));
    HidePanel_Componente->setFrameStyle(QFrame::Panel | QFrame::Raised);
    HidePanel_Componente->setGeometry(48, 210, 544, 178);
    Componente = new QLabel(componente, HidePanel_Componente);
    Componente->setObjectName(QStringLiteral("Componente"));
    Componente->setTextFormat(Qt::RichText);
    Componente->setWordWrap(true);
    Componente->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Componente->setStyleSheet(QStringLiteral("color: #1c304a;"));
    auto* asezare = new QHBoxLayout(HidePanel_Componente);
    asezare->setContentsMargins(14, 10, 14, 10);
    asezare->addWidget(Componente);

    HidePanel_Button = new QFrame(this);
    HidePanel_Button->setObjectName(QStringLiteral("HidePanel_Button"));
    HidePanel_Button->setFrameStyle(QFrame::Panel | QFrame::Raised);
    HidePanel_Button->setGeometry(492, 404, 100, 32);
    Ok = new QPushButton(QStringLiteral("Ok"), HidePanel_Button);
    Ok->setObjectName(QStringLiteral("Ok"));
    Ok->setCursor(Qt::PointingHandCursor);
    Ok->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Ok->setStyleSheet(
        QStringLiteral("QPushButton { background: #14445f; color: white; font-weight: bold;"
                       " border: 1px solid #0e2a47; border-radius: 6px; }"
                       "QPushButton:hover { background: #1c6470; }"
                       "QPushButton:pressed { background: #0e2a47; }"
                       "QPushButton:focus { border: 1px solid #e2bd5a; }"));
    auto* asezareButon = new QHBoxLayout(HidePanel_Button);
    asezareButon->setContentsMargins(0, 0, 0, 0);
    asezareButon->addWidget(Ok);
    connect(Ok, &QPushButton::clicked, this, [this] { SetModalResult(RezultatSplash::Ok); });
    Ok->setFocus();

    FormCreate();
}

void TAboutSplash::keyPressEvent(QKeyEvent* eveniment) {
    // Enter and Escape answer as "Ok" does, as in any dialog.
    switch (eveniment->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        SetModalResult(RezultatSplash::Ok);
        return;
    default:
        TGenericSplashForm::keyPressEvent(eveniment);
    }
}
