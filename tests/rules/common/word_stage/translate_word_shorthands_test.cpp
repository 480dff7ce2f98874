// The word stage's in-place shorthands against the copying helpers they stand for: the tails and
// heads, the class-code test, the lower-case comparison and the word lists answered by sets.
#include "core/fault.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "rules/fi_en/chain/stage_1/stage_1.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using word_stage::FirstChars;
using word_stage::LastChars;

// Checks each shorthand against the expression it replaces, over tables of ordinary and awkward
// inputs. The expected value is mostly computed by the copying helpers and not written out, so a
// change in such a helper moves both sides of the rule the shorthand must keep. The later tests
// cover the word lists, including a change made after a query, and the fault flag raised by reads
// outside the arrays.
TEST(WordStageShorthands, TailsAndHeadsReadAsRightAndLeft) {
    const char* texts[] = {"", "a", "ab", "talo", "kissa:n", "\xE4\xE4", " ", "a b"};
    for (const char* text : texts) {
        for (int n = 0; n <= 9; ++n) {
            EXPECT_EQ(std::string(LastChars(text, n)), Right(text, n)) << '"' << text << "\" " << n;
            EXPECT_EQ(std::string(FirstChars(text, n)), Left(text, n)) << '"' << text << "\" " << n;
        }
    }
}

TEST(WordStageShorthands, DoubleATailAnswersAsInStr) {
    // The literal for \xE4 followed by "a" is split in two because a hex escape takes in every hex
    // digit after it, and "a" is one. The pair is needed as a miss: "aa\xE4\xE4" contains "aa",
    // "a\xE4" and "\xE4\xE4", but not "\xE4" before "a".
    const char* words[] = {"", "a", "\xE4", "b", "aa", "\xE4\xE4", "a\xE4", "\xE4" "a", "ab", "ba", "talo", "sataa",
                           "py\xF6rii", "tekee", "saa", "my\xF6h\xE4\xE4", "maa\xE4", "A", "AA", "t\xE4\xE4ll\xE4", " a"};
    for (const char* w : words) {
        SCOPED_TRACE(w);
        EXPECT_EQ(word_stage::LastTwoInDoubleA(w), InStr("aa\xE4\xE4", Right(w, 2)) > 0);
    }
}

TEST(WordStageShorthands, LastCodeIsTheTestOfLastCode) {
    TestEngine t;
    const char* codes[] = {"", "0", "01", "0301", "013", "9501"};
    // Codes that are not two digits long are tested on purpose: "0301" must not match as a whole,
    // although ClassCodes may be exactly that.
    const char* tested[] = {"01", "1", "", "03", "13", "0301"};
    for (const char* c : codes) {
        t.e.ClassCodes = c;
        for (const char* code : tested)
            EXPECT_EQ(slots::LastCodeIs(t.e, code), word_stage::LastCode(t.e) == code)
                << '"' << c << "\" \"" << code << '"';
    }
}

TEST(WordStageShorthands, LowerCaseIsComparesTheLowerCasedText) {
    const char* words[] = {"",       "Kello",   "KELLO",   "kello",     "kell",
                           "kellot", "\xC4iti", "\xE4iti", "In Finland"};
    // The second argument is taken as it is. "Kello" in this list therefore matches no word, not
    // even "Kello", because the first argument is lower-cased. "kell" and "kellot" catch a
    // comparison that ignores the length.
    const char* lowers[] = {"", "kello", "\xE4iti", "in finland", "Kello"};
    for (const char* w : words)
        for (const char* lower : lowers)
            EXPECT_EQ(word_stage::LowerCaseIs(w, lower), LCase(w) == lower)
                << '"' << w << "\" \"" << lower << '"';
}

TEST(WordStageShorthands, SameLowerCaseComparesBothLowerCased) {
    const char* words[] = {"",        "Kello",   "KELLO",   "kello", "kell",
                           "\xC4iti", "\xE4iti", "\xC4ITI", "a b",   "A B"};
    for (const char* a : words)
        for (const char* b : words)
            EXPECT_EQ(stage_1::SameLowerCase(a, b), LCase(a) == LCase(b)) << '"' << a << "\" \"" << b << '"';
}

