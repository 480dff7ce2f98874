// Stand-in until this subsystem is built: the least its callers rely on.
#include "driver/tokenizer.h"

#include "core/engine.h"

namespace ombrix {

void Tokenize_Sentence(Engine& e, const std::string& Sentence) {
    // Words on odd slots, single blanks between them.
    e.SourceLast = 0;
    std::string word;
    auto flush = [&] {
        if (word.empty()) return;
        if (e.SourceLast > 0) e.SourceWords.set(++e.SourceLast, " ");
        e.SourceWords.set(++e.SourceLast, word);
        word.clear();
    };
    for (char c : Sentence) {
        if (c == ' ') flush();
        else word += c;
    }
    flush();
}

} // namespace ombrix
