// Finnish-to-English rule helpers shared by the rule stages, the word stage and the analysers.
#pragma once

namespace ombrix {

struct Engine;

/// Moves a leading English preposition of the current target slot into `PendingWord`.
void Detach_Leading_Preposition(Engine& e);

/// Adjusts the letter case of the current target word (and in some contexts the number, the
/// pending word and the class) from the source word.
void Fix_Target_Case_And_Number(Engine& e);

} // namespace ombrix
