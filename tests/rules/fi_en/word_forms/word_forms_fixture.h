// Slot context for the English word-form tests: target and source words on the odd slots.
#pragma once

#include "core/engine.h"

#include <string>
#include <vector>

namespace ombrix::testing {

inline constexpr const char* kAuxiliaries =
    " have has had must can could would should shall will can't couldn't shouldn't wouldn't ";

/// Target words on slots 1, 3, ... (the last is T[0]); source words likewise, the current one
/// being word `current` (1-based; 0 for the last).
inline void Put_Words(Engine& e, const std::vector<std::string>& target,
                      const std::vector<std::string>& source, int current = 0) {
    for (size_t k = 0; k < target.size(); ++k) {
        e.TargetWords[2 * static_cast<int>(k) + 1] = target[k];
        if (k + 1 < target.size()) e.TargetWords[2 * static_cast<int>(k) + 2] = " ";
    }
    e.TargetIndex = 2 * static_cast<int>(target.size()) - 1;
    for (size_t k = 0; k < source.size(); ++k) {
        e.SourceWords[2 * static_cast<int>(k) + 1] = source[k];
        e.SourceWords[2 * static_cast<int>(k) + 2] = " ";
    }
    const int word = current > 0 ? current : static_cast<int>(source.size());
    e.SourceIndex = 2 * word - 1;
    e.SourceLast = 2 * static_cast<int>(source.size()) - 1;
    e.CurrentSourceWord = source[static_cast<size_t>(word - 1)];
}

} // namespace ombrix::testing
