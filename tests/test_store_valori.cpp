/*
 * Tests the data module's field-value store. The fixture sets up the data, and the tests then
 * check how ValoareCamp resolves links, that it sees changes made in the same transaction, how
 * ScrieValoare trims and cuts text and keeps a single row, how ParseExp fills templates, what
 * ListaCampuriTabel lists, and how the TScriere and TCitire guards open and end transactions. The
 * fixture builds a diploma profile whose student (ELEVI) and school (SCOALA) fields point at other
 * fields. It then sets each line's ONOREZ_SIMILAR mode and creates four students and two schools
 * with values and link rows, all in one confirmed write transaction. ScrieValoare and ParseExp
 * refuse to run without an active transaction. ValoareCamp answers either way and leaves the
 * transaction as it found it.
 */
#include "Ajutor.h"
#include "AjutorStore.h"
#include "store/Interogare.h"

#include <QSet>

namespace {
// Table codes of the profile lines. Inregistrare also builds SQL names from them, e.g. generator
// G_ID_ELEVI, table ELEVI and key column ID_ELEVI.
const QString Elevi = QStringLiteral("ELEVI");
const QString Scoala = QStringLiteral("SCOALA");

// Every kind of link: ELEVI and SCOALA fields, followed with DA, ignored with NU or an empty
// value, own value first with OPTIONAL, SELECTIV, a cycle, a line without a table.
std::vector<TLinieProfilDiploma> Profil() {
    // Link targets are form.page.field codes with the prefix F.P. E_SPRE_NIMIC points at a field
    // no line defines, and CICLU_1 and CICLU_2 point at each other.
    const QString nume = QStringLiteral("F.P.NUME");
    const QString denumire = QStringLiteral("F.P.S_DEN");
    return {
        LinieTest(QStringLiteral("NUME"), Elevi),
        LinieTest(QStringLiteral("PRENUME"), Elevi),
        LinieTest(QStringLiteral("CNP"), Elevi, {}, QStringLiteral("DA"), QStringLiteral("CNP")),
        LinieTest(QStringLiteral("E_DA"), Elevi, nume),
        LinieTest(QStringLiteral("E_NU"), Elevi, nume),
        LinieTest(QStringLiteral("E_NU_MIC"), Elevi, nume),
        LinieTest(QStringLiteral("E_GOL"), Elevi, nume),
        LinieTest(QStringLiteral("E_OPT"), Elevi, nume),
        LinieTest(QStringLiteral("E_SEL"), Elevi, nume),
        LinieTest(QStringLiteral("E_SPRE_NIMIC"), Elevi, QStringLiteral("F.P.NU_EXISTA")),
        LinieTest(QStringLiteral("CICLU_1"), Elevi, QStringLiteral("F.P.CICLU_2")),
        LinieTest(QStringLiteral("CICLU_2"), Elevi, QStringLiteral("F.P.CICLU_1")),
        LinieTest(QStringLiteral("FARA_TABEL"), QString()),
        LinieTest(QStringLiteral("S_DEN"), Scoala),
        LinieTest(QStringLiteral("S_DA"), Scoala, denumire),
        LinieTest(QStringLiteral("S_OPT"), Scoala, denumire),
        LinieTest(QStringLiteral("S_SEL"), Scoala, denumire),
    };
}

// Ids of the four students and two schools, filled by Inregistrare in creation order.
struct Cheile {
    int e1 = 0, e2 = 0, e3 = 0, e4 = 0, s1 = 0, s2 = 0;
};

// Draws the next id from the table's Firebird generator, then inserts a row holding only that key
// and returns the id. It runs inside the caller's write transaction, so an unconfirmed guard
// discards the row, as TranzactiaSeIncheieLaIesireaDinBloc shows.
int Inregistrare(const QString& tabel) {
    TInterogare generator(
        QStringLiteral("SELECT GEN_ID(G_ID_%1,1) AS \"ID\" FROM RDB$DATABASE").arg(tabel));
    generator.Executa();
    // Moves onto the single result row before column 0 is read.
    generator.Urmator();
    const int id = generator.Valoare(0).toInt();
    TInterogare(QStringLiteral("insert into %1 (ID_%1) values (:ID)").arg(tabel))
        .Param(QStringLiteral("ID"), id)
        .Executa();
    return id;
}

// The id goes to the student position for ELEVI and to the record position for any other table,
// with -1 in the unused one. The text may hold at most 256 characters.
void Valoare(const QString& camp, const QString& tabel, int id, const QString& text) {
    DM().ScrieValoare(FormularTest, PaginaTest, camp, tabel, tabel == Elevi ? id : -1,
                      tabel == Elevi ? -1 : id, text, 256);
}

// The row that ties a student to a record of SCOALA for one field; a null record for none.
void Legatura(const QString& camp, int idElev, const QVariant& idScoala) {
    // The row carries no text: only its IDF_SCOALA tells which SCOALA record the student's field
    // resolves through.
    TInterogare(QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, "
                               "ID_ELEVI, IDF_SCOALA, VALOARE_NUM) values ('F', 'P', :CAMP, "
                               ":ELEV, :SCOALA, 0)"))
        .Param(QStringLiteral("CAMP"), camp)
        .Param(QStringLiteral("ELEV"), idElev)
        .Param(QStringLiteral("SCOALA"), idScoala)
        .Executa();
}

