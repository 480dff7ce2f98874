// Finnish base-form and case analysers: base forms of inflected Finnish verbs and nouns.
#pragma once

#include <string>

namespace ombrix {

struct Engine;

/// Translates a Finnish verb form: `LookupKey` less `Cut` characters with `Ending` appended is
/// rebuilt into a base form by the verb-ending rules of `StemClass` (1 present, 2 past,
/// 3 conditional, 4-5 active past participles, 6 past passive) and looked up. Success is
/// `WordFound` > 0 with the English verb at `TargetIndex` and the tense or auxiliary of the form
/// set; on a miss `LookupKey` is as on entry and the slots are unchanged.
void Look_Up_Finnish_Verb_Stem(Engine& e, int& StemClass, int& Cut, std::string& Ending);

} // namespace ombrix
