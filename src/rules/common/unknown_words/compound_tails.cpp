// Compounds that end in a fixed last part.
#include "rules/common/unknown_words/stages.h"

namespace ombrix::unknown_words {

// Not built yet: the word goes on to the next stage.
Stage Apply_Compound_Tail_Rules(Engine&) {
    return Stage::GoOn;
}

} // namespace ombrix::unknown_words
