// The one listed name stage 6 writes itself: a family name that is also a Finnish common noun,
// kept untranslated where the dictionary's English for the noun would stand.
#pragma once

#include <string_view>

namespace ombrix::stage_6 {

/// The common noun glossed "tit" (the bird), also a family name; lower case, as the name rules
/// write it before the capitals are restored.
inline constexpr std::string_view kTitFamilyName = "tiainen";

} // namespace ombrix::stage_6
