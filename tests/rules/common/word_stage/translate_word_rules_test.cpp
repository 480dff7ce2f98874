// The word translation stage's rules that need no dictionary: fixed words, names, numbers,
// clock times, colon endings and the words a rule drops or joins.
#include "rules/common/word_stage/translate_word.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "translate_word_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Feeds single sentences to the word translation stage and compares the slot, word class and
// source position it leaves behind. Rows of WrittenCase and ClockCase cover rules that end in one
// written slot; separate tests cover rules that drop, join or split words, and small helpers are
// checked directly. Tests that start in mid-sentence fill in the earlier slots, TargetIndex and
// ClassCodes themselves, as if the words before had been translated. ClassCodes holds two digits
// for each word and none for separators, so "9529" belongs to slots 1 and 3.
struct WrittenCase {
    const char* name;
    const char* mode;
    std::vector<std::string> tokens;
    int index;
    int previous_class;
    const char* class_codes;
    std::string slot; // the translation in TargetWords(TargetIndex)
    int word_class;
    int source_index_after;
    // The word's parts are under analysis by the compound handling: the last inflection segment
    // hands no word to it, so a hyphenated word's short halves are not copied as names.
    bool compound_reanalysis = false;
};

class WordStageWrites : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(WordStageWrites, WritesTheTranslationIntoOneSlot) {
    const WrittenCase& c = GetParam();
    TestEngine t;
    Load_Sentence(t.e, c.mode, c.tokens, c.index);
    // Previous class and class codes are set separately, so a row gives those its rule depends on:
    // the "elk" row sets both 5 and "05", while other rows give codes and leave the class at 0.
    t.e.PreviousWordClass = c.previous_class;
    t.e.ClassCodes = c.class_codes;
    t.e.EnglishCasePrepositions = kEnglishSourcePrepositions;
    // This must be set before the call, because it decides whether a hyphenated word reaches the
    // later fixed-word rules at all, as "icon-alusta" does.
    t.e.CompoundReanalysis = c.compound_reanalysis;
    Translate_Word(t.e);
    EXPECT_GT(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, c.index);
    EXPECT_EQ(t.e.TargetWords[t.e.TargetIndex], c.slot);
    EXPECT_EQ(t.e.WordClass, c.word_class);
    // A value above the starting index shows that the rule took in the next word: "tuo mukaan"
    // starts at 1 and ends at 3, so "mukaan" is not translated again.
    EXPECT_EQ(t.e.SourceIndex, c.source_index_after);
}

const char* const SE = kFinnishToEnglish;
const char* const ES = kEnglishToFinnish;

