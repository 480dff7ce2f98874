// Sentence tokenizer: one sentence into the alternating word/separator token array.
#pragma once

namespace ombrix {

struct Engine;

/// Normalises the sentence `SourceSentences`(`CurrentSentence`) and fills `SourceWords` from
/// slot 1 to `SourceLast` (0 for a sentence without tokens), words on odd slots and separators
/// between, with word groups merged into one token. Slots above `SourceLast` are left empty.
void Tokenize_Sentence(Engine& e);

} // namespace ombrix
