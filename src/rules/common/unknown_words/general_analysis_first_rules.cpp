// First rules of the general analysis: -laisella, -tapahtumassa, the -sen- split and -lais- compounds.
#include "rules/common/unknown_words/stages.h"

namespace ombrix::unknown_words {

// Not built yet: the word goes on to the next stage.
Stage Translate_General_Fixed_Endings(Engine&) {
    return Stage::GoOn;
}

// Not built yet: the word goes on to the next stage.
Stage Apply_Genitive_And_Lais_Rules(Engine&) {
    return Stage::GoOn;
}

} // namespace ombrix::unknown_words
