// An engine with tiny Finnish and English dictionaries loaded, for look-up tests.
#pragma once

#include "data/dictionary.h"
#include "support/dictionary_fixture.h"
#include "support/test_engine.h"

#include <string>
#include <vector>

namespace ombrix::testing {

/// A test engine whose dictionaries are written from the given headwords and loaded, with the
/// target word file of the chosen direction open.
struct LookUpEngine : TestEngine {
    LookUpEngine(const std::vector<FixtureHeadword>& finnish, const std::vector<FixtureHeadword>& english,
                 const std::string& mode = "Ombrix_SE") {
        WriteDictionaryFixture(data.path(), "Finnish.db", "English.wds", finnish);
        WriteDictionaryFixture(data.path(), "English.db", "finnish.wds", english);
        Load_Bilingual_Dictionaries(e);
        SetMode(mode);
    }
    void SetMode(const std::string& mode) {
        e.ModeString = mode;
        Open_Target_Word_File(e);
    }
    /// Puts the words of a sentence on the odd source slots with blanks between them, the
    /// current word at `index` (a word number from 1) and `LookupKey` its lower-case form.
    void Sentence(const std::vector<std::string>& words, int index) {
        int slot = 1;
        for (size_t k = 0; k < words.size(); ++k) {
            e.SourceWords[slot] = words[k];
            // One character assigned as such: GCC 12 warns falsely (-Wrestrict) on the literal.
            e.SourceWords[slot + 1].assign(1, k + 1 < words.size() ? ' ' : '.');
            slot += 2;
        }
        e.SourceLast = slot - 1;
        e.SourceIndex = 2 * index - 1;
        e.LookupKey = LCase(words[static_cast<size_t>(index - 1)]);
    }
};

} // namespace ombrix::testing
