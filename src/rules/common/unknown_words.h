// Unknown-word and compound handling.
#pragma once

namespace ombrix {

struct Engine;

/// The fall-back for a word that no look-up found: compound splitting, short words copied.
void Split_Finnish_Compound(Engine& e);

} // namespace ombrix
