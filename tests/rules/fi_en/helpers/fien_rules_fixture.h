// A word in a sentence as the Finnish-to-English rules see it: the Finnish words around it, the
// English of the words before it and its own, their codes, tags and genitive marks, and the
// per-word state; on a tiny dictionary for the rules that look a word up.
#pragma once

#include "core/engine.h"
#include "core/text.h"
#include "data/word_lists.h"
#include "support/look_up_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// Rows name only the fields that matter with designated initializers.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace ombrix::testing {

/// The Finnish headwords the rule tests look up.
inline const std::vector<FixtureHeadword>& RuleWords() {
    static const std::vector<FixtureHeadword> words = {
        {"ja", {{"and", 9}}},      {"juosta", {{"run", 3}}}, {"kaunis", {{"beautiful", 5}}},
        {"kissa", {{"cat", 1}}},   {"koira", {{"dog", 1}}},  {"talo", {{"house", 1}}},
        {"tuoli", {{"chair", 1}}},
    };
    return words;
}

/// The word and its context. Word numbers count from 1; slot of word n is 2n - 1.
struct RuleContext {
    std::vector<std::string> source;  // the Finnish sentence as typed
    int index = 0;                    // the current word's number; 0 for the last
    int slot = 0;                     // the current target slot when the target runs behind; 0: 2 * index - 1
    std::vector<std::string> english; // English of the words up to the current one (its own last)
    std::string codes;                // `ClassCodes` of the words before
    std::vector<std::pair<int, std::string>> tags; // word number and its tag
    std::vector<int> genitive;                     // word numbers with a genitive mark
    int word_class = 1;
    std::string pending;
    int plural = 0;
    int tense = 0;
    std::string entry_key; // `CurrentEntryKey`; empty for the source word itself
    std::string previous_pending;
    int previous_class = 0;
    int previous_tense = 0;
    int subject_plural = 0;
    std::vector<std::pair<int, std::string>> source_slots; // source slots written over the sentence
};

/// An engine with the Finnish-source word lists and the rule dictionary, a word placed in it.
struct RuleEngine : LookUpEngine {
    explicit RuleEngine(const std::vector<FixtureHeadword>& words = RuleWords()) : LookUpEngine(words, {}) {
        Init_Finnish_Source_Lists(e);
        e.FinnishPostpositions = " alla edess\xE4 takana ";
        e.IrregularVerbs = "*run#ran,run%*write#wrote,written%*bring#brought,brought%";
    }

    /// Slot of word n.
    static int Slot(int n) { return 2 * n - 1; }

    void Place(const RuleContext& c) {
        const int index = c.index > 0 ? c.index : static_cast<int>(c.source.size());
        Sentence(c.source, index);
        for (const auto& [k, token] : c.source_slots)
            e.SourceWords[k] = token;
        e.CurrentSourceWord = c.source[static_cast<size_t>(index - 1)];
        e.CurrentEntryKey = c.entry_key.empty() ? LCase(e.CurrentSourceWord) : c.entry_key;
        const int slot = c.slot > 0 ? c.slot : Slot(index);
        const int words = (slot + 1) / 2;
        for (int n = 1; n <= words; ++n) {
            const size_t k = static_cast<size_t>(n - 1);
            e.TargetWords[Slot(n)] = k < c.english.size() ? c.english[k] : "x";
            if (n < words) e.TargetWords[Slot(n) + 1] = " ";
        }
        e.TargetIndex = slot;
        e.WordStartTargetIndex = e.TargetIndex - 1;
        e.ClassCodes = c.codes;
        e.WordTags.assign(2000, ' ');
        for (const auto& [n, tag] : c.tags)
            MidSet(e.WordTags, Slot(n), 2, tag);
        for (int n : c.genitive)
            e.GenitiveMarks[Slot(n)] = 1;
        e.WordClass = c.word_class;
        e.PendingWord = c.pending;
        e.PluralFlag = c.plural;
        e.Tense = c.tense;
        e.PreviousPendingWord = c.previous_pending;
        e.PreviousWordClass = c.previous_class;
        e.PreviousTense = c.previous_tense;
        e.SubjectPlural = c.subject_plural;
        e.WordFound = 1;
    }

    std::string W(int n) const { return e.TargetWords.get(Slot(n)); }
    std::string Tag(int n) const { return Mid(e.WordTags, Slot(n), 2); }
    int G(int n) const { return e.GenitiveMarks.get(Slot(n)); }
};

} // namespace ombrix::testing
