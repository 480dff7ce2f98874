// Stand-in until this subsystem is built: the least its callers rely on.
#include "rules/common/unknown_words.h"

#include "core/engine.h"
#include "core/text.h"

namespace ombrix {

void Split_Finnish_Compound(Engine& e) {
    e.WordFound = 0;
    // A short unknown word is copied lower-cased; a final "in" or "n" is read as a genitive.
    if (Len(e.LookupKey) >= 8) return;
    e.WordFound = 1;
    ++e.TargetIndex;
    std::string word = LCase(e.LookupKey);
    e.WordClass = 2;
    if (EndsWith(word, "in") || EndsWith(word, "n")) {
        word.resize(word.size() - (EndsWith(word, "in") ? 2 : 1));
        e.GenitiveMarks.set(e.TargetIndex, 1);
    }
    e.TargetWords.set(e.TargetIndex, word);
}

} // namespace ombrix
