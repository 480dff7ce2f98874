// The second Finnish-to-English rule stage: its per-call locals, its rule blocks in list order,
// and the few ways its rules join, negate and hand a word to a fired-flag procedure.
#pragma once

#include "core/engine.h"
#include "rules/fi_en/chain/stage_flow.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/vocabulary.h"

#include <span>
#include <string>
#include <string_view>

namespace ombrix::stage_2 {

// A rule leaves the stage through the chain's one contract.
using stage_flow::Emit;
using stage_flow::EmitTagged;
using stage_flow::Flow;
using stage_flow::JoinBeforePrevious;
using stage_flow::JoinIntoPrevious;
using stage_flow::Leave;

/// The locals of one call: empty at every word, shared by every block of the stage.
struct Locals {
    int BlankPos = 0;        ///< first blank of a slot, taken by the rule that reads it
    int NegationPos = 0;     ///< slot of the sentence's negation word (code "78"); 0: none
    int NegationMoved = 0;   ///< the negation went into the auxiliary; the stage's fired flag
    std::string AuxText;     ///< an auxiliary or verb phrase a rule builds and writes
    std::string ArticleText; ///< the article the article choice gives, or that a rule sets first
    int ScratchValue = 0;    ///< a flag or length one rule sets and reads
};

/// One rule block: its rules in list order.
using Block = Flow (*)(Engine&, Locals&);

// The first block, in two halves: the stage takes the negation slot again between them.
Flow Verb_Negations_And_Progressives(Engine& e, Locals& v);
Flow Joins_Articles_And_Possession(Engine& e, Locals& v);
// The second block: genitives, the sentence's first word, passives and the simple past.
Flow Genitives_First_Words_And_Tenses(Engine& e, Locals& v);
// The third block: a negation in the leading auxiliary, joins, "still", possession clauses.
Flow Negated_Auxiliaries_Joins_And_Adverbs(Engine& e, Locals& v);
// The fourth block: code repairs, quantities, clock times, modals and participles.
Flow Quantities_Clock_Times_And_Modals(Engine& e, Locals& v);
// The fifth block: numbers, possessive joins, negated perfects and passives.
Flow Numbers_Possessives_And_Perfects(Engine& e, Locals& v);
// The sixth block: coordinated nouns, verb forms, names and word senses.
Flow Coordination_Names_And_Word_Senses(Engine& e, Locals& v);
// The seventh block: fixed phrases, multiword prepositions, pending modals and title nouns.
Flow Fixed_Phrases_Prepositions_And_Titles(Engine& e, Locals& v);
/// A word that stands for a multiword preposition or postposition (class 81); a few are
/// completed first. Each row is tested in turn; an empty key matches anything.
struct MultiwordPreposition {
    std::string_view english; // the slot's text
    std::string_view token;   // the Finnish token at the current source slot
    std::string_view word;    // the Finnish word as typed
    std::string_view becomes; // the slot's new text; empty: unchanged
};
/// The seventh block's multiword-preposition rows, in list order.
std::span<const MultiwordPreposition> Multiword_Prepositions();
/// False only where no row fires for a slot's `text` beside the current `token`: the text is no
/// row's (by its length and first character) and no row without a text names the token.
bool Multiword_Preposition_May_Fire(std::string_view text, std::string_view token);
// The eighth block: third person, infinitives, progressives, merges and months.
Flow Verb_Forms_Merges_And_Months(Engine& e, Locals& v);
/// Whether the sentence opens with a phrase of place in the inessive or the adessive (or a
/// season or a time of the day in the adessive: "Talvella", "Aamulla"), a verb
/// other than "olla" and a plural quantity word ("monta", "useita"): the verb's subject follows
/// it, a number of things that are or do something there ("Mets\xE4ss\xE4 el\xE4\xE4 monta
/// el\xE4int\xE4.": "Many animals live in the forest."). The verb agrees with it.
bool PluralSubjectAfterPlaceAndVerb(const Engine& e);

/// Calls a procedure that takes the stage's fired flag (at 0); the word ends when it comes back
/// above 0.
inline Flow FiredCall(Engine& e, Locals& v, void (*procedure)(Engine&, int&)) {
    v.NegationMoved = 0;
    procedure(e, v.NegationMoved);
    return v.NegationMoved > 0 ? Leave() : Flow::GoOn;
}

/// The sentence's negation word has gone into the verb group: its slot is emptied and consumed.
inline void EmptyNegationWord(Engine& e, const Locals& v) {
    fien_rules::SetTgt(e, v.NegationPos, "");
    slots::SetCode(e, v.NegationPos, code::Consumed);
}


/// The previous slot takes `text` and becomes the current word, i two back (the current word's
/// own slot is left behind). A sentence's first word has no previous slot: nothing changes.
inline void MoveIntoPrevious(Engine& e, std::string text) {
    if (e.TargetIndex <= 2) return;
    e.TargetIndex -= 2;
    fien_rules::SetTgt(e, e.TargetIndex, std::move(text));
}

/// Whether the current Finnish word is a verb's dictionary form: its own entry key, spelt as an
/// infinitive. A finite form with a headword of its own ("oli": "was") is its entry key too, but
/// takes no "to", no "is ...ing" and no participle ("Juna oli my\xF6h\xE4ss\xE4." is "Train was late.").
inline bool DictionaryForm(const Engine& e) {
    return e.CurrentSourceWord == e.CurrentEntryKey && fien_rules::InfinitiveSpelling(e.CurrentSourceWord);
}

/// Appends `text` to slot k when the slot can be read.
inline void AppendToSlot(Engine& e, int k, std::string_view text) {
    fien_rules::AssignW(e, k, [&] { return fien_rules::Tgt(e, k) + std::string(text); });
}

} // namespace ombrix::stage_2
