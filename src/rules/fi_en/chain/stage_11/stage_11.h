// The last Finnish-to-English rule stage: the working values of one call, its rule runs in list
// order and the closing of a word that no rule completed.
//
// Unlike the earlier stages this one ends at its first failing statement (the frame runs its
// rules under `guarded`): a read outside the slots, a tag or code position below 1, a cut of more
// codes than `ClassCodes` holds, and a write outside the slots (`WriteW`, `WriteS`, `WriteG`
// below, never the skipping `SetTgt`, `SetSrc`, `SetG`). What the stage changed before the failure
// stays changed. The procedures it calls keep their own skipping: call them through `skipping`.
#pragma once

#include "core/engine.h"
#include "core/fault.h"
#include "rules/fi_en/chain/stage_flow.h"
#include "rules/fi_en/helpers/rule_terms.h"

#include <string>
#include <string_view>
#include <utility>

namespace ombrix::stage_11 {

// A rule leaves the stage through the chain's one contract.
using stage_flow::Emit;
using stage_flow::Flow;
using stage_flow::JoinIntoPrevious;
using stage_flow::Leave;

/// The working values of one call: fresh at every word, shared by every run of the stage. Each
/// per-rule value is set by the rule that uses it before it is read.
struct Locals {
    /// The stage's one fired flag, handed to `Restructure_Participle_Phrase`,
    /// `Build_Possession_Clause` and `Build_Relative_Has_Clause`; never reset by the stage.
    int FiredFlag = 0;
    /// The code a rule chose for the common end (`EndWithCode`); empty: none chosen.
    std::string ChosenCode;

    // Flags of single rules.
    int PossessiveSeen = 0; ///< a possessive pronoun stands between blanks inside the current slot
    int BaseFormSeen = 0;   ///< the source word is its own dictionary base form (a noun or adjective)
    int CaseMismatch = 0;   ///< the case test of a rule did not match
    int Mark = 0;           ///< a mark a rule keeps between its statements

    // Positions.
    int BlankPos = 0;       ///< a blank's position in the current slot (taken before a run's tests)
    int SecondBlankPos = 0; ///< the first blank of the current slot taken again, as it then stands
    int Position = 0;       ///< a found position a rule keeps between its statements

    // Texts.
    std::string Joint;    ///< a joining text or separator (" ", " the ", ", ")
    std::string Article;  ///< an article `Choose_Article_For_Word` gave
    std::string WordCopy; ///< a copy of the current slot a rule keeps
    std::string WorkText; ///< a text a rule builds before it writes it (the text after a blank)
    std::string Relative; ///< a relative word ("which has ", "which have ")
    std::string Piece;    ///< a two-character piece a rule keeps
};

/// One run of the rule list: its rules in list order.
using Run = Flow (*)(Engine&, Locals&);

// Writes of this stage: a slot outside the arrays ends the stage, as every other failure does.

/// Writes target slot k.
inline void WriteW(Engine& e, int k, std::string text) {
    e.TargetWords[k] = std::move(text);
}
/// Writes source token k.
inline void WriteS(Engine& e, int k, std::string text) {
    e.SourceWords[k] = std::move(text);
}
/// Writes the genitive mark of slot k.
inline void WriteG(Engine& e, int k, int mark) {
    e.GenitiveMarks[k] = mark;
}

// The ways a rule ends beyond `Emit` and `Leave`.

/// The common end: `code` is recorded by the frame as the stage ends (the effect of `Emit`).
inline Flow EndWithCode(Locals& v, std::string_view code) {
    v.ChosenCode = code;
    return Flow::Leave;
}
/// The common end itself: the chosen code, when a rule or the closing chose one, is recorded.
inline void RecordChosenCode(Engine& e, const Locals& v) {
    if (!v.ChosenCode.empty()) slots::EmitCode(e, v.ChosenCode);
}
/// Records the current word's code, then its tag (at `TargetIndex` as it now stands), and ends
/// the word.
inline Flow EmitTagged(Engine& e, std::string_view code, std::string_view tag) {
    slots::EmitCode(e, code);
    slots::SetTag(e, e.TargetIndex, tag);
    return Flow::Leave;
}
/// Overwrites the code of slot k (the slot the current word was merged into) and ends the word.
inline Flow OverwriteCodeAndLeave(Engine& e, int k, std::string_view code) {
    slots::SetCode(e, k, code);
    return Flow::Leave;
}
/// Writes the current word's tag and ends the word without a code.
inline Flow TagAndLeave(Engine& e, std::string_view tag) {
    slots::SetTag(e, e.TargetIndex, tag);
    return Flow::Leave;
}
/// After a call that took the fired flag: the word ends, without a code, when the call acted.
inline bool Fired(const Locals& v) {
    return v.FiredFlag > 0;
}

// The rule list, run by run (the second function of a run continues it).

/// Codes after a word coded above 5, possession from on/oli, and/or and dash joins, number
/// words, words moved before a preposition phrase, names and titles.
Flow Run_1a_Codes_Possession_Joins_And_Names(Engine& e, Locals& v);
/// Verbs after a base-form word, auxiliaries, pronoun and possessive fixes, number phrases and
/// held phrases.
Flow Run_1b_Verbs_Auxiliaries_Pronouns_And_Held_Phrases(Engine& e, Locals& v);
/// Participle and perfect forms, "X of the Y" and preposition-phrase reordering, names, the
/// possessive subject and word fixes.
Flow Run_2a_Participles_Reordering_Names_And_Word_Fixes(Engine& e, Locals& v);
/// "has been" and other perfect forms, titles, possessive "'s" joins, "by ...ing" phrases and
/// "there is still".
Flow Run_2b_Perfect_Forms_Titles_And_Possessive_Joins(Engine& e, Locals& v);
/// Names ending an opening adverbial, -sti adverbs and articles after a preposition.
Flow Run_3a_Names_Adverbs_And_Articles(Engine& e, Locals& v);
/// Relative clauses with "which has", pronoun gender and past forms.
Flow Run_3b_Relative_Clauses_Pronoun_Gender_And_Past_Forms(Engine& e, Locals& v);
/// Noun and adjective joins, immediate codes, auxiliary and negation repairs and word fixes.
Flow Run_4_Noun_Joins_Immediate_Codes_And_Repairs(Engine& e, Locals& v);
/// Genitive and number joins, "ja"/"tai" and hyphen coordination, participle and negation forms.
Flow Run_5_Genitive_Joins_Coordination_And_Participle_Forms(Engine& e, Locals& v);
/// Possessive phrases, genitive marks, agreement, word choices and adjective or participle joins.
Flow Run_6_Possessive_Phrases_Agreement_And_Phrase_Joins(Engine& e, Locals& v);
/// Held-verb questions, relative and "of" phrases, numbers after limiting words, dash joins and
/// code corrections.
Flow Run_7_Held_Verb_Questions_Relative_Phrases_And_Code_Fixes(Engine& e, Locals& v);
/// Perfect auxiliaries and negation, word choices, number codes, participles as adjectives,
/// "'s" possessives and words a later phrase absorbs.
Flow Run_8_Perfect_Auxiliaries_Numbers_And_Absorbed_Words(Engine& e, Locals& v);

/// The closing of a word no rule completed: its plural and past forms, the pending word put in
/// front of it (or a pending phrase joined into the previous slot, which ends the word without
/// a code), its tag, and its code chosen from `WordClass` for the common end.
Flow Close_Word(Engine& e, Locals& v);

} // namespace ombrix::stage_11
