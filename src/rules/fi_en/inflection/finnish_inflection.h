// Finnish inflection analysis: the ordered suffix rules for inflected Finnish words, one chain of
// segments each of which calls the next as its last statement.
#pragma once

namespace ombrix {

struct Engine;

/// Analyses `LookupKey` as an inflected Finnish word the whole-word look-up missed; on success
/// the English word stands in the next target slot and `WordFound` > 0. `LookupKey` may be left
/// changed (hyphens removed, a passive stem rewritten). A second call with the same key at the
/// same `TargetIndex` in one sentence does nothing, unless `CompoundReanalysis` is set.
void Analyse_Finnish_Inflection_1(Engine& e);

/// The later segments of the same rule list, in chain order. Each receives the state as the
/// earlier rules left it and leaves at the first rule that completes the word.
void Analyse_Finnish_Inflection_2(Engine& e);
void Analyse_Finnish_Inflection_3(Engine& e);
void Analyse_Finnish_Inflection_4(Engine& e);
void Analyse_Finnish_Inflection_5(Engine& e);
void Analyse_Finnish_Inflection_6(Engine& e);
void Analyse_Finnish_Inflection_7(Engine& e);
void Analyse_Finnish_Inflection_8(Engine& e);

} // namespace ombrix
