// Splits after the shortest noun first part (street names among them) and after a -lainen adjective.
#include "rules/common/unknown_words/stages.h"

namespace ombrix::unknown_words {

// Not built yet: the word goes on to the next stage.
Stage Split_At_First_Noun_Part(Engine&) {
    return Stage::GoOn;
}

// Not built yet: the word goes on to the next stage.
Stage Split_Lais_Compound(Engine&) {
    return Stage::GoOn;
}

} // namespace ombrix::unknown_words
