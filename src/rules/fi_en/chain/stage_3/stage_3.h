// The third Finnish-to-English rule stage: its per-call locals and its eight rule blocks in list
// order.
#pragma once

#include "core/engine.h"
#include "rules/fi_en/chain/stage_flow.h"
#include "rules/fi_en/helpers/rule_terms.h"

#include <string>

namespace ombrix::stage_3 {

// A rule leaves the stage through the chain's one contract.
using stage_flow::Emit;
using stage_flow::Flow;
using stage_flow::JoinIntoPrevious;
using stage_flow::Leave;
using stage_flow::Merge;

/// The locals of one call: empty at every word, shared by every block of the stage.
struct Locals {
    int FiredFlag = 0;       ///< fired flag of the participle phrases, the preposition and "of the" phrases
    std::string AuxText;     ///< a word or phrase a rule chooses and puts into a slot ("are ", "has" ...)
    std::string ArticleText; ///< the article a rule puts before a word
    int BlankPos = 0;        ///< a blank in a slot, or the slot of a code found in `ClassCodes`
    int ScratchValue = 0;    ///< a number mark or a length, kept between the tests of one rule
    int NegationPos = 0;     ///< the slot of the sentence's negation word (code "78"), 0 for none
    int CapitalRun = 0;      ///< 1: the source word is capitalised before a blank; 2: the next one too
};

/// One rule block: its rules in list order.
using Block = Flow (*)(Engine&, Locals&);

/// Auxiliaries and tense marks, numbers joined to numerals and approximators, genitive joins,
/// "has"/"had" after a capitalised word in -lla/-llä, participle phrases, word-sense fixes.
Flow Auxiliaries_Numbers_And_Genitive_Joins(Engine& e, Locals& v);
/// Participle and -minen phrases, prepositional phrases and their articles, passives with
/// "is"/"was", genitive and adjective joins, code repairs of the previous slot.
Flow Participles_Prepositions_And_Passives(Engine& e, Locals& v);
/// Joins into earlier slots ("'s", brackets, "about" and numerals), numeral tags, verb-group
/// repairs, words with a fixed code, "there is no".
Flow Joins_Numerals_And_Verb_Group_Repairs(Engine& e, Locals& v);
/// The negation slot made "has not", "have not" or "does not", verb forms after " be", " have",
/// " and", "which" and "could be", perfects of a "95" auxiliary, plural after a numeral.
Flow Negation_Slot_Perfects_And_Word_Fixes(Engine& e, Locals& v);
/// Inhabitant and person nouns, past, perfect and -ing forms, genitive words glued to the slot
/// before, "varten", capitalised names, a held "does" in questions, hyphenated coordination.
Flow Verb_Forms_Genitives_And_Names(Engine& e, Locals& v);
/// Held verbs after their subject, articles before nouns, three slots joined around "and"/"or",
/// quantity words with "of", the possessive "her", the first word of a sentence.
Flow Held_Verbs_Articles_And_Quantities(Engine& e, Locals& v);
/// Plural, past and "would" forms, participle phrases, genitive and possessive joins, code
/// repairs of the previous slot, year numbers.
Flow Plural_Past_And_Possessive_Joins(Engine& e, Locals& v);
/// Genitive and prepositional joins, subject pronouns after "when", "to be" phrases, "does not"
/// for a full verb, word classes keyed on single words (the negation word's "78" among them).
Flow Genitive_Joins_Pronouns_And_Word_Classes(Engine& e, Locals& v);

} // namespace ombrix::stage_3
