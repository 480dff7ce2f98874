// Capitals, the remaining -lainen forms and names; the case-ending, tripled-letter and
// genitive-name retries.
#include "rules/common/unknown_words/stages.h"
#include "rules/fi_en/inflection/finnish_inflection.h"
#include "unknown_words_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using unknown_words::Flow;

/// Places the last of `words` with the key that the stages see.
void PlaceForStage(UnknownWordEngine& t, const std::vector<std::string>& words) {
    t.Place(words, static_cast<int>(words.size()));
    t.e.LookupKey = LCase(words.back());
    t.e.SavedWord = t.e.LookupKey;
    t.e.CompoundReanalysis = true;
}

TEST(UnknownWordNames, FinnishDerivatives) {
    ExpectTranslatedWords({
        {"Laislasta", {{"kiinalainen", {{"Chinese", 5}}}}, "kiinalaislasta", "Chinese child", 1, "", 0, 1},
        // No look-up: the rapids in the genitive.
        {"Kosken", {}, "imatrankosken", "imatrankoski", 2, "", 1},
        {"Laiselle", {{"pori", {{"Pori", 2}}}}, "porilaiselle", "Pori resident", 2, "to"},
        {"LaiselleOfAPlaceInI", {{"lahti", {{"Lahti", 2}}}}, "lahtelaiselle", "Lahti resident", 2, "to"},
    });
}

