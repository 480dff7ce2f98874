// The halves of the stage's long later blocks: each block runs its first half and, when no rule
// of it ended the word, its second half. Declared apart so a test can run one half alone.
#pragma once

#include "rules/fi_en/chain/stage_10/stage_10.h"

namespace ombrix::stage_10 {

Flow Block_4a_To_Be_Phrases_Numerals_And_Merges(Engine& e, Locals& v);
Flow Block_4b_Adjective_Merges_Articles_And_Perfects(Engine& e, Locals& v);
Flow Block_5a_Held_Phrases_Dates_And_Possession(Engine& e, Locals& v);
Flow Block_5b_Genitive_Chains_Questions_And_Auxiliaries(Engine& e, Locals& v);
Flow Block_6a_Agreement_Numbers_And_Negations(Engine& e, Locals& v);
Flow Block_6b_First_Words_Pending_Words_And_Joins(Engine& e, Locals& v);
Flow Block_7a_Genitive_Marks_Perfects_And_Ja_Join(Engine& e, Locals& v);
Flow Block_7b_Numbers_Pending_Prepositions_And_Participles(Engine& e, Locals& v);
Flow Block_8a_Possessor_Merges_And_Genitive_Marks(Engine& e, Locals& v);
Flow Block_8b_Questions_Verbs_And_Word_Choices(Engine& e, Locals& v);

/// Runs two halves of one block in order.
inline Flow BothHalves(Engine& e, Locals& v, Flow (*first)(Engine&, Locals&),
                       Flow (*second)(Engine&, Locals&)) {
    if (first(e, v) == Flow::Leave) return Flow::Leave;
    return second(e, v);
}

} // namespace ombrix::stage_10
