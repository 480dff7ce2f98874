// The second chance for a Finnish word the plain look-up missed: one table per block of the
// list, each row a word in its sentence and what the analysis left.
#include "driver/driver.h"
#include "rules/common/analysers_fi/analysers_fi_fixture.h"
#include "rules/common/word_stage/translate_word.h"

namespace ombrix::testing {
namespace {

// One table row. `found` and `moved` are written out just where the word is to be left alone;
// there both are 0, which means no translation and no target slot used.
struct Row {
    const char* name;
    Context context;
    Expected expected;
};

// Builds a new engine for each row, because the analysis rewrites source words, the look-up key
// and the target slots, and a later row would otherwise start from them.
void RunRows(const std::vector<Row>& rows) {
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        AnalyserEngine t;
        t.Place(r.context);
        Analyse_Finnish_Word(t.e);
        ExpectOutcome(t, r.expected);
    }
}

// Many rows come in pairs that differ in one condition and so fix the edge of a rule. "pelaa" is
// left after class 5 and looked up after class 6; "Matti" is copied as the first word and left as
// the second; "kanssa" is taken before a full stop and left before a blank.
TEST(SecondChanceFirstRules, Table) {
    // "lisää" is settled by its neighbours. Codes "0803" end in 03, a verb, which gives
    // "additional"; so does a next word in -a such as "rahaa". After a noun and before "voin", in
    // -n, it is the verb "add".
    RunRows({
        {"a lower-case first name is copied",
         {.source = {"iida", "tuli"}},
         {.slot = "iida", .word_class = 2}},
        {"lisää after a verb is additional",
         {.source = {"Hän", "antoi", "lis\xE4\xE4", "rahaa"}, .index = 3, .codes = "0803"},
         {.slot = "additional", .word_class = 5}},
        {"lisää before a word in -a is additional",
         {.source = {"Se", "lis\xE4\xE4", "rahaa"}, .index = 2, .codes = "08"},
         {.slot = "additional", .word_class = 5}},
        {"lisää after a noun before a word in -n is the verb by its infinitive",
         {.source = {"Kissa", "lis\xE4\xE4", "voin"}, .index = 2, .codes = "01", .previous_class = 1},
         {.slot = "add", .word_class = 3, .plural = 1}},
        {"a word in -aa after a class of 5 or less is not looked up as a verb",
         {.source = {"Se", "pelaa", "hyvin"}, .index = 2, .previous_class = 5},
         {.found = 0, .moved = 0, .key = "pelaa"}},
        {"after a higher class it is",
         {.source = {"Se", "pelaa", "hyvin"}, .index = 2, .previous_class = 6},
         {.slot = "play", .word_class = 3, .plural = 1}},
        {"kanssa before a full stop has an empty slot of its own",
         {.source = {"Se", "kanssa"}, .index = 2},
         {.slot = "", .word_class = 81}},
        {"kanssa before a blank is not taken",
         {.source = {"kanssa", "se"}, .index = 1},
         {.found = 0, .moved = 0, .key = "kanssa"}},
        {"HJK as typed", {.source = {"HJK", "voitti"}}, {.slot = "HJK", .word_class = 2}},
        {"hjk in lower case stays lower case",
         {.source = {"hjk", "voitti"}},
         {.slot = "hjk", .word_class = 2}},
        {"a male first name at the start of a sentence is copied and the analysis goes on",
         {.source = {"Matti", "tuli"}},
         {.slot = "Matti", .word_class = 2, .key = "matti"}},
        {"the same name later in the sentence is left to the caller",
         {.source = {"Se", "Matti", "tuli"}, .index = 2},
         {.found = 0, .moved = 0, .key = "matti"}},
        {"\xA7:n is the section, in the genitive",
         {.source = {"Se", "\xA7:n", "mukaan"}, .index = 2, .source_slots = {{4, "."}}},
         {.slot = "section", .word_class = 1, .genitive = 1}},
    });
}

// The analyser joins the two words but does not translate them. "kuuma" is in source slot 3 and
// "koira" in slot 5, as separators take the even slots. The index moves by 2, and slot 5 and the
// key both receive the joined text. `WordFound` stays 0 and no target slot is used, so the caller
// has to look up the new key.
TEST(SecondChanceFirstRules, TwoWordGroupIsHandedBackToTheCaller) {
    AnalyserEngine t;
    t.Place({.source = {"Se", "kuuma", "koira"}, .index = 2});
    Analyse_Finnish_Word(t.e);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.Moved(), 0);
    EXPECT_EQ(t.SourceMoved(), 2);
    EXPECT_EQ(t.e.LookupKey, "kuuma koira");
    EXPECT_EQ(t.e.SourceWords[5], "kuuma koira");
}

