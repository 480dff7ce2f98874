// Retries for case endings, tripled letters and capitalised genitives.
#include "rules/common/unknown_words/stages.h"

namespace ombrix::unknown_words {

// Not built yet: the word goes on to the next stage.
Stage Apply_Case_Ending_Retries(Engine&) {
    return Stage::GoOn;
}

} // namespace ombrix::unknown_words
