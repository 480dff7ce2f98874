// A possessive question, question word + a noun in the adessive + "on" ("mitä pojalla on"):
// "what does the boy have", the "on" consumed; also in the order the sentence's split gives a
// question that "on" closes ("mitä on pojalla").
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
    // The question's words as the sentence's split gives them, "on" before the adessive that
    // closes the question ("Mit\xE4 pojalla on?": "mit\xE4" "on" "pojalla"): the question word four
    // slots back and "on", written "is", two back, which becomes the auxiliary. Only a person
    // has something: "Mit\xE4 p\xF6yd\xE4ll\xE4 on?" asks what is on the table.
    if (i > 4 && j > 4 && (Src(e, j + 2).empty() || Src(e, j + 2) == "?") && holds([&] {
            return InWords<" lla ll\xE4 ">(Right(Src(e, j), 3)) & (Src(e, j - 2) == "on") &
                   InWords<" what where when why how ">(Tgt(e, i - 4)) & (Tgt(e, i - 2) == "is");
        }) &&
        IsPersonNoun(e, Tgt(e, i))) {
        SetTgt(e, i - 2, auxiliary);
        Fix_Target_Case_And_Number(e);
        AssignW(e, i, [&] { return "the " + Tgt(e, i) + " have"; });
        EmitCode(e, code::Consumed);
        Fired = 1;
        return;
    }
    // The question word stands two slots back: never at the sentence's first word.
    if (i <= 2) return;
    if (!holds([&] {
            return InWords<" lla ll\xE4 ">(Right(Src(e, j), 3)) &
                   InWords<" what where when why how ">(Tgt(e, i - 2)) & (Src(e, j + 2) == "on");
        }))
        return;
    AssignW(e, i - 2, [&] { return Tgt(e, i - 2) + " " + auxiliary; });
    Fix_Target_Case_And_Number(e);
    AssignW(e, i, [&] { return "the " + Tgt(e, i) + " have"; });
    EmitCode(e, code::Consumed);
    MoveOn(e, 2);
    Fired = 1;
}

} // namespace ombrix