// The same kind of word gets a different class depending on what follows: "12" before a comma or
// at the sentence end is class 5, "10" before a blank is class 9. Genitive endings are cut by
// their own length, "al-Assadin" losing "in" and "al-Jazeeran" losing "n". A rule that takes in a
// second word stops there: "tulevien 5 vuoden" gives "coming 5" with SourceIndex 3, and "vuoden"
// in token 5 is left for the next call. Row names become test names, so they must be unique and
// free of blanks.
INSTANTIATE_TEST_SUITE_P(
    FixedWordsNamesAndNumbers, WordStageWrites,
    ::testing::Values(
        WrittenCase{"NumberBeforePunctuation", SE, {"12", ",", "talo", "."}, 1, 0, "", "12", 5, 1},
        WrittenCase{"NumberEndingTheSentence", SE, {"talo", " ", "12"}, 3, 0, "01", "12", 5, 3},
        WrittenCase{"ArabicNameGenitiveIn", SE, {"al-Assadin", " ", "talo", "."}, 1, 0, "", "al-assad", 2, 1},
        WrittenCase{
            "ArabicNameGenitiveN", SE, {"al-Jazeeran", " ", "talo", "."}, 1, 0, "", "al-jazeera", 2, 1},
        WrittenCase{"FixedWordEl", SE, {"el", " ", "talo", "."}, 1, 0, "", "el", 2, 1},
        WrittenCase{"FixedVerbPayGoesToFinishing", SE, {"maksaa", " ", "paljon", "."}, 1, 0, "", "pay", 3, 1},
        WrittenCase{"ElkAfterAnAdjective", SE, {"iso", " ", "hirve\xE4", "."}, 3, 5, "05", "elk", 1, 3},
        WrittenCase{"SurnameGenitive", SE, {"obaman", " ", "talo", "."}, 1, 0, "", "obama", 2, 1},
        WrittenCase{
            "TuoMukaanConsumesTheNextWord", SE, {"tuo", " ", "mukaan", "."}, 1, 0, "", "brings along", 8, 3},
        WrittenCase{"GivenNameThatIsACommonWord", SE, {"Toivo", " ", "tuli", "."}, 1, 0, "", "Toivo", 2, 1},
        WrittenCase{
            "LocalTrains", SE, {"l\xE4hi-junat", " ", "kulkevat", "."}, 1, 0, "", "l\xE4hi-trains", 2, 1},
        WrittenCase{"MeIsWe", SE, {"me", " ", "tulemme", "."}, 1, 0, "", "we", 29, 1},
        WrittenCase{"CapitalMeIsWe", SE, {"ME", " ", "tulemme", "."}, 1, 0, "", "we", 29, 1},
        WrittenCase{"SeIsIt", SE, {"se", " ", "tuli", "."}, 1, 0, "", "it", 29, 1},
        WrittenCase{"CapitalSeIsIt", SE, {"Se", " ", "tuli", "."}, 1, 0, "", "it", 29, 1},
        WrittenCase{
            "LtdInTheGenitive", SE, {"Nokia", " ", "oy:n", " ", "talo", "."}, 3, 0, "02", "Ltd", 2, 3},
        WrittenCase{"TvGenitive", SE, {"tv:n", " ", "ohjelma", "."}, 1, 0, "", "tv", 4, 1},
        WrittenCase{"EventAfterADash", SE, {"mennyt", " -", "tapahtumaan", "."}, 3, 0, "05", "event", 1, 3},
        WrittenCase{"OvatIsAre", SE, {"he", " ", "ovat", "."}, 3, 0, "29", "are", 95, 3},
        // the fixed word stands after the hyphenated-word analysis, which finds nothing for the
        // word only while the compound handling copies no half of it as a name
        WrittenCase{"IconVessel", SE, {"icon-alusta", " ", "on", "."}, 1, 0, "", "icon vessel", 1, 1, true},
        WrittenCase{
            "DuringTheYear", SE, {"vuonna", " ", "1999", "."}, 1, 0, "", "during the year 1999", 8, 3},
        WrittenCase{"FemaleNameWord", SE, {"Thatcher", " ", "puhui", "."}, 1, 0, "", "thatcher", 2, 1},
        WrittenCase{"Broadcaster", SE, {"ITV", " ", "kertoi", "."}, 1, 0, "", "ITV", 2, 1},
        WrittenCase{
            "ComingYears", SE, {"tulevien", " ", "5", " ", "vuoden", "."}, 1, 0, "", "coming 5", 5, 3},
        WrittenCase{"KeptPersonName", SE, {"Sauli", " ", "puhui", "."}, 1, 0, "", "Sauli", 2, 1},
        WrittenCase{"ThatDoNot", SE, {"ettei\xE4t", " ", "he", "."}, 1, 0, "", "that do not", 8, 1},
        // A number is written as it stands by the abbreviation step, before the digit-group
        // rules: the next group is a word of its own.
        WrittenCase{"NumberBeforeADigitGroupIsWrittenAsItStands",
                    SE,
                    {"10", " ", "000", " ", "euroa", "."},
                    1,
                    0,
                    "",
                    "10",
                    9,
                    1},
        WrittenCase{"IllativeColonEnding", SE, {"EU:een", " ", "asti", "."}, 1, 0, "", "eu", 1, 1},
        WrittenCase{"IllativeColonEndingAan", SE, {"USA:aan", " ", "asti", "."}, 1, 0, "", "usa", 1, 1},
        WrittenCase{"TuoBeforeAnyToken", SE, {"tuo", "."}, 1, 0, "", "bring", 3, 1},
        WrittenCase{"Cnn", SE, {"cnn", " ", "kertoi", "."}, 1, 0, "", "CNN", 2, 1},
        WrittenCase{"CameInThePerfect", SE, {"tullut", " ", "kotiin", "."}, 1, 0, "", "come", 3, 1},
        WrittenCase{"SakoInTheGenitive", SE, {"Sakon", " ", "ase", "."}, 1, 0, "", "Sako", 2, 1},
        WrittenCase{"SttWithTo", SE, {"stt:lle", " ", "kertoi", "."}, 1, 0, "", "Finnish Information Office", 2, 1},
        WrittenCase{
            "FlagsAfterACapitalisedWord", SE, {"Suomen", " ", "liput", "."}, 3, 0, "02", "flag", 1, 3},
        WrittenCase{
            "EnglishPrepositionKept", ES, {"in", " ", "the", " ", "house", "."}, 1, 0, "", "in", 90, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// After "kuin" ("than that", "like that") "tuo" is the pronoun, never the verb "bring".
TEST(WordStageTuo, AfterKuinTuoIsNoVerb) {
    for (const std::vector<std::string>& tokens :
         {std::vector<std::string>{"isompi", " ", "kuin", " ", "tuo", "."},
          std::vector<std::string>{"kuin", " ", "tuo", " ", "talo", "."}}) {
        TestEngine t;
        // The last token is the full stop, so the one before it tells the two sentences apart:
        // "tuo" there is token 5, otherwise it is token 3. The vector counts from 0 and the engine
        // from 1.
        const int index = tokens[tokens.size() - 2] == "tuo" ? 5 : 3;
        Load_Sentence(t.e, kFinnishToEnglish, tokens, index);
        // One code for each word already passed: "05" and "09" for "isompi kuin", just "09" when
        // "kuin" opens the sentence.
        t.e.ClassCodes = index == 5 ? "0509" : "09";
        Translate_Word(t.e);
        // All slots up to TargetIndex are searched, so the verb is caught wherever a rule might
        // put it. The index in the message tells which sentence failed.
        for (int k = 1; k <= t.e.TargetIndex; ++k) EXPECT_NE(t.e.TargetWords[k], "bring") << index;
    }
}

// One clock phrase, the text expected in slot 1, and the preposition expected to remain in
// PendingWord after it has also been written into the slot.
struct ClockCase {
    const char* name;
    std::vector<std::string> tokens;
    std::string slot;
    std::string pending;
};

class ClockTimes : public ::testing::TestWithParam<ClockCase> {};

// "kello" gets no slot of its own: the hour, filled out to a full time, takes it.
TEST_P(ClockTimes, KelloAndTheHourBecomeOneSlot) {
    const ClockCase& c = GetParam();
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, c.tokens);
    Translate_Word(t.e);
    // Two source words yield one slot, so the target index stays at 1 while the source index moves
    // on to the hour in token 3.
    EXPECT_EQ(t.e.TargetIndex, 1);
    EXPECT_EQ(t.e.TargetWords[1], c.slot);
    EXPECT_EQ(t.e.WordClass, 8);
    EXPECT_EQ(t.e.PendingWord, c.pending);
    EXPECT_EQ(t.e.SourceIndex, 3);
}

// What follows the colon decides the result. Letters are a case ending and are cut, so "9:n"
// becomes "at 09:00" and "9:een" becomes "to 09:00"; digits are minutes, so "9:30" stays as typed
// without a leading zero. In the last row the position still stops at the hour, although "aikaan"
// belongs to the phrase.
INSTANTIATE_TEST_SUITE_P(
    Kello, ClockTimes,
    ::testing::Values(ClockCase{"OneDigitHour", {"kello", " ", "9", "."}, "at 09:00", "at"},
                      ClockCase{"TwoDigitHour", {"kello", " ", "12", "."}, "at 12:00", "at"},
                      ClockCase{"GenitiveHour", {"kello", " ", "9:n", "."}, "at 09:00", "at"},
                      ClockCase{"IllativeHour", {"kello", " ", "9:een", "."}, "to 09:00", "to"},
                      ClockCase{"HourAndMinutesStay", {"kello", " ", "9:30", "."}, "at 9:30", "at"},
                      ClockCase{"AboutTheHour", {"kello", " ", "10", " ", "aikaan", "."}, "at 10:00", "at"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClockTimes, AikaanAfterTheHourIsEmptied) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"kello", " ", "10", " ", "aikaan", "."});
    Translate_Word(t.e);
    // The word is blanked in its token rather than stepped over: the stage ends on the hour in
    // token 3, and the empty text keeps "aikaan" from being translated as a word of its own.
    EXPECT_EQ(t.e.SourceWords[5], "");
}

TEST(ClockTimes, KelloWithoutADigitIsNoClockTime) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"kello", " ", "kolme", "."});
    Translate_Word(t.e);
    // "kolme" is a number in words, and the rule wants a digit. Had the rule fired, the position
    // would have moved to 3.
    EXPECT_EQ(t.e.SourceIndex, 1);
    EXPECT_NE(t.e.TargetWords[1], "at kolme");
}

