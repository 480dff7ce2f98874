// Participle phrase restructuring: Finnish participle attributes as English relative clauses,
// "of" phrases and "by" phrases.
#pragma once

namespace ombrix {

struct Engine;

/// Rebuilds a participle attribute in the current and earlier target slots. Clears `Fired` on
/// entry and sets it to 1 when it has completed the current word.
void Restructure_Participle_Phrase(Engine& e, int& Fired);

} // namespace ombrix
