// Final repairs of a joined, translated sentence.
#pragma once

namespace ombrix {

struct Engine;

/// Rewrites `TranslatedSentence` in place with the fixed repairs of the target language.
void Polish_Translated_Sentence(Engine& e);

} // namespace ombrix
