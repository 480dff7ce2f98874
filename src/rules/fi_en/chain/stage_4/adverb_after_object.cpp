// A time or manner adverb between a verb and its object or place moves after them: English keeps
// the verb next to what it governs ("We travel to Oulu tomorrow", "He speaks English well").
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/chain.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/vocabulary.h"

#include <string_view>
#include <utility>

namespace ombrix {

using namespace fien_rules;

namespace {

/// The separator after source token k ends the clause: a mark of punctuation, or no word after;
/// a comma before a relative pronoun does not.
bool ClauseEndsAfter(const Engine& e, int k) {
    if (k >= e.SourceLast) return true;
    const std::string& after = slots::SrcOrEmpty(e, k + 1);
    if (after.empty() || std::string_view(",.;:!?").find(after.front()) == std::string_view::npos)
        return false;
    // A relative clause after a comma still belongs to the noun before it ("siit\xE4 ikkunasta,
    // jossa ...").
    return !(after == ", " && InWordsLower<kFinnishRelativePronouns>(slots::SrcOrEmpty(e, k + 2)));
}

/// The word in slot k is what a verb governs: a noun, a name or a prepositional phrase (the
/// codes of a noun and a name), or a place adverb ("home", "here"), not one of manner (in -sti or
/// -lti, an English one in -ly: "muokata hyvin laajalti", "modify very widely").
bool ObjectOrPlace(const Engine& e, int k) {
    const std::string_view c = Code(e, k);
    if (c == code::Noun || c == code::Name) return true;
    const std::string& word = e.CurrentSourceWord;
    return c == code::Consumed && e.WordClass == cls::Adverbial && !EndsWith(word, "sti") &&
           !EndsWith(word, "lti") && !EndsWith(slots::TgtOrEmpty(e, k), "ly");
}

} // namespace

void Place_Adverb_After_Object(Engine& e) {
    const int adverb = e.MovableAdverbSlot;
    const int i = e.TargetIndex;
    if (adverb == 0 || adverb == i) return;
    // The word after the adverb may still grow in its slot ("long" + "letter"): wait for the
    // clause's end while it is the one word after it.
    const bool ends = ClauseEndsAfter(e, e.SourceIndex);
    if (adverb != i - 2 || ends) e.MovableAdverbSlot = 0;
    if (adverb != i - 2 || !ends || !ObjectOrPlace(e, i)) return;
    if (!(Code(e, adverb) == code::Consumed || Code(e, adverb) == code::Adverbial) ||
        Code(e, adverb - 2) != code::Verb)
        return;
    std::string object = e.TargetWords.get(i);
    SetTgt(e, i, e.TargetWords.get(adverb));
    SetTgt(e, adverb, std::move(object));
    const std::string codes(Code(e, adverb)), object_code(Code(e, i));
    SetCode(e, adverb, object_code);
    SetCode(e, i, codes);
    const std::string adverb_tag(Tag(e, adverb)), object_tag(Tag(e, i));
    SetTag(e, adverb, object_tag);
    SetTag(e, i, adverb_tag);
    const int mark = e.GenitiveMarks.get(i);
    e.GenitiveMarks.set(i, e.GenitiveMarks.get(adverb));
    e.GenitiveMarks.set(adverb, mark);
}

} // namespace ombrix