class Valori : public ::testing::Test {
protected:
    // Everything below runs in one write transaction confirmed at the end. The modes are set
    // first, then the records, then the values and link rows that use their ids.
    Valori()
        : dosar_(Profil())
        , dm_(std::make_unique<TDM>()) {
        TScriere scriere(DM().Tr());
        // Fields missing from this list keep the mode LinieTest gave them. The tests expect E_DA
        // and S_DA to follow their links.
        for (const auto& [camp, onorez] : {std::pair{"E_NU", "NU"},
                                           {"E_NU_MIC", "nu"},
                                           {"E_GOL", ""},
                                           {"E_OPT", "OPTIONAL"},
                                           {"E_SEL", "SELECTIV"},
                                           {"S_OPT", "OPTIONAL"},
                                           {"S_SEL", "SELECTIV"}})
            TInterogare(QStringLiteral("update PROFIL_DIPLOMA set ONOREZ_SIMILAR = :O where "
                                       "COD_CAMP = :C"))
                .Param(QStringLiteral("O"), QString::fromLatin1(onorez))
                .Param(QStringLiteral("C"), QString::fromLatin1(camp))
                .Executa();

        // Student 3 gets no values at all. Student 4 only gets link rows whose school is null.
        k.e1 = Inregistrare(Elevi);
        k.e2 = Inregistrare(Elevi);
        k.e3 = Inregistrare(Elevi);
        k.e4 = Inregistrare(Elevi);
        k.s1 = Inregistrare(Scoala);
        k.s2 = Inregistrare(Scoala);

        Valoare(QStringLiteral("NUME"), Elevi, k.e1, QStringLiteral("POPESCU"));
        Valoare(QStringLiteral("NUME"), Elevi, k.e2, QStringLiteral("IONESCU"));
        Valoare(QStringLiteral("CNP"), Elevi, k.e1, QStringLiteral("1234567890123"));
        // Student 1 gets an own value PROPRIU_<field> for each linked field, so each case shows
        // whether the own value or the linked NUME wins.
        for (const char* camp : {"E_DA", "E_NU", "E_NU_MIC", "E_GOL", "E_OPT", "E_SEL"})
            Valoare(QString::fromLatin1(camp), Elevi, k.e1,
                    QStringLiteral("PROPRIU_") + QString::fromLatin1(camp));
        // A value row whose value is NULL.
        TInterogare(QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, "
                                   "ID_ELEVI, VALOARE_NUM) values ('F', 'P', 'PRENUME', :E, 0)"))
            .Param(QStringLiteral("E"), k.e1)
            .Executa();

