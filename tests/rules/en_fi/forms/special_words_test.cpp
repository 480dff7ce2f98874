// The special words of the inflection-table fill: words settled before the ending look-up, for
// every class, and the words it rewrites in the caller's slot.
#include "forms_fixture.h"
#include "rules/fi_en/word_forms/word_forms_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

/// A word and class, the word as the fill leaves it, the cut and slots 1 to 9.
struct SpecialRow {
    const char* word;
    int form_class;
    const char* after;
    int cut;
    const char* slots;
};

void Expect_Special(std::initializer_list<SpecialRow> rows) {
    for (const SpecialRow& r : rows) {
        SCOPED_TRACE(r.word);
        FormsEngine t;
        // a list entry for every word: a word that the special words miss gets its tails
        t.Use_Nominal_Lists({{"uuri", "#L1#L2#L3#L4#L5#L6#L7#L8#L9#"}});
        EXPECT_EQ(t.Fill(r.word, r.form_class), r.after);
        EXPECT_EQ(t.e.InflectionCut, r.cut);
        EXPECT_EQ(t.Slots(), r.slots);
    }
}

constexpr int N = kNominalParts;
constexpr int V = kVerbParts;

// clang-format off
TEST(SpecialWords, WordsThatEndTheFill) {
    Expect_Special({
        // no endings at all, whatever the case
        {"Yli", N, "Yli", 0, "||||||||"},
        {"HYVIN", V, "HYVIN", 0, "||||||||"},
        // a capitalised name in -ton; a lower-case one is no name
        {"Boston", N, "Boston", 2, "onin|on|on|on|oni|oni|on|on|on"},
        {"Washington", 3, "Washington", 2, "onin|on|on|on|oni|oni|on|on|on"},
        {"boston", 3, "boston", 0, "||||||||"},
        // indeclinables, a run of them, and street names
        {"paljon", N, "paljon", 2, "on|on|on|on|on|on|on|on|on"},
        {"viime", N, "viime", 2, "me|me|me|me|me|me|me|me|me"},
        {"ja tai", N, "ja tai", 2, "ai|ai|ai|ai|ai|ai|ai|ai|ai"},
        {"Ocean Drive", N, "Ocean Drive", 2, "ve|ve|ve|ve|ve|ve|ve|ve|ve"},
        // pronouns: the genitive only
        {"MIN\xC4", N, "MIN\xC4", 3, "inun||||||||"},
        {"sin\xE4", V, "sin\xE4", 3, "inun||||||||"},
        {"me", N, "me", 2, "meid\xE4n||||||||"},
        {"he", N, "he", 2, "heid\xE4n||||||||"},
        {"h\xE4n", N, "h\xE4n", 3, "h\xE4nen||||||||"},
        // the accusatives: the genitive and the stem of the other cases ("h\xE4netille" was made)
        {"minut", N, "minut", 5, "minun||||minu|minu|||"},
        {"h\xE4net", N, "h\xE4net", 5, "h\xE4nen||||h\xE4ne|h\xE4ne|||"},
        {"meid\xE4t", N, "meid\xE4t", 6, "meid\xE4n||||meid\xE4|meid\xE4|||"},
        {"heid\xE4t", N, "heid\xE4t", 6, "heid\xE4n||||heid\xE4|heid\xE4|||"},
        {"n\xE4m\xE4", N, "n\xE4m\xE4", 3, "\xE4m\xE4|\xE4iden|\xE4m\xE4|\xE4it\xE4|\xE4i|\xE4i|\xE4m\xE4|\xE4m\xE4|\xE4ihin"},
        // Vantaa and its districts; the ending test keeps letter case
        {"Vantaa", N, "Vantaa", 3, "taan|taan|taa|taa|taa|taa|taa|taa|taa"},
        {"it\xE4-vantaa", N, "it\xE4-vantaa", 3, "taan|taan|taa|taa|taa|taa|taa|taa|taa"},
        {"beirut", N, "beirut", 3, "rutin||||ruti|ruti|||"},
        // abbreviations: the word, a colon and the ending
        {"USA", N, "USA", 3, "USA:n|USA:ien|USA|USA:oja|USA:|USA:|USA:a|USA:een|USA:iin"},
        {"EU", N, "EU", 2, "EU:n|EU:ien|EU|EU:oja|EU:|EU:|EU:a|EU:een|EU:iin"},
        {"tv", N, "tv", 2, "tv:n|tv:ien|tv|tv:oja|tv:|tv:|tv:a|tv:een|tv:iin"},
        // a two-letter word in a vowel takes the endings directly
        {"ry", N, "ry", 2, "ry:n|ry:ien|ry|ry:oja|ry:|ry:|ry:a|ry:een|ry:iin"},
        {"ka", N, "ka", 2, "kan|kaien|ka|kaoja|ka|ka|kaa|kaeen|kaiin"},
        {"ikivanha", N, "ikivanha", 4, "anhan|anhojen|anhat|anhoja|anha|anhoi|anhaa|anhaan|anhoihin"},
        {"tuo", N, "tuo", 3, "tuon|noiden|tuot|noita|tuo|noi|tuota|tuohon|noihin"},
        // yö is no two-letter word; written apart after another word too
        {"y\xF6", N, "y\xF6", 2, "y\xF6n|\xF6iden|y\xF6t|\xF6it\xE4|y\xF6|\xF6i|y\xF6t\xE4|y\xF6h\xF6n|y\xF6hin"},
        {"koko y\xF6", N, "koko y\xF6", 2, "y\xF6n|\xF6iden|y\xF6t|\xF6it\xE4|y\xF6|\xF6i|y\xF6t\xE4|y\xF6h\xF6n|y\xF6hin"},
        {"puoltay\xF6", N, "puoltay\xF6", 2, "y\xF6n|\xF6iden|y\xF6t|\xF6it\xE4|y\xF6|\xF6i|y\xF6t\xE4|y\xF6h\xF6n|y\xF6hin"},
        {"kerta", N, "kerta", 5, "kerran|kertojen|kerta|kertoja|kerra|kerroi|kertaa|kertaan|kertoihin"},
        {"uusi", N, "uusi", 4, "uuden|uusien|uudet|uusia|uude|uusi|uutta|uuteen|uusiin"},
        {"t\xE4m\xE4", N, "t\xE4m\xE4", 4, "t\xE4m\xE4n|t\xE4m\xE4n|t\xE4m\xE4|t\xE4t\xE4|t\xE4|t\xE4|t\xE4t\xE4|t\xE4h\xE4n|t\xE4m\xE4"},
        // adverbs in -vasti and -västi
        {"kovasti", N, "kovasti", 4, "asti|asti|asti|asti|asti|asti|asti|asti|asti"},
        {"t\xE4rke\xE4", N, "t\xE4rke\xE4", 4, "rke\xE4n|rkeiden|rke\xE4t|rkeit\xE4|rke\xE4|rke\xE4|rke\xE4\xE4|rke\xE4\xE4n|rkeihin"},
        // numbers; an empty word passes both digit tests
        {"2000", N, "2000", 3, "000|000|000|000|000|000|000|000|000"},
        {"3a5", V, "3a5", 3, "3a5|3a5|3a5|3a5|3a5|3a5|3a5|3a5|3a5"},
        {"", N, "", 3, "||||||||"},
        {"analysoida", V, "analysoida", 4, "oi|oi|oitu|oinut|oineet|oitiin|oisi||"},
        {"taksi", N, "taksi", 3, "ksin|ksien|ksit|kseja|ksi|ksei|ksia|ksiin|kseihin"},
        {"It\xE4", N, "It\xE4", 3, "id\xE4n|itien|id\xE4t|iti\xE4|id\xE4|idi|it\xE4\xE4|it\xE4\xE4n|itiin"},
        {"kaakko-it\xE4", N, "kaakko-it\xE4", 3, "id\xE4n|itien|id\xE4t|iti\xE4|id\xE4|idi|it\xE4\xE4|it\xE4\xE4n|itiin"},
        {"kuuma", N, "kuuma", 3, "uman|umien|umat|umia|uma|umi|umaa|umaan|umiin"},
        // a closing quote goes; kerta freed of it takes the uninflected tails
        {"kerta\"", N, "kerta", 2, "taa|taa|taa|taa|taa|taa|taa|taa|taa"},
        {"kertaa", N, "kertaa", 3, "ta|ta|ta|ta|ta|ta|ta|ta|ta"},
        // language names in the genitive, any case
        {"Suomen", N, "Suomen", 3, "men|men|men|men|men|men|men|men|men"},
        // a colon goes from a nominal, which then stays as it is
        {"Helsinki:", N, "Helsinki", 3, "nki|nki|nki|nki|nki|nki|nki|nki|nki"},
        // a short verb: every form on the whole word
        {"sy\xF6", V, "sy\xF6", 3, "sy\xF6|sy\xF6|sy\xF6|sy\xF6|sy\xF6|sy\xF6|sy\xF6|sy\xF6|"},
        // a verb of two letters is a two-letter word first
        {"ui", V, "ui", 2, "uin|uiien|ui|uioja|ui|ui|uia|uieen|uiiin"},
    });
}

