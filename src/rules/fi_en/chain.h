// The Finnish-to-English rule chain.
#pragma once

namespace ombrix {

struct Engine;

/// Head of the chain: one call runs every stage for the current word.
void Apply_FiEn_Rules_1(Engine& e);

} // namespace ombrix
