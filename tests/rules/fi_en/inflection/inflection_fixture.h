// A word in a sentence, ready for the inflection analysis: a tiny Finnish dictionary, the
// neighbouring source words, the previous words' slots, codes and tags, and what the analysis
// left behind.
#pragma once

#include "core/text.h"
#include "rules/fi_en/inflection/finnish_inflection.h"
#include "support/look_up_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Rows name only the fields that matter with designated initializers; the others keep their
// defaults, which is what GCC 12 warns about here.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace ombrix::testing {

/// The Finnish headwords the inflection tests look up (English glosses as the rules compare
/// them). Inflected forms are left out on purpose: the rules must find the base forms.
inline const std::vector<FixtureHeadword>& InflectionWords() {
    static const std::vector<FixtureHeadword> words = {
        {"ajatella", {{"think", 3}}},
        {"asua", {{"live", 3}}},
        {"asuminen", {{"occupancy", 1}}},
        {"auto", {{"car", 1}}},
        {"halpa", {{"cheap", 5}}},
        {"helsinki", {{"Helsinki", 2}}},
        {"helsinkil\xE4inen", {{"Helsinki resident", 1}}},
        {"hoitaa", {{"take care", 3}}},
        {"hyv\xE4", {{"good", 5}}},
        {"h\xE4n", {{"he", 9}}},
        {"kaunis", {{"beautiful", 5}}},
        {"kauppa", {{"shop", 1}}},
        {"kaupunki", {{"city", 1}}},
        {"kirja", {{"book", 1}}},
        {"kirjoittaa", {{"write", 3}}},
        {"koti", {{"home", 1}}},
        {"korjata", {{"repair", 3}}},
        {"kulkea", {{"walk", 3}}},
        {"k\xE4tell\xE4", {{"shake hands", 3}}},
        {"laulaa", {{"sing", 3}}},
        {"laulaminen", {{"singing", 1}}},
        {"lukea", {{"read", 3}}},
        {"lukeminen", {{"reading", 1}}},
        {"luottaa", {{"trust", 3}}},
        {"l\xE4hte\xE4", {{"leave", 3}}},
        {"maa", {{"country", 1}}},
        {"menn\xE4", {{"go", 3}}},
        {"nopea", {{"fast", 5}}},
        {"olla", {{"be", 3}}},
        {"ostaa", {{"buy", 3}}},
        {"ostaminen", {{"buying", 1}}},
        {"poika", {{"boy", 1}}},
        {"puhua", {{"speak", 3}}},
        {"punainen", {{"red", 5}}},
        {"sanoa", {{"say", 3}}},
        {"suuri", {{"big", 5}}},
        {"tavata", {{"meet", 3}}},
        {"sy\xF6"
         "d\xE4",
         {{"eat", 3}}},
        {"talo", {{"house", 1}}},
        {"tehd\xE4", {{"do", 3}}},
        {"tulla", {{"come", 3}}},
        {"uida", {{"swim", 3}}},
        {"vanha", {{"old", 5}}},
    };
    return words;
}

/// The context of the analysed word. Words before it stand on the odd slots; the codes are the
/// previous words' class codes, two characters each.
struct WordContext {
    std::vector<std::string> source;  // the sentence's words as typed
    int index = 0;                    // the analysed word (1-based); 0 for the last
    std::string codes;                // `ClassCodes` so far
    std::string previous_tag;         // the tag of the previous word's slot
    std::vector<std::string> targets; // English of the previous words (default "x")
    int previous_genitive = 0;        // genitive mark of the previous word
    int previous_class = 0;           // `PreviousWordClass`
    std::string previous_pending;     // `PreviousPendingWord`
    int subject_plural = 0;           // `SavedPluralFlag`, which the entry copies
    bool question = false;            // the sentence ends in "?" rather than "."
    std::string before;               // the separator token before the word ("" for a blank)
};

/// What the analysis left.
struct WordOutcome {
    std::string slot; // the slot at `TargetIndex` when a word was found, else ""
    int found = 0;    // 1 when `WordFound` > 0
    int word_class = 0;
    std::string pending;
    int tense = 0;
    int plural = 0;
    int genitive = 0; // the genitive mark of the found word's slot
    int ing = 0;      // `IngFlag`
    std::string key;  // `LookupKey` afterwards
    int target_index = 0;
    std::string held_verb;
    std::string held_phrase;
    int agreement = 0;   // `AgreementPlural`
    int source_step = 0; // how far `SourceIndex` moved
};

/// An engine with the inflection dictionary and one word set up as the driver leaves it.
struct InflectionEngine : LookUpEngine {
    explicit InflectionEngine(const std::vector<FixtureHeadword>& words = InflectionWords(),
                              const std::vector<FixtureHeadword>& english = {})
        : LookUpEngine(words, english) {
        e.IrregularVerbs = "*buy#bought,bought%*write#wrote,written%*read#read,read%*speak#spoke,spoken%"
                           "*come#came,come%*go#went,gone%*do#did,done%*swim#swam,swum%";
    }

