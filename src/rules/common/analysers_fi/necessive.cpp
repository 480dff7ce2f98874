// The Finnish necessive: a form of "olla" before a participle in -va/-vä is "must" with the
// verb. The auxiliary "is"/"are" that earlier rules wrote becomes "must" and the participle is
// looked up as a verb; a -va word after a "... must" slot, or at the sentence's end, is looked up.
#include "rules/common/analysers_fi/late_rules.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace late_rules;

namespace {

/// A look-up that keeps only a verb; any other hit is given back.
void Verb_Look_Up(Engine& e, int cut, const char* ending) {
    LookUp(e, cut, ending);
    if (Found(e) && e.WordClass != cls::Verb) Withdraw(e);
}

} // namespace

void Translate_Finnish_Necessive(Engine& e, int& Fired) {
    clear_fault();
    Fired = 0;
    const std::string& key = e.LookupKey;

    // the auxiliary: the sentence's first word coded as one, when it is "is" or "are"
    int AuxiliarySlot = 0;
    if (const int p = FindClassCode(e.ClassCodes, code::Auxiliary);
        p > 0 && holds([&] { return InList(" is are ", e.TargetWords[p]); }))
        AuxiliarySlot = p;
    // a genitive subject ("minun on") takes no "must" here
    if (e.TargetIndex > 1 && holds([&] { return e.GenitiveMarks[e.TargetIndex - 1] > 0; })) AuxiliarySlot = 0;

    // "is" + participle: "must" + the verb
    if (Len(key) > 8 && AuxiliarySlot > 0) {
        LookUp(e, 2, "a");
        if (!Found(e)) LookUp(e, 7, "taa");
        if (Found(e) && e.WordClass != cls::Verb) Withdraw(e);
        if (Found(e)) {
            e.TargetWords.set(AuxiliarySlot, "must");
            e.WordClass = cls::Adverbial;
            SetCode(e, AuxiliarySlot, code::Consumed);
            Fired = 1;
            return;
        }
    }
    // after a slot that ends in " must"
    if (e.TargetIndex > 1 &&
        holds([&] { return LastChars(e.TargetWords[e.TargetIndex - 1], 5) == " must"; })) {
        Verb_Look_Up(e, 2, "a");
        if (Found(e)) {
            Fired = 1;
            return;
        }
    }
    // near the sentence's end: the word as it stands
    if (InList(" va v\xE4 ", LastChars(key, 2)) && e.SourceIndex + 2 >= e.SourceLast) {
        LookUp(e, 0);
        if (Found(e)) Fired = 1;
    }
}

} // namespace ombrix
