// Finnish-to-English rule helpers shared by the rule stages, the word stage and the analysers.
#pragma once

namespace ombrix {

struct Engine;

/// Moves a leading English preposition of the current target slot into `PendingWord`.
void Detach_Leading_Preposition(Engine& e);

} // namespace ombrix
