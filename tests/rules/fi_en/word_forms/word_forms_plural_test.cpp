// The plural and third-person form: entry tests, exceptions, irregular forms, the general ending
// and the guards per source position and per target slot.
#include "core/text.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "support/test_engine.h"
#include "word_forms_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ombrix {
namespace {

using testing::kAuxiliaries;
using testing::Put_Words;

// The list starts and ends with a blank, so a word searched for with a blank on each side is found
// only whole: " hundred " does not match inside " hundreds ". Keep both outer blanks when adding a
// word.
constexpr const char* kNumberWords =
    " two three four five ten twenty hundred thousand million hundreds thousands ";

// One table row: the state before the call and the last target word expected after it. Rows are
// built by position and leave out trailing fields, which then take the defaults below. A field
// inserted in the middle would shift the values of the rows, so add new ones at the end and with a
// default.
struct PluralRow {
    // Becomes part of the test's name through the generator at the end of each table, so in a
    // table it must be unique, not empty and free of blanks and punctuation. Only the pointer is
    // kept, which is enough for string literals. Tests that call Run_Plural directly pass "",
    // because nothing reads the name there.
    const char* name;
    // Words for the target slots, which take the odd numbers: {"my", "box"} fills slots 1 and 3,
    // and {"he", "not", "sing"} ends in slot 5. The last word is the one to be inflected, and it
    // may itself be a phrase such as "look after".
    std::vector<std::string> target;
    // Expected text of the last target slot only. Effects on earlier slots, codes or flags need a
    // `check`.
    std::string want;
    // Goes into both WordClass and LookupClass: 1 in the noun rows, 3 in the verb rows. A row
    // where the two must differ changes LookupClass in `more`.
    int word_class = 1;
    // The default is a plural noun after "minun", so a noun row that gives only a target and a
    // result already has a source that asks for the plural. Rows about singular, partitive or
    // capitalised sources must replace it.
    std::vector<std::string> source = {"minun", "laatikot"};
    // The base form that belongs to the source word. Some rules compare the two: "lapset" with the
    // key "lapsi" gives "children", while "lapsi" with the same key leaves "child" as it is.
    std::string entry_key = "laatikko";
    // Two characters a code, normally one code for each target word before the last: "98" for
    // {"my", "box"}, "0178" for {"he", "not", "sing"}, and "" where the word to inflect is in the
    // first slot.
    std::string codes = "98";
    // Runs after the standard state is set and just before the call, so it can override any of it.
    // Null means no change.
    std::function<void(Engine&)> more = nullptr;
    // Runs after the comparison with `want` and sees the engine as the call left it. Null means
    // nothing more is checked.
    std::function<void(const Engine&)> check = nullptr;
};

/// A verb row: a pronoun subject before it and a Finnish third person singular source.
PluralRow Verb(const char* name, std::vector<std::string> target, std::string want,
               std::function<void(Engine&)> more = nullptr,
               std::function<void(const Engine&)> check = nullptr) {
    // The sources are single-byte text in which \xE4 is ä. A hex escape takes in the hex digits
    // that follow it; here the n ends it, but before a letter from a to f the literal must be
    // split, as in "sy\xF6" "d\xE4".
    return PluralRow{name, std::move(target), std::move(want), 3, {"h\xE4n", "katsoo"}, "katsoa",
                     "29", std::move(more),   std::move(check)};
}

// Sets the state in a fixed order: word lists, words, classes and keys, then the row's own
// changes, then one call. It does not reset what an earlier call recorded in the engine, so a test
// that needs a clean start must bring a new one.
void Run_Plural(Engine& e, const PluralRow& row) {
    e.AuxiliaryVerbs = kAuxiliaries;
    e.NumberWords = kNumberWords;
    e.MonthDayNames = " January February Monday Tuesday ";
    // Must come before the slot arithmetic below and before `more`, since both read the
    // TargetIndex and SourceIndex that belong to these words.
    Put_Words(e, row.target, row.source);
    e.WordClass = row.word_class;
    e.LookupClass = row.word_class;
    e.CurrentEntryKey = row.entry_key;
    e.PreviousEntryKey = "iso";
    // Neither 1 nor 3, so by default the previous word counts as neither the noun nor the verb
    // class of these rows. Rows about a noun subject set it to 1.
    e.PreviousWordClass = 9;
    e.ClassCodes = row.codes;
    // This is the request for the plural or third-person form. A row that tests the case without a
    // request has to clear it in `more`.
    e.PluralFlag = 1;
    // One below the slot to inflect, for example 2 when "box" is in slot 3. If it equals
    // TargetIndex, a plain word is left alone, and nearly every row expecting an ending would
    // fail.
    e.WordStartTargetIndex = e.TargetIndex - 1;
    // Comes last so that a row's changes are not overwritten by the defaults above.
    if (row.more) row.more(e);
    Make_Plural_Form(e);
}

// Holds no state of its own: the test body makes a new engine for each row, so flags and slot
// records from one row cannot reach the next.
class PluralFormTable : public ::testing::TestWithParam<PluralRow> {};

// The checks are EXPECTs, so a wrong word does not hide a failing row check or a double blank. The
// blank test steps through the odd slots, where the words are, and InStr gives 0 when nothing is
// found.
TEST_P(PluralFormTable, RewritesTheLastWord) {
    const PluralRow& row = GetParam();
    testing::TestEngine t;
    Run_Plural(t.e, row);
    // TargetIndex is read after the call, so the comparison uses the slot the engine itself now
    // regards as the last.
    EXPECT_EQ(t.e.TargetWords[t.e.TargetIndex], row.want);
    if (row.check) row.check(t.e);
    // No rule leaves two blanks side by side inside a word group
    for (int k = 1; k <= t.e.TargetIndex; k += 2)
        EXPECT_EQ(InStr(t.e.TargetWords[k], "  "), 0) << k;
}

// Makes a row check for the word before the inflected one. Words are two slots apart, so with
// "box" in slot 3 it reads slot 1. The text is captured by value because the check runs long after
// the table expression that made it has ended. It needs at least two target words.
auto Before(std::string want) {
    return [want](const Engine& e) { EXPECT_EQ(e.TargetWords[e.TargetIndex - 2], want); };
}
// Makes a `more` step that lays the words out again with another source sentence and current
// position. It reads target slots 1 and 3 back, so it suits rows with exactly two target words.
// With {"minun", "anglosaksi", "ja"} and 2, "ja" comes after the current word.
auto Source(std::vector<std::string> words, int current = 0) {
    return [words, current](Engine& e) {
        // The two target words are copied into a new vector before Put_Words runs, so it can
        // overwrite the slots they came from.
        Put_Words(e, {e.TargetWords[1], e.TargetWords[3]}, words, current);
    };
}

// Many rows expect an unchanged word, because they test that a guard stops the rule. They are best
// read in pairs: the partitive "laatikkoa" gives "boxes" after "many" or "3", but "box" stays
// after "big". A changed rule should keep both sides of such a pair.
INSTANTIATE_TEST_SUITE_P(
    EntryAndFirstRules, PluralFormTable,
    ::testing::Values(
        PluralRow{"FinnishTargetOnlyTrims",
                  {"my", " box "},
                  "box",
                  1,
                  {"minun", "laatikot"},
                  "laatikko",
                  "98",
                  [](Engine& e) { e.ModeString = "Ombrix_ES"; },
                  [](const Engine& e) { EXPECT_EQ(e.SavedPluralFlag, 1); }},
        Verb(
            "ThirdPersonPluralSourceOnlyTrims", {"they", " watch "}, "watch",
            [](Engine& e) { e.CurrentSourceWord = "katsovat"; },
            [](const Engine& e) { EXPECT_EQ(e.SavedPluralFlag, 0); }),
        PluralRow{"GenitiveSingularStays", {"my", "box"}, "box", 1, {"minun", "laatikon"}, "laatiko"},
        PluralRow{"ProperNounStays",
                  {"my", "box"},
                  "box",
                  1,
                  {"minun", "laatikot"},
                  "laatikko",
                  "98",
                  [](Engine& e) { e.LookupClass = 2; }},
        PluralRow{"CapitalSourceInsideSentenceStays", {"my", "box"}, "box", 1, {"minun", "Laatikot"}},
        PluralRow{"ChildFromLapsiStays", {"my", "child"}, "child", 1, {"minun", "lapsi"}, "lapsi"},
        PluralRow{"Child", {"my", "child"}, "children", 1, {"minun", "lapset"}, "lapsi"},
        PluralRow{"Person", {"my", "person"}, "persons"}, PluralRow{"Golf", {"my", "minigolf"}, "minigolfs"},
        PluralRow{"HairStays", {"my", "hair"}, "hair"},
        PluralRow{"PremisesStay", {"my", "premises"}, "premises"},
        PluralRow{"ResultsStay", {"my", "results"}, "results"},
        PluralRow{"PartitiveAfterQuantityWord", {"many", "box"}, "boxes", 1, {"monta", "laatikkoa"}},
        PluralRow{"PartitiveAfterNumeralIsTaggedNumber",
                  {"3", "box"},
                  "boxes",
                  1,
                  {"kolme", "laatikkoa"},
                  "laatikko",
                  "05",
                  nullptr,
                  [](const Engine& e) { EXPECT_EQ(Mid(e.WordTags, 1, 2), "Nu"); }},
        PluralRow{"PartitiveAfterOtherWordStays", {"big", "box"}, "box", 1, {"iso", "laatikkoa"}},
        PluralRow{"ArticleRemoved", {"my", "the box"}, "boxes"},
        PluralRow{"CountryInAnyCase", {"my", "Nordic COUNTRY"}, "nordic countries"},
        PluralRow{"VoteAsNameIsANoun",
                  {"my", "vote"},
                  "votes",
                  2,
                  {"minun", "\xE4\xE4nest\xE4"},
                  "\xE4\xE4nest\xE4",
                  "98",
                  [](Engine& e) { e.LookupClass = 1; }},
        PluralRow{"OtherNameStays",
                  {"my", "box"},
                  "box",
                  2,
                  {"minun", "laatikot"},
                  "laatikko",
                  "98",
                  [](Engine& e) { e.LookupClass = 1; }},
        Verb("VerbAfterVerbIsInfinitive", {"want", "watch"}, "to watch",
             [](Engine& e) { e.ClassCodes = "03"; }),
        PluralRow{"VerbAfterPluralNounInPhraseIsInfinitive",
                  {"in the houses", "go"},
                  "to go",
                  3,
                  {"taloissa", "menn\xE4"},
                  "menn\xE4",
                  "01",
                  [](Engine& e) {
                      // Changes only the current word; the source slot keeps "mennä" from the row.
                      // The rules can therefore see a finite form here and the infinitive in the
                      // sentence.
                      e.CurrentSourceWord = "menee";
                      e.SubjectPlural = 1;
                      // Overwrites the two characters of the first tag, so that "in the houses" is
                      // marked as a phrase with "pr" and not as a plain noun subject. The check
                      // shows the effect: the code goes from "01" to "08" and the verb becomes "to
                      // go", not "goes".
                      e.WordTags.replace(0, 2, "pr");
                  },
                  [](const Engine& e) { EXPECT_EQ(e.ClassCodes, "08"); }},
        // a verb phrase joined into one token shows the person on its verb, the first word
        PluralRow{"VerbPhraseTokenTakesThePersonOfItsVerb",
                  {"he", "give a speech"},
                  "gives a speech",
                  3,
                  {"h\xE4n", "pit\xE4\xE4 puheen"},
                  "pit\xE4\xE4 puheen",
                  "29"},
        PluralRow{"VerbGroupTokenWithoutALongVowelStays",
                  {"he", "may be"},
                  "may be",
                  3,
                  {"h\xE4n", "voi olla"},
                  "voi olla",
                  "29"},
        PluralRow{"ParticleOnDropped", {"my", "carry on"}, "carries", 1},
        PluralRow{"HyphenatedSourceName", {"my", "Anglo-Saxon"}, "Anglo-Saxons", 1, {"minun", "anglo-saksi"}},
        PluralRow{"Life", {"my", "family life"}, "family lives"},
        PluralRow{"CongressStays", {"my", "congress"}, "congress"},
        PluralRow{"NatoLowerCasesItsNextWord", {"my", "Nato Summit"}, "Nato summits"},
        PluralRow{"OneStays", {"one", "box"}, "box", 1, {"yksi", "laatikko"}},
        PluralRow{"BracketMovesToTheSeparator",
                  {"my", "box)"},
                  "boxes",
                  1,
                  {"minun", "laatikot"},
                  "laatikko",
                  "98",
                  nullptr,
                  [](const Engine& e) { EXPECT_EQ(e.SourceWords[e.SourceIndex + 1], ") "); }},
        PluralRow{"NegatedVerbInBaseForm",
                  {"he", "not", "sing"},
                  "does not sing",
                  3,
                  {"h\xE4n", "laulaa"},
                  "laulaa",
                  "0178",
                  nullptr,
                  [](const Engine& e) {
                      // The "not" has moved into the last slot as part of "does not sing". Its own
                      // slot is emptied, not removed, so the slot numbers after it stay the same.
                      EXPECT_EQ(e.TargetWords[3], "");
                      // Only the second code changes, from "78" to "88". The string keeps its
                      // length, so the code positions still match the words.
                      EXPECT_EQ(e.ClassCodes, "0188");
                  }},
        PluralRow{"NegatedVerbAfterPluralSubject",
                  {"they", "not", "sing"},
                  "do not sing",
                  3,
                  {"he", "laulaa"},
                  "laulaa",
                  "0178",
                  [](Engine& e) { e.SubjectPlural = 1; }},
        PluralRow{"VerbAfterNounIsContinuous",
                  {"the dog", "run"},
                  "is running",
                  3,
                  {"koira", "juokse"},
                  "juosta",
                  "01",
                  [](Engine& e) { e.CurrentSourceWord = "juoksee"; },
                  [](const Engine& e) { EXPECT_EQ(e.IngFlag, 1); }},
        PluralRow{"ContinuousTakesTheNegation",
                  {"not", "the dogs", "run"},
                  "are not running",
                  3,
                  {"ei", "koira", "juokse"},
                  "juosta",
                  "7801",
                  [](Engine& e) {
                      e.CurrentSourceWord = "juoksee";
                      // This picks "are" where the row above, with a singular subject, gets "is".
                      // The check then shows that the "not" in slot 1, before the subject, was
                      // taken into the verb and its slot emptied.
                      e.SubjectPlural = 1;
                  },
                  [](const Engine& e) { EXPECT_EQ(e.TargetWords[1], ""); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Several groups differ in one detail. "Anglo-Saxon" becomes "anglo-saxons", stays when "ja"
// follows inside the sentence, and is changed again when "ja" is only left over beyond SourceLast.
// For stems, "juo" is "juoda" without "da" and gives "drinks", while "juon" is not that stem and
// leaves "drink".
INSTANTIATE_TEST_SUITE_P(
    ExceptionsAndContextRules, PluralFormTable,
    ::testing::Values(
        PluralRow{"CapitalisedWordInsideSentenceStays", {"my", "Finn"}, "Finn", 1, {"minun", "suomalainen"}},
        PluralRow{"CapitalisedHyphenatedWordLowerCased",
                  {"my", "Anglo-Saxon"},
                  "anglo-saxons",
                  1,
                  {"minun", "anglosaksi"}},
        PluralRow{"CapitalisedWordBeforeJaStays",
                  {"my", "Anglo-Saxon"},
                  "Anglo-Saxon",
                  1,
                  {"minun", "anglosaksi", "ja"},
                  "laatikko",
                  "98",
                  Source({"minun", "anglosaksi", "ja"}, 2)},
        PluralRow{"StaleJaAfterTheSentenceIsIgnored",
                  {"my", "Anglo-Saxon"},
                  "anglo-saxons",
                  1,
                  {"minun", "anglosaksi"},
                  "laatikko",
                  "98",
                  [](Engine& e) { e.SourceWords[e.SourceLast + 2] = "ja"; }},
        PluralRow{"ChildInFirstSlot", {"Child"}, "children", 1, {"lapset"}, "lapsi", ""},
        PluralRow{"ChildLaterIsAName", {"my", "Child"}, "Child", 1, {"minun", "lapset"}, "lapsi"},
        PluralRow{"Grandchild", {"my", "my grandchild"}, "my grandchildren"},
        PluralRow{"LoneGrandchild", {"my", "grandchild"}, "grandchildren"},
        PluralRow{"IndefiniteArticleRemoved", {"my", "a house"}, "houses"},
        PluralRow{"ArticleBeforeAdjectiveRemoved",
                  {"a big", "house"},
                  "houses",
                  1,
                  {"iso", "talot"},
                  "talo",
                  "05",
                  nullptr,
                  Before("big")},
        PluralRow{"Sheep", {"my", "sheep"}, "sheep"}, PluralRow{"Fish", {"my", "fish"}, "fish"},
        PluralRow{"Information", {"my", "information"}, "information"},
        PluralRow{"Police", {"my", "police"}, "police"},
        PluralRow{"Statistics", {"my", "statistics"}, "statistics"},
        PluralRow{"Hours", {"my", "hours"}, "hours"}, PluralRow{"Decade", {"my", "1920s"}, "1920s"},
        PluralRow{"NumberInFirstSlot", {"25"}, "25", 1, {"25"}, "25", ""},
        PluralRow{"ComputerMouse", {"my", "computer mouse"}, "computer mice"},
        PluralRow{"Woman", {"my", "woman"}, "women"}, PluralRow{"DecadeWord", {"my", "decade"}, "decades"},
        PluralRow{"Brief", {"my", "brief"}, "briefs"}, PluralRow{"Relief", {"my", "relief"}, "reliefs"},
        PluralRow{"ItFirm", {"my", "it firm"}, "IT firms"},
        PluralRow{"MuchBecomesMany",
                  {"much", "box"},
                  "boxes",
                  1,
                  {"paljon", "laatikot"},
                  "laatikko",
                  "98",
                  nullptr,
                  Before("many")},
        PluralRow{"OthersBecomesOther",
                  {"the others", "box"},
                  "boxes",
                  1,
                  {"muut", "laatikot"},
                  "laatikko",
                  "98",
                  nullptr,
                  Before("the other")},
        PluralRow{
            "SoundFromAanetIsVotes", {"my", "sound"}, "votes", 1, {"minun", "\xE4\xE4net"}, "\xE4\xE4ni"},
        PluralRow{"SmallChildrens", {"my", "small childrens"}, "small children"},
        PluralRow{"SaariaAreIslands", {"many", "big saara"}, "big islands", 1, {"minun", "saaria"}, "saari"},
        PluralRow{"PerCentStays", {"5 per cent", "box"}, "box", 1, {"prosenttia", "laatikot"}},
        PluralRow{"OldsBeforeNoun",
                  {"5 olds", "boy"},
                  "boys",
                  1,
                  {"viisivuotiaat", "pojat"},
                  "poika",
                  "98",
                  nullptr,
                  Before("5 old")},
        PluralRow{"ForeignersBeforeNoun",
                  {"foreigners", "worker"},
                  "workers",
                  1,
                  {"ulkomaalaiset", "ty\xF6ntekij\xE4t"},
                  "ty\xF6ntekij\xE4",
                  "98",
                  nullptr,
                  Before("foreign")},
        PluralRow{"MonthNameStays", {"my", "monday"}, "monday"},
        PluralRow{"NumberWordStays", {"my", "Twenty"}, "Twenty", 1, {"minun", "kaksikymment\xE4"}},
        // The third person of a verb in -da/-d\xE4 is its stem: no long vowel shows it.
        PluralRow{"DiphthongStemTakesTheThirdPerson", {"he", "drink"}, "drinks", 3, {"h\xE4n", "juo"}, "juoda", "29"},
        PluralRow{"DiphthongStemOfDaeTakesIt", {"he", "eat"}, "eats", 3, {"h\xE4n", "sy\xF6"}, "sy\xF6" "d\xE4", "29"},
        PluralRow{"ShortVowelNotTheStemStays", {"he", "drink"}, "drink", 3, {"h\xE4n", "juon"}, "juoda", "29"},
        Verb("AfterDontStays", {"I don't", "watch"}, "watch"),
        Verb("AfterNotStays", {"he not", "watch"}, "watch"),
        PluralRow{"AfterDoesTwoBackStays",
                  {"she does", "not", "watch"},
                  "watch",
                  3,
                  {"h\xE4n", "ei", "katsoo"},
                  "katsoa",
                  "2978"},
        Verb("BePhrase", {"he", "be able"}, "are able"),
        Verb("AfterPluralNounSubjectWithOoStays", {"dogs", "watch"}, "watch",
             [](Engine& e) {
                 e.CurrentSourceWord = "katsoo";
                 e.SubjectPlural = 1;
                 // Replaces the 9 set by Run_Plural, so that the word before the verb counts as a
                 // noun and, with the flag above, as a plural subject.
                 e.PreviousWordClass = 1;
                 e.CurrentSourceWord = "ly\xF6\xF6";
             }),
        Verb("AfterPluralNounSubjectWithEeGoesOn", {"dogs", "go"}, "goes",
             [](Engine& e) {
                 e.SubjectPlural = 1;
                 e.PreviousWordClass = 1;
                 // The subject state is that of the row above; the verb differs. There "lyöö" ends
                 // in a long ö and "watch" stays, here the word ends in "ee" and the ending is
                 // still added.
                 e.CurrentSourceWord = "menee";
             }),
        PluralRow{"DutyOfAllToGo",
                  {"the duty of all", "go"},
                  "to go",
                  3,
                  {"kaikkien", "menn\xE4"},
                  "menn\xE4",
                  "05",
                  [](Engine& e) {
                      e.CurrentSourceWord = "menee";
                      // PreviousWordClass keeps its 9 here, unlike in the two rows above, and the
                      // same source verb "menee" leads to "to go" where the row above gets "goes".
                      e.SubjectPlural = 1;
                  }},
        PluralRow{"NounPhraseBeforeCommaIsAVerb",
                  {"she", "look after"},
                  "looks after",
                  1,
                  {"h\xE4n", "hoitaa"},
                  "hoitaa",
                  "29",
                  [](Engine& e) {
                      // The row's class stays 1, so the word arrives as a noun but was looked up
                      // as a verb. Only the two together with the comma below describe this case.
                      e.LookupClass = 3;
                      // The slot right after the current source word holds the separator.
                      // SourceIndex is already valid because Put_Words has run.
                      e.SourceWords[e.SourceIndex + 1] = ",";
                  }},
        PluralRow{"NounPhraseBecomingVerbAfterWould",
                  {"she", "look after"},
                  "look after",
                  1,
                  {"h\xE4n", "hoitaa"},
                  "hoitaa",
                  "29",
                  [](Engine& e) {
                      e.LookupClass = 3;
                      e.SourceWords[e.SourceIndex + 1] = ",";
                      // The one difference from the row above: with "would" pending, the phrase is
                      // still handled as a verb but keeps its base form, "look after" and not
                      // "looks after".
                      e.PendingWord = "would";
                  }},
        // A source word two places back that does not exist counts as a match
        PluralRow{"VerbAtFirstSourceWordAfterThreeSlotsStays",
                  {"the", "man", "watch"},
                  "watch",
                  3,
                  {"katsoo"},
                  "katsoa",
                  "6101"},
        PluralRow{"NounAtFirstSourceWordAfterTwoSlotsStays", {"my", "box"}, "box", 1, {"laatikot"}},
        PluralRow{"SingleS", {"my", "s"}, "s"}),
    [](const auto& info) { return std::string(info.param.name); });

// Noun and verb rows share the spelling rules: "ch" takes "es" in "churches" and "watches", and a
// consonant before y gives "cities" and "carries", while "key" gives "keys". In a verb phrase the
// ending goes on the first word, as in "goes away". Some words depend on their neighbours: "half"
// gives "halves" but stays after "and", and "have to" gives "has to" while "have" alone stays.
INSTANTIATE_TEST_SUITE_P(
    IrregularFormsAndGeneralRule, PluralFormTable,
    ::testing::Values(
        PluralRow{"Church", {"my", "church"}, "churches"}, PluralRow{"Dish", {"my", "dish"}, "dishes"},
        PluralRow{"Glass", {"my", "glass"}, "glasses"}, PluralRow{"Bus", {"my", "bus"}, "buses"},
        PluralRow{"Box", {"my", "box"}, "boxes"}, PluralRow{"Lens", {"my", "lens"}, "lenses"},
        PluralRow{"City", {"my", "city"}, "cities"}, PluralRow{"Key", {"my", "key"}, "keys"},
        PluralRow{"Wolf", {"my", "wolf"}, "wolves"}, PluralRow{"Knife", {"my", "knife"}, "knives"},
        PluralRow{"Foot", {"my", "foot"}, "feet"}, PluralRow{"Chairman", {"my", "chairman"}, "chairmen"},
        PluralRow{"Cat", {"my", "cat"}, "cats"},
        PluralRow{"PoliceOfficer", {"my", "police officer"}, "police officers"},
        PluralRow{"Tooth", {"my", "tooth"}, "teeth"},
        PluralRow{"FrontTooth", {"my", "front tooth"}, "front teeth"},
        PluralRow{"Mouse", {"my", "mouse"}, "mice"},
        PluralRow{"FosterChild", {"my", "foster child"}, "foster children"},
        PluralRow{"Godchild", {"my", "godchild"}, "godchildren"},
        PluralRow{"Goose", {"my", "goose"}, "geese"},
        PluralRow{"WildGoose", {"my", "wild goose"}, "wild geese"},
        PluralRow{"PasserBy", {"my", "passer-by"}, "passers-by"},
        PluralRow{"OldMan", {"my", "old man"}, "old men"},
        PluralRow{"YoungWoman", {"my", "young woman"}, "young women"},
        PluralRow{"Thief", {"my", "thief"}, "thieves"},
        PluralRow{"Handkerchief", {"my", "handkerchief"}, "handkerchiefs"},
        PluralRow{"Half", {"my", "half"}, "halves"},
        PluralRow{"HalfAfterAndStays", {"and", "half"}, "half", 1, {"ja", "puolikkaat"}, "puolikas", "09"},
        PluralRow{
            "ThousandAfterNumeralStays", {"3", "thousand"}, "thousand", 1, {"3", "tuhatta"}, "tuhat", "05"},
        PluralRow{"NumeralPhraseStays", {"my", "3 thousand"}, "3 thousand"},
        PluralRow{"WasStays", {"my", "was"}, "was"}, PluralRow{"PeopleStays", {"my", "people"}, "people"},
        PluralRow{"CameStays",
                  {"my", "came"},
                  "came",
                  1,
                  {"minun", "laatikot"},
                  "laatikko",
                  "98",
                  nullptr,
                  [](const Engine& e) { EXPECT_EQ(e.AgreementPlural, 1); }},
        PluralRow{"MetStays", {"my", "met"}, "met"}, PluralRow{"GermanStays", {"my", "german"}, "german"},
        PluralRow{"FinnishStays", {"my", "finnish"}, "finnish"},
        PluralRow{"MarkupStays", {"my", "\\par"}, "\\par"},
        PluralRow{"ColourMarkupEndStays", {"my", "red\\cf0"}, "red\\cf0"},
        PluralRow{"LeadingZeroStays", {"my", "0800"}, "0800"},
        PluralRow{"NameCodeStays",
                  {"my", "box"},
                  "box",
                  1,
                  {"minun", "laatikot"},
                  "laatikko",
                  "98",
                  [](Engine& e) { e.ClassCodes = "9802"; }},
        Verb("Watch", {"she", "watch"}, "watches"), Verb("Carry", {"she", "carry"}, "carries"),
        Verb("Go", {"she", "go"}, "goes"), Verb("Do", {"she", "do"}, "does"),
        Verb("DoIt", {"she", "do it"}, "does it"), Verb("GoAway", {"she", "go away"}, "goes away"),
        Verb("LookAfter", {"she", "look after"}, "looks after", nullptr,
             [](const Engine& e) { EXPECT_EQ(e.SplitTail, " after"); }),
        Verb("HaveTo", {"she", "have to"}, "has to"), Verb("HaveAloneStays", {"she", "have"}, "have"),
        Verb("AfterWill", {"will", "watch"}, "watch"), Verb("AfterIs", {"is", "watch"}, "watch"),
        Verb("AfterHad", {"had", "watch"}, "watch"), Verb("AfterThey", {"they", "watch"}, "watch"),
        Verb("AfterWe", {"we", "watch"}, "watch"),
        Verb("InfinitiveSource", {"she", "watch"}, "watch",
             [](Engine& e) { e.SourceWords[3] = "katsomaan"; }),
        Verb(
            "PastStays", {"she", "watched"}, "watched", [](Engine& e) { e.Tense = 1; },
            [](const Engine& e) { EXPECT_EQ(e.PluralFlag, 0); }),
        Verb("PluralSubjectWithoutPluralRequest", {"she", "watch"}, "watch",
             [](Engine& e) {
                 e.AgreementPlural = 1;
                 // Run_Plural has set the flag to 1, so it must be cleared here. The row shows
                 // that plural agreement alone does not put an ending on the verb.
                 e.PluralFlag = 0;
             }),
        Verb("ModalPhraseStays", {"she", "must go"}, "must go"),
        Verb("PerfectPhraseStays", {"she", "has gone"}, "has gone"),
        Verb("InfinitiveStays", {"she", "to go"}, "to go"),
        Verb("QuestionWithPronounStays", {"where", "he", "live"}, "live",
             [](Engine& e) {
                 e.SourceWords[7] = "?";
                 // The row's two source words end well before slot 7. Without moving the end of
                 // the sentence, the question mark would lie past it and count as left over, like
                 // the "ja" in the stale-word row.
                 e.SourceLast = 7;
             })),
    [](const auto& info) { return std::string(info.param.name); });

// A noun is handled once for a source position, even if its target slot has since been given
// another word. Compare the verb test below, where the word itself decides.
TEST(WordFormsPlural, NounOncePerSourcePosition) {
    testing::TestEngine t;
    Engine& e = t.e;
    Run_Plural(e, PluralRow{"", {"my", "box"}, ""});
    // An ASSERT, because the steps below prove nothing unless the first call has made the plural.
    ASSERT_EQ(e.TargetWords[3], "boxes");
    EXPECT_EQ(e.PluralisedWordIndex, 3);
    // "cat" would become "cats" on a first call, so if it stays, the guard has stopped the second
    // one.
    e.TargetWords[3] = "cat";
    // Set again to one below the slot. If it were 3, the word could be left alone for that reason
    // instead, and the test would not show which guard worked.
    e.WordStartTargetIndex = 2;
    // Called directly, since Run_Plural would lay out the words again and overwrite "cat".
    Make_Plural_Form(e);
    EXPECT_EQ(e.TargetWords[3], "cat");
}

// Both halves set the word start to the last slot itself. A single word is then left alone, while
// a phrase joined by "and" is still handled.
TEST(WordFormsPlural, SlotOfTheWordStartIsHandledOnlyWithACoordination) {
    testing::TestEngine t;
    Engine& e = t.e;
    // The lambda's parameter hides the outer `e` but is the same engine. It runs after Run_Plural
    // has set the word start to 2 and raises it to 3.
    Run_Plural(e, PluralRow{"", {"my", "box"}, "", 1, {"minun", "laatikot"}, "laatikko", "98", [](Engine& e) {
                                e.WordStartTargetIndex = e.TargetIndex;
                            }});
    EXPECT_EQ(e.TargetWords[3], "box");
    // A second engine, so that nothing recorded for slot 3 in the first half can affect this one.
    testing::TestEngine u;
    Run_Plural(
        u.e,
        PluralRow{"", {"my", "salt and pepper"}, "", 1, {"minun", "suolat"}, "suola", "98", [](Engine& e) {
                      e.WordStartTargetIndex = e.TargetIndex;
                  }});
    // Only the last word of the joined phrase takes the ending; "salt" stays as it is.
    EXPECT_EQ(u.e.TargetWords[3], "salt and peppers");
    EXPECT_EQ(u.e.WordStartTargetIndex, 3);
}

// Unlike for a noun, a slot that is already recorded does not settle the matter for a verb: the
// call also looks at whether the word there has its ending.
TEST(WordFormsPlural, VerbGuardEndsOnlyAWordThatHasItsEnding) {
    testing::TestEngine t;
    Engine& e = t.e;
    Run_Plural(e, Verb("", {"she", "watch"}, ""));
    ASSERT_EQ(e.TargetWords[3], "watches");
    // Slot numbers stand between stars, so a search for "*3*" cannot match part of "*13*".
    EXPECT_EQ(e.PluralisedIndexList, "*3*");
    e.WordStartTargetIndex = 2;
    Make_Plural_Form(e);
    // The second call finds "watches" in a recorded slot and must not add the ending twice.
    EXPECT_EQ(e.TargetWords[3], "watches");
    // The slot is still recorded, but its new word has no ending, so the next call has to add one.
    e.TargetWords[3] = "walk";
    e.WordStartTargetIndex = 2;
    Make_Plural_Form(e);
    EXPECT_EQ(e.TargetWords[3], "walks");
    // Three calls leave two entries. Adding to the list puts "3*" after the last star, and the
    // same slot may appear more than once.
    EXPECT_EQ(e.PluralisedIndexList, "*3*3*");
}

// "met" is one of the words left without an ending, yet the call must still mark the subject as
// plural. Run_Plural does not set AgreementPlural, so the 1 comes from the call. An early return
// for unchanged words must not skip it.
TEST(WordFormsPlural, NounSubjectSetsPluralAgreementEvenWhenUnchanged) {
    testing::TestEngine t;
    Run_Plural(t.e, PluralRow{"", {"my", "met"}, ""});
    EXPECT_EQ(t.e.TargetWords[3], "met");
    EXPECT_EQ(t.e.AgreementPlural, 1);
}

} // namespace
} // namespace ombrix
