/*
 * Builds the about window on the generic splash. It places the version panel, then adds the
 * components text and an Ok button, each in a panel at a fixed spot. It ends with FormCreate,
 * which sets the version, hooks mouse dragging and applies the picture that shapes and sizes the
 * window. Ok, Return, Enter and Escape all set the result Ok, which ends ShowModal.
 */
#include "controls/AboutSplash.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

TAboutSplash::TAboutSplash(const QString& componente, QWidget* parinte)
    : TGenericSplashForm(QStringLiteral("Comun.re:About"), parinte) {
    setObjectName(QStringLiteral("AboutSplash"));
    setWindowTitle(QStringLiteral("Despre Certaliv"));
    // This size holds only until the picture is applied, since AplicaImaginea resizes the window
    // to the picture.
    resize(640, 480);
    // The places drawn for them in the picture (data/despre.svg).
    HidePanel_VerBox->setGeometry(470, 126, 122, 24);

    Componente = new QLabel(componente);
    Componente->setObjectName(QStringLiteral("Componente"));
    Componente->setTextFormat(Qt::RichText);
    Componente->setWordWrap(true);
    Componente->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette paleta = Componente->palette();
    // A dark text colour of its own, because the base palette makes window text white.
    paleta.setColor(QPalette::WindowText, QColor(0x1c, 0x30, 0x4a));
    Componente->setPalette(paleta);
    HidePanel_Componente = AdaugaPanou(QStringLiteral("HidePanel_Componente"),
                                       QRect(48, 210, 544, 178), Componente, {14, 10, 14, 10});

    Ok = new QPushButton(QStringLiteral("Ok"));
    Ok->setObjectName(QStringLiteral("Ok"));
    Ok->setCursor(Qt::PointingHandCursor);
    // Expanding lets the button fill its 100×32 panel.
    Ok->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    HidePanel_Button =
        AdaugaPanou(QStringLiteral("HidePanel_Button"), QRect(492, 404, 100, 32), Ok);
    // Styled once in its panel, so it keeps the window's face.
    Ok->setStyleSheet(
        QStringLiteral("QPushButton { background: #14445f; color: white; font-weight: bold;"
                       " border: 1px solid #0e2a47; border-radius: 6px; }"
                       "QPushButton:hover { background: #1c6470; }"
                       "QPushButton:pressed { background: #0e2a47; }"
                       "QPushButton:focus { border: 1px solid #e2bd5a; }"));
    // SetModalResult quits the running ShowModal loop, or hides the window when no loop runs.
    connect(Ok, &QPushButton::clicked, this, [this] { SetModalResult(RezultatSplash::Ok); });
    Ok->setFocus();

    // Must come last: FormCreate hooks only the labels and panels that exist then, and the picture
    // step lays only those panels into the window's shape.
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
        // Every other key goes to the base window.
        TGenericSplashForm::keyPressEvent(eveniment);
    }
}
