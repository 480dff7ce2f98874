// The third block's second half: noun groups, genitive chains and participles.
#include "block_rows.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Tries the block Noun_Groups_Genitive_Chains_And_Participles on nouns that follow a numeral,
// "many", a verb or the first half of a coordination. A noun is either joined into the slot before
// it, with the codes cut to match, or keeps its slot and changes its number or article. The group
// can also set SubjectPlural, which the last test feeds back in to turn a following "is" into
// "are".
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlockRows(stage_1::Noun_Groups_Genitive_Chains_And_Participles, rows);
}

// A join leaves fewer slots, so codes have to go as well: "5", "and", "6" start with "0588" and
// end as one slot with "05". In the numeral row 05 gives way to 01 and the tag Nu is blanked,
// because "3 books" now acts as a noun and no longer as a bare number.
TEST(Stage1NounGroupsTest, NumbersClockTimesAndCoordination) {
    // In the hyphen rows the "- " after "koira" is at source slot 4. When "ja" comes next the
    // wanted source position is 5, its own place, so the "and" already written is not produced
    // again.
    Expect({
        {"a numeral and its noun: one plural group coded 01",
         {.source = {"3", "kirjaa"}, .english = {"3", "book"}, .codes = "05", .tags = {{1, "Nu"}}},
         "3 books",
         "01",
         true,
         1,
         {},
         {{1, "  "}}},
        {"two numbers over \"and\": one slot, only the code of \"and\" goes",
         {.source = {"5", "ja", "6"},
          .english = {"5", "and", "6"},
          .codes = "0588",
          .tags = {{1, "Nu"}},
          .word_class = 5},
         "5 and 6",
         "05",
         true,
         1},
        {"\"after\" goes before a clock time",
         {.source = {"viiden", "j\xE4lkeen"},
          .english = {"5 o' clock", "after"},
          .codes = "05",
          .word_class = 8},
         "after 5 o' clock",
         "05",
         true,
         1},
        {"the first part of a hyphenated coordination with \"ja\"",
         {.source = {"iso", "koira", "ja", "kissa"},
          .index = 2,
          .english = {"big", "dog"},
          .codes = "01",
          .source_slots = {{4, "- "}}},
         "dog and",
         "0101",
         true,
         0,
         {},
         {},
         5},
        {"without \"ja\" only the code",
         {.source = {"iso", "koira", "kissa"},
          .index = 2,
          .english = {"big", "dog"},
          .codes = "01",
          .source_slots = {{4, "- "}}},
         "dog",
         "0101",
         true},
    });
}

// A noun that ends the clause after its verb takes "the", but for an amount of a mass noun and
// a name or a language.
TEST(Stage1NounGroupsTest, TheNounEndingAClauseAfterItsVerb) {
    // The full stop in source slot 4 and the verb's 03 are the same in all rows, so only the kind
    // of noun decides. The case ending is no help: "kirjaa" and "kahvia" are both partitives,
    // which is why the rows give the base forms "kirja" and "kahvi" as entry_key.
    Expect({
        {"a countable noun: the",
         {.source = {"luen", "kirjaa"}, .english = {"i read", "book"}, .codes = "03", .entry_key = "kirja",
          .source_slots = {{4, "."}}},
         "the book",
         "0301",
         true},
        {"a mass noun's partitive: no article",
         {.source = {"juon", "kahvia"}, .english = {"i drink", "coffee"}, .codes = "03", .entry_key = "kahvi",
          .source_slots = {{4, "."}}},
         "coffee",
         "0301",
         true},
        {"a language: no article",
         {.source = {"puhun", "suomea"}, .english = {"i speak", "Finnish"}, .codes = "03", .entry_key = "suomi",
          .source_slots = {{4, "."}}},
         "Finnish",
         "0301",
         true},
        {"an abbreviation keeps it",
         {.source = {"on", "EU"}, .english = {"is", "EU"}, .codes = "03", .word_class = 2,
          .source_slots = {{4, "."}}},
         "the EU",
         "0301",
         true},
    });
}

// "many" of moni or monta counts a noun that Finnish keeps in the singular.
TEST(Stage1NounGroupsTest, ManyBeforeASingularNoun) {
    const auto subject_plural = [](int want) {
        // The wanted number is captured by value, because the returned check runs after this call
        // has ended and a reference would dangle.
        return [want](const Engine& e) { EXPECT_EQ(e.SubjectPlural, want); };
    };
    // The counted noun is a subject only when no verb stands before it: after "bought"
    // SubjectPlural stays 0, while "moni koulu" at the start sets it to 1. The last row has the
    // same English "many" and the same 88 as "moni", so the rule has to look at the Finnish word.
    Expect({
        {"monta kirjaa: the plural, no subject after a verb",
         {.source = {"osti", "monta", "kirjaa"}, .english = {"bought", "many", "book"}, .codes = "2988"},
         "books",
         "2988",
         false,
         0, {}, {}, 0, -1, -1, -1, "", false, nullptr, subject_plural(0)},
        {"moni koulu opening the sentence: the plural subject",
         {.source = {"moni", "koulu"}, .english = {"many", "school"}, .codes = "88"},
         "schools",
         "88",
         false,
         0, {}, {}, 0, -1, -1, -1, "", false, nullptr, subject_plural(1)},
        {"moni lapsi: children, though the plural former keeps lapsi singular",
         {.source = {"moni", "lapsi"}, .english = {"many", "child"}, .codes = "88"},
         "children",
         "88",
         false},
        {"after the preposition of the case: monessa maassa",
         {.source = {"asui", "monessa", "maassa"}, .english = {"lived", "in many", "country"}, .codes = "2905"},
         "countries",
         "2905",
         false},
        {"\"many\" of another word keeps the noun as it is",
         {.source = {"paljon", "kirjaa"}, .english = {"many", "book"}, .codes = "88"},
         "book",
         "88",
         false},
    });
}

// Replacing every "is " would also hit the end of "his " and turn "is his book" into "are hare
// book"; only the start of the text may change.
TEST(Stage1NounGroupsTest, AgreementWithAPluralSubject) {
    Expect({
        {"only the leading \"is \" becomes \"are \"",
         {.source = {"talo", "kirja"},
          .english = {"house", "is his book"},
          .codes = "01",
          .word_class = 8,
          .subject_plural = 1},
         "are his book",
         "01",
         false},
    });
}

} // namespace
} // namespace ombrix::testing
