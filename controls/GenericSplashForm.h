#pragma once

#include <QRegion>
#include <QWidget>
#include <optional>

class QEventLoop;
class QFrame;
class QLabel;
class TERImage;

// Modal results of the splash windows.
namespace RezultatSplash {
constexpr int Niciunul = 0;
constexpr int Ok = 1;
constexpr int Inchis = 3;
} // namespace RezultatSplash

// A borderless window shaped and drawn by a PNG with an alpha channel, read from an external
// resource. Where the windowing system composites, the window is truly translucent and can be
// dragged; elsewhere it shows the picture composed over a snapshot of the desktop, cut to the
// picture's opaque pixels. Controls sit on "hide panels" (plain frames named "HidePanel...")
// that blend into the picture.
class TGenericSplashForm : public QWidget {
    Q_OBJECT
public:
    // `indicativ` names the PNG the window takes its look and shape from.
    explicit TGenericSplashForm(QString indicativ, QWidget* parinte = nullptr);
    ~TGenericSplashForm() override;

    TERImage* Image1;
    QFrame* HidePanel_VerBox;
    QLabel* RzLabel1; // "Ver " and the program's version

    // Shows the window and runs the events until a modal result is set, then hides it and
    // returns the result. Other windows stay usable.
    int ShowModal();
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int rezultat);

    bool Translucid() const { return translucid_; }

    // The pixels whose alpha is 5 or more; a rectangle one pixel larger than the picture when it
    // has no alpha channel or no such pixel.
    static QRegion FormaImagine(const QImage& imagine);

    // Whether the windowing system composites translucent windows.
    static bool TranslucentaPosibila();
    // Tests choose the mode; none restores the detection.
    static void SeteazaTranslucenta(std::optional<bool> translucid);

protected:
    // The creation steps, run once by the most-derived constructor after it made its controls.
    // A picture that is missing or not a PNG is reported; the window then keeps its design size
    // and rectangular shape, without translucency.
    void FormCreate();
    // A click (not a drag) on the picture or a label.
    virtual void ClicPeImagine() {}
    // A raised panel at `pozitie` holding `continut` alone; named "HidePanel..." it blends into
    // the picture.
    QFrame* AdaugaPanou(const QString& nume, const QRect& pozitie, QWidget* continut,
                        const QMargins& margini = {});

    void closeEvent(QCloseEvent* eveniment) override;
    bool eventFilter(QObject* obiect, QEvent* eveniment) override;

private:
    void AplicaImaginea();
    QImage Compune(const QImage& png) const;

    QString indicativ_;
    int modalResult_ = RezultatSplash::Niciunul;
    QEventLoop* bucla_ = nullptr;
    bool translucid_ = false;
    bool apasat_ = false;
    QPoint punctApasat_, ultimulPunct_;
};
