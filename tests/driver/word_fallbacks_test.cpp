// Word fall-backs and the unknown-word list.
#include "core/text.h"
#include "driver/driver.h"
#include "driver_fixture.h"
#include "support/built_data.h"
#include "support/look_up_fixture.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

using Tokens = std::vector<std::string>;

struct UnknownCase {
    const char* name;
    Tokens words;
    Tokens listed;
};

class UnknownWordList : public ::testing::TestWithParam<UnknownCase> {};

TEST_P(UnknownWordList, ListsEachUntranslatedWordOnce) {
    const auto& c = GetParam();
    TestEngine t;
    t.e.UnknownWordKeys = "*";
    for (const auto& word : c.words) {
        LoadSentence(t.e, {word});
        t.e.SourceIndex = 1;
        t.e.WordFound = 0;
        const int before = t.e.TargetIndex;
        List_Unknown_Word(t.e);
        // Listed or not, the word is copied unchanged with class 2.
        EXPECT_EQ(t.e.TargetIndex, before + 1);
        EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), word);
        EXPECT_EQ(t.e.WordFound, 1);
        EXPECT_EQ(t.e.WordClass, 2);
        // The sentence's end lists what its translation left untranslated.
        t.e.TranslatedSentence = word;
        List_Untranslated_Words(t.e);
    }
    EXPECT_EQ(t.forms.Form1.Combo1.Items, c.listed);
}

