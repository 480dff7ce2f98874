// Adessive phrases: an owner with a form of "olla" becomes the subject with its English verb
// phrase; other adessive words get their preposition; "in" before a table becomes "at".
#include "base_forms_fixture.h"

namespace ombrix::testing {
namespace {

/// The word as the case-ending analysis hands it over: its translation in the last slot.
struct PhraseRow {
    const char* name;
    std::vector<std::string> source; // the word is the first unless `index` says
    int index = 1;
    // The defaults describe "talolla" translated as "house" with "on" pending, so a row names only
    // what differs from that.
    std::string target = "house";
    int word_class = 1;
    // The dictionary form, which some choices depend on: "piha" gives "in" where the inflected
    // ending alone would leave "on".
    std::string entry_key = "talo";
    int plural = 0;
    // What the case ending has already suggested; the phrase analysis may keep, replace or clear
    // it.
    std::string pending = "on";
    std::string previous_pending;
    std::string codes;
    std::vector<std::string> targets; // the previous words' translations
    std::string separator;            // "" as the sentence has it
    // What must come of it.
    std::string want_target;
    // Compared as it stands: left empty, it demands that no preposition is pending. This differs
    // from `want_target` and `want_class`, whose defaults mean unchanged.
    std::string want_pending;
    int want_class = 0;   // 0: as it came
    // Counted in slots, not words. Words and separators alternate, so passing one word is a step
    // of 2 and passing two is 4.
    int want_step = 0;    // how far `SourceIndex` moved
    // Counted from the slot of the analysed word, so 2 is the next word and 6 the third word after
    // it.
    int want_emptied = 0; // the source slot ahead that was emptied (0: none)
    // Checked in every row. A row with `plural` 1 that leaves this at 0 therefore expects the flag
    // to be cleared, as in "the houses must have", where the plural is already written into the
    // slot.
    int want_plural = 0;
};

// Remembers where the word stood, because the analysis can move `SourceIndex` and both the step
// and the emptied slot are measured from the start.
struct PhraseEngine : BaseFormEngine {
    int start_index = 0;

    void Hand_Over(const PhraseRow& r) {
        // `Place` has to come first: it clears `WordFound`, `WordClass`, `PluralFlag` and
        // `PendingWord`, which the lines below fill in as if the look-up had just succeeded.
        Place(r.source[static_cast<size_t>(r.index - 1)], {.source = r.source,
                                                           .index = r.index,
                                                           .codes = r.codes,
                                                           .targets = r.targets,
                                                           .previous_pending = r.previous_pending,
                                                           .separator = r.separator});
        // `Place` leaves `TargetIndex` on the separator before the word. For the second word that
        // is slot 2, so its translation goes to slot 3; for the first word it goes from 0 to 1.
        e.TargetIndex += 1;
        e.TargetWords[e.TargetIndex] = r.target;
        e.WordFound = 1;
        e.WordClass = r.word_class;
        e.CurrentEntryKey = r.entry_key;
        // Builds the entry in the dictionary's own shape, for example "talo{1}house", because the
        // preposition choice reads the entry text as well as the key.
        e.CurrentEntry = r.entry_key + "{" + std::to_string(r.word_class) + "}" + r.target;
        e.PluralFlag = r.plural;
        e.PendingWord = r.pending;
        // A base form stands in the key for every row, whatever the word is. The check in
        // `ExpectPhraseRows` can then tell that the analysis has put the typed word back, and not
        // merely left the key alone.
        e.LookupKey = "talo";
        start_index = e.SourceIndex;
        Translate_Adessive_Phrase(e);
    }
};

void ExpectPhraseRows(const std::vector<PhraseRow>& rows) {
    for (const PhraseRow& r : rows) {
        SCOPED_TRACE(r.name);
        PhraseEngine t;
        t.Hand_Over(r);
        // Read at `TargetIndex` after the call, so the translation is expected where the analysis
        // left the index.
        EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), r.want_target.empty() ? r.target : r.want_target);
        EXPECT_EQ(t.e.PendingWord, r.want_pending);
        EXPECT_EQ(t.e.WordClass, r.want_class > 0 ? r.want_class : r.word_class);
        EXPECT_EQ(t.e.SourceIndex - t.start_index, r.want_step);
        if (r.want_emptied > 0) { EXPECT_EQ(t.e.SourceWords.get(t.start_index + r.want_emptied), ""); }
        EXPECT_EQ(t.e.PluralFlag, r.want_plural);
        // After a found word the key is the typed word in lower case, not the base form "talo"
        // that came in.
        EXPECT_EQ(t.e.LookupKey, LCase(r.source[static_cast<size_t>(r.index - 1)]));
    }
}

