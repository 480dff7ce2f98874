// Second segment, second block: word choices, classes, tense marks, relative pronouns, slot
// repairs, the adjective reading and the verb after do/does/did.
#include "data/look_up.h"
#include "driver/driver.h"
#include "segment_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::segment_2::Apply_Word_Choice_And_Slot_Repair_Rules;

// clang-format off
TEST(SegmentWordChoice, FixedWordsAndClasses) {
    // A new class shows up in one of two places. If the block goes on, it is in `WordClass` and
    // the codes stay as they were, as for "has" with 95. If the block leaves, it is already
    // appended to the codes and `WordClass` keeps its old value, as for "is" with "95". Several
    // rows change a neighbour instead of the current word: "far" and "for" in slot 1, or the "of"
    // in source slot 3. The first row names word 4 because four English words stand against three
    // Finnish slots.
    Expect_Block(Apply_Word_Choice_And_Slot_Repair_Rules, {
        {"over before an adjective: kanssa, a postposition", "house big over window", {"talo", "iso", "ikkuna"},
         "0105", {}, {.target = {{"talo", "kanssa", "ikkuna"}}, .codes = "0161"}, 4},
        {"a -minen noun before of is complete", "learning of x", {"oppiminen"}, "", {},
         {.exit = Flow::Leave, .codes = "01"}, 1},
        {"the majority of: of read as from", "majority of voters", {"enemmist\xF6"}, "", {},
         {.word_class = 8, .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(3), "from"); }}, 1},
        {"has as on: an auxiliary", "has", {"on"}, "", {.word_class = 3}, {.word_class = 95}},
        {"is as on: the marker is", "is", {"on"}, "", {.word_class = 3},
         {.exit = Flow::Leave, .target = {{"is"}}, .codes = "95"}},
        {"a pronoun left in English", "it", {"it"}, "", {.word_class = 9}, {.word_class = 29}},
        {"he left in English records 29", "he", {"he"}, "", {.word_class = 29},
         {.exit = Flow::Leave, .codes = "29"}},
        {"after a pronoun: a clause with kun", "after he", {"j\xE4lkeen"}, "", {.word_class = 9},
         {.target = {{"j\xE4lkeen kun"}}, .word_class = 8}, 1},
        {"of: the link class", "of", {"of"}, "", {.word_class = 9}, {.word_class = 91}},
        {"plural visits: k\xE4ynti", "visits", {"vierailu"}, "", {.plural = 1}, {.target = {{"k\xE4ynti"}}}},
        {"have left in English: ovat", "have", {"have"}, "", {.word_class = 9},
         {.target = {{"ovat"}}, .word_class = 95}},
        {"a capital in the source", "Talo x", {"talo"}, "", {}, {.target = {{"Talo"}}}, 1},
        {"colons dropped", "x:", {"sana:"}, "", {}, {.target = {{"sana"}}}},
        {"WHO stays", "WHO", {"kuka"}, "", {.word_class = 9}, {.target = {{"WHO"}}, .word_class = 2}},
        {"for those: to", "for those", {"for", "noita"}, "90", {.word_class = 9}, {.target = {{"to", "noita"}}}},
        {"being: the word before it as a marker", "was being x", {"oli", "olla"}, "95", {.word_class = 3},
         {.exit = Flow::Leave, .target = {{"oli", "was"}}, .codes = "9595"}, 2},
        {"order after a noun: m\xE4\xE4r\xE4t\xE4", "x order", {"talo", "tilata"}, "01", {.word_class = 3},
         {.target = {{"talo", "m\xE4\xE4r\xE4t\xE4"}}}},
        {"far before a comparative: paljon", "far better", {"kaukana", "parempi"}, "05", {.word_class = 5},
         {.target = {{"paljon", "parempi"}}}},
        {"ihmisi\xE4: ihminen, plural", "people", {"ihmisi\xE4"}, "", {.word_class = 9},
         {.target = {{"ihminen"}}, .word_class = 1,
          .check = [](const Engine& e) { EXPECT_EQ(e.PluralFlag, 1); }}},
        {"would as voisi: olisi", "would", {"voisi"}, "", {.word_class = 9, .entry_key = "would"},
         {.target = {{"olisi"}}, .word_class = 64}},
        {"as before a noun: kun", "as child", {"as", "lapsi"}, "90", {},
         {.target = {{"kun", "lapsi"}}, .codes = "08"}},
        {"will as tulla: marked", "will", {"tulla"}, "", {.word_class = 3}, {.tag = "wl"}},
        {"a subject pronoun coded as a possessive gives no suffix", "He said yes",
         {"h\xE4n", "samainen", "kyll\xE4"}, "9805", {}, {}},
    });
}

