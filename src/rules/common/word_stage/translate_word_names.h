// Names that single rules of the word translation stage keep as they are or translate directly.
#pragma once

#include "core/literal_lists.h"

#include <string_view>

namespace ombrix::word_stage {

/// A foreign surname of a public person, with its Finnish genitive (surname + "n").
inline constexpr std::string_view kForeignSurname = "obama";
inline constexpr std::string_view kForeignSurnameGenitive = "obaman";

/// Capitalised given names that are also common Finnish words; each rule keeps its own as typed.
inline constexpr std::string_view kGivenNameFirstRules = "Toivo"; // "hope"
inline constexpr std::string_view kGivenNamePairRules = "Onni";   // "luck"
inline constexpr std::string_view kGivenNamePairRules2 = "Usko";  // "faith"
inline constexpr std::string_view kGivenNamePronouns = "Aarre";   // "treasure"
inline constexpr std::string_view kGivenNameFixedWords = "Armas"; // "dear"

/// A word of a female public person's name, taken with "her".
inline constexpr std::string_view kFemaleNameWord = "Thatcher";
/// Given name and surname of one person, between blanks; either word is kept as typed.
inline constexpr WordList kKeptPersonName = " Sauli Niinist\xF6 ";

/// A female first name that is also a common Finnish noun.
inline constexpr std::string_view kFemaleNameNoun = "tuuli"; // "wind"
/// A foreign head of state's two-part name: whole, its parts and their Finnish genitives.
inline constexpr std::string_view kHeadOfStateName = "Nelson Mandela";
inline constexpr std::string_view kHeadOfStateGiven = "nelson";
inline constexpr std::string_view kHeadOfStateFamily = "Mandela";

/// A place name in its inessive as typed, and its base form.
inline constexpr std::string_view kPlaceInessive = "Porissa";
inline constexpr std::string_view kPlace = "Pori";
/// Surnames and a given name kept as typed before the colon-ending rules.
inline constexpr std::string_view kKeptSurname1 = "Koivisto";
inline constexpr std::string_view kKeptSurname2 = "Kekkonen";
inline constexpr std::string_view kKeptGivenName = "Urho";
/// A surname whose genitive is also a Finnish adverb ("paljon", much).
inline constexpr std::string_view kAdverbSurnameGenitive = "Paljon";
inline constexpr std::string_view kAdverbSurname = "Paljo";
/// Given names that are also common words, kept as typed by later rules.
inline constexpr WordList kKeptAsTyped = " IATA KKV Lempi "; // "love"
inline constexpr std::string_view kGivenNameClockRules = "Sulo";     // "charm"
/// A short given name, by its lower-case key.
inline constexpr std::string_view kShortGivenName = "ari";
/// A foreign surname taken in the Finnish genitive (surname + "in").
inline constexpr std::string_view kForeignSurnameIn = "Bush";
/// An association name taken in its capitalised genitive (base form + "n").
inline constexpr std::string_view kAssociationGenitive = "Metallin";
inline constexpr std::string_view kAssociation = "Metalli";

/// A surname that is also a Finnish verb ("purra", to bite), kept when typed with its capital.
inline constexpr std::string_view kVerbSurname = "Purra";
/// Capitalised given names kept as typed by the closing rules.
inline constexpr WordList kKeptGivenNames = " Helmi Kielo "; // "pearl", "lily of the valley"

/// Given names that are also common words, each kept by one of the closing rules.
inline constexpr std::string_view kGivenNameAamu = "Aamu"; // "morning"
inline constexpr std::string_view kGivenNameIlta = "Ilta"; // "evening"
inline constexpr std::string_view kGivenNameInto = "Into"; // "enthusiasm"
inline constexpr std::string_view kGivenNameAhti = "Ahti";
/// An English given name that is also a common word, kept after the sentence start.
inline constexpr std::string_view kEnglishGivenName = "Bill";

} // namespace ombrix::word_stage