// The owner's slot takes the whole English verb phrase, the class changes and the pending "on"
// goes, since a subject has no preposition. The verb is used up in one of two ways. Either
// `SourceIndex` moves onto it, as from slot 1 to 3 for "oli ollut", or the index stays and the
// verb's slot is emptied. The second way leaves the words in between to be translated: "ei ole"
// three words ahead empties slot 7 while the index stays at 1. Before a participle in -vaa or -ava
// the owner is no subject, and only the preposition changes to "with".
TEST(AdessivePhraseTest, OwnerWithAFormOfOllaBecomesTheSubject) {
    ExpectPhraseRows({
        {.name = "oli ollut: had been",
         .source = {"talolla", "oli ollut", "katto"},
         .want_target = "house had been",
         .want_class = 8,
         .want_step = 2},
        {.name = "ei ollut: did not have",
         .source = {"talolla", "ei ollut", "kattoa"},
         .want_target = "house did not have",
         .want_class = 8,
         .want_step = 2},
        {.name = "ei + another verb: does not have",
         .source = {"talolla", "ei", "mene"},
         .want_target = "house does not have",
         .want_class = 8,
         .want_step = 2},
        {.name = "ei + another verb, plural: the owners do not have",
         .source = {"taloilla", "ei", "mene"},
         .plural = 1,
         .want_target = "houses do not have",
         .want_class = 8,
         .want_step = 2,
         .want_plural = 1},
        {.name = "on oltava: a ... must have",
         .source = {"talolla", "on", "oltava", "katto"},
         .want_target = "a house must have",
         .want_class = 8,
         .want_step = 4},
        {.name = "on oltava after a vowel: an",
         .source = {"omenalla", "on", "oltava", "kuori"},
         .target = "apple",
         .want_target = "an apple must have",
         .want_class = 8,
         .want_step = 4},
        {.name = "on oltava after a capital vowel: a",
         .source = {"Applella", "on", "oltava", "kuori"},
         .target = "Apple",
         .want_target = "a Apple must have",
         .want_class = 8,
         .want_step = 4},
        {.name = "on oltava, plural: the ...s",
         .source = {"taloilla", "on", "oltava", "katto"},
         .plural = 1,
         .want_target = "the houses must have",
         .want_class = 8,
         .want_step = 4},
        {.name = "on ollut: has been, the verb slot emptied",
         .source = {"talolla", "on ollut", "katto"},
         .want_target = "house has been",
         .want_class = 8,
         .want_emptied = 2},
        {.name = "on ollut, plural: have been",
         .source = {"taloilla", "on ollut", "katto"},
         .plural = 1,
         .want_target = "houses have been",
         .want_class = 8,
         .want_emptied = 2},
        {.name = "ei ole ollut: has not been",
         .source = {"talolla", "ei ole ollut", "kattoa"},
         .want_target = "house has not been",
         .want_class = 8,
         .want_emptied = 2},
        {.name = "ei ole en\xE4\xE4: no longer has",
         .source = {"talolla", "ei ole en\xE4\xE4", "kattoa"},
         .want_target = "house no longer has",
         .want_class = 8,
         .want_emptied = 2},
        {.name = "ei ole three words ahead: does not have",
         .source = {"talolla", "t\xE4\xE4ll\xE4", "koskaan", "ei ole"},
         .want_target = "house does not have",
         .want_class = 8,
         .want_emptied = 6},
        {.name = "ei ole varaa: cannot afford",
         .source = {"talolla", "ei ole", "varaa", "kattoon"},
         .want_target = "house cannot afford",
         .want_class = 8,
         .want_step = 4},
        {.name = "ei ole + another word: hasn't",
         .source = {"talolla", "ei ole", "kattoa"},
         .want_target = "house hasn't",
         .want_class = 8,
         .want_step = 2},
        {.name = "ei ole, plural: hasn't after the plural",
         .source = {"taloilla", "ei ole", "kattoa"},
         .plural = 1,
         .want_target = "houses hasn't",
         .want_class = 8,
         .want_step = 2},
        {.name = "ole: has",
         .source = {"talolla", "ole", "kattoa"},
         .want_target = "house has",
         .want_class = 8,
         .want_step = 2},
        {.name = "on voitu: had",
         .source = {"talolla", "on", "voitu", "tehd\xE4"},
         .want_target = "house had",
         .want_class = 8,
         .want_step = 4},
        {.name = "oltava, plural: should have, the plural flag stays",
         .source = {"taloilla", "oltava", "katto"},
         .plural = 1,
         .want_target = "houses should have",
         .want_class = 8,
         .want_step = 2,
         .want_plural = 1},
        {.name = "on + -vaa participle: with",
         .source = {"talolla", "on", "kasvavaa", "arvoa"},
         .want_pending = "with"},
        {.name = "on + -ava participle: with",
         .source = {"talolla", "on", "kasvava", "arvo"},
         .want_pending = "with"},
        {.name = "on + blank + ei ole ollut: has not had",
         .source = {"talolla", "", "ei ole ollut"},
         .want_target = "house has not had",
         .want_class = 9,
         .want_step = 4},
    });
}

