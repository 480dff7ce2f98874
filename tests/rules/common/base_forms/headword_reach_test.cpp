// How far the headwords of a bucket reach into a key, against a scan of the headwords; the
// look-ups it shows to miss told apart from those that might find; the state such a look-up
// leaves without its search against the look-up's own, and the base-form searches that skip the
// candidates it rules out against the same searches outside a run, where nothing is skipped.
#include "base_forms_fixture.h"

#include "data/dictionary.h"
#include "data/look_up.h"
#include "rules/common/base_forms/headword_reach.h"

#include <algorithm>
#include <vector>

namespace ombrix::testing {
namespace {

using base_forms::Headword_Reach;
using base_forms::Look_Up_Cannot_Find;
using base_forms::Look_Up_Unless_Missed;

const std::vector<FixtureHeadword>& ReachWords() {
    static const std::vector<FixtureHeadword> words = BaseFormWordsWith({
        {"kala", {{"fish", 1}}},
        {"kalastaa", {{"fish", 3}}},
        {"kalastaja", {{"fisherman", 1}}},
        {"kalastajakyl\xE4", {{"fishing village", 1}}},
        {"kivi", {{"stone", 1}}},
        {"iso kala", {{"big fish", 1}}},
    });
    return words;
}

/// The plain answer: the longest beginning of the key, three characters or more, that a
/// headword begins with (every line of a bucket begins with its three letters); 2 for none.
int Scanned_Reach(std::string_view key) {
    int best = 2;
    for (const FixtureHeadword& w : ReachWords()) {
        const std::string_view h = w.headword;
        size_t common = 0;
        while (common < h.size() && common < key.size() && h[common] == key[common])
            ++common;
        if (common >= 3) best = std::max(best, static_cast<int>(common));
    }
    return best;
}

/// An engine in a translation run whose current bucket is the one a look-up of `primed` fetched.
struct ReachEngine : BaseFormEngine {
    explicit ReachEngine(const std::string& primed = "", unsigned run = 1) : BaseFormEngine(ReachWords()) {
        e.FixedListsRun = run;
        if (!primed.empty()) Prime(primed);
    }
    void Prime(const std::string& key) {
        e.LookupKey = key;
        e.TargetIndex = 4;
        int cut = 0;
        std::string ending;
        Look_Up_Word(e, cut, ending);
    }
};

TEST(HeadwordReach, IsTheLongestBeginningAHeadwordShares) {
    const char* const keys[] = {
        "kala",         // a headword
        "kalat",        // a headword and one more letter
        "kalastaja",    // a headword that begins a longer one
        "kalastajalla", // past both
        "kalastajakyl\xE4\xE4n",
        "kalastamme", // two headwords share its beginning
        "kalx",       // only the bucket's letters
        "talossa",
        "kirjoitin", // a verb's beginning
        "xyzzy",     // no bucket for its letters
        "kaz",       // three letters, no line begins so
        "iso",       // a headword of three letters, which begins a word group
        "iso k",     // a blank: not told
        // Where the key falls among the headwords in their order.
        "kaaa",       // before every headword of its bucket
        "kal",        // three letters that several headwords begin with
        "kalastaj",   // the headword after it shares more than the one before
        "kalastajax", // the headword before it shares more than the one after
        "kalb",       // between two headwords that share only the bucket's letters with it
        "kiviz",      // after the bucket's last headword
    };
    for (const char* key : keys) {
        ReachEngine t(key);
        const int want = std::string_view(key).find(' ') != std::string_view::npos ? -1 : Scanned_Reach(key);
        // The one search of the index that tells it, with the key's bucket current: the scan's
        // longest beginning, or less than the bucket's three letters.
        if (want >= 3)
            EXPECT_EQ(Bucket_Longest_Line_Start(t.e, key), want) << key;
        else if (want == 2)
            EXPECT_LT(Bucket_Longest_Line_Start(t.e, key), 3) << key;
        EXPECT_EQ(Headword_Reach(t.e, key), want) << key;
        // Asked again, from what the run keeps, with another bucket current.
        t.Prime("vene");
        EXPECT_EQ(Headword_Reach(t.e, key), want) << key << " kept";
    }
}

TEST(HeadwordReach, IsToldOnlyWhereItCanBe) {
    struct Row {
        const char* name;
        unsigned run;
        const char* primed;
        const char* asked_before; // asked first, with its own bucket current
        const char* key;
        int want;
    };
    const Row rows[] = {
        {"outside a run", 0, "kalastajalla", "", "kalastajalla", -1},
        {"two letters", 1, "ka", "", "ka", -1},
        {"a semicolon", 1, "kal;a", "", "kal;a", -1},
        {"another bucket, nothing kept", 1, "talo", "", "kalastajalla", -1},
        {"another bucket, a kept key beginning as this one past its reach", 1, "talo", "kalxyz", "kalxab", 3},
        {"another bucket, a kept key of no bucket", 1, "talo", "xyzzy", "xyzab", 2},
        {"another bucket, a kept key beginning as this one within its reach", 1, "talo", "kalastajalla",
         "kalastamme", -1},
        {"the bucket current, a kept key tells the beginning", 1, "kalastajat", "kalastajalla", "kalastajat",
         9},
        {"a kept headword that begins this key, the bucket current", 1, "kalastajat", "kala", "kalastajat",
         9},
        {"a kept headword that begins this key, another bucket", 1, "talo", "kala", "kalastajat", -1},
        {"another bucket, a kept key that begins with this one within its reach", 1, "talo", "kalastajalla",
         "kalast", 6},
        {"a kept key of another run", 2, "talo", "kalxyz", "kalxab", -1},
    };
    for (const Row& row : rows) {
        ReachEngine t("", 1);
        if (*row.asked_before) {
            t.Prime(row.asked_before);
            ASSERT_GE(Headword_Reach(t.e, row.asked_before), 2) << row.name;
        }
        t.e.FixedListsRun = row.run;
        t.Prime(row.primed);
        EXPECT_EQ(Headword_Reach(t.e, row.key), row.want) << row.name;
    }
}

TEST(HeadwordReach, KeysAskedAgainInTurnKeepTheirOwnReach) {
    // An analysis asks a word and the stems it cuts from it in turn; each key asked again, from
    // any place of what the run keeps, gives its own reach, while a key no longer kept is not
    // told with another bucket current.
    constexpr int kScanned = -2; // the reach a scan of the headwords gives
    struct Row {
        const char* name;
        std::vector<const char*> asked; // in order, each with its own bucket current
        const char* primed;             // the bucket current when `key` is asked again
        const char* key;
        int want;
    };
    const Row rows[] = {
        {"the key asked last", {"kalastajalla", "kalx"}, "vene", "kalx", kScanned},
        {"the key asked before last", {"kalastajalla", "kalx"}, "vene", "kalastajalla", kScanned},
        {"the oldest of four kept", {"kalastajakyl\xE4\xE4n", "kivikko", "kalat", "kaz"}, "vene",
         "kalastajakyl\xE4\xE4n", kScanned},
        {"one of four, a longer one kept after it", {"kalastaj", "kalastajalla", "kivet", "kalx"}, "vene",
         "kalastaj", kScanned},
        {"one of four, a shorter one kept after it", {"kalastajalla", "kalastaj", "kivet", "kalx"}, "vene",
         "kalastajalla", kScanned},
        {"a key of no bucket line, among others", {"kaz", "kalastajat", "kivi"}, "vene", "kaz", kScanned},
        // Four keys of other buckets, each kept (a key of the same bucket may be told from another
        // without being kept).
        {"pushed out by four others, its bucket current",
         {"kalastajat", "talossa", "venematka", "kivikko", "xyzzy"}, "kalastajat", "kalastajat", kScanned},
        {"pushed out by four others, another bucket", {"kalastajat", "talossa", "venematka", "kivikko", "xyzzy"},
         "vene", "kalastajat", -1},
        // A key told by a kept one past that one's reach is kept in its turn and tells what its
        // teller told: asked again once the teller is pushed out, with another bucket current,
        // both are told their own reach.
        {"told past a kept reach, the teller pushed out",
         {"kalastajalla", "kalastajalx", "talossa", "venematka", "kivikko"}, "vene", "kalastajalx", kScanned},
        {"the teller pushed out, told by the key it told",
         {"kalastajalla", "kalastajalx", "talossa", "venematka", "kivikko"}, "vene", "kalastajalla", kScanned},
        {"told past a kept reach, shorter than the teller",
         {"kalastajxyz", "kalastajx", "talossa", "venematka", "kivikko"}, "vene", "kalastajx", kScanned},
        {"told past a kept reach, pushed out itself",
         {"kalastajalla", "kalastajalx", "talossa", "venematka", "kivikko", "xyzzy"}, "vene", "kalastajalx", -1},
        {"a blank, never kept", {"kala", "kalat"}, "kala", "iso kala", -1},
    };
    for (const Row& row : rows) {
        ReachEngine t;
        for (const char* key : row.asked) {
            t.Prime(key);
            ASSERT_EQ(Headword_Reach(t.e, key), Scanned_Reach(key)) << row.name << ": " << key;
        }
        t.Prime(row.primed);
        const int want = row.want == kScanned ? Scanned_Reach(row.key) : row.want;
        EXPECT_EQ(Headword_Reach(t.e, row.key), want) << row.name;
        // Asked once more it gives the same.
        EXPECT_EQ(Headword_Reach(t.e, row.key), want) << row.name << " again";
    }
}

// ---------------------------------------------------------------------------------------------
// The look-ups.

struct LookUpRow {
    const char* name;
    const char* key;
    int cut;
    const char* ending;
    bool cannot_find;
    const char* primed = nullptr; // the bucket current before the look-up; nullptr: the key's
    const char* pairs = "";
    const char* mode = "Ombrix_SE";
    unsigned run = 1;
    const char* typed = nullptr; // the source word as typed; nullptr: the key
    int single_word_mode = 0;
};

const LookUpRow kLookUps[] = {
    {"a stem past the reach", "kalastajalla", 2, "", true},
    {"the stem a headword", "kalastajalla", 3, "", false},
    {"the stem a headword's beginning", "kalastajalla", 5, "", false},
    {"an ending after a stem past the reach", "kalastajxien", 3, "a", true},
    {"an ending that makes a headword", "kalastajiin", 3, "a", false},
    {"an ending of the other harmony", "kalastajiin", 3, "\xE4", false},
    {"the ending \"0\"", "kalastajalla", 2, "0", true},
    {"a cut leaving two letters", "kalat", 3, "", false},
    {"a cut longer than the key", "kala", 5, "", false},
    {"a negative cut", "kalastajalla", -1, "", false},
    {"no bucket for the letters", "xyzzya", 1, "", true},
    {"a word pair for the text", "kalastajalla", 2, "", false, nullptr, "x\nkalastajal{1}fisherman's\r\n"},
    {"a word pair after a CR", "kalastajalla", 2, "", false, nullptr, "x\rkalastajal{1}fisherman's\r"},
    {"a word pair for the other harmony", "kalastajxien", 3, "a", false, nullptr, "x\nkalastajx\xE4{1}f\r\n"},
    {"other word pairs", "kalastajalla", 2, "", true, nullptr, "x\nkalastajat{1}fishermen\r\n"},
    {"a fixed name", "linus", 1, "", false},
    {"a surname typed with its capital", "kivi", 0, "", false, nullptr, "", "Ombrix_SE", 1, "Kivi"},
    {"mui", "muita", 2, "", false},
    {"jao", "jaon", 1, "", false},
    {"an English source", "kalastajalla", 2, "", false, nullptr, "", "Ombrix_ES"},
    {"a word group", "iso kalat", 1, "", false},
    {"outside a run", "kalastajalla", 2, "", false, nullptr, "", "Ombrix_SE", 0},
    {"another bucket current, the key not asked before", "kalastajalla", 2, "", false, "talo"},
    {"a single-word run", "kalastajalla", 2, "", true, nullptr, "", "Ombrix_SE", 1, nullptr, 1},
};

struct LookUpState {
    int WordFound, TargetIndex, WordClass, PreferVerbSense, PreferNominalSense, BucketNumber;
    std::string CurrentEntry, LookupText, BucketKey, BucketLanguage, Bucket, Written;
    int yields;
    bool operator==(const LookUpState&) const = default;
};

LookUpState Take(ReachEngine& t) {
    const Engine& e = t.e;
    return {e.WordFound,          e.TargetIndex,    e.WordClass,         e.PreferVerbSense,
            e.PreferNominalSense, e.BucketNumber,   e.CurrentEntry,      e.LookupText,
            e.BucketKey,          e.BucketLanguage, e.DictBucket.get(1), e.TargetWords.get(e.TargetIndex),
            t.rt.yields};
}

/// A find of another word standing in the state a look-up overwrites, and no yield counted yet.
void Mark_Earlier_Find(ReachEngine& t) {
    Engine& e = t.e;
    e.TargetIndex = 3;
    e.WordFound = 7;
    e.WordClass = 4;
    e.CurrentEntry = "kept";
    e.LookupText = "kept";
    t.rt.yields = 0;
}

/// The engine as the row has it just before the look-up: the key's bucket (or the primed one)
/// current, a find of another word standing in the state the look-up overwrites.
void Prepare(ReachEngine& t, const LookUpRow& row) {
    Engine& e = t.e;
    t.SetMode(row.mode);
    t.Place(row.key, {.source = {"John's", row.typed ? row.typed : row.key}, .index = 2});
    t.Prime(row.primed ? row.primed : row.key);
    e.TextParts.set(2, row.pairs);
    e.FixedListsRun = row.run;
    e.SingleWordMode = row.single_word_mode;
    e.LookupKey = row.key;
    e.PreferVerbSense = 0;
    e.PreferNominalSense = 0;
    Mark_Earlier_Find(t);
}

TEST(HeadwordReach, LookUpsThatCanOnlyMissAreToldApart) {
    for (const LookUpRow& row : kLookUps) {
        ReachEngine t;
        Prepare(t, row);
        EXPECT_EQ(Look_Up_Cannot_Find(t.e, row.cut, row.ending), row.cannot_find) << row.name;
    }
}

TEST(HeadwordReach, ALookUpNotMadeLeavesWhatTheLookUpLeaves) {
    for (const LookUpRow& row : kLookUps) {
        ReachEngine looked;
        Prepare(looked, row);
        int cut = row.cut;
        std::string ending = row.ending;
        Look_Up_Word(looked.e, cut, ending);
        if (row.cannot_find) { EXPECT_EQ(looked.e.WordFound, 0) << row.name; }

        ReachEngine fast;
        Prepare(fast, row);
        Look_Up_Unless_Missed(fast.e, row.cut, row.ending);
        EXPECT_TRUE(Take(fast) == Take(looked)) << row.name;
        EXPECT_EQ(fast.e.LookupText, looked.e.LookupText) << row.name;
        EXPECT_EQ(fast.rt.yields, looked.rt.yields) << row.name;
    }
}

// ---------------------------------------------------------------------------------------------
// The base-form searches, whose candidates past the reach are not asked of the dictionary.

struct StemRow {
    const char* name;
    const char* key;
    bool verb;
    int stem_class;
    int cut;
    const char* ending;
    const char* pairs = "";
};

const StemRow kStems[] = {
    {"a verb found by its rule", "kirjoitti", true, 2, 0, ""},
    {"a verb of another bucket", "k\xE4vi", true, 2, 0, ""},
    {"a verb of three letters, longest tail first", "sai", true, 2, 0, ""},
    {"a verb with a cut", "ostivat", true, 2, 3, ""},
    {"a verb whose stem goes past the reach", "kalastajxti", true, 2, 0, ""},
    {"a verb past the reach with an ending", "kalastajxt", true, 2, 0, "i"},
    {"a verb in the stem's harmony", "tehti", true, 2, 0, ""},
    {"a verb of no bucket", "xyzzyti", true, 2, 0, ""},
    {"a verb past the reach, listed as a word pair", "kalastajxti", true, 2, 0, "",
     "x\nkalastajxtaa{3}fish about\r\n"},
    {"a noun found by its rule", "talon", false, 1, 0, ""},
    {"a noun of the plural stem", "taloihin", false, 9, 0, ""},
    {"a noun whose stem goes past the reach", "kalastajxon", false, 1, 0, ""},
    {"a noun tail as long as the key", "on", false, 1, 0, ""},
    {"a noun of no bucket", "xyzzyon", false, 1, 0, ""},
    {"a noun past the reach, listed as a word pair", "kalastajxon", false, 1, 0, "",
     "x\nkalastajxko{1}kx\r\n"},
};

struct StemState {
    BaseFormOutcome outcome;
    std::string lookup_text, bucket_key;
    int yields;
};

StemState Search(const StemRow& row, unsigned run) {
    ReachEngine t;
    t.Place(row.key, {.source = {"John's", row.key}, .index = 2, .user_pairs = row.pairs});
    t.Prime(row.key);
    t.e.FixedListsRun = run;
    t.e.LookupKey = row.key;
    t.e.TargetIndex = 2;
    t.e.WordFound = 0;
    t.rt.yields = 0;
    int stem_class = row.stem_class;
    int cut = row.cut;
    std::string ending = row.ending;
    if (row.verb)
        Look_Up_Finnish_Verb_Stem(t.e, stem_class, cut, ending);
    else
        Look_Up_Finnish_Noun_Stem(t.e, stem_class, cut, ending);
    return {t.Result(), t.e.LookupText, t.e.BucketKey, t.rt.yields};
}

TEST(HeadwordReach, BaseFormSearchesFindAsOutsideARun) {
    for (const StemRow& row : kStems) {
        SCOPED_TRACE(row.name);
        const StemState plain = Search(row, 0);
        const StemState fast = Search(row, 1);
        ExpectOutcome(fast.outcome, plain.outcome, row.key);
        EXPECT_EQ(fast.lookup_text, plain.lookup_text);
        EXPECT_EQ(fast.bucket_key, plain.bucket_key);
        EXPECT_EQ(fast.yields, plain.yields);
    }
}

// ---------------------------------------------------------------------------------------------
// Look-ups asked again in a run, with the key's bucket current or another: a look-up not made
// leaves what the look-up leaves, whichever bucket it finds current.

struct AskStep {
    const char* name;
    const char* key;
    int cut;
    const char* ending;
    bool cannot_find;
    const char* primed = nullptr; // the bucket made current first; nullptr: the one left current
    const char* pairs = "";
    const char* mode = "Ombrix_SE";
    unsigned run = 1;
    int single_word_mode = 0;
};

/// One run's asks in order, each after the one before it in the same engine.
const AskStep kAsks[] = {
    {"a stem past the reach", "kalastajalla", 2, "", true, "kalastajalla"},
    {"the same again", "kalastajalla", 2, "", true},
    {"the same, ending \"0\"", "kalastajalla", 2, "0", true},
    {"the same key, a cut to a headword", "kalastajalla", 3, "", false},
    {"the same key and cut, an ending", "kalastajalla", 2, "x", true},
    {"an ending after a stem a headword begins with", "kalastajalla", 3, "x", false},
    {"the first again, another bucket current", "kalastajalla", 2, "", true, "talo"},
    // A run reads its word pairs before its sentences: other pairs are another run's.
    {"the first again, a word pair listing its text", "kalastajalla", 2, "", false, nullptr,
     "x\nkalastajal{1}fisherman's\r\n", "Ombrix_SE", 11},
    {"the first again, other word pairs", "kalastajalla", 2, "", true, "kalastajalla", "x\nkalat{1}fishes\r\n",
     "Ombrix_SE", 12},
    {"the first again, an English source", "kalastajalla", 2, "", false, nullptr, "x\nkalat{1}fishes\r\n",
     "Ombrix_ES", 12},
    {"the first again, the Finnish source back", "kalastajalla", 2, "", true, nullptr, "x\nkalat{1}fishes\r\n",
     "Ombrix_SE", 12},
    {"another key, the same cut to a headword", "kalastajaan", 2, "", false, "kalastajaan"},
    {"another key, the same cut past the reach", "kalastajxan", 2, "", true},
    {"the first key again after another", "kalastajalla", 2, "", true},
    {"a new run, another bucket current", "kalastajalla", 2, "", false, "talo", "", "Ombrix_SE", 2},
    {"the new run, its bucket current", "kalastajalla", 2, "", true, "kalastajalla", "", "Ombrix_SE", 2},
    {"past the reach, no bucket for the letters", "muita", 1, "", true, "muita", "", "Ombrix_SE", 2},
    {"mui of the same key", "muita", 2, "", false, nullptr, "", "Ombrix_SE", 2},
    {"outside a run", "kalastajalla", 2, "", false, nullptr, "", "Ombrix_SE", 0},
    {"a run again after it", "kalastajalla", 2, "", true, "kalastajalla", "", "Ombrix_SE", 3},
    {"a single-word run, its bucket current", "kalastajalla", 2, "", true, "kalastajalla", "", "Ombrix_SE", 3, 1},
    {"a single-word run, asked again", "kalastajalla", 2, "", true, nullptr, "", "Ombrix_SE", 3, 1},
    {"the run again", "kalastajalla", 2, "", true, nullptr, "", "Ombrix_SE", 3},
};

/// The engine as the step has it just before the ask.
void Prepare(ReachEngine& t, const AskStep& step) {
    Engine& e = t.e;
    t.SetMode(step.mode);
    e.FixedListsRun = step.run;
    e.TextParts.set(2, step.pairs);
    e.SingleWordMode = step.single_word_mode;
    if (step.primed) t.Prime(step.primed);
    e.LookupKey = step.key;
    Mark_Earlier_Find(t);
}

TEST(HeadwordReach, LookUpsAskedAgainLeaveWhatTheLookUpLeaves) {
    // `fast` tells the look-ups that can only miss; `looked` makes every look-up.
    ReachEngine fast, looked;
    for (const AskStep& step : kAsks) {
        SCOPED_TRACE(step.name);
        Prepare(fast, step);
        EXPECT_EQ(Look_Up_Cannot_Find(fast.e, step.cut, step.ending), step.cannot_find);
        Prepare(fast, step);
        Prepare(looked, step);
        Look_Up_Unless_Missed(fast.e, step.cut, step.ending);
        int cut = step.cut;
        std::string ending = step.ending;
        Look_Up_Word(looked.e, cut, ending);
        EXPECT_TRUE(Take(fast) == Take(looked));
        EXPECT_EQ(fast.e.LookupText, looked.e.LookupText);
        EXPECT_EQ(fast.rt.yields, looked.rt.yields);
    }
}

} // namespace
} // namespace ombrix::testing
