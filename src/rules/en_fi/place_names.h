// Finnish place names by the local cases they take. Most towns are places one is in (Helsingiss\xE4,
// Turussa, Oulusta), but a Finnish reader says some of them with the outer cases, as of an open
// place one is on: Tampereella, Vantaalle, Rovaniemelt\xE4. Which ones do is a property of each
// name, listed here; so is whether a common noun names an open place said with the outer cases.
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

/// Finnish nouns of open places that one is on, not in, though English says "in" (in the street:
/// kadulla, in the yard: pihalla). Their adessive says where a thing is, never who has it
/// ("Pihalla on koira.": "There is a dog in the yard.").
inline constexpr WordList kOpenPlaceNouns = " katu tori piha kentt\xE4 pelto aukio ";

/// `noun`, a Finnish noun in its dictionary form, names an open place (piha: pihalla).
inline bool Is_Open_Place_Noun(std::string_view noun) {
    return InWords<kOpenPlaceNouns>(noun);
}

/// Finnish nouns of places one is on in English as well (on the shore: rannalla, on the island:
/// saarella, on the hill: m\xE4ell\xE4), and the surfaces things stand or hang on (on the table:
/// p\xF6yd\xE4ll\xE4, on the wall: sein\xE4ll\xE4). Like an open place, such a place's adessive says where a
/// thing is, never who has it ("Rannalla on vene.": "There is a boat on the shore.").
inline constexpr WordList kSurfacePlaceNouns =
    " ranta saari niemi laituri parveke m\xE4ki vuori tunturi p\xF6yt\xE4 lattia hylly katto sein\xE4 ";

/// `noun`, a Finnish noun in its dictionary form, names a place one is on (ranta: rannalla).
inline bool Is_Surface_Place_Noun(std::string_view noun) {
    return InWords<kSurfacePlaceNouns>(noun);
}

/// `noun`, a Finnish noun in its dictionary form, names a place said with the outer local cases,
/// open or a surface: its adessive before "olla" is where something is, not its owner.
inline bool Is_Outer_Case_Place_Noun(std::string_view noun) {
    return Is_Open_Place_Noun(noun) || Is_Surface_Place_Noun(noun);
}

} // namespace ombrix
