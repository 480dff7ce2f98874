// Runs the tokenizer on one sentence of a fresh engine and reads the token array back.
#pragma once

#include "core/text.h"
#include "data/word_lists.h"
#include "driver/tokenizer/tokenizer.h"
#include "support/test_engine.h"

#include <string>
#include <vector>

namespace ombrix::testing {

/// Slots 1 to `SourceLast` of `SourceWords`.
inline std::vector<std::string> TokensOf(const Engine& e) {
    std::vector<std::string> out;
    for (int k = 1; k <= e.SourceLast; ++k)
        out.push_back(e.SourceWords.get(k));
    return out;
}

/// Makes `sentence` the current sentence of a run in direction `mode`, as the driver leaves it
/// before the tokenizer: word lists set, the sentence in the split and in the working text.
inline void PrepareSentence(Engine& e, const std::string& sentence, const char* mode = "Ombrix_SE") {
    e.ModeString = mode;
    Init_Word_Lists(e);
    e.SourceSentences.reset(0, 1);
    e.SourceSentences[0] = sentence;
    e.CurrentSentence = 0;
    e.TextParts[1] = sentence + "@@";
}

/// Tokenizes `sentence` and gives the token array.
inline std::vector<std::string> Tokenize(Engine& e, const std::string& sentence,
                                         const char* mode = "Ombrix_SE") {
    PrepareSentence(e, sentence, mode);
    Tokenize_Sentence(e);
    return TokensOf(e);
}

/// The tokens as one readable line (UTF-8, each token in brackets) for failure messages.
inline std::string Show(const std::vector<std::string>& tokens) {
    std::string out;
    for (const auto& t : tokens)
        out += "[" + Cp1252ToUtf8(t) + "]";
    return out;
}

} // namespace ombrix::testing
