// Unknown-word and compound handling: what becomes of a word that no look-up found.
#pragma once

namespace ombrix {

struct Engine;

/// The fall-back for a word that no look-up found, in both directions: a short word is copied
/// as a name, a long one is split into dictionary parts, and a word that nothing translates is
/// copied as typed and listed as unknown. On success the translation stands in the target slot
/// at `TargetIndex` and `WordFound` > 0.
void Split_Finnish_Compound(Engine& e);

/// Looks `LookupKey` up through the base form behind a Finnish genitive (-sen, -jen, -ksen, -in)
/// or compound stem (-s); `LookupKey` is as it was afterwards.
void Look_Up_Genitive_Base_Form(Engine& e);

} // namespace ombrix
