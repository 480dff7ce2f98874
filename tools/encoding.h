// UTF-8 source text to the Windows-1252 bytes the data files are written in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ombrix::tools {

/// The Windows-1252 form of a UTF-8 text, or nothing when a character has no place in that code
/// page (or the UTF-8 is malformed). Control characters other than tab are refused too, since a
/// data line must stay one line.
std::optional<std::string> Utf8To1252(std::string_view utf8);

/// The UTF-8 form of a Windows-1252 text (for messages and tests).
std::string Cp1252ToUtf8(std::string_view cp1252);

} // namespace ombrix::tools
