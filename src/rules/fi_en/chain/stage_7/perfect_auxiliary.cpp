// The perfect auxiliary: before a perfect verb the present or past auxiliary in one of the three
// previous word slots becomes have, has or had.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_7/stage_7.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/vocabulary.h"

#include <string_view>

namespace ombrix::stage_7 {

namespace {

using namespace fien_rules;

/// An auxiliary as a word inside a slot (a blank on each side) and its perfect form.
struct PerfectForm {
    std::string_view auxiliary;
    std::string_view perfect;
};
/// do, does and did become their perfect forms in every slot.
constexpr PerfectForm kDoForms[] = {{" do ", " have "}, {" does ", " has "}, {" did ", " had "}};
/// is and are become has and have, except in a consumed slot four or six back.
constexpr PerfectForm kBeForms[] = {{" is ", " has "}, {" are ", " have "}};

void Rewrite(Engine& e, int k, const PerfectForm& f) {
    if (holds([&] { return InStr(Tgt(e, k), f.auxiliary) > 0; }))
        AssignW(e, k, [&] { return Replace(Tgt(e, k), f.auxiliary, f.perfect); });
}

} // namespace

void Make_Perfect_Auxiliary(Engine& e) {
    for (const int back : {2, 4, 6}) {
        const int i = e.TargetIndex;
        if (!(i > back && e.WordClass == cls::Verb && e.Tense == 2)) continue;
        const int k = i - back;
        for (const PerfectForm& f : kDoForms)
            Rewrite(e, k, f);
        if (back > 2 && Code(e, k) == code::Consumed) continue;
        for (const PerfectForm& f : kBeForms)
            Rewrite(e, k, f);
    }
}

} // namespace ombrix::stage_7
