/*
 * Tests the per-area customizations kept in licenta.lic: writing and reading the file, upgrading
 * older record versions, and duplicate or unknown names. It also covers unreadable or unwritable
 * files and the "Informatii camp" editor window that ArataInformatiiCamp opens on an area. The
 * fixture gives each test a temporary program folder holding that file, plus a window with two
 * named fonts, a page and one text area. Global hooks and the folder are reset afterwards. Records
 * are built by hand with TScriitorValori so the reader gets exact bytes, and LaFereastra answers
 * the editor window while it is open.
 */
#include "Ajutor.h"
#include "AjutorFerestre.h"
#include "layout/CarligeInformatiiCamp.h"
#include "layout/EditorTextFormular.h"
#include "layout/FormularDePrintat.h"
#include "layout/FormularTextArea.h"
#include "layout/ParticularizareTextArea.h"
#include "util/DosarProgram.h"
#include "util/FluxValori.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A failed open is only recorded as a failure; the test goes on with whatever readAll returns.
QByteArray Continut(const QString& cale) {
    QFile fisier(cale);
    EXPECT_TRUE(fisier.open(QIODevice::ReadOnly)) << cale;
    return fisier.readAll();
}

// The ASSERTs leave only this helper, not the calling test.
void ScrieFisier(const QString& cale, const QByteArray& date) {
    QFile fisier(cale);
    ASSERT_TRUE(fisier.open(QIODevice::WriteOnly));
    ASSERT_EQ(fisier.write(date), date.size());
}

// The beginning of a record: version, names, alignment, shifts and named font.
void ScrieInceput(TScriitorValori& s, int versiune, const QString& zona, const QString& font) {
    // The three integers land as alignment 2, horizontal shift 1 and vertical shift -1 when read
    // back; a version 1 record needs the caller to add its text afterwards.
    s.ScrieIntreg(versiune);
    s.ScrieText(QStringLiteral("FereastraTest"));
    s.ScrieText(zona);
    s.ScrieIntreg(2);
    s.ScrieIntreg(1);
    s.ScrieIntreg(-1);
    s.ScrieText(font);
}

// The record versions of a customization file, in order.
std::vector<int> VersiuniInregistrari(const QByteArray& date) {
    // The file opens with a 0, then the record count.
    TCititorValori cititor(date);
    EXPECT_EQ(cititor.CitesteIntreg(), 0);
    std::vector<int> versiuni;
    const int numar = cititor.CitesteIntreg();
    for (int i = 0; i < numar; ++i) {
        // Each record is parsed whole to move past it, then its first integer is read again from
        // where it began, giving its stored version.
        const qint64 inceput = cititor.Pozitie();
        TParticularizareTextArea p;
        CitesteParticularizare(cititor, p);
        versiuni.push_back(TCititorValori(date.mid(inceput)).CitesteIntreg());
    }
    return versiuni;
}

// A window with two named fonts and one text area, its program folder a temporary one.
class Particularizari : public ::testing::Test {
protected:
    void SetUp() override {
        // Fisier() lies in this temporary folder, so each test works on its own customization
        // file.
        SeteazaDosarProgram(dosar.path());
        fereastra.setObjectName(QStringLiteral("FereastraTest"));
        fontA->setObjectName(QStringLiteral("FontA"));
        fontA->SeteazaDescrierePentruEditor(QStringLiteral("Font de proba"));
        fontB->setObjectName(QStringLiteral("FontB"));
        fontB->SeteazaBold(true);
        pagina->SeteazaLatime(100.0);
        pagina->SeteazaInaltime(50.0);
        zona = ZonaNoua(QStringLiteral("FormularTextArea1"), QStringLiteral("ION"), 5.0);
        zona->SeteazaSursaText({QStringLiteral("Numele elevului"), QStringLiteral("linia 1")});
    }
    void TearDown() override {
        // The hooks and the program folder are global, so each test's settings are undone here.
        InainteDeInformatiiCamp() = nullptr;
        DupaInformatiiCamp() = nullptr;
        SeteazaDosarProgram(QString());
    }

