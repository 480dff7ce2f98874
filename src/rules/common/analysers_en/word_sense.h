// The word-sense choice by context: its per-call state, its exits and the terms its rules are
// written in. One ordered rule list, split into segment functions that run in a fixed order.
//
// The rules read the context of an English word the plain look-up missed (class codes of the
// previous target words, neighbouring source words, the previous target word) and choose the
// noun, verb or adjective sense of its dictionary line, look phrases of the word and the next
// words up, keep English function words in the slot for the later rules, or build a few Finnish
// -ing forms. A rule that completes the word leaves the whole procedure; rules that leave a hit
// standing let the rules without a "not found yet" test run on after it.
//
// Reads of the previous words and target slots go through the faulting accessors below, so a
// test that reads before the first token of a sentence counts as met (the fault model) where
// the rule has no index guard of its own.
#pragma once

#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/common/analysers_en/analyser_rules.h"
#include "rules/common/analysers_en/analysers_en.h"
#include "rules/stage_flow.h"
#include "rules/vocabulary.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ombrix::analysers_en::word_sense {

using slots::FindClassCode;
using word_stage::InBucket;
using word_stage::IsCapitalised;

using stage_flow::Flow;

/// What one call keeps while its rules run.
struct SenseCall {
    /// The key at entry; re-taken by a few rules, and the key that misses restore.
    std::string SavedKey;
    /// A second copy, taken where the genitive endings are cut; restored by the modal rules.
    std::string KeptKey;
    /// The block for words that begin with a lower-case letter was opened; it is closed by the
    /// first rules of the next segment.
    bool LowerCaseBlock = false;
};

/// One segment of the list, its rules in order.
using Segment = Flow (*)(Engine&, SenseCall&);

Flow Choose_Sense_By_Class_Codes(Engine& e, SenseCall& s);        // codes, phrases, function words
Flow Choose_Sense_By_Verb_Readings(Engine& e, SenseCall& s);      // verbs, genitives, -ing forms
Flow Choose_Sense_After_Modals(Engine& e, SenseCall& s);          // modals, hyphens, be/by + -ing
Flow Choose_Sense_Of_Clause_Final_Words(Engine& e, SenseCall& s); // clause ends, irregular verbs
Flow Choose_Sense_By_Context(Engine& e, SenseCall& s);            // end of lower-case block, context
Flow Choose_Sense_Of_Fixed_Words(Engine& e, SenseCall& s);        // is/are, determiners, auxiliaries
Flow Choose_Sense_Of_Later_Words(Engine& e, SenseCall& s);        // not, -ves, may, later words
Flow Choose_Sense_Of_Verb_Forms(Engine& e, SenseCall& s);         // verb forms, plurals, massa form

// The context, in absolute slot numbers. `Src` reads a token past the sentence's last as empty;
// a read before the first token faults.

inline bool NotFound(const Engine& e) {
    return e.WordFound == 0;
}
/// The word (`LookupKey`).
inline const std::string& Word(const Engine& e) {
    return e.LookupKey;
}
/// The previous word and the word before that, as typed.
inline const std::string& PrevWord(Engine& e) {
    return Src(e, e.SourceIndex - 2);
}
inline const std::string& WordBeforePrev(Engine& e) {
    return Src(e, e.SourceIndex - 4);
}
/// The word after next and the third following word, as typed.
inline const std::string& AfterNext(Engine& e) {
    return Src(e, e.SourceIndex + 4);
}
inline const std::string& ThirdNext(Engine& e) {
    return Src(e, e.SourceIndex + 6);
}
/// The separator token before the word.
inline const std::string& SepBefore(Engine& e) {
    return Src(e, e.SourceIndex - 1);
}
/// The previous target word (faults at the first word of a sentence).
inline const std::string& PrevTarget(Engine& e) {
    return e.TargetWords[e.TargetIndex - 1];
}
/// The last `n` class codes.
inline std::string LastCodes(const Engine& e, int n) {
    return Right(e.ClassCodes, 2 * n);
}
/// The tag of the target slot two words back.
inline std::string TagBeforePrev(const Engine& e) {
    return Mid(e.WordTags, e.TargetIndex - 3, 2);
}

inline constexpr WordList kArticles = " a an the ";
inline constexpr WordList kPossessives = " my your our their his her its ";

// The terms the rules are written in.

/// The plain look-up (cut, ending) of the word.
inline void PlainLookUp(Engine& e, int cut = 0, std::string_view ending = {}) {
    LookUp(e, cut, ending);
}
/// A plain look-up whose hit is given up at once.
inline void TrialLookUp(Engine& e) {
    LookUp(e, 0);
    if (Found(e)) Withdraw(e);
}
/// The look-up forced to one class, with a fresh copy of the tag.
inline void ClassLookUp(Engine& e, std::string_view tag) {
    std::string fresh(tag);
    Look_Up_Word_Of_Class(e, fresh);
}
/// The word loses its last `n` characters; a word too short for it stays as it is.
inline void CutWord(Engine& e, int n) {
    assign(e.LookupKey, [&] { return Left(e.LookupKey, Len(e.LookupKey) - n); });
}
/// The word is written unchanged (lower case) into a new slot with class `n`: it is done.
inline Flow KeepWordWithClass(Engine& e, int n) {
    WriteWord(e, LCase(e.LookupKey), n);
    return Flow::Leave;
}
/// The next `k` words belong to this one; `SourceIndex` never passes `SourceLast`.
inline void ConsumeWords(Engine& e, int k) {
    e.SourceIndex = std::min(e.SourceIndex + 2 * k, std::max(e.SourceLast, e.SourceIndex));
}
/// Keep if class n: a hit of that class ends the word, any other hit is withdrawn.
inline bool KeepIfClass(Engine& e, int n) {
    if (Found(e) && e.WordClass == n) return true;
    if (Found(e)) Withdraw(e);
    return false;
}
/// Keep if noun: the same for the classes below 3 (nouns and names).
inline bool KeepIfNoun(Engine& e) {
    if (Found(e) && e.WordClass < cls::Verb) return true;
    if (Found(e)) Withdraw(e);
    return false;
}
/// A hit of a class above 2 is withdrawn; answers whether a hit stands.
inline bool WithdrawUnlessNominal(Engine& e) {
    if (Found(e) && e.WordClass > cls::ProperNoun) Withdraw(e);
    return Found(e);
}
/// The key of a phrase: words joined with single blanks. A phrase that runs past the end of the
/// sentence holds an empty word and is never looked up.
inline bool PhraseComplete(std::string_view key) {
    return !key.empty() && key.back() != ' ' && key.front() != ' ' &&
           key.find("  ") == std::string_view::npos;
}
/// `LookupKey` = the phrase, then its plain look-up; a phrase with an empty word is a miss.
inline void PhraseLookUp(Engine& e, const std::string& phrase, int cut = 0) {
    e.LookupKey = phrase;
    if (!PhraseComplete(phrase)) {
        e.WordFound = 0;
        return;
    }
    LookUp(e, cut);
}
/// The source word lower-cased, with the next words lower-cased after it.
inline std::string Joined(std::initializer_list<std::string> words) {
    std::string out;
    bool first = true;
    for (const std::string& w : words) {
        if (!first) out += ' ';
        first = false;
        out += LCase(w);
    }
    return out;
}

} // namespace ombrix::analysers_en::word_sense
