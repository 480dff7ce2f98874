// The one way a rule leaves the ordered rule list it belongs to, shared by every rule list of
// both directions: the stages and blocks of the two chains, the word stage's analysers, the
// inflection segments, the base forms, the English and Finnish word forms and the unknown-word
// handling. A list with a third way out (the word stage, the English source pass, the
// multi-part split's passes, the word-choice block of the Finnish-to-English fourth stage) keeps
// its own answer.
#pragma once

#include <cstdint>

namespace ombrix::stage_flow {

/// How a rule (or a block, a stage, a segment) leaves its list.
enum class Flow : std::uint8_t {
    GoOn,  ///< the next rule runs
    Leave, ///< the list is done with the word: no later rule of it runs, and for a stage of a
           ///< chain or a segment of a rule list no later stage or segment; the caller of a nested
           ///< list decides what follows
};

} // namespace ombrix::stage_flow
