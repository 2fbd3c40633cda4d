/*
 * Checks the grade readers on tables of text and expected value. NotaDinText scales the grade by
 * 10000, so "9,5" gives 95000. NotaX100DinText scales by 100 into an int. EsteNotaValida accepts
 * grades from 5 to 10 with at most two decimals.
 */
#include "Ajutor.h"
#include "util/Note.h"

#include <limits>

namespace {
// Reading keeps two decimals ("7,456" gives 74500) and stops at the first unusable character, so
// "8a,5" is 8 and "9.5.3" is 9.5.
TEST(Note, NotaDinText) {
    const struct {
        const char* text;
        qint64 valoare;
    } cazuri[] = {{"9,5", 95000},  {"10", 100000},   {"7,456", 74500},
                  {"8a,5", 80000}, {"9.5.3", 95000}, {"", 0},
                  {"abc", 0},      {",75", 7500},    {"9,05", 90500}};
    for (const auto& caz : cazuri)
        EXPECT_EQ(NotaDinText(QString::fromUtf8(caz.text)), caz.valoare) << caz.text;
}

// Long digit strings never overflow: the reading stops at the largest whole grade it can hold.
TEST(Note, CifreMultePreaMultNuDepasesc) {
    // INT64_MAX / 10000 is 922337203685477; one less, times 10000, is the largest grade kept,
    // which the third case reaches exactly; the int form stops at INT_MAX.
    constexpr qint64 maxim = (std::numeric_limits<qint64>::max() / 10000 - 1) * 10000;
    const struct {
        const char* text;
        qint64 valoare;
        int x100;
    } cazuri[] = {
        {"99999999999999999", maxim, std::numeric_limits<int>::max()},
        {"99999999999999999999999999999999999999,99", maxim + 9900,
         std::numeric_limits<int>::max()},
        {"922337203685476", 922337203685476 * 10000, std::numeric_limits<int>::max()},
        {"21474836", 214748360000, 2147483600},
        {"9,63", 96300, 963},
    };
    for (const auto& caz : cazuri) {
        EXPECT_EQ(NotaDinText(QString::fromUtf8(caz.text)), caz.valoare) << caz.text;
        EXPECT_EQ(NotaX100DinText(QString::fromUtf8(caz.text)), caz.x100) << caz.text;
    }
}

TEST(Note, EsteNotaValida) {
    const struct {
        const char* text;
        bool nota;
    } cazuri[] = {{"9,50", true},   {"10", true},     {"5", true},      {"7.25", true},
                  {"9 ,5", true},   {"4,99", false},  {"10,01", false}, {"100", false},
                  {"9,505", false}, {"9,5,0", false}, {"", false},      {"FB", false}};
    for (const auto& caz : cazuri)
        EXPECT_EQ(EsteNotaValida(QString::fromUtf8(caz.text)), caz.nota) << caz.text;
}
} // namespace
