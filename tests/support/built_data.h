// The generated data files for tests that translate whole sentences through the driver.
#pragma once

#include "data/dictionary.h"
#include "driver/driver.h"
#include "support/test_engine.h"

#include <filesystem>
#include <string>

namespace ombrix::testing {

/// Copies the generated data files into the engine's data folder, loads the dictionaries and sets
/// the direction ("Ombrix_SE" Finnish to English, "Ombrix_ES" English to Finnish).
inline void Use_Built_Data(TestEngine& t, const char* mode) {
    for (const char* name : {"English.db", "finnish.wds", "Finnish.db", "English.wds", "Ombrix.mph"})
        std::filesystem::copy_file(std::filesystem::path(OMBRIX_DATA_DIR) / name, t.data.path() / name);
    Load_Bilingual_Dictionaries(t.e);
    t.e.ModeString = mode;
}

/// `text` translated through the driver, its sentences' translations joined.
inline std::string Translate_Whole_Text(Engine& e, const std::string& text) {
    e.SourceText = text;
    Translate_Text(e);
    std::string out;
    for (int k = 0; k <= e.LastSentenceIndex; ++k)
        out += e.TranslatedSentences.get(k);
    return out;
}

} // namespace ombrix::testing
