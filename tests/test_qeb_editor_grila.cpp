#include "AjutorGrila.h"

#include <QDateEdit>
#include <QLabel>
#include <QStackedWidget>
#include <QTreeWidget>
#include <map>

namespace {
using enum TQebTipDeDateColoana;

// Columns: 0 currency, 1 text, 2 long date, 3 integer; three lines; values kept by the test.
class QebEditorGrila : public FereastraGrila {
protected:
    void SetUp() override {
        FereastraGrila::SetUp();
        Grila(4, 3);
        const TQebTipDeDateColoana tipuri[] = {atCurrency, atString, atDataLung, atInteger};
        for (int c = 0; c < 4; ++c)
            grila->Coloane().Items(c)->SetTipDeDate(tipuri[c]);
        for (int n = 0; n < 2; ++n) {
            valori[{n, 0}].SetCurrency(125000);
            valori[{n, 1}].SetString("Popescu");
            valori[{n, 2}].SetDataLung(QDate(2025, 3, 3));
            valori[{n, 3}].SetInteger(17);
        }
        // Line 2 has no values at all.
        grila->OnGetCellValue = [this](TQebVirtualGridLine* linie, int c, TQebValoareDate& v) {
            const auto it = valori.find({Numar(linie), c});
            if (it != valori.end())
                v = it->second;
        };
        grila->OnSetCellValue = [this](TQebVirtualGridLine* linie, int c,
                                       const TQebValoareDate& v) {
            // Keeping both the log and the map lets tests count saves (Escape must add none) and
            // read the cell text after a save.
            salvate.push_back(v);
            valori[{Numar(linie), c}] = v;
        };
    }

    TQebVGridEditorForm* Deschide(int coloana, int rand, Qt::Key tasta = Qt::Key_Return,
                                  const QString& text = QString()) {
        grila->MoveCurrent(coloana, rand, true, true);
        // The key goes to the grid rather than to an editor because the key itself decides whether
        // and how editing starts; text carries the typed character.
        QTest::sendKeyEvent(QTest::Click, grila, tasta, text, Qt::NoModifier);
        return grila->EditorDeschis();
    }

    void Propuneri(bool inchisa, const QString& mesaj = QString()) {
        // Supplies two columns and four proposal lines with ids 1 to 4. The true flag on the
        // second line makes it the preferred line, shown first and in bold. The message is shown
        // when nothing matches. The lambda captures by value because it runs long after this call
        // returns.
        grila->OnGetVarianteText = [=](TQebVirtualGridLine*, int, auto& texte, QString& m) {
            texte.AdaugaColoana("Denumire", 180);
            texte.AdaugaColoana("Localitate", 90);
            texte.AdaugaLinie({"Ştefan cel Mare", "Suceava"}, 1);
            texte.AdaugaLinie({"Şcoala nr. 5", "Iaşi"}, 2, true);
            texte.AdaugaLinie({"Liceul M. Eminescu", "Iaşi"}, 3);
            texte.AdaugaLinie({"Altele", ""}, 4, false, true);
            texte.SetAlegereInchisa(inchisa);
            m = mesaj;
        };
    }

    static QStringList Afisate(TQebVGridEditorForm* editor) {
        QStringList texte;
        // Reads column 0 of the top-level items in display order, which reflects filtering and
        // sorting.
        for (int i = 0; i < editor->ListaPropuneri()->topLevelItemCount(); ++i)
            texte << editor->ListaPropuneri()->topLevelItem(i)->text(0);
        return texte;
    }

