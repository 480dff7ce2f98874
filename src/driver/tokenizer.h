// Sentence tokenizer: one sentence into the alternating word/separator token array.
#pragma once

#include <string>

namespace ombrix {

struct Engine;

/// Normalises one sentence and fills `SourceWords` from slot 1 to `SourceLast`.
void Tokenize_Sentence(Engine& e, const std::string& Sentence);

} // namespace ombrix
