// The correction rows applied through their keys give what testing every row gives: on the
// program's own lists with sentences made of their texts, and where one row writes what a later
// row looks for.
#include "driver/repairs/repairs_english_rows_1.h"
#include "driver/repairs/repairs_english_rows_2.h"
#include "driver/repairs/repairs_english_rows_3.h"
#include "driver/repairs/repairs_english_rows_4.h"
#include "driver/repairs/repairs_english_rows_5.h"
#include "driver/repairs/repairs_english_rows_6.h"
#include "driver/repairs/repairs_finnish_rows.h"
#include "driver/repairs/repairs_row.h"

#include <gtest/gtest.h>

#include <random>
#include <span>
#include <string>

namespace ombrix::testing {
namespace {

std::string Plain(std::string s, std::span<const CorrectionRow> rows) {
    Apply_Correction_Rows(s, rows);
    return s;
}
std::string Keyed(std::string s, std::span<const CorrectionRow> rows) {
    KeyedCorrectionRows({rows}).Apply(s);
    return s;
}

TEST(KeyedCorrectionRows, ARowSeesWhatTheRowsBeforeItWrote) {
    constexpr CorrectionRow rows[] = {
        {"abc", "xyz"},                        // writes the text the next row looks for
        {"xyzq", "done"},                      //
        {"ne", "NE"},                          // under three characters: always looked for
        {" cat ", " dog ", Match::WholeWords}, //
        {"dog bark", "dog barks"},             // found only after the whole-word row
    };
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"abcq", "doNE"},
        {"one abc", "oNE xyz"},
        {"the cat bark", "the dog barks"},
        {"catalogue", "catalogue"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Keyed(c.in, rows), c.out) << c.in;
        EXPECT_EQ(Keyed(c.in, rows), Plain(c.in, rows)) << c.in;
    }
}

// Sentences strung together from the lists' own find and replacement texts, so that most rows
// fire and many fire on what an earlier row wrote.
TEST(KeyedCorrectionRows, TheProgramsListsGiveWhatEveryRowTestedGives) {
    const std::span<const CorrectionRow> lists[] = {kFinnishRows,  kEnglishRows1, kEnglishRows2,
                                                    kEnglishRows3, kEnglishRows4, kEnglishRows5,
                                                    kEnglishRows6};
    std::mt19937 random(14);
    int fired = 0;
    for (const auto rows : lists) {
        for (int n = 0; n < 400; ++n) {
            std::string s = "The";
            const int parts = 1 + static_cast<int>(random() % 6);
            for (int k = 0; k < parts; ++k) {
                const CorrectionRow& row = rows[random() % rows.size()];
                s += random() % 2 ? std::string(row.find) : std::string(row.replacement);
                if (random() % 3 == 0) s += " word";
            }
            const std::string want = Plain(s, rows);
            if (want != s) ++fired;
            ASSERT_EQ(Keyed(s, rows), want) << s;
        }
    }
    EXPECT_GT(fired, 1000);
}

// The six English lists indexed together give what each list, every row tested, gives in turn;
// the sentences mix texts of all six, so a row of a later list finds what an earlier list wrote.
TEST(KeyedCorrectionRows, ListsIndexedTogetherGiveTheListsAppliedInTurn) {
    const std::span<const CorrectionRow> lists[] = {kEnglishRows1, kEnglishRows2, kEnglishRows3,
                                                    kEnglishRows4, kEnglishRows5, kEnglishRows6};
    const KeyedCorrectionRows together{kEnglishRows1, kEnglishRows2, kEnglishRows3,
                                       kEnglishRows4, kEnglishRows5, kEnglishRows6};
    std::mt19937 random(15);
    int fired = 0;
    for (int n = 0; n < 1500; ++n) {
        std::string s = "The";
        const int parts = 1 + static_cast<int>(random() % 8);
        for (int k = 0; k < parts; ++k) {
            const auto rows = lists[random() % 6];
            const CorrectionRow& row = rows[random() % rows.size()];
            s += random() % 2 ? std::string(row.find) : std::string(row.replacement);
            if (random() % 3 == 0) s += " word";
        }
        std::string want = s;
        for (const auto rows : lists)
            want = Plain(want, rows);
        if (want != s) ++fired;
        std::string got = s;
        together.Apply(got);
        ASSERT_EQ(got, want) << s;
    }
    EXPECT_GT(fired, 500);
}