    // Keyed by the line number Numar returns and the column, not by grid row.
    std::map<std::pair<int, int>, TQebValoareDate> valori;
    std::vector<TQebValoareDate> salvate;
};

TEST_F(QebEditorGrila, NumberCellEditsInPlace) {
    TQebVGridEditorForm* editor = Deschide(0, 1);
    ASSERT_TRUE(editor);
    TQebNumEdit* numar = editor->CasetaNumar();
    ASSERT_TRUE(numar);
    // Currency is stored scaled by 10000: 125000 shows as "12,50", and typing "7,25" saves 72500.
    EXPECT_EQ(numar->Text(), "12,50");
    const QRect celula = grila->CellRect(0, 1);
    // The editor's position is compared in global coordinates. It matches the cell's top-left
    // corner and height and may be wider.
    EXPECT_EQ(editor->geometry().topLeft(), grila->viewport()->mapToGlobal(celula.topLeft()));
    EXPECT_EQ(editor->height(), celula.height());
    EXPECT_GE(editor->width(), celula.width());
    EXPECT_EQ(numar->SelLength(), numar->Text().size()); // shown selected

    Tasteaza(numar, "7,25");
    // Return saves one value of the column's type, closes the editor and gives focus back to the
    // grid.
    QTest::keyClick(numar, Qt::Key_Return);
    ASSERT_EQ(salvate.size(), 1u);
    EXPECT_EQ(salvate[0].Tip(), atCurrency);
    EXPECT_EQ(salvate[0].AsCurrency(), 72500);
    EXPECT_FALSE(grila->EditorDeschis());
    EXPECT_TRUE(grila->hasFocus());
    EXPECT_EQ(grila->TextCelula(0, 1), "7,25");
}

TEST_F(QebEditorGrila, TypedKeysStartTheEdit) {
    // A digit replaces the number, caret after it.
    TQebVGridEditorForm* editor = Deschide(3, 2, Qt::Key_4, "4");
    ASSERT_TRUE(editor);
    TQebNumEdit* numar = editor->CasetaNumar();
    EXPECT_EQ(numar->Text(), "4");
    EXPECT_EQ(numar->CaretPos(), 2);
    EXPECT_EQ(numar->SelLength(), 0);
    Tasteaza(numar, "2");
    EXPECT_EQ(numar->Text(), "42");
    // Escape closes the editor without a save.
    QTest::keyClick(numar, Qt::Key_Escape);
    EXPECT_TRUE(salvate.empty());
    EXPECT_FALSE(grila->EditorDeschis());

    // A keypad digit types its digit; a letter leaves a number as it was.
    grila->MoveCurrent(3, 1, true, true);
    // The keypad modifier still types its digit into a number box.
    QTest::sendKeyEvent(QTest::Click, grila, Qt::Key_5, QString("5"), Qt::KeypadModifier);
    ASSERT_TRUE(grila->EditorDeschis());
    EXPECT_EQ(grila->EditorDeschis()->CasetaNumar()->Text(), "5");
    QTest::keyClick(grila->EditorDeschis()->CasetaNumar(), Qt::Key_Escape);
    // A letter on a number column opens the editor with the value unchanged, and Renunta closes it
    // without saving.
    editor = Deschide(3, 1, Qt::Key_A, "a");
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->CasetaNumar()->Text(), "17");
    editor->Renunta();

    // In a text box the character replaces the text.
    editor = Deschide(1, 1, Qt::Key_M, "m");
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->CasetaText()->Text(), "m");
    Tasteaza(editor->CasetaText(), "ărie");
    // Enter saves as Return does, and the saved text is the starting character followed by what
    // was typed.
    QTest::keyClick(editor->CasetaText(), Qt::Key_Enter);
    ASSERT_EQ(salvate.size(), 1u);
    EXPECT_EQ(salvate[0].AsString(), "mărie");
}

