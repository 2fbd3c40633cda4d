#pragma once

#include <QImage>
#include <QWidget>

// A picture control whose picture comes from an external resource file, named by the identifier
// "file:resource". The picture is looked for only as written and in the program's folder: a file
// that is in neither leaves the control empty, without an error.
class TERImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString IndicativER READ IndicativER WRITE SetIndicativER)
public:
    explicit TERImage(QWidget* parinte = nullptr);

    const QString& IndicativER() const { return indicativ_; }
    // Loads or clears the picture; the identifier is kept either way. A resource that is not a
    // BMP, JPEG or PNG picture is an error.
    void SetIndicativER(const QString& indicativ);

    bool Stretch() const { return stretch_; }
    void SetStretch(bool valoare);
    bool Proportional() const { return proportional_; }
    void SetProportional(bool valoare);
    bool Center() const { return center_; }
    void SetCenter(bool valoare);
    // A bitmap's colour of its bottom-left pixel is drawn transparent; PNG keeps its own alpha.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool valoare);
    // The control takes the picture's size.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool valoare);

    // The picture as decoded (a PNG keeps its alpha channel); null when empty.
    const QImage& Imagine() const { return imagine_; }
    // The resource kind the picture came from (1 BMP, 2 JPEG, 3 PNG), 0 when set otherwise.
    int Tip() const { return tip_; }
    // Shows a picture made by the program; the identifier stays as it was.
    void SeteazaImagine(const QImage& imagine);

    // Where the picture is drawn inside the control.
    QRect DreptunghiDestinatie() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* eveniment) override;

private:
    void SchimbaImaginea(const QImage& imagine, int tip);
    void Actualizeaza();

    QString indicativ_;
    QImage imagine_;
    QImage afisata_; // as drawn: a transparent bitmap's colour made transparent
    int tip_ = 0;
    bool stretch_ = false, proportional_ = false, center_ = false, transparent_ = false,
         autoSize_ = false;
};
