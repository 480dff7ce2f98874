// The ninth Finnish-to-English rule stage: its per-call locals and its rule blocks in list order.
#pragma once

#include "core/engine.h"
#include "rules/fi_en/chain/stage_flow.h"
#include "rules/fi_en/helpers/rule_terms.h"

#include <string>
#include <string_view>

namespace ombrix::stage_9 {

// A rule leaves the stage through the chain's one contract.
using stage_flow::Emit;
using stage_flow::EmitTagged;
using stage_flow::Flow;
using stage_flow::JoinIntoPrevious;
using stage_flow::JoinWithSeparator;
using stage_flow::Leave;
using stage_flow::Merge;

/// The working values of one call: empty at every word, shared by every block of the stage.
struct Locals {
    std::string JoinText;    ///< the text a rule joins two words with (" ", " the ", "'s")
    std::string ArticleText; ///< the article the article choice leaves
    int FiredFlag = 0;       ///< the flag handed to the participle restructuring
    int BlankPos = 0;        ///< a position (of a blank, a code, a tag) a rule uses at once
    /// A number the rules set for their own use; the last one the name rules leave (1: the
    /// current word is a listed first name) is what the first rules of the last block test.
    int WorkNumber = 0;
};

/// The possessive pronouns, as a blank-delimited list.
inline constexpr WordList kPossessivePronouns = " my your our their his her its ";

/// One rule block: its rules in list order.
using Block = Flow (*)(Engine&, Locals&);

/// A genitive noun, an untagged word and the current noun ("house" "old" "roof"): the two later
/// words, then " of the " and the genitive, in the genitive's slot ("old roof of the house"),
/// which becomes the current slot with no tag and no mark; the codes of the two later words are
/// dropped. Needs two words before the current one: nothing happens at the first two.
void JoinAsOfTheGenitive(Engine& e);

// The rule list, block by block.
Flow Participles_Genitive_Joins_And_Pending_Words(Engine& e, Locals& v);
Flow Word_Choices_Possessives_And_Numbers(Engine& e, Locals& v);
Flow Infinitives_Genitive_Phrases_And_First_Words(Engine& e, Locals& v);
Flow Agent_Phrases_Even_And_When_Clauses(Engine& e, Locals& v);
Flow Dates_Numerals_And_Of_Phrases(Engine& e, Locals& v);
Flow Agreement_Massa_Verbs_And_Street_Names(Engine& e, Locals& v);
Flow Modal_Negation_And_Separator_Repairs(Engine& e, Locals& v);
Flow Last_Genitive_And_Name_Rules(Engine& e, Locals& v);

} // namespace ombrix::stage_9