// The other half of the hand-back: the dispatcher looks up the joined key. "it" has target slot 1
// and its separator slot 2, so "hot dog" must land in 3, the slot "kuuma" alone would have had.
// The source index stops at 5, on the last word of the group, with "on" still to come.
TEST(SecondChanceFirstRules, DispatcherLooksTheHandedBackGroupUpIntoTheWordsSlot) {
    AnalyserEngine t;
    t.Place({.source = {"Se", "kuuma", "koira", "on"}, .index = 2, .english = {"it"}});
    int result = 0;
    Look_Up_Or_Analyse_Word(t.e, result);
    EXPECT_GT(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, 3);
    EXPECT_EQ(t.e.TargetWords[3], "hot dog");
    EXPECT_EQ(t.e.SourceIndex, 5);
}

TEST(SecondChanceFirstRules, ColonGenitiveOfAnAbbreviation) {
    AnalyserEngine t;
    t.Place({.source = {"Se", "THL:n", "mukaan"}, .index = 2});
    Analyse_Finnish_Word(t.e);
    EXPECT_EQ(t.e.WordFound, 1);
    EXPECT_EQ(t.Moved(), 1);
    EXPECT_EQ(t.Slot(), "THL");
    EXPECT_EQ(t.e.WordClass, 2);
    EXPECT_EQ(t.Genitive(), 1);
    // The source token itself loses its ":n"; the ending survives as the genitive mark on the
    // target slot.
    EXPECT_EQ(t.e.SourceWords[3], "THL");
}

TEST(SecondChanceFirstRules, ElidedCompoundWithPakIsReadAsOneGroup) {
    // "henkilö- ja pakettiautoja": the group is unknown, so the later rules see the word four
    // tokens further on.
    AnalyserEngine t;
    // Slot 4 is the separator after "henkilö", and the "- " in it marks the elided part. Words 2
    // to 4 are in slots 3, 5 and 7, so the joined text ends up in slot 7, without the hyphen, and
    // the index has moved by 4.
    t.Place({.source = {"Se", "henkil\xF6", "ja", "pakettiautoja"}, .index = 2, .source_slots = {{4, "- "}}});
    Analyse_Finnish_Word(t.e);
    EXPECT_EQ(t.SourceMoved(), 4);
    EXPECT_EQ(t.e.SourceWords[7], "henkil\xF6 ja pakettiautoja");
}

TEST(SecondChanceFirstRules, EmptySlotOfKanssaHoldsNoStaleText) {
    AnalyserEngine t;
    t.Place({.source = {"Se", "kanssa"}, .index = 2});
    // Old text is planted in the slot that "kanssa" will claim. Moving `TargetIndex` on without
    // writing "" would bring this text into the new sentence.
    t.e.TargetWords[3] = "word of an earlier sentence";
    Analyse_Finnish_Word(t.e);
    EXPECT_EQ(t.e.TargetIndex, 3);
    EXPECT_EQ(t.e.TargetWords[3], "");
}