TEST_F(QebEditorGrila, NoEditorWhereTheCellCannotBeEdited) {
    EXPECT_FALSE(Deschide(0, 3)); // no value: the type stays atAuto
    bool permis = false;
    // Column 0 is refused unless permis is set. Enter is then ignored and the current column stays
    // put.
    grila->OnPotEdita = [&](TQebVirtualGridLine*, int coloana, bool& poate) {
        poate = permis || coloana != 0;
    };
    EXPECT_FALSE(Deschide(0, 1));
    EXPECT_EQ(grila->Col(), 0); // Enter does nothing else

    std::vector<int> proprii;
    bool standard = false;
    // Runs with the line being edited before the editor opens. Leaving s false opens no editor,
    // and setting it true lets the standard one open.
    grila->Coloane().Items(3)->OnApeleazaEditor = [&](TQebVirtualGridLine* linie, bool& s) {
        proprii.push_back(Numar(linie));
        s = standard;
    };
    EXPECT_FALSE(Deschide(3, 2));
    EXPECT_EQ(proprii, std::vector<int>({1}));
    standard = true;
    TQebVGridEditorForm* editor = Deschide(3, 2);
    ASSERT_TRUE(editor);
    editor->Renunta();
}

TEST_F(QebEditorGrila, DateCellEditsWithAPicker) {
    TQebVGridEditorForm* editor = Deschide(2, 1);
    ASSERT_TRUE(editor);
    QDateEdit* data = editor->CasetaData();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->calendarPopup());
    // Long dates are shown with Romanian month names.
    EXPECT_EQ(data->text(), "3 martie 2025");
    data->setDate(QDate(2024, 12, 1));
    QTest::keyClick(data, Qt::Key_Return);
    ASSERT_EQ(salvate.size(), 1u);
    EXPECT_EQ(salvate[0].Tip(), atDataLung);
    EXPECT_EQ(grila->TextCelula(2, 1), "1 decembrie 2024");
}

TEST(QebPropuneri, SearchWords) {
    // Words are lowercased, letters with diacritics split words, and full stops disappear. So
    // "Nr.5" becomes "nr5" and "Şcoala" yields "coala". Text holding only dots and spaces gives no
    // words.
    EXPECT_EQ(CuvinteCautare("Şcoala Nr.5, M. EMINESCU"),
              QStringList({"coala", "nr5", "m", "eminescu"}));
    EXPECT_EQ(CuvinteCautare(" ..  "), QStringList());
}

TEST_F(QebEditorGrila, ProposalsFilterAsTheBoxChanges) {
    Propuneri(false);
    TQebVGridEditorForm* editor = Deschide(1, 1, Qt::Key_C, "C");
    ASSERT_TRUE(editor && editor->ListaPropuneri());
    EXPECT_EQ(editor->PanouPropuneri()->height(), 128);
    TQebTextEdit* caseta = editor->CasetaText();
    // "C": every line holding a "c"; the preferred one first and bold.
    EXPECT_EQ(Afisate(editor),
              QStringList({"Şcoala nr. 5", "Ştefan cel Mare", "Liceul M. Eminescu"}));
    EXPECT_TRUE(editor->ListaPropuneri()->topLevelItem(0)->font(0).bold());
    EXPECT_FALSE(editor->ListaPropuneri()->topLevelItem(1)->font(0).bold());
    // The only preferred match is selected; the box keeps what was typed.
    EXPECT_EQ(editor->ListaPropuneri()->currentItem()->text(0), "Şcoala nr. 5");
    EXPECT_EQ(caseta->Text(), "C");

    // An empty box lists all four lines.
    caseta->SetText("");
    EXPECT_EQ(Afisate(editor),
              QStringList({"Şcoala nr. 5", "Ştefan cel Mare", "Liceul M. Eminescu", "Altele"}));
    // Diacritics split words, full stops vanish on both sides.
    caseta->SetText("Şt. cel");
    EXPECT_EQ(Afisate(editor), QStringList({"Ştefan cel Mare"}));
    caseta->SetText("m. emin iaşi");
    EXPECT_EQ(Afisate(editor), QStringList({"Liceul M. Eminescu"}));
    caseta->SetText("nr.5");
    EXPECT_EQ(Afisate(editor), QStringList()); // "nr. 5" is two words in the proposal
    EXPECT_EQ(editor->MesajPropuneri()->text(), "Nu gasesc elementul cautat");
    EXPECT_TRUE(editor->MesajPropuneri()->isVisibleTo(editor));
    caseta->SetText("te");
    // "te" also matches "Altele", and the single Ştefan line becomes the current item.
    EXPECT_EQ(Afisate(editor), QStringList({"Ştefan cel Mare", "Altele"}));
    EXPECT_EQ(editor->ListaPropuneri()->currentItem()->text(0), "Ştefan cel Mare");

    // Down goes into the list; moving there copies the line into the box.
    caseta->SetText("e");
    ASSERT_EQ(editor->ListaPropuneri()->currentItem(), nullptr); // two in the first group
    // Down moves from the box into the list and copies the first line into the box. Down inside
    // the list moves on and copies again, and Return there saves the box text.
    QTest::keyClick(caseta, Qt::Key_Down);
    EXPECT_EQ(caseta->Text(), "Ştefan cel Mare");
    QTest::keyClick(editor->ListaPropuneri(), Qt::Key_Down);
    EXPECT_EQ(caseta->Text(), "Liceul M. Eminescu");
    QTest::keyClick(editor->ListaPropuneri(), Qt::Key_Return);
    ASSERT_EQ(salvate.size(), 1u);
    EXPECT_EQ(salvate[0].AsString(), "Liceul M. Eminescu");
    // In an open choice the id stays -1, even when the saved text is a listed line.
    EXPECT_EQ(grila->UltimaPropunereAleasa(), -1);
}