// Words that a rule does not translate but that change what the rest of the list works on.
TEST(WordStage, OrdinalWritesTheNumberAndMakesTheNextWordCurrent) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"5:s", " ", "kerros", "."});
    Translate_Word(t.e);
    // The stage writes the number and its separator itself, then returns with the next word still
    // to be translated. WordFound is therefore 0 although slot 1 is filled, TargetIndex rests on
    // the separator in slot 2, and LookupKey already holds "kerros". A caller must not read the 0
    // as nothing written.
    EXPECT_EQ(t.e.TargetWords[1], "5");
    EXPECT_EQ(t.e.TargetWords[2], " ");
    EXPECT_EQ(t.e.TargetIndex, 2);
    EXPECT_EQ(t.e.ClassCodes, "88");
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.SourceIndex, 3);
    EXPECT_EQ(t.e.LookupKey, "kerros");
}

TEST(WordStage, SkippedParticipleOfOllaGetsNoSlot) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"oleva", " ", "talo", "."});
    Translate_Word(t.e);
    // The source moves on to token 3 while the target stays at slot 1, so from here on source and
    // target positions no longer run in parallel.
    EXPECT_EQ(t.e.SourceIndex, 3);
    EXPECT_EQ(t.e.TargetWords[1], "talo"); // the next word in its place, copied as unknown
}