    /// Puts the sentence and the context in place; `LookupKey` is the word in lower case.
    void Place(const std::string& key, const WordContext& c) {
        std::vector<std::string> source = c.source;
        if (source.empty()) source = {key};
        const int index = c.index > 0 ? c.index : static_cast<int>(source.size());
        Sentence(source, index);
        if (c.question) e.SourceWords[e.SourceLast] = "?";
        if (!c.before.empty() && index > 1) e.SourceWords[2 * index - 2] = c.before;
        placed_source_index = e.SourceIndex;
        e.LookupKey = LCase(key);
        e.CurrentSourceWord = source[static_cast<size_t>(index - 1)];
        e.TargetIndex = 2 * index - 2;
        for (int k = 1; k < index; ++k) {
            const size_t n = static_cast<size_t>(k - 1);
            e.TargetWords[2 * k - 1] = n < c.targets.size() ? c.targets[n] : "x";
            e.TargetWords[2 * k] = " ";
        }
        e.ClassCodes = c.codes;
        if (!c.previous_tag.empty() && e.TargetIndex > 1)
            MidSet(e.WordTags, e.TargetIndex - 1, 2, c.previous_tag);
        if (e.TargetIndex > 1) e.GenitiveMarks[e.TargetIndex - 1] = c.previous_genitive;
        e.PreviousWordClass = c.previous_class;
        e.PreviousPendingWord = c.previous_pending;
        e.SavedPluralFlag = c.subject_plural;
        e.SubjectPlural = c.subject_plural;
        e.WordFound = 0;
        e.WordClass = 0;
        e.Tense = 0;
        e.PluralFlag = 0;
        e.PendingWord.clear();
    }

    WordOutcome Result() const {
        WordOutcome o;
        o.found = e.WordFound > 0 ? 1 : 0;
        o.slot = o.found ? e.TargetWords.get(e.TargetIndex) : "";
        o.word_class = e.WordClass;
        o.pending = e.PendingWord;
        o.tense = e.Tense;
        o.plural = e.PluralFlag;
        o.genitive = o.found ? e.GenitiveMarks.get(e.TargetIndex) : 0;
        o.ing = e.IngFlag;
        o.key = e.LookupKey;
        o.target_index = e.TargetIndex;
        o.held_verb = e.HeldVerb;
        o.held_phrase = e.HeldPhrase;
        o.agreement = e.AgreementPlural;
        o.source_step = e.SourceIndex - placed_source_index;
        return o;
    }

    int placed_source_index = 0;

    /// Analyses `key` in its context, by the whole analysis or by one of its procedures.
    WordOutcome Analyse(const std::string& key, const WordContext& c = {},
                        void (*procedure)(Engine&) = Analyse_Finnish_Inflection_1) {
        Place(key, c);
        procedure(e);
        return Result();
    }
};

/// One row of a rule table: a word in its context and what must come of it. Fields left at
/// their defaults are checked as well (nothing pending, no tense, no plural, no mark).
struct InflectionRow {
    const char* name;
    std::string key;
    WordContext context;
    WordOutcome want;
};

/// Runs every row on a fresh engine and compares the whole outcome. `key` of the expectation
/// empty means the key must stay as it came in.
inline void ExpectRows(const std::vector<InflectionRow>& rows,
                       const std::vector<FixtureHeadword>& words = InflectionWords(),
                       void (*procedure)(Engine&) = Analyse_Finnish_Inflection_1) {
    for (const InflectionRow& r : rows) {
        SCOPED_TRACE(r.name);
        InflectionEngine t(words);
        const WordOutcome got = t.Analyse(r.key, r.context, procedure);
        EXPECT_EQ(got.slot, r.want.slot);
        EXPECT_EQ(got.found, r.want.found);
        if (r.want.found) { EXPECT_EQ(got.word_class, r.want.word_class); }
        EXPECT_EQ(got.pending, r.want.pending);
        EXPECT_EQ(got.tense, r.want.tense);
        EXPECT_EQ(got.plural, r.want.plural);
        EXPECT_EQ(got.genitive, r.want.genitive);
        EXPECT_EQ(got.ing, r.want.ing);
        EXPECT_EQ(got.key, r.want.key.empty() ? LCase(r.key) : r.want.key);
        EXPECT_EQ(got.held_verb, r.want.held_verb);
        EXPECT_EQ(got.held_phrase, r.want.held_phrase);
        EXPECT_EQ(got.agreement, r.want.agreement);
        EXPECT_EQ(got.source_step, r.want.source_step);
    }
}

} // namespace ombrix::testing