        Valoare(QStringLiteral("S_DEN"), Scoala, k.s1, QStringLiteral("LICEUL 1"));
        Valoare(QStringLiteral("S_DEN"), Scoala, k.s2, QStringLiteral("LICEUL 2"));
        // Only school 2 has an own S_OPT value, so S_OPT resolves differently through s1 and s2.
        Valoare(QStringLiteral("S_OPT"), Scoala, k.s2, QStringLiteral("OPTIONAL 2"));
        // Students 1 and 2 go to school 1; 3 has no link rows; 4 has one without a school.
        for (const char* camp : {"S_DEN", "S_DA", "S_SEL"}) {
            Legatura(QString::fromLatin1(camp), k.e1, k.s1);
            Legatura(QString::fromLatin1(camp), k.e2, k.s1);
            // A QVariant built from the Int meta type alone is a null int, so IDF_SCOALA is
            // written as NULL.
            Legatura(QString::fromLatin1(camp), k.e4, QVariant(QMetaType(QMetaType::Int)));
        }
        // Unlike the other three fields, S_OPT links student 2 to school 2.
        Legatura(QStringLiteral("S_OPT"), k.e1, k.s1);
        Legatura(QStringLiteral("S_OPT"), k.e2, k.s2);
        // Without this call the guard would drop all of the setup when it leaves scope.
        scriere.Confirma();
    }

    // Wraps ValoareCamp for the test form and page. -1 means no student or no record. -2 marks a
    // record that was not found.
    QString Camp(const QString& camp, int idElev, int idInregistrare) {
        return DM().ValoareCamp(FormularTest, PaginaTest, camp, idElev, idInregistrare);
    }

    TDosarProgramTest dosar_;
    std::unique_ptr<TDM> dm_;
    Cheile k;
};

TEST_F(Valori, CautareaUrmeazaLegaturileProfilului) {
    struct Caz {
        const char* camp;
        int idElev;
        int idInregistrare;
        const char* asteptat;
    };
    // Worked case: S_OPT for student 2 goes through the link row to s2, which has its own value
    // "OPTIONAL 2". For student 1 it goes to s1, which has none, so it follows the link to S_DEN
    // and gives "LICEUL 1".
    const Caz cazuri[] = {
        // Fields of the student.
        {"NUME", k.e1, -1, "POPESCU"},
        {"NUME", k.e3, -1, ""},
        {"PRENUME", k.e1, -1, ""},
        {"NUME", -1, k.e1, ""},
        // Fields of the school: through the student's link row, or for a known record.
        {"S_DEN", k.e1, -1, "LICEUL 1"},
        {"S_DEN", k.e2, -1, "LICEUL 1"},
        {"S_DEN", k.e3, -1, ""},
        {"S_DEN", k.e4, -1, ""},
        {"S_DEN", -1, k.s2, "LICEUL 2"},
        // DA follows the link even over an own value; NU, "nu" and empty ignore it.
        {"E_DA", k.e1, -1, "POPESCU"},
        {"E_DA", k.e2, -1, "IONESCU"},
        {"E_NU", k.e1, -1, "PROPRIU_E_NU"},
        {"E_NU", k.e2, -1, ""},
        {"E_NU_MIC", k.e1, -1, "PROPRIU_E_NU_MIC"},
        {"E_GOL", k.e1, -1, "PROPRIU_E_GOL"},
        {"S_DA", k.e1, -1, "LICEUL 1"},
        {"S_DA", -1, k.s2, "LICEUL 2"},
        {"S_DA", k.e1, -2, "LICEUL 1"},
        // OPTIONAL: the own value if there is one, else the linked one.
        {"E_OPT", k.e1, -1, "PROPRIU_E_OPT"},
        {"E_OPT", k.e2, -1, "IONESCU"},
        {"S_OPT", k.e2, -1, "OPTIONAL 2"},
        {"S_OPT", k.e1, -1, "LICEUL 1"},
        {"S_OPT", k.e3, -1, ""},
        {"S_OPT", -1, k.s2, ""},
        // SELECTIV follows the link, except for a record not found (-2).
        {"E_SEL", k.e1, -1, "POPESCU"},
        {"S_SEL", k.e1, -1, "LICEUL 1"},
        {"S_SEL", k.e1, -2, ""},
        // What cannot be resolved is empty.
        {"CICLU_1", k.e1, -1, ""},
        {"FARA_TABEL", k.e1, -1, ""},
        {"E_SPRE_NIMIC", k.e1, -1, ""},
        {"NU_EXISTA", k.e1, -1, ""},
    };
    // First pass with no enclosing transaction: each lookup must end the one it opened.
    for (const Caz& caz : cazuri) {
        EXPECT_EQ(Camp(QString::fromLatin1(caz.camp), caz.idElev, caz.idInregistrare),
                  QString::fromLatin1(caz.asteptat))
            << caz.camp << " elev " << caz.idElev << " inregistrare " << caz.idInregistrare;
        EXPECT_FALSE(DM().Tr().Activa());
    }
    // The same answers inside a caller's transaction, which stays open.
    TCitire citire(DM().Tr());
    // Second pass inside a read transaction: the answers are the same and the caller's transaction
    // must still be active afterwards.
    for (const Caz& caz : cazuri)
        EXPECT_EQ(Camp(QString::fromLatin1(caz.camp), caz.idElev, caz.idInregistrare),
                  QString::fromLatin1(caz.asteptat))
            << caz.camp;
    EXPECT_TRUE(DM().Tr().Activa());
}

