// Names that the second stage's rules recognise: a given name or surname that the dictionary
// reads as a common word, or that decides a possessive.
#pragma once

#include <string_view>

namespace ombrix::stage_2::names {

/// A man's name spelt like "alan", the genitive of "ala" (a field, a line of business): after
/// another word it stands for "trade".
inline constexpr std::string_view kFieldName = "Alan";
/// A woman's given name as the English slot holds it, in lower case: it makes the possessive
/// "her".
inline constexpr std::string_view kWomansName = "maria";
/// A given name kept as a name where a dictionary glosses it as the common noun "sector" (the
/// built dictionary gives no word that gloss, so there it never comes up).
inline constexpr std::string_view kSectorName = "Sara";
/// The surname that is the Finnish noun for a wave ("aalto").
inline constexpr std::string_view kWaveSurname = "Aalto";

} // namespace ombrix::stage_2::names
