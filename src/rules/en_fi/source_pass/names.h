// Names that single rules of the pass keep as typed: each list holds one entry.
#pragma once

#include <string_view>

namespace ombrix::source_pass {

/// A given name that is also a common English noun, kept as a name inside a sentence.
inline constexpr std::string_view kKeptGivenName = "Grace";
/// A surname that is also a common English noun ("smith"), kept as a name wherever it stands.
inline constexpr std::string_view kKeptSurname = "Smith";
/// A surname that is also a common English noun ("baker"), kept by the later fixed translations.
inline constexpr std::string_view kKeptSurnameLater = "Baker";
/// A surname that is also a common English noun ("cook"), kept as a name in the genitive.
inline constexpr std::string_view kKeptSurnameGenitive = "Cook";
/// A first name that is also a common English noun ("bill"), kept as a name when capitalised.
inline constexpr std::string_view kKeptFirstName = "Bill";

} // namespace ombrix::source_pass