// The two "kirjoitettava" rows have the same Finnish words and differ in the English slot before:
// "is" lets the necessive act, "has" does not. The rule therefore depends on what the previous
// word was translated to, and a change to the translation of "on" reaches it.
TEST(SecondChanceNecessiveAndFallbacks, Table) {
    RunRows({
        {"a noun after a numeral",
         {.source = {"2", "tekij\xE4\xE4"}, .index = 2, .english = {"2"}, .codes = "05", .tags = {{1, "Nu"}}},
         {.slot = "factor", .word_class = 1, .plural = 1}},
        {"the necessive after is",
         {.source = {"Se", "on", "kirjoitettava", "nyt"}, .index = 3, .english = {"it", "is"}},
         {.slot = "write", .word_class = 3}},
        {"a -va word after has is no necessive",
         {.source = {"Se", "on", "kirjoitettava", "nyt"}, .index = 3, .english = {"it", "has"}},
         {.found = 0, .moved = 0, .key = "kirjoitettava"}},
        {"HKI in capitals", {.source = {"Se", "hki"}, .index = 2}, {.slot = "HKI", .word_class = 2}},
        {"vasta is just and nothing later acts",
         {.source = {"vasta", "nyt"}},
         {.slot = "just", .word_class = 5, .key = "vasta"}},
        {"vastaa before a full stop replies",
         {.source = {"Se", "vastaa"}, .index = 2},
         {.slot = "reply", .word_class = 3, .plural = 1}},
        {"vastaa before a blank is left", {.source = {"vastaa", "se"}}, {.found = 0, .moved = 0}},
        {"the second listed name with its capital",
         {.source = {"jenni", "tuli"}},
         {.slot = "Jenni", .word_class = 2}},
        {"a number before the hyphen stays as typed",
         {.source = {"Se", "5-vuotias", "on"}, .index = 2},
         {.slot = "5-aged", .word_class = 5}},
        {"qr-koodilla",
         {.source = {"qr-koodilla", "se"}},
         {.slot = "QR-code", .word_class = 2, .pending = "with"}},
    });
}

// The necessive also rewrites a slot behind it. "oli" is the second word, so its translation is in
// target slot 3, and "was" there becomes "had to" while "write" goes into the word's own slot.
TEST(SecondChanceNecessiveAndFallbacks, NecessiveAfterOliIsHadTo) {
    AnalyserEngine t;
    t.Place({.source = {"Se", "oli", "kirjoitettava", "nyt"}, .index = 3, .english = {"it", "was"}});
    Analyse_Finnish_Word(t.e);
    EXPECT_EQ(t.Slot(), "write");
    EXPECT_EQ(t.e.TargetWords[3], "had to");
}

// The source word and the key end up different on purpose: the first keeps the hyphen-free form,
// the second is put back. Later rules that read one or the other see different spellings.
TEST(SecondChanceNecessiveAndFallbacks, SeveralHyphensAreDroppedForTheFallbacks) {
    AnalyserEngine t;
    t.Place({.source = {"yli-ik\xE4-raja", "on"}});
    Analyse_Finnish_Word(t.e);
    EXPECT_EQ(t.e.SourceWords[1], "yliik\xE4raja");
    // The fall-backs ran before a blank, so the caller gets the word as it came.
    EXPECT_EQ(t.e.LookupKey, "yli-ik\xE4-raja");
}

// The extra headword is given without hyphens, so "age limit" can be reached just through the
// hyphen-free key.
TEST(SecondChanceNecessiveAndFallbacks, HyphenFreeKeyReachesTheLastWordFallbacks) {
    // The word before the sentence's last token (a blank here) is looked up hyphen-free.
    AnalyserEngine t({{"yliik\xE4raja", {{"age limit", 1}}}});
    t.Place({.source = {"yli-ik\xE4-raja"}, .source_slots = {{2, " "}}});
    Analyse_Finnish_Word(t.e);
    EXPECT_EQ(t.e.WordFound > 0, true);
    EXPECT_EQ(t.Slot(), "age limit");
}

