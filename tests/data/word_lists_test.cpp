// The word lists hold the right words for each source language, and the case endings line up
// with the prepositions that render them.
#include "data/word_lists.h"

#include "data/word_list_literals.h"

#include "core/text.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace ombrix {
namespace {

using testing::TestEngine;

// The mode has to be set first, because Init_Word_Lists chooses the lists by it. Nothing else in
// the engine is reset, so calling this again on the same engine shows what one mode leaves behind
// for the next.
void InitFor(Engine& e, const char* mode) {
    e.ModeString = mode;
    Init_Word_Lists(e);
}

// Names a list without needing an engine, so the table rows can be written before any engine
// exists; Of turns the name into the string.
enum class List { Modifier, Title, Punctuation, Indeclinable, Number, MonthDay, BeHave, PreNoun };

// Returns a reference into the engine, not a copy, so it is valid only while that engine lives and
// shows later changes to the list.
const std::string& Of(const Engine& e, List list) {
    switch (list) {
    case List::Modifier:
        return e.ModifierWords;
    case List::Title:
        return e.TitleNouns;
    case List::Punctuation:
        return e.PunctuationChars;
    case List::Indeclinable:
        return e.IndeclinableWords;
    case List::Number:
        return e.NumberWords;
    case List::MonthDay:
        return e.MonthDayNames;
    case List::BeHave:
        return e.BeHaveForms;
    case List::PreNoun:
        return e.PreNounWords;
    }
    // Each enumerator returns from the switch above. This line only gives the function a value to
    // return for anything outside them, so a new enumerator needs its own case or it would
    // silently read the modifiers.
    return e.ModifierWords;
}

// One search in one list under one mode; found is false where the text must be absent, which is
// how a row shows that a word belongs to the other direction only.
struct Membership {
    const char* mode;
    List list;
    const char* text; // searched as it stands (padded by the row where a word is meant)
    bool found;
};

// The lists are plain strings with blanks between the words, and a row is a case-sensitive
// substring search. The blanks around a word keep it from matching inside a longer one, and a row
// may span two neighbouring words to check the blank between them.
TEST(WordLists, HoldTheWordsOfTheSourceLanguage) {
    const Membership rows[] = {
        // Apostrophe, hyphen and angle brackets are punctuation for English sources only.
        {"Ombrix_ES", List::Punctuation, "'", true},
        {"Ombrix_ES", List::Punctuation, "-", true},
        {"Ombrix_ES", List::Punctuation, "<", true},
        {"Ombrix_SE", List::Punctuation, "'", false},
        {"Ombrix_SE", List::Punctuation, "-", false},
        {"Ombrix_SE", List::Punctuation, ">", false},
        {"Ombrix_SE", List::Punctuation, "\"", true},
        {"Ombrix_SE", List::Punctuation, "\xA0", true},
        {"Ombrix_SE", List::Punctuation, "\x93", true},
        {"Ombrix_SE", List::Punctuation, "\x94", true},
        {"Ombrix_SE", List::Punctuation, " ", false},
        // English sources count Finnish numerals too; Finnish sources spell forty both ways.
        {"Ombrix_ES", List::Number, " yksi ", true},
        {"Ombrix_ES", List::Number, " kymmenen ", true},
        {"Ombrix_ES", List::Number, " forty ", false},
        {"Ombrix_ES", List::Number, " half ", true},
        {"Ombrix_SE", List::Number, " yksi ", false},
        {"Ombrix_SE", List::Number, " forty ", true},
        {"Ombrix_SE", List::Number, " fourty ", true},
        {"Ombrix_SE", List::Number, " millions ", true},
        {"Ombrix_ES", List::MonthDay, " christmas ", true},
        {"Ombrix_SE", List::MonthDay, " christmas ", false},
        {"Ombrix_SE", List::MonthDay, " sunday ", true},
        // Modifiers are words of the target language.
        {"Ombrix_ES", List::Modifier, " liian ", true},
        {"Ombrix_ES", List::Modifier, " extremely ", false},
        {"Ombrix_SE", List::Modifier, " extremely ", true},
        {"Ombrix_SE", List::Modifier, " liian ", false},
        {"Ombrix_SE", List::Modifier, " its ", true},
        // Both directions: the two title literals meet without a blank lost, and the colonel
        // carries a soft hyphen.
        {"Ombrix_SE", List::Title, " chancellor superintendent ", true},
        {"Ombrix_ES", List::Title, " eversti\xADluutnantti ", true},
        {"Ombrix_ES", List::Title, " everstiluutnantti ", false},
        {"Ombrix_SE", List::Title, " prinssesa ", true},
        {"Ombrix_SE", List::Title, " kapiteeni ", true},
        // Not every list is lower case.
        {"Ombrix_SE", List::Indeclinable, " Yk ", true},
        {"Ombrix_SE", List::Indeclinable, " yk ", false},
        {"Ombrix_ES", List::Indeclinable, " kymmenen ", true},
        {"Ombrix_ES", List::BeHave, " being ", true},
        {"Ombrix_SE", List::BeHave, " been ", true},
        {"Ombrix_ES", List::PreNoun, " big ", true},
    };
    for (const auto& row : rows) {
        // A new engine for each row matters because some lists keep their text when the mode
        // changes; with a shared engine, a word could be found only because an earlier row put it
        // there.
        TestEngine t;
        InitFor(t.e, row.mode);
        EXPECT_EQ(Of(t.e, row.list).find(row.text) != std::string::npos, row.found)
            << row.mode << " [" << row.text << "]";
    }
}

// The closing blank is part of what is checked: without it a search for " easter " would miss the
// last word.
TEST(WordLists, MonthNamesOfEnglishSourcesEndWithTheFeasts) {
    TestEngine t;
    InitFor(t.e, "Ombrix_ES");
    EXPECT_TRUE(EndsWith(t.e.MonthDayNames, " christmas easter "));
}

// The preposition that starts where the ending starts, as the rules read the pair.
std::string PrepositionFor(const Engine& e, const std::string& ending) {
    // InStr counts from 1 and gives 0 when nothing is found. The match begins at the blank, so p +
    // 1 is the column of the ending's first letter, and the same column is read in the
    // prepositions. With endings " ssa lla " and prepositions " in  on  ", "lla" gives p = 5, and
    // column 6 starts "on". Only the first occurrence of an ending is reached.
    const int p = InStr(e.FinnishCaseEndings, " " + ending + " ");
    if (p == 0) return "none";
    const std::string rest = Mid(e.EnglishCasePrepositions, p + 1);
    return rest.substr(0, rest.find(' '));
}

// An ending and the word expected at its column; "none" means that the mode's list does not hold
// the ending at all.
struct AlignedPair {
    const char* mode;
    const char* ending;
    const char* preposition;
};

// The same ending can differ by direction: "hin" gives "in" for English sources and "to" for
// Finnish ones, and "na" is listed for English sources only. Changing the width of an entry in one
// string shifts each later pair, unless the other string is padded to match.
TEST(WordLists, CaseEndingsLineUpWithTheirPrepositions) {
    const AlignedPair rows[] = {
        {"Ombrix_ES", "ssa", "in"},    {"Ombrix_SE", "ssa", "in"},    {"Ombrix_ES", "na", "as"},
        {"Ombrix_SE", "na", "none"},   {"Ombrix_ES", "hun", "to"},    {"Ombrix_SE", "hun", "to"},
        {"Ombrix_ES", "hin", "in"},    {"Ombrix_SE", "hin", "to"},    {"Ombrix_ES", "st\xE4", "from"},
        {"Ombrix_SE", "ksi", "for"},   {"Ombrix_SE", "ll\xE4", "on"}, {"Ombrix_ES", "lta", "from"},
        {"Ombrix_ES", "h\xF6n", "to"}, {"Ombrix_SE", "lla", "on"},
    };
    for (const auto& row : rows) {
        TestEngine t;
        InitFor(t.e, row.mode);
        EXPECT_EQ(PrepositionFor(t.e, row.ending), row.preposition) << row.mode << " " << row.ending;
    }
}

// PrepositionFor stops at the first match, so repeated endings are checked here by column. For
// Finnish sources "lla" first gives "on", but the one at column 91 gives "by".
TEST(WordLists, LaterPositionsOfARepeatedEndingReachTheirOwnPreposition) {
    // The position counts from 1 and points at the first letter, not at the blank before it. An
    // empty ending stands for a column where the endings hold only blanks and the prepositions
    // still hold a word, as "about" at 72.
    struct Row {
        const char* mode;
        int position;
        const char* ending;
        const char* preposition;
    };
    const Row rows[] = {
        {"Ombrix_ES", 61, "lla", "upon"}, {"Ombrix_ES", 80, "lta", "of"}, {"Ombrix_ES", 89, "lla", "by"},
        {"Ombrix_SE", 78, "ssa", "into"}, {"Ombrix_SE", 91, "lla", "by"}, {"Ombrix_SE", 72, "", "about"},
    };
    for (const auto& row : rows) {
        TestEngine t;
        InitFor(t.e, row.mode);
        // The two strings are read by a shared column, so they must be equally long before any
        // column is compared.
        ASSERT_EQ(Len(t.e.FinnishCaseEndings), Len(t.e.EnglishCasePrepositions)) << row.mode;
        // Three characters are cut whatever the length of the ending, and Trim removes the blanks
        // that a shorter or empty one brings along.
        const std::string ending = Mid(t.e.FinnishCaseEndings, row.position, 3);
        EXPECT_EQ(Trim(ending), row.ending) << row.mode << " " << row.position;
        const std::string rest = Mid(t.e.EnglishCasePrepositions, row.position);
        EXPECT_EQ(rest.substr(0, rest.find(' ')), row.preposition) << row.mode << " " << row.position;
    }
}

// A Finnish source does not write this list: it is empty on a new engine, and after an English
// source it still holds the English words. The order of the three calls is what shows both.
TEST(WordLists, PreNounWordsKeepTheLastEnglishSourceValue) {
    TestEngine t;
    InitFor(t.e, "Ombrix_SE");
    EXPECT_EQ(t.e.PreNounWords, "");
    InitFor(t.e, "Ombrix_ES");
    const std::string english = t.e.PreNounWords;
    InitFor(t.e, "Ombrix_SE");
    EXPECT_EQ(t.e.PreNounWords, english);
    EXPECT_TRUE(InList(t.e.PreNounWords, "several"));
}

// The second English call in a row catches a list that grows when the mode has not changed, and
// the Finnish call between catches text left over from the other direction.
TEST(WordLists, SwitchingBackRewritesEveryListRatherThanExtendingIt) {
    TestEngine t;
    InitFor(t.e, "Ombrix_ES");
    const std::string modifiers = t.e.ModifierWords, endings = t.e.FinnishCaseEndings,
                      punctuation = t.e.PunctuationChars, numbers = t.e.NumberWords;
    InitFor(t.e, "Ombrix_SE");
    InitFor(t.e, "Ombrix_ES");
    InitFor(t.e, "Ombrix_ES");
    EXPECT_EQ(t.e.ModifierWords, modifiers);
    EXPECT_EQ(t.e.FinnishCaseEndings, endings);
    EXPECT_EQ(t.e.PunctuationChars, punctuation);
    EXPECT_EQ(t.e.NumberWords, numbers);
}

// With TablesLoaded already 1, initialising must leave the grammar tables alone. The planted
// postposition would be replaced if they were read again, and the flag must stay 1 rather than
// count the calls.
TEST(WordLists, LoadedGrammarTablesAreNotReadAgain) {
    TestEngine t;
    t.e.TablesLoaded = 1;
    t.e.FinnishPostpositions = "sis\xE4\xE4n ";
    InitFor(t.e, "Ombrix_SE");
    EXPECT_EQ(t.e.FinnishPostpositions, "sis\xE4\xE4n ");
    EXPECT_EQ(t.e.TablesLoaded, 1);
}

// Each source writes only the lists it sets: a Finnish source its own values and no English ones
// first, any other source the English values; the lists a source does not set keep whatever the
// engine held, however it was written before.
TEST(WordLists, EachSourceWritesItsOwnListsOverAnyEarlierText) {
    namespace lit = word_list_literals;
    // Planted in the lists before the call under test. Where a row expects this text, the mode
    // must not have written that list.
    constexpr std::string_view kKept = " scribbled ";
    // The expected text of eight lists. The title nouns and indeclinable words have no column
    // because they are the same for each mode and are compared directly below.
    struct Row {
        const char* mode;
        std::string_view modifier, case_endings, prepositions, punctuation, number, month_day, be_have,
            pre_noun;
    };
    const Row rows[] = {
        {"Ombrix_SE", lit::kFiModifierWords, lit::kFiFinnishCaseEndings, lit::kFiEnglishCasePrepositions,
         lit::kFiPunctuationChars, lit::kFiNumberWords, lit::kFiMonthDayNames, lit::kBeHaveForms, kKept},
        {"Ombrix_ES", lit::kEnModifierWords, lit::kEnFinnishCaseEndings, lit::kEnEnglishCasePrepositions,
         lit::kEnPunctuationChars, lit::kEnNumberWords, lit::kEnMonthDayNames, lit::kBeHaveForms,
         lit::kEnPreNounWords},
        // Neither source letter, and a mode too short to hold one.
        {"Ombrix_XE", lit::kEnModifierWords, lit::kEnFinnishCaseEndings, lit::kEnEnglishCasePrepositions,
         lit::kEnPunctuationChars, kKept, kKept, kKept, kKept},
        {"Ombr", lit::kEnModifierWords, lit::kEnFinnishCaseEndings, lit::kEnEnglishCasePrepositions,
         lit::kEnPunctuationChars, kKept, kKept, kKept, kKept},
    };
    // Each row runs after an English and after a Finnish start, so the outcome cannot depend on
    // which direction the engine served before.
    for (const Row& row : rows)
        for (const char* before : {"Ombrix_ES", "Ombrix_SE"}) {
            TestEngine t;
            InitFor(t.e, before);
            // All ten lists are overwritten after the first call, so a list that is correct at the
            // end was written by the second call and not left from the first.
            for (std::string* list : {&t.e.ModifierWords, &t.e.FinnishCaseEndings, &t.e.EnglishCasePrepositions,
                                      &t.e.TitleNouns, &t.e.PunctuationChars, &t.e.IndeclinableWords,
                                      &t.e.NumberWords, &t.e.MonthDayNames, &t.e.BeHaveForms, &t.e.PreNounWords})
                *list = kKept;
            InitFor(t.e, row.mode);
            const std::string at = std::string(row.mode) + " after " + before;
            EXPECT_EQ(t.e.ModifierWords, row.modifier) << at;
            EXPECT_EQ(t.e.FinnishCaseEndings, row.case_endings) << at;
            EXPECT_EQ(t.e.EnglishCasePrepositions, row.prepositions) << at;
            EXPECT_EQ(t.e.PunctuationChars, row.punctuation) << at;
            EXPECT_EQ(t.e.NumberWords, row.number) << at;
            EXPECT_EQ(t.e.MonthDayNames, row.month_day) << at;
            EXPECT_EQ(t.e.BeHaveForms, row.be_have) << at;
            EXPECT_EQ(t.e.PreNounWords, row.pre_noun) << at;
            // These two are written for any mode, even "Ombr", which has no source letter.
            EXPECT_EQ(t.e.TitleNouns, lit::kTitleNouns) << at;
            EXPECT_EQ(t.e.IndeclinableWords, lit::kIndeclinableWords) << at;
        }
}

} // namespace
} // namespace ombrix
