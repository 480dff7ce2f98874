// Nested block A of the fourth Finnish-to-English stage: its per-call locals and its rule blocks
// in list order. Every exit of the block returns to stage 4, which goes on with its own rules:
// the block never ends the word's chain.
#pragma once

#include "core/engine.h"
#include "rules/fi_en/chain/stage_flow.h"
#include "rules/fi_en/helpers/rule_terms.h"

#include <string>
#include <string_view>

namespace ombrix::block_a {

// A rule leaves the block through the chain's one contract; `Flow::Leave` ends the block only.
using fien_rules::JoinIntoWordTwoBack;
using stage_flow::Emit;
using stage_flow::Flow;
using stage_flow::Leave;
using stage_flow::Merge;

/// The locals of one call: fresh at every word, shared by every block. Each rule that reads one
/// sets it first.
struct Locals {
    int BlockMark = 0;       ///< a group's mark (0 or 1), or a length or start position a test needs
    int FoundPosition = 0;   ///< a position found just before the rule that uses it
    std::string ChosenWord;  ///< the word an either-or chooses for the statements after it
    std::string ArticleText; ///< the article the article choice gives back
};

/// One rule block: its rules in list order.
using Block = Flow (*)(Engine&, Locals&);

// Partitive pronouns before a past verb, past forms after a subject, possessors from names and
// man/woman words, "osa" phrases, hyphen coordination and a participle phrase as a "which" clause.
Flow Pronouns_Possessives_And_Restructuring(Engine& e, Locals& v);
// "has"/"have" for a perfect, "has not been", articles before partitive adjectives, detached
// prepositions, comparatives, hyphen compounds, quoted words, names and word fixes.
Flow Perfect_Auxiliaries_Articles_And_Joins(Engine& e, Locals& v);
// Possessives agreed with the possessor, listed names, quantity and plural cues, "sq mts" and "in
// the year", passive participles as adjectives, "which is" clauses and capitalised genitives.
Flow Possessives_Quantities_And_Participles(Engine& e, Locals& v);
// Subject pronouns from possessives and object pronouns, perfect auxiliaries from "be", word fixes
// and the compound whose first part ends in a dash, joined over "ja"/"tai".
Flow Subject_Pronouns_Perfects_And_Dash_Compounds(Engine& e, Locals& v);
// "has not"/"have not" after a negation verb, consumed genitives, "of" after quantity words,
// genitive participle phrases and -lainen/-läinen words joined to their noun.
Flow Negative_Perfects_Genitive_Joins_And_Lainen_Words(Engine& e, Locals& v);
// Glosses mended by the Finnish word, pronoun gender after `Possessive`, listed names, fixed
// expressions, and a leading possessive moved into `PendingWord`.
Flow Word_Glosses_Pronoun_Gender_And_Names(Engine& e, Locals& v);

/// The possessive words, as a blank-delimited list.
inline constexpr WordList kPossessiveWords = " my your our their his her its ";

} // namespace ombrix::block_a
