// A sentence put straight into the engine's token arrays, as the driver leaves it before the
// word translation stage.
#pragma once

#include "core/text.h"
#include "support/test_engine.h"

#include <string>
#include <vector>

namespace ombrix::testing {

inline constexpr const char* kFinnishToEnglish = "Ombrix_SE";
inline constexpr const char* kEnglishToFinnish = "Ombrix_ES";
/// The English prepositions that the word lists hold for an English source.
inline constexpr const char* kEnglishSourcePrepositions =
    " from from on  on  to  for from from in  in  to  to  to  with as at by about into of with by  ";

/// Tokens from slot 1 (words and separators alternating); the current word at `index`, its
/// translation going to the slot after `TargetIndex` = `index` - 1.
inline void Load_Sentence(Engine& e, const std::string& mode, const std::vector<std::string>& tokens,
                          int index = 1) {
    e.ModeString = mode;
    for (int k = 0; k < static_cast<int>(tokens.size()); ++k)
        e.SourceWords[k + 1] = tokens[static_cast<size_t>(k)];
    e.SourceLast = static_cast<int>(tokens.size());
    e.SourceIndex = index;
    e.TargetIndex = index - 1;
    e.LookupKey = LCase(tokens[static_cast<size_t>(index - 1)]);
    e.CurrentSourceWord = tokens[static_cast<size_t>(index - 1)];
}

} // namespace ombrix::testing
