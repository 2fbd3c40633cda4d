/*
 * Checks the virtual grid built on the draw grid. It covers how its columns and lines become rows,
 * columns and fixed cells, and how a cell value becomes text by the column's data type. It also
 * covers how styles, overrides, images, merged blocks and hover fading choose what is painted, and
 * how dragged widths and queued layouts behave. Plain TEST cases build a TQebVirtualGrid directly
 * and call TextCelula or the layout accessors, while the QebGrilaVirtuala fixture shows a grid and
 * reads cells back with Pixel. A line sits one row below its index because row 0 is the header,
 * and each case supplies values through its own OnGetCellValue.
 */
#include "AjutorGrila.h"

#include <QFontMetrics>

namespace {
using enum TQebTipDeDateColoana;
using FunctieValoare = std::function<void(TQebValoareDate&)>;

class QebGrilaVirtuala : public FereastraGrila {};

TEST(QebGrilaAranjare, CountsAndFixedCellsFollowColumnsAndLines) {
    TQebVirtualGrid grila;
    EXPECT_EQ(grila.RowCount(), 1); // no lines: the header alone, not fixed
    EXPECT_EQ(grila.FixedRows(), 0);
    EXPECT_EQ(grila.ColCount(), 1);
    EXPECT_EQ(grila.FixedCols(), 0);
    EXPECT_EQ(grila.HeaderHeight(), 48);
    EXPECT_EQ(grila.RowHeights(0), 48);

    // Lines added between BeginUpdate and EndUpdate are laid out once, at EndUpdate.
    grila.BeginUpdate();
    for (int i = 0; i < 3; ++i)
        grila.Linii().Add(std::make_unique<LinieTest>(i));
    grila.Linii().Items(1)->SetInaltime(40);
    grila.EndUpdate();
    EXPECT_EQ(grila.RowCount(), 4);
    EXPECT_EQ(grila.FixedRows(), 1);
    EXPECT_EQ(grila.RowHeights(1), 24);
    EXPECT_EQ(grila.RowHeights(2), 40);
    // Clearing lays out again without an update bracket, back to the header alone.
    grila.Linii().Clear();
    EXPECT_EQ(grila.RowCount(), 1);
    EXPECT_EQ(grila.FixedRows(), 0);

    // NrColoaneFixe, number of columns -> fixed columns.
    const int cazuri[][3] = {{1, 3, 1}, {2, 3, 2},  {3, 3, 1}, {5, 3, 1},
                             {0, 3, 0}, {-1, 3, 0}, {1, 1, 0}, {2, 1, 0}};
    // The requested count is kept while it is below the column count. At or above it one column is
    // fixed; with a single column none is; zero or a negative request gives none. For example, 3
    // of 3 gives 1 and 2 of 1 gives 0.
    for (const auto& caz : cazuri) {
        TQebVirtualGrid g;
        g.SetNrColoaneFixe(caz[0]);
        for (int c = 0; c < caz[1]; ++c)
            g.Coloane().Add();
        EXPECT_EQ(g.FixedCols(), caz[2]) << caz[0] << " of " << caz[1];
        // The virtual grid adds no column of its own: ColCount equals the columns added.
        EXPECT_EQ(g.ColCount(), caz[1]);
    }
}

TEST(QebGrilaAranjare, UpdatesMustBalance) {
    TQebVirtualGrid grila;
    // An EndUpdate with no open BeginUpdate raises, both at the start and after every pair has
    // closed.
    EXPECT_EQ(MesajulErorii([&] { grila.EndUpdate(); }), "EndUpdate fara BeginUpdate");
    grila.BeginUpdate();
    grila.BeginUpdate();
    grila.Linii().Add(std::make_unique<LinieTest>(0));
    grila.EndUpdate();
    EXPECT_EQ(grila.RowCount(), 1); // laid out only when the last update ends
    grila.EndUpdate();
    EXPECT_EQ(grila.RowCount(), 2);
    EXPECT_EQ(MesajulErorii([&] { grila.EndUpdate(); }), "EndUpdate fara BeginUpdate");
}

TEST(QebGrilaAranjare, StyleNumbersStayWithinTen) {
    TQebVirtualGrid grila;
    TQebVirtualGridColumn* coloana = grila.Coloane().Add();
    LinieTest linie(0);
    // A refused style leaves the line at style 1.
    EXPECT_EQ(MesajulErorii([&] { linie.SetStil(11); }), "Stil trebuie sa fie de la 1 la 10");
    EXPECT_EQ(MesajulErorii([&] { linie.SetStil(0); }), "Stil trebuie sa fie de la 1 la 10");
    EXPECT_EQ(linie.Stil(), 1);
    EXPECT_EQ(MesajulErorii([&] { coloana->Stil(11); }), "Sunt definite stiluri de la 1 la 10");
    // On a new column only Stil(1) is active.
    EXPECT_TRUE(coloana->Stil(1).Activ());
    EXPECT_FALSE(coloana->Stil(2).Activ());
    // Going down from the line's style to 2 for the first one on, else Stil1.
    coloana->Stil(3).SetActiv(true);
    // From 5, styles 5 and 4 are inactive, so 3 is the first active one.
    EXPECT_EQ(&grila.StilEfectiv(0, 5), &coloana->Stil(3));
    EXPECT_EQ(&grila.StilEfectiv(0, 3), &coloana->Stil(3));
    // From style 2 only style 2 is tried; it is inactive, so the fallback Stil(1) is used.
    EXPECT_EQ(&grila.StilEfectiv(0, 2), &coloana->Stil(1));
}

struct CazText {
    const char* nume;
    TQebTipDeDateColoana tipColoana;
    FunctieValoare valoare;
    QString text;
};

TEST(QebGrilaText, TextByType) {
    const QDate martie(2025, 3, 3);
    // Currency values carry four implied decimals: -12345678910 is -1234567.8910. A currency
    // column shows it with two decimals and thousand dots, and a four-decimal column shows it in
    // full. Integers with two implied decimals are divided by 100, so 42189 gives 421,89 and -5
    // gives -0,05.
    const CazText cazuri[] = {
        {"text in a text column", atString, [](auto& v) { v.SetString("Ana, are. mere"); },
         "Ana, are. mere"},
        {"currency", atCurrency, [](auto& v) { v.SetCurrency(-12345678910); }, "-1.234.567,89"},
        {"currency, four decimals", atCurrency4Zecimale,
         [](auto& v) { v.SetCurrency(-12345678910); }, "-1.234.567,8910"},
        {"currency in a text column", atString, [](auto& v) { v.SetCurrency(50000); }, "5,00"},
        {"text in a currency column", atCurrency, [](auto& v) { v.SetString("n/a"); }, "n/a"},
        {"integer", atInteger, [](auto& v) { v.SetInteger(-421); }, "-421"},
        {"two implied decimals", atIntegerDouaZecimale,
         [](auto& v) { v.SetIntegerDouaZecimale(42189); }, "421,89"},
        {"two implied decimals, negative", atIntegerDouaZecimale,
         [](auto& v) { v.SetIntegerDouaZecimale(-5); }, "-0,05"},
        {"day and month", atDataScurtFaraAn, [&](auto& v) { v.SetDataScurtFaraAn(martie); },
         "03/03"},
        {"short date", atDataScurtCuAn, [&](auto& v) { v.SetDataScurtCuAn(martie); }, "03/03/25"},
        {"long date", atDataLung, [&](auto& v) { v.SetDataLung(martie); }, "3 martie 2025"},
        {"auto column: the value's type", atAuto, [](auto& v) { v.SetCurrency4Zecimale(-10001); },
         "-1,0001"},
        {"ask column: the value's type", atAsk, [](auto& v) { v.SetInteger(7); }, "7"},
        {"value left empty", atInteger, [](auto&) {}, "!NoData!"},
        {"no handler", atInteger, nullptr, "!NoData!"},
    };
    // A fresh grid per case, with one column of the case's type and one line, read as cell (0,1):
    // column 0 of the first line's row.
    for (const CazText& caz : cazuri) {
        TQebVirtualGrid grila;
        grila.Coloane().Add()->SetTipDeDate(caz.tipColoana);
        grila.Linii().Add(std::make_unique<LinieTest>(0));
        // With no handler nothing fills the value, which shows as !NoData!, the same as a value
        // the handler left empty.
        if (caz.valoare)
            grila.OnGetCellValue = [&](TQebVirtualGridLine*, int, TQebValoareDate& v) {
                caz.valoare(v);
            };
        EXPECT_EQ(grila.TextCelula(0, 1), caz.text) << caz.nume;
    }
}

TEST(QebGrilaText, ValuesTheColumnDoesNotTakeRaise) {
    // A value the column's type does not take raises with the column's name, the value's kind and
    // the kind expected. A currency value can show in a text column but a four-decimal one cannot,
    // and an invalid date cannot be turned into a string.
    const std::tuple<TQebTipDeDateColoana, FunctieValoare, QString> cazuri[] = {
        {atInteger, [](auto& v) { v.SetString("421"); },
         "Nepotrivire de date cand citesc coloana Varsta: Am primit String, asteptam Integer"},
        {atCurrency, [](auto& v) { v.SetCurrency4Zecimale(1); },
         "Nepotrivire de date cand citesc coloana Varsta: Am primit atCurrency4Zecimale, "
         "asteptam Currency"},
        {atDataLung, [](auto& v) { v.SetDataScurtCuAn(QDate(2025, 3, 3)); },
         "Nepotrivire de date cand citesc coloana Varsta: Am primit DataCalendar2, asteptam "
         "DataCalendar3"},
        {atString, [](auto& v) { v.SetCurrency4Zecimale(12340012); },
         "Nepotrivire de date cand citesc coloana Varsta: Am primit atCurrency4Zecimale, "
         "asteptam String"},
        {atDataLung, [](auto& v) { v.SetDataLung(QDate()); }, "Nu pot converti la string!"},
    };
    for (const auto& [tip, valoare, mesaj] : cazuri) {
        TQebVirtualGrid grila; // never shown: painting would meet the same error
        TQebVirtualGridColumn* coloana = grila.Coloane().Add();
        coloana->SetTipDeDate(tip);
        coloana->SetNumeColoana("Varsta");
        grila.Linii().Add(std::make_unique<LinieTest>(0));
        grila.OnGetCellValue = [&](TQebVirtualGridLine*, int, TQebValoareDate& v) {
            valoare(v);
        };
        EXPECT_EQ(MesajulErorii([&] { grila.TextCelula(0, 1); }), mesaj);
    }
}

TEST_F(QebGrilaVirtuala, AFailureWhilePaintingShowsInTheCellAndIsRaisedOnce) {
    Grila(2, 3);
    // Column 1 expects integers while the handler returns a string, so every cell of that column
    // fails.
    grila->Coloane().Items(1)->SetTipDeDate(atInteger);
    grila->Coloane().Items(1)->SetNumeColoana("Varsta");
    grila->OnGetCellValue = [](TQebVirtualGridLine*, int, TQebValoareDate& v) {
        v.SetString("x");
    };
    MesajeInregistrate mesaje;
    grila->viewport()->repaint(); // painting itself does not throw
    EXPECT_TRUE(mesaje.Texte.isEmpty());
    // The message box comes from the event loop, once.
    QCoreApplication::sendPostedEvents();
    // A second repaint followed by delivery adds no second message.
    grila->viewport()->repaint();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(
        mesaje.Texte,
        QStringList(
            "Nepotrivire de date cand citesc coloana Varsta: Am primit String, asteptam Integer"));
    // The text drawn in the cell is red.
    const QImage imagine = grila->viewport()->grab().toImage();
    const QRect celula = grila->CellRect(1, 2);
    // Scans the cell's pixels for any strongly red one, which is the colour of the error text.
    bool rosu = false;
    for (int x = celula.left(); x < celula.right(); ++x)
        for (int y = celula.top(); y < celula.bottom(); ++y) {
            const QColor p = imagine.pixelColor(x, y);
            rosu = rosu || (p.red() > 200 && p.green() < 80 && p.blue() < 80);
        }
    EXPECT_TRUE(rosu);
}

TEST(QebGrilaText, ReadingAValueByType) {
    TQebValoareDate v;
    v.SetCurrency(96300);
    EXPECT_EQ(v.AsCurrency4Zecimale(), 96300); // the two currencies read as each other
    EXPECT_EQ(MesajulErorii([&] { v.AsString(); }),
              "Tip incorect: Am date de tipul Currency - nu pot citi cu tipul String");
    v.SetCurrency4Zecimale(1);
    EXPECT_EQ(MesajulErorii([&] { v.AsInteger(); }),
              "Tip incorect: Am date de tipul #9 - nu pot citi cu tipul Integer");
    // Reading as atAuto has no conversion and raises.
    EXPECT_EQ(MesajulErorii([&] { v.Citeste(atAuto); }), "Nu stiu face conversia");
    v.SetDataScurtFaraAn(QDate(2009, 6, 15));
    EXPECT_EQ(v.Citeste(atDataLung).toDate(), QDate(2009, 6, 15)); // any date kind as another
    EXPECT_EQ(v.ConvertitLa(atDataLung).Tip(), atDataLung);
    // Converting a date to text leaves the value's kind unchanged, while converting to another
    // date kind changes it.
    EXPECT_EQ(v.ConvertitLa(atString).Tip(), atDataScurtFaraAn);
}

TEST(QebGrilaText, OnGetTextWinsAndOnCustomTextRewrites) {
    TQebVirtualGrid grila;
    TQebVirtualGridColumn* coloana = grila.Coloane().Add();
    grila.Coloane().Add();
    grila.Linii().Add(std::make_unique<LinieTest>(7));
    std::vector<int> intrebate;
    grila.OnGetCellValue = [&](TQebVirtualGridLine*, int c, TQebValoareDate& v) {
        intrebate.push_back(c);
        v.SetString("valoare");
    };
    coloana->OnGetText = [](TQebVirtualGridLine* linie, QString& text) {
        text = QStringLiteral("linia %1").arg(Numar(linie));
    };
    grila.OnCustomText = [](TQebVirtualGridLine*, const TQebValoareDate& v, int c, QString& text) {
        text = v.AsString() + QString::number(c);
    };
    // Column 0 has OnGetText, and its text is used as given: OnGetCellValue is never asked for
    // that column, and OnCustomText does not rewrite it.
    EXPECT_EQ(grila.TextCelula(0, 1), "linia 7");
    // Column 1 has no OnGetText, so its value, valoare, goes through OnCustomText, which appends
    // the column index.
    EXPECT_EQ(grila.TextCelula(1, 1), "valoare1");
    grila.resize(300, 200);
    // Grabbing the viewport paints it, and painting likewise never asks for column 0's value.
    grila.viewport()->grab(); // painting asks the same way
    EXPECT_GE(intrebate.size(), 2u);
    EXPECT_EQ(std::count(intrebate.begin(), intrebate.end(), 0), 0);
}

TEST(QebGrilaText, WrappedLinesFillGreedilyAndCutLongWords) {
    // The width fits exactly aaa bbb, so greedy filling keeps those two words together, and the
    // tab breaks like a space before ccc.
    const QFontMetrics fm(FontQeb(9, Qt::black).Font);
    const int latime = fm.horizontalAdvance("aaa bbb");
    EXPECT_EQ(LiniiIncadrate("aaa bbb\tccc", fm, latime), QStringList({"aaa bbb", "ccc"}));
    // Forty w's are wider than the width. The word is cut into pieces that each end in " -" and
    // are no wider than the width, and the pieces joined without the marks give the word back.
    const QStringList taiat = LiniiIncadrate("x " + QString(40, u'w'), fm, latime);
    ASSERT_GE(taiat.size(), 3);
    EXPECT_EQ(taiat.front(), "x");
    for (qsizetype i = 1; i + 1 < taiat.size(); ++i) {
        EXPECT_TRUE(taiat[i].endsWith(" -")) << taiat[i];
        EXPECT_LE(fm.horizontalAdvance(taiat[i]), latime);
    }
    EXPECT_EQ(taiat.join(QString()).remove(" -").remove(u'x'), QString(40, u'w'));
}

TEST_F(QebGrilaVirtuala, OldGreenBackgroundPaintsAsHeaderBlue) {
    Grila(2, 3);
    // The same light colour is given as a cell background and as column 0's header colour. Both
    // paint as the blue expected here, while an untouched cell keeps the system Base colour.
    grila->OnFormatCell = [](TQebVirtualGridLine* linie, int coloana, QColor& fundal, TQebFont&) {
        if (Numar(linie) == 1 && coloana == 1)
            fundal = QColor(243, 250, 220);
    };
    grila->Coloane().Items(0)->SetCuloareHeader(QColor(243, 250, 220));
    EXPECT_EQ(Pixel(1, 2), QColor(207, 216, 247));
    EXPECT_EQ(Pixel(0, 0), QColor(207, 216, 247));
    EXPECT_EQ(Pixel(1, 3), CuloareSistem(QPalette::Base));
}

TEST_F(QebGrilaVirtuala, LineStyleAndOverridesChooseTheLook) {
    Grila(1, 4);
    TQebVirtualGridColumn* coloana = grila->Coloane().Items(0);
    coloana->Stil(3).SetActiv(true);
    coloana->Stil(3).SetCuloareBackgroundNormal(QColor(10, 200, 10));
    grila->Linii().Items(1)->SetStil(5);
    grila->Linii().Items(2)->SetStil(5);
    grila->Linii().Items(2)->SetCuloareFundal(QColor(200, 10, 10));
    grila->Linii().Items(3)->SetCuloareFundal(QColor(200, 10, 10));
    grila->MoveCurrent(0, 4, true, true);
    EXPECT_EQ(Pixel(0, 2), QColor(10, 200, 10));
    EXPECT_EQ(Pixel(0, 3), QColor(200, 10, 10));
    EXPECT_EQ(Pixel(0, 4), coloana->Stil(1).CuloareBackgroundSelectat()); // selected wins
    // With goSelectezLinia the current line is painted in the system Highlight colour instead.
    grila->SetOptiuni(TQebGridOption::goSelectezLinia);
    grila->MoveCurrent(0, 2, true, true);
    EXPECT_EQ(Pixel(0, 2), CuloareSistem(QPalette::Highlight));
}

TEST_F(QebGrilaVirtuala, ImagesStandAtTheLeftAndPushTheText) {
    Grila(2, 2);
    TQebListaImagini imagini;
    QPixmap rosu(8, 8);
    rosu.fill(Qt::red);
    imagini.Imagini << rosu;
    grila->SetListaDeImagini(&imagini);
    // The column's event covers column 0, and an index beyond the list's single image draws
    // nothing.
    grila->Coloane().Items(0)->OnGetImageIndex = [](TQebVirtualGridLine* linie, int, int& index) {
        index = Numar(linie) == 0 ? 0 : 5; // 5: no such image, none drawn
    };
    // The grid's event answers for the other column, which has no event of its own.
    grila->OnGetImageIndex = [](TQebVirtualGridLine*, int, int& index) {
        index = 0;
    };
    grila->MoveCurrent(1, 1, true, true);
    const QPoint centru(2 + 4, 12);
    EXPECT_EQ(Pixel(0, 1, centru), QColor(Qt::red));
    EXPECT_NE(Pixel(0, 2, centru), QColor(Qt::red));
    EXPECT_EQ(Pixel(1, 2, centru), QColor(Qt::red)); // the grid's event for the other column
}

TEST_F(QebGrilaVirtuala, MergedBlockIsCrossedInOneStep) {
    Grila(5, 4);
    int cereri = 0;
    // Columns 1-3 of lines 0 and 1 share a key.
    grila->OnGetMergeID = [&](TQebVirtualGridLine* linie, int coloana, QString& id) {
        ++cereri;
        if (Numar(linie) <= 1 && coloana >= 1 && coloana <= 3)
            id = QStringLiteral("bloc");
    };
    // A cell inside the block gives the whole block; a cell outside gives just itself.
    EXPECT_EQ(grila->BlocUnit(2, 2), (TQebGridRect{1, 1, 3, 2}));
    EXPECT_EQ(grila->BlocUnit(2, 3), (TQebGridRect{2, 3, 2, 3}));
    // From column 0, Right enters the block at its left edge and selects all of it; the next Right
    // leaves past its right edge to column 4.
    QTest::keyClick(grila, Qt::Key_Right);
    EXPECT_EQ(grila->Col(), 1);
    EXPECT_EQ(grila->Selection(), (TQebGridRect{1, 1, 3, 2})); // selected as a whole
    QTest::keyClick(grila, Qt::Key_Right);
    EXPECT_EQ(grila->Col(), 4);
    // Going left, the block is entered at its right edge, column 3, and left in one step to column
    // 0.
    QTest::keyClick(grila, Qt::Key_Left);
    EXPECT_EQ(grila->Col(), 3);
    QTest::keyClick(grila, Qt::Key_Left);
    EXPECT_EQ(grila->Col(), 0);
    grila->MoveCurrent(1, 1, true, true);
    // Down from row 1 crosses both rows of the block and lands on row 3.
    QTest::keyClick(grila, Qt::Key_Down);
    EXPECT_EQ(grila->Row(), 3);

    // Painted once across the block: the block's cells show the selected look throughout.
    grila->MoveCurrent(2, 2, true, true);
    const QColor selectat = grila->Coloane().Items(1)->Stil(1).CuloareBackgroundSelectat();
    EXPECT_EQ(Pixel(3, 1), selectat);
    EXPECT_EQ(Pixel(1, 2, {90, 20}), selectat); // clear of the text at the left
    EXPECT_EQ(Pixel(2, 3), CuloareSistem(QPalette::Base));
    EXPECT_GT(cereri, 0);
}

TEST_F(QebGrilaVirtuala, HoverFadesByTwoEachTick) {
    Grila(3, 5);
    // Hovering (1,2) and then (2,3) leaves both lit, the first still at full intensity 10.
    QTest::mouseMove(grila->viewport(), grila->CellRect(1, 2).center());
    QTest::mouseMove(grila->viewport(), grila->CellRect(2, 3).center());
    EXPECT_EQ(grila->IntensitateHover(1, 2), 10);
    auto tick = [&] {
        // A tick is a MesajTick event sent straight to the grid.
        QEvent mesaj(TQebVirtualGrid::MesajTick);
        QCoreApplication::sendEvent(grila, &mesaj);
    };
    for (int i = 0; i < 3; ++i)
        tick();
    // Three ticks fade the left cell by two each, 10 - 6 = 4, while the hovered cell is held at
    // 10.
    EXPECT_EQ(grila->IntensitateHover(1, 2), 4);
    EXPECT_EQ(grila->IntensitateHover(2, 3), 10); // under the mouse: back to 10

    // A lit cell is painted apart, bluer the brighter it is.
    const QColor stins = Pixel(2, 1), slab = Pixel(1, 2), aprins = Pixel(2, 3);
    EXPECT_NE(slab, stins);
    EXPECT_NE(aprins, slab);
    EXPECT_GT(aprins.blue() - aprins.red(), slab.blue() - slab.red());

    // After the mouse leaves, the next two ticks take (1,2) from 4 to 0, which removes it, and
    // (2,3) from 10 to 6.
    QEvent iesire(QEvent::Leave);
    QCoreApplication::sendEvent(grila->viewport(), &iesire);
    tick();
    tick();
    EXPECT_EQ(grila->CeluleHover().size(), 1u); // the first one went at 0
    EXPECT_EQ(grila->IntensitateHover(2, 3), 6);
    // A cell faded out paints like a cell that was never lit.
    EXPECT_EQ(Pixel(1, 2), stins);
}

TEST_F(QebGrilaVirtuala, DraggedWidthStaysUntilWidthChanges) {
    Grila(3, 2);
    const QRect antet = grila->CellRect(0, 0);
    const QPoint bordura(antet.right() + 1, antet.center().y());
    QTest::mousePress(grila->viewport(), Qt::LeftButton, {}, bordura);
    // Dragging column 0's border 40 pixels to the left sets its width to 60.
    QTest::mouseMove(grila->viewport(), bordura + QPoint(-40, 0));
    QTest::mouseRelease(grila->viewport(), Qt::LeftButton, {}, bordura + QPoint(-40, 0));
    EXPECT_EQ(grila->ColWidths(0), 60);
    grila->Linii().Add(std::make_unique<LinieTest>(9)); // a new layout
    EXPECT_EQ(grila->ColWidths(0), 60);
    // A new width set on the column replaces the dragged one.
    grila->Coloane().Items(0)->SetWidth(90);
    EXPECT_EQ(grila->ColWidths(0), 90);
}

TEST_F(QebGrilaVirtuala, ColumnsAddedLayOutAgain) {
    Grila(2, 2);
    grila->Coloane().Add()->SetWidth(30);
    // After a column is added, the layout arrives as a posted MesajAranjare event, delivered here.
    QCoreApplication::sendPostedEvents(grila, TQebVirtualGrid::MesajAranjare);
    EXPECT_EQ(grila->ColCount(), 3);
    EXPECT_EQ(grila->ColWidths(2), 30);
    // Deleting lays out at once, and the width-30 column moves to index 1.
    grila->Coloane().Delete(0);
    EXPECT_EQ(grila->ColCount(), 2);
    EXPECT_EQ(grila->ColWidths(1), 30);
}

TEST_F(QebGrilaVirtuala, SelectCellOfTheBaseGridIsRaised) {
    Grila(4, 3);
    std::vector<int> coloane;
    grila->OnSelectCell = [&](TQebCustomDrawGrid*, int c, int, bool&) {
        coloane.push_back(c);
    };
    QTest::mouseClick(grila->viewport(), Qt::LeftButton, {}, grila->CellRect(2, 3).center());
    // The second click on the now-current cell asks nothing, so only column 2 is recorded.
    QTest::mouseClick(grila->viewport(), Qt::LeftButton, {}, grila->CellRect(2, 3).center());
    EXPECT_EQ(coloane, std::vector<int>({2}));
    EXPECT_EQ(grila->Row(), 3);
}
} // namespace
