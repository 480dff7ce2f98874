// The first word of a sentence (a leading preposition phrase; a noun with its plural, genitive
// tag and pending preposition), a pending possessive put before the word or dropped where it
// already stands, joins of capitalised names and of degree words with an adjective, -ing forms
// after an auxiliary, and the last word choices ("method", "could", "every", "parents").
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_10/later_block_halves.h"
#include "rules/fi_en/chain/stage_10/stage_10.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_10 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// The English possessive determiners.
constexpr WordList kPossessives = " my your our their his her its ";
/// Degree words that join the adjective after them.
constexpr WordList kDegreeWords =
    " closely very really too little under over still yet nearly almost ";

/// The pending possessive already opens the current noun phrase: the previous slot is it or
/// begins with it ("my best"), or the previous slot is an adjective after it ("my" "best").
bool PossessiveOpensPhrase(Engine& e) {
    const int i = e.TargetIndex;
    if (i <= 2) return false;
    const std::string& pending = e.PendingWord;
    const std::string& before = e.TargetWords.get(i - 2);
    if (before == pending || StartsWith(before, pending + " ")) return true;
    return i > 4 && Code(e, i - 2) == code::Adjective && e.TargetWords.get(i - 4) == pending;
}

} // namespace

Flow Block_6b_First_Words_Pending_Words_And_Joins(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };

    // A sentence that opens with a preposition phrase.
    v.BlankPos = PositionOf(w(), ' ');
    if (i == 1 && e.WordClass == cls::Other && v.BlankPos > 0 &&
        IsCasePreposition(e, Left(w(), v.BlankPos - 1))) {
        e.ClassCodes = code::Noun;
        SetTag(e, 1, tag::Prepositional);
        return Leave();
    }
    // A capitalised genitive (or class-4 word) after a capitalised word: one name, genitive.
    if ((g() > 0 || e.WordClass == cls::Unnamed) && LastCodeIs(e, code::Noun) && BeginsUpper(Src(e, j)) &&
        holds([&] { return BeginsUpper(prev()); })) {
        SetG(e, i, 0);
        Fix_Target_Case_And_Number(e);
        Merge(e);
        SetG(e, i, 1);
    }
    if (e.PreviousWordClass == cls::Verb && LastCodeIs(e, code::Consumed) && g() > 0) SetCode(e, i - 2, code::Verb);
    // A pending possessive that already opens the noun phrase is said once: Finnish says it with
    // the pronoun and the suffix ("minun paras ystäväni": "my" stands before "best").
    if (!e.PendingWord.empty() && InWords<kPossessives>(e.PendingWord) && PossessiveOpensPhrase(e))
        e.PendingWord.clear();
    // A pending possessive goes before the word.
    if (!e.PendingWord.empty() && InWords<kPossessives>(e.PendingWord)) {
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + " " + w());
        SetTag(e, i, tag::Prepositional);
        return Emit(e, code::Noun);
    }
    // A phrase that opens with a possessive: the possessive of what follows.
    v.BlankPos = PositionOf(w(), ' ');
    if (v.BlankPos > 0 && e.WordClass > cls::Adjective && InWords<kPossessives>(Left(w(), v.BlankPos - 1))) {
        e.Possessive = Left(w(), v.BlankPos - 1);
        return Emit(e, code::Consumed);
    }
    // The first word of a sentence, a noun: its plural, genitive tag and pending preposition.
    if (i == 1 && e.WordClass < cls::Verb && !SameLowerCase(Src(e, j), w())) {
        if (e.PluralFlag > 0) Make_Plural_Form(e);
        if (g() > 0) SetTag(e, 1, tag::Genitive);
        v.Joiner = BeginsUpper(w()) ? " " : " the ";
        if (!e.PendingWord.empty()) {
            set(e.PendingWord + v.Joiner + w());
            SetTag(e, 1, tag::Prepositional);
        }
        e.ClassCodes = code::Noun;
        return Leave();
    }
    if (LastCodeIs(e, code::Adjective) && w() == "different" && j > 2 &&
        LastChars(Src(e, j - 2), 3) == "sti"sv)
        SetCode(e, i - 2, code::Consumed);
    // A present participle in -ava/-ävä after an auxiliary.
    if (e.PreviousWordClass == cls::Auxiliary && e.WordClass == cls::Verb &&
        InWords<" ava \xE4v\xE4 ">(LastChars(Src(e, j), 3)) && !e.PendingWord.empty()) {
        e.PendingWord.clear();
        e.IngFlag = 1;
        Make_Ing_Form(e);
        return Emit(e, code::Adjective);
    }
    if (LastCodeIs(e, code::Adjective) && w() == "meet" && Src(e, j) == "tapaa") {
        set("method");
        e.WordClass = cls::Noun;
    }
    // A degree word and an adjective: one slot, its code still to come.
    if (i > 2 && e.WordClass == cls::Adjective && !e.PendingWord.empty() && InWords<kDegreeWords>(prev()))
        Merge(e);
    if (i > 2 && e.WordClass == cls::Verb && e.CurrentEntryKey == Src(e, j)) {
        if (j > 2 && Src(e, j - 2) == "saattaa") SetTgt(e, i - 2, "could");
        if (InWordsLower<" what which ">(prev())) e.PluralFlag = 1;
    }
    // "joka" read as "which" before a noun: "every" and the noun, its code still to come.
    if (i > 2 && j > 2 && e.WordClass < cls::Verb && e.PendingWord == "to" && prev() == "which" &&
        Src(e, j - 2) == "joka") {
        SetTgt(e, i - 2, "every " + w());
        i -= 2;
        DropCodes(e);
    }
    // A pending possessive that already opens the previous slot.
    if (i > 2 && e.WordClass < cls::Verb && !e.PendingWord.empty() && InWords<kPossessives>(e.PendingWord) &&
        StartsWith(prev(), e.PendingWord + " "))
        e.PendingWord.clear();
    // "vanhempaa" read as "older" after a numeral: "parents".
    if (i > 2 && w() == "older" && LastChars(Src(e, j), 3) == "paa"sv && Tag(e, i - 2) == tag::Numeral) {
        set("parents");
        e.WordClass = cls::ProperNoun;
        e.PluralFlag = 1;
    }
    if (w() == "would" && !e.HeldPhrase.empty()) return Emit(e, code::Consumed);
    // A plural genitive after a consumed slot.
    if (e.WordClass < cls::Verb && LastCodeIs(e, code::Consumed) && e.PluralFlag > 0 && g() > 0) {
        Make_Plural_Form(e);
        SetTag(e, i, tag::Genitive);
        return Emit(e, code::Noun);
    }
    if (EndsWith(w(), " by")) {
        SetTag(e, i, tag::PastParticiple);
        return Emit(e, code::Verb);
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_10