// None of these words becomes a subject, so translation, class and position must come out as they
// went in and only `PendingWord` may change. The following "on" does not decide alone: before it
// "katolla" keeps "on", "pihalla" takes "in" and "kivillä" takes "with". The change to "at" for a
// table applies to a pending "in", so "pöydässä" gets it and "pöydällä" does not. In the last row
// the word is not adessive, and just the blanks around " in " are removed.
TEST(AdessivePhraseTest, PrepositionOfAnAdessiveWord) {
    ExpectPhraseRows({
        {.name = "by car",
         .source = {"autolla", "t\xF6ihin"},
         .target = "car",
         .entry_key = "auto",
         .want_pending = "by"},
        {.name = "before on: on",
         .source = {"katolla", "on", "lintu"},
         .target = "roof",
         .entry_key = "katto",
         .want_pending = "on"},
        {.name = "an open place before on: in",
         .source = {"pihalla", "on", "auto"},
         .target = "yard",
         .entry_key = "piha",
         .want_pending = "in"},
        {.name = "stones before on: with",
         .source = {"kivill\xE4", "on", "heitetty"},
         .target = "stone",
         .entry_key = "kivi",
         .want_pending = "with"},
        {.name = "an adjective in -less: with",
         .source = {"se", "tehtiin", "rahattomalla", "tavalla"},
         .index = 3,
         .target = "penniless",
         .word_class = 5,
         .entry_key = "rahaton",
         .want_pending = "with"},
        {.name = "murder: with",
         .source = {"se", "uhkasi", "murhalla", "h\xE4nt\xE4"},
         .index = 3,
         .target = "murder",
         .entry_key = "murha",
         .want_pending = "with"},
        {.name = "after another adessive: the preposition the translation begins with",
         .source = {"isolla", "laivalla", "matkalla"},
         .index = 2,
         .target = "in ship",
         .entry_key = "laiva",
         .want_pending = "in"},
        {.name = "-milla: in",
         .source = {"asemilla", "seisoo"},
         .target = "station",
         .entry_key = "asema",
         .want_pending = "in"},
        {.name = "an island keeps on",
         .source = {"saarella", "asuu"},
         .target = "island",
         .entry_key = "saari",
         .want_pending = "on"},
        {.name = "the choice by ending: areas",
         .source = {"alueilla", "asuu"},
         .target = "area",
         .entry_key = "alue",
         .want_pending = "in"},
        {.name = "a number word: by",
         .source = {"kahdella", "jaettu"},
         .target = "two",
         .word_class = 9,
         .entry_key = "kaksi",
         .want_pending = "by"},
        {.name = "at the counter",
         .source = {"tiskill\xE4", "seisoo"},
         .target = "counter",
         .entry_key = "tiski",
         .want_pending = "at"},
        {.name = "on the table stays on",
         .source = {"p\xF6yd\xE4ll\xE4", "seisoo"},
         .target = "table",
         .entry_key = "p\xF6yt\xE4",
         .want_pending = "on"},
        {.name = "in at a table: at",
         .source = {"p\xF6yd\xE4ss\xE4", "istui"},
         .target = "table",
         .entry_key = "p\xF6yt\xE4",
         .pending = "in",
         .want_pending = "at"},
        {.name = "in at the kitchen table: at",
         .source = {"keitti\xF6np\xF6yd\xE4ss\xE4", "istui"},
         .target = "kitchen table",
         .entry_key = "keitti\xF6np\xF6yt\xE4",
         .pending = "in",
         .want_pending = "at"},
        {.name = "gas: with",
         .source = {"kaasulla", "t\xE4ytetty"},
         .target = "gas",
         .entry_key = "kaasu",
         .want_pending = "with"},
        {.name = "a fist: with",
         .source = {"nyrkill\xE4", "lyoty"},
         .target = "fist",
         .entry_key = "nyrkki",
         .want_pending = "with"},
        {.name = "another case: only the last adjustments",
         .source = {"talossa", "ei", "ole"},
         .pending = " in ",
         .want_pending = "in"},
    });
}