TEST(WordStage, DigitGroupsAcrossTokensAreJoined) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"12", " ", "500", "."});
    Translate_Word(t.e);
    EXPECT_EQ(t.e.SourceIndex, 3);
    // The joined number is put into the token of the last group, and the position moves there, so
    // later steps see one number: "12" and "500" become "12500" in token 3.
    EXPECT_EQ(t.e.SourceWords[3], "12500");
}

// The third group reaches the abbreviation step first, which writes it as a number of its own.
TEST(WordStage, ThirdDigitGroupIsWrittenAsANumberOfItsOwn) {
    TestEngine t;
    // Tokens 3 and 5, the "1" and the first "000", already share slot 3 as "1 000". That is why
    // the stage starts at token 7 with TargetIndex 4, and why the last group lands in slot 5.
    Load_Sentence(t.e, kFinnishToEnglish, {"noin", " ", "1", " ", "000", " ", "000", " ", "euroa", "."}, 7);
    t.e.TargetWords[1] = "about";
    t.e.TargetWords[2] = " ";
    t.e.TargetWords[3] = "1 000";
    t.e.TargetWords[4] = " ";
    t.e.TargetIndex = 4;
    Translate_Word(t.e);
    EXPECT_EQ(t.e.TargetWords[3], "1 000");
    EXPECT_EQ(t.e.TargetWords[5], "000");
    EXPECT_EQ(t.e.WordClass, 9);
    EXPECT_EQ(t.e.SourceIndex, 7);
}

