// The first position of an ending key in the paradigm and verb lists, answered from an index that
// is built once per list instead of by searching the list for every word.
#pragma once

#include "rules/en_fi/forms/state.h"

#include <string>

namespace ombrix::finnish_forms {

/// InStr(list, key) for a key of the paradigm-ending lists: a word's last letters followed by "/".
int Find_Paradigm_Key(EndingListIndex& index, const std::string& list, const std::string& key);

/// InStr(list, key) for a key of the verb list: "/", an infinitive's last letters and "#".
int Find_Verb_Key(EndingListIndex& index, const std::string& list, const std::string& key);

} // namespace ombrix::finnish_forms