// Within one write transaction, both the mode and the linked value are read anew on each lookup.
// No Confirma is called, so the guard ends the transaction when the test returns.
TEST_F(Valori, OSchimbareInTranzactieSeVedeLaUrmatoareaCautare) {
    TScriere scriere(DM().Tr());
    // E_NU ignores its link at first, so student 1's own value comes back.
    EXPECT_EQ(Camp(QStringLiteral("E_NU"), k.e1, -1), QStringLiteral("PROPRIU_E_NU"));
    TInterogare(QStringLiteral("update PROFIL_DIPLOMA set ONOREZ_SIMILAR = 'DA' where COD_CAMP "
                               "= 'E_NU'"))
        .Executa();
    EXPECT_EQ(Camp(QStringLiteral("E_NU"), k.e1, -1), QStringLiteral("POPESCU"));
    Valoare(QStringLiteral("NUME"), Elevi, k.e1, QStringLiteral("POPA"));
    EXPECT_EQ(Camp(QStringLiteral("E_NU"), k.e1, -1), QStringLiteral("POPA"));
}

TEST_F(Valori, ScrieValoareTaieSiPastreazaUnSingurRand) {
    // Rows of the field that are not tied to a school record through IDF_SCOALA.
    const auto randuri = [](const QString& camp) {
        return Randuri(QStringLiteral("select ID_ELEVI, ID_SCOALA, VALOARE_TEXT, VALOARE_NUM "
                                      "from \"DATE\" where COD_CAMP = '%1' and IDF_SCOALA is "
                                      "null")
                           .arg(camp));
    };
    // ScrieValoare throws this message when no transaction is active.
    EXPECT_EQ(MesajulErorii([&] { Valoare(QStringLiteral("NUME"), Elevi, k.e3, "X"); }),
              QStringLiteral("Tranzactia trebuie sa fie activa in momentul apelarii procedurii "
                             "ScrieValoare"));

    TScriere scriere(DM().Tr());
    // 300 copies of Ș plus surrounding whitespace. After trimming, the text is cut to the
    // 256-character limit that Valoare passes.
    const QString lung = QString(300, u'Ș');
    Valoare(QStringLiteral("NUME"), Elevi, k.e3, QStringLiteral("  ") + lung + u'\t');
    // Limit 6: " 1234567890123 " is trimmed, then cut to "123456", as the check below shows.
    DM().ScrieValoare(FormularTest, PaginaTest, QStringLiteral("CNP"), Elevi, k.e3, -1,
                      QStringLiteral(" 1234567890123 "), 6);
    // A row that two tables own; the update leaves it to the one written for.
    TInterogare(QStringLiteral("insert into \"DATE\" (COD_FORMULAR, COD_PAGINA, COD_CAMP, "
                               "ID_ELEVI, ID_SCOALA, VALOARE_TEXT, VALOARE_NUM) values ('F', "
                               "'P', 'S_SEL', :E, :S, 'VECHI', 5)"))
        .Param(QStringLiteral("E"), k.e3)
        .Param(QStringLiteral("S"), k.s2)
        .Executa();
    // The pre-existing row carries both ID_ELEVI e3 and ID_SCOALA s2. Writing for the school
    // leaves one row with a null ID_ELEVI, the new text and VALOARE_NUM 0.
    Valoare(QStringLiteral("S_SEL"), Scoala, k.s2, QStringLiteral("NOU"));
    Valoare(QStringLiteral("NUME"), Elevi, k.e1, QStringLiteral("POPA"));
    scriere.Confirma();

    const auto nume = randuri(QStringLiteral("NUME"));
    // Students 1 and 2 from the fixture plus student 3 make three. Student 1's row is rewritten,
    // not duplicated.
    ASSERT_EQ(nume.size(), 3u);
    QMap<int, QString> dupaElev;
    for (const auto& rand : nume)
        dupaElev.insert(rand[0].toInt(), rand[2].toString());
    EXPECT_EQ(dupaElev.value(k.e3), QString(256, u'Ș'));
    EXPECT_EQ(dupaElev.value(k.e1), QStringLiteral("POPA"));
    // Student 1's CNP row from the fixture and student 3's new one.
    EXPECT_EQ(randuri(QStringLiteral("CNP")).size(), 2u);
    EXPECT_EQ(Camp(QStringLiteral("CNP"), k.e3, -1), QStringLiteral("123456"));

    const auto scoala = Randuri(
        QStringLiteral("select ID_ELEVI, ID_SCOALA, VALOARE_TEXT, VALOARE_NUM from \"DATE\" where "
                       "COD_CAMP = 'S_SEL' and (ID_SCOALA = %1 or ID_ELEVI = %2)")
            .arg(k.s2)
            .arg(k.e3));
    ASSERT_EQ(scoala.size(), 1u);
    EXPECT_TRUE(scoala[0][0].isNull());
    EXPECT_EQ(scoala[0][1].toInt(), k.s2);
    EXPECT_EQ(scoala[0][2].toString(), QStringLiteral("NOU"));
    EXPECT_EQ(scoala[0][3].toDouble(), 0.0);
}

