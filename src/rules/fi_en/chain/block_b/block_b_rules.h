// Nested rule block B of stage 7: the locals of one run, its segments in list order and the few
// terms its segments share.
#pragma once

#include "core/engine.h"
#include "rules/fi_en/chain/stage_flow.h"
#include "rules/fi_en/helpers/rule_terms.h"

#include <string>
#include <string_view>

namespace ombrix::block_b {

// A rule leaves the block through the chain's one contract: it fires (the flag set, stage 7 ends
// the word), it ends the block without the flag (stage 7 goes on with the word), or it goes on.
using stage_flow::Flow;
using stage_flow::JoinWithSeparator;

/// What one run of the block keeps from rule to rule; made afresh, empty, for every run.
struct Locals {
    explicit Locals(int& fired) : FiredFlag(fired) {}

    /// The caller's fired flag. Set by a rule that fires and by the procedures that take it; once
    /// set, nothing in the block clears it but the participle restructuring, which clears it on
    /// entry.
    int& FiredFlag;
    /// The working text: the article the article choice returns, the ending or the negation a
    /// rule compares or writes. A rule that joins it without setting it first joins what an
    /// earlier rule of the same run left there.
    std::string A;
    /// The ending of the previous source word, compared with the current word's ending (in A).
    std::string E2;
};

/// Fires: the flag set, the block ends and stage 7 ends the word.
inline Flow Fire(Locals& v) {
    return stage_flow::Fire(v.FiredFlag);
}
/// Records the current word's code and fires.
inline Flow Emit(Engine& e, Locals& v, std::string_view code) {
    slots::EmitCode(e, code);
    return Fire(v);
}
/// Ends the block without touching the flag: stage 7 goes on with the word unless an earlier
/// callee has set it.
inline Flow End() {
    return stage_flow::Leave();
}

/// The possessive pronouns that a pending word or a slot may hold.
inline constexpr WordList kPossessives = " my your our their his her its ";

/// "person" and "resident" words after the previous word's head ("the victim person" -> "the
/// victim"), unless the previous Finnish word itself means a person or a resident.
void Drop_Person_Words(Engine& e);

/// One segment of the block: its rules in list order.
using Segment = Flow (*)(Engine&, Locals&);

Flow Segment_1_Verb_Forms_And_Merges(Engine& e, Locals& v);
Flow Segment_2_Names_Possessives_And_Word_Pairs(Engine& e, Locals& v);
Flow Segment_3_Articles_Agreement_And_Reorderings(Engine& e, Locals& v);
Flow Segment_4_Negative_Verb_And_Perfects(Engine& e, Locals& v);
Flow Segment_5_Prepositions_And_To_Be_Phrases(Engine& e, Locals& v);
Flow Segment_6_Noun_Phrase_Joins(Engine& e, Locals& v);
Flow Segment_7_Word_Choices_And_Postposition_Phrases(Engine& e, Locals& v);

} // namespace ombrix::block_b
