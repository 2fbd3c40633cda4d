/*
 * Checks reading named resources from the program's resource files, showing them in the picture
 * control, and cutting the splash form's shape from a picture's alpha. DosarResurse makes a
 * temporary directory the program folder for a test's lifetime and writes resource files into it.
 * It writes either through ScrieFisierResurse or byte by byte with AdaugaInt32 and Intrare, so a
 * damaged file can be built exactly. A resource is named as file, colon, resource. The cases cover
 * how that name is split and searched, how names match, how damaged headers are reported, which
 * image types load, where the picture is drawn and which pixels the splash shape keeps.
 */
#include "Ajutor.h"
#include "AjutorImagini.h"
#include "controls/ErImage.h"
#include "controls/GenericSplashForm.h"
#include "controls/ResursaExterna.h"
#include "util/DosarProgram.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

// A solid picture of the given size and format, for cases that only need a size or a format.
QImage Imagine(int latime, int inaltime, QImage::Format format = QImage::Format_ARGB32) {
    QImage imagine(latime, inaltime, format);
    imagine.fill(QColor(30, 90, 140));
    return imagine;
}

// A program folder in a temporary directory, holding the resource files a test writes there.
class DosarResurse {
public:
    // Points the program folder here for the object's life and sets it to an empty path on
    // destruction; QTemporaryDir removes the directory itself.
    DosarResurse() { SeteazaDosarProgram(dosar_.path()); }
    ~DosarResurse() { SeteazaDosarProgram(QString()); }

    QString Cale(const QString& relativ) const { return dosar_.filePath(relativ); }
    void Scrie(const QString& relativ, const std::vector<TIntrareResursa>& intrari) const {
        // Creates the subfolders first, so a path such as ER/Comun.re can be written.
        QDir().mkpath(QFileInfo(Cale(relativ)).path());
        ScrieFisierResurse(Cale(relativ), intrari);
    }
    void ScrieOcteti(const QString& relativ, const QByteArray& octeti) const {
        QFile fisier(Cale(relativ));
        ASSERT_TRUE(fisier.open(QIODevice::WriteOnly));
        ASSERT_EQ(fisier.write(octeti), octeti.size());
    }

private:
    QTemporaryDir dosar_;
};

// Appends the value as four little-endian bytes, the integer form the file layout uses.
void AdaugaInt32(QByteArray& octeti, qint32 valoare) {
    char patru[4];
    qToLittleEndian(valoare, patru);
    octeti.append(patru, 4);
}

// One directory entry as the file stores it.
QByteArray Intrare(const QByteArray& nume, qint32 marime, qint32 deplasament, char tip = 3,
                   int lungimeNume = -1) {
    // One length byte, the name padded or cut to 128 bytes, size and offset as 32-bit integers,
    // and one type byte: 138 bytes in all. lungimeNume lets a case write a length that disagrees
    // with the name.
    QByteArray octeti(1, char(lungimeNume < 0 ? nume.size() : lungimeNume));
    octeti.append(nume.leftJustified(128, '\0', true));
    AdaugaInt32(octeti, marime);
    AdaugaInt32(octeti, deplasament);
    octeti.append(tip);
    return octeti;
}

const QString MesajIndicativ = QStringLiteral(
    "Indicativul pentru resursa externa trebuie sa fie format din numele fisierului + \":\" + "
    "numele resursei!");

