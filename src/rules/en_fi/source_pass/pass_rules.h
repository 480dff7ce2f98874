// The rule list of the English-source word pass: its exits, its per-call state, its blocks and
// the shorthands every block uses. Slots are absolute: `i` is `SourceIndex`, the word before
// stands at i - 2, the separator after it at i + 1.
#pragma once

#include "core/engine.h"
#include "core/literal_lists.h"
#include "core/text.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::source_pass {

/// How a rule leaves the pass. Every rule of the list ends in one of these.
enum class Exit {
    GoOn,    ///< the rule did not finish the word: the next rule runs with what it changed
    Emitted, ///< the word's translation stands in a new target slot: the pass ends
    Nothing, ///< the pass ends with no slot written: the later stages translate the word
};

/// What one call of the pass keeps while its rules run; gone when the pass returns.
struct SourcePass {
    /// A copy of `LookupKey`, stored on entry and again at fixed points of the list; rules set
    /// the key back from it after a look-up under another key fails.
    std::string SavedKey;
};

/// One block of the rule list: its rules in list order.
using Block = Exit (*)(Engine&, SourcePass&);

/// Prepositions, pronouns, auxiliaries, number compounds, ages and the two-letter words.
Exit Apply_Closed_Class_Rules(Engine& e, SourcePass& pass);
/// Words read from a neighbour, clock times after a preposition, compounds and genitives.
Exit Apply_Word_Specific_Rules(Engine& e, SourcePass& pass);
/// Senses from context, names kept as typed, titles joined, decades, source rewrites.
Exit Apply_Context_Sense_Rules(Engine& e, SourcePass& pass);
/// Direct Finnish translations, verb senses and rewritten keys.
Exit Apply_Fixed_Translation_Rules(Engine& e, SourcePass& pass);
/// Words chosen by the previous code, "of hers", decades, ages, billions and phrase starts.
Exit Apply_Context_Word_Rules(Engine& e, SourcePass& pass);
/// Capitalised words and names, words set by their neighbours, article phrases and "back".
Exit Apply_Capitalised_Word_Rules(Engine& e, SourcePass& pass);
/// Phrasal verbs, "news" and "yards", article phrases and dotted abbreviations.
Exit Apply_Phrasal_Verb_Rules(Engine& e, SourcePass& pass);
/// Fixed expressions, ages with "aged", name sequences; the key is stored again here.
Exit Apply_Fixed_Expression_Rules(Engine& e, SourcePass& pass);
/// Word replacements, the forms of "which" and fixed phrases passed over as units.
Exit Apply_Replacement_And_Which_Rules(Engine& e, SourcePass& pass);
/// Clock times, ordinals, era marks, titles with names, genitives and "have my"; the key is set
/// back to the stored one here.
Exit Apply_Name_And_Number_Rules(Engine& e, SourcePass& pass);
/// Remaining numbers, "by ...-ing", spelled-out abbreviations, articles and set words.
Exit Apply_Article_And_Abbreviation_Rules(Engine& e, SourcePass& pass);
/// The last word choices by context and the "o'clock" clock form: the end of the pass.
Exit Apply_Word_Choice_Rules(Engine& e, SourcePass& pass);

// The word stage's shorthands serve the pass as they stand.
using slots::EmitCode;
using slots::LastCodeIs;
using slots::SetCode;
using slots::SetTag;
using word_stage::CutRight;
using word_stage::InBucket;
using word_stage::IsCapitalised;
using word_stage::IsCasePreposition;
using word_stage::IsMonthOrDayName;
using word_stage::IsNumberWord;
using word_stage::LastCode;
using word_stage::LookUp;
using word_stage::Withdraw;

// The word stage's token and slot reads give the slot itself, not a copy.
using slots::Src;
using slots::Tgt;
using word_stage::Next;
using word_stage::Prev;

/// `to = LCase(from)`, written into the storage `to` already has.
inline void AssignLower(std::string& to, std::string_view from) {
    to.assign(from);
    for (char& c : to)
        c = LCaseChar(c);
}

/// Emits `text` into the next target slot as the word's translation of class `word_class`.
inline void Emit(Engine& e, const std::string& text, int word_class) {
    word_stage::Write(e, text, word_class);
}

/// Looks `part` up in place of the key (a compound's part, a written-out abbreviation), then
/// sets the key back from the current word. Answers whether the part was found.
inline bool Look_Up_Instead(Engine& e, std::string part) {
    e.LookupKey = std::move(part);
    LookUp(e, 0);
    AssignLower(e.LookupKey, Src(e, e.SourceIndex));
    return e.WordFound > 0;
}

/// Rewrites source slot k; a slot outside the array is not written.
inline void SetSrc(Engine& e, int k, std::string text) {
    e.SourceWords.set(k, std::move(text));
}
/// Rewrites target slot k; a slot outside the array is not written.
inline void SetTgt(Engine& e, int k, std::string text) {
    e.TargetWords.set(k, std::move(text));
}
/// The current word and its key rewritten together.
inline void RewriteWord(Engine& e, const std::string& word) {
    SetSrc(e, e.SourceIndex, word);
    e.LookupKey = word;
}

/// `c` is one of the characters of `list`; the empty text counts as in every list.
inline bool InCharacterList(std::string_view list, std::string_view c) {
    return c.empty() || (Len(c) == 1 && InStr(list, c) > 0);
}

/// A word of this sentence stands two slots ahead: a rule that consumes it keeps `SourceIndex`
/// inside the sentence.
inline bool WordFollows(const Engine& e) {
    return e.SourceIndex + 2 <= e.SourceLast;
}

using slots::Code;
using slots::Tag;

/// The last token of the sentence is a question mark.
inline bool IsQuestion(Engine& e) {
    return Trim(Src(e, e.SourceLast)) == "?";
}

/// A look-up that prefers the noun or adjective sense, for this look-up only.
inline void Look_Up_Nominal(Engine& e, int cut) {
    e.PreferNominalSense = 1;
    LookUp(e, cut);
    e.PreferNominalSense = 0;
}

/// Moves the current word onto the word two slots ahead, which the later rules then treat.
inline void Step_To_Next_Word(Engine& e) {
    e.SourceIndex += 2;
    AssignLower(e.LookupKey, Src(e, e.SourceIndex));
}

/// A word that a rule consumes at the sentence end, where no word follows to become the current
/// one: it gets no slot of its own. The word slot before it becomes the current slot again, with
/// the class, number and tense it had, so the sentence's final punctuation follows it as the
/// separator and its code is recorded once more. With no word before it the word is left empty.
inline Exit Consume_Final_Word(Engine& e) {
    if (e.TargetIndex < 2) {
        Emit(e, "", cls::Other);
        return Exit::Emitted;
    }
    const int previous_class = static_cast<int>(Val(LastCode(e)));
    e.TargetIndex -= 1;
    e.ClassCodes = CutRight(e.ClassCodes, 2);
    e.WordFound = 1;
    e.WordClass = previous_class;
    e.PluralFlag = e.SubjectPlural;
    e.Tense = e.PreviousTense;
    return Exit::Emitted;
}

/// Marks the slot `k` as standing for a genitive.
inline void MarkGenitive(Engine& e, int k) {
    e.GenitiveMarks.set(k, 1);
}

} // namespace ombrix::source_pass
