// Rows of the fourth stage's runs that test the current English word alone: what it becomes, its
// class and number, and whether it completes the word.
#pragma once

#include "rules/fi_en/chain/stage_4/stage_4.h"
#include "rules/fi_en/helpers/row_filter.h"

#include <string_view>

namespace ombrix::stage_4 {

/// A fixed English word or phrase in the current slot.
struct WordRow {
    std::string_view word;         ///< the current slot, exactly
    std::string_view becomes = {}; ///< its new text; empty: unchanged
    int word_class = 0;            ///< its new `WordClass`; 0: unchanged
    bool plural = false;           ///< asks for the plural (`PluralFlag` 1)
    std::string_view tag = {};     ///< its tag; empty: unchanged
    std::string_view code = {};    ///< the code it completes with; empty: the next row runs
};

/// The rows in order, each on the slot as the rows before it left it; the first that completes
/// ends the word (its code first, then its tag). A slot that is no row's text fires none (and no
/// row changes it for a later one), so the walk is left out.
template <const auto& Rows> inline Flow ApplyWordRows(Engine& e) {
    if (!fien_rules::kRowFilter<Rows, &WordRow::word>.MayHold(e.TargetWords.get(e.TargetIndex)))
        return Flow::GoOn;
    for (const WordRow& r : Rows) {
        if (e.TargetWords.get(e.TargetIndex) != r.word) continue;
        if (!r.becomes.empty()) fien_rules::SetTgt(e, e.TargetIndex, std::string(r.becomes));
        if (r.word_class > 0) e.WordClass = r.word_class;
        if (r.plural) e.PluralFlag = 1;
        if (!r.code.empty()) slots::EmitCode(e, r.code);
        if (!r.tag.empty()) slots::SetTag(e, e.TargetIndex, r.tag);
        if (!r.code.empty()) return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_4
