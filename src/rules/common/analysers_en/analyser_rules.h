// What the English word analysers share: look-ups that know whose dictionary line they leave,
// the class-forced look-up's own answer, and shorthands in absolute slot numbers.
//
// The analysers take an English word the plain look-up missed apart by its endings and prefixes
// and look the parts up. A hit writes the next target slot; to withdraw it (`Withdraw`) gives
// that slot up again, its text staying beyond `TargetIndex` until the next write. Several rules
// read the senses of the hit's dictionary line (`DictionaryLine`, `EntryLineCopy`). A hit among
// the user's word pairs leaves those as an earlier word left them, so every look-up here tells
// whether its hit brought a line of its own: a sense is read only from the line of the hit.
#pragma once

#include "core/engine.h"
#include "core/fault.h"
#include "core/literal_lists.h"
#include "core/text.h"
#include "data/look_up.h"
#include "rules/common/word_stage/translate_word_rules.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace ombrix::analysers_en {

using slots::EmitCode;
using slots::LastCodeIs;
using slots::SetCode;
using slots::SetTag;
using word_stage::CutRight;
using word_stage::Found;
using word_stage::IsCasePreposition;
using word_stage::IsNumberWord;
using word_stage::Withdraw;

/// Source token `k` as typed; tokens past the sentence's last read empty. The reads give the
/// slot itself, used within the statement that reads it (a kept word is copied).
inline const std::string& Src(Engine& e, int k) {
    return slots::Src(e, k);
}
/// The current source token.
inline const std::string& Token(Engine& e) {
    return word_stage::Token(e);
}
/// The next word (the token after the separator).
inline const std::string& Next(Engine& e) {
    return word_stage::Next(e);
}
/// The separator token after the current word.
inline const std::string& Sep(Engine& e) {
    return word_stage::Sep(e);
}
/// The slot the last hit wrote (`TgtOrEmpty` at `TargetIndex`), as a copy: the rules keep it
/// while they rewrite the slot and compare it after a later write. Before the first slot it reads
/// as empty, without a fault. A folder alias: the rules of this folder test the word they have
/// just found far more often than any other slot.
inline std::string TW(const Engine& e) {
    return slots::TgtOrEmpty(e, e.TargetIndex);
}
/// Rewrites the slot the last hit wrote (`SetTgt` at `TargetIndex`).
inline void SetTW(Engine& e, const std::string& text) {
    slots::SetTgt(e, e.TargetIndex, text);
}
/// The previous word's class code while the current word has none.
inline std::string LastCode(const Engine& e) {
    return Right(e.ClassCodes, 2);
}
/// The translation goes into Finnish.
inline bool ToFinnish(Engine& e) {
    return word_stage::TargetIsFinnish(e);
}
/// A text written directly into the next target slot; `WordFound` and `WordClass` untouched.
inline void NewSlot(Engine& e, const std::string& text) {
    e.TargetIndex += 1;
    e.TargetWords.set(e.TargetIndex, text);
}
/// A translation written directly into the next slot: found, with its class.
inline void WriteWord(Engine& e, const std::string& text, int word_class) {
    word_stage::Write(e, text, word_class);
}
/// The word a look-up with this cut and ending asks for.
inline std::string FormOf(std::string_view key, int cut, std::string_view ending) {
    return CutRight(key, cut) + std::string(ending);
}
/// The next word belongs to this one; `SourceIndex` never passes `SourceLast`.
inline void ConsumeNext(Engine& e) {
    e.SourceIndex = std::min(e.SourceIndex + 2, std::max(e.SourceLast, e.SourceIndex));
}
/// A word follows the current one within the sentence.
inline bool WordFollows(const Engine& e) {
    return e.SourceIndex + 2 <= e.SourceLast;
}

/// One look-up of `LookupKey` less `cut` characters with `ending` appended (a fresh copy each
/// time). Answers whether the look-up found a dictionary line of its own: then `DictionaryLine`
/// and `EntryLineCopy` are the line of this look-up's hit. Otherwise (a user word pair, a fixed
/// name, a miss) both keep what they held before.
inline bool LookUp(Engine& e, int cut, std::string_view ending = {}) {
    std::string line = std::move(e.DictionaryLine);
    std::string copy = std::move(e.EntryLineCopy);
    e.DictionaryLine.clear();
    e.EntryLineCopy.clear();
    std::string fresh(ending);
    Look_Up_Word(e, cut, fresh);
    if (!e.DictionaryLine.empty()) return true;
    e.DictionaryLine = std::move(line);
    e.EntryLineCopy = std::move(copy);
    return false;
}

/// A hit of another class than `word_class` is withdrawn; answers whether a hit stands.
inline bool WithdrawUnless(Engine& e, int word_class) {
    if (Found(e) && e.WordClass != word_class) Withdraw(e);
    return Found(e);
}

/// The class-forced look-up. Answers whether the hit that stands afterwards (if any) came with
/// the dictionary line now in `DictionaryLine`, so that its other senses may be read from it.
bool Look_Up_Class_Sense(Engine& e, std::string& ClassTag);

/// The irregular verb whose past form (1) or participle (2) `form` is, with its base form in
/// `base`; 0 when the list has neither. A form listed as both is a past form.
int Find_Irregular_Verb(Engine& e, const std::string& form, std::string& base);

/// The look-ups of the first list in order while nothing is found; each hit of another class
/// than `word_class` (0: any class) is withdrawn before the next. Answers whether a hit stands.
struct Try {
    int cut = 0;
    std::string_view ending;
};
inline bool FirstHit(Engine& e, std::initializer_list<Try> tries, int word_class = 0) {
    for (const Try& t : tries) {
        LookUp(e, t.cut, t.ending);
        if (word_class > 0) WithdrawUnless(e, word_class);
        if (Found(e)) return true;
    }
    return false;
}

} // namespace ombrix::analysers_en