    // Makes an area on the page using fontA, a 40 by 6 mm box 5 mm from the left and susMm from
    // the top.
    TFormularTextArea* ZonaNoua(const QString& nume, const QString& text, double susMm) {
        auto* z = new TFormularTextArea(pagina);
        z->setObjectName(nume);
        z->SeteazaFont(fontA);
        z->SeteazaText(text);
        z->SeteazaLeftMm(5.0);
        z->SeteazaTopMm(susMm);
        z->SeteazaWidthMm(40.0);
        z->SeteazaHeightMm(6.0);
        z->AsazaDinMm();
        return z;
    }

    QString Fisier() const { return dosar.filePath(QStringLiteral("licenta.lic")); }

    // Declared first so it outlives the widgets; fereastra must precede the fonts and page, which
    // are created with it as parent when the fixture is built.
    QTemporaryDir dosar;
    QWidget fereastra;
    TFontFormular* fontA = new TFontFormular(&fereastra);
    TFontFormular* fontB = new TFontFormular(&fereastra);
    TFormularDePrintat* pagina = new TFormularDePrintat(&fereastra);
    // Set in SetUp; like every area ZonaNoua makes, it is owned by pagina.
    TFormularTextArea* zona = nullptr;
};

TEST_F(Particularizari, FisierulDusSiIntors) {
    // With no file yet, the list is empty without error, and a lookup without creation neither
    // finds nor writes anything.
    TListaParticularizareTextArea lista(Fisier());
    EXPECT_EQ(lista.Count(), 0);
    EXPECT_TRUE(lista.EroareCitire().isEmpty());
    EXPECT_EQ(lista.Cauta(QStringLiteral("F"), QStringLiteral("Z"), false), nullptr);
    EXPECT_FALSE(QFile::exists(Fisier()));

    // A lookup with true creates the missing record and returns a pointer into the list.
    TParticularizareTextArea* p = lista.Cauta(QStringLiteral("PrintCertificatCicluInferiorForm"),
                                              QStringLiteral("FormularTextArea1"), true);
    // A new customization is neutral and written at once.
    EXPECT_TRUE(QFile::exists(Fisier()));
    TParticularizareTextArea neutra;
    neutra.NumeFereastra = QStringLiteral("PrintCertificatCicluInferiorForm");
    neutra.NumeTextArea = QStringLiteral("FormularTextArea1");
    EXPECT_EQ(*p, neutra);
    // A new list reading the file finds the same neutral record.
    EXPECT_EQ(TListaParticularizareTextArea(Fisier()).Item(0), neutra);

    *p = {neutra.NumeFereastra,     neutra.NumeTextArea, 3, -1, 1,
          QStringLiteral("Stanga"), QString(300, u'x'),  1, 2,  QStringLiteral("Liberation Serif")};
    // A second window and area name adds a second record after the first.
    TParticularizareTextArea* q = lista.Cauta(QStringLiteral("F2"), QStringLiteral("Zona2"), true);
    // Letters of code page 1250 and the comma-below ones it lacks.
    q->TextRedefinit = QStringLiteral("Ştefan şi Ţuţu, ștefan și țuțu");
    // Values far outside the usual small range, so the writer must use its wider integer forms.
    q->Aliniere = 200;
    q->DeplasareOrizontala = -40000;
    lista.Salveaza();

    // Both records must read back equal, the edited first one and the letters outside code page
    // 1250 included.
    const TListaParticularizareTextArea citita(Fisier());
    ASSERT_EQ(citita.Count(), 2);
    EXPECT_EQ(citita.Item(0), *p);
    EXPECT_EQ(citita.Item(1), *q);
    const QByteArray date = Continut(Fisier());
    // Whatever version they were created with, saved records are version 2.
    EXPECT_EQ(VersiuniInregistrari(date), (std::vector<int>{2, 2}));
    // Shortest integer tags; a text over 255 bytes with tag 12.
    EXPECT_TRUE(date.startsWith(QByteArray::fromHex("0200020202020620")));
    EXPECT_TRUE(date.contains(QByteArray::fromHex("0c2c010000") + QByteArray(300, 'x')));
    EXPECT_TRUE(date.contains(QByteArray::fromHex("03c800")));
    EXPECT_TRUE(date.contains(QByteArray::fromHex("04c063ffff")));
}