// Being copied and being listed are separate steps. The analysis puts "blaah" into its slot and
// counts it as found; `List_Untranslated_Words` adds it to the list later, working from the
// finished sentence.
TEST(SecondChanceNecessiveAndFallbacks, UnknownWordBeforePunctuationIsCopiedAndListedOnce) {
    AnalyserEngine t;
    t.Place({.source = {"Se", "blaah", "on"}, .index = 2, .source_slots = {{4, ","}}});
    Analyse_Finnish_Word(t.e);
    EXPECT_EQ(t.e.WordFound, 1);
    EXPECT_EQ(t.Slot(), "blaah");
    // Listed at the sentence's end, where the translation still holds it, and only there: the
    // chain may yet translate a word copied here.
    EXPECT_TRUE(t.Listed().empty());
    // The analysis handles one word and builds no sentence, so the test supplies the text that the
    // listing step searches for "blaah".
    t.e.TranslatedSentence = "It blaah, is";
    List_Untranslated_Words(t.e);
    EXPECT_EQ(t.Listed(), std::vector<std::string>{"blaah"});

    // Listed already in this translation: not listed again.
    t.Place({.source = {"Se", "blaah", "on"}, .index = 2, .source_slots = {{4, ","}}});
    // The engine is the same one as above, so its list still holds "blaah" when the word is copied
    // a second time; the expected list has one entry, not two.
    Analyse_Finnish_Word(t.e);
    List_Untranslated_Words(t.e);
    EXPECT_EQ(t.Listed(), std::vector<std::string>{"blaah"});
}

// "Blaahin" is copied without its ending: the slot holds "blaah", with "in" gone and the capital
// lowered.
TEST(SecondChanceNecessiveAndFallbacks, CopiedGenitiveIsNotListed) {
    AnalyserEngine t;
    t.Place({.source = {"Se", "Blaahin", "on"}, .index = 2, .source_slots = {{4, ","}}});
    Analyse_Finnish_Word(t.e);
    EXPECT_EQ(t.e.WordFound, 1);
    EXPECT_EQ(t.Slot(), "blaah");
    EXPECT_TRUE(t.Listed().empty());
}

// The quote stands in slot 4, the separator after the last word. The full stop is added behind it
// in the same slot, giving `".`, so no further source slot is needed for it.
TEST(SecondChanceNecessiveAndFallbacks, ClosingQuoteAtTheSentenceEndTakesTheFullStop) {
    AnalyserEngine t;
    t.Place({.source = {"Se", "blaah"}, .index = 2, .source_slots = {{4, "\""}}});
    Analyse_Finnish_Word(t.e);
    EXPECT_EQ(t.e.SourceWords[4], "\".");
}

// In the year rows "at " is followed by whatever the previous key has after its first four
// characters: "1998-2000" leaves "-2000", while "1998" and the shorter "12" leave nothing. A key
// shorter than four characters must give an empty rest and not fail. Where `source_moved` is 2,
// the phrase has taken the next word as well, as with "tv:n näytöllä".
TEST(SecondChancePronounsPhrasesAndNames, Table) {
    // The "Tšekin" and "tšekki" rows use octal escapes because a hex escape has no length limit:
    // in "\x8Aekin" the "e" would be read as another hex digit. An octal escape ends after three
    // digits.
    RunRows({
        {"a genitive pronoun before on is the subject, in a slot of its own",
         {.source = {"Minun", "on", "menn\xE4"}},
         {.slot = "I", .word_class = 29}},
        {"sen before oli", {.source = {"Kun", "sen", "oli"}, .index = 2}, {.slot = "it", .word_class = 29}},
        {"a pronoun before another word is left",
         {.source = {"Minun", "talo"}},
         {.found = 0, .moved = 0, .key = "minun"}},
        {"tv:n näytöllä",
         {.source = {"Se", "tv:n", "n\xE4yt\xF6ll\xE4"}, .index = 2},
         {.slot = "on the television screen", .word_class = 8, .genitive = 1, .source_moved = 2}},
        {"a year range before a word in :een",
         {.source = {"Se", "1998-2000", "v\xE4lill\xE4:een"}, .index = 2},
         {.slot = "at -2000", .word_class = 9}},
        {"a key of four characters gives at alone",
         {.source = {"Se", "1998", "x:een"}, .index = 2},
         {.slot = "at ", .word_class = 9}},
        {"a shorter key gives at alone, never the slot's old text",
         {.source = {"Se", "12", "x:een"}, .index = 2},
         {.slot = "at ", .word_class = 9}},
        {"vuodet täyttäneille",
         {.source = {"Se", "vuodet", "t\xE4ytt\xE4neille"}, .index = 2},
         {.slot = "year olds", .word_class = 2, .source_moved = 2, .pending = "to"}},
        {"a-studiossa", {.source = {"a-studiossa", "on"}}, {.slot = "in a-studio", .word_class = 8}},
        {"nimesi after a noun",
         {.source = {"Se", "nimesi", "on"}, .index = 2, .codes = "01"},
         {.slot = "name", .word_class = 3}},
        {"Tšekin in the genitive",
         {.source = {"Se", "T\212ekin", "on"}, .index = 2},
         {.slot = "Czech", .word_class = 2, .genitive = 1}},
        {"tšekki", {.source = {"t\232ekki", "on"}}, {.slot = "Czech", .word_class = 2}},
        {"Pääsivät with a capital is left",
         {.source = {"P\xE4\xE4siv\xE4t", "he"}},
         {.found = 0, .moved = 0}},
        {"pääsivät", {.source = {"p\xE4\xE4siv\xE4t", "he"}}, {.slot = "get", .word_class = 3}},
        {"OTKES", {.source = {"OTKES", "on"}}, {.slot = "Accident Investigation Centre", .word_class = 2}},
        {"a name that is also a noun", {.source = {"Aalto", "on"}}, {.slot = "Aalto", .word_class = 2}},
    });
}