TEST(SegmentWordChoice, TenseMarks) {
    // The auxiliary may stand further back: in "9509" the 95 belongs to slot 1, with another word
    // between it and the verb in slot 5. It must be a whole code, so "0959", which reads 09 and
    // 59, leaves the tense at 1. The two rows with code 03 show that the Finnish text before the
    // verb can also decide. After "olisi" the tense is already 2, and the form itself is built and
    // tagged p2 at slot 3.
    Expect_Block(Apply_Word_Choice_And_Slot_Repair_Rules, {
        {"a past verb after an auxiliary: the perfect", "has x went", {"on", "x", "menn\xE4"}, "9509",
         {.word_class = 3, .tense = 1}, {.tense = 2}},
        {"a 95 across two codes is no auxiliary", "x y went", {"x", "y", "menn\xE4"}, "0959",
         {.word_class = 3, .tense = 1}, {}},
        {"after ole", "x went", {"ei ole", "menn\xE4"}, "03", {.word_class = 3, .tense = 1}, {.tense = 2}},
        {"after ovat", "x went", {"ovat", "menn\xE4"}, "03", {.word_class = 3, .tense = 1}, {.tense = 2}},
        {"after olisi: the active past participle", "would gone", {"olisi", "menn\xE4"}, "64",
         {.word_class = 3, .tense = 2},
         {.exit = Flow::Leave, .target = {{"olisi", "mennyt"}}, .codes = "6403", .tag = "p2"}},
    });
}

TEST(SegmentWordChoice, RelativePronouns) {
    // The closing mark of the sentence separates the first two rows, which are otherwise the same.
    // In the last row the plural belongs to the current noun in slot 3, but the word that changes
    // is the one before it, in slot 1.
    Expect_Block(Apply_Word_Choice_And_Slot_Repair_Rules, {
        {"who in a statement: joka", "man who came .", {"mies", "kuka"}, "01", {.word_class = 9},
         {.target = {{"mies", "joka"}}}},
        {"who in a question: kuka kept", "man who came ?", {"mies", "kuka"}, "01", {.word_class = 9}, {}},
        {"which before was: joka", "which was", {"mik\xE4"}, "", {.word_class = 9}, {.target = {{"joka"}}}, 1},
        {"which before a plural noun first in the sentence: mitk\xE4", "which books", {"mik\xE4", "kirja"}, "09",
         {.plural = 1}, {.target = {{"mitk\xE4", "kirja"}}}},
    });
    // The number of the relative pronoun follows `SubjectPlural`, the state of the earlier
    // subject; the row gives the pronoun itself no plural.
    Expect_Segment_Block(Apply_Word_Choice_And_Slot_Repair_Rules, {
        {"who after a plural subject: jotka", "men who came .", {"mies", "kuka"}, "01", {.word_class = 9},
         {.target = {{"mies", "jotka"}}}},
    }, [](Engine& e) { e.SubjectPlural = 1; });
}

TEST(SegmentWordChoice, NamesAndSplitRenderings) {
    // Joining a name uses up English words but no Finnish slots: the source index goes from 1 to 5
    // while the target index stays at 1. Splitting does the opposite: "is" gets slot 3 and its own
    // code, so "0895" covers both slots. In the last row the codes end up empty because the joined
    // word is back in slot 1 and, as the block goes on, its own code is still to come.
    Expect_Block(Apply_Word_Choice_And_Slot_Repair_Rules, {
        {"an untranslated name and the capitalised words after it", "Tom Smith Jones went", {"Tom"}, "", {},
         {.target = {{"Tom Smith Jones"}}, .source_step = 4}, 1},
        {"a number stops the name", "Tom 5 went", {"Tom"}, "", {}, {}, 1},
        {"a rendering in on: the word, a separator, is", "x", {"t\xE4ss\xE4 on"}, "", {.word_class = 8},
         {.exit = Flow::Leave, .target = {{"t\xE4ss\xE4", "is"}}, .codes = "0895", .target_step = 2,
          .check = [](const Engine& e) { EXPECT_EQ(e.TargetWords.get(2), " "); }}},
        {"a noun after a -minen noun: its genitive before it", "learning language",
         {"oppiminen", "kieli"}, "01", {},
         {.target = {{"kielen oppiminen"}}, .codes = "", .target_step = -2}},
    });
}

