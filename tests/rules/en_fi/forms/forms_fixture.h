// Engines for the Finnish form tests: fixture paradigm lists for the paths the real lists do not
// show, and the tables of the generated resource file for real words.
#pragma once

#include "core/engine.h"
#include "core/text.h"
#include "data/grammar_tables.h"
#include "data/word_lists.h"
#include "rules/en_fi/forms/forms.h"
#include "support/test_engine.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace ombrix::testing {

/// An ending list entry and the paradigm it selects.
using ListEntry = std::pair<std::string, std::string>;

/// An English-to-Finnish engine with the run's word lists and empty grammar tables.
struct FormsEngine : TestEngine {
    FormsEngine() {
        e.ModeString = "Ombrix_ES";
        e.TablesLoaded = 1;
        Init_Word_Lists(e);
    }

    /// Four-letter endings (entries 1, 2 ...) and five-letter ones (entries 1951 ...).
    void Use_Nominal_Lists(const std::vector<ListEntry>& short_entries,
                           const std::vector<ListEntry>& long_entries = {}) {
        e.ParadigmEndingsShort = "/";
        for (size_t k = 0; k < short_entries.size(); ++k) {
            e.ParadigmEndingsShort += short_entries[k].first + "/";
            e.InflectionParadigms[1 + static_cast<int>(k)] = short_entries[k].second;
        }
        e.ParadigmEndingsLong = "/";
        for (size_t k = 0; k < long_entries.size(); ++k) {
            e.ParadigmEndingsLong += long_entries[k].first + "/";
            e.InflectionParadigms[1951 + static_cast<int>(k)] = long_entries[k].second;
        }
    }
    /// The verb list: "/ending#" and six tails each closed by "#", joined.
    void Use_Verb_List(const std::string& entries) { e.VerbParadigms[2] = entries; }

    /// Fills the table of `word` and gives the word as the fill left it.
    std::string Fill(std::string word, int form_class = kNominalParts) {
        Fill_Finnish_Inflection_Table(e, form_class, word);
        return word;
    }
    /// Slots 1 to 9 of the table, joined by "|".
    std::string Slots() const {
        std::string out;
        for (int k = 1; k <= 9; ++k)
            out += e.InflectionTable.get(k) + (k < 9 ? "|" : "");
        return out;
    }
    /// The word less the cut, then slot `k`: the form a caller composes.
    std::string Form(const std::string& word, int k) const {
        return Left(word, Len(word) - e.InflectionCut) + e.InflectionTable.get(k);
    }
};

/// The target words on slots 1, 3, ... begin with `words`.
inline void Expect_Target_Words(const Engine& e, const std::vector<std::string>& words) {
    for (size_t k = 0; k < words.size(); ++k)
        EXPECT_EQ(e.TargetWords.get(2 * static_cast<int>(k) + 1), words[k]) << "word " << k + 1;
}

/// A word, the cut its fill leaves and its slots 1 to 9 joined by "|".
struct FillRow {
    const char* word;
    int cut;
    const char* slots;
};

/// Fills the table of each row's word and checks that the word comes back as it went in, the cut
/// and the slots.
inline void Expect_Fills(FormsEngine& t, int form_class, std::initializer_list<FillRow> rows) {
    for (const FillRow& r : rows) {
        SCOPED_TRACE(r.word);
        EXPECT_EQ(t.Fill(r.word, form_class), r.word);
        EXPECT_EQ(t.e.InflectionCut, r.cut);
        EXPECT_EQ(t.Slots(), r.slots);
    }
}

/// The grammar tables of the generated resource file, loaded once for all tests.
inline const GrammarTables& Generated_Tables() {
    static const GrammarTables tables = [] {
        TempFolder user;
        HeadlessRuntime rt(OMBRIX_DATA_DIR, user.path());
        Forms forms;
        Engine e(forms, rt);
        Load_Grammar_Tables(e);
        EXPECT_TRUE(e.LoadErrors.empty()) << "the build writes " << OMBRIX_DATA_DIR << "/Ombrix.mph";
        return GrammarTables(e);
    }();
    return tables;
}

/// A forms engine over the generated grammar tables.
struct GeneratedFormsEngine : FormsEngine {
    GeneratedFormsEngine() { static_cast<GrammarTables&>(e) = Generated_Tables(); }
};

} // namespace ombrix::testing