// A word in capitals after another one is lower-cased in the source; the sentence's first word
// and a word after a number stay as typed.
TEST(UnknownWordNames, CapitalsInARunOfCapitals) {
    struct Row {
        const char* name;
        std::vector<std::string> words;
        const char* token;
    };
    const Row rows[] = {
        {"AfterCapitals", {"HELSINKI", "XYZZYXYZZY"}, "xyzzyxyzzy"},
        {"FirstWord", {"XYZZYXYZZY"}, "XYZZYXYZZY"},
        {"AfterANumber", {"2024", "XYZZYXYZZY"}, "XYZZYXYZZY"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        UnknownWordEngine t({}, {});
        PlaceForStage(t, r.words);
        unknown_words::Apply_Capital_And_Name_Rules(t.e);
        EXPECT_EQ(t.e.SourceWords.get(t.e.SourceIndex), r.token);
    }
}

TEST(UnknownWordNames, SecondOfTwoCapitalisedWords) {
    struct Row {
        const char* name;
        const char* mode;
        std::vector<FixtureHeadword> dictionary;
        std::vector<std::string> words;
        const char* slot;
        int word_class;
        const char* pending;
    };
    const std::vector<FixtureHeadword> parts = {{"kala", {{"fish", 1}}}, {"kauppa", {{"shop", 1}}}};
    const Row rows[] = {
        {"TwoKnownWords", "Ombrix_SE", parts, {"Se", "Kalakauppa"}, "fish shop", 1, ""},
        // The case ending's preposition waits; the name keeps its capital.
        {"NameWithACaseEnding", "Ombrix_SE", {}, {"Matti", "Virtaselta"}, "Virtase", 2, "from"},
        {"NameWithoutACaseEnding", "Ombrix_SE", {}, {"Se", "Xyzzyxyzzy"}, "xyzzyxyzzy", 2, ""},
        // An English name before another name stays as typed.
        {"EnglishNameBeforeAName", "Ombrix_ES", {}, {"the", "Wellingtonia", "Smith"}, "Wellingtonia", 2, ""},
        {"EnglishNameAtTheSentenceEnd", "Ombrix_ES", {}, {"the", "Wellingtonia"}, "Wellingtonia", 2, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const bool finnish = std::string(r.mode) == "Ombrix_SE";
        UnknownWordEngine t(finnish ? r.dictionary : std::vector<FixtureHeadword>{},
                            finnish ? std::vector<FixtureHeadword>{} : r.dictionary, r.mode);
        t.Place(r.words, 2);
        t.e.LookupKey = LCase(r.words[1]);
        t.e.SavedWord = t.e.LookupKey;
        ASSERT_EQ(unknown_words::Apply_Capital_And_Name_Rules(t.e), Flow::Leave);
        const Outcome o = t.Result();
        EXPECT_GT(o.found, 0);
        EXPECT_EQ(o.slots, 1);
        EXPECT_EQ(o.slot, r.slot);
        EXPECT_EQ(o.word_class, r.word_class);
        EXPECT_EQ(o.pending, r.pending);
    }
}

TEST(UnknownWordCaseEndingRetries, StemSplitBeforeACaseEnding) {
    struct Row {
        const char* name;
        std::vector<FixtureHeadword> dictionary;
        const char* word;
        const char* slot;
        const char* pending;
    };
    const FixtureHeadword house{"talo", {{"house", 1}}};
    const Row rows[] = {
        {"Adessive", {{"kala", {{"fish", 1}}}, house}, "kalatalolla", "fish house", "on"},
        // Longest first part first, and both parts of at least three characters.
        {"LongestFirstPart",
         {{"kala", {{"fish", 1}}}, {"kalat", {{"fishes", 1}}}, {"alo", {{"start", 1}}}, house},
         "kalatalolla",
         "fishes start",
         "on"},
        {"GenitiveFirstPart", {{"kunta", {{"municipality", 1}}}, house}, "kunnantalossa", "municipality house", "in"},
        {"GenitiveInEn", {{"kivi", {{"stone", 1}}}, house}, "kiventalosta", "stone house", "from"},
        {"LongStem", {{"kaupunki", {{"city", 1}}}, {"kirjasto", {{"library", 1}}}}, "kaupunkikirjastossa",
         "city library", "in"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        UnknownWordEngine t(r.dictionary, {});
        PlaceForStage(t, {"se", r.word});
        ASSERT_EQ(unknown_words::Apply_Case_Ending_Retries(t.e), Flow::Leave);
        const Outcome o = t.Result();
        EXPECT_GT(o.found, 0);
        EXPECT_EQ(o.slots, 1);
        EXPECT_EQ(o.slot, r.slot);
        EXPECT_EQ(o.pending, r.pending);
    }
}

TEST(UnknownWordCaseEndingRetries, NothingToRetry) {
    struct Row {
        const char* name;
        std::vector<FixtureHeadword> dictionary;
        const char* word;
    };
    const Row rows[] = {
        // "aan" is no listed ending.
        {"EndingNotListed", {{"kala", {{"fish", 1}}}, {"talo", {{"house", 1}}}}, "kalatalossaan"},
        // The preposition of a failed split does not stay.
        {"SplitFails", {}, "kalatalossa"},
        // A tripled letter whose word is not found either way.
        {"TripledLetterNotFound", {{"kaappi", {{"cabinet", 1}}}}, "kaaappixyz"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        UnknownWordEngine t(r.dictionary, {});
        PlaceForStage(t, {"se", r.word});
        EXPECT_EQ(unknown_words::Apply_Case_Ending_Retries(t.e), Flow::GoOn);
        EXPECT_EQ(t.e.WordFound, 0);
        EXPECT_EQ(t.e.TargetIndex, t.start);
        EXPECT_EQ(t.e.PendingWord, "");
    }
}

TEST(UnknownWordCaseEndingRetries, TripledLetter) {
    UnknownWordEngine t({{"kaappikello", {{"cabinet clock", 1}}}}, {});
    PlaceForStage(t, {"se", "kaaappikello"});
    ASSERT_EQ(unknown_words::Apply_Case_Ending_Retries(t.e), Flow::Leave);
    EXPECT_EQ(t.Result().slot, "cabinet clock");
    EXPECT_EQ(t.e.LookupKey, "kaappikello");
}

// After a letter is dropped the word is shorter: the positions past its end are no tripled
// letter, so the shortened word is looked up and analysed once, not once more at the end.
TEST(UnknownWordCaseEndingRetries, ShortenedWordIsTriedOnce) {
    const std::string shortened = "xyzzyaa";
    auto yields_with_shortened_key = [&](UnknownWordEngine& t, auto run) {
        int count = 0;
        t.rt.on_yield = [&] { count += t.e.LookupKey == shortened ? 1 : 0; };
        run();
        t.rt.on_yield = nullptr;
        return count;
    };
    UnknownWordEngine retry({}, {});
    PlaceForStage(retry, {"se", "xyzzyaaa"});
    const int in_the_retry = yields_with_shortened_key(retry, [&] { unknown_words::Apply_Case_Ending_Retries(retry.e); });

    UnknownWordEngine once({}, {});
    PlaceForStage(once, {"se", "xyzzyaaa"});
    const int one_try = yields_with_shortened_key(once, [&] {
        once.e.LookupKey = shortened;
        int cut = 0;
        std::string ending;
        Look_Up_Word(once.e, cut, ending);
        Analyse_Finnish_Inflection_1(once.e);
    });
    EXPECT_GT(one_try, 0);
    EXPECT_EQ(in_the_retry, one_try);
}

TEST(UnknownWordCaseEndingRetries, CapitalisedGenitiveName) {
    struct Row {
        const char* name;
        std::vector<std::string> words;
        const char* slot;
    };
    const Row rows[] = {
        {"InAfterALowerCaseWord", {"ja", "Korhonenin", "talo"}, "Korhonen"},
        {"OtherWordLosesOnlyItsN", {"ja", "Virtasalon", "talo"}, "Virtasalo"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        UnknownWordEngine t({}, {});
        const Outcome o = t.Run(r.words, 2);
        EXPECT_EQ(o.found, 1);
        EXPECT_EQ(o.slots, 1);
        EXPECT_EQ(o.slot, r.slot);
        EXPECT_EQ(o.word_class, 2);
        EXPECT_EQ(o.genitive, 1);
        EXPECT_TRUE(o.listed.empty());
    }
    // The sentence's first word is copied as typed at the last resort.
    UnknownWordEngine first({}, {});
    const Outcome o = first.Run({"Korhonenin"});
    EXPECT_EQ(o.slot, "Korhonenin");
    EXPECT_EQ(o.genitive, 0);
    // A genitive belongs to a word after it: at the sentence's end, before a surname or typed all
    // in capitals the word is copied as typed, never cut to a piece such as "Gordo".
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"ja", "Korhonenin"}, std::vector<std::string>{"ja", "Korhonenin", "Virtanen"},
          std::vector<std::string>{"ja", "KORHONENIN", "talo"}}) {
        SCOPED_TRACE(words[1]);
        UnknownWordEngine t({}, {});
        const Outcome kept = t.Run(words, 2);
        EXPECT_EQ(kept.slot, words[1]);
        EXPECT_EQ(kept.genitive, 0);
    }
}

} // namespace
} // namespace ombrix::testing
