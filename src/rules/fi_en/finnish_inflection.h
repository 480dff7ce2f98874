// Finnish inflection analysis: the ordered suffix rules for inflected Finnish words.
#pragma once

namespace ombrix {

struct Engine;

/// Analyses `LookupKey` as an inflected Finnish word the whole-word look-up missed; on success
/// the English word stands in the next target slot and `WordFound` > 0.
void Analyse_Finnish_Inflection_1(Engine& e);

} // namespace ombrix
