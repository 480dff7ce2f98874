// Surnames and given names that are also Finnish words: the dictionary translates them, and the
// word-choice rules put the name back where the capital and the context show one.
#pragma once

#include "rules/fi_en/chain/block_a/listed_names.h"

#include <string_view>

namespace ombrix::stage_4::names {

/// "kiuru", a lark, is also a surname.
inline constexpr std::string_view kLarkSurname = block_a::kLarkName;
/// "kesti", the past of "kestää" (to last), is also a given name.
inline constexpr std::string_view kLastedGivenName = "Kesti";
/// "minne", where to, is also a woman's name.
inline constexpr std::string_view kWhereToGivenName = "Minne";
/// "kivinen", stony, is also a surname.
inline constexpr std::string_view kStonySurname = "Kivinen";
/// "liekki", a flame, is also a surname.
inline constexpr std::string_view kFlameSurname = "Liekki";

} // namespace ombrix::stage_4::names
