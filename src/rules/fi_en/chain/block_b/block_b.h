// Nested rule block B of stage 7 (declared with the chain in chain.h) and the procedures of the
// block that other code calls.
#pragma once

namespace ombrix {

struct Engine;

/// Puts "still" (and the sentence adverbs after a pending word) in its place; sets the flag when
/// it placed "still", never clears it.
void Place_Still_Already_Adverb(Engine& e, int& Fired);

} // namespace ombrix
