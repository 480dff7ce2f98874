// The Finnish-to-English rule chain: each stage calls the next as its last statement, unless a
// rule has completed the word.
#pragma once

namespace ombrix {

struct Engine;

/// Head of the chain: one call runs every stage for the current word.
void Apply_FiEn_Rules_1(Engine& e);
/// The second stage, and through it the rest of the chain.
void Apply_FiEn_Rules_2(Engine& e);

} // namespace ombrix
