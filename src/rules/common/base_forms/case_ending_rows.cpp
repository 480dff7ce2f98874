// How the case-ending analysis reads its uniform rules: attempts in order while nothing is found,
// and what a hit sets; the English forms its rules ask for.
#include "rules/common/base_forms/base_form_rules.h"
#include "rules/fi_en/inflection/passive_participle.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::base_forms {

void PassiveParticiple(Engine& e, int cut, std::string_view ending) {
    std::string fresh(ending);
    Translate_Passive_Participle(e, cut, fresh);
}

void Make_Participle_Adjective(Engine& e) {
    e.Tense = 2;
    Make_Past_Form(e);
    e.Tense = 0;
    e.WordClass = cls::Adjective;
}

void Make_Ing_Form_As(Engine& e, int word_class) {
    e.IngFlag = 1;
    Make_Ing_Form(e);
    e.IngFlag = 0;
    e.WordClass = word_class;
}

int First_Hit(Engine& e, std::span<const Try> tries) {
    for (size_t k = 0; k < tries.size() && tries[k].kind != TryKind::None; ++k) {
        if (k > 0 && Found(e)) break;
        const Try& t = tries[k];
        switch (t.kind) {
        case TryKind::Cut:
            LookUp(e, t.cut, std::string(t.ending));
            break;
        case TryKind::VerbStem:
            VerbStem(e, t.stem_class, t.cut, t.ending);
            break;
        case TryKind::NounStem:
            NounStem(e, t.stem_class, t.cut, t.ending);
            break;
        case TryKind::Participle:
            PassiveParticiple(e, t.cut, t.ending);
            break;
        case TryKind::None:
            break;
        }
        if (Found(e)) return static_cast<int>(k) + 1;
    }
    return 0;
}

Flow Run_Rows(Engine& e, std::span<const Row> rows) {
    for (const Row& r : rows) {
        if (r.needs_unfound && Found(e)) continue;
        if (!Passes(e.LookupKey, r.test)) continue;
        int hit = 1;
        if (r.writes.empty())
            hit = First_Hit(e, r.tries);
        else
            Write(e, std::string(r.writes), cls::Noun);
        if (r.number == Number::PluralAlways || (r.number == Number::PluralOnHit && hit > 0) ||
            (r.number == Number::PluralOnFirstTry && hit == 1))
            e.PluralFlag = 1;
        if (hit == 0) continue;
        if (r.preposition != nullptr) e.PendingWord = r.preposition;
        if (r.set_tense >= 0) e.Tense = r.set_tense;
        switch (r.form) {
        case WordForm::PastParticiple:
            Make_Participle_Adjective(e);
            break;
        case WordForm::Ing:
            Make_Ing_Form_As(e, r.form_class);
            break;
        case WordForm::More:
            Target(e) = "more " + Target(e);
            break;
        case WordForm::None:
            break;
        }
        if (r.sets_their) {
            e.Possessive = "their";
            e.AgreementPlural = 1;
        }
        if (r.ends) return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::base_forms
