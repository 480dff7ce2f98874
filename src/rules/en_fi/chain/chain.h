// The English-to-Finnish rule chain.
#pragma once

namespace ombrix {

struct Engine;

/// Head of the chain: one call runs every rule for the current word, then hands a word that no
/// rule completed to the second segment.
void Apply_EnFi_Rules_1(Engine& e);

/// The second and last segment of the chain, for a word that the first did not complete.
void Apply_EnFi_Rules_2(Engine& e);

} // namespace ombrix
