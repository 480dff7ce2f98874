// A Finnish genitive before its head noun in the English order: "talon katto" -> "roof of the
// house" in the genitive's slot. Also the word before a verbal noun in -misen joins it, and the
// case forms -miseen, -misesta of a verbal noun take "for".
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace fien_rules;

void Build_Of_The_Phrase(Engine& e, int& Fired) {
    int& i = e.TargetIndex;
    const std::string& csw = e.CurrentSourceWord;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    if (LastChars(csw, 6) == "miseen" && e.PendingWord == "to" && LastChars(w(), 3) == "ing")
        e.PendingWord = "for";
    if (e.PendingWord == "from" && InWords<" misesta misest\xE4 ">(LastChars(csw, 7))) e.PendingWord = "for";
    // The joins below need a slot before the current one.
    if (i < 3) return;
    const auto genitive_before = [&] { return Tag(e, i - 2) == tag::Genitive; };
    if (genitive_before() && e.PendingWord.empty()) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 2, w() + " of the " + Tgt(e, i - 2));
        i -= 2;
        SetG(e, i, 0);
        SetCode(e, i, code::Consumed);
        Fired = 1;
        return;
    }
    // A verb + a verbal noun in -misen: the -ing word first.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && LastChars(csw, 5) == "misen") {
        SetTgt(e, i - 2, w() + " " + Tgt(e, i - 2));
        i -= 2;
        SetCode(e, i, code::Consumed);
        Fired = 1;
        return;
    }
    if (!genitive_before() || e.PendingWord.empty()) return;
    // A genitive with a pending preposition: the preposition leads the whole phrase.
    if (e.PluralFlag > 0) Make_Plural_Form(e);
    const std::string t = BeginsUpper(Tgt(e, i - 2)) ? " " : " the ";
    if (i == 3) {
        SetTgt(e, i - 2, e.PendingWord + t + w() + " of the " + Tgt(e, i - 2));
        i -= 2;
        SetG(e, i, 0);
        SetCode(e, i, code::Noun);
        SetTag(e, i, tag::Prepositional);
    } else {
        SetTgt(e, i - 2, e.PendingWord + " " + w() + " " + t + " " + Tgt(e, i - 2));
        i -= 2;
        SetG(e, i, 0);
        SetCode(e, i, code::Noun);
        ClearTag(e, i);
    }
    Fired = 1;
}

} // namespace ombrix
