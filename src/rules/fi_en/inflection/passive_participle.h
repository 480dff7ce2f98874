// Finnish passive participles: the verb behind the participle and its English auxiliaries.
#pragma once

#include <string>

namespace ombrix {

struct Engine;

/// Translates a Finnish passive participle in `LookupKey` less `Cut` characters with `Ending`
/// appended (both only read): the verb behind it, verbs only. A hit leaves `WordFound` > 0 with
/// the English passive or participle in the new target slot, `Tense` 3, and a preceding "is" or
/// "was" after "on"/"oli" made "has been"/"had been". Where the context only asks for the tense
/// (a held phrase, "will be", "would be", a case preposition, a genitive before) the key keeps the
/// participle form; otherwise, and on a miss, `LookupKey` is as it was on the call.
void Translate_Passive_Participle(Engine& e, int& Cut, std::string& Ending);

} // namespace ombrix
