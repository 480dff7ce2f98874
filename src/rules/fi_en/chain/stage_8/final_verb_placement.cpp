// A sentence-final verb after its object goes in front of it: "the book he read" order becomes
// "he read the book". The callers have made sure the current word is the sentence's last, a verb
// of one word with no pending word, after an object noun (marked genitive), an object noun and a
// personal pronoun, or an object noun and the negation verb.
#include "core/engine.h"
#include "core/fault.h"
#include "rules/fi_en/chain/stage_8/stage_8.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string_view>

namespace ombrix::stage_8 {

using namespace std::literals;
using namespace fien_rules;

void Place_Final_Verb_Before_Object(Engine& e) {
    int& i = e.TargetIndex;
    // A noun without a genitive mark is no object of the verb, unless a pending word came with it.
    if (LastCode(e) == code::Noun && e.PreviousPendingWord.empty() && holds([&] { return G(e, i - 2) == 0; }))
        return;
    // The Finnish negation verb becomes the English auxiliary and "not".
    if (e.Tense == 0 && LastCode(e) == code::Negation) SetTgt(e, i - 2, "does not");
    if (e.Tense > 0 && LastCode(e) == code::Negation)
        SetTgt(e, i - 2, holds([&] { return Src(e, e.SourceIndex - 2) == "ei"; }) ? "has not" : "have not");
    // The verb takes its tense and number before it joins anything.
    if (e.Tense > 0) Make_Past_Form(e);
    if (e.PluralFlag > 0) Make_Plural_Form(e);
    // A pending word that repeats the pronoun is not written twice.
    if (LastCode(e) == code::Pronoun && holds([&] { return Tgt(e, i - 2) == e.PendingWord; }))
        e.PendingWord.clear();
    if (!e.PendingWord.empty()) {
        AssignW(e, i, [&] { return e.PendingWord + " " + Tgt(e, i); });
        e.PendingWord.clear();
    }
    // The pronoun or the negation takes the verb into its slot.
    if (LastCode(e) == code::Pronoun) {
        AssignW(e, i - 2, [&] { return Tgt(e, i - 2) + Tgt(e, i - 1) + Tgt(e, i); });
        i -= 2;
    }
    if (LastCode(e) == code::Negation) {
        AssignW(e, i - 2, [&] { return Tgt(e, i - 2) + Tgt(e, i - 1) + Tgt(e, i); });
        i -= 2;
    }
    // The object that opened the sentence had its capital from there ("Kirjan h\xE4n luki."): it
    // now follows the verb in lower case, unless it is a name.
    if (i == 3) {
        std::string object = e.TargetWords.get(1);
        const std::string& typed = Src(e, 1);
        if (!SameLowerCase(object, typed) && !InMaleFirstNames(e, LCase(object)) &&
            !InFemaleFirstNames(e, LCase(object))) {
            Lower(object, 1);
            SetTgt(e, 1, std::move(object));
        }
    }
    // The verb phrase goes in front of the object.
    AssignW(e, i - 2, [&] { return Tgt(e, i) + " the " + Tgt(e, i - 2); });
    i -= 2;
}

} // namespace ombrix::stage_8
