// Finnish passive participles: the verb behind the participle and its English auxiliaries.
#pragma once

#include <string>

namespace ombrix {

struct Engine;

/// Translates a Finnish passive participle in `LookupKey` less `Cut` characters with `Ending`
/// appended: the verb behind it, verbs only. A hit leaves `WordFound` > 0 and the English in the
/// new target slot; on a miss `LookupKey` is as it was on the call.
void Translate_Passive_Participle(Engine& e, int& Cut, std::string& Ending);

} // namespace ombrix
