// Single words that the proper-name rules recognise by their role: a common Finnish word that
// the dictionary translates, but that stands for a name.
#pragma once

#include "rules/common/word_stage/translate_word_names.h"

#include <string_view>

namespace ombrix::proper_names {

/// A Finnish noun whose English is `english` and which is also a name; the name is `name`.
struct NameWord {
    std::string_view english;
    std::string_view name;
};

/// "satu", a tale, is also a woman's name.
inline constexpr NameWord kTaleName = {"story", "Satu"};
/// "orpo", an orphan, is also a surname.
inline constexpr NameWord kOrphanName = {"orphan", "Orpo"};
/// "pilvi", a cloud, is also a woman's name.
inline constexpr NameWord kCloudName = {"cloud", "Pilvi"};
/// "kokko", a bonfire, is also a surname.
inline constexpr NameWord kBonfireName = {"bonfire", "Kokko"};
/// "mehiläinen", a bee, is also a name (a health-care company).
inline constexpr NameWord kBeeName = {"bee", "Mehil\xE4inen"};
/// A capitalised first name read as the relative word it is in lower case, which the rules
/// translate as "which" ("joka"; the name is rare, so the rule that keeps it may match no one).
inline constexpr NameWord kRelativeWordName = {"which", "Joka"};
/// A man's name that is also the Finnish adverb "kai" (probably).
inline constexpr std::string_view kAdverbName = "Kai";

/// "onni", luck, is also a man's name (the one the word stage keeps as typed).
inline constexpr NameWord kLuckName = {"luck", word_stage::kGivenNamePairRules};
/// "villa", wool, is also a woman's name.
inline constexpr NameWord kWoolName = {"wool", "Villa"};
/// "huuhkaja", the great horned owl, is also a surname.
inline constexpr NameWord kOwlName = {"great horned owl", "Huuhkaja"};
/// "kone", read as a plane, is also the name of a company.
inline constexpr NameWord kPlaneName = {"plane", "Kone"};

/// "kolari", a collision, is also a surname and a place name; the rules write the name in lower
/// case.
inline constexpr NameWord kCollisionName = {"collision", "kolari"};

/// A man's first name in lower case: a slot that holds it speaks of a man ("his").
inline constexpr std::string_view kMaleFirstName = "pekka";
/// A man's name beginning with "U" that the dictionary reads as "male".
inline constexpr NameWord kMaleName = {"male", word_stage::kKeptGivenName};
/// "purra", to bite, is also a surname.
inline constexpr NameWord kBiteName = {"bite", word_stage::kVerbSurname};

} // namespace ombrix::proper_names
