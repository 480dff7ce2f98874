// The fourth Finnish-to-English rule stage: the working values of one pass, the word-choice
// block and the stage's runs of rules in list order.
#pragma once

#include "core/engine.h"
#include "rules/fi_en/chain/stage_flow.h"
#include "rules/fi_en/helpers/rule_terms.h"

#include <string>

namespace ombrix {

/// English word choices keyed on the Finnish word, possessives kept in agreement, a few word
/// pairs joined. Sets `Flag` to 0 on entry and to 1 exactly when one of its rules has finished
/// the word (the caller then ends it without a code of its own).
void Apply_FiEn_Word_Choice_Rules(Engine& e, int& Flag);

} // namespace ombrix

namespace ombrix::stage_4 {

// A rule leaves the stage through the chain's one contract.
using stage_flow::Emit;
using stage_flow::Flow;
using stage_flow::JoinIntoPrevious;
using stage_flow::Leave;

/// The working values of one pass: empty at every word, shared by the runs of the stage.
struct Locals {
    /// The fired flag of the word-choice block, which the participle restructuring reuses.
    int WordChoiceFlag = 0;
    std::string Article;     ///< the article the article choice gives
    int NegationPos = 0;     ///< slot of the sentence's first negation code "78", 0 for none
    int Position = 0;        ///< a position found in `ClassCodes` or in a word, kept by one rule
    std::string JoiningText; ///< an auxiliary, an article or a possessive ending a rule builds
    int Mode = 0;            ///< the progressive's mode: 1 an -ing word as it stands, 2 made so
    int Flag = 0;            ///< a rule's own flag (a number, an article to put back)
    int Length = 0;          ///< a length a rule measures (the pending word and its blank)
    std::string Word;        ///< a word a rule looks at (a quantity noun without "the")
};

/// One run of rules, in list order.
using Run = Flow (*)(Engine&, Locals&);

// The first run: numbers after "jopa", essives, simple past and participles, the progressive and
// its negation (up to the word-choice block); word fixes, held verbs and joins (after it).
Flow Run_1a_Verb_Forms_Essives_And_Progressives(Engine& e, Locals& v);
Flow Run_1b_Word_Fixes_Genitives_And_Joins(Engine& e, Locals& v);
// The second run: first words, participles, auxiliaries, genitive and numeral joins, negations
// merged into "could not", "is not", "has not", perfects with "been".
Flow Run_2_Auxiliaries_Participles_And_Negations(Engine& e, Locals& v);
// The third run: fixed phrases, class numbers, possessives, present participles and the joins
// under a held preposition.
Flow Run_3_Fixed_Phrases_Possessives_And_Held_Prepositions(Engine& e, Locals& v);
// The fourth run, around nested block A: negated "has", a noun group reordered (before it); held
// prepositions placed, shared prepositions joined, quantities and numbers (after it).
Flow Run_4a_Negated_Have_And_Noun_Groups(Engine& e, Locals& v);
Flow Run_4b_Held_Prepositions_Quantities_And_Numbers(Engine& e, Locals& v);
// The fifth run: genitives, postpositions, comparatives, held prepositions, agreement, names.
Flow Run_5_Genitives_Postpositions_And_Agreement(Engine& e, Locals& v);
// The sixth run: the English perfect, noun-group joins, "will", word senses, quantity nouns.
Flow Run_6_Perfects_Noun_Groups_And_Quantities(Engine& e, Locals& v);
// The seventh run: the last joins, code repairs, "is" + -ing, the tense after "be" or "have".
Flow Run_7_Last_Joins_And_Tenses(Engine& e, Locals& v);

} // namespace ombrix::stage_4