TEST(ResursaExterna, UltimeleDouaPuncteInaPozitiaTreiSuntPrimele) {
    DosarResurse dosar;
    const struct {
        QString indicativ;
        QString mesaj;
    } cazuri[] = {
        {QStringLiteral("splash"), MesajIndicativ},
        {QStringLiteral(":splash"), MesajIndicativ},
        {QStringLiteral("C:splash"), MesajIndicativ},
        {QStringLiteral("C:\\ER\\CIL.re"), MesajIndicativ},
        // From the third place on, the text before the colon is the file.
        {QStringLiteral("ab:splash"), QStringLiteral("NU gasesc resursa externa ab")},
        {QStringLiteral(" C:\\Proiecte\\CIL.re : splash "),
         QStringLiteral("NU gasesc resursa externa CIL.re")},
    };
    // A name with no colon, or a colon only at index 0 or 1, is rejected, so a drive letter is
    // never taken as the file part. Otherwise the part before the last colon is the file, and only
    // its file name is searched for.
    for (const auto& caz : cazuri)
        EXPECT_EQ(MesajulErorii([&] { CitesteResursaExterna(caz.indicativ); }), caz.mesaj)
            << caz.indicativ;
    // Splitting at the last colon keeps a colon inside the folder in the file part, and both parts
    // are trimmed.
    const TIndicativER id = ImparteIndicativER(QStringLiteral(" /a/b:c/CIL.re :  splash "));
    EXPECT_EQ(id.Fisier, QStringLiteral("/a/b:c/CIL.re"));
    EXPECT_EQ(id.Resursa, QStringLiteral("splash"));
}

TEST(ResursaExterna, NumeleSePotrivescFaraLitereMariSiSpatii) {
    DosarResurse dosar;
    // Two entries differ from the name looked up only in case and spaces; the first of them wins.
    dosar.Scrie(QStringLiteral("CIL.re"), {{QStringLiteral("About"), 2, "despre"},
                                           {QStringLiteral("  Splash "), 3, "prima"},
                                           {QStringLiteral("splash"), 1, "a doua"}});
    const TResursaExterna resursa = CitesteResursaExterna(QStringLiteral("CIL.re:  sPLASH  "));
    EXPECT_EQ(resursa.Date, QByteArray("prima"));
    EXPECT_EQ(resursa.Tip, 3);
    // A name missing from the file raises with the full path of the file that was searched.
    EXPECT_EQ(MesajulErorii([] { CitesteResursaExterna(QStringLiteral("CIL.re:About2")); }),
              QStringLiteral("Nu am gasit resursa \"About2\" in fisierul\r\n") +
                  dosar.Cale(QStringLiteral("CIL.re")));
}

TEST(ResursaExterna, CautareaInDosarulProgramuluiSiInER) {
    DosarResurse dosar;
    const QByteArray png = CodificaImagine(Imagine(7, 5), "PNG");
    dosar.Scrie(QStringLiteral("CIL.re"), {{QStringLiteral("splash"), TipResursa::Png, png}});
    dosar.Scrie(QStringLiteral("ER/Comun.re"), {{QStringLiteral("About"), TipResursa::Png, png}});

    // A folder that does not exist in front: the file beside the program is taken.
    for (const QString& indicativ : {QStringLiteral("/nu/exista/CIL.re:splash"),
                                     QStringLiteral("D:\\Proiecte\\Certaliv\\CIL.re:splash")}) {
        EXPECT_EQ(CitesteResursaExterna(indicativ).Date, png) << indicativ;
        TERImage imagine;
        imagine.SetIndicativER(indicativ);
        EXPECT_EQ(imagine.Imagine().size(), QSize(7, 5)) << indicativ;
    }
    // The reader also looks in "ER"; the picture control does not, and stays empty.
    const QString inER = QStringLiteral("/nu/exista/Comun.re:About");
    EXPECT_EQ(CitesteResursaExterna(inER).Date, png);
    TERImage imagine;
    imagine.SetIndicativER(QStringLiteral("CIL.re:splash"));
    ASSERT_FALSE(imagine.Imagine().isNull());
    imagine.SetIndicativER(inER);
    // The failed lookup leaves the picture empty but keeps the name it was given.
    EXPECT_TRUE(imagine.Imagine().isNull());
    EXPECT_EQ(imagine.IndicativER(), inER);
    // Nowhere at all.
    EXPECT_EQ(MesajulErorii([] { CitesteResursaExterna(QStringLiteral("/x/Lipsa.re:a")); }),
              QStringLiteral("NU gasesc resursa externa Lipsa.re"));
}