TEST_F(QebEditorGrila, FirstOkTakesTheSelectedProposal) {
    Propuneri(false, "Scrieti alt nume");
    TQebVGridEditorForm* editor = Deschide(1, 1, Qt::Key_E, "e");
    ASSERT_TRUE(editor);
    Tasteaza(editor->CasetaText(), "min");
    EXPECT_EQ(editor->ListaPropuneri()->currentItem()->text(0), "Liceul M. Eminescu");
    // With a proposal selected, the first Accepta only copies it into the box and keeps the editor
    // open; the second Accepta saves.
    editor->Accepta();
    EXPECT_EQ(grila->EditorDeschis(), editor);
    EXPECT_EQ(editor->CasetaText()->Text(), "Liceul M. Eminescu");
    editor->Accepta();
    ASSERT_EQ(salvate.size(), 1u);
    EXPECT_EQ(salvate[0].AsString(), "Liceul M. Eminescu");

    editor = Deschide(1, 2, Qt::Key_Q, "q");
    // The message from the callback replaces the default "Nu gasesc elementul cautat".
    EXPECT_EQ(editor->MesajPropuneri()->text(), "Scrieti alt nume");
    editor->Accepta(); // nothing listed: the typed text stands
    EXPECT_EQ(salvate.back().AsString(), "q");
}

TEST_F(QebEditorGrila, ClosedChoiceAcceptsOnlyAListedLine) {
    Propuneri(true);
    TQebVGridEditorForm* editor = Deschide(1, 1, Qt::Key_E, "e");
    ASSERT_TRUE(editor);
    // In a closed choice, several matches with none selected means Accepta neither saves nor
    // closes.
    editor->Accepta(); // several matches, none selected
    EXPECT_EQ(grila->EditorDeschis(), editor);
    editor->CasetaText()->SetText("alt");
    EXPECT_EQ(Afisate(editor), QStringList({"Altele"}));
    // The single listed match is saved, and its id, 4, is recorded.
    QTest::keyClick(editor->CasetaText(), Qt::Key_Return);
    ASSERT_EQ(salvate.size(), 1u);
    EXPECT_EQ(salvate[0].AsString(), "Altele");
    EXPECT_EQ(grila->UltimaPropunereAleasa(), 4);

    Propuneri(false);
    editor = Deschide(1, 1);
    // "zzz" matches nothing, so the open choice saves it as typed.
    editor->CasetaText()->SetText("zzz");
    editor->Accepta();
    EXPECT_EQ(grila->UltimaPropunereAleasa(), -1); // any other edit forgets it
}
} // namespace
