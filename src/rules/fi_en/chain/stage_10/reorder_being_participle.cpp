// The "being" reordering: a noun inside a preposition phrase (tag "pr", code "01"), "being"
// (code "88"), then the current word, or one more noun and the current word. The word after
// "being" goes in front of the tagged noun and the slots it took over are emptied.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_10/stage_10.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/vocabulary.h"

#include <string>

namespace ombrix::stage_10 {

using namespace fien_rules;

namespace {

/// The noun tagged "pr" stands in slot `noun` and "being" right after it.
bool BeingAfterTaggedNoun(Engine& e, int noun) {
    return holds([&] { return (Tag(e, noun) == tag::Prepositional) & (Tgt(e, noun + 2) == "being"); });
}

/// Slot `moved` goes in front of the tagged noun in slot `noun`; it and the "being" slot between
/// them are emptied, and the noun's and "being"'s codes become "88".
void MoveBeforeTaggedNoun(Engine& e, int noun, int moved) {
    AssignW(e, noun, [&] { return Tgt(e, moved) + " " + Tgt(e, noun); });
    SetTgt(e, moved, "");
    SetTgt(e, noun + 2, "");
    SetCode(e, noun, code::Consumed);
    SetCode(e, noun + 2, code::Consumed);
}

/// The current noun joins the word after "being"; that slot becomes the current one, coded "01".
/// Inside a clause this ends the word.
bool JoinAfterBeing(Engine& e) {
    int& i = e.TargetIndex;
    Fix_Target_Case_And_Number(e);
    e.PluralFlag = 0;
    JoinIntoPrevious(e, e.TargetWords.get(i - 1));
    return holds([&] { return Src(e, e.SourceIndex + 1) == " "; });
}

} // namespace

void Reorder_Being_Participle(Engine& e, int& fired) {
    fired = 0;
    int& i = e.TargetIndex;
    const auto noun_like = [&] { return e.WordClass < cls::Verb && e.PendingWord.empty(); };

    // The current word closes the clause: it goes in front of the tagged noun.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) &&
        holds([&] { return Src(e, e.SourceIndex + 1) != " "; }) && BeingAfterTaggedNoun(e, i - 4)) {
        MoveBeforeTaggedNoun(e, i - 4, i);
        fired = 1;
        return;
    }
    // A current noun after a noun that follows "being": the two join.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed, code::Noun>) && noun_like() &&
        BeingAfterTaggedNoun(e, i - 6) && JoinAfterBeing(e)) {
        fired = 1;
        return;
    }
    // The same after an adjective after "being": the joined slot becomes a noun.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed, code::Adjective>) && noun_like() &&
        BeingAfterTaggedNoun(e, i - 6)) {
        const bool inside_clause = JoinAfterBeing(e);
        DropCodes(e);
        EmitCode(e, code::Noun);
        if (inside_clause) {
            fired = 1;
            return;
        }
    }
    // A verb after the noun that follows "being": the noun goes in front of the tagged noun and
    // the verb stays for the caller's rules.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed, code::Noun>) && e.WordClass > cls::ProperNoun &&
        BeingAfterTaggedNoun(e, i - 6)) {
        MoveBeforeTaggedNoun(e, i - 6, i - 2);
        SetCode(e, i - 2, code::Consumed);
        return;
    }
    // The current slot has its code "01" (a join above): it goes in front of the tagged noun.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed, code::Noun>) && BeingAfterTaggedNoun(e, i - 4)) {
        MoveBeforeTaggedNoun(e, i - 4, i);
        fired = 1;
    }
}

} // namespace ombrix::stage_10
