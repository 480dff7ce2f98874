// Words in capitals, further -lainen forms and names.
#include "rules/common/unknown_words/stages.h"

namespace ombrix::unknown_words {

// Not built yet: the word goes on to the next stage.
Stage Apply_Capital_And_Name_Rules(Engine&) {
    return Stage::GoOn;
}

} // namespace ombrix::unknown_words