// A version 0 record ends at the font name; version 1 adds a redefined text after it.
TEST_F(Particularizari, VersiunileVechiSeCitescSiSeScriuCaVersiunea2) {
    TScriitorValori s;
    s.ScrieIntreg(0);
    s.ScrieIntreg(2);
    ScrieInceput(s, 0, QStringLiteral("Zona0"), QStringLiteral("FontB"));
    ScrieInceput(s, 1, QStringLiteral("Zona1"), QString());
    s.ScrieText(QStringLiteral("Text nou"));
    ScrieFisier(Fisier(), s.Date());

    TListaParticularizareTextArea lista(Fisier());
    ASSERT_TRUE(lista.EroareCitire().isEmpty()) << lista.EroareCitire();
    ASSERT_EQ(lista.Count(), 2);
    // Fields not present in the old records read as 0 or empty.
    const TParticularizareTextArea v0{QStringLiteral("FereastraTest"),
                                      QStringLiteral("Zona0"),
                                      2,
                                      1,
                                      -1,
                                      QStringLiteral("FontB"),
                                      {},
                                      0,
                                      0,
                                      {}};
    TParticularizareTextArea v1 = v0;
    v1.NumeTextArea = QStringLiteral("Zona1");
    v1.NumeFont.clear();
    v1.TextRedefinit = QStringLiteral("Text nou");
    EXPECT_EQ(lista.Item(0), v0);
    EXPECT_EQ(lista.Item(1), v1);

    // Saving rewrites both records as version 2 without changing their values.
    lista.Salveaza();
    EXPECT_EQ(VersiuniInregistrari(Continut(Fisier())), (std::vector<int>{2, 2}));
    const TListaParticularizareTextArea rescrisa(Fisier());
    EXPECT_EQ(rescrisa.Item(0), v0);
    EXPECT_EQ(rescrisa.Item(1), v1);
}

TEST_F(Particularizari, DouaCuAceleasiNumeSeFolosesteUltima) {
    TScriitorValori s;
    s.ScrieIntreg(0);
    s.ScrieIntreg(2);
    // Two version 1 records for the same window and area, differing only in text.
    for (const QString& text : {QStringLiteral("VECHI"), QStringLiteral("NOU")}) {
        ScrieInceput(s, 1, QStringLiteral("FormularTextArea1"), QString());
        s.ScrieText(text);
    }
    ScrieFisier(Fisier(), s.Date());

    // The effective text comes from the later record.
    EXPECT_EQ(zona->ValoriEfective().Text, QStringLiteral("NOU"));
    TListaParticularizareTextArea& lista = ListaParticularizari();
    // The lookup returns the later record too, so an edit goes there and the earlier one is saved
    // untouched.
    TParticularizareTextArea* gasita = Particularizare(*zona, true);
    EXPECT_EQ(gasita, &lista.Item(1));
    gasita->TextRedefinit = QStringLiteral("EDITAT");
    lista.Salveaza();
    const TListaParticularizareTextArea citita(Fisier());
    ASSERT_EQ(citita.Count(), 2);
    EXPECT_EQ(citita.Item(0).TextRedefinit, QStringLiteral("VECHI"));
    EXPECT_EQ(citita.Item(1).TextRedefinit, QStringLiteral("EDITAT"));
}

