// Finnish verbs whose English turns on the case of the word after them: "pit\xE4\xE4" with an
// elative is "like" (pid\xE4n sinusta), and "must" before an infinitive; "muuttaa" without an
// object, or with a place it goes to or comes from, is "move" (h\xE4n muutti Helsinkiin), with an
// object "change".
#pragma once

#include <array>
#include <string_view>

namespace ombrix {

/// What the word after the verb must be for the verb's sense of the row.
enum class Complement {
    Elative,     ///< a word in the elative (-sta/-st\xE4, and the pronouns' "siit\xE4", "niit\xE4")
    PlaceOrNone, ///< nothing (the clause ends) or a word in a case of place gone to or come from
};

/// A verb's headword, the complement, and the English sense the dictionary gives the verb among
/// its senses, taken where the complement follows.
struct ComplementSense {
    std::string_view headword;
    Complement complement;
    std::string_view english;
};

inline constexpr std::array kComplementSenses = std::to_array<ComplementSense>({
    {"pit\xE4\xE4", Complement::Elative, "like"},
    {"muuttaa", Complement::PlaceOrNone, "move"},
});

/// The row of a headword, or null.
inline const ComplementSense* Find_Complement_Sense(std::string_view headword) {
    for (const ComplementSense& row : kComplementSenses)
        if (row.headword == headword) return &row;
    return nullptr;
}

} // namespace ombrix