// A word followed by punctuation, or at the end of the sentence, keeps "on": the possession
// forms after that point and the later choices are not looked at. An open place that Finnish is
// on is "in" there too.
TEST(AdessivePhraseTest, PunctuationOrTheSentenceEndKeepsOn) {
    // "autolla" is "by car" before "töihin" but keeps "on" here, and "ole" after a comma no longer
    // makes the house its owner. The separator slot after the word decides this, so `separator`
    // overrides what the sentence would have there. A last word keeps "on" both with its full stop
    // and with a plain blank after it.
    ExpectPhraseRows({
        {.name = "punctuation before ole",
         .source = {"talolla", "ole"},
         .separator = " ,",
         .want_pending = "on"},
        {.name = "the last word before its full stop",
         .source = {"se", "tuli", "autolla"},
         .index = 3,
         .target = "car",
         .entry_key = "auto",
         .want_pending = "on"},
        {.name = "the last word without punctuation",
         .source = {"se", "tuli", "autolla"},
         .index = 3,
         .target = "car",
         .entry_key = "auto",
         .separator = " ",
         .want_pending = "on"},
        {.name = "an open place at the end takes in",
         .source = {"se", "on", "pihalla"},
         .index = 3,
         .target = "yard",
         .entry_key = "piha",
         .want_pending = "in"},
        {.name = "vehicle before punctuation",
         .source = {"autolla", "ja", "junalla"},
         .target = "car",
         .entry_key = "auto",
         .separator = " ,",
         .want_pending = "on"},
    });
}

// "oltava" and "ikävä" end like the -ava participles that take "with", but each has its own
// rule: the owner "must have", and "minulla on ikävä" (I miss) takes no preposition.
TEST(AdessivePhraseTest, OltavaAndIkavaAreNoParticiplesWithWith) {
    // Both exceptions share their ending with "kasvava", so a test on the ending alone would give
    // all three "with". The last row guards the other side: an exception made too wide would take
    // the preposition from real participles. For "ikävä" the translation "me" also stays as it
    // was, with the index unmoved.
    ExpectPhraseRows({
        {.name = "on oltava",
         .source = {"talolla", "on", "oltava", "katto"},
         .want_target = "a house must have",
         .want_class = 8,
         .want_step = 4},
        {.name = "on ik\xE4v\xE4",
         .source = {"minulla", "on", "ik\xE4v\xE4"},
         .target = "me",
         .entry_key = "min\xE4",
         .want_pending = ""},
        {.name = "on + a participle in -ava still takes with",
         .source = {"talolla", "on", "kasvava", "arvo"},
         .want_pending = "with"},
    });
}