TEST(SpecialWords, WordsThatGoOnOrAreLeftToTheLists) {
    Expect_Special({
        // suurin is rewritten and goes on as suurempi (here to the list's tails for -uuri: none)
        {"Suurin", 3, "suurempi", 0, "||||||||"},
        {"joka", 3, "jokainen", 0, "||||||||"},
        {"vaatteet", 3, "vaate", 0, "||||||||"},
        {"paljon lis\xE4\xE4", 3, "paljon lis\xE4", 0, "||||||||"},
        // täytyä gets its present and past stems for any class
        {"t\xE4yty\xE4", 3, "t\xE4yty\xE4", 0, "yty|ytyi|||||||"},
        // class-bound rows: uusi and tämä as verbs, -oida as a nominal, a colon on a verb
        {"uusi", 3, "uusi", 0, "||||||||"},
        {"t\xE4m\xE4", V, "t\xE4m\xE4", 4, "||||||||"},
        {"analysoida", 3, "analysoida", 0, "||||||||"},
        {"Helsinki:", 3, "Helsinki:", 0, "||||||||"},
        // tests that keep letter case or that do not quite match
        {"Beirut", 3, "Beirut", 0, "||||||||"},
        {"It\xE4-Vantaa", 3, "It\xE4-Vantaa", 0, "||||||||"},
        {"keskiy\xF6", 3, "keskiy\xF6", 0, "||||||||"},
        {"nopeasti", 3, "nopeasti", 0, "||||||||"},
        {"a33", 3, "a33", 0, "||||||||"},
        {"suomi", 3, "suomi", 0, "||||||||"},
        // a list word: the special words leave it to the look-up
        {"juuri", N, "juuri", 4, "L1|L2|Lt|L4|L|L6|L7|L8|L9"},
        // -auma words go on to the lists (laumoja, not laumia): here, the default tails
        {"lauma", N, "lauma", 2, "man|man|ma|ma|ma|ma|ma|maan|maan"},
    });
}
// clang-format on

