// A possessive question, question word + a noun in the adessive + "on" ("mitä pojalla on"):
// "what does the boy have", the "on" consumed.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/block_b/block_b.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace fien_rules;

void Build_Question_Have(Engine& e, int& Fired) {
    const int i = e.TargetIndex;
    const int j = e.SourceIndex;
    const std::string auxiliary = e.PluralFlag > 0 ? "do" : "does";
    // The question word stands two slots back: never at the sentence's first word.
    if (i <= 2) return;
    if (!holds([&] {
            return InWords<" lla ll\xE4 ">(Right(S(e, j), 3)) &
                   InWords<" what where when why how ">(W(e, i - 2)) & (S(e, j + 2) == "on");
        }))
        return;
    AssignW(e, i - 2, [&] { return W(e, i - 2) + " " + auxiliary; });
    Fix_Target_Case_And_Number(e);
    AssignW(e, i, [&] { return "the " + W(e, i) + " have"; });
    EmitCode(e, code::Consumed);
    MoveOn(e, 2);
    Fired = 1;
}

} // namespace ombrix
