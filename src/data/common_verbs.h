// The common Finnish verbs of the data folder: the list the data tool ranks from the
// dictionaries, one verb per line, most common first.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

/// The data file of the common verbs.
inline constexpr const char* kCommonVerbsFile = "common_verbs.txt";

/// How many verbs count as common: those met most often among the words of the English
/// dictionary's Finnish translations (the measure by which the grammar tables choose their common
/// words). That measure follows how many English words a verb translates rather than how often it
/// is written, so everyday verbs such as asua, voida and näkyä rank only in the hundreds.
inline constexpr std::size_t kCommonVerbs = 1000;

/// The text of the file for `verbs`: each verb on a line of its own, ended by CR LF.
std::string Common_Verbs_Text(const std::vector<std::string>& verbs);

/// Reads the verbs of the file's text into `verbs` (emptied first): what is wrong with it, or ""
/// when nothing is. Each line is one verb in lower case (at least three letters, Windows-1252),
/// ended by CR LF or LF; no verb twice, at least one and at most `kCommonVerbs`. A damaged text
/// leaves `verbs` empty.
std::string Parse_Common_Verbs(std::string_view text, std::vector<std::string>& verbs);

/// The file's size cap: the longest list of long verbs fits many times.
inline constexpr std::size_t kLargestCommonVerbsFile = 256 * 1024;

} // namespace ombrix
