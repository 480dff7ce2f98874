// Unknown Finnish derivatives in -lainen and their inflected forms.
#include "rules/common/unknown_words/stages.h"

namespace ombrix::unknown_words {

// Not built yet: the word goes on to the next stage.
Stage Translate_Lainen_Derivatives(Engine&) {
    return Stage::GoOn;
}

} // namespace ombrix::unknown_words