TEST(ResursaExterna, FisiereDeterioratePrinNumarSauIntrari) {
    DosarResurse dosar;
    const QByteArray date("0123456789");
    auto fisier = [&](qint32 numar, const QByteArray& intrari) {
        QByteArray octeti;
        AdaugaInt32(octeti, numar);
        return octeti + intrari + date;
    };
    // 4 bytes of count, one 138-byte entry and 10 data bytes make 152; the data begins at offset
    // 142 and its last byte is at 151.
    const qint64 marimeCuO = 4 + 138 + date.size();
    const struct {
        const char* caz;
        QByteArray octeti;
        QString detaliu;
    } cazuri[] = {
        {"prea scurt", QByteArray("\x01\x00", 2),
         QStringLiteral("are 2 octeti, prea putini pentru numarul de intrari.")},
        {"numar negativ", fisier(-1, {}),
         QStringLiteral("cele -1 intrari anuntate nu incap in cei 14 octeti ai fisierului.")},
        {"numar prea mare", fisier(2, Intrare("splash", 10, 142)),
         QStringLiteral("cele 2 intrari anuntate nu incap in cei %1 octeti ai fisierului.")
             .arg(marimeCuO)},
        {"numar urias", fisier(0x7fffffff, {}),
         QStringLiteral("cele 2147483647 intrari anuntate nu incap in cei 14 octeti ai "
                        "fisierului.")},
        {"nume prea lung", fisier(1, Intrare("splash", 10, 142, 3, 200)),
         QStringLiteral("intrarea 1 (octetul 4) are un nume de 200 octeti, peste 128.")},
        {"date dincolo de sfarsit", fisier(1, Intrare("splash", 11, 142)),
         QStringLiteral("resursa \"splash\" (intrarea 1, octetul 4) cere 11 octeti de la octetul "
                        "142, dincolo de sfarsitul fisierului (%1 octeti).")
             .arg(marimeCuO)},
        {"inceput dincolo de sfarsit", fisier(1, Intrare("splash", 0, 153)),
         QStringLiteral("resursa \"splash\" (intrarea 1, octetul 4) cere 0 octeti de la octetul "
                        "153, dincolo de sfarsitul fisierului (%1 octeti).")
             .arg(marimeCuO)},
        {"suma peste 32 de biti", fisier(1, Intrare("splash", 0x7fffffff, 0x7fffffff)),
         QStringLiteral("resursa \"splash\" (intrarea 1, octetul 4) cere 2147483647 octeti de la "
                        "octetul 2147483647, dincolo de sfarsitul fisierului (%1 octeti).")
             .arg(marimeCuO)},
        {"marime negativa", fisier(1, Intrare("splash", -5, 142)),
         QStringLiteral("resursa \"splash\" (intrarea 1, octetul 4) cere -5 octeti de la octetul "
                        "142, dincolo de sfarsitul fisierului (%1 octeti).")
             .arg(marimeCuO)},
    };
    // Each case overwrites the same file. Two entries need 4 + 2 × 138 = 280 of the 152 bytes. 11
    // bytes from 142, or any read starting at 153, pass the end, and a 32-bit sum or a negative
    // size is reported rather than read.
    for (const auto& caz : cazuri) {
        dosar.ScrieOcteti(QStringLiteral("CIL.re"), caz.octeti);
        EXPECT_EQ(MesajulErorii([] { CitesteResursaExterna(QStringLiteral("CIL.re:splash")); }),
                  QStringLiteral("Fisierul de resurse externe %1 este deteriorat: %2")
                      .arg(dosar.Cale(QStringLiteral("CIL.re")), caz.detaliu))
            << caz.caz;
    }
    // The last byte of the file is still inside.
    dosar.ScrieOcteti(QStringLiteral("CIL.re"), fisier(1, Intrare("splash", 10, 142)));
    // 10 bytes from 142 end exactly at the file's 152 bytes and are read back.
    EXPECT_EQ(CitesteResursaExterna(QStringLiteral("CIL.re:splash")).Date, date);
}