// A row of under three characters is looked for only when the sentence holds each of its
// characters: one that a row before it writes, or a later change brings back, is still found,
// and the rows of one or two characters apply where every row tested applies them.
TEST(KeyedCorrectionRows, AShortRowIsLookedForWhenItsCharactersStand) {
    constexpr CorrectionRow rows[] = {
        {"kissa", "ct)"},     // writes the "t)" of the next row
        {"t)", "))"},         //
        {"))", "("},          // found only after the row before
        {"(", "\xE4"},        //
        {"\xE4", "\xE4\xE4"}, // a short row whose character a keyed row wrote
        {"zq", "Q"},          // two characters that the sentences rarely hold together
        {" ", " ", Match::WholeWords},
    };
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"kissa", "c\xE4\xE4"},
        {"t) (", "\xE4\xE4 \xE4\xE4"},
        {"q z zq", "q z Q"},
        {"qz", "qz"},
        {"z", "z"},
        {"", ""},
        {"\xE4", "\xE4\xE4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Keyed(c.in, rows), c.out) << c.in;
        EXPECT_EQ(Keyed(c.in, rows), Plain(c.in, rows)) << c.in;
    }
}

// A row that takes away the text a later row looks for leaves that row's triples marked from the
// text before: the later row is searched for and not found, and one that the change brings in
// is found.
TEST(KeyedCorrectionRows, ARowAfterAChangeSeesTheChangedText) {
    constexpr CorrectionRow rows[] = {
        {"abcdef", "xyz"},  // takes away the "abc" of the next row, brings in "xyz"
        {"abc", "Q"},       //
        {"xyz", "done"},    //
        {"f ", "F"},        // under three characters: its "f" is taken away by the first row
        {"donex", "twice"}, //
    };
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"abcdef", "done"},      {"abcdef abc", "done Q"}, {"abcdefx", "twice"},
        {"abcdef f ", "done F"}, {"xyzabc", "doneQ"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Keyed(c.in, rows), c.out) << c.in;
        EXPECT_EQ(Keyed(c.in, rows), Plain(c.in, rows)) << c.in;
    }
}

// A row is looked for only when two triples of its find text stand in the sentence: a sentence
// holding one of them, or the two apart, is left alone, and one that holds the find text is
// changed wherever the triples stand (at the ends, once or more, also after a change, in a
// sentence of just the find text, and with characters above 127 in each place of a triple).
TEST(KeyedCorrectionRows, BothTriplesOfARowAreLookedFor) {
    constexpr CorrectionRow rows[] = {
        {"kissat", "cats"},
        {"catsx", "many cats"},
        {"a b", "a-b"},
        {"xy", "XY"},
        {"\xE4\xE4n\xF6", "\xC4"},
        {"p\xFF\xFFq", "pq"},
    };
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"kissat", "cats"},
        {"kiss sat", "kiss sat"},
        {"kis issat", "kis issat"},
        {"kissatkissat", "catscats"},
        {"kissatx", "many cats"},
        {"a ba b", "a-ba-b"},
        {"axy", "aXY"},
        {"ki", "ki"},
        {"a b", "a-b"},
        {"\xE4\xE4n\xF6", "\xC4"},
        {"x\xE4\xE4n\xF6y\xE4\xE4n", "x\xC4y\xE4\xE4n"},
        {"\xE4n\xF6 \xE4\xE4n", "\xE4n\xF6 \xE4\xE4n"},
        {"p\xFF\xFFqp\xFF\xFF", "pqp\xFF\xFF"},
        {"\xFF\xFFq", "\xFF\xFFq"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Keyed(c.in, rows), c.out) << c.in;
        EXPECT_EQ(Keyed(c.in, rows), Plain(c.in, rows)) << c.in;
    }
}

} // namespace
} // namespace ombrix::testing
