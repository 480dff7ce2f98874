// State of the English-to-Finnish rule chain that lives beyond one call of its segments.
#pragma once

#include "core/engine.h"
#include "core/slots.h"

#include <string>
#include <vector>

namespace ombrix {

struct EnFiState {
    /// The target slot at which a do-question stepped the target back by two slots; 0 = none.
    /// Every run and sentence starts without one.
    int QuestionRewindIndex = 0;
    /// Where the noun phrase opened by an English "a"/"an" stands: the target slot of the word
    /// after the article, then the source slot of each noun that follows it; 0 = none.
    int ArticledWordIndex = 0;
    /// The source positions of this sentence that a form of "k\xE4yd\xE4" sent the reader back to,
    /// to be read again as "to"; each is read again once.
    std::vector<int> ToRereadPositions;
    /// Set while the chain's plural-verb rule decides on the current verb; 1 = third person plural.
    int ThirdPersonPluralFlag = 0;
};

/// The English-to-Finnish chain's state, held apart from the engine's bases (core/engine.h):
/// only the files that read it include this header, and only they are rebuilt when it changes.
inline EnFiState& EnFiChain(Engine& e) { return *e.en_fi_chain_state; }
inline const EnFiState& EnFiChain(const Engine& e) { return *e.en_fi_chain_state; }

} // namespace ombrix