TEST(ERImage, TipurileDeImagine) {
    DosarResurse dosar;
    QImage cuAlfa = Imagine(6, 4);
    cuAlfa.setPixelColor(0, 0, QColor(10, 20, 30, 40));
    // Types 1 to 3 hold BMP, JPEG and PNG; type 4 is refused even though its bytes are a PNG.
    dosar.Scrie(QStringLiteral("Poze.re"),
                {{QStringLiteral("bmp"), TipResursa::Bmp, CodificaImagine(Imagine(3, 2), "BMP")},
                 {QStringLiteral("jpg"), TipResursa::Jpeg, CodificaImagine(Imagine(4, 3), "JPEG")},
                 {QStringLiteral("png"), TipResursa::Png, CodificaImagine(cuAlfa, "PNG")},
                 {QStringLiteral("gif"), 4, CodificaImagine(Imagine(2, 2), "PNG")},
                 {QStringLiteral("stricat"), TipResursa::Png, "nu este PNG"}});
    TERImage imagine;
    // 105 by 105 is the control's size before any picture is set.
    EXPECT_EQ(imagine.size(), QSize(105, 105));
    const struct {
        const char* nume;
        QSize marime;
        int tip;
    } bune[] = {{"bmp", {3, 2}, 1}, {"jpg", {4, 3}, 2}, {"png", {6, 4}, 3}};
    for (const auto& caz : bune) {
        imagine.SetIndicativER(QStringLiteral("Poze.re:") + QLatin1String(caz.nume));
        EXPECT_EQ(imagine.Imagine().size(), caz.marime) << caz.nume;
        EXPECT_EQ(imagine.Tip(), caz.tip) << caz.nume;
    }
    // The PNG keeps its alpha channel.
    EXPECT_EQ(imagine.Imagine().pixelColor(0, 0).alpha(), 40);
    EXPECT_EQ(MesajulErorii([&] { imagine.SetIndicativER(QStringLiteral("Poze.re:gif")); }),
              QStringLiteral("Resursa exista dar nu este de tip BMP, JPG sau PNG!"));
    EXPECT_EQ(MesajulErorii([&] { imagine.SetIndicativER(QStringLiteral("Poze.re:stricat")); }),
              QStringLiteral("Resursa externa \"Poze.re:stricat\" nu este o imagine PNG care se "
                             "poate citi."));
    // An empty name clears the picture.
    imagine.SetIndicativER(QString());
    EXPECT_TRUE(imagine.Imagine().isNull());
}

TEST(ERImage, DreptunghiulDesenat) {
    const struct {
        QSize imagine;
        bool stretch, proportional, center;
        QRect asteptat;
    } cazuri[] = {
        // Its own size, unless stretched or too large for a proportional control.
        {{40, 20}, false, false, false, {0, 0, 40, 20}},
        {{40, 20}, false, false, true, {30, 40, 40, 20}},
        {{40, 20}, false, true, false, {0, 0, 40, 20}},
        {{40, 20}, true, false, false, {0, 0, 100, 100}},
        {{40, 20}, true, true, true, {0, 25, 100, 50}},
        {{300, 100}, false, true, false, {0, 0, 100, 33}},
        {{300, 100}, false, true, true, {0, 33, 100, 33}},
        {{100, 300}, false, true, true, {33, 0, 33, 100}},
        {{120, 120}, false, true, false, {0, 0, 100, 100}},
        {{300, 100}, false, false, true, {-100, 0, 300, 100}},
    };
    // The control is 100 by 100. A centred 40x20 picture sits at ((100-40)/2, (100-20)/2) =
    // (30,40); stretched and proportional it becomes 100x50 at y 25. A 300x100 picture shown
    // proportionally scales to 100x33, centred at y 33; unscaled and centred it starts at x -100.
    for (const auto& caz : cazuri) {
        TERImage imagine;
        imagine.resize(100, 100);
        imagine.SeteazaImagine(Imagine(caz.imagine.width(), caz.imagine.height()));
        imagine.SetStretch(caz.stretch);
        imagine.SetProportional(caz.proportional);
        imagine.SetCenter(caz.center);
        EXPECT_EQ(imagine.DreptunghiDestinatie(), caz.asteptat)
            << caz.imagine.width() << "x" << caz.imagine.height() << " " << caz.stretch
            << caz.proportional << caz.center;
    }
    TERImage marime;
    // With AutoSize the control takes the picture's size.
    marime.SetAutoSize(true);
    marime.SeteazaImagine(Imagine(37, 21));
    EXPECT_EQ(marime.size(), QSize(37, 21));
}