// The first word has no separator before it, so its slot is 1. A rule that stepped over a
// separator slot here would put "I" in slot 2 and leave slot 1 without it.
TEST(SecondChancePronounsPhrasesAndNames, PronounAtTheFirstWordIsNotLostToTheSeparatorSlot) {
    AnalyserEngine t;
    t.Place({.source = {"Minun", "on", "menn\xE4"}});
    Analyse_Finnish_Word(t.e);
    EXPECT_EQ(t.e.TargetIndex, 1);
    EXPECT_EQ(t.e.TargetWords[1], "I");
}

// The layout is that of the "henkilö- ja pakettiautoja" test, but here the words are not joined:
// "koti" is translated alone and takes one target slot.
TEST(SecondChanceNecessiveAndFallbacks, FirstPartBeforeAHyphenIsLookedUpAsItStands) {
    AnalyserEngine t;
    t.Place({.source = {"Se", "koti", "ja", "ulkomaat"}, .index = 2, .source_slots = {{4, "- "}}});
    Analyse_Finnish_Word(t.e);
    EXPECT_EQ(t.Slot(), "home");
    EXPECT_EQ(t.Moved(), 1);
}

// The name leaves a side effect without a translation: `Possessive` becomes "her" for later use,
// while `WordFound` stays 0, so the word still has to be handled by someone else.
TEST(SecondChancePronounsPhrasesAndNames, WomansNameSetsThePossessiveAndGoesOn) {
    AnalyserEngine t;
    t.Place({.source = {"Se", "sanna", "on"}, .index = 2});
    Analyse_Finnish_Word(t.e);
    EXPECT_EQ(t.e.Possessive, "her");
    EXPECT_EQ(t.e.WordFound, 0);
}

