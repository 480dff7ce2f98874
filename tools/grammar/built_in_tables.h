// Entries the loader adds to the grammar tables itself; the section files must agree with them.
// They are the loader's own tables, seen with the endings the section files key them by.
#pragma once

#include "data/grammar_builtin.h"

#include <string_view>

namespace ombrix::grammar {

/// The loader's built-in paradigm of a slot.
constexpr std::string_view Built_In_Paradigm(int slot) {
    for (const auto& p : grammar_builtin::kParadigms)
        if (p.slot == slot) return p.paradigm;
    return {};
}

/// Paradigm slots the loader fills itself, with the ending that selects each and its text.
struct BuiltInParadigm {
    int slot;
    const char* ending;
    std::string_view text;
};
inline constexpr BuiltInParadigm kBuiltInParadigms[] = {
    {1277, "ines", Built_In_Paradigm(1277)}, {1431, "lupa", Built_In_Paradigm(1431)},
    {1712, "unta", Built_In_Paradigm(1712)}, {1713, "uste", Built_In_Paradigm(1713)},
    {1714, "unti", Built_In_Paradigm(1714)}, {1715, "ulli", Built_In_Paradigm(1715)},
};

/// The entry that stands first in the verb paradigm list.
inline constexpr std::string_view kBuiltInVerbParadigm = grammar_builtin::kVerbParadigm;

/// Ending rules put in front of the file rules, by class (index 0 unused).
inline constexpr const auto& kBuiltInNounRules = grammar_builtin::kNounEndingRules;
inline constexpr const auto& kBuiltInVerbRules = grammar_builtin::kVerbEndingRules;

} // namespace ombrix::grammar