TEST(WordStage, WillBeforeAVerbIsDropped) {
    TestEngine t;
    Load_Sentence(t.e, kEnglishToFinnish, {"I", " ", "will", " ", "go", "."}, 3);
    t.e.TargetWords[1] = "min\xE4";
    t.e.TargetIndex = 2;
    Translate_Word(t.e);
    // The word in token 3 is passed over and "go" in token 5 becomes the current word. Finnish has
    // no separate future auxiliary to put in its place.
    EXPECT_EQ(t.e.SourceIndex, 5);
}

TEST(WordStage, WillBeKeepsWill) {
    TestEngine t;
    Load_Sentence(t.e, kEnglishToFinnish, {"I", " ", "will", " ", "be", "."}, 3);
    t.e.TargetIndex = 2;
    Translate_Word(t.e);
    // Before "be" the position stays on "will", in contrast to the test above, where a following
    // verb moves it to 5.
    EXPECT_EQ(t.e.SourceIndex, 3);
}

TEST(WordStage, OlivienBeforeABlankIsDropped) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"olivien", " ", "kanssa", "."});
    Translate_Word(t.e);
    // Moving from 1 to 3 shows that the word was passed over and "kanssa" is the current word.
    EXPECT_EQ(t.e.SourceIndex, 3);
}

TEST(WordStage, NumberLedEnglishCompoundIsSplit) {
    TestEngine t;
    Load_Sentence(t.e, kEnglishToFinnish, {"3rd-party", " ", "software", "."});
    // The hyphenated-word analysis, which comes first in both directions, has had the word.
    t.e.LastSplitSourceIndex = 1;
    // Position and word must both match the current token for the analysis to count as done. With
    // these two fields set, the word goes on to the rule that splits it.
    t.e.LastHyphenWord = "3rd-party";
    Translate_Word(t.e);
    // The first half gets slot 1 with code "05", a blank is made up for slot 2 where the hyphen
    // stood, and the second half replaces the typed word in token 1, so that it is translated next
    // as a word of its own.
    EXPECT_EQ(t.e.TargetWords[1], "3rd");
    EXPECT_EQ(t.e.TargetWords[2], " ");
    EXPECT_EQ(t.e.ClassCodes, "05");
    EXPECT_EQ(t.e.SourceWords[1], "party");
}

TEST(WordStage, YmAfterANounAppendsEtc) {
    TestEngine t;
    // The stage enters at "ym" with "houses" in slot 1 and its separator in slot 2, so the next
    // free slot is 3.
    Load_Sentence(t.e, kFinnishToEnglish, {"talot", " ", "ym", " ", "Me", "."}, 3);
    t.e.TargetWords[1] = "houses";
    t.e.TargetIndex = 2;
    t.e.ClassCodes = "01";
    Translate_Word(t.e);
    // The addition goes back into the noun's slot and "ym" takes none of its own. The same call
    // then goes on to "Me" in token 5, which gets slot 3.
    EXPECT_EQ(t.e.TargetWords[1], "houses etc");
    EXPECT_EQ(t.e.SourceIndex, 5);
    EXPECT_EQ(t.e.TargetWords[3], "we");
}

TEST(WordStage, QuestionWithBeRecodesTheFirstWord) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"onko", " ", "se", " ", "kest\xE4v\xE4", "?"}, 5);
    t.e.TargetWords[1] = "is";
    t.e.TargetWords[3] = "it";
    t.e.TargetIndex = 4;
    t.e.ClassCodes = "9529";
    Translate_Word(t.e);
    // The first pair of digits belongs to slot 1, so "95" for "is" turns into "08" long after that
    // word was written. Later steps that read the codes see the new class.
    EXPECT_EQ(Left(t.e.ClassCodes, 2), "08");
}