TEST_F(Particularizari, FontulInexistentEsteCaNiciUnul) {
    TListaParticularizareTextArea& lista = ListaParticularizari();
    // A font name the window lacks resolves to no font, so the area keeps fontA and stays not
    // bold.
    Particularizare(*zona, true)->NumeFont = QStringLiteral("FontLipsa");
    EXPECT_EQ(Particularizare(*zona, false)->FontAles, nullptr);
    EXPECT_EQ(zona->ValoriEfective().Font, fontA);
    EXPECT_FALSE(zona->ValoriEfective().Bold);

    // A changed name is resolved again on the next lookup: FontB is found and its bold setting
    // applies.
    Particularizare(*zona, false)->NumeFont = QStringLiteral("FontB");
    EXPECT_EQ(Particularizare(*zona, false)->FontAles, fontB);
    EXPECT_EQ(zona->ValoriEfective().Font, fontB);
    EXPECT_TRUE(zona->ValoriEfective().Bold);
    // Names are matched exactly, letter case included.
    EXPECT_EQ(lista.Cauta(QStringLiteral("fereastratest"), zona->objectName(), false), nullptr);
}

// A file that cannot be read leaves the list empty and is never written over.
TEST_F(Particularizari, FisierulStricatRamaneNeatins) {
    const QByteArray inceput = QByteArray::fromHex("02000201");
    const struct {
        const char* descriere;
        QByteArray date;
        const char* motiv;
    } cazuri[] = {
        {"format 1", QByteArray::fromHex("02010200"), "Invalid format (octetul 0)"},
        {"inregistrare versiunea 3", inceput + QByteArray::fromHex("0203"),
         "Invalid format (octetul 4)"},
        {"intreg in loc de text", inceput + QByteArray::fromHex("02020205"),
         "Invalid property value (octetul 6)"},
        {"text taiat", inceput + QByteArray::fromHex("0202060a414243"),
         "Stream read error (octetul 8)"},
    };
    // Each corrupt file gives an empty list and a reason with a byte offset; creating a record or
    // saving then throws, and the file keeps its bytes.
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.descriere);
        ScrieFisier(Fisier(), caz.date);
        TListaParticularizareTextArea lista(Fisier());
        EXPECT_EQ(lista.Count(), 0);
        EXPECT_EQ(lista.EroareCitire(), QString::fromLatin1(caz.motiv));
        const QString mesaj = MesajulErorii([&] { lista.Cauta("F", "Z", true); });
        EXPECT_TRUE(mesaj.startsWith(QStringLiteral("Nu pot citi fisierul de particularizari \"") +
                                     Fisier() + QStringLiteral("\": ") +
                                     QString::fromLatin1(caz.motiv)))
            << mesaj;
        // Salveaza throws the same message as the failed creation.
        EXPECT_EQ(MesajulErorii([&] { lista.Salveaza(); }), mesaj);
        EXPECT_EQ(Continut(Fisier()), caz.date);
        // Incarca itself keeps what the list had.
        EXPECT_FALSE(MesajulErorii([&] { lista.Incarca(Fisier()); }).isEmpty());
        // The record Cauta added in memory before its write failed is still there after the failed
        // reload.
        EXPECT_EQ(lista.Count(), 1);
    }
}

