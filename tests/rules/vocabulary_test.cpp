// The rule layer's vocabulary: the readings of the mode string, and codes spelled from names.
#include "rules/vocabulary.h"

#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix {
namespace {

using testing::TestEngine;

// Every reading of the mode, on the two modes the program writes and on the ones it never
// writes but callers and their tests hand in (lower case, upper case, a third letter, a mode too
// short to hold the letters): the readings differ only on the latter.
TEST(VocabularyTest, EachReadingOfTheModeString) {
    TestEngine t;
    using D = Direction;
    using L = Language;
    const struct {
        const char* mode;
        D direction;
        bool source_finnish, source_english, source_english_any_case, target_finnish, ends_finnish,
            ends_finnish_any_case, letters_es, ends_with_se, finnish_any_case, same_letters;
    } cases[] = {
        {"Ombrix_SE", D::FinnishToEnglish, true, false, false, false, false, false, false, true, true, false},
        {"Ombrix_ES", D::EnglishToFinnish, false, true, true, true, true, true, true, false, false, false},
        {"ombrix_se", D::FinnishToEnglish, false, false, false, false, false, false, false, false, true,
         false},
        {"OMBRIX_ES", D::EnglishToFinnish, false, true, true, true, true, true, true, false, false, false},
        {"Ombrix_es", D::EnglishToFinnish, false, false, true, false, false, true, false, false, false,
         false},
        {"Ombrix_XE", D::FinnishToEnglish, false, false, false, false, false, false, false, false, false,
         false},
        {"Ombrix_EE", D::EnglishToFinnish, false, true, true, false, false, false, false, false, false, true},
        {"Ombrix_E", D::EnglishToFinnish, false, true, true, false, false, false, false, false, false, false},
        {"SE", D::FinnishToEnglish, false, false, false, false, false, false, false, true, false, true},
        {"", D::FinnishToEnglish, false, false, false, false, false, false, false, false, false, true},
    };
    for (const auto& c : cases) {
        t.e.ModeString = c.mode;
        EXPECT_EQ(DirectionOf(t.e), c.direction) << c.mode;
        EXPECT_EQ(SourceIs(t.e, L::Finnish), c.source_finnish) << c.mode;
        EXPECT_EQ(SourceIs(t.e, L::English), c.source_english) << c.mode;
        EXPECT_EQ(SourceIsAnyCase(t.e, L::English), c.source_english_any_case) << c.mode;
        EXPECT_EQ(TargetIs(t.e, L::Finnish), c.target_finnish) << c.mode;
        EXPECT_EQ(ModeEndsIn(t.e, L::Finnish), c.ends_finnish) << c.mode;
        EXPECT_EQ(ModeEndsInAnyCase(t.e, L::Finnish), c.ends_finnish_any_case) << c.mode;
        EXPECT_EQ(LettersAre(t.e, D::EnglishToFinnish), c.letters_es) << c.mode;
        EXPECT_EQ(ModeEndsWith(t.e, D::FinnishToEnglish), c.ends_with_se) << c.mode;
        EXPECT_EQ(IsModeAnyCase(t.e, D::FinnishToEnglish), c.finnish_any_case) << c.mode;
        EXPECT_EQ(SameLetters(t.e), c.same_letters) << c.mode;
    }
}

// The mode the program writes for each direction reads back as that direction in every reading.
TEST(VocabularyTest, TheWrittenModesReadBackAsTheirDirection) {
    TestEngine t;
    for (const Direction d : {Direction::FinnishToEnglish, Direction::EnglishToFinnish}) {
        t.e.ModeString = ModeOf(d);
        const bool to_finnish = d == Direction::EnglishToFinnish;
        const Language source = to_finnish ? Language::English : Language::Finnish;
        const Language target = to_finnish ? Language::Finnish : Language::English;
        EXPECT_EQ(DirectionOf(t.e), d);
        EXPECT_TRUE(SourceIs(t.e, source) && SourceIsAnyCase(t.e, source));
        EXPECT_TRUE(TargetIs(t.e, target) && ModeEndsIn(t.e, target) && ModeEndsInAnyCase(t.e, target));
        EXPECT_TRUE(LettersAre(t.e, d) && ModeEndsWith(t.e, d) && IsModeAnyCase(t.e, d));
        EXPECT_FALSE(SameLetters(t.e));
    }
}

// Codes and tags of neighbouring words spelled from their names are the texts the rules compare.
TEST(VocabularyTest, SequencesSpellTheirPartsInOrder) {
    const struct {
        std::string_view got, want;
    } cases[] = {
        {Seq<code::Verb, code::Noun>, "0301"},
        {Seq<code::Noun, code::Consumed, code::Noun>, "018801"},
        {Seq<code::Preposition, code::Noun>, "9001"},
        {Seq<code::Noun>, "01"},
        {Seq<tag::None, tag::PastParticiple>, "  pp"},
        {Seq<tag::Prepositional, tag::None, tag::Genitive>, "pr  g1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
    static_assert(Seq<code::Verb, code::Noun>.size() == 4);
}

} // namespace
} // namespace ombrix
