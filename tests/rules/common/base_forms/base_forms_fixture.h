// A Finnish word in a sentence, ready for the base-form and case analysers: a tiny dictionary,
// fixture ending rules, the neighbouring words, the previous words' slots and codes, and what
// the analysis left behind.
#pragma once

#include "core/text.h"
#include "data/grammar_tables.h"
#include "data/word_lists.h"
#include "rules/common/base_forms/base_forms.h"
#include "support/look_up_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// Rows name only the fields that matter with designated initializers; the others keep their
// defaults, which is what GCC 12 warns about here.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace ombrix::testing {

/// The Finnish headwords the analysers look up, with English glosses as the rules compare them.
/// Inflected forms are left out on purpose: the rules must find the base forms.
inline const std::vector<FixtureHeadword>& BaseFormWords() {
    static const std::vector<FixtureHeadword> words = {
        {"asema", {{"station", 1}}},     {"auto", {{"car", 1}}},
        {"e-kirja", {{"e-book", 1}}},    {"iso", {{"big", 5}}},
        {"kaupunki", {{"city", 1}}},     {"kaunis", {{"beautiful", 5}}},
        {"kaksi", {{"two", 9}}},         {"kirja", {{"book", 1}}},
        {"kirjoittaa", {{"write", 3}}},  {"kiv\xE4\xE4ri", {{"rifle", 1}}},
        {"koti", {{"home", 1}}},         {"kuva", {{"picture", 1}}},
        {"k\xE4si", {{"hand", 1}}},      {"laiska", {{"lazy", 5}}},
        {"lukea", {{"read", 3}}},        {"lukeminen", {{"reading", 1}}},
        {"menn\xE4", {{"go", 3}}},       {"metri", {{"metre", 1}}},
        {"muta", {{"mud", 1}}},          {"ostaa", {{"buy", 3}}},
        {"osto", {{"purchase", 1}}},     {"pieni", {{"small", 5}}},
        {"poika", {{"boy", 1}}},         {"puhua", {{"speak", 3}}},
        {"punainen", {{"red", 5}}},      {"p\xF6yt\xE4", {{"table", 1}}},
        {"rakennus", {{"building", 1}}}, {"saari", {{"island", 1}}},
        {"sanoa", {{"say", 3}}},         {"talo", {{"house", 1}}},
        {"tehd\xE4", {{"do", 3}}},       {"tiski", {{"counter", 1}}},
        {"turku", {{"Turku", 2}}},       {"turkulainen", {{"Turku resident", 1}}},
        {"uusi", {{"new", 5}}},          {"vanha", {{"old", 5}}},
        {"vene", {{"boat", 1}}},
    };
    return words;
}

/// The fixture words with `extra` added, in headword order so that the lines of one three-letter
/// key stand together.
inline std::vector<FixtureHeadword> BaseFormWordsWith(const std::vector<FixtureHeadword>& extra) {
    std::vector<FixtureHeadword> words = BaseFormWords();
    words.insert(words.end(), extra.begin(), extra.end());
    std::stable_sort(words.begin(), words.end(), [](const FixtureHeadword& a, const FixtureHeadword& b) {
        return a.headword < b.headword;
    });
    return words;
}

/// Ending rules small enough to read in a test: "/" tail "#" replacement, per form class.
inline void SetFixtureEndingRules(Engine& e) {
    e.NounEndingRules.reset(0, 10);
    e.VerbEndingRules.reset(0, 10);
    e.NounEndingRules.set(1, "/on#ko/on#o/den#si/iin#is/");
    e.NounEndingRules.set(2, "/ojen#a/");
    e.NounEndingRules.set(3, "/at#a/");
    e.NounEndingRules.set(5, "/kaa#kas/e#i/");
    e.NounEndingRules.set(6, "/oi#o/");
    e.NounEndingRules.set(7, "/aa#a/");
    e.NounEndingRules.set(8, "/oon#o/uu#si/");
    e.NounEndingRules.set(9, "/oihin#o/");
    e.VerbEndingRules.set(1, "/a#aa/");
    e.VerbEndingRules.set(2, "/ti#taa/i#aa/k\xE4vi#menn\xE4/sai#saada/");
    e.VerbEndingRules.set(3, "/isi#a/");
    e.VerbEndingRules.set(4, "/inut#ata/nut#a/");
    e.VerbEndingRules.set(5, "/neet#a/");
    e.VerbEndingRules.set(6, "/ettiin#aa/");
}

