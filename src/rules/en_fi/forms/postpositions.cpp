// Postposition phrases: an English preposition whose Finnish translation is a postposition (code
// "61") takes the following noun and its adjectives in the genitive before it (under the table ->
// pöydän alla); the genitive phrase is moved in front of the postposition once it is complete.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/en_fi/forms/forms.h"
#include "rules/en_fi/forms/forms_rules.h"
#include "rules/vocabulary.h"

#include <string>

namespace ombrix {

void Place_Postposition_Phrase(Engine& e, int& FiredFlag) {
    using namespace finnish_forms;
    clear_fault();
    FiredFlag = 0;
    const int i = e.TargetIndex;
    const std::string previous = LastCode(e);
    const std::string last_two = Last_Two_Codes(e);
    auto fire = [&] { FiredFlag = 1; };
    auto set_codes = [&](std::string_view codes) { SetCodes(e, i - 4, codes); };

    // a possessive after the postposition is left to the possessive rules
    if (e.WordClass == cls::Possessive) return;
    // a second adjective joins the first one's genitive in its slot
    if (last_two == Seq<code::Article, code::Adjective> && e.WordClass == cls::Adjective) {
        Make_Genitive(e);
        attempt([&] { TgtRef(e, i - 2) = Tgt(e, i - 2) + " " + Tgt(e, i); });
        e.TargetIndex = i - 2;
        return fire();
    }
    // the first adjective: genitive, in its own slot after the postposition
    if (previous == code::Article && e.WordClass == cls::Adjective) {
        Make_Genitive(e);
        EmitCode(e, code::Adjective);
        return fire();
    }
    // the noun after adjectives or another noun: the genitive words, then the postposition, in
    // the postposition's slot; its code and the first word's become one "08"
    if ((last_two == Seq<code::Article, code::Adjective> ||
         last_two == Seq<code::Article, code::Noun>)&&e.WordClass < cls::Verb) {
        Make_Genitive(e);
        attempt([&] { TgtRef(e, i - 4) = Tgt(e, i - 2) + " " + Tgt(e, i) + " " + Tgt(e, i - 4); });
        e.TargetIndex = i - 4;
        assign(e.ClassCodes,
               [&] { return Left(e.ClassCodes, Len(e.ClassCodes) - 4) + std::string(code::Adverbial); });
        return fire();
    }
    // the noun directly after the postposition: genitive; before an article or at the sentence
    // end it goes in front of the postposition now, otherwise the next word decides
    if (previous == code::Article && e.WordClass < cls::Verb) {
        Make_Genitive(e);
        const int s = e.SourceIndex;
        if (InWords<" a an the ">(Src(e, s + 2))) {
            attempt([&] { TgtRef(e, i) = Tgt(e, i) + " " + Tgt(e, i - 2); });
            attempt([&] { TgtRef(e, i - 2) = ""; });
            EmitCode(e, code::Noun);
            set_codes(Seq<code::Consumed, code::Consumed>);
        }
        if (s + 2 >= e.SourceLast) {
            attempt([&] {
                std::string noun = Tgt(e, i);
                TgtRef(e, i) = Tgt(e, i - 2);
                TgtRef(e, i - 2) = noun;
            });
            set_codes(Seq<code::Consumed, code::Consumed>);
        }
        return fire();
    }
    // a word after postposition and noun: the genitive noun goes in front of the postposition
    if (last_two == Seq<code::Article, code::Noun> && e.WordClass > cls::ProperNoun) {
        if (e.TargetIndex > 5 && Tgt(e, i - 5).empty()) attempt([&] { TgtRef(e, i - 5) = " "; });
        if (Tgt(e, i) == "of") {
            attempt([&] { TgtRef(e, i - 2) = Tgt(e, i - 2) + " " + Tgt(e, i - 4); });
            attempt([&] { TgtRef(e, i - 4) = ""; });
            set_codes(Seq<code::Consumed, code::Noun>);
            return;
        }
        attempt([&] { TgtRef(e, i - 4) = Tgt(e, i - 2) + " " + Tgt(e, i - 4); });
        attempt([&] { TgtRef(e, i - 2) = ""; });
        attempt([&] { TgtRef(e, i - 1) = ", "; });
        set_codes(Seq<code::Consumed, code::Consumed>);
    }
}

} // namespace ombrix
