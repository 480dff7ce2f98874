// Abbreviations and acronyms: listed ones expanded, unlisted ones in capitals, numbers passed
// through, and for an English target the colon case endings turned into a preposition or a
// genitive mark, the source word losing the ending with the key.
#include "late_rules_fixture.h"
#include "rules/common/analysers_fi/abbreviations.h"

#include <set>

namespace ombrix::testing {
namespace {

struct AbbreviationRow {
    const char* name;
    std::string token; // the word as typed
    LateOutcome want;
    std::string token_after; // S(0) afterwards
    std::string key_after;   // `LookupKey` afterwards
    std::string pending_in;  // `PendingWord` before the call
    std::string mode = "Ombrix_SE";
};

void ExpectAbbreviationRows(const std::vector<AbbreviationRow>& rows) {
    for (const AbbreviationRow& r : rows) {
        SCOPED_TRACE(r.name);
        LateEngine t;
        t.Put(r.token, {.source = {"iso", r.token}});
        t.e.ModeString = r.mode;
        t.e.PendingWord = r.pending_in;
        Translate_Finnish_Abbreviation(t.e);
        ExpectLate(t.Outcome(), r.want, 3);
        EXPECT_EQ(t.e.SourceWords.get(3), r.token_after);
        EXPECT_EQ(t.e.LookupKey, r.key_after);
        EXPECT_EQ(t.e.TargetIndex, r.want.found ? 3 : 2);
    }
}

TEST(AbbreviationTest, ColonEndingsForAnEnglishTarget) {
    ExpectAbbreviationRows({
        {"EU:ssa: in the EU",
         "EU:ssa",
         {.slot = "EU", .found = 1, .word_class = 2, .pending = "in"},
         "EU",
         "eu"},
        {"YK:n: the UN's", "YK:n", {.slot = "UN", .found = 1, .word_class = 2, .genitive = 1}, "YK", "yk"},
        {"F16:sta: the number with its preposition",
         "F16:sta",
         {.slot = "from F16", .found = 1, .word_class = 9, .pending = "from"},
         "F16",
         "f16"},
        {"EVAn",
         "EVAn",
         {.slot = "Finnish Business and Policy Forum", .found = 1, .word_class = 2, .genitive = 1},
         "EVAn",
         "evan"},
        {"EVA:n",
         "EVA:n",
         {.slot = "Finnish Business and Policy Forum", .found = 1, .word_class = 2, .genitive = 1},
         "EVA",
         "eva"},
        {"ABC:ta unlisted in capitals", "ABC:ta", {.slot = "ABC", .found = 1, .word_class = 2}, "ABC", "abc"},
        {"Tampere:ta: nothing, the bare word for the later rules", "Tampere:ta", {}, "Tampere", "tampere"},
        {"Tampere:ssa: unlisted with a preposition, in capitals",
         "Tampere:ssa",
         {.slot = "TAMPERE", .found = 1, .word_class = 2, .pending = "in"},
         "Tampere",
         "tampere"},
        {"tyksin: the hospital's",
         "tyksin",
         {.slot = "Turku University Hospital", .found = 1, .word_class = 2, .genitive = 1},
         "tyks",
         "tyks"},
        {"ABC:n:kin: two endings, the source word loses the later one only",
         "ABC:n:kin",
         {.slot = "ABC", .found = 1, .word_class = 2, .pending = "also", .genitive = 1},
         "ABC:n:k",
         "abc"},
        {"EU:n: four characters, only the genitive",
         "EU:n",
         {.slot = "EU", .found = 1, .word_class = 2, .genitive = 1},
         "EU",
         "eu"},
        {"ME:n: the world record's",
         "ME:n",
         {.slot = "World record", .found = 1, .word_class = 2, .genitive = 1},
         "ME",
         "me"},
        {"SE:n: the Finnish record's",
         "SE:n",
         {.slot = "Finnish record", .found = 1, .word_class = 2, .genitive = 1},
         "SE",
         "se"},
        {"USA:han",
         "USA:han",
         {.slot = "United States of America", .found = 1, .word_class = 2, .pending = "to"},
         "USA",
         "usa"},
    });
}

// A listed key with nothing to write counts as unlisted: no slot is advanced over stale text.
TEST(AbbreviationTest, ListedKeysWithoutTextWriteNoSlot) {
    ExpectAbbreviationRows({
        {"me:n in lower case", "me:n", {.genitive = 1}, "me", "me"},
        {"se:n in lower case", "se:n", {.genitive = 1}, "se", "se"},
        {"eva", "eva", {}, "eva", "eva"},
        {"ELAM:ssa, in capitals after its ending",
         "ELAM:ssa",
         {.slot = "ELAM", .found = 1, .word_class = 2, .pending = "in"},
         "ELAM",
         "elam"},
    });
}

TEST(AbbreviationTest, BothDirections) {
    ExpectAbbreviationRows({
        {"GPs for a Finnish target",
         "GPs",
         {.slot = "l\xE4\xE4k\xE4ri", .found = 1, .word_class = 1, .plural = 1},
         "GPs",
         "gps",
         "",
         "Ombrix_ES"},
        {"NI", "NI", {.slot = "Pohjois Irlanti", .found = 1, .word_class = 2}, "NI", "ni", "", "Ombrix_ES"},
        {"the English pronoun who is no abbreviation", "who", {}, "who", "who", "", "Ombrix_ES"},
        {"nor at the start of a sentence", "Who", {}, "Who", "who", "", "Ombrix_ES"},
        {"nor the English me", "Me", {}, "Me", "me", "", "Ombrix_ES"},
        {"WHO in capitals is",
         "WHO",
         {.slot = "WHO", .found = 1, .word_class = 2},
         "WHO",
         "who",
         "",
         "Ombrix_ES"},
        {"who in Finnish text is", "who", {.slot = "WHO", .found = 1, .word_class = 2}, "who", "who"},
        {"EU:ssa is not analysed for a Finnish target", "EU:ssa", {}, "EU:ssa", "eu:ssa", "", "Ombrix_ES"},
        {"a number in capitals",
         "abc123",
         {.slot = "ABC123", .found = 1, .word_class = 9},
         "abc123",
         "abc123",
         "",
         "Ombrix_ES"},
        {"fit in capitals", "fit", {.slot = "FIT", .found = 1, .word_class = 2}, "fit", "fit"},
        {"upin, the institute's",
         "upin",
         {.slot = "Finnish Institute of International Affairs", .found = 1, .word_class = 2, .genitive = 1},
         "upin",
         "upin"},
        {"any unlisted word with a pending word on entry: in capitals",
         "kissa",
         {.slot = "KISSA", .found = 1, .word_class = 2, .pending = "to"},
         "kissa",
         "kissa",
         "to"},
        {"an unlisted word", "kissa", {}, "kissa", "kissa"},
    });
}

TEST(AbbreviationTest, ClosingBracketGoesToTheSeparator) {
    LateEngine t;
    t.Put("kissa)", {.source = {"iso", "kissa)", "talo"}, .index = 2});
    Translate_Finnish_Abbreviation(t.e);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.LookupKey, "kissa");
    EXPECT_EQ(t.e.SourceWords.get(3), "kissa");
    EXPECT_EQ(t.e.SourceWords.get(4), ") ");
}

// The sentence's full stop in the separator stays after the bracket.
TEST(AbbreviationTest, ClosingBracketKeepsTheFullStopAfterIt) {
    LateEngine t;
    t.Put("kissa)", {.source = {"iso", "kissa)"}, .separator = "."});
    Translate_Finnish_Abbreviation(t.e);
    EXPECT_EQ(t.e.SourceWords.get(3), "kissa");
    EXPECT_EQ(t.e.SourceWords.get(4), ").");
}

// Every listed key is found once; the table holds no key twice.
TEST(AbbreviationTest, TableHoldsEachKeyOnce) {
    std::set<std::string_view> keys;
    for (const auto& a : abbreviations::kAbbreviations)
        EXPECT_TRUE(keys.insert(a.key).second) << a.key;
    for (const char* key : {"jhl", "cptpp", "tays", "cdu", "elam", "eva", "gps", "me", "se"})
        EXPECT_EQ(keys.count(key), 1u) << key;
}

// Every row is found by its key through the index, whatever the key's length: typed in lower
// case before an English target, a row writes its capitals or its text (a text bound to a capital
// initial stays unwritten), a row that writes nothing leaves the word unfound.
TEST(AbbreviationTest, EveryRowIsFoundByItsKey) {
    for (const abbreviations::Abbreviation& a : abbreviations::kAbbreviations) {
        const std::string key(a.key);
        if (key.empty() || (key.back() >= '0' && key.back() <= '9') || key.find(':') != std::string::npos ||
            key.find(')') != std::string::npos || key == "eva" || key == "tyksin")
            continue; // those are taken by the rules before the table
        SCOPED_TRACE(key);
        std::string want;
        if (a.writes == abbreviations::Writes::Capitals) want = UCase(key);
        if (a.writes == abbreviations::Writes::Expansion && (a.initial == 0 || a.initial == key[0]))
            want = std::string(a.text);
        LateEngine t;
        t.Put(key, {.source = {"iso", key}});
        t.e.ModeString = "Ombrix_SE";
        Translate_Finnish_Abbreviation(t.e);
        EXPECT_EQ(t.e.WordFound > 0, !want.empty());
        if (!want.empty()) {
            EXPECT_EQ(t.e.TargetWords.get(3), want);
        }
    }
}

} // namespace
} // namespace ombrix::testing
