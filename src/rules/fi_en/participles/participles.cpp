// Participle phrase restructuring: one ordered rule list over the last few target words, in
// blocks of their own files; the first rule that leaves or fires ends it.
#include "rules/fi_en/participles/participles.h"

#include "rules/fi_en/participles/participle_rules.h"

namespace ombrix {

using namespace participles;

void Restructure_Participle_Phrase(Engine& e, int& Fired) {
    Fired = 0;
    constexpr Flow (*kBlocks[])(Engine&, int&) = {
        Rules_R1_To_R41, Rules_R42_To_R78, Rules_Middle, Rules_Closing_First, Rules_Closing_Second,
    };
    for (auto block : kBlocks)
        if (block(e, Fired) == Flow::Leave) return;
}

} // namespace ombrix
