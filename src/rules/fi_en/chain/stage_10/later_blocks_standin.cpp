// Stand-in until the later rule blocks of the tenth stage are built: they let every word through.
#include "rules/fi_en/chain/stage_10/stage_10.h"

namespace ombrix::stage_10 {

Flow Block_4_To_Be_Phrases_Numerals_And_Articles(Engine&, Locals&) { return Flow::GoOn; }
Flow Block_5_Held_Phrases_Dates_And_Possession(Engine&, Locals&) { return Flow::GoOn; }
Flow Block_6_Agreement_Word_Choices_And_Genitive_Phrases(Engine&, Locals&) { return Flow::GoOn; }
Flow Block_7_Genitive_Marks_Perfects_And_Ja_Join(Engine&, Locals&) { return Flow::GoOn; }
Flow Block_8_Possessor_Merges_Verbs_And_Participle_Phrases(Engine&, Locals&) { return Flow::GoOn; }
void Join_Words_With_Ja(Engine&) {}

} // namespace ombrix::stage_10
