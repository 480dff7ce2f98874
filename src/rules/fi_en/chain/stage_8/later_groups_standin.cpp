// Stand-in until the later blocks of stage 8 are built: each lets the word go on.
#include "rules/fi_en/chain/stage_8/stage_8.h"

namespace ombrix::stage_8 {

Flow Block_4_Verb_Agreement_Pending_Merges_And_Comparatives(Engine&, Locals&) {
    return Flow::GoOn;
}
Flow Block_5_Pending_Words_Genitive_Merges_And_Gender_Words(Engine&, Locals&) {
    return Flow::GoOn;
}
Flow Block_6_Merges_After_Genitives_Numerals_And_Coordinated_Nouns(Engine&, Locals&) {
    return Flow::GoOn;
}
Flow Block_7_Perfect_Auxiliaries_Genitive_Names_And_Postpositions(Engine&, Locals&) {
    return Flow::GoOn;
}
Flow Block_8_Possessive_Merges_Consumed_Slots_And_Fixed_Phrases(Engine&, Locals&) {
    return Flow::GoOn;
}

} // namespace ombrix::stage_8