// A word with a closing quote that is "joka" underneath becomes "jokainen" in every earlier slot
// that holds "joka" as well as in the caller's slot.
TEST(SpecialWords, JokaFreedOfItsQuoteInEveryEarlierSlot) {
    FormsEngine t;
    Put_Words(t.e, {"joka", "talo", "joka", "joka\""}, {"every", "house", "every", "every"});
    int other = 3;
    Fill_Finnish_Inflection_Table(t.e, other, t.e.TargetWords[7]);
    Expect_Target_Words(t.e, {"jokainen", "talo", "jokainen", "jokainen"});
}

// A one-digit number, or a one-letter verb, gets three-letter tails: the word is shorter than the
// cut, so the caller's composing statement fails and the slot keeps the word.
TEST(SpecialWords, ACutLongerThanTheWordLeavesTheCallersSlotAsItIs) {
    FormsEngine t;
    t.Fill("7");
    EXPECT_EQ(t.e.InflectionCut, 3);
    EXPECT_EQ(t.Slots(), "7|7|7|7|7|7|7|7|7");

    Put_Words(t.e, {"5"}, {"five"});
    t.e.WordClass = 1;
    t.e.ClassCodes.clear();
    Make_Genitive(t.e);
    EXPECT_EQ(t.e.TargetWords[1], "5");

    Put_Words(t.e, {"my", "7"}, {"my", "7"});
    t.e.ClassCodes = "98";
    int fired = 0;
    Attach_Possessive_Suffix(t.e, fired);
    Expect_Target_Words(t.e, {"minun", "7"});

    // the merge of pronoun and verb is not made, nor half made
    t.Fill("x", kVerbParts);
    EXPECT_EQ(t.e.InflectionCut, 3);
    Put_Words(t.e, {"we", "x"}, {"we", "x"});
    t.e.ClassCodes = "29";
    t.e.WordClass = 3;
    t.e.Tense = 0;
    Translate_Subject_Pronoun(t.e, fired);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(t.e.TargetWords[1], "me");
}

} // namespace
} // namespace ombrix::testing
