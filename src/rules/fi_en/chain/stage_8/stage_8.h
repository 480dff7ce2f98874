// The eighth Finnish-to-English rule stage: its per-call locals, its rule blocks in list order
// and the procedure that puts a sentence-final verb in front of its object.
#pragma once

#include "core/engine.h"
#include "rules/fi_en/chain/stage_flow.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/participles/participles.h"

#include <string>

namespace ombrix::stage_8 {

// A rule leaves the stage through the chain's one contract.
using stage_flow::Emit;
using stage_flow::EmitTagged;
using stage_flow::Fire;
using stage_flow::Flow;
using stage_flow::JoinBeforePrevious;
using stage_flow::JoinIntoPrevious;
using stage_flow::JoinWithSeparator;
using stage_flow::Leave;
using stage_flow::Merge;

// `fien_rules::MoveOn` is the one step of `SourceIndex`: it never passes the sentence's last token.

/// The locals of one call: empty at every word, shared by every block of the stage.
struct Locals {
    /// The fired flag handed to the participle-phrase restructuring; above 0 it ends the word.
    int FiredFlag = 0;
    /// A count or flag a rule stores and reads again (a prefix length, a partitive flag).
    int ScratchNumber = 0;
    /// A position found in a text and read within the same rule.
    int ScratchPosition = 0;
    /// 1 when the previous word's slot has a genitive mark (read by the two rules after it).
    int PreviousGenitiveFlag = 0;
    /// Where the previous slot's first word, between blanks, stands in the case prepositions.
    int PrepositionPosition = 0;
    /// A short text a rule keeps between its statements (a letter, a saved pending word).
    std::string ScratchText1;
    /// A second such text.
    std::string ScratchText2;
    /// The article chosen for a slot; "" for none.
    std::string ChosenArticle;
};

/// One rule block: its rules in list order.
using Block = Flow (*)(Engine&, Locals&);

/// The participle-phrase restructuring with the stage's fired flag: the word ends when it fired,
/// else the next rule runs on what it left.
inline Flow RestructureParticiples(Engine& e, Locals& v) {
    Restructure_Participle_Phrase(e, v.FiredFlag);
    return v.FiredFlag > 0 ? Leave() : Flow::GoOn;
}

// The rule list, block by block.
Flow Block_1_Genitive_Marks_Verb_Order_Auxiliaries_And_Questions(Engine& e, Locals& v);
Flow Block_2_Pronouns_Possessives_And_Genitive_Merges(Engine& e, Locals& v);
Flow Block_3_Numerals_Partitives_Held_Words_And_Agreement(Engine& e, Locals& v);
Flow Block_4_Verb_Agreement_Pending_Merges_And_Comparatives(Engine& e, Locals& v);
Flow Block_5_Pending_Words_Genitive_Merges_And_Gender_Words(Engine& e, Locals& v);
Flow Block_6_Merges_After_Genitives_Numerals_And_Coordinated_Nouns(Engine& e, Locals& v);
Flow Block_7_Perfect_Auxiliaries_Genitive_Names_And_Postpositions(Engine& e, Locals& v);
Flow Block_8_Possessive_Merges_Consumed_Slots_And_Fixed_Phrases(Engine& e, Locals& v);

// The stage's own procedure.

/// A sentence-final verb after its object ("book he read", "book not read") goes in front of
/// it: the negation becomes "does not", "has not" or "have not", the verb takes its tense and
/// number and the pending word, the pronoun or negation joins the verb, and the verb phrase, "the"
/// and the object end up in the object's slot. `ClassCodes` stays as it was.
void Place_Final_Verb_Before_Object(Engine& e);

} // namespace ombrix::stage_8
