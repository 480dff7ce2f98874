// The first position of an ending key in the paradigm and verb lists, answered from an index that
// is built once per list instead of by searching the list for every word.
#pragma once

#include "rules/en_fi/forms/state.h"

#include <string>

namespace ombrix::finnish_forms {

/// InStr(list, key) for a key of the paradigm-ending lists: a word's last letters followed by "/".
/// `run` is `FinnishFormState::FixedListsRun`: within one nonzero run the list is compared with
/// the index's copy only at the first look-up; 0 compares it every time.
int Find_Paradigm_Key(EndingListIndex& index, const std::string& list, const std::string& key,
                      unsigned run = 0);

/// InStr(list, key) for a key of the verb list: "/", an infinitive's last letters and "#".
int Find_Verb_Key(EndingListIndex& index, const std::string& list, const std::string& key,
                  unsigned run = 0);

} // namespace ombrix::finnish_forms
