// Finnish words that are also family, first or place names: where the dictionary gives the gloss
// of the common word, the rules of nested block A keep or write the name instead. Each name
// stands here once, by the role the rules give it; later stages read the same table.
#pragma once

#include "rules/common/word_stage/translate_word_names.h"
#include "rules/fi_en/helpers/proper_name_words.h"

#include <string_view>

namespace ombrix::block_a {

/// A family name that is also the bird "kiuru" (lark).
inline constexpr std::string_view kLarkName = "Kiuru";
/// A family name that is also the insect "mehiläinen" (bee).
inline constexpr std::string_view kBeeName = proper_names::kBeeName.name;
/// A family name of six letters that is also the noun "laakso" (valley), told by the first six
/// letters of the source word, so its case forms count too.
inline constexpr std::string_view kSixLetterName = "Laakso";
/// A family name that is also the verb "purra" (to bite); the word stage keeps the same name.
inline constexpr std::string_view kBiteName = word_stage::kVerbSurname;
/// A family name that is also the bird "kaakkuri" (red-throated diver).
inline constexpr std::string_view kRedThroatedDiverName = "Kaakkuri";
/// A family name that is also the noun "ajo" (drive).
inline constexpr std::string_view kDriveName = "Ajo";
/// A place name whose inessive is also "kolarissa" (in the traffic accident).
inline constexpr std::string_view kTrafficAccidentName = "Kolari";
/// A name that is also the noun "isku" (strike).
inline constexpr std::string_view kStrikeName = "Isku";
/// A family name that is also the noun "kauppa" (trade).
inline constexpr std::string_view kTradeName = "Kauppa";
/// A family name that is also the noun "puisto" (park).
inline constexpr std::string_view kParkName = "Puisto";
/// A family name that is also the noun "pelto" (field).
inline constexpr std::string_view kFieldName = "Pelto";
/// A family name that is also the plant "vita" (pondweed).
inline constexpr std::string_view kPondweedName = "Vita";
/// A first name that is also the noun "lumi" (snow), kept before a capitalised family name.
inline constexpr std::string_view kFirstNameBeforeName = "Lumi";

} // namespace ombrix::block_a
