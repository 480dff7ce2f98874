// Words of a phrase: the first word of a multiword target, adjective agreement, object pronouns
// after to and from, and proper names kept together.
#include "forms_fixture.h"
#include "rules/fi_en/word_forms/word_forms_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Words sit in the odd slots and separators in the even ones, so the second target word, the one
// split here, is in slot 3. A single word comes back as its own tail and also stays in the slot,
// so a tail that isn't empty doesn't prove that more words followed.
TEST(FirstWord, SplitLeavesTheFirstWordAndHandsBackTheRest) {
    struct Row {
        std::string word, slot, tail;
    };
    for (const Row& r :
         {Row{"pit\xE4\xE4 huolta", "pit\xE4\xE4", "huolta"},
          Row{"ottaa osaa asiaan", "ottaa", "osaa asiaan"}, Row{"juosta", "juosta", "juosta"}}) {
        SCOPED_TRACE(r.word);
        FormsEngine t;
        Put_Words(t.e, {"se", r.word}, {"it", "cares"});
        // Starts with text that no row expects, so a call that left the tail alone would fail even
        // for the one-word row.
        std::string tail = "old";
        Split_First_Word(t.e, tail);
        EXPECT_EQ(t.e.TargetWords[3], r.slot);
        EXPECT_EQ(tail, r.tail);
    }
}

// Only the first word is inflected, and the rest is put back behind it: "pitää huolta" gives the
// stem "pidä", then "pidä huolta".
TEST(FirstWord, CommandTakesThePresentStemOfItsFirstWord) {
    struct Row {
        std::string word, command;
    };
    for (const Row& r : {Row{"ostaa", "osta"}, Row{"pit\xE4\xE4 huolta", "pid\xE4 huolta"}}) {
        SCOPED_TRACE(r.word);
        GeneratedFormsEngine t;
        Put_Words(t.e, {r.word}, {"buy"});
        // An arbitrary value: the call must neither set nor clear the flag, so 7 has to come back.
        int fired = 7;
        Inflect_First_Word(t.e, fired);
        EXPECT_EQ(t.e.TargetWords[1], r.command);
        EXPECT_EQ(fired, 7);
    }
}

// An entry is matched by the word's ending, and what precedes the ending is kept: "matto" is "m"
// and "atto". The fourth tail is the partitive plural, giving "mattoja", and the seventh the
// partitive singular, giving "mattoa".
const std::vector<ListEntry> kNouns = {
    {"atto", "#aton#attojen#atot#attoja#atto#atoi#attoa#attoon#attoihin#"},
    {"anha", "#anhan#anhojen#anhat#anhoja#anha#anhoi#anhaa#anhaan#anhoihin#"},
};

struct AdjectiveCase {
    const char* what;
    std::vector<std::string> target;
    std::string source; ///< the current English word
    // Two digits for each word, in order: in "0305" the word before the noun has 05, which makes
    // it inflect, while 08 in the same place leaves it alone.
    std::string codes;
    // Two characters for each word, starting at the word's slot number: "  Nu" tags slot 3, the
    // word before the noun, and "    Nu" tags slot 5, the noun itself.
    std::string tags;
    int word_class;
    int fired;
    std::vector<std::string> after;
};

