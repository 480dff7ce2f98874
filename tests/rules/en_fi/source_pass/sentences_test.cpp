// Whole English sentences through the driver: what the source pass gives them on the built data,
// at the sentence end above all, and a verb-sense request that must not outlive its word.
#include "core/text.h"
#include "data/dictionary.h"
#include "data/look_up.h"
#include "driver/driver.h"
#include "source_pass_fixture.h"
#include "support/built_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace ombrix::testing {
namespace {

/// An engine over a copy of the built data files.
struct BuiltDataEngine : TestEngine {
    BuiltDataEngine() {
        Use_Built_Data(*this, "Ombrix_ES");
    }
    void Translate(const std::string& text) {
        e.SourceText = text;
        Translate_Text(e);
    }
    /// Target slots 1 to `TargetIndex` of the last sentence.
    std::vector<std::string> Slots() const {
        std::vector<std::string> out;
        for (int k = 1; k <= e.TargetIndex; ++k)
            out.push_back(e.TargetWords.get(k));
        return out;
    }
};

TEST(SourcePassSentences, TheRulesWordsReachTheTranslation) {
    struct Row {
        const char* text;
        int slot;
        const char* word;
        int genitive;
    };
    const Row rows[] = {
        {"I am here.", 1, "olen", 0},
        {"It is a can.", 5, "t\xF6lkki", 0},
        // the pronoun that owns takes the has-word into its slot (hänellä on)
        {"He has 3 lives.", 5, "henki\xE4", 0},
        // the chain's second segment gives a marked genitive its Finnish form
        {"Lady Jane Grey's house.", 1, "Lady Jane Greyn", 1},
        {"I saw Miss Smith's car.", 5, "Miss Smithin", 1},
        {"Acting chief.", 1, "sijainen", 0},
        {"In 60s BBC's coverage.", 1, "60-luvulla", 0},
        {"In 60s BBC's coverage.", 3, "BBC'sin", 1},
        {"The cars which are red.", 3, "jotka", 0},
        {"Please help me.", 1, "ole hyv\xE4 ja", 0},
        // the chain gives the verb the past of its subject
        {"He shored up the wall.", 3, "tuki", 0},
        {"I have lots of time.", 3, "paljon", 0},
        // the numeral takes its noun in the partitive into its slot
        {"It was the 19th century.", 5, "18 vuosisataa", 0},
        // the word stage writes the number as a number (class 9, not a noun): the clock time is no
        // object of the verb, and the adverb after it keeps a slot of its own
        {"They came at 17 o'clock today.", -1, "klo. 05", 0},
        {"They came at 17 o'clock today.", -1, "t\xE4n\xE4\xE4n", 0},
    };
    BuiltDataEngine t;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        t.Translate(r.text);
        int slot = r.slot;
        for (int k = 1; slot < 0 && k <= 40; ++k)
            if (LCase(t.e.TargetWords.get(k)) == LCase(r.word)) slot = k;
        // The word stands in its slot as whole words: the chain joins a noun phrase's later words
        // into the slot of its first (sijainen pÃ¤Ã¤llikkÃ¶) or puts a genitive before it.
        EXPECT_NE(InStr(" " + LCase(t.e.TargetWords.get(slot)) + " ", " " + LCase(r.word) + " "), 0)
            << t.e.TargetWords.get(slot);
        EXPECT_EQ(t.e.GenitiveMarks.get(slot), r.genitive);
    }
}

// A word that a rule consumes or merges at the sentence end leaves no slot of its own, nothing
// past the sentence is taken in, and the final punctuation still closes the translation as the
// separator after the last word.
TEST(SourcePassSentences, SentenceEndKeepsItsPunctuation) {
    struct Row {
        const char* name;
        const char* text;
        std::vector<std::string> slots;
    };
    const Row rows[] = {
        {"DecadeEndingTheSentence", "He lived in 60s.", {"h\xE4n", " ", "asui", " ", "60-luvulla", "."}},
        {"TitleEndingTheSentence", "Thank you, Lady.", {"kiitoksia", ", ", "Lady", "."}},
        {"SignInRegistersWithoutAWordForSign", "Sign in.", {"", "."}},
        // the number after "at" takes the case ending of the preposition
        {"OClockEndingTheSentence", "We met at 5 o'clock.", {"", " ", "tapasimme", " ", "", " ", "klo.5illa", "."}},
        // the object after a verb in the genitive
        {"NameAfterATitleEndingTheSentence", "I met Mr Smythe.", {"", " ", "tapasin", " ", "Herra Smythen", "."}},
    };
    BuiltDataEngine t;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        t.Translate(r.text);
        std::vector<std::string> slots = t.Slots();
        // The translation of "register" is the dictionary's: only its place is checked.
        if (std::string(r.name) == "SignInRegistersWithoutAWordForSign" && !slots.empty()) {
            EXPECT_FALSE(slots[0].empty());
            slots[0].clear();
        }
        EXPECT_EQ(slots, r.slots);
        EXPECT_TRUE(EndsWith(t.e.TranslatedSentences.get(0), ".")) << t.e.TranslatedSentences.get(0);
    }
}

// The words that the pass rewrites a source word into are headwords of the built dictionary.
TEST(SourcePassSentences, RewrittenWordsAreHeadwords) {
    BuiltDataEngine t;
    Open_Target_Word_File(t.e);
    const char* const rewrites[] = {"prime minister",
                                    "northern ireland",
                                    "united states",
                                    "general practitioner",
                                    "national insurance",
                                    "ministry of defence",
                                    "battalion",
                                    "america",
                                    "apartment",
                                    "approximately",
                                    "income",
                                    "shelf",
                                    "week",
                                    "september",
                                    "think",
                                    "fix up"};
    for (const char* word : rewrites) {
        SCOPED_TRACE(word);
        t.e.SourceWords.reset(0, 2000);
        t.e.SourceLast = 1;
        t.e.SourceIndex = 1;
        t.e.TargetIndex = 0;
        t.e.LookupKey = word;
        int cut = 0;
        std::string ending;
        Look_Up_Word(t.e, cut, ending);
        EXPECT_GT(t.e.WordFound, 0);
    }
    t.Translate("The MoD said.");
    EXPECT_EQ(t.e.TargetWords.get(1), "puolustusministeri\xF6");
}

// "xyzzy's" is looked up without its "'s" in the verb sense and not found: the request for the
// verb sense ends with that word, so neither the words after it nor the next translation (here a
// Finnish word with a noun and a verb sense) take the verb.
TEST(SourcePassSentences, VerbSenseOfAStrippedGenitiveLastsForOneWord) {
    LookUpEngine t({{"palaa", {{"piece", 1}, {"burn", 3}}}},
                   {{"walk", {{"k\xE4vely", 1}, {"k\xE4vell\xE4", 3}}}}, "Ombrix_ES");
    t.e.SourceText = "xyzzy's walk";
    Translate_Text(t.e);
    EXPECT_EQ(t.e.TargetWords.get(3), "k\xE4vely");
    EXPECT_EQ(t.e.PossessiveStripFlag, 0);

    t.e.PossessiveStripFlag = 1;
    t.SetMode("Ombrix_SE");
    t.e.SourceText = "palaa";
    Translate_Text(t.e);
    EXPECT_EQ(t.e.TargetWords.get(1), "piece");
}

} // namespace
} // namespace ombrix::testing
