// A sentence that so far holds a preposition phrase, a genitive noun and (in the longer form) an
// adjective is rebuilt into slot 1 as the current noun, " of (the) ", the genitive noun and the
// preposition phrase; a comma follows it.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_7/stage_7.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_7 {

using namespace fien_rules;

namespace {

/// Slot 1 takes the noun of slot `noun`, the joint, the genitive noun and the preposition
/// phrase: the sentence so far is one slot, with a comma after it.
void Rebuild(Engine& e, int noun, int& FiredFlag) {
    const std::string joint = e.PluralFlag > 0 ? " of " : " of the ";
    SetTgt(e, 1, Tgt(e, noun) + joint + Tgt(e, 3) + " " + Tgt(e, 1));
    SetSrc(e, e.SourceIndex + 1, ", ");
    e.TargetIndex = 1;
    e.ClassCodes = code::Consumed;
    ClearTag(e, 1);
    ClearTag(e, 3);
    FiredFlag = 1;
}

} // namespace

void Invert_Initial_Genitive(Engine& e, int& FiredFlag) {
    // A preposition phrase tagged "pr" and a genitive noun tagged "g1" open the sentence.
    if (Left(e.WordTags, 4) != Seq<tag::Prepositional, tag::Genitive>) return;
    // The noun follows them in slot 5.
    if (e.ClassCodes == Seq<code::Consumed, code::Noun>) {
        Fix_Target_Case_And_Number(e);
        Rebuild(e, 5, FiredFlag);
        return;
    }
    // An adjective in slot 5, the noun in slot 7: the adjective takes the noun first.
    if (e.ClassCodes == Seq<code::Consumed, code::Noun, code::Adjective>) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, 5, Tgt(e, 5) + " " + Tgt(e, 7));
        Rebuild(e, 5, FiredFlag);
    }
}

} // namespace ombrix::stage_7
