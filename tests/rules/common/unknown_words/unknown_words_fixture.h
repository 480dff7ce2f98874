// An engine with a tiny dictionary and the direction's word lists, for running the unknown-word
// fall-back on one word of a sentence.
#pragma once

#include "data/word_lists.h"
#include "rules/common/unknown_words/unknown_words.h"
#include "rules/common/unknown_words/stages.h"
#include "support/look_up_fixture.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {

/// What the fall-back left for the word.
struct Outcome {
    int found = 0;
    int slots = 0; // how far `TargetIndex` moved
    std::string slot;
    int word_class = 0;
    int genitive = 0;
    std::string pending;
    std::vector<std::string> listed;
};

struct UnknownWordEngine : LookUpEngine {
    UnknownWordEngine(const std::vector<FixtureHeadword>& finnish,
                      const std::vector<FixtureHeadword>& english, const std::string& mode = "Ombrix_SE")
        : LookUpEngine(finnish, english, mode) {
        e.TablesLoaded = 1; // the lists only; no grammar tables are needed
        Init_Word_Lists(e);
    }

    /// Puts the sentence in place with word `index` (from 1) current, its translation going to the
    /// slot after the separator before it, as the driver leaves it.
    void Place(const std::vector<std::string>& words, int index = 1) {
        Sentence(words, index);
        e.TargetIndex = 2 * index - 2;
        start = e.TargetIndex;
        e.WordFound = 0;
        e.WordClass = 0;
    }

    /// Runs the fall-back on word `index` of `words` and tells what it left.
    Outcome Run(const std::vector<std::string>& words, int index = 1) {
        Place(words, index);
        Split_Finnish_Compound(e);
        return Result();
    }

    /// Runs only the part search and the last resorts on word `index`, as the fall-back reaches
    /// them after its earlier stages gave the word up.
    Outcome RunPartSearch(const std::vector<std::string>& words, int index = 1) {
        PlaceForPartSearch(words, index);
        unknown_words::Search_Compound_Parts(e);
        return Result();
    }

    /// Puts word `index` of `words` in place as the fall-back reaches its part search.
    void PlaceForPartSearch(const std::vector<std::string>& words, int index = 1) {
        Place(words, index);
        e.LastSplitSourceIndex = e.SourceIndex;
        e.LookupKey = LCase(e.SourceWords.get(e.SourceIndex));
        e.SavedWord = e.LookupKey;
        e.CompoundReanalysis = true;
        e.CompoundAnalysisStarted = 1;
    }

    Outcome Result() const {
        Outcome o;
        o.found = e.WordFound;
        o.slots = e.TargetIndex - start;
        o.slot = e.TargetWords.get(e.TargetIndex);
        o.word_class = e.WordClass;
        o.genitive = e.GenitiveMarks.get(e.TargetIndex);
        o.pending = e.PendingWord;
        o.listed = forms.Form1.Combo1.Items.to_vector();
        return o;
    }

    int start = 0;
};

/// A word that the fall-back translates into one slot, with its dictionary (of the source
/// language) and what it leaves.
struct WordCase {
    const char* name;
    std::vector<FixtureHeadword> dictionary;
    std::string word;
    std::string slot;
    int word_class;
    std::string pending = {};
    int genitive = 0;
    int plural = 0;
};

/// What of the fall-back a case runs: all of it, or the part search alone (for words that an
/// earlier stage would otherwise take).
enum class Stages { All, PartSearch };

/// Runs each case as the second word of a sentence, each with a fresh engine, and checks it. The
/// word before it is in lower case: the inflection analysis takes a word in -nen after a
/// capitalised one for a surname.
inline void ExpectTranslatedWords(const std::vector<WordCase>& cases, const std::string& mode = "Ombrix_SE",
                                  Stages stages = Stages::All) {
    const bool finnish = mode == "Ombrix_SE";
    for (const WordCase& c : cases) {
        SCOPED_TRACE(c.name);
        UnknownWordEngine t(finnish ? c.dictionary : std::vector<FixtureHeadword>{},
                            finnish ? std::vector<FixtureHeadword>{} : c.dictionary, mode);
        const Outcome o = stages == Stages::All ? t.Run({"se", c.word}, 2) : t.RunPartSearch({"se", c.word}, 2);
        EXPECT_GT(o.found, 0);
        EXPECT_EQ(o.slots, 1);
        EXPECT_EQ(o.slot, c.slot);
        EXPECT_EQ(o.word_class, c.word_class);
        EXPECT_EQ(o.pending, c.pending);
        EXPECT_EQ(o.genitive, c.genitive);
        EXPECT_EQ(t.e.PluralFlag, c.plural);
        EXPECT_TRUE(o.listed.empty());
    }
}

} // namespace ombrix::testing
