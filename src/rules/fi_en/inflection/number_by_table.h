// The number of a Finnish noun form as the noun's own inflection table tells it, where the
// spelling alone cannot: "kahvia" is the partitive singular of kahvi, "lapsia" the partitive
// plural of lapsi; "lapsille" is on the plural stem of lapsi, "paperille" on the singular stem.
#pragma once

#include <string>

namespace ombrix {

struct Engine;

/// Which of two slots of the inflection table of the Finnish noun `lemma` builds `form` (the
/// slot's tail, then `ending`): 1 the singular slot, 2 the plural slot, 0 neither. The slots are
/// those of the Finnish forms (4 partitive plural, 5 singular stem, 6 plural stem, 7 partitive
/// singular). The engine's own table and cut stay as they were.
int Number_By_Table(Engine& e, const std::string& lemma, const std::string& form, int singular_slot,
                    int plural_slot, const std::string& ending = "");

} // namespace ombrix
