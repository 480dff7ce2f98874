// Single words that the proper-name rules recognise by their role: a common Finnish word that
// the dictionary translates, but that stands for a name.
#pragma once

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

/// "kolari", a collision, is also a surname and a place name; the rules write the name in lower
/// case.
inline constexpr NameWord kCollisionName = {"collision", "kolari"};

} // namespace ombrix::proper_names