TEST(SegmentWordChoice, VerbAfterDo) {
    // The verb replaces the auxiliary, so the auxiliary's code is replaced as well: "95" becomes
    // "03", and after "jotka" the codes "0995" become "0903". The auxiliary gives the tense of the
    // stem, "meni" for did and "mene" for does. In the last row the verb already has tense 1, so
    // it keeps its slot and only the perfect rule for a 95 before it applies, raising the tense to
    // 2.
    Expect_Block(Apply_Word_Choice_And_Slot_Repair_Rules, {
        {"did go: the past stem in the auxiliary's slot, coded 03", "did go", {"did", "menn\xE4"}, "95",
         {.word_class = 3}, {.exit = Flow::Leave, .target = {{"meni"}}, .codes = "03", .target_step = -2}},
        {"does go: the present stem", "does go", {"does", "menn\xE4"}, "95",
         {.word_class = 3}, {.exit = Flow::Leave, .target = {{"mene"}}, .codes = "03", .target_step = -2}},
        {"jotka before the auxiliary: the plural ending", "who did go", {"jotka", "did", "menn\xE4"}, "0995",
         {.word_class = 3},
         {.exit = Flow::Leave, .target = {{"jotka", "meniv\xE4t"}}, .codes = "0903", .target_step = -2}},
        {"a tensed verb is left alone", "did gone", {"did", "menn\xE4"}, "95", {.word_class = 3, .tense = 1},
         {.tense = 2}},
    });
    // The same input as the first row above gives "menivät" instead of "meni" once the subject is
    // plural, even with no "jotka" in the slots.
    Expect_Segment_Block(Apply_Word_Choice_And_Slot_Repair_Rules, {
        {"a plural subject: the plural ending", "did go", {"did", "menn\xE4"}, "95", {.word_class = 3},
         {.exit = Flow::Leave, .target = {{"meniv\xE4t"}}, .codes = "03", .target_step = -2}},
    }, [](Engine& e) { e.SubjectPlural = 1; });
}
// clang-format on

// "20 per cent of": the percentage in one slot, the index over "per cent", the "of" as "from".
TEST(SegmentWordChoice, PerCent) {
    ChainEngine t;
    t.Set_Up({"", "20 per of x", {"20"}, "", {.word_class = 2}, {}, 1});
    // `Put_Sentence` splits at blanks, so a token with a blank inside has to be put into its slot
    // afterwards.
    t.e.SourceWords.set(3, "per cent");
    ChainCall call;
    EXPECT_EQ(Apply_Word_Choice_And_Slot_Repair_Rules(t.e, call), Flow::GoOn);
    EXPECT_EQ(t.e.TargetWords.get(1), "20%");
    // Slot 3 is "per cent" itself; the "of" in slot 5 is still to be read.
    EXPECT_EQ(t.e.SourceIndex, 3);
    EXPECT_EQ(t.e.SourceWords.get(5), "from");
}

