// Finnish place names by the local cases they take. Most towns are places one is in (Helsingiss\xE4,
// Turussa, Oulusta), but a Finnish reader says some of them with the outer cases, as of an open
// place one is on: Tampereella, Vantaalle, Rovaniemelt\xE4. Which ones do is a property of each
// name, listed here.
#pragma once

#include "core/literal_lists.h"

#include <string_view>

namespace ombrix {

/// The names, in the nominative as the dictionary gives them, that take -lla/-ll\xE4, -lle and
/// -lta/-lt\xE4 where "in", "to" and "from" give other places -ssa, the illative and -sta.
inline constexpr WordList kOuterLocalPlaceNames =
    " Tampere Vantaa Imatra Kerava Kirkkonummi Nurmij\xE4rvi Hyvink\xE4\xE4 Riihim\xE4ki Lohja Rovaniemi "
    "Sein\xE4joki Yl\xF6j\xE4rvi Valkeakoski \xC4\xE4nekoski Orivesi Lapua Rauma Kemij\xE4rvi Kontiolahti ";

/// `name` is a place name that takes the outer local cases (Tampere: Tampereella).
inline bool Takes_Outer_Local_Cases(std::string_view name) {
    return InWords<kOuterLocalPlaceNames>(name);
}

} // namespace ombrix