/// The context of the analysed word. Words before it stand on the odd slots; the codes are the
/// previous words' class codes, two characters each.
struct BaseFormContext {
    std::vector<std::string> source;  // the sentence's words as typed; {} for the key alone
    int index = 0;                    // the analysed word (1-based); 0 for the last
    std::string codes;                // `ClassCodes` so far
    std::vector<std::string> targets; // English of the previous words (default "x")
    int previous_class = 0;           // `PreviousWordClass`
    std::string previous_pending;     // `PreviousPendingWord`
    int subject_plural = 0;           // `SubjectPlural`
    int agreement_plural = 0;         // `AgreementPlural`
    std::string user_pairs;           // the user word-pair text
    std::string separator;            // after the analysed word; "" as the sentence has it
};

/// What the analysis left.
struct BaseFormOutcome {
    std::string slot; // the slot at `TargetIndex` when a word was found, else ""
    int found = 0;    // 1 when `WordFound` > 0
    int word_class = 0;
    std::string pending;
    int tense = 0;
    int plural = 0;
    int genitive = 0; // the genitive mark of the found word's slot
    int ing = 0;      // `IngFlag`
    std::string key;  // `LookupKey` afterwards; "" in a row: as it came in
};

/// An engine with the fixture dictionary, the Finnish word lists and the fixture ending rules.
struct BaseFormEngine : LookUpEngine {
    explicit BaseFormEngine(const std::vector<FixtureHeadword>& words = BaseFormWords(),
                            bool real_tables = false)
        : LookUpEngine(words, {}) {
        if (real_tables)
            std::filesystem::copy_file(std::filesystem::path(OMBRIX_DATA_DIR) / "Ombrix.mph",
                                       data.path() / "Ombrix.mph");
        Init_Word_Lists(e);
        if (!real_tables) SetFixtureEndingRules(e);
        e.IrregularVerbs =
            "*buy#bought,bought%*read#read,read%*speak#spoke,spoken%*do#did,done%*go#went,gone%"
            "*write#wrote,written%";
    }

    /// Puts the sentence and the context in place; `LookupKey` is the word in lower case.
    void Place(const std::string& key, const BaseFormContext& c) {
        std::vector<std::string> source = c.source;
        if (source.empty()) source = {key};
        const int index = c.index > 0 ? c.index : static_cast<int>(source.size());
        Sentence(source, index);
        if (!c.separator.empty()) e.SourceWords[2 * index] = c.separator;
        e.LookupKey = LCase(key);
        e.CurrentSourceWord = source[static_cast<size_t>(index - 1)];
        e.TargetIndex = 2 * index - 2;
        for (int k = 1; k < index; ++k) {
            const size_t n = static_cast<size_t>(k - 1);
            e.TargetWords[2 * k - 1] = n < c.targets.size() ? c.targets[n] : "x";
            e.TargetWords[2 * k] = " ";
        }
        e.ClassCodes = c.codes;
        e.PreviousWordClass = c.previous_class;
        e.PreviousPendingWord = c.previous_pending;
        e.SubjectPlural = c.subject_plural;
        e.AgreementPlural = c.agreement_plural;
        if (!c.user_pairs.empty()) e.TextParts.set(2, c.user_pairs);
        e.WordFound = 0;
        e.WordClass = 0;
        e.Tense = 0;
        e.PluralFlag = 0;
        e.IngFlag = 0;
        e.PendingWord.clear();
    }

    BaseFormOutcome Result() const {
        BaseFormOutcome o;
        o.found = e.WordFound > 0 ? 1 : 0;
        o.slot = o.found ? e.TargetWords.get(e.TargetIndex) : "";
        o.word_class = e.WordClass;
        o.pending = e.PendingWord;
        o.tense = e.Tense;
        o.plural = e.PluralFlag;
        o.genitive = o.found ? e.GenitiveMarks.get(e.TargetIndex) : 0;
        o.ing = e.IngFlag;
        o.key = e.LookupKey;
        return o;
    }
};

/// Compares a whole outcome; fields left at their defaults in `want` are checked as well.
inline void ExpectOutcome(const BaseFormOutcome& got, const BaseFormOutcome& want, const std::string& key_in) {
    EXPECT_EQ(got.slot, want.slot);
    EXPECT_EQ(got.found, want.found);
    if (want.found) { EXPECT_EQ(got.word_class, want.word_class); }
    EXPECT_EQ(got.pending, want.pending);
    EXPECT_EQ(got.tense, want.tense);
    EXPECT_EQ(got.plural, want.plural);
    EXPECT_EQ(got.genitive, want.genitive);
    EXPECT_EQ(got.ing, want.ing);
    EXPECT_EQ(got.key, want.key.empty() ? LCase(key_in) : want.key);
}

} // namespace ombrix::testing