// A text cut at its length keeps whole characters: an emoji or a letter with its accent on the
// edge goes whole, never as half a character stored as "?".
TEST_F(Valori, TaieturaNuImparteUnCaracter) {
    // Lengths are counted in UTF-16 units, and the emoji takes two. With 255 'a' + emoji = 257
    // units, a cut at 256 would split the pair, so the emoji is dropped. With 254 + 2 + 2 = 258
    // units, the first emoji ends exactly at 256 and stays. With 255 'b' + 'a' + combining accent
    // = 257 units, the letter and its accent go together.
    const QString emoji = QStringLiteral("\U0001F600");
    const struct {
        QString text;
        QString pastrat;
    } cazuri[] = {
        {QString(255, u'a') + emoji, QString(255, u'a')},
        {QString(254, u'a') + emoji + emoji, QString(254, u'a') + emoji},
        {QString(255, u'b') + QStringLiteral("a\u0301"), QString(255, u'b')},
    };
    for (const auto& caz : cazuri) {
        {
            // Each value is confirmed on its own, so the lookup after the block reads the stored
            // value.
            TScriere scriere(DM().Tr());
            Valoare(QStringLiteral("NUME"), Elevi, k.e3, caz.text);
            scriere.Confirma();
        }
        EXPECT_EQ(Camp(QStringLiteral("NUME"), k.e3, -1), caz.pastrat) << caz.text.size();
    }
}

TEST_F(Valori, ParseExpInlocuiesteCoduriledinAcolade) {
    // ParseExp also refuses to run outside a transaction.
    EXPECT_EQ(MesajulErorii([&] { DM().ParseExp(QStringLiteral("{F.P.NUME}"), k.e1, -1); }),
              QStringLiteral("Tranzactia trebuie sa fie activa in momentul apelarii procedurii "
                             "ParseExp"));
    const QString sablonElev =
        QStringLiteral("{F.P.NUME} {F.P.PRENUME} / {F.P.NUME} {F.P.PRENUME} ({F.P.CNP})");
    struct Caz {
        QString sablon;
        int idElev;
        int idInregistrare;
        QString asteptat;
    };
    // Expected behaviour: empty braces vanish, and a '}' before any '{' is kept. A brace that
    // opens again before closing drops everything up to the first '}'. An unclosed brace drops the
    // rest of the text. Code parts after the field code are ignored. A field with no value, such
    // as PRENUME or anything for student 3, becomes empty.
    const Caz cazuri[] = {
        {QStringLiteral("fara acolade"), k.e1, -1, QStringLiteral("fara acolade")},
        {QStringLiteral("a{}b"), k.e1, -1, QStringLiteral("ab")},
        {QStringLiteral("a}b{F.P.NUME}"), k.e1, -1, QStringLiteral("a}bPOPESCU")},
        {QStringLiteral("{F.P{.NUME}!"), k.e1, -1, QStringLiteral("!")},
        {QStringLiteral("x{F.P.NUME"), k.e1, -1, QStringLiteral("x")},
        {QStringLiteral("{F.P.NUME.ALTCEVA}"), k.e1, -1, QStringLiteral("POPESCU")},
        {sablonElev, k.e1, -1, QStringLiteral("POPESCU  / POPESCU  (1234567890123)")},
        {sablonElev, k.e3, -1, QStringLiteral("  /   ()")},
        {QStringLiteral("[{F.P.S_DEN}]"), -1, k.s2, QStringLiteral("[LICEUL 2]")},
        {QStringLiteral("[{F.P.S_DEN}]"), k.e2, -1, QStringLiteral("[LICEUL 1]")},
    };
    TCitire citire(DM().Tr());
    for (const Caz& caz : cazuri)
        EXPECT_EQ(DM().ParseExp(caz.sablon, caz.idElev, caz.idInregistrare), caz.asteptat)
            << caz.sablon;
}

