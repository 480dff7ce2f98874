// The preposition of an adessive word: the previous preposition, a capital letter, the word's
// ending and its dictionary form, in that order, and the end of the choice at its first failure.
#include "base_forms_fixture.h"

namespace ombrix::testing {
namespace {

struct ChoiceRow {
    const char* name;
    std::vector<std::string> source; // the adessive word is the last unless `index` says
    int index = 0;
    std::string two_back = "x";   // the previous word's translation
    std::string previous_pending; // `PreviousPendingWord`
    std::string entry;            // `CurrentEntry`
    std::string entry_key;        // `CurrentEntryKey`
    std::string pending = "on";   // `PendingWord` on the call
    std::string want;             // `PendingWord` afterwards
};

/// The word's translation stands in the last target slot, as the adessive phrases leave it.
std::string Choose(const ChoiceRow& r, int cut = 0, std::string ending = "",
                   std::string* key_after = nullptr) {
    BaseFormEngine t;
    t.Place(r.source[static_cast<size_t>((r.index > 0 ? r.index : static_cast<int>(r.source.size())) - 1)],
            {.source = r.source, .index = r.index, .targets = {r.two_back, r.two_back, r.two_back}});
    t.e.TargetIndex += 1;
    t.e.TargetWords[t.e.TargetIndex] = "word";
    t.e.WordFound = 1;
    t.e.PreviousPendingWord = r.previous_pending;
    t.e.CurrentEntry = r.entry;
    t.e.CurrentEntryKey = r.entry_key;
    t.e.PendingWord = r.pending;
    Choose_Preposition_For_Adessive(t.e, cut, ending);
    if (key_after != nullptr) *key_after = t.e.LookupKey;
    return t.e.PendingWord;
}

TEST(AdessivePrepositionTest, EarlyChoicesFromContext) {
    const ChoiceRow rows[] = {
        {.name = "olevan after the word keeps what stands",
         .source = {"se", "Helsingill\xE4", "olevan"},
         .index = 2,
         .want = "on"},
        {.name = "a capitalised word inside the sentence: in",
         .source = {"se", "Helsingill\xE4"},
         .want = "in"},
        {.name = "a capitalised first word goes through the rules", .source = {"Talolla"}, .want = "on"},
        {.name = "a preposition other than on stays",
         .source = {"se", "autoilla"},
         .previous_pending = "by",
         .pending = "with",
         .want = "with"},
        {.name = "the previous translation starts with by",
         .source = {"se", "talolla"},
         .two_back = "by car",
         .want = "by"},
        {.name = "the previous preposition by",
         .source = {"se", "talolla"},
         .previous_pending = "by",
         .want = "by"},
        {.name = "the previous preposition on",
         .source = {"se", "autoilla"},
         .previous_pending = "on",
         .want = "on"},
        {.name = "the previous preposition in after another adessive",
         .source = {"isolla", "talolla"},
         .previous_pending = "in",
         .want = "in"},
        {.name = "the previous preposition in after another word",
         .source = {"iso", "talolla"},
         .previous_pending = "in",
         .want = "on"},
        {.name = "with carries over when no ending decides",
         .source = {"se", "talolla"},
         .previous_pending = "with",
         .want = "with"},
        {.name = "with gives way to a road ending",
         .source = {"se", "teill\xE4"},
         .previous_pending = "with",
         .want = "on"},
        {.name = "a lake in the entry",
         .source = {"se", "rannalla"},
         .entry = "j\xE4rvi{1}lake",
         .want = "in"},
    };
    for (const ChoiceRow& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Choose(r), r.want);
    }
}

TEST(AdessivePrepositionTest, EndingsAndDictionaryFormInOrder) {
    const ChoiceRow rows[] = {
        {.name = "a season", .source = {"se", "kaudella"}, .want = "in"},
        {.name = "roads", .source = {"se", "teill\xE4"}, .want = "on"},
        {.name = "waters", .source = {"se", "vesill\xE4"}, .want = "in"},
        {.name = "areas", .source = {"se", "alueilla"}, .want = "in"},
        {.name = "the world", .source = {"se", "maailmalla"}, .want = "in"},
        {.name = "a way", .source = {"se", "tavalla"}, .want = "by"},
        {.name = "a sea is tested before the instrument endings",
         .source = {"se", "it\xE4merell\xE4"},
         .entry_key = "it\xE4meri",
         .want = "in"},
        {.name = "the same ending without the sea: with",
         .source = {"se", "kyn\xE4rell\xE4"},
         .entry_key = "kyn\xE4r\xE4",
         .want = "with"},
        {.name = "plural instruments", .source = {"se", "autoilla"}, .entry_key = "auto", .want = "with"},
        {.name = "-kolla", .source = {"se", "tikolla"}, .want = "by"},
        {.name = "an open place that Finnish is on: in", .source = {"se", "pihalla"}, .entry_key = "piha", .want = "in"},
        {.name = "a surface that is no open place keeps on",
         .source = {"se", "p\xF6yd\xE4ll\xE4"},
         .entry_key = "p\xF6yt\xE4",
         .want = "on"},
        {.name = "no rule: on", .source = {"se", "talolla"}, .want = "on"},
    };
    for (const ChoiceRow& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Choose(r), r.want);
    }
}

// `Cut` and `Ending` change the key while the choice is made; only a choice that runs to its end
// puts the key back.
TEST(AdessivePrepositionTest, KeyIsPutBackOnlyAtTheEnd) {
    std::string key;
    EXPECT_EQ(Choose({.name = "no early choice", .source = {"se", "talolla"}, .want = "on"}, 2, "x", &key),
              "on");
    EXPECT_EQ(key, "talolla");
    EXPECT_EQ(
        Choose(
            {.name = "chosen from the previous word", .source = {"se", "talolla"}, .previous_pending = "by"},
            2, "x", &key),
        "by");
    EXPECT_EQ(key, "talolx");
}

// The choice has no skipping of its own: its first failing statement ends it with what it chose
// so far. At the first word of a sentence a carried-over "in" makes it read the word before,
// which is not there; the instrument ending "-oilla" is never reached.
TEST(AdessivePrepositionTest, FailingStatementEndsTheChoice) {
    EXPECT_EQ(Choose({.name = "no word before the first",
                      .source = {"autoilla", "on"},
                      .index = 1,
                      .previous_pending = "in"}),
              "on");
    std::string key;
    EXPECT_EQ(Choose({.name = "a cut longer than the key", .source = {"se", "autoilla"}}, 20, "x", &key),
              "on");
    EXPECT_EQ(key, "autoilla");
    EXPECT_EQ(Choose({.name = "the same word later in the sentence",
                      .source = {"se", "autoilla"},
                      .previous_pending = "in"}),
              "with");
}

} // namespace
} // namespace ombrix::testing