// The two words are decided separately. A numeral before the noun ends the call with nothing
// changed, but a noun tagged as a numeral still lets the adjective inflect. A capital on the
// current source word is carried to both.
TEST(AdjectiveAgreement, AdjectiveAndPluralNounInThePartitivePlural) {
    const AdjectiveCase cases[] = {
        {"adjective and noun",
         {"n\xE4" "en", "vanha", "matto"},
         "houses",
         "0305",
         "",
         1,
         1,
         {"n\xE4" "en", "vanhoja", "mattoja"}},
        {"no adjective",
         {"n\xE4" "en", "on", "matto"},
         "houses",
         "0308",
         "",
         1,
         1,
         {"n\xE4" "en", "on", "mattoja"}},
        {"a capital",
         {"n\xE4" "en", "vanha", "matto"},
         "Houses",
         "0305",
         "",
         1,
         1,
         {"n\xE4" "en", "Vanhoja", "Mattoja"}},
        // a numeral before a noun: nothing changes
        {"after a numeral",
         {"n\xE4" "en", "kolme", "matto"},
         "houses",
         "0305",
         "  Nu",
         1,
         -1,
         {"n\xE4" "en", "kolme", "matto"}},
        {"the noun a numeral",
         {"n\xE4" "en", "vanha", "matto"},
         "three",
         "0305",
         "    Nu",
         5,
         1,
         {"n\xE4" "en", "vanhoja", "matto"}},
        {"first slot", {"matto"}, "houses", "05", "", 1, 1, {"mattoja"}},
    };
    for (const AdjectiveCase& c : cases) {
        SCOPED_TRACE(c.what);
        FormsEngine t;
        t.Use_Nominal_Lists(kNouns);
        Put_Words(t.e, c.target, {"see", "old", c.source});
        t.e.ClassCodes = c.codes;
        t.e.WordTags = c.tags + "          ";
        t.e.WordClass = c.word_class;
        int fired = -1; // left as it was on an early return
        Agree_Adjective_With_Noun(t.e, fired);
        EXPECT_EQ(fired, c.fired);
        Expect_Target_Words(t.e, c.after);
        // Adjective and noun stay in slots of their own, so the separator between them must still
        // be a blank.
        if (c.target.size() == 3) EXPECT_EQ(t.e.TargetWords[4], " ");
        EXPECT_EQ(t.e.ClassCodes, c.codes);
    }
}

// A plural noun right after a cardinal number word took the partitive plural ("kolme mattoja"):
// the partitive singular; an ordinal or "half" leaves the plural partitive.
TEST(AdjectiveAgreement, NounAfterACardinalNumberWordInThePartitiveSingular) {
    const struct {
        const char* number;
        const char* noun;
    } rows[] = {
        {"three", "mattoa"},
        {"Three", "mattoa"},
        {"hundred", "mattoa"},
        {"fourth", "mattoja"},
        {"half", "mattoja"},
        {"old", "mattoja"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.number);
        FormsEngine t;
        t.Use_Nominal_Lists(kNouns);
        t.e.NumberWords = " two three hundred fourth half ";
        // The target word before the noun is "x" in each row, so only the source word there can
        // decide between singular and plural. "Three" gives the singular although the list holds
        // it in lower case.
        Put_Words(t.e, {"n\xE4" "en", "x", "matto"}, {"see", r.number, "houses"});
        t.e.ClassCodes = "0308";
        t.e.WordTags = "            ";
        t.e.WordClass = 1;
        int fired = -1;
        Agree_Adjective_With_Noun(t.e, fired);
        EXPECT_EQ(fired, 1);
        EXPECT_EQ(t.e.TargetWords[5], r.noun);
    }
}

struct PronounCase {
    std::vector<std::string> target;
    std::vector<std::string> after;
    // The current target slot after the call: a merge steps back from 5 to 3, since the pronoun's
    // slot is given up.
    int index;
    std::string codes;
    int word_class;
};

