// Stand-in until the later rule runs of the last stage are built: each goes on.
#include "rules/fi_en/chain/stage_11/stage_11.h"

namespace ombrix::stage_11 {

Flow Run_3_Names_Adverbs_And_Articles(Engine&, Locals&) { return Flow::GoOn; }
Flow Run_3_Relative_Clauses_Pronoun_Gender_And_Past_Forms(Engine&, Locals&) { return Flow::GoOn; }
Flow Run_4_Noun_Joins_Immediate_Codes_And_Repairs(Engine&, Locals&) { return Flow::GoOn; }
Flow Run_5_Genitive_Joins_Coordination_And_Participle_Forms(Engine&, Locals&) { return Flow::GoOn; }
Flow Run_6_Possessive_Phrases_Agreement_And_Phrase_Joins(Engine&, Locals&) { return Flow::GoOn; }
Flow Run_7_Held_Verb_Questions_Relative_Phrases_And_Code_Fixes(Engine&, Locals&) { return Flow::GoOn; }
Flow Run_8_Perfect_Auxiliaries_Numbers_And_Absorbed_Words(Engine&, Locals&) { return Flow::GoOn; }

} // namespace ombrix::stage_11
