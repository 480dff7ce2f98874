// The past form and participle: auxiliaries before the verb, fixed and irregular forms, regular
// endings, tags and the once-per-source-position guard.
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

// Each entry is "*base#past,participle%", and the literals join without a separator, so each must
// start with "*" and end with "%". For "write" in tense 1 the text between "#" and "," gives
// "wrote"; in tenses 2 and 3 the text from "," to "%" gives "written". A row whose verb is absent
// here, such as "stride", tests a fixed form or the regular ending.
constexpr const char* kIrregular =
    "*break#broke,broken%*write#wrote,written%*say#said,said%*drive#drove,driven%"
    "*lie#lay,lain%*mow#mowed,mown%*knit#knit,knit%*do#did,done%*come#came,come%"
    "*see#saw,seen%*get#got,got%";

// Filled by position, with tense before word_class. A row that needs only a check must still spell
// out tense, class, source and a nullptr for more, since no field can be skipped on the way to the
// last one.
struct PastRow {
    const char* name;
    std::vector<std::string> target;
    std::string want;
    int tense = 1;
    int word_class = 3;
    // Two words put SourceIndex at 3. A row with a single source word sits at position 1, which
    // changes some rules: "will" before "see" becomes "will be" at position 3 but stays "will" at
    // position 1.
    std::vector<std::string> source = {"x", "teki"};
    // Changes the engine after the fields have been applied and before the call.
    std::function<void(Engine&)> more = nullptr;
    // Looks at the engine after the call, for results outside the last target slot; it takes a
    // const Engine so that it cannot alter what it checks.
    std::function<void(const Engine&)> check = nullptr;
};

// Sets up the engine and makes the single call, but checks nothing: want and check are left to the
// caller. The tests outside the table therefore pass an empty name and want and make their own
// expectations.
void Run_Past(Engine& e, const PastRow& row) {
    e.AuxiliaryVerbs = kAuxiliaries;
    e.IrregularVerbs = kIrregular;
    Put_Words(e, row.target, row.source);
    e.WordClass = row.word_class;
    e.Tense = row.tense;
    // Has to come after the lists, words, class and tense are set, because rows overwrite them:
    // one replaces IrregularVerbs, another appends to it, others move SourceIndex or change a
    // separator.
    if (row.more) row.more(e);
    Make_Past_Form(e);
}

// One fixture serves all four lists of rows below; the name of the list is the prefix of the test
// name, so a failure shows which group of rules it belongs to.
class PastFormTable : public ::testing::TestWithParam<PastRow> {};

TEST_P(PastFormTable, RewritesTheVerbGroup) {
    const PastRow& row = GetParam();
    testing::TestEngine t;
    Run_Past(t.e, row);
    // TargetIndex is read after the call, so the expectation follows the current word wherever the
    // call leaves it.
    EXPECT_EQ(t.e.TargetWords[t.e.TargetIndex], row.want);
    if (row.check) row.check(t.e);
    // No rule leaves two blanks side by side inside a word group
    for (int k = 1; k <= t.e.TargetIndex; k += 2)
        EXPECT_EQ(InStr(t.e.TargetWords[k], "  "), 0) << k;
}

// Expects the given text on the word slot before the verb; the slot between them is the separator.
// The row needs at least two target words, since with one TargetIndex is 1 and the lookup would go
// to slot -1. The text is captured by value because the lambda outlives this function's parameter.
auto Before(std::string want) {
    return [want](const Engine& e) { EXPECT_EQ(e.TargetWords[e.TargetIndex - 2], want); };
}
// Used both where a rule changes the class, as when a capitalised phrase goes from 3 to 2, and
// where it must stay 3.
auto Class(int want) {
    return [want](const Engine& e) { EXPECT_EQ(e.WordClass, want); };
}
// Compares the whole PendingWord, so it also shows that words added to it are joined with one
// blank: "to" and "my" give "to my".
auto Pending(std::string want) {
    return [want](const Engine& e) { EXPECT_EQ(e.PendingWord, want); };
}

