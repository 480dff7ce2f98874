// An English -ly adverb made from a Finnish -sti adverb after a verb moves into the verb group:
// behind the auxiliary that heads it ("is quickly going"), or before a verb of one word
// ("quickly went").
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_7/stage_7.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_7 {

using namespace fien_rules;

namespace {

/// The auxiliaries an adverb goes behind.
constexpr WordList kAuxiliaries = " is are am are was were has be been should ";

} // namespace

void Place_Ly_Adverb(Engine& e, int& FiredFlag) {
    int& i = e.TargetIndex;
    const int j = e.SourceIndex;
    const std::string& w = e.TargetWords.get(i);
    // An adverb after a verb; a sentence's first word has no verb before it.
    if (!(LastCodeIs(e, code::Verb) && e.WordClass == cls::Adjective && EndsWith(Src(e, j), "sti") &&
          EndsWith(w, "ly") && i > 2))
        return;
    const std::string& verb = e.TargetWords.get(i - 2);
    const int p = PositionOf(verb, ' ');
    if (p > 0) {
        if (!InWords<kAuxiliaries>(Left(verb, p - 1))) return;
        SetTgt(e, i - 2, Left(verb, p) + w + " " + Mid(verb, p + 1));
    } else {
        // A verb written as its own headword keeps the adverb after it.
        if (holds([&] { return Src(e, j - 2) == e.PreviousEntryKey; })) return;
        SetTgt(e, i - 2, w + " " + verb);
    }
    i -= 2;
    FiredFlag = 1;
}

} // namespace ombrix::stage_7
