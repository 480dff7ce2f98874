// The common Finnish verbs ranked from the built dictionaries.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ombrix::tools {

/// The common verbs of the dictionaries in `data_folder` ("Finnish.db", "English.db" and
/// "finnish.wds" as written there): the verbs of the Finnish dictionary (headwords in -a/-ä with
/// an entry of the verb class; "olla", whose forms have rules of their own, left out), ranked by
/// how often each stands as a word of the English dictionary's Finnish translations, most often
/// first, ties alphabetical, at most `kCommonVerbs`. Empty when the files cannot be read.
std::vector<std::string> RankCommonVerbs(const std::filesystem::path& data_folder);

} // namespace ombrix::tools
