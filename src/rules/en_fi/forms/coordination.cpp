// And/or coordination: an English noun, "and" or "or" and a second noun become one Finnish phrase
// with "ja" or "tai" in the first noun's slot (cats and dogs -> kissat ja koirat), the first
// conjunct in the form its number and context ask for. The second word is looked up ahead; a hit
// that is not used is given up again.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/common/analysers_en/analysers_en.h"
#include "rules/en_fi/forms/forms.h"
#include "rules/en_fi/forms/forms_rules.h"
#include "rules/vocabulary.h"

#include <string>

namespace ombrix {

void Translate_And_Or_Phrase(Engine& e) {
    using namespace finnish_forms;
    using word_stage::LookUp;
    clear_fault();
    const int s = e.SourceIndex;
    if (Src(e, s + 1) != " ") return;
    e.SavedPluralFlag = e.PluralFlag;
    if (e.WordClass == cls::Adjective && e.PluralFlag > 0)
        e.WordClass = cls::Noun; // a plural adjective as a noun
    const int saved_class = e.WordClass;
    const bool is_and = Src(e, s + 2) == "and";
    const std::string conjunction = is_and ? "ja" : "tai";
    // a hit not used: the look-up is undone, and with it the class and number it left
    auto give_up = [&] {
        e.TargetIndex -= 1;
        e.WordClass = saved_class;
        e.PluralFlag = e.SavedPluralFlag;
    };
    auto capitalise = [&](int k) { attempt([&] { MidSet(TgtRef(e, k), 1, 1, UCase(Left(Tgt(e, k), 1))); }); };

    // a singular first conjunct: the second word's translation joined as it stands
    if (e.PendingWord.empty() && Src(e, s + 3) == " " && e.PluralFlag == 0) {
        e.LookupKey = LCase(Src(e, s + 4));
        e.PreferNominalSense = 1;
        LookUp(e, 0);
        if (e.WordFound > 0 && e.WordClass > cls::ProperNoun) return give_up();
        if (e.WordFound > 0) {
            const int t = e.TargetIndex;
            if (IsCapitalised(Src(e, s + 4))) capitalise(t);
            attempt([&] { TgtRef(e, t - 1) = Tgt(e, t - 1) + " " + conjunction + " " + Tgt(e, t); });
            e.TargetIndex = t - 1;
            e.SourceIndex = s + 4;
            return;
        }
    }
    // a two-word entry after the conjunction: a verb phrase ends the join, a nominal one goes on
    if (Src(e, s + 5) == " ") {
        e.LookupKey = LCase(Src(e, s + 4)) + " " + LCase(Src(e, s + 6));
        LookUp(e, 0);
        if (e.WordFound > 0 && e.WordClass > cls::ProperNoun) return give_up();
        if (e.WordFound > 0) give_up();
    }

    if (e.PluralFlag > 0) SetTag(e, e.TargetIndex, tag::Plural);
    e.LookupKey = LCase(Src(e, s + 4));
    LookUp(e, 0);
    if (e.WordFound == 0 && e.SavedPluralFlag > 0) Analyse_English_Affixes(e);
    if (e.WordFound > 0 && e.WordClass > cls::ProperNoun) {
        give_up();
        e.WordFound = 0;
    }
    if (e.WordFound == 0 && e.SavedPluralFlag > 0) {
        e.LookupKey += " " + LCase(Src(e, s + 6));
        Analyse_English_Affixes(e);
        if (e.WordFound > 0) e.SourceIndex = s + 2;
    }
    if (e.WordFound > 0 && e.WordClass > cls::ProperNoun) return give_up();
    if (e.WordFound == 0) {
        e.PluralFlag = e.SavedPluralFlag;
        e.WordClass = saved_class;
        return;
    }
    // a first conjunct in the genitive stays as it is
    if (e.GenitiveMarks.get(e.TargetIndex - 1) > 0) {
        give_up();
        e.WordFound = 0;
        return;
    }

    // the joins: the second conjunct stands in slot t, the first in t - 1
    const int t = e.TargetIndex;
    auto first_form = [&](int k) {
        int nominal = kNominalParts;
        Fill_Finnish_Inflection_Table(e, nominal, TgtRef(e, t - 1));
        return Table_Form(e, Tgt(e, t - 1), k);
    };
    auto join = [&](auto first) {
        assign(TgtRef(e, t - 1), [&] { return first() + " " + conjunction + " " + Tgt(e, t); });
        e.SourceIndex += 4;
        e.TargetIndex = t - 1;
    };
    auto as_it_stands = [&] { return Tgt(e, t - 1); };
    // after a postposition: the first conjunct in the genitive
    if (RightView(e.ClassCodes, 2) == code::Article) {
        const int k = e.SavedPluralFlag > 0 ? 2 : 1;
        join([&] { return first_form(k); });
        attempt([&] { MidSet(e.WordTags, e.TargetIndex, 6, Seq<tag::None, tag::None, tag::None>); });
        return;
    }
    if (IsCapitalised(Src(e, e.SourceIndex))) capitalise(t);
    const bool plain = First_Code(e, code::OfLink) == 0 && First_Code(e, code::Article) == 0 &&
                       First_Code(e, code::Preposition) == 0;
    if (e.SavedPluralFlag == 0 && plain) return join(as_it_stands);
    // both plural: both in the nominative plural
    if (e.SavedPluralFlag > 0 && e.PluralFlag > 0 && plain) {
        int nominal = kNominalParts;
        Fill_Finnish_Inflection_Table(e, nominal, TgtRef(e, t));
        assign(TgtRef(e, t), [&] { return Table_Form(e, Tgt(e, t), 3); });
        return join([&] { return first_form(3); });
    }
    // a plural first conjunct: the partitive plural
    if (e.SavedPluralFlag > 0) return join([&] { return first_form(4); });
    // a singular first conjunct after "of", a preposition or a postposition: as it stands
    join(as_it_stands);
}

} // namespace ombrix