TEST(WordStage, NotTakenWhenTheConditionFails) {
    struct Case {
        const char* name;
        std::vector<std::string> tokens;
        int previous_class;
        std::string not_slot;
    };
    const Case cases[] = {
        {"ElkNeedsAnAdjectiveBefore", {"hirve\xE4", " ", "talo", "."}, 0, "elk"},
        {"YearNeedsANumber", {"vuonna", " ", "kaksituhatta", "."}, 0, "during the year kaksituhatta"},
        {"UpperCaseSeIsNoPronoun", {"SE", " ", "tuli", "."}, 0, "it"},
        {"LowerCaseNameIsNotKept", {"sauli", " ", "puhui", "."}, 0, "Sauli"},
        {"FlagsNeedACapitalisedWordBefore", {"3", " ", "liput", "."}, 0, "flag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine t;
        // The row is picked out by its name, since it alone has its word in token 3. Renaming that
        // row would start it at token 1 and test "3" instead of "liput".
        const int index = std::string(c.name) == "FlagsNeedACapitalisedWordBefore" ? 3 : 1;
        Load_Sentence(t.e, kFinnishToEnglish, c.tokens, index);
        t.e.PreviousWordClass = c.previous_class;
        Translate_Word(t.e);
        EXPECT_NE(t.e.TargetWords[t.e.TargetIndex], c.not_slot);
        // The slot after TargetIndex is checked too, so a translation written without moving the
        // index on is also noticed.
        EXPECT_NE(t.e.TargetWords[t.e.TargetIndex + 1], c.not_slot);
    }
}

// Helpers of the rules whose sound forms differ from a plain reading.
TEST(WordStageHelpers, CutOfAShortKeyIsEmptyNotStale) {
    // Cutting as many characters as the key has, or more, gives an empty string. A rule can thus
    // compare a cut key without testing its length first.
    EXPECT_EQ(word_stage::CutRight("abc", 3), "");
    EXPECT_EQ(word_stage::CutRight("ab", 3), "");
    EXPECT_EQ(word_stage::CutRight("", 2), "");
    EXPECT_EQ(word_stage::CutRight("talon", 1), "talo");
}

// Codes are read in pairs from the start, and the answer is a position counted from 1, or 0 for
// none. In "0951" the digits 95 stand at position 2, across the pairs 09 and 51, and do not count;
// in "09510195" the search passes over them and finds the real pair at 7.
TEST(WordStageHelpers, ClassCodeSearchStopsOnlyAtCodeBoundaries) {
    struct Case {
        const char* codes;
        int position;
    };
    for (const Case& c :
         {Case{"0195", 3}, Case{"0951", 0}, Case{"09510195", 7}, Case{"95", 1}, Case{"", 0}}) {
        SCOPED_TRACE(c.codes);
        EXPECT_EQ(slots::FindClassCode(c.codes, "95"), c.position);
    }
}

TEST(WordStageHelpers, TokensPastTheSentenceReadEmpty) {
    TestEngine t;
    // The leftover goes in before the load, as a longer sentence would leave it. Reading past the
    // two loaded tokens must give empty text whatever the array once held.
    t.e.SourceWords[5] = "stale";
    Load_Sentence(t.e, kFinnishToEnglish, {"vuonna", "."});
    EXPECT_EQ(slots::Src(t.e, 3), "");
    EXPECT_EQ(slots::Src(t.e, 5), "");
}

// A stale token of a longer earlier sentence must not make "vuonna" take a year.
TEST(WordStage, StaleTokenAfterTheSentenceIsNotConsumed) {
    TestEngine t;
    // Token 3 is where the rule looks for the year after "vuonna" and a blank. Taking it would
    // move SourceIndex from 1 to 3.
    t.e.SourceWords[3] = "1999";
    Load_Sentence(t.e, kFinnishToEnglish, {"vuonna", " "});
    Translate_Word(t.e);
    EXPECT_EQ(t.e.SourceIndex, 1);
}

// A condition whose guard fails must not read the slot before the first one and fire: the word
// at the sentence start is no "separation".
TEST(WordStage, GuardedConditionDoesNotFireAtTheSentenceStart) {
    TestEngine t;
    // The word is token 1, so there is no earlier slot whose genitive mark could be read. The rule
    // must give up at that point instead of looking at slot 0.
    Load_Sentence(t.e, kFinnishToEnglish, {"eroa", " ", "xyzzy", "."});
    Translate_Word(t.e);
    EXPECT_NE(t.e.TargetWords[1], "separation");
}

TEST(WordStage, EroaAfterAGenitiveIsSeparation) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"Virtasen", " ", "eroa", "."}, 3);
    t.e.TargetWords[1] = "virtanen";
    t.e.TargetIndex = 2;
    // The mark on slot 1 is what tells the rule that "Virtasen" was a genitive, since the slot
    // itself holds the base form "virtanen".
    t.e.GenitiveMarks[1] = 1;
    t.e.ClassCodes = "02";
    Translate_Word(t.e);
    EXPECT_EQ(t.e.TargetWords[3], "separation");
}