// The word one slot past its codes steps back; one slot short steps forward; odd codes lose their
// last character and an even index goes back to the odd slot.
TEST(SegmentWordChoice, SlotRepairs) {
    struct Row {
        const char* what;
        std::string codes;
        int target_index;
        std::string codes_after;
        int index_after;
        std::string slot_3;
    };
    // Before the current word is coded, its slot should be the code length plus one. With "01"
    // that is slot 3, so index 4 steps back; with "0101" it is slot 5, so index 4 steps forward.
    // "010" is cut to "01", which fits index 3 as it stands.
    const Row rows[] = {
        {"one past its codes", "01", 4, "01", 3, "talo"},
        {"one short of its codes", "0101", 4, "0101", 5, "x"},
        {"odd codes", "010", 3, "01", 3, "x"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ChainEngine t;
        t.Set_Up({"", "a b", {"a", "x"}, r.codes, {.word_class = 9}});
        t.e.TargetIndex = r.target_index;
        // Only a word in the even slot can show that the text moves along with the index: in the
        // first row "talo" replaces the "x" in slot 3, in the second "x" stays.
        if (r.target_index == 4) t.e.TargetWords.set(4, "talo");
        ChainCall call;
        Apply_Word_Choice_And_Slot_Repair_Rules(t.e, call);
        EXPECT_EQ(t.e.ClassCodes, r.codes_after);
        EXPECT_EQ(t.e.TargetIndex, r.index_after);
        EXPECT_EQ(t.e.TargetWords.get(3), r.slot_3);
    }
}

// A verb read from a plural noun at the sentence start takes the noun's sense in its place.
TEST(SegmentWordChoice, PluralNounReadAsVerb) {
    SegmentEngine t;
    t.Set_Up({"", "saws cut", {"sahata"}, "", {.word_class = 3, .plural = 1}, {}, 1});
    // `Set_Up` does not fill the lookup key. It is the singular "saw", while the sentence has
    // "saws".
    t.e.LookupKey = "saw";
    ChainCall call;
    Apply_Word_Choice_And_Slot_Repair_Rules(t.e, call);
    EXPECT_EQ(t.e.TargetWords.get(1), "saha");
    // The noun has to replace the verb in slot 1, not take a further slot.
    EXPECT_EQ(t.e.TargetIndex, 1);
    EXPECT_EQ(t.e.WordClass, 1);
}

/// The current word "light" looked up in the fixture dictionary: the noun "valo", its own line
/// with the adjective "kevyt".
void Look_Up_Light(SegmentEngine& t, const std::string& sentence) {
    t.Set_Up({"", sentence, {"x"}, "", {}, {}, 1});
    // The lookup writes its rendering to the slot after the index, so 0 makes it land in slot 1.
    t.e.TargetIndex = 0;
    t.e.LookupKey = "light";
    t.e.PreferNominalSense = 1;
    int cut = 0;
    std::string ending;
    Look_Up_Word(t.e, cut, ending);
    // A failed ASSERT returns from this helper only; the calling test still runs on.
    ASSERT_GT(t.e.WordFound, 0);
    // The class is set by hand so that the block starts from a noun, whatever class the lookup
    // left.
    t.e.WordClass = 1;
}

TEST(SegmentWordChoice, AdjectiveReadingFromTheWordsOwnLine) {
    SegmentEngine t;
    Look_Up_Light(t, "light rain");
    t.e.TargetWords.set(1, "valo");
    ChainCall call;
    Apply_Word_Choice_And_Slot_Repair_Rules(t.e, call);
    EXPECT_EQ(t.e.TargetWords.get(1), "kevyt");
    // Only the rendering changes; the word is still classed as a noun.
    EXPECT_EQ(t.e.WordClass, 1);
}

// A line that another word left (a look-ahead, or the word before) never replaces the word.
TEST(SegmentWordChoice, AdjectiveReadingIgnoresAnotherWordsLine) {
    SegmentEngine t;
    Look_Up_Light(t, "lamp rain");
    // The stored line is the one for "light", while the current English word is "lamp".
    t.e.TargetWords.set(1, "lamppu");
    ChainCall call;
    Apply_Word_Choice_And_Slot_Repair_Rules(t.e, call);
    EXPECT_EQ(t.e.TargetWords.get(1), "lamppu");
}

// The word start clears the line, so a word found without one reads none.
TEST(SegmentWordChoice, WordStartClearsTheDictionaryLine) {
    SegmentEngine t;
    Look_Up_Light(t, "light rain");
    // The index moves on to "rain", as at the start of the next word, while the line of "light" is
    // still stored.
    t.e.SourceIndex = 3;
    Reset_Word_State(t.e);
    EXPECT_EQ(t.e.DictionaryLine, "");
}

// A line whose adjective mark the entry walk cannot reach ends the walk without a change.
TEST(SegmentWordChoice, AdjectiveWalkIsBounded) {
    SegmentEngine t;
    t.Set_Up({"", "light rain", {"valo"}, "", {}, {}, 1});
    // The line begins with the current word, so it is not set aside as another word's. Reaching
    // the check below also shows that the walk came to an end.
    t.e.DictionaryLine = "light;1A::5";
    ChainCall call;
    Apply_Word_Choice_And_Slot_Repair_Rules(t.e, call);
    EXPECT_EQ(t.e.TargetWords.get(1), "valo");
}

} // namespace
} // namespace ombrix::testing
