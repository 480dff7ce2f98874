// English numbers, clock times, ordinals and ages: the slots written, the words consumed and
// where the word loop goes on.
#include "analysers_en_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

struct NumberCase {
    const char* name;
    std::vector<std::string> words;
    int index;
    std::string codes;
    std::vector<std::string> slots; // written after the slots of the words before
    std::string codes_after;
    int found;
    int source_index; // as a word number from 1 (the word the loop goes on with)
    const char* key;
    int word_class;
    int plural;
};

TEST(EnglishNumbersAndTimes, RenderedInFinnish) {
    const NumberCase cases[] = {
        {"PlainNumber", {"In", "1990", "it"}, 2, "90", {"1990"}, "90", 1, 2, "1990", 2, 0},
        {"DigitsAtBothEnds", {"In", "3-4", "days"}, 2, "90", {"3-4"}, "90", 1, 2, "3-4", 2, 0},
        {"AtClockTime", {"at", "5pm", "today"}, 2, "90", {"kello 17", " "}, "9901", 0, 3, "today", 0, 0},
        {"NoonPm", {"at", "12pm", "today"}, 2, "90", {"kello 24", " "}, "9901", 0, 3, "today", 0, 0},
        {"MidnightAm", {"by", "12am", "today"}, 2, "90", {"kello 12", " "}, "9001", 0, 3, "today", 0, 0},
        {"HalfPast", {"at", "5.30pm", "today"}, 2, "90", {"kello 17.3", " "}, "9901", 0, 3, "today", 0, 0},
        {"TwoWordTime",
         {"Come", "5", "pm", "today"},
         2,
         "03",
         {"kello 17", " "},
         "0301",
         0,
         4,
         "today",
         0,
         0},
        {"Ordinal", {"The", "4th", "day"}, 2, "09", {"4 p\xE4iv\xE4", " "}, "0901", 0, 3, "day", 0, 0},
        {"OrdinalOf",
         {"The", "4th", "of", "July"},
         2,
         "09",
         {"4 p\xE4iv\xE4", " ", "of", " "},
         "090191",
         0,
         4,
         "july",
         0,
         0},
        {"FirstIsNoNumber",
         {"The", "1st", "day"},
         2,
         "09",
         {"1 p\xE4iv\xE4", " "},
         "0901",
         0,
         3,
         "day",
         0,
         0},
        {"Age", {"A", "5-year-old", "boy"}, 2, "09", {"5 vuotias"}, "09", 1, 2, "5-year-old", 1, 0},
        {"Ages", {"The", "25-year-olds", "came"}, 2, "09", {"25 vuotias"}, "09", 1, 2, "25-year-olds", 1, 1},
        {"NumberWordAge",
         {"A", "five-year-old", "boy"},
         2,
         "09",
         {"five vuotias"},
         "09",
         1,
         2,
         "five-year-old",
         1,
         0},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.name);
        EnglishAnalyserEngine t({});
        t.Place(c.words, c.index, c.codes);
        Translate_English_Numbers_And_Times(t.e);
        ASSERT_EQ(t.e.TargetIndex, t.start + static_cast<int>(c.slots.size()));
        for (size_t k = 0; k < c.slots.size(); ++k)
            EXPECT_EQ(t.e.TargetWords.get(t.start + 1 + static_cast<int>(k)), c.slots[k]);
        EXPECT_EQ(t.e.ClassCodes, c.codes_after);
        EXPECT_EQ(t.e.WordFound, c.found);
        EXPECT_EQ(t.e.SourceIndex, 2 * c.source_index - 1);
        EXPECT_EQ(t.e.LookupKey, c.key);
        if (c.found > 0) { EXPECT_EQ(t.e.WordClass, c.word_class); }
        EXPECT_EQ(t.e.PluralFlag, c.plural);
    }
}

TEST(EnglishNumbersAndTimes, AtBeforeATimeIsEmptied) {
    EnglishAnalyserEngine t({});
    t.Place({"at", "5pm", "today"}, 2, "90");
    Translate_English_Numbers_And_Times(t.e);
    EXPECT_EQ(t.e.TargetWords.get(1), "");
}

TEST(EnglishNumbersAndTimes, NotATime) {
    EnglishAnalyserEngine t({});
    t.Place({"The", "wood", "today"}, 2, "09");
    Translate_English_Numbers_And_Times(t.e);
    EXPECT_EQ(t.e.TargetIndex, t.start);
    EXPECT_EQ(t.e.SourceIndex, 3);
    EXPECT_EQ(t.e.WordFound, 0);

    // as typed: "PM" is no time word, and the number is copied
    EnglishAnalyserEngine u({});
    u.Place({"At", "5", "PM", "today"}, 2, "90");
    Translate_English_Numbers_And_Times(u.e);
    EXPECT_EQ(u.e.WordFound, 1);
    EXPECT_EQ(u.e.TargetIndex, u.start + 1);
    EXPECT_EQ(u.e.TargetWords.get(u.e.TargetIndex), "5");
    EXPECT_EQ(u.e.SourceIndex, 3);
}

// A time or an ordinal that ends the sentence consumes nothing past it: it is the word itself,
// and the loop's own separator (the final full stop) follows it.
TEST(EnglishNumbersAndTimes, RegressionTimeAtTheSentenceEndStaysInTheSentence) {
    struct Row {
        const char* name;
        std::vector<std::string> words;
        const char* slot;
        int source_index;
    };
    const Row rows[] = {
        {"OneWordTime", {"at", "5pm"}, "kello 17", 2},
        {"TwoWordTime", {"at", "5", "pm"}, "kello 17", 3},
        {"Ordinal", {"the", "4th"}, "4 p\xE4iv\xE4", 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishAnalyserEngine t({});
        t.Place(r.words, 2, "90");
        Translate_English_Numbers_And_Times(t.e);
        EXPECT_EQ(t.e.WordFound, 1);
        EXPECT_EQ(t.e.TargetIndex, t.start + 1);
        EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), r.slot);
        EXPECT_EQ(t.e.SourceIndex, 2 * r.source_index - 1);
        EXPECT_LE(t.e.SourceIndex, t.e.SourceLast);
    }
    // "of" that ends the sentence is left to be translated as a word of its own
    EnglishAnalyserEngine t({});
    t.Place({"the", "4th", "of"}, 2, "09");
    Translate_English_Numbers_And_Times(t.e);
    EXPECT_EQ(t.e.SourceIndex, 5);
    EXPECT_EQ(t.e.LookupKey, "of");
    EXPECT_EQ(t.e.TargetIndex, t.start + 2);
}

} // namespace
} // namespace ombrix::testing