// These need the dictionary look-up: a user word pair stands in for the dictionary.
TEST(WordStageWithLookUp, OnWithATranslativeParticipleIsHasToBe) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"on", " ", "teht\xE4v\xE4ksi", "."});
    // The verb is listed under the form the participle is reduced to, not under the typed word, so
    // the test also depends on that reduction.
    t.e.TextParts[2] = "\nteht\xE4\xE4{3}do\r\n";
    Translate_Word(t.e);
    // Ten characters cover "has to be " with its closing blank; the form of the verb after it is
    // left open.
    EXPECT_EQ(Left(t.e.TargetWords[1], 10), "has to be ");
    EXPECT_EQ(t.e.WordClass, 8);
    EXPECT_EQ(t.e.SourceIndex, 3);
}

TEST(WordStageWithLookUp, ParticipleAfterMustIsThePlainVerb) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"se", " ", "kirjoitettava", "."}, 3);
    t.e.TextParts[2] = "\nkirjoittaa{3}write\r\n";
    // Subject and auxiliary share one slot here, so the rule has to recognise "must" at the end of
    // a longer text. The necessity is already expressed there, and the participle gives plain
    // "write".
    t.e.TargetWords[1] = "it must";
    t.e.TargetIndex = 2;
    Translate_Word(t.e);
    EXPECT_EQ(t.e.TargetWords[3], "write");
    EXPECT_EQ(t.e.WordClass, 3);
}

TEST(WordStageWithLookUp, PluralVerbWithTheNextWordIsOneHeadword) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"puhuvat", " ", "suomea", "."});
    // The headword holds a blank, so it matches only when tokens 1 and 3 are joined for the
    // look-up. Both are then used up, which leaves SourceIndex at 3.
    t.e.TextParts[2] = "\npuhuvat suomea{3}speak Finnish\r\n";
    Translate_Word(t.e);
    EXPECT_EQ(t.e.TargetWords[1], "speak Finnish");
    EXPECT_EQ(t.e.SourceIndex, 3);
}

TEST(WordStageWithLookUp, OliWithAParticipleIsHadTo) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"oli", " ", "pidett\xE4v\xE4", "."});
    t.e.TextParts[2] = "\npid\xE4\xE4{3}keep\r\n";
    Translate_Word(t.e);
    // The auxiliary and the participle become one slot, and the verb from the word pair follows
    // "had to" without any ending.
    EXPECT_EQ(t.e.TargetWords[1], "had to keep");
    EXPECT_EQ(t.e.SourceIndex, 3);
    EXPECT_EQ(t.e.WordClass, 8);
}

} // namespace
} // namespace ombrix::testing
