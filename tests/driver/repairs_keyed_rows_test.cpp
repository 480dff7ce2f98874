// The correction rows applied through their keys give what testing every row gives: on the
// program's own lists with sentences made of their texts, and where one row writes what a later
// row looks for.
#include "driver/repairs_english_rows_1.h"
#include "driver/repairs_english_rows_2.h"
#include "driver/repairs_english_rows_3.h"
#include "driver/repairs_english_rows_4.h"
#include "driver/repairs_english_rows_5.h"
#include "driver/repairs_english_rows_6.h"
#include "driver/repairs_finnish_rows.h"
#include "driver/repairs_row.h"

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
    const auto keys = Correction_Row_Keys(rows);
    Apply_Keyed_Correction_Rows(s, rows, keys);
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

} // namespace
} // namespace ombrix::testing
