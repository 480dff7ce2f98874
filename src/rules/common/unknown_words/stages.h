// The stages of the unknown-word fall-back and the shorthands they share, in absolute slot numbers.
#pragma once

#include "rules/common/unknown_words/compound_heads.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "rules/fi_en/inflection/finnish_inflection.h"
#include "rules/stage_flow.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>
#include <utility>

namespace ombrix::unknown_words {

using stage_flow::Flow;

// Shorthands for the current word and its target slot.

/// The source word in lower case.
inline std::string Lower(Engine& e) {
    return LCase(word_stage::Token(e));
}
/// The target slot at `TargetIndex`.
inline const std::string& Slot(Engine& e) {
    return slots::Tgt(e, e.TargetIndex);
}
inline void SetSlot(Engine& e, std::string text) {
    e.TargetWords.set(e.TargetIndex, std::move(text));
}
inline void Append(Engine& e, std::string_view text) {
    SetSlot(e, Slot(e) + std::string(text));
}
/// The look-up of a part of the word. An empty part (the word ends where the part would begin)
/// is no word and is not looked up: the look-up would take the empty key for a preposition and
/// leave an empty slot of its own.
inline void LookUpPart(Engine& e, int cut = 0, std::string ending = {}) {
    if (e.LookupKey.empty()) {
        e.WordFound = 0;
        return;
    }
    word_stage::LookUp(e, cut, std::move(ending));
}
/// The inflection analysis of `LookupKey`. A key that it does not find leaves `PendingWord` as it
/// was: the analysis reads the preposition of a case ending before it looks for the word behind
/// the ending, and a miss must not hand that preposition to whatever rule writes the word next.
inline void Analyse_Inflection(Engine& e) {
    const std::string pending = e.PendingWord;
    Analyse_Finnish_Inflection_1(e);
    if (e.WordFound == 0) e.PendingWord = pending;
}
/// The source word's first character is unchanged by upper-casing (digits and marks count).
inline bool StartsWithCapital(Engine& e) {
    return word_stage::IsCapitalised(word_stage::Token(e));
}
/// The source word can be a name in the genitive: it begins with a capital letter, the part after
/// its last hyphen too ("Jean-Paulin", not "GNU-ohjelmistojen"), it is not written all in
/// capitals ("VARHENNETAAN" is a word typed loud), and a word it can belong to follows: not the
/// end of the sentence ("Assaf Gordon."), not a surname right after it ("Ken Pizzini"), while
/// "Matin talo" and a list "Matin, Liisan ja Pekan" are genitives.
inline bool MayBeGenitiveName(Engine& e) {
    const std::string& typed = word_stage::Token(e);
    const size_t hyphen = typed.rfind('-');
    const std::string_view last_part = hyphen == std::string::npos ? std::string_view(typed)
                                                                   : std::string_view(typed).substr(hyphen + 1);
    const auto capital_letter = [](std::string_view w) {
        return !w.empty() && IsLetter1252(w.front()) && word_stage::IsCapitalised(w);
    };
    if (!capital_letter(typed) || !capital_letter(last_part) || UCase(typed) == typed) return false;
    return holds([&] {
        const std::string& next = word_stage::Next(e);
        if (next.empty() || !IsLetter1252(next.front())) return false;
        return word_stage::Sep(e) != " " || !word_stage::IsCapitalised(next);
    });
}
/// Character 8 of `ModeString` is "S".
inline bool SourceIsFinnish(Engine& e) {
    return SourceIsAnyCase(e, Language::Finnish);
}
/// The part search splits a Finnish word (its `SourceLetter` is "S").
inline bool SplitsFinnish(Engine& e) {
    return e.SourceLetter == "S";
}
/// The last characters of `LookupKey` (as many as the list's words have) are one of the words of
/// a blank-delimited list whose words are all of one length.
inline bool EndsInOneOf(Engine& e, std::string_view list) {
    const int n = InStr(2, list, " ") - 2;
    return n > 0 && Len(e.LookupKey) >= n && InList(list, Right(e.LookupKey, n));
}
/// `text` without its first `n` characters.
inline std::string DropFirst(std::string_view text, int n) {
    return Mid(text, n + 1);
}
/// The part just found is given up: its slot is overwritten by the next write.
inline void GiveUpPart(Engine& e) {
    e.TargetIndex -= 1;
}
/// The first part (one slot below) and the last part become one slot; the joined slot takes the
/// last part's genitive mark.
inline void JoinParts(Engine& e) {
    e.TargetWords.set(e.TargetIndex - 1, slots::Tgt(e, e.TargetIndex - 1) + " " + Slot(e));
    e.TargetIndex -= 1;
    e.GenitiveMarks.set(e.TargetIndex, e.GenitiveMarks.get(e.TargetIndex + 1));
}
/// A part that is neither a noun nor a name is given up.
inline void KeepNounsOnly(Engine& e) {
    if (e.WordFound > 0 && e.WordClass > cls::ProperNoun) word_stage::Withdraw(e);
}
/// A leading "a ", then "an ", then "the " is taken off, each tested on what the one before left.
inline std::string DropLeadingArticles(std::string text) {
    if (StartsWith(text, "a ")) text.erase(0, 2);
    if (StartsWith(text, "an ")) text.erase(0, 3);
    if (StartsWith(text, "the ")) text.erase(0, 4);
    return text;
}

/// The English preposition that stands in `EnglishCasePrepositions` where a Finnish case ending
/// stands in `FinnishCaseEndings`: from position `at` + 1 up to position `end`, trimmed (`at` is
/// the position of the blank before the ending, `end` a blank after it).
inline std::string AlignedPreposition(Engine& e, int at, int end) {
    return Trim(Mid(e.EnglishCasePrepositions, at + 1, end - at));
}

/// The first part of `kCompoundPrefixes` that is exactly `head`, nullptr when none is.
const CompoundHead* Find_Compound_Prefix(std::string_view head);
/// The base form of `kSpecialHeads` that is exactly `base`, nullptr when none is.
const CompoundHead* Find_Special_Head(std::string_view base);

// The stages, in the order in which the fall-back runs them.

/// Words in -laiskone and -laisen, both directions.
Flow Translate_Lais_Endings(Engine& e);
/// An unknown English word: one letter changed, prepositions and capitalised names kept.
Flow Apply_English_Word_Fallbacks(Engine& e);
/// A hyphenated Finnish word goes to the hyphenated-word analysis.
Flow Translate_Hyphenated_Finnish_Word(Engine& e);
/// Word groups and keys of fewer than 7 characters are not split.
Flow Refuse_Unsplittable_Key(Engine& e);
/// The prefix "vale" (fake).
Flow Translate_Fake_Prefix(Engine& e);
/// Finnish derivatives in -lainen and their inflected forms.
Flow Translate_Lainen_Derivatives(Engine& e);
/// The shortest noun first part with a street-name tail or a known rest.
Flow Split_At_First_Noun_Part(Engine& e);
/// Compounds whose first part is a -lainen adjective.
Flow Split_Lais_Compound(Engine& e);
/// Fixed endings at the start of the general analysis: -ilaisella, -laisella, -tapahtumassa.
Flow Translate_General_Fixed_Endings(Engine& e);
/// The -sen- genitive split, -laistila, -lähteiden, -lais- compounds and capitalised -laiset.
Flow Apply_Genitive_And_Lais_Rules(Engine& e);
/// Compounds ending in a fixed last part.
Flow Apply_Compound_Tail_Rules(Engine& e);
/// Words in capitals, further -lainen forms and names.
Flow Apply_Capital_And_Name_Rules(Engine& e);
/// Case endings, tripled letters and capitalised genitives.
Flow Apply_Case_Ending_Retries(Engine& e);
/// The part search and the last resorts: the stages from `Prepare_Part_Search` on.
void Search_Compound_Parts(Engine& e);
/// Sets up the part search and translates words built on -ilais-.
Flow Prepare_Part_Search(Engine& e);
/// The word as a first part and a last part that are both found.
Flow Split_In_Two(Engine& e);
/// The longest first part found stands and the rest is tried harder.
Flow Retry_Longest_First_Part(Engine& e);
/// The word split into several parts, in passes.
Flow Split_In_Parts(Engine& e);
/// How the multi-part split goes on after a pass.
enum class PassEnd { NextPass, EndPasses, Leave };
PassEnd Finish_Part_Pass(Engine& e);
/// The last resorts, which always write the word.
void Write_Unsplit_Word(Engine& e);

} // namespace ombrix::unknown_words