// The user hears of the unreadable file once, whatever he clicks; the file stays as it was.
TEST_F(Particularizari, FisierulStricatSeAnuntaODataSiNuSeScrie) {
    const QByteArray stricat = QByteArray::fromHex("0202");
    ScrieFisier(Fisier(), stricat);
    fereastra.show();
    MesajeInregistrate mesaje;
    EXPECT_EQ(zona->ValoriEfective().Text, QStringLiteral("ION"));

    QStringList anuntate;
    // Three rounds answering the editor Ok, Cancel, Ok, each choosing alignment button 3.
    for (int clic = 0; clic < 3; ++clic) {
        LaFereastra<TEditorTextFormular>([&](TEditorTextFormular& f) {
            f.GrupAliniere->button(3)->setChecked(true);
            (clic == 1 ? f.ButonRenunt : f.ButonOk)->click();
        });
        // An error may come as a throw from ArataInformatiiCamp or as a message box caught by
        // mesaje; both are gathered and must total one.
        const QString eroare = MesajulErorii([&] { ArataInformatiiCamp(zona); });
        if (!eroare.isEmpty())
            anuntate << eroare;
        // Lets pending events run before the next round.
        QCoreApplication::processEvents();
    }
    anuntate << mesaje.Texte;
    ASSERT_EQ(anuntate.size(), 1) << anuntate.join(u'\n').toStdString();
    EXPECT_TRUE(anuntate[0].contains(Fisier()));
    EXPECT_TRUE(anuntate[0].contains(QStringLiteral("Invalid format")));
    EXPECT_EQ(Continut(Fisier()), stricat);
    // For the rest of the run the changes live in memory.
    EXPECT_EQ(zona->ValoriEfective().Aliniere, TAliniere::Dreapta);
}

// A data folder the program cannot write to: the window still opens, and the error comes once it
// closed. The program folder is missing, so the data goes to the user's own folder, which lies
// under a plain file.
TEST_F(Particularizari, ScriereaEsuataVineDupaFereastra) {
    // The variable is process-wide, so the scope guard restores it for later tests.
    const QByteArray dateUtilizator = qgetenv("XDG_DATA_HOME");
    const auto inapoi = qScopeGuard([&] { qputenv("XDG_DATA_HOME", dateUtilizator); });
    // User data is sent under the parent of the path CaleNescriibila returns.
    qputenv("XDG_DATA_HOME", QFile::encodeName(QFileInfo(CaleNescriibila(dosar.path())).path()));
    // With the program folder missing, DosarDate falls back to the user's data folder, as the
    // assert below checks.
    SeteazaDosarProgram(dosar.filePath(QStringLiteral("lipsa")));
    const QString fisier = DosarDate() + QStringLiteral("/licenta.lic");
    ASSERT_TRUE(fisier.startsWith(DosarDateUtilizator()));
    const QString mesaj =
        QStringLiteral("Nu pot scrie particularizarile in fisierul \"%1\"").arg(fisier);
    TListaParticularizareTextArea direct(fisier);
    // Direct creation throws, yet the new record stays in memory.
    EXPECT_TRUE(MesajulErorii([&] { direct.Cauta("F", "Z", true); }).startsWith(mesaj));
    EXPECT_EQ(direct.Count(), 1);

    bool deschisa = false;
    // Horizontal button 2 stands for a shift of 1, which must stay in memory after the failed
    // write.
    LaFereastra<TEditorTextFormular>([&](TEditorTextFormular& f) {
        deschisa = true;
        f.GrupOrizontal->button(2)->setChecked(true);
        f.ButonOk->click();
    });
    EXPECT_TRUE(MesajulErorii([&] { ArataInformatiiCamp(zona); }).startsWith(mesaj));
    EXPECT_TRUE(deschisa);
    EXPECT_EQ(Particularizare(*zona, false)->DeplasareOrizontala, 1);
}

