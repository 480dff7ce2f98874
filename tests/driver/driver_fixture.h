// Small helpers for the driver's tests: a tokenised sentence and the target slots as a list.
#pragma once

#include "core/engine.h"
#include "support/test_engine.h"

#include <string>
#include <vector>

namespace ombrix::testing {

/// Puts `tokens` into source slots 1.. and sets `SourceLast` to the last of them.
inline void LoadSentence(Engine& e, const std::vector<std::string>& tokens) {
    e.SourceWords.reset(0, 2000);
    for (size_t k = 0; k < tokens.size(); ++k)
        e.SourceWords.set(static_cast<int>(k) + 1, tokens[k]);
    e.SourceLast = static_cast<int>(tokens.size());
}

/// Target slots 1 to `TargetIndex`.
inline std::vector<std::string> TargetSlots(const Engine& e) {
    std::vector<std::string> out;
    for (int k = 1; k <= e.TargetIndex; ++k)
        out.push_back(e.TargetWords.get(k));
    return out;
}

/// The sentences of the last split, index 0 to `LastSentenceIndex`.
inline std::vector<std::string> Sentences(const StringSlots& slots, int last) {
    std::vector<std::string> out;
    for (int k = 0; k <= last; ++k)
        out.push_back(slots.get(k));
    return out;
}

/// Puts the text into the main window's box 0 and presses Translate.
void PressTranslate(TestEngine& t, const std::string& text);

} // namespace ombrix::testing
