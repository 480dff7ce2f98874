// The tenth Finnish-to-English rule stage: its per-call locals, its rule blocks in list order and
// the two procedures its rules call (the "being" reordering and the join across "ja").
#pragma once

#include "core/engine.h"
#include "rules/fi_en/chain/stage_flow.h"
#include "rules/fi_en/helpers/rule_terms.h"

#include <string>
#include <string_view>

namespace ombrix::stage_10 {

// A rule leaves the stage through the chain's one contract.
using stage_flow::Emit;
using stage_flow::Fire;
using stage_flow::Flow;
using stage_flow::JoinIntoPrevious;
using stage_flow::Leave;
using stage_flow::Merge;

/// The locals of one call: empty at every word, shared by every block of the stage. Each rule
/// that reads one sets it first in the same rule.
struct Locals {
    int fired = 0;          ///< the stage's one fired flag, handed to the procedures that take one
    std::string Aux;        ///< an auxiliary text put before or after a verb
    std::string PossEnding; ///< the possessive ending "'s" or "'"
    std::string Joiner;     ///< the text between a moved phrase and its noun (" " or " the ")
    int BlankPos = 0;       ///< position of the first blank in a slot, 0 when there is none
    std::string a;          ///< a text chosen in one step and joined into a slot in a later one
    std::string b;          ///< a second such text (the article a rule asks for)
    int n = 0;              ///< a length kept between the steps of a rule
    int p = 0;              ///< a character position (in a slot or in `ClassCodes`)
    std::string art;        ///< the article put before the current word ("the " or "")
    int neg = 0;            ///< slot of the first negation code "78", 0 when there is none
    int HaveAux = 0;        ///< 1 when the previous slot is, or ends in, "have" or "has"
    std::string AfterBlank; ///< the part of a slot after its first blank ("zzz" when none)
    std::string Article;    ///< the article the article choice gives
    int AuxPos = 0;         ///< slot of the first auxiliary code "95", 0 when there is none
};

/// One rule block: its rules in list order.
using Block = Flow (*)(Engine&, Locals&);

// The rule list, block by block. The stage yields to the window's events once between the two
// halves of the second block.
Flow Block_1_Verb_Forms_Negation_And_Phrase_Moves(Engine& e, Locals& v);
Flow Block_2a_Joins_Verb_Forms_And_Pronouns(Engine& e, Locals& v);
Flow Block_2b_Being_Reordering_Merges_And_Perfects(Engine& e, Locals& v);
Flow Block_3_Names_Merges_Negation_And_Held_Phrases(Engine& e, Locals& v);
Flow Block_4_To_Be_Phrases_Numerals_And_Articles(Engine& e, Locals& v);
Flow Block_5_Held_Phrases_Dates_Genitive_Chains_And_Questions(Engine& e, Locals& v);
Flow Block_6_Agreement_Word_Choices_And_Genitive_Phrases(Engine& e, Locals& v);
Flow Block_7_Genitive_Marks_Perfects_Numbers_And_Participles(Engine& e, Locals& v);
Flow Block_8_Possessor_Merges_Verbs_And_Participle_Phrases(Engine& e, Locals& v);

// The stage's own procedures.

/// A "being" construction laid out slot by slot (a noun tagged "pr" coded "01", "being" coded
/// "88", then the current word, or one more noun and the current word) is rebuilt: the current
/// word, or the noun after "being", goes in front of the tagged noun and the slots it took over
/// are emptied; or the current noun first joins the noun before it. Clears `fired` on entry and
/// sets it when the caller must end the word.
void Reorder_Being_Participle(Engine& e, int& fired);

/// The current word X followed by "- ", "ja" and a second word Y: Y is translated on its own and
/// joined to X's slot with " ja " between them, and the source position moves past "ja" and Y.
void Join_Words_With_Ja(Engine& e);

} // namespace ombrix::stage_10
