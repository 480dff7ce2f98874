// A Finnish word in its sentence as the word stage hands it to the Finnish analysers: the words
// around it, the English of the words before it, their codes and tags, on a tiny dictionary.
#pragma once

#include "core/engine.h"
#include "core/text.h"
#include "data/word_lists.h"
#include "rules/common/analysers_fi/analysers_fi.h"
#include "support/look_up_fixture.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// Rows name only the fields that matter with designated initializers.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace ombrix::testing {

/// The Finnish headwords the analyser tests look up.
inline const std::vector<FixtureHeadword>& AnalyserWords() {
    static const std::vector<FixtureHeadword> words = {
        {"juosta", {{"run", 3}}},
        {"karjala", {{"Karelia", 2}}},
        {"kela", {{"coil", 1}}},
        {"keskus", {{"centre", 1}}},
        {"kes\xE4kuussa", {{"in June", 9}}},
        {"kirjoittaa", {{"write", 3}}},
        {"kisat", {{"games", 1}}},
        {"kissa", {{"cat", 1}}},
        {"korvaus", {{"compensation", 1}}},
        {"koti", {{"home", 1}}},
        {"kuuma koira", {{"hot dog", 1}}},
        {"liike", {{"movement", 1}}},
        {"lis\xE4t\xE4", {{"add", 3}}},
        {"l\xE4\xE4k\xE4ri", {{"doctor", 1}}},
        {"pelata", {{"play", 3}}},
        {"sis\xE4ll\xE4", {{"in the house", 9}}},
        {"syy", {{"reason", 1}}},
        {"sy\xF6p\xE4", {{"cancer", 1}}},
        {"talo", {{"house", 1}}},
        {"tulostin", {{"printer", 1}}},
        {"tv-ohjelma", {{"TV programme", 1}}},
        {"ulkomaat", {{"abroad", 1}}},
        {"valo", {{"light", 1}}},
        {"vuotias", {{"aged", 5}}},
    };
    return words;
}

/// The word and its context. Word numbers count from 1; slot of word n is 2n - 1.
struct Context {
    std::vector<std::string> source;                       // the Finnish sentence as typed
    int index = 1;                                         // the current word's number
    std::vector<std::string> english;                      // English of the words before the current one
    std::string codes;                                     // `ClassCodes` of the words before
    std::vector<std::pair<int, std::string>> tags;         // word number and its tag
    std::vector<std::pair<int, std::string>> source_slots; // source slots written over the sentence
    int previous_class = 0;
};

/// An engine with the Finnish-source word lists, first names and the analyser dictionary.
struct AnalyserEngine : LookUpEngine {
    explicit AnalyserEngine(const std::vector<FixtureHeadword>& words = AnalyserWords())
        : LookUpEngine(words, {}) {
        e.TablesLoaded = 1; // the lists only; no grammar tables are needed
        Init_Word_Lists(e);
        e.MaleFirstNames = " matti pekka ";
        e.FemaleFirstNames = " liisa satu ";
    }

    static int Slot(int n) { return 2 * n - 1; }

    /// Puts the sentence in place as the driver leaves it before the current word: the English
    /// of the words before it on their slots, `TargetIndex` on the separator slot after them.
    void Place(const Context& c) {
        Sentence(c.source, c.index);
        for (const auto& [k, token] : c.source_slots)
            e.SourceWords[k] = token;
        for (int n = 1; n < c.index; ++n) {
            const size_t k = static_cast<size_t>(n - 1);
            e.TargetWords[Slot(n)] = k < c.english.size() ? c.english[k] : "x";
            e.TargetWords[Slot(n) + 1] = " ";
        }
        e.TargetIndex = 2 * c.index - 2;
        start_target = e.TargetIndex;
        start_source = e.SourceIndex;
        e.ClassCodes = c.codes;
        e.WordTags.assign(2000, ' ');
        for (const auto& [n, tag] : c.tags)
            MidSet(e.WordTags, Slot(n), 2, tag);
        e.PreviousWordClass = c.previous_class;
        e.WordFound = 0;
        e.WordClass = 0;
        e.PendingWord.clear();
        e.PluralFlag = 0;
        e.Tense = 0;
        e.LastSplitSourceIndex = 0;
    }

    /// The slot at `TargetIndex` and how far the analysers moved the indexes.
    std::string Slot() const { return e.TargetWords.get(e.TargetIndex); }
    int Moved() const { return e.TargetIndex - start_target; }
    int SourceMoved() const { return e.SourceIndex - start_source; }
    int Genitive() const { return e.GenitiveMarks.get(e.TargetIndex); }
    std::vector<std::string> Listed() const { return forms.Form1.Combo1.Items.to_vector(); }

    int start_target = 0;
    int start_source = 0;
};

/// What an analyser left for the word; `key` empty and `found` -1 are not checked.
struct Expected {
    int found = 1;
    int moved = 1; // how far `TargetIndex` moved
    std::string slot;
    int word_class = 0;
    int genitive = 0;
    int source_moved = 0;
    std::string key;
    std::string pending;
    int plural = 0;
};

inline void ExpectOutcome(const AnalyserEngine& t, const Expected& x) {
    EXPECT_EQ(t.e.WordFound > 0, x.found > 0);
    EXPECT_EQ(t.Moved(), x.moved);
    if (x.found > 0) {
        EXPECT_EQ(t.Slot(), x.slot);
        EXPECT_EQ(t.e.WordClass, x.word_class);
        EXPECT_EQ(t.Genitive(), x.genitive);
        EXPECT_EQ(t.e.PendingWord, x.pending);
        EXPECT_EQ(t.e.PluralFlag, x.plural);
    }
    EXPECT_EQ(t.SourceMoved(), x.source_moved);
    if (!x.key.empty()) { EXPECT_EQ(t.e.LookupKey, x.key); }
}

} // namespace ombrix::testing
