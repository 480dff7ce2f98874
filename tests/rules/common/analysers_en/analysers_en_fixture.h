// An engine with a tiny English dictionary and the English-source word lists, for running one
// English word analyser on one word of a sentence.
#pragma once

#include "core/text.h"
#include "data/word_lists.h"
#include "rules/common/analysers_en/analysers_en.h"
#include "support/look_up_fixture.h"

#include <string>
#include <vector>

namespace ombrix::testing {

/// Irregular verbs in the form of the loaded list: "*base#past,participle%".
inline constexpr const char* kFixtureIrregularVerbs =
    "*abide#abode,abode%*go#went,gone%*do#did,done%*eat#ate,eaten%*mislead#misled,misled%"
    "*override#overrode,overridden%*run#ran,run%";

/// What an analyser left for the word.
struct AnalysedWord {
    int found = 0;
    int slots = 0; // how far `TargetIndex` moved
    std::string slot;
    int word_class = 0;
    int plural = 0;
    int tense = 0;
    int ing = 0;
    int genitive = 0;
    std::string key;
    std::string token;
    int source_index = 0;
};

struct EnglishAnalyserEngine : LookUpEngine {
    explicit EnglishAnalyserEngine(const std::vector<FixtureHeadword>& english,
                                   const std::string& mode = "Ombrix_ES",
                                   const std::vector<FixtureHeadword>& finnish = {})
        : LookUpEngine(finnish, english, mode) {
        e.TablesLoaded = 1; // the lists only; no grammar tables are needed
        Init_Word_Lists(e);
        e.IrregularVerbs = kFixtureIrregularVerbs;
    }

    /// Puts the sentence in place with word `index` (from 1) current, the words before it
    /// translated as themselves into slots of their own with `codes` as their class codes, as
    /// the word loop leaves them.
    void Place(const std::vector<std::string>& words, int index = 1, const std::string& codes = {}) {
        Sentence(words, index);
        for (int k = 1; k < 2 * index - 1; ++k)
            e.TargetWords.set(k, e.SourceWords.get(k));
        e.TargetIndex = 2 * index - 2;
        e.ClassCodes = codes;
        start = e.TargetIndex;
        e.WordFound = 0;
        e.WordClass = 0;
    }

    /// Adds user word pairs, one "word{class}translation" a line.
    void UserPairs(const std::vector<std::string>& lines) {
        std::string text = "\n";
        for (const std::string& l : lines)
            text += l + "\r\n";
        e.TextParts.set(2, text);
    }

    AnalysedWord Result() const {
        AnalysedWord o;
        o.found = e.WordFound;
        o.slots = e.TargetIndex - start;
        o.slot = e.TargetWords.get(e.TargetIndex);
        o.word_class = e.WordClass;
        o.plural = e.PluralFlag;
        o.tense = e.Tense;
        o.ing = e.IngFlag;
        o.genitive = e.GenitiveMarks.get(e.TargetIndex);
        o.key = e.LookupKey;
        o.token = e.SourceWords.get(e.SourceIndex);
        o.source_index = e.SourceIndex;
        return o;
    }

    int start = 0;
};

} // namespace ombrix::testing
