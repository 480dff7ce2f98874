// The first rules of the general analysis and the compound tail rules.
#include "rules/common/unknown_words/stages.h"
#include "unknown_words_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using unknown_words::Flow;

// Each row gives a dictionary, a word and the expected slot, class, waiting preposition, genitive
// flag and plural flag; values left off the end are defaults. Where the dictionary holds just the
// first part, the second English word has to come from the rule: "tietolähteiden" finds "tieto" as
// "information", the rule adds "source", and the genitive plural sets both flags to 1.
TEST(UnknownWordGeneralAnalysis, FixedEndingsAndGenitiveSplits) {
    ExpectTranslatedWords({
        // As typed, without a look-up.
        {"IlaisellaIsAPlaceWithOn", {}, "Israelilaisella", "Israel", 2, "on"},
        {"LowerCase", {}, "israelilaisella", "israel", 2, "on"},
        {"Laisella", {}, "Kiinalaisella", "Kiina", 2, "on"},
        {"Event", {{"urheilu", {{"sport", 1}}}}, "urheilutapahtumassa", "sport event", 1, "in"},
        {"SenGenitiveFirstPart",
         {{"ihminen", {{"human", 1}}}, {"sy\xF6j\xE4", {{"eater", 1}}}},
         "ihmisensy\xF6j\xE4",
         "human eater",
         1},
        {"Farm", {{"kiina", {{"China", 2}}}}, "kiinalaistila", "China farm", 2},
        {"Sources", {{"tieto", {{"information", 1}}}}, "tietol\xE4hteiden", "information source", 1, "", 1, 1},
        // The rest's partitive "aa" loses its last letter: "maa" is looked up as "ma".
        {"LaisCompoundPartitive",
         {{"kiinalainen", {{"Chinese", 5}}}, {"ma", {{"mum", 1}}}},
         "kiinalaismaa",
         "Chinese mum",
         1},
        {"CapitalisedLaiset", {}, "Porilaiset", "pori", 2, "", 0, 1},
    });
}

// A first part before "sen" whose rest is not found leaves nothing; the rules after it test the
// key as the split left it.
TEST(UnknownWordGeneralAnalysis, SenSplitWithoutARestLeavesItsKey) {
    // Just "ihminen" is listed, so the first part "ihmisen" can be found while the rest "xyzzy"
    // cannot.
    UnknownWordEngine t({{"ihminen", {{"human", 1}}}}, {});
    t.Place({"se", "ihmisenxyzzy"}, 2);
    // The stage is called directly, so the test sets the key itself; it must come before the next
    // line, which copies it.
    t.e.LookupKey = "ihmisenxyzzy";
    t.e.SavedWord = t.e.LookupKey;
    EXPECT_EQ(unknown_words::Apply_Genitive_And_Lais_Rules(t.e), Flow::GoOn);
    EXPECT_EQ(t.e.WordFound, 0);
    // An index left past the start would keep "human" in front of whatever the later stages write.
    EXPECT_EQ(t.e.TargetIndex, t.start);
    EXPECT_EQ(t.e.LookupKey, "ihmisenxyzzy") << "the capitalised -laiset rule starts afresh";
}

// The expected class is mostly the tail's, not the first part's: "kolmi" is listed with 9 and
// "keski" with 8, yet both compounds end as 1. "PlanePartitive" differs and keeps the adjective's
// 5, while the genitive of the same word gives 1. "Nen" and "Selle" add no English noun.
TEST(UnknownWordCompoundTails, TailsAfterAKnownWord) {
    ExpectTranslatedWords({
        {"Times", {{"lounas", {{"lunch", 1}}}}, "lounasajat", "lunch time", 1, "", 0, 1},
        {"PersonsGenitive", {{"kolmi", {{"three", 9}}}}, "kolmihenkisen", "three person", 1, "", 1},
        {"Church", {{"tuomio", {{"judgement", 1}}}}, "tuomiokirkossa", "judgement church", 1, "in"},
        {"NamedChurch", {}, "Xyzzykirkossa", "Xyzzy church", 1, "in"},
        {"Place", {{"keski", {{"middle", 8}}}}, "keskikohtaa", "middle place", 1},
        {"FlightsGenitive", {{"kuu", {{"moon", 1}}}}, "kuulennon", "moon flight", 1, "", 1},
        {"PlaneGenitive", {{"kiinalainen", {{"Chinese", 5}}}}, "kiinalaiskoneen", "Chinese plane", 1, "", 1},
        {"PlanePartitive", {{"kiinalainen", {{"Chinese", 5}}}}, "kiinalaiskonetta", "Chinese plane", 5},
        {"Nen", {{"alumiini", {{"aluminium", 1}}}}, "alumiininen", "aluminium", 1},
        {"Selle", {{"virta", {{"current", 1}}}}, "virtaselle", "current", 1, "to"},
        {"Permit", {{"ajo", {{"drive", 1}}}}, "ajolupaa", "drive permit", 1},
        {"Population", {{"hirvi", {{"elk", 1}}}}, "hirvikanta", "elk population", 1},
    });
}

TEST(UnknownWordCompoundTails, SoftHyphen) {
    const std::vector<FixtureHeadword> parts = {{"kala", {{"fish", 1}}}, {"kauppa", {{"shop", 1}}}};
    // The first row lists the word without its soft hyphen and gets that single translation; the
    // second lists just the halves, so the slot is built from both.
    ExpectTranslatedWords({
        {"JoinedFormKnown", {{"kalakauppa", {{"fishmonger", 1}}}}, "kala\xADkauppa", "fishmonger", 1},
        {"BothPartsKnown", parts, "kala\xAD" "kauppa", "fish shop", 1},
    });

    struct Row {
        const char* name;
        const char* mode;
        std::vector<FixtureHeadword> dictionary;
        const char* word;
    };
    // The two rows fail for different reasons: "xyzzy" is in no dictionary, whereas "tree" and
    // "house" are both listed and the word is still left alone because the mode is Ombrix_ES.
    const Row rows[] = {
        {"SecondPartUnknown", "Ombrix_SE", {{"kala", {{"fish", 1}}}}, "kala\xADxyzzy"},
        {"EnglishWord", "Ombrix_ES", {{"tree", {{"puu", 1}}}, {"house", {{"talo", 1}}}}, "tree\xADhouse"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Wrapping the mode in a string compares its text, not the pointers. The result decides
        // which constructor argument receives the row's dictionary: the first for Ombrix_SE, the
        // second otherwise.
        const bool finnish = std::string(r.mode) == "Ombrix_SE";
        UnknownWordEngine t(finnish ? r.dictionary : std::vector<FixtureHeadword>{},
                            finnish ? std::vector<FixtureHeadword>{} : r.dictionary, r.mode);
        t.Place({"se", r.word}, 2);
        t.e.LookupKey = LCase(r.word);
        t.e.SavedWord = t.e.LookupKey;
        // As the fall-back has it by this stage: its parts are not handed back to it.
        t.e.CompoundReanalysis = true;
        EXPECT_EQ(unknown_words::Apply_Compound_Tail_Rules(t.e), Flow::GoOn);
        // In the first row this shows that the hit on "kala" is taken back once its second half
        // fails.
        EXPECT_EQ(t.e.WordFound, 0);
        EXPECT_EQ(t.e.TargetIndex, t.start);
        EXPECT_EQ(t.e.LookupKey, LCase(r.word));
    }
}

} // namespace
} // namespace ombrix::testing
