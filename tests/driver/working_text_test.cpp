// The working text behind its split-off marks reads, searches and loses its front as the text
// written out in one string would.
#include "driver/working_text.h"

#include "core/text.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace ombrix::testing {
namespace {

// Drives the working_text functions on a TestEngine, first with a fixed text and then with random
// steps. The first test puts two marks before a 15-character text, so positions count from the
// latest mark: "iso", tenth in the text alone, is found at 12. The second applies each change both
// to the engine and to a plain string, then compares the two after every step.
TEST(WorkingText, MarksReadInFrontLatestFirst) {
    TestEngine t;
    working_text::Set(t.e, " Talo on iso.@@");
    working_text::PutMarkInFront(t.e, ".");
    working_text::PutMarkInFront(t.e, "\"");
    EXPECT_TRUE(working_text::StartsWith(t.e, "\"."));
    EXPECT_EQ(working_text::Length(t.e), 17u);
    EXPECT_EQ(working_text::Find(t.e, 1, ". T"), 2);
    EXPECT_EQ(working_text::Find(t.e, 1, "iso"), 12);
    EXPECT_EQ(working_text::Find(t.e, 13, "iso"), 0);
    working_text::DropFront(t.e, 1);
    EXPECT_TRUE(working_text::StartsWith(t.e, ". Talo"));
    working_text::DropFront(t.e, 1);
    working_text::Trim(t.e);
    EXPECT_EQ(t.e.TextParts.get(1), "Talo on iso.@@");
    EXPECT_FALSE(working_text::Blank(t.e));
}

// Random steps on the working text and on the same text kept as one string.
TEST(WorkingText, EveryStepMatchesTheTextWrittenOut) {
    // The fixed seed repeats the same steps on each run, so a failure can be reproduced.
    std::mt19937 random(18);
    const std::string letters = " .\"ab\r\n";
    for (int run = 0; run < 300; ++run) {
        TestEngine t;
        std::string model;
        for (int k = 0; k < 6; ++k)
            model += letters[random() % letters.size()];
        working_text::Set(t.e, model);
        for (int step = 0; step < 40; ++step) {
            // Values 4 and 5 also reach the default case, so about a third of the steps search.
            switch (random() % 6) {
            case 0: {
                const std::string mark(1, ".,;?!)}]'\""[random() % 10]);
                working_text::PutMarkInFront(t.e, mark);
                model = mark + model;
                break;
            }
            case 1: {
                // The count can exceed what is left: dropping 2 from a text of one character must
                // leave it empty.
                const size_t n = random() % 3;
                working_text::DropFront(t.e, n);
                model.erase(0, std::min(n, model.size()));
                break;
            }
            case 2:
                working_text::Trim(t.e);
                model = Trim(model);
                break;
            case 3:
                working_text::Append(t.e, " a\r");
                model += " a\r";
                break;
            default: {
                std::string needle;
                for (size_t k = 1 + random() % 3; k > 0; --k)
                    needle += letters[random() % letters.size()];
                // Starts run from 1 to two past the length, so an empty text is searched from 1 or
                // 2.
                const int start = 1 + static_cast<int>(random() % (model.size() + 2));
                ASSERT_EQ(working_text::Find(t.e, start, needle), InStr(start, model, needle))
                    << "[" << model << "] " << needle << " from " << start;
            }
            }
            // Stops at the first difference, since later steps would build on texts that already
            // disagree.
            ASSERT_EQ(working_text::WrittenOut(t.e), model);
            ASSERT_EQ(working_text::Length(t.e), model.size());
            // Only spaces count as blank: an empty text is blank, one holding just "\r" is not.
            ASSERT_EQ(working_text::Blank(t.e), model.find_first_not_of(' ') == std::string::npos);
            for (const char* prefix : {"\"", " ", "\r\n", ".\""})
                ASSERT_EQ(working_text::StartsWith(t.e, prefix), StartsWith(model, prefix)) << model;
        }
    }
}

} // namespace
} // namespace ombrix::testing