TEST(FormaSplash, AlfaCincisaupesteEsteInauntru) {
    QImage imagine(4, 3, QImage::Format_ARGB32);
    imagine.fill(Qt::transparent);
    imagine.setPixel(1, 1, qRgba(200, 0, 0, 5));
    imagine.setPixel(2, 1, qRgba(200, 0, 0, 4));
    // Alpha 5 is inside and 4 is outside, so only pixel (1,1) remains.
    EXPECT_EQ(TGenericSplashForm::FormaImagine(imagine), QRegion(1, 1, 1, 1));

    // Without alpha, or without an opaque pixel: a rectangle one pixel larger.
    EXPECT_EQ(TGenericSplashForm::FormaImagine(Imagine(4, 3, QImage::Format_RGB32)),
              QRegion(0, 0, 5, 4));
    imagine.fill(qRgba(0, 0, 0, 4));
    EXPECT_EQ(TGenericSplashForm::FormaImagine(imagine), QRegion(0, 0, 5, 4));

    // Any picture: exactly the pixels with alpha 5 or more.
    QImage aleator(61, 37, QImage::Format_ARGB32);
    // A fixed seed gives the same picture on every run; alphas 0 to 9 fall on both sides of 5.
    QRandomGenerator generator(18);
    for (int y = 0; y < aleator.height(); ++y)
        for (int x = 0; x < aleator.width(); ++x)
            aleator.setPixel(x, y, qRgba(0, 0, 0, int(generator.bounded(10))));
    const QRegion forma = TGenericSplashForm::FormaImagine(aleator);
    for (int y = 0; y < aleator.height(); ++y)
        for (int x = 0; x < aleator.width(); ++x)
            ASSERT_EQ(forma.contains(QPoint(x, y)), qAlpha(aleator.pixel(x, y)) >= 5)
                << x << "," << y;
    // Nothing is added past the picture's width of 61.
    EXPECT_FALSE(forma.contains(QPoint(61, 0)));
}

TEST(ResurseLivrate, ImaginileFerestrelor) {
    // Reads the shipped resource files themselves rather than files written into a temporary
    // folder.
    for (const QString& indicativ : {QStringLiteral(CERTALIV_DIR_PROGRAM "/CIL.re:splash"),
                                     QStringLiteral(CERTALIV_DIR_PROGRAM "/Comun.re:About")}) {
        const TResursaExterna resursa = CitesteResursaExterna(indicativ);
        EXPECT_EQ(resursa.Tip, TipResursa::Png) << indicativ;
        const QImage imagine = QImage::fromData(resursa.Date, "PNG");
        // Without alpha the shape would be the whole rectangle plus one pixel, so the corner check
        // below depends on it.
        ASSERT_TRUE(imagine.hasAlphaChannel()) << indicativ;
        // Free-form: the corners are outside, the middle inside.
        const QRegion forma = TGenericSplashForm::FormaImagine(imagine);
        EXPECT_FALSE(forma.contains(QPoint(0, imagine.height() - 1))) << indicativ;
        EXPECT_TRUE(forma.contains(QPoint(imagine.width() / 2, imagine.height() / 2))) << indicativ;
    }
}
} // namespace
