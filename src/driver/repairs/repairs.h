// Final repairs of a joined, translated sentence.
#pragma once

#include <string_view>

namespace ombrix {

struct Engine;

/// Rewrites `TranslatedSentence` in place with the fixed repairs of the target language.
void Polish_Translated_Sentence(Engine& e);

/// Whether the first word of a translated sentence (up to its first blank) is an address, which
/// keeps its case where a sentence start takes a capital.
bool Opens_With_Address(std::string_view sentence);

} // namespace ombrix