TEST(WordStageShorthands, TargetLanguageFromTheModeString) {
    TestEngine t;
    // The last character alone decides, in either case: "xxxxxxxSE" is English and "xxxxxxxES"
    // Finnish. For an empty or blank mode both tests answer no.
    const char* modes[] = {"", "e", "E", "s", "S", "xxxxxxxSE", "xxxxxxxES", " "};
    for (const char* mode : modes) {
        t.e.ModeString = mode;
        EXPECT_EQ(word_stage::TargetIsEnglish(t.e), UCase(Right(mode, 1)) == "E") << mode;
        EXPECT_EQ(word_stage::TargetIsFinnish(t.e), UCase(Right(mode, 1)) == "S") << mode;
    }
}

TEST(WordStageShorthands, CapitalisedAsTheFirstCharacterUpperCased) {
    // Whatever has no separate capital form equals its own upper case, so "1990", "-", " a" and
    // the empty word all count as capitalised. A rule that needs a letter must test for it
    // separately.
    const char* words[] = {"", "Talo", "talo", "1990", "-", "\xC4iti", "\xE4iti", " a"};
    for (const char* w : words)
        EXPECT_EQ(word_stage::IsCapitalised(w), Left(w, 1) == UCase(Left(w, 1))) << '"' << w << '"';
}

// The sets answer as the lists themselves do, for words with blanks, empty words, a list without
// its leading blank, and after the list has changed under them.
TEST(WordStageShorthands, WordListsAnswerAsInList) {
    TestEngine t;
    const char* lists[] = {" yksi kaksi kolme ", "yksi kaksi kolme", " yksi  kaksi ", "", " "};
    const char* words[] = {"yksi", "kaksi", "kolme", "", "yksi kaksi", "ksi", "kaksi ", "nelj\xE4"};
    for (const char* list : lists) {
        // One list goes into all four fields, so each function is checked against the same InList
        // answer, including for "ksi", which is just a part of listed words.
        t.e.NumberWords = list;
        t.e.FinnishPostpositions = list;
        t.e.EnglishCasePrepositions = list;
        t.e.MonthDayNames = list;
        for (const char* w : words) {
            const bool want = InList(list, w);
            EXPECT_EQ(word_stage::IsNumberWord(t.e, w), want) << '"' << list << "\" \"" << w << '"';
            EXPECT_EQ(word_stage::IsPostposition(t.e, w), want) << '"' << list << "\" \"" << w << '"';
            EXPECT_EQ(word_stage::IsCasePreposition(t.e, w), want) << '"' << list << "\" \"" << w << '"';
            EXPECT_EQ(word_stage::IsMonthOrDayName(t.e, w), want) << '"' << list << "\" \"" << w << '"';
        }
    }
    // A word added to the list in place is found at once.
    t.e.NumberWords = " yksi ";
    // The miss has to come first: it makes the function answer from the old list, and the next
    // query shows that this answer was not kept.
    EXPECT_FALSE(word_stage::IsNumberWord(t.e, "kaksi"));
    t.e.NumberWords += "kaksi ";
    EXPECT_TRUE(word_stage::IsNumberWord(t.e, "kaksi"));
}

// A slot read by reference faults where the array's read faults, and reads the sentence's end
// as empty.
TEST(WordStageShorthands, SlotReadsFaultOutsideTheArrays) {
    TestEngine t;
    t.e.SourceWords.set(1, "talo");
    t.e.SourceWords.set(3, "vanha");
    // The sentence ends at 1, so token 3 lies inside the array but past the sentence: it reads
    // empty and raises no fault, although it holds "vanha". An index outside the array reads empty
    // as well, but raises the fault.
    t.e.SourceLast = 1;
    clear_fault();
    EXPECT_EQ(slots::Src(t.e, 1), "talo");
    EXPECT_FALSE(fault_raised());
    EXPECT_EQ(slots::Src(t.e, 3), "");
    EXPECT_FALSE(fault_raised());
    EXPECT_EQ(slots::Src(t.e, t.e.SourceWords.lo() - 1), "");
    EXPECT_TRUE(fault_raised());
    // The flag stays raised until it is cleared and does not belong to the engine object, so it is
    // reset before the next read and again at the end, to keep it out of later tests.
    clear_fault();
    EXPECT_EQ(slots::Tgt(t.e, t.e.TargetWords.hi() + 1), "");
    EXPECT_TRUE(fault_raised());
    clear_fault();
}

} // namespace
} // namespace ombrix::testing
