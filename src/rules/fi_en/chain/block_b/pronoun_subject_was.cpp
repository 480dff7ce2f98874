// An object pronoun before a verb is the verb's subject: "them" -> "they were", and in the
// present the subject pronoun alone.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/block_b/block_b.h"
#include "rules/fi_en/helpers/rule_terms.h"

#include <string_view>

namespace ombrix {

namespace {

using namespace fien_rules;

struct SubjectWas {
    std::string_view object;
    std::string_view subject_was;
};
/// No subject form is a later object form, so at most one row applies.
constexpr SubjectWas kSubjectsWas[] = {
    {"me", "I was"},   {"you", "you were"}, {"us", "we were"}, {"them", "they were"},
    {"him", "he was"}, {"her", "she was"},  {"its", "it was"},
};

} // namespace

void Make_Pronoun_Subject_Was(Engine& e) {
    const int k = e.TargetIndex - 2;
    for (const SubjectWas& p : kSubjectsWas)
        if (holds([&] { return Tgt(e, k) == p.object; })) SetTgt(e, k, std::string(p.subject_was));
    // The present has no "was": the subject alone (any slot of more words keeps its first).
    int blank = 0;
    assign(blank, [&] { return PositionOf(Tgt(e, k), ' '); });
    if (blank > 0 && e.Tense == 0) AssignW(e, k, [&] { return Left(Tgt(e, k), blank - 1); });
}

} // namespace ombrix