// Letter case decides several rows: "us" gives "meidät" but "Us" is left, and "PPE" is taken but
// "ppe" is not, whereas "ecdc" is raised to capitals. Among the numbers, "3,5" becomes "3.5", but
// "0,5" counts as value 0 and keeps its comma; "0ft" is likewise left where "10ft" is taken.
TEST(SecondChanceColonEndingsAndNumbers, Table) {
    // "oli ollut" and "en ole" are placed as one token with a blank inside, the form a joined word
    // group has in `SourceWords`.
    RunRows({
        {"a number in the illative, in a slot of its own",
         {.source = {"Se", "10:een", "on"}, .index = 2},
         {.slot = "to 10", .word_class = 9}},
        {"abc:een is left", {.source = {"Se", "abc:een", "on"}, .index = 2}, {.found = 0, .moved = 0}},
        {"EU:n in capitals and the genitive",
         {.source = {"Se", "EU:n", "on"}, .index = 2},
         {.slot = "EU", .word_class = 2, .genitive = 1, .key = "eu"}},
        {"WHO:n through the colon genitive",
         {.source = {"Se", "WHO:n", "on"}, .index = 2},
         {.slot = "WHO", .word_class = 2, .genitive = 1}},
        {"WWF", {.source = {"WWF", "on"}}, {.slot = "WWF", .word_class = 2}},
        {"vaaditaan",
         {.source = {"Se", "vaaditaan", "on"}, .index = 2},
         {.slot = "demand", .word_class = 3, .pending = "is being"}},
        {"us in lower case", {.source = {"us", "on"}}, {.slot = "meid\xE4t", .word_class = 8}},
        {"Us with a capital is left", {.source = {"Us", "on"}}, {.found = 0, .moved = 0}},
        {"ECDC", {.source = {"ecdc", "on"}}, {.slot = "ECDC", .word_class = 2}},
        {"10ft", {.source = {"10ft", "on"}}, {.slot = "10ft", .word_class = 8}},
        {"0ft is left", {.source = {"0ft", "on"}}, {.found = 0, .moved = 0}},
        {"a decimal comma becomes a point", {.source = {"3,5", "on"}}, {.slot = "3.5", .word_class = 5}},
        {"a number with value 0 keeps its comma",
         {.source = {"0,5", "on"}},
         {.slot = "0,5", .word_class = 5}},
        {"a year unchanged", {.source = {"1990", "on"}}, {.slot = "1990", .word_class = 5}},
        {"12a is left", {.source = {"12a", "on"}}, {.found = 0, .moved = 0}},
        {"a number before an opening curly quote",
         {.source = {"12\x93", "on"}},
         {.slot = "12", .word_class = 5}},
        {"oli ollut", {.source = {"oli ollut", "se"}}, {.slot = "had been", .word_class = 8}},
        {"PPE", {.source = {"PPE", "on"}}, {.slot = "PPE", .word_class = 1, .genitive = 1}},
        {"ppe is left", {.source = {"ppe", "on"}}, {.found = 0, .moved = 0}},
        {"en ole", {.source = {"en ole", "se"}}, {.slot = "i am not", .word_class = 8}},
        {"a word no rule takes keeps its key",
         {.source = {"blaah", "on"}},
         {.found = 0, .moved = 0, .key = "blaah"}},
    });
}

// The quote is moved, not dropped: "12" stays in slot 1, and the separator in slot 2 becomes the
// quote followed by a blank, so the quote still stands before the next word.
TEST(SecondChanceColonEndingsAndNumbers, OpeningQuoteMovesToTheSeparator) {
    AnalyserEngine t;
    t.Place({.source = {"12\x93", "on"}});
    Analyse_Finnish_Word(t.e);
    EXPECT_EQ(t.e.SourceWords[1], "12");
    EXPECT_EQ(t.e.SourceWords[2], "\x93 ");
}

// With the hyphenated headword present, the look-up wins: the key has lost ":n" but kept its
// hyphens, so "ab-cd-ef" gives "thing".
TEST(SecondChanceColonEndingsAndNumbers, LowerCaseHyphenatedColonGenitive) {
    // Two hyphens: the first rules left a hyphen-free lower-case source word.
    AnalyserEngine t({{"ab-cd-ef", {{"thing", 1}}}});
    t.Place({.source = {"Se", "ab-cd-ef:n", "on"}, .index = 2});
    Analyse_Finnish_Word(t.e);
    EXPECT_EQ(t.Slot(), "thing");
    EXPECT_EQ(t.Genitive(), 1);

    // Without that headword the source word is copied instead, and since its hyphens were dropped
    // earlier the slot reads "abcdef". Class 2 and the genitive mark are set on this path too.
    AnalyserEngine u;
    u.Place({.source = {"Se", "ab-cd-ef:n", "on"}, .index = 2});
    Analyse_Finnish_Word(u.e);
    EXPECT_EQ(u.Slot(), "abcdef");
    EXPECT_EQ(u.e.WordClass, 2);
    EXPECT_EQ(u.Genitive(), 1);
}

} // namespace
} // namespace ombrix::testing