TEST_F(Particularizari, PrimulClicCreeazaSiScrieChiarLaRenunt) {
    QStringList apeluri;
    // Runs before the window is shown, with the clicked area, and with MouseDeasupra already
    // false.
    InainteDeInformatiiCamp() = [&](TEditorTextFormular& f, TFormularTextArea& z) {
        apeluri << QStringLiteral("inainte");
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(&z, zona);
        EXPECT_FALSE(z.MouseDeasupra());
    };
    // Must not run when the window is cancelled.
    DupaInformatiiCamp() = [&](TEditorTextFormular&, TFormularTextArea&) {
        apeluri << QStringLiteral("dupa");
    };
    fereastra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fereastra));
    LaFereastra<TEditorTextFormular>([&](TEditorTextFormular& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Informatii camp"));
        EXPECT_EQ(f.size(), QSize(597, 375));
        EXPECT_EQ(f.parent(), zona);
        // Already on disk while the window is open.
        EXPECT_EQ(TListaParticularizareTextArea(Fisier()).Count(), 1);
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    // A left click on the area opens the editor; Escape then closes it as a cancel.
    QTest::mouseClick(zona, Qt::LeftButton);

    EXPECT_EQ(apeluri, QStringList{QStringLiteral("inainte")});
    const TListaParticularizareTextArea citita(Fisier());
    ASSERT_EQ(citita.Count(), 1);
    TParticularizareTextArea neutra;
    neutra.NumeFereastra = QStringLiteral("FereastraTest");
    neutra.NumeTextArea = QStringLiteral("FormularTextArea1");
    // Even on cancel, the first click has written a neutral record to the file.
    EXPECT_EQ(citita.Item(0), neutra);
    // No editor is left as a child of the area once it has closed.
    EXPECT_TRUE(zona->findChildren<TEditorTextFormular*>().isEmpty());
}

// Fields in order: window, area, alignment, horizontal and vertical shift, font name, redefined
// text, italic, bold, font face, and last the resolved font.
TEST_F(Particularizari, FereastraArataSiPastreazaParticularizarea) {
    *Particularizare(*zona, true) = {QStringLiteral("FereastraTest"),
                                     QStringLiteral("FormularTextArea1"),
                                     2,
                                     -1,
                                     5,
                                     QStringLiteral("FontB"),
                                     QStringLiteral("ALT"),
                                     1,
                                     2,
                                     QStringLiteral("Liberation Serif")};
    LaFereastra<TEditorTextFormular>([&](TEditorTextFormular& f) {
        EXPECT_EQ(f.MemoSursa->toPlainText(), QStringLiteral("Numele elevului\nlinia 1"));
        EXPECT_EQ(f.ComboItalic->currentText(), QStringLiteral("Italic"));
        EXPECT_EQ(f.ComboBold->currentText(), QStringLiteral("non-Bold"));
        EXPECT_TRUE(f.RadioFontSpecificat->isChecked());
        ASSERT_NE(f.ListaFete->currentItem(), nullptr);
        EXPECT_EQ(f.ListaFete->currentItem()->text(), QStringLiteral("Liberation Serif"));
        EXPECT_EQ(f.EditTextRedefinit->text(), QStringLiteral("ALT"));
        EXPECT_EQ(f.GrupAliniere->checkedButton()->text(), QStringLiteral("Centru"));
        EXPECT_EQ(f.GrupOrizontal->checkedButton()->text(),
                  QStringLiteral("Mai la stanga cu 0,5 mm"));
        // An unknown shift ticks nothing, and stays as it was.
        EXPECT_EQ(f.GrupVertical->checkedButton(), nullptr);
        // Fonts are listed by their editor description, or by object name when they have none.
        EXPECT_EQ(f.ComboFont->count(), 2);
        EXPECT_EQ(f.ComboFont->itemText(0), QStringLiteral("Font de proba"));
        EXPECT_EQ(f.ComboFont->itemText(1), QStringLiteral("FontB"));
        // The customization's font rather than the area's own.
        EXPECT_EQ(f.ComboFont->currentIndex(), 1);
        EXPECT_TRUE(f.CheckAsociere->isHidden());

        // New choices: alignment 3, horizontal button 2 (shift 1), fontA, italic index 0, bold
        // index 1, default face and no text; the vertical shift of 5 is left alone.
        f.GrupAliniere->button(3)->setChecked(true);
        f.GrupOrizontal->button(2)->setChecked(true);
        f.ComboFont->setCurrentIndex(0);
        f.ComboItalic->setCurrentIndex(0);
        f.ComboBold->setCurrentIndex(1);
        f.RadioFontImplicit->setChecked(true);
        f.EditTextRedefinit->clear();
        f.ButonOk->click();
    });
    ArataInformatiiCamp(zona);

    const TParticularizareTextArea asteptata{QStringLiteral("FereastraTest"),
                                             QStringLiteral("FormularTextArea1"),
                                             3,
                                             1,
                                             5,
                                             QStringLiteral("FontA"),
                                             {},
                                             0,
                                             1,
                                             {},
                                             fontA};
    EXPECT_EQ(*Particularizare(*zona, false), asteptata);
    TParticularizareTextArea citita = TListaParticularizareTextArea(Fisier()).Item(0);
    // The resolved font is not read back from the file, so it is filled in before comparing.
    citita.FontAles = fontA;
    EXPECT_EQ(citita, asteptata);
    const TTextEfectiv efectiv = zona->ValoriEfective();
    // Alignment 3 shows as right alignment, and bold value 1 makes the text bold.
    EXPECT_EQ(efectiv.Aliniere, TAliniere::Dreapta);
    EXPECT_TRUE(efectiv.Bold);
}

TEST_F(Particularizari, TextulRedefinitNuSchimbaOCifra) {
    TFormularTextArea* cifra =
        ZonaNoua(QStringLiteral("FormularTextArea2"), QStringLiteral("7"), 15);
    // Both areas get the same redefined text "X", and both store it.
    for (TFormularTextArea* z : {zona, cifra}) {
        LaFereastra<TEditorTextFormular>([](TEditorTextFormular& f) {
            f.EditTextRedefinit->setText(QStringLiteral("X"));
            f.ButonOk->click();
        });
        ArataInformatiiCamp(z);
        EXPECT_EQ(Particularizare(*z, false)->TextRedefinit, QStringLiteral("X"));
    }
    EXPECT_EQ(zona->ValoriEfective().Text, QStringLiteral("X"));
    // The area whose text is the digit 7 keeps it; only the name area shows X.
    EXPECT_EQ(cifra->ValoriEfective().Text, QStringLiteral("7"));
}

// A field editor a hook attaches: told to get ready after 200 ms, focused, asked before "Ok".
TEST_F(Particularizari, EditorulAtasatEsteIntrebatLaOk) {
    int pregatiri = 0, intrebari = 0;
    QLineEdit* editor = nullptr;
    // The hook adds a line edit to the info tab and attaches it, with an Ok check that fails on
    // its first call and passes from the second, and a preparation callback.
    InainteDeInformatiiCamp() = [&](TEditorTextFormular& f, TFormularTextArea&) {
        editor = new QLineEdit(f.TabInformatii);
        f.AtaseazaEditor(
            editor, [&] { return ++intrebari > 1; }, [&] { ++pregatiri; });
    };
    int salvari = 0;
    DupaInformatiiCamp() = [&](TEditorTextFormular& f, TFormularTextArea&) {
        EXPECT_EQ(f.Editor(), editor);
        ++salvari;
    };
    // Preparation is not immediate; the wait allows up to 2000 ms for it.
    LaFereastra<TEditorTextFormular>([&](TEditorTextFormular& f) {
        f.activateWindow();
        EXPECT_EQ(pregatiri, 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pregatiri == 1; }, 2000));
        EXPECT_EQ(QApplication::focusWidget(), editor);
        // The first Ok is refused by the check, so the window stays open; the second closes it.
        f.ButonOk->click();
        EXPECT_TRUE(f.isVisible());
        f.ButonOk->click();
    });
    ArataInformatiiCamp(zona);
    // Two checks were made, and the after-hook ran once, seeing the attached editor.
    EXPECT_EQ(intrebari, 2);
    EXPECT_EQ(salvari, 1);
}
} // namespace