// A merge also drops the preposition's code, so "0390" becomes "03", and sets the word class to 8.
// Without one, codes, class and index stay. The target texts are compared with their case: "To"
// doesn't merge but "me" still becomes "minun", while "Me" matches nothing.
TEST(PronounAfterToAndFrom, MergedIntoThePrepositionsSlot) {
    // clang-format off
    const PronounCase cases[] = {
        {{"anna", "to", "me"}, {"anna", "minulle"}, 3, "03", 8},
        {{"tule", "from", "us"}, {"tule", "meilt\xE4"}, 3, "03", 8},
        {{"tule", "from", "you"}, {"tule", "sinulta"}, 3, "03", 8},
        {{"anna", "to", "her"}, {"anna", "h\xE4nelle"}, 3, "03", 8},
        {{"tule", "from", "them"}, {"tule", "heilt\xE4"}, 3, "03", 8},
        // no merge: the pronoun's genitive only
        {{"tule", "with", "me"}, {"tule", "with", "minun"}, 5, "0390", 1},
        {{"anna", "To", "me"}, {"anna", "To", "minun"}, 5, "0390", 1},
        {{"me"}, {"minun"}, 1, "0390", 1},
        // no row
        {{"anna", "to", "it"}, {"anna", "to", "it"}, 5, "0390", 1},
        {{"anna", "to", "Me"}, {"anna", "to", "Me"}, 5, "0390", 1},
    };
    // clang-format on
    for (const PronounCase& c : cases) {
        SCOPED_TRACE(c.target.back() + " after " + c.target.front());
        FormsEngine t;
        // The source is the same for each row, so the differing results come from the target words
        // alone.
        Put_Words(t.e, c.target, {"give", "to", "me"});
        t.e.ClassCodes = "0390";
        t.e.WordClass = 1;
        Translate_Pronoun_To_From(t.e);
        Expect_Target_Words(t.e, c.after);
        EXPECT_EQ(t.e.TargetIndex, c.index);
        EXPECT_EQ(t.e.ClassCodes, c.codes);
        EXPECT_EQ(t.e.WordClass, c.word_class);
    }
}

struct NameCase {
    const char* what;
    std::vector<std::string> source; // the name's first word first
    std::string slot;
    // Moves on by 2 for each joined word: from 1 to 5 when two words join the first.
    int source_index;
    bool full_stop = true; ///< the sentence ends in a full stop token
};

// A next word that is itself the last token is not joined, yet with three words the joining does
// reach the last one. Of the numbers, "95" stops the name and "0" is taken into it.
TEST(ProperName, FollowingCapitalisedWordsJoinedAsTyped) {
    // clang-format off
    const NameCase cases[] = {
        {"three words", {"Anna", "Maria", "Virtanen"}, "Anna Maria Virtanen", 5},
        {"lower case next", {"Anna", "sings"}, "Anna", 1},
        {"a number", {"Apollo", "95", "is"}, "Apollo", 1},
        {"digit 0", {"Agent", "0", "is"}, "Agent 0", 3},
        {"next is the last token", {"Anna", "Maria"}, "Anna", 1, false},
        // no final punctuation: the last word is joined, nothing beyond it
        {"to the last word", {"Anna", "Maria", "Virtanen"}, "Anna Maria Virtanen", 5, false},
    };
    // clang-format on
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        FormsEngine t;
        Put_Words(t.e, {c.source.front()}, c.source, 1);
        // The full stop becomes the last token, one slot after the last word, so the word before
        // it no longer counts as last.
        if (c.full_stop) t.e.SourceWords[++t.e.SourceLast] = ".";
        // the driver's tokens beyond the sentence: capitalised, blank-separated
        t.e.SourceWords[t.e.SourceLast + 1] = " ";
        // A join that ran past SourceLast would pick this up and show it in the slot, as in "Anna
        // Maria Virtanen Stale".
        t.e.SourceWords[t.e.SourceLast + 2] = "Stale";
        Join_Proper_Name_Words(t.e);
        EXPECT_EQ(t.e.TargetWords[1], c.slot);
        EXPECT_EQ(t.e.SourceIndex, c.source_index);
    }
}

TEST(ProperName, CommaAfterTheNameJoinsNothing) {
    FormsEngine t;
    Put_Words(t.e, {"Anna"}, {"Anna", "Maria", "Virtanen"}, 1);
    // Replaces the blank between the first two words. With the blank, the same source joins all
    // three and leaves SourceIndex at 5.
    t.e.SourceWords[2] = ",";
    Join_Proper_Name_Words(t.e);
    EXPECT_EQ(t.e.TargetWords[1], "Anna");
    EXPECT_EQ(t.e.SourceIndex, 1);
}

} // namespace
} // namespace ombrix::testing
