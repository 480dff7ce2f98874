// The base-form searches of a run that listed no candidate are answered again without the search:
// the second of two like searches in one run finds what the plain search finds outside a run,
// with the same yields and the key set back alike, and searches that listed a candidate (of the
// dictionary or of the user word pairs, which a run reads before its sentences) are made afresh.
#include "base_forms_fixture.h"

#include "data/look_up.h"

namespace ombrix::testing {
namespace {

struct SearchRow {
    const char* name;
    const char* key;
    bool verb;
    int stem_class;
    int cut;
    const char* ending;
    const char* pairs = "";
    bool standing = false; // a find of an earlier word stands when the look-up starts
};

const SearchRow kSearches[] = {
    {"a verb that no rule finds", "kirjoitxti", true, 2, 0, ""},
    {"a verb found by its rule", "kirjoitti", true, 2, 0, ""},
    {"a verb of three letters, longest tail first", "sai", true, 2, 0, ""},
    {"a verb of a rule with an empty tail", "kirjoit", true, 5, 0, ""},
    {"a verb that no rule finds, with word pairs", "kirjoitxti", true, 2, 0, "", "x\nmuu{1}other\r\n"},
    {"a verb found through a word pair", "kirjoitxti", true, 2, 0, "", "x\nkirjoitxtaa{3}scribble\r\n"},
    {"a verb that no rule finds, a find standing", "kirjoitxti", true, 2, 0, "", "", true},
    {"a noun that no rule finds", "talxon", false, 1, 0, ""},
    {"a noun found by its rule", "talon", false, 1, 0, ""},
    {"a noun whose tails reach past its beginning", "on", false, 1, 0, ""},
    {"a word group: the blank ends the search", "iso talxon", false, 1, 0, ""},
    {"a noun of the plural stem", "taloihin", false, 9, 0, ""},
    {"a noun with a cut and an ending", "talxoille", false, 6, 4, "i"},
};

struct Searched {
    BaseFormOutcome outcome;
    std::string lookup_text, bucket_key;
    int yields;
};

/// One search of the row's word on the engine as the row places it.
Searched Search(BaseFormEngine& t, const SearchRow& row) {
    t.Place(row.key, {.source = {"John's", row.key}, .index = 2, .user_pairs = row.pairs});
    t.e.TextParts.set(2, row.pairs);
    t.e.TargetIndex = 2;
    if (row.standing) {
        t.e.WordFound = 1;
        t.e.WordClass = 1;
        t.e.TargetIndex = 3;
        t.e.TargetWords.set(3, "earlier");
    }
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

void ExpectSame(const Searched& got, const Searched& want, const SearchRow& row) {
    ExpectOutcome(got.outcome, want.outcome, row.key);
    EXPECT_EQ(got.lookup_text, want.lookup_text);
    EXPECT_EQ(got.bucket_key, want.bucket_key);
    EXPECT_EQ(got.yields, want.yields);
}

TEST(UnlistedSearches, ASearchMadeAgainInARunFindsAsThePlainSearch) {
    for (const SearchRow& row : kSearches) {
        SCOPED_TRACE(row.name);
        // Searches outside a run, one after another on one engine (the first fetches the bucket,
        // the later ones find it kept).
        BaseFormEngine plain;
        const Searched first = Search(plain, row);
        const Searched again = Search(plain, row);
        const Searched third = Search(plain, row);

        BaseFormEngine run;
        run.e.FixedListsRun = 1;
        ExpectSame(Search(run, row), first, row);
        ExpectSame(Search(run, row), again, row);
        // Another run asks afresh.
        run.e.FixedListsRun = 2;
        ExpectSame(Search(run, row), third, row);
    }
}

TEST(UnlistedSearches, OnlySearchesThatListedNoCandidateAreKept) {
    struct Row {
        const char* name;
        SearchRow search;
        bool kept;
    };
    const Row rows[] = {
        {"no rule finds", kSearches[0], true},
        {"a rule finds", kSearches[1], false},
        {"word pairs that list no candidate", kSearches[4], true},
        {"a word pair that lists a candidate", kSearches[5], false},
        // The look-up of the reduced key gives a standing find up before the search.
        {"a find standing before the look-ups", kSearches[6], true},
        {"a noun no rule finds", kSearches[7], true},
        {"a word group's blank", kSearches[10], true},
    };
    for (const Row& row : rows) {
        BaseFormEngine t;
        t.e.FixedListsRun = 1;
        Search(t, row.search);
        EXPECT_EQ(!t.e.Unlisted.Searches.empty(), row.kept) << row.name;
    }
}

/// A search with a different key, class, tail range or rule text is no search kept before.
TEST(UnlistedSearches, ASearchOfAnotherKeyOrClassIsMadeAfresh) {
    BaseFormEngine plain;
    BaseFormEngine run;
    run.e.FixedListsRun = 1;
    const SearchRow first = {"kept", "kirjoitxti", true, 2, 0, ""};
    Search(run, first);
    const SearchRow others[] = {
        {"another class", "kirjoitxti", true, 4, 0, ""},
        {"the noun rules", "kirjoitxti", false, 2, 0, ""},
        {"another key", "kirjoitti", true, 2, 0, ""},
        {"a cut of the same key", "kirjoitxti", true, 2, 1, ""},
    };
    Search(plain, first);
    for (const SearchRow& row : others) {
        SCOPED_TRACE(row.name);
        ExpectSame(Search(run, row), Search(plain, row), row);
    }
}

} // namespace
} // namespace ombrix::testing