// Only S_DEN and S_DA appear, as "{F.P.code}" entries joined by "; ". S_OPT and S_SEL are left
// out.
TEST_F(Valori, ListaCampuriTabelCuprindeCampurileCuDA) {
    EXPECT_FALSE(DM().Tr().Activa());
    const QStringList scoala = ListaCampuriTabel(Scoala).split(QStringLiteral("; "));
    EXPECT_EQ(QSet<QString>(scoala.begin(), scoala.end()),
              QSet<QString>({QStringLiteral("{F.P.S_DEN}"), QStringLiteral("{F.P.S_DA}")}));
    // The call opens no transaction that outlives it. An unknown table gives an empty string, and
    // a caller's transaction stays open.
    EXPECT_FALSE(DM().Tr().Activa());
    TCitire citire(DM().Tr());
    EXPECT_EQ(ListaCampuriTabel(QStringLiteral("NIMIC")), QString());
    EXPECT_TRUE(DM().Tr().Activa());
}

// A certificate's own template replaces the base one wherever records are listed.
TEST_F(Valori, ListaCampuriTabelProprieCertificatului) {
    // While a certificate template is set, the list is that template verbatim. Setting an empty
    // template brings the base list back, as the last check shows.
    SeteazaSablonTabel(Scoala, QStringLiteral("Scoala {F.P.S_DEN}"));
    const QString sablon = ListaCampuriTabel(Scoala);
    SeteazaSablonTabel(Scoala, QString());
    EXPECT_EQ(sablon, QStringLiteral("Scoala {F.P.S_DEN}"));
    EXPECT_TRUE(ListaCampuriTabel(Scoala).contains(QStringLiteral("{F.P.S_DA}")));
}

TEST_F(Valori, TranzactiaSeIncheieLaIesireaDinBloc) {
    const auto elevi = [] {
        return Scalar(QStringLiteral("select count(*) from ELEVI")).toInt();
    };
    // The exception leaves the block before Confirma, so the student inserted here must not be
    // kept: the count stays at the fixture's 4.
    try {
        TScriere scriere(DM().Tr());
        Inregistrare(Elevi);
        throw Eroare(QStringLiteral("oprit"));
    } catch (const Eroare&) {
    }
    EXPECT_FALSE(DM().Tr().Activa());
    EXPECT_EQ(elevi(), 4);
    {
        TScriere scriere(DM().Tr());
        Inregistrare(Elevi);
        // A second write guard while one is active throws instead of nesting.
        EXPECT_EQ(MesajulErorii([] { TScriere alta(DM().Tr()); }),
                  QStringLiteral("Tranzactia este deja activa"));
        EXPECT_TRUE(DM().Tr().Activa());
        scriere.Confirma();
    }
    // The confirmed block adds exactly one student.
    EXPECT_EQ(elevi(), 5);
    // A query made with no active transaction fails with some error message.
    EXPECT_FALSE(MesajulErorii([] {
                     TInterogare q(QStringLiteral("select 1 from RDB$DATABASE"));
                 }).isEmpty());
}
} // namespace