INSTANTIATE_TEST_SUITE_P(
    Driver, UnknownWordList,
    ::testing::Values(
        UnknownCase{"once_and_lower_cased", {"Elephants", "elephants", "ELEPHANTS"}, {"elephants"}},
        UnknownCase{
            "beginning_of_a_listed_word_is_not_listed", {"elephantsxyz", "elephants"}, {"elephantsxyz"}},
        UnknownCase{"numbers_are_never_listed", {"1999", "12kg", "3:5"}, {}},
        UnknownCase{"finnish_letters_lower_cased", {"\xC4\xC4NI"}, {"\xE4\xE4ni"}},
        UnknownCase{"blank_word_is_not_an_item", {"  ", "talo"}, {"talo"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DriverFallbacks, TranslatedWordIsNotListed) {
    TestEngine t;
    LoadSentence(t.e, {"talo"});
    t.e.SourceIndex = 1;
    t.e.WordFound = 1;
    List_Unknown_Word(t.e);
    EXPECT_EQ(t.e.TargetIndex, 0);
    EXPECT_TRUE(t.forms.Form1.Combo1.Items.empty());
}

TEST(DriverFallbacks, FinnishOnLeftAsItIsReadsIs) {
    for (const char* mode : {"Ombrix_SE", "Ombrix_ES"}) {
        TestEngine t;
        t.e.ModeString = mode;
        LoadSentence(t.e, {"on", "."});
        t.e.SourceIndex = 1;
        t.e.TargetIndex = 1;
        t.e.TargetWords.set(1, "on");
        t.e.WordFound = 1;
        Apply_Word_Fallbacks(t.e);
        EXPECT_EQ(t.e.TargetWords.get(1), "is") << mode;
        EXPECT_EQ(t.e.WordClass, 95) << mode;
    }
}

TEST(DriverFallbacks, CapitalisedPhraseCapitalisesItsSecondWord) {
    TestEngine t;
    LoadSentence(t.e, {"x", " ", "y", " ", "Helsinki", "."});
    t.e.SourceIndex = 5;
    t.e.TargetIndex = 5;
    t.e.TargetWords.set(5, "new york");
    t.e.WordFound = 1;
    Apply_Word_Fallbacks(t.e);
    EXPECT_EQ(t.e.TargetWords.get(5), "New York");
}

TEST(DriverFallbacks, TranslationOnAnEvenSlotMovesBackToTheWord) {
    TestEngine t;
    LoadSentence(t.e, {"x", " ", "talo", "."});
    t.e.SourceIndex = 3;
    t.e.TargetIndex = 4;
    t.e.ClassCodes = "01";
    t.e.WordFound = 1;
    t.e.TargetWords.set(3, "house");
    Apply_Word_Fallbacks(t.e);
    EXPECT_EQ(t.e.TargetIndex, 3);
}

TEST(DriverFallbacks, FinnishNameWithCaseEndingHoldsBackItsPreposition) {
    TestEngine t;
    t.e.ModeString = "Ombrix_SE";
    t.e.FinnishCaseEndings = " ssa lla ";
    t.e.EnglishCasePrepositions = " in  at ";
    LoadSentence(t.e, {"x", " ", "Johnsonilla", "."});
    t.e.SourceIndex = 3;
    t.e.TargetIndex = 2;
    t.e.LookupKey = "johnsonilla";
    t.e.WordFound = 0;
    // The unknown-word fall-back took the word up before and left it unfound: the driver's own
    // name rules have it.
    t.e.LastSplitSourceIndex = 3;
    Apply_Word_Fallbacks(t.e);
    EXPECT_EQ(t.e.TargetIndex, 3);
    EXPECT_EQ(t.e.TargetWords.get(3), "Johnson");
    EXPECT_EQ(t.e.PendingWord, "at");
    EXPECT_EQ(t.e.WordClass, 2);
    EXPECT_EQ(t.e.WordFound, 1);
    EXPECT_EQ(t.e.SourceWords.get(3), "Johnsonilla") << "the token is put back";
}

TEST(DriverFallbacks, WordThatNoStageTranslatedIsKeptInItsForm) {
    // The word stage left the word without a translation; the slots of the word before are there.
    struct Row {
        const char* name;
        const char* mode;
        Tokens tokens;
        std::string source_after, target;
        int genitive;
        std::string previous = {}; // the previous word's translation; empty: the word itself
    };
    for (const auto& row : {Row{"name_before_finnish_target_gets_colon",
                                "Ombrix_ES",
                                {"x", " ", "Elephant", "."},
                                "Elephant:",
                                "Elephant:",
                                0},
                            // Lower-cased, the word reaches the unknown-word fall-back, which copies it.
                            Row{"second_word_in_capitals_is_lower_cased",
                                "Ombrix_ES",
                                {"NASA", " ", "ELEPHANTS", "."},
                                "elephants",
                                "elephants",
                                0},
                            // After a translated word: a name copied unchanged is no first name
                            // to join.
                            Row{"finnish_genitive_name_loses_in",
                                "Ombrix_SE",
                                {"talo", " ", "Johnsonin", "."},
                                "Johnsonin",
                                "Johnson",
                                1,
                                "house"}}) {
        TestEngine t;
        t.e.ModeString = row.mode;
        LoadSentence(t.e, row.tokens);
        t.e.TargetWords.set(1, row.previous.empty() ? row.tokens[0] : row.previous);
        t.e.TargetWords.set(2, " ");
        t.e.TargetIndex = 2;
        t.e.SourceIndex = 3;
        t.e.LookupKey = LCase(row.tokens[2]);
        t.e.WordFound = 0;
        Apply_Word_Fallbacks(t.e);
        EXPECT_EQ(t.e.SourceWords.get(3), row.source_after) << row.name;
        EXPECT_EQ(t.e.TargetWords.get(3), row.target) << row.name;
        EXPECT_EQ(t.e.GenitiveMarks.get(3), row.genitive) << row.name;
    }
}

TEST(DriverFallbacks, EnglishIngBeforeOfPrefersTheNounSense) {
    // The retry is a real look-up of the word: it runs with the nominal sense preferred (seen at
    // the look-up's yields) and finds the word before the unknown-word fall-back would.
    const std::vector<FixtureHeadword> english = {{"painting", {{"maalata", 3}, {"maalaus", 1}}}};
    struct Row {
        const char* mode;
        const char* next;
        bool retried;
    };
    for (const auto& row : {Row{"Ombrix_ES", "of", true}, Row{"Ombrix_ES", "at", true},
                            Row{"Ombrix_ES", "is", false}, Row{"Ombrix_SE", "of", false}}) {
        LookUpEngine t({}, english, row.mode);
        t.e.EnglishCasePrepositions = " in  at ";
        LoadSentence(t.e, {"painting", " ", row.next, "."});
        t.e.SourceIndex = 1;
        t.e.LookupKey = "painting";
        int preferred_at_yield = 0;
        t.rt.on_yield = [&] { preferred_at_yield = std::max(preferred_at_yield, t.e.PreferNominalSense); };
        Apply_Word_Fallbacks(t.e);
        EXPECT_EQ(preferred_at_yield, row.retried ? 1 : 0) << row.mode << " " << row.next;
        // Without the retry the unknown-word fall-back has the word, and finds or copies it.
        if (row.retried) {
            EXPECT_GT(t.e.WordFound, 0) << row.mode << " " << row.next;
            EXPECT_EQ(t.e.TargetIndex, 1) << row.mode << " " << row.next;
            EXPECT_FALSE(t.e.CompoundReanalysis) << row.mode << " " << row.next;
        }
    }
}

/// The untranslated-word list as it was made before any word was passed over: every source word
/// of two letters or more (in a token without digits) that the source dictionary does not know
/// is taken, and listed where the translation keeps it unknown to the target dictionary, as
/// typed, with an ending added or (from Finnish) cut short to two letters or more.
std::vector<std::string> Listed_Looking_Up_Every_Word(const Engine& e) {
    const bool finnish = e.ModeString[7] != 'E';
    const auto known = [&](const std::string& w, bool in_finnish) {
        return Is_Dictionary_Headword(e, w, in_finnish) ||
               (LCase(w) != w && Is_Dictionary_Headword(e, LCase(w), in_finnish));
    };
    const auto words = [](const std::string& text) {
        std::vector<std::string> out;
        std::string run;
        for (const char c : text + " ") {
            if (IsLetter1252(c)) {
                run += c;
            } else if (!run.empty()) {
                out.push_back(run);
                run.clear();
            }
        }
        return out;
    };
    std::vector<std::string> strange;
    for (const std::string& w : words(e.TranslatedSentence))
        if (!known(w, !finnish)) strange.push_back(LCase(w));
    std::vector<std::string> listed;
    std::string keys = "*";
    for (int k = 1; k <= e.SourceLast; ++k) {
        const std::string& token = e.SourceWords.get(k);
        if (token.find_first_of("0123456789") != std::string::npos) continue;
        for (const std::string& w : words(token)) {
            if (w.size() < 2 || known(w, finnish)) continue;
            const std::string key = LCase(w);
            bool left = false;
            for (const std::string& t : strange) {
                left = left || t == key || (key.size() >= 3 && t.starts_with(key));
                for (size_t n = 2; finnish && n < key.size(); ++n)
                    left = left || t == key.substr(0, n);
            }
            if (!left || InStr(keys, "*" + key) > 0) continue;
            keys += key + "*";
            listed.push_back(key);
        }
    }
    return listed;
}

// A source word is looked up only where a word of the translation begins with its first two
// letters: the list is the one that looking up every word gives, for words kept as typed, in
// capitals, with an ending, cut short, of two letters, with letters beyond ASCII, apart from a
// translated word that shares only their first letter, next to digits and marks, and for a
// translation that keeps nothing.
TEST(DriverFallbacks, UntranslatedWordsAreTheOnesLookingUpEveryWordFinds) {
    struct Row {
        const char* mode;
        Tokens source;
        const char* translation;
    };
    const Row rows[] = {
        {"Ombrix_ES", {"The", " ", "qwertyx", " ", "is", " ", "big"}, "Qwertyx on iso."},
        {"Ombrix_ES", {"QWERTYX", " ", "ZORBLAX"}, "qwertyxiss\xE4 zorblaxin"},
        {"Ombrix_ES", {"qwertyx"}, "qwerty"},
        {"Ombrix_ES", {"qx", " ", "qz"}, "qx QZ"},
        {"Ombrix_ES", {"qwertyx"}, "qa qb qc"},
        {"Ombrix_ES", {"qwertyx-zorblax", ".", "zorb3"}, "(qwertyx) zorblax. zorb3"},
        {"Ombrix_ES", {"qwertyx"}, ""},
        {"Ombrix_SE", {"Kiloax", " ", "zyxwvu"}, "Kilo zyx zy"},
        {"Ombrix_SE", {"\xC4yr\xE4p\xE4x", " ", "\xF6kk\xF6x"}, "\xE4yr\xE4p\xE4x \xD6KK"},
        {"Ombrix_SE", {"qwertyx", " ", "qwertyx", " ", "qwert"}, "Qwertyx qwert"},
        {"Ombrix_SE", {"talo", " ", "koira"}, "talo dog"},
        {"Ombrix_SE", {"zz", " ", "zzz"}, "Zz zZz"},
        // Translated words that begin as a source word does and are no form of it, words of one
        // letter, and a known word beside an unknown one of the same opening.
        {"Ombrix_ES", {"qwertyx", " ", "house"}, "qwertz q w qwertyxin houses ho"},
        {"Ombrix_SE", {"zyxwvuts"}, "z zy zyx zyxw zyxwvutsit"},
        {"Ombrix_SE", {"kissa", " ", "kixxa"}, "cat kixx kissa"},
    };
    // More words than the openings hold in place, on either side: the word that keeps a source
    // word comes after all the others, and so does the last unknown source word.
    std::string many_words;
    Tokens many_source;
    for (char a = 'a'; a <= 'e'; ++a)
        for (char b = 'a'; b <= 'h'; ++b) {
            const std::string word = std::string{a, b} + "qqv";
            many_words += word + "in ";
            if (!many_source.empty()) many_source.push_back(" ");
            many_source.push_back(word);
        }
    many_source.push_back(" ");
    many_source.push_back("xyqwv");
    const std::string many_translated = many_words + "xyqwvin";
    const Row long_rows[] = {
        {"Ombrix_ES", {"qwertyx"}, nullptr},
        {"Ombrix_SE", many_source, nullptr},
        {"Ombrix_ES", many_source, nullptr},
    };
    const std::string long_translations[] = {many_words + "qwertyxin", many_translated, many_translated};
    std::vector<Row> all(std::begin(rows), std::end(rows));
    for (size_t k = 0; k < std::size(long_rows); ++k) {
        all.push_back(long_rows[k]);
        all.back().translation = long_translations[k].c_str();
    }
    for (const Row& row : all) {
        SCOPED_TRACE(row.translation);
        TestEngine t;
        Use_Built_Data(t, row.mode);
        t.e.UnknownWordKeys = "*";
        LoadSentence(t.e, row.source);
        t.e.TranslatedSentence = row.translation;
        const std::vector<std::string> want = Listed_Looking_Up_Every_Word(t.e);
        List_Untranslated_Words(t.e);
        EXPECT_EQ(t.forms.Form1.Combo1.Items.to_vector(), want);
    }
}

// Whether a word is listed is answered from the list's sorted texts: against the plain search
// of the list, over words that begin or extend listed ones, hold "*", are empty or come back, and
// over a list set by hand and one emptied as a run starts.
TEST(UnknownWordKeys, ListedAsThePlainSearchOfTheListWouldFind) {
    TestEngine t;
    const std::vector<std::string> lists = {"*", "*x*", "*abc", "*b*"};
    const std::vector<std::string> words = {"talo", "talot", "tal", "talo", "TALO", "kissa", "kis", "kissat", "",
                                            " ", "a*b", "*", "x", "ab", "abcd", "b", "bb", "zz*talo", "kissa"};
    for (const std::string& start : lists) {
        SCOPED_TRACE(start);
        t.e.UnknownWordKeys = start;
        t.forms.Form1.Combo1.Clear();
        std::string plain = start;
        std::vector<std::string> listed;
        for (const std::string& w : words) {
            const std::string key = LCase(w);
            if (InStr(plain, "*" + key) == 0) {
                plain += key + "*";
                if (!Trim(key).empty()) listed.push_back(w);
            }
            Offer_Unknown_Word(t.e, w);
            ASSERT_EQ(t.e.UnknownWordKeys, plain) << "after \"" << w << "\"";
        }
        EXPECT_EQ(t.forms.Form1.Combo1.Items, listed);
    }
}

} // namespace
} // namespace ombrix::testing