// These rules are mostly decided before the irregular list or the regular endings matter. Some
// ignore the tense: "be able" gives "was able" in tense 3 as well, and "deep-freeze" gives
// "deep-frozen" even in tense 1. Others conclude that the word is no verb and leave it: "USA",
// "top10", or "New York", which moves to class 2. A class 5 word counts as a participle, so
// "write" gives "written" although the tense is 1. After "would" or "let's" in PendingWord the
// plain form stays.
INSTANTIATE_TEST_SUITE_P(
    EntryAndFirstRules, PastFormTable,
    ::testing::Values(
        PastRow{"BePhraseSingular", {"be able"}, "was able"},
        PastRow{"BePhrasePlural",
                {"be able"},
                "were able",
                1,
                3,
                {"x", "teki"},
                [](Engine& e) { e.SubjectPlural = 1; }},
        PastRow{"BePhraseForEveryTense", {"be able"}, "was able", 3},
        PastRow{"ForceFeed", {"force-feed"}, "force-fed", 2},
        PastRow{"BreakParticiple", {"break"}, "broken", 2},
        PastRow{"BreakSimplePastFromTheList", {"break"}, "broke", 1},
        PastRow{"AdjectiveStandsAsParticiple", {"write"}, "written", 1, 5, {"x", "teki"}, nullptr, Class(3)},
        PastRow{"CapitalisedPhraseIsAName", {"New York"}, "New York", 1, 3, {"x", "teki"}, nullptr, Class(2)},
        PastRow{"CapitalsStay", {"USA"}, "USA"}, PastRow{"NumberStays", {"25"}, "25"},
        PastRow{"EndingInDigitStays", {"top10"}, "top10"},
        PastRow{"WordBeforeVerbLikeSurnameIsAFirstName",
                {"Matti"},
                "Matti",
                1,
                3,
                {"x", "Matti", "Laski"},
                [](Engine& e) {
                    // Put_Words made the last source word current, at slot 5. The rule looks at
                    // the word after the current one, so the position goes back to slot 3 while
                    // SourceLast stays 5, and the surname is still inside the sentence.
                    e.SourceIndex = 3;
                    // CurrentSourceWord is a field of its own and does not follow SourceIndex, so
                    // both must be moved together.
                    e.CurrentSourceWord = "Matti";
                },
                Class(1)},
        PastRow{"StaleSurnameAfterTheSentenceIsIgnored",
                {"walk"},
                "walked",
                1,
                3,
                {"x", "k\xE4veli"},
                [](Engine& e) { e.SourceWords[e.SourceLast + 2] = "Laski"; },
                Class(3)},
        PastRow{"VerbLikeSurname", {"counted"}, "Laski", 1, 3, {"x", "Laski"}, nullptr, Class(1)},
        PastRow{"PresentAuxiliaryBeforeParticiple",
                {"he", "is", "walk"},
                "walked",
                2,
                3,
                {"x", "teki"},
                nullptr,
                Before("has")},
        PastRow{"Control", {"control"}, "controlled"},
        PastRow{"AfterWouldPlainForm",
                {"walk"},
                "walk",
                1,
                3,
                {"x", "teki"},
                [](Engine& e) { e.PendingWord = "would"; }},
        PastRow{"AfterLetsPlainForm",
                {"walk"},
                "walk",
                1,
                3,
                {"x", "teki"},
                [](Engine& e) { e.PendingWord = "let's"; }},
        PastRow{"BracketMovesToTheSeparator",
                {"walk)"},
                "walked",
                1,
                3,
                {"x", "teki"},
                nullptr,
                [](const Engine& e) { EXPECT_EQ(e.SourceWords[e.SourceIndex + 1], ") "); }},
        PastRow{"PassiveAfterItHas",
                {"It has", "say"},
                "said",
                2,
                3,
                {"x", "sanottu"},
                nullptr,
                Before("it has been")},
        PastRow{"WhenTakesHad",
                {"walk"},
                "walked",
                1,
                3,
                {"x", "teki"},
                [](Engine& e) { e.PendingWord = "when he"; },
                Pending("when he had")},
        PastRow{"IsPhraseLosesIs", {"is open"}, "open"}, PastRow{"ArePhraseLosesAre", {"are ready"}, "ready"},
        PastRow{
            "CapitalArePhraseIsAName", {"Are ready"}, "Are ready", 1, 3, {"x", "teki"}, nullptr, Class(2)},
        PastRow{"Kidnap", {"kidnap"}, "kidnapped"},
        PastRow{"OverDriveTurnsRound", {"over drive"}, "drove over"},
        PastRow{"FootballIsNoVerb", {"football"}, "football"}, PastRow{"FitPhrase", {"fit in"}, "fitted in"},
        PastRow{"FreezeInEveryTense", {"deep-freeze"}, "deep-frozen", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// An auxiliary before a participle turns perfect inside its own slot: "he is" gives "he has" and
// "is not" gives "has not". It stays when PendingWord holds a word, when the source ends in
// "neen", or when the slot holds three words or one in "-ing". In tense 1 a "do" after its subject
// takes the past instead, so "they do" plus "walk" gives "they did" and "walk". For "lie" the
// entry key chooses between "lied" and "lay". In "have to behave" just the whole word "have" is
// replaced; a plain text replacement would also hit "behave".
INSTANTIATE_TEST_SUITE_P(
    AuxiliariesAndSpecialVerbs, PastFormTable,
    ::testing::Values(
        PastRow{"SubjectAndAuxiliaryKeepOneBlank",
                {"he is", "walk"},
                "walked",
                2,
                3,
                {"x", "teki"},
                nullptr,
                Before("he has")},
        PastRow{"PluralSubjectAndAuxiliary",
                {"they are", "walk"},
                "walked",
                2,
                3,
                {"x", "teki"},
                nullptr,
                Before("they have")},
        PastRow{"AuxiliaryAndNegation",
                {"is not", "walk"},
                "walked",
                2,
                3,
                {"x", "teki"},
                nullptr,
                Before("has not")},
        PastRow{"AuxiliaryAloneNeedsABlank",
                {"am", "walk"},
                "walked",
                2,
                3,
                {"x", "teki"},
                nullptr,
                Before("am")},
        PastRow{"ThreeWordsUnchanged",
                {"what is it", "walk"},
                "walked",
                2,
                3,
                {"x", "teki"},
                nullptr,
                Before("what is it")},
        PastRow{"NotWithPendingWord",
                {"he is", "walk"},
                "walked",
                2,
                3,
                {"x", "teki"},
                [](Engine& e) { e.PendingWord = "to"; },
                Before("he is")},
        PastRow{"NotAfterNeenSource",
                {"he is", "walk"},
                "walked",
                2,
                3,
                {"x", "tehneen"},
                nullptr,
                Before("he is")},
        PastRow{"NotAfterIngWord",
                {"going is", "walk"},
                "walked",
                2,
                3,
                {"x", "teki"},
                nullptr,
                Before("going is")},
        PastRow{
            "DoBecomesDid", {"they do", "walk"}, "walk", 1, 3, {"x", "teki"}, nullptr, Before("they did")},
        PastRow{
            "DoesBecomesDid", {"she does", "walk"}, "walk", 1, 3, {"x", "teki"}, nullptr, Before("she did")},
        PastRow{"AfterDidBaseFormEvenForParticiple", {"did he", "walk"}, "walk", 2},
        PastRow{
            "DoAloneChangesNothing", {"do", "walk"}, "walked", 1, 3, {"x", "teki"}, nullptr, Before("do")},
        PastRow{"AfterMust", {"must", "walk"}, "walk"}, PastRow{"PresentStays", {"walk"}, "walk", 0},
        PastRow{"HaveTo", {"have to"}, "had to"},
        PastRow{"HaveReplacedAsWordOnly", {"have to behave"}, "had to behave"},
        PastRow{"Have", {"have"}, "had"}, PastRow{"Cancel", {"cancel"}, "cancelled"},
        PastRow{"Travel", {"travel"}, "travelled"}, PastRow{"Cool", {"cool"}, "cooled"},
        PastRow{"OverstepInAnyTenseAndClass", {"overstep"}, "overstepped", 0, 1},
        PastRow{"OverstepPhraseOneBlank", {"overstep the mark"}, "overstepped the mark"},
        PastRow{"BeParticiple", {"be"}, "been", 3}, PastRow{"StrideSimplePast", {"stride"}, "strode", 1},
        PastRow{"StrideParticiple", {"stride"}, "stridden", 2}, PastRow{"Panic", {"panic"}, "panicked"},
        PastRow{"LieAsUntruth",
                {"lie"},
                "lied",
                1,
                3,
                {"x", "valehteli"},
                [](Engine& e) { e.CurrentEntryKey = "valehdella"; }},
        PastRow{"LieAsRecline",
                {"lie"},
                "lay",
                1,
                3,
                {"x", "makasi"},
                [](Engine& e) { e.CurrentEntryKey = "maata"; }},
        PastRow{"EquipWith", {"equip with"}, "equipped with"},
        PastRow{"PossessiveMovesToPendingWord",
                {"my own"},
                "owned",
                1,
                3,
                {"x", "omisti"},
                [](Engine& e) { e.PendingWord = "to"; },
                Pending("to my")},
        PastRow{"PossessiveMovedOffAnIsPhrase",
                {"his is done"},
                "has been done",
                2,
                3,
                {"x", "tehty"},
                nullptr,
                Pending("his")}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    AuxiliariesByPersonAndFixedForms, PastFormTable,
    ::testing::Values(
        PastRow{"GoPhraseSimplePast", {"go home"}, "went home", 1, 3, {"x", "meni"}},
        PastRow{"GoPhraseParticiple", {"go home"}, "gone home", 2, 3, {"x", "mennyt"}},
        PastRow{"HasGone", {"has gone"}, "had gone"}, PastRow{"HasTo", {"has to"}, "had to"},
        PastRow{"Visit", {"visit"}, "visited"}, PastRow{"CantStays", {"can't"}, "can't"},
        PastRow{"WouldStays", {"would"}, "would"}, PastRow{"DontStays", {"don't"}, "don't"},
        PastRow{"BeenStays", {"been"}, "been"}, PastRow{"GoneStays", {"gone"}, "gone"},
        PastRow{"AbleStays", {"able"}, "able"}, PastRow{"PastPhraseStays", {"was late"}, "was late"},
        PastRow{"InfinitiveStays", {"to stay"}, "to stay"}, PastRow{"NonVerbStays", {"walk"}, "walk", 1, 1},
        PastRow{"Be", {"be"}, "was"},
        PastRow{"BeAfterPluralSubject",
                {"be"},
                "were",
                1,
                3,
                {"x", "teki"},
                [](Engine& e) { e.AgreementPlural = 1; }},
        PastRow{"IsPhraseAfterPossessive", {"his is ready"}, "was ready"},
        PastRow{"IsPhraseAfterCoordinatedSubject",
                {"the cat and the dog", "their is ready"},
                "were ready",
                1,
                3,
                {"x", "teki"},
                nullptr,
                [](const Engine& e) { EXPECT_EQ(e.AgreementPlural, 1); }},
        PastRow{"ArePhraseAfterPossessive", {"his are ready"}, "were ready"},
        PastRow{"IsDonePerfect", {"his is done"}, "has been done", 2, 3, {"x", "tehty"}},
        PastRow{"IsDoneAfterNegation", {"has not", "his is done"}, "been done", 2, 3, {"x", "tehty"}},
        PastRow{"IsDoneEmptiesAuxiliaryBefore",
                {"was", "his is done"},
                "has been done",
                2,
                3,
                {"x", "tehty"},
                nullptr,
                Before("")},
        PastRow{"AreDonePerfect", {"his are done"}, "have been done", 2, 3, {"x", "tehty"}},
        PastRow{"WasHaveDone",
                {"was", "x", "his have done"},
                "done",
                2,
                3,
                {"x", "tehty"},
                nullptr,
                [](const Engine& e) { EXPECT_EQ(e.TargetWords[1], "had"); }},
        PastRow{"DontBecomesDidntWithActiveParticiple",
                {"I don't", "go"},
                "go",
                2,
                3,
                {"x", "mennyt"},
                [](Engine& e) { e.ClassCodes = "95"; },
                [](const Engine& e) {
                    // The past is now carried by the auxiliary on slot 1, which is found through
                    // its code "95".
                    EXPECT_EQ(e.TargetWords[1], "I didn't");
                    // The tense is cleared along with it; this is why the verb stays "go" and does
                    // not become "gone" after "didn't".
                    EXPECT_EQ(e.Tense, 0);
                }},
        PastRow{"DontWalkStopsAtAVerb",
                {"I don't", "sing", "go"},
                "gone",
                2,
                3,
                {"x", "mennyt"},
                [](Engine& e) {
                    e.ClassCodes = "9503";
                    // The shared list has no "go", and without an entry the row could not expect
                    // "gone". Appending is enough, because the list ends in "%" and the new entry
                    // brings its own "*".
                    e.IrregularVerbs += "*go#went,gone%";
                },
                [](const Engine& e) { EXPECT_EQ(e.TargetWords[1], "I don't"); }},
        PastRow{"NegativePluralPerfect",
                {"they", "don't", "come"},
                "come",
                2,
                3,
                {"x", "eiv\xE4t", "tulleet"},
                nullptr,
                Before("haven't")},
        PastRow{"PluralPerfectAtFirstWord",
                {"they", "are", "come"},
                "come",
                2,
                3,
                {"tulleet"},
                [](Engine& e) { e.LookupKey = "tulleet"; },
                Before("have")},
        PastRow{"ContractedBeFormByPerson",
                {"x", "I'm not", "come"},
                "come",
                2,
                3,
                {"x", "tullut"},
                [](Engine& e) { e.ClassCodes = "0995"; },
                Before("I haven't")},
        PastRow{"BeFormTypoReadAsYoure",
                {"x", "you're not", "come"},
                "come",
                2,
                3,
                {"x", "tullut"},
                [](Engine& e) { e.ClassCodes = "0995"; },
                Before("you haven't")},
        PastRow{"BeFormNotAcrossComma",
                {"x", "I'm not", "come"},
                "come",
                2,
                3,
                {"x", "tullut"},
                [](Engine& e) {
                    e.ClassCodes = "0995";
                    e.TargetWords[4] = ", ";
                },
                Before("I'm not")},
        PastRow{"BeFormOnlyForAuxiliaryCode",
                {"x", "I'm not", "come"},
                "come",
                2,
                3,
                {"x", "tullut"},
                [](Engine& e) { e.ClassCodes = "0929"; },
                Before("I'm not")},
        PastRow{"EmptySlotIsNoBeForm",
                {"are", "", "come"},
                "come",
                2,
                3,
                {"x", "tullut"},
                [](Engine& e) { e.ClassCodes = "9599"; },
                [](const Engine& e) {
                    // The slot right before the verb has no word in it, and it must not be filled
                    // with an auxiliary.
                    EXPECT_EQ(e.TargetWords[3], "");
                    // The auxiliary is found one word further back, through the code "95" of slot
                    // 1.
                    EXPECT_EQ(e.TargetWords[1], "have");
                }},
        PastRow{"PassiveParticipleIsHasBeen",
                {"is", "do"},
                "done",
                3,
                3,
                {"x", "tehty"},
                nullptr,
                Before("has been")},
        PastRow{"PassiveParticipleGetPhrase",
                {"is", "get paid"},
                "got paid",
                3,
                3,
                {"x", "tehty"},
                nullptr,
                Before("has")},
        PastRow{
            "WillBecomesWillBe", {"will", "see"}, "seen", 3, 3, {"x", "teki"}, nullptr, Before("will be")},
        PastRow{
            "WillStaysAtFirstSourceWord", {"will", "see"}, "seen", 3, 3, {"teki"}, nullptr, Before("will")}),
    [](const auto& info) { return std::string(info.param.name); });

// The last consonant is doubled in "stop", "rob" and "rev", but not after two vowels ("rain") nor
// for "x" and "w" ("fixed", "towed"). Longer words go by stress: "admitted" but "edited". A "y"
// after a consonant becomes "ied", after a vowel it stays. "knit" gives "knitted" although its
// list entry says "knit". A capitalised phrase is taken as a name, so the "Mow the lawn" rows need
// the possessive in front to reach the list. An entry without a comma leaves "mow" as it is and
// adds no regular ending either.
INSTANTIATE_TEST_SUITE_P(
    IrregularAndRegularForms, PastFormTable,
    ::testing::Values(PastRow{"Stop", {"stop"}, "stopped"}, PastRow{"Plan", {"plan"}, "planned"},
                      PastRow{"Strap", {"strap"}, "strapped"}, PastRow{"Rob", {"rob"}, "robbed"},
                      PastRow{"Rev", {"rev"}, "revved"}, PastRow{"Fix", {"fix"}, "fixed"},
                      PastRow{"Tow", {"tow"}, "towed"}, PastRow{"Rain", {"rain"}, "rained"},
                      PastRow{"Admit", {"admit"}, "admitted"}, PastRow{"Open", {"open"}, "opened"},
                      PastRow{"Edit", {"edit"}, "edited"}, PastRow{"Listen", {"listen"}, "listened"},
                      PastRow{"Patrol", {"patrol"}, "patrolled"}, PastRow{"Like", {"like"}, "liked"},
                      PastRow{"Die", {"die"}, "died"}, PastRow{"Cry", {"cry"}, "cried"},
                      PastRow{"Play", {"play"}, "played"}, PastRow{"LookAt", {"look at"}, "looked at"},
                      PastRow{"VisitFriends", {"visit friends"}, "visited friends"},
                      PastRow{"AuxiliaryPhraseStays", {"must go"}, "must go"},
                      PastRow{"FuturePassiveStays", {"will be seen"}, "will be seen"},
                      PastRow{"FirstWordEndingInDigitStays", {"mp3 download"}, "mp3 download"},
                      PastRow{"MowSimplePast", {"mow"}, "mowed", 1},
                      PastRow{"MowPassive", {"mow"}, "mown", 3}, PastRow{"CapitalMow", {"Mow"}, "mowed", 1},
                      PastRow{"MowTheLawnSimplePast", {"his Mow the lawn"}, "mowed the lawn", 1},
                      PastRow{"MowTheLawnPerfect", {"his Mow the lawn"}, "mown the lawn", 2},
                      PastRow{"MowTheLawnPassive", {"his Mow the lawn"}, "mown the lawn", 3},
                      PastRow{"CapitalPhraseNeverReachesTheList", {"Mow the lawn"}, "Mow the lawn", 1},
                      PastRow{"KnitInEveryTense", {"knit"}, "knitted", 2},
                      PastRow{"EntryWithoutFormsKeepsTheWord",
                              {"mow"},
                              "mow",
                              1,
                              3,
                              {"x", "teki"},
                              [](Engine& e) { e.IrregularVerbs = "*mow#mowed%"; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The verb is the first target word, so its tag is the first two characters of WordTags; Mid
// counts from 1.
TEST(WordFormsPast, TagsThePastAndThePassive) {
    testing::TestEngine t;
    Run_Past(t.e, PastRow{"", {"walk"}, ""});
    EXPECT_EQ(Mid(t.e.WordTags, 1, 2), "pt");
    // A second engine is needed: both calls are at source position 3, and the guard stored by the
    // first would stop the second.
    testing::TestEngine u;
    Run_Past(u.e, PastRow{"", {"walk"}, "", 3});
    EXPECT_EQ(Mid(u.e.WordTags, 1, 2), "pp");
}

// Here "now" stands between the auxiliary and the verb, so the slot just before the verb is no
// help and the auxiliary is looked up in ClassCodes. In "299508" the code "95" starts at character
// 3, and the code of word slot k starts at character k, so it belongs to "is" on slot 3.
TEST(WordFormsPast, FirstAuxiliaryOfTheSentenceTurnsPerfect) {
    testing::TestEngine t;
    Run_Past(t.e, PastRow{"", {"he", "is", "now", "walk"}, "", 2, 3, {"x", "mennyt"}, [](Engine& e) {
                              e.ClassCodes = "299508";
                          }});
    EXPECT_EQ(t.e.TargetWords[3], "has");
    // The code is overwritten in place, "95" by "88". The length stays the same, so the codes of
    // the words after it keep their positions.
    EXPECT_EQ(t.e.ClassCodes, "298808");
}

// The setup differs from the test before it in the auxiliary alone. "will" is left as it is, and
// then its code must stay "95" too.
TEST(WordFormsPast, FirstAuxiliaryWillStays) {
    testing::TestEngine t;
    Run_Past(t.e, PastRow{"", {"he", "will", "now", "walk"}, "", 2, 3, {"x", "mennyt"}, [](Engine& e) {
                              e.ClassCodes = "299508";
                          }});
    EXPECT_EQ(t.e.TargetWords[3], "will");
    EXPECT_EQ(t.e.ClassCodes, "299508");
}

// The words and codes are those of the case that gives "has"; a source word ending in "ssa" is
// enough to keep "is".
TEST(WordFormsPast, FirstAuxiliaryNotForInessiveSource) {
    testing::TestEngine t;
    Run_Past(t.e, PastRow{"", {"he", "is", "now", "walk"}, "", 2, 3, {"x", "talossa"}, [](Engine& e) {
                              e.ClassCodes = "299508";
                          }});
    EXPECT_EQ(t.e.TargetWords[3], "is");
}

// With the auxiliary right before the verb, the word still becomes "has", but the code stays "95".
// The change to "88" belongs to the search through ClassCodes, which finds nothing left to do
// here.
TEST(WordFormsPast, AuxiliaryAlreadyPerfectKeepsItsCode) {
    testing::TestEngine t;
    Run_Past(t.e, PastRow{"", {"he", "is", "walk"}, "", 2, 3, {"x", "mennyt"}, [](Engine& e) {
                              e.ClassCodes = "2995";
                          }});
    EXPECT_EQ(t.e.TargetWords[3], "has");
    EXPECT_EQ(t.e.ClassCodes, "2995");
}

TEST(WordFormsPast, FirstAuxiliaryFoundOnlyAtCodeBoundaries) {
    testing::TestEngine t;
    // Slot 1 "09", slot 3 "50", slot 5 "95": the "95" at characters 2 and 3 is no code
    Run_Past(t.e,
             PastRow{"", {"he", "now", "is", "really", "walk"}, "", 2, 3, {"x", "mennyt"}, [](Engine& e) {
                         e.ClassCodes = "09509508";
                     }});
    // A plain search for "95" in "09509508" hits character 2 first, across the codes of slots 1
    // and 3. Just hits at odd characters are codes, and the first of those is at character 5,
    // which is "is" on slot 5.
    EXPECT_EQ(t.e.TargetWords[5], "has");
    // Writing "88" at character 2 would have spoiled two codes at once; the change has to fall on
    // characters 5 and 6.
    EXPECT_EQ(t.e.ClassCodes, "09508808");
}

// The guard compares the source position and not the tense: a call at the same position is turned
// away even though Tense has gone from 1 to 2.
TEST(WordFormsPast, SecondCallAtSamePositionChangesNothing) {
    testing::TestEngine t;
    Engine& e = t.e;
    Run_Past(e, PastRow{"", {"walk"}, ""});
    ASSERT_EQ(e.TargetWords[1], "walked");
    // This is the source position, 3 for the second of two source words, and not the target slot,
    // which is 1.
    EXPECT_EQ(e.PastFormIndex, 3);
    EXPECT_EQ(e.PastFormTense, 1);
    // "break" has a list entry and would give "broken" in tense 2, so an unchanged word proves
    // that the second call did nothing.
    e.TargetWords[1] = "break";
    e.Tense = 2;
    Make_Past_Form(e);
    EXPECT_EQ(e.TargetWords[1], "break");
}

TEST(WordFormsPast, WordsAtSourcePositionsOneAndThreeGetTheirForms) {
    testing::TestEngine t;
    Engine& e = t.e;
    e.IrregularVerbs = kIrregular;
    // The sentence starts with the guard at 0, and only the past form itself stores positions in it
    e.PastFormIndex = 0;
    // The last argument makes the first source word current, so SourceIndex is 1 while SourceLast
    // is already 3. This shows that position 1 is not mistaken for one already handled when the
    // guard starts at 0.
    Put_Words(e, {"walk"}, {"k\xE4veli", "kirjoitettu"}, 1);
    e.WordClass = 3;
    e.Tense = 1;
    Make_Past_Form(e);
    EXPECT_EQ(e.TargetWords[1], "walked");
    // Moves on to source position 3 and adds the second target word. The guard now holds 1, so
    // "write" gets its form, and tense 3 takes the participle from the list.
    Put_Words(e, {"walked", "write"}, {"k\xE4veli", "kirjoitettu"}, 2);
    e.WordClass = 3;
    e.Tense = 3;
    Make_Past_Form(e);
    EXPECT_EQ(e.TargetWords[3], "written");
    // Both guard fields now describe the second call; the values of the first, 1 and 1, are
    // replaced and not kept beside them.
    EXPECT_EQ(e.PastFormIndex, 3);
    EXPECT_EQ(e.PastFormTense, 3);
}

} // namespace
} // namespace ombrix