// Only the held "on " is cut from the adjective's slot when the two adessive words join:
// "whatever" two back stays whole.
TEST(AdessivePhraseTest, MergeNeverCutsIntoTheWordTwoBack) {
    struct Row {
        const char* name;
        std::string two_back;
        std::string merged;
    };
    // "on " is taken off first and "the " after it: "on the big" becomes "the big", then "big",
    // and joins as "big house". Cutting three characters without comparing them would turn
    // "whatever" into "tever". "ok" is shorter than the text to cut, so the comparison must cope
    // with a slot of two characters.
    const Row rows[] = {
        {"the held preposition goes", "on big", "big house"},
        {"and then the article", "on the big", "big house"},
        {"a word that starts otherwise stays whole", "whatever", "whatever house"},
        {"an article alone goes", "the big", "big house"},
        {"a short slot joins unchanged", "ok", "ok house"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        PhraseEngine t;
        // The held "on" belongs to "isolla" and "05" is the code of that adjective. Together with
        // the adessive word before, they set up the join.
        t.Hand_Over({.name = r.name,
                     .source = {"isolla", "talolla", "asuu"},
                     .index = 2,
                     .previous_pending = "on",
                     .codes = "05",
                     .targets = {r.two_back}});
        // The noun came in at slot 3 and the joined phrase stands in slot 1. The adjective's code
        // goes with its slot, so "05" becomes empty; a code left behind would describe a word that
        // no longer has a slot of its own.
        EXPECT_EQ(t.e.TargetIndex, 1);
        EXPECT_EQ(t.e.TargetWords.get(1), r.merged);
        EXPECT_EQ(t.e.ClassCodes, "");
        // The preposition cut from the text is still pending, so it is not lost in the join.
        EXPECT_EQ(t.e.PendingWord, "on");
    }
}

// The analysis may rewrite the next word in the source, at slot 3 for a word at slot 1. "olevan"
// becomes "on" there. "Ei" is lowered in the same call that tests for "ei", so the result equals
// that of the row with a small letter.
TEST(AdessivePhraseTest, NextWordRewrites) {
    PhraseEngine t;
    t.Hand_Over({.name = "olevan", .source = {"talolla", "olevan", "katolla"}});
    EXPECT_EQ(t.e.SourceWords.get(3), "on");

    PhraseEngine u;
    u.Hand_Over({.name = "Ei", .source = {"talolla", "Ei", "mene"}});
    EXPECT_EQ(u.e.SourceWords.get(3), "ei");
    EXPECT_EQ(u.e.TargetWords.get(1), "house does not have");
}

// A word that no look-up found: only a following "Ei" is lowered; nothing else changes.
TEST(AdessivePhraseTest, UnfoundWordOnlyLowersEi) {
    // The plain engine is used because `Hand_Over` would mark the word as found, while `Place`
    // leaves `WordFound` at 0.
    BaseFormEngine t;
    t.Place("talolla", {.source = {"talolla", "Ei", "ole"}, .index = 1});
    t.e.PendingWord = "on";
    t.e.LookupKey = "talo";
    Translate_Adessive_Phrase(t.e);
    EXPECT_EQ(t.e.SourceWords.get(3), "ei");
    EXPECT_EQ(t.e.PendingWord, "on");
    // The key is not put back to "talolla" here, as it would be for a found word.
    EXPECT_EQ(t.e.LookupKey, "talo");
    EXPECT_EQ(t.e.SourceIndex, 1);
    // Still the value from `Place`, so no slot was opened for a word without a translation.
    EXPECT_EQ(t.e.TargetIndex, 0);
}

} // namespace
} // namespace ombrix::testing
