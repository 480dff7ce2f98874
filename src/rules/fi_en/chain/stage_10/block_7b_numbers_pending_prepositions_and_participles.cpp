// Numbers and quantities (the "Nu" tag on number phrases, degree words joined with a number or
// an adjective, the plural after a numeral), set phrases ("in front of", "finnish person"),
// "has not" after "ei", a pending preposition with "the" before a noun or before a genitive
// phrase, and the last completions of adjective and noun genitives and passive participles.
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

/// Number words that end an adverbial quantity ("a few dozen").
constexpr std::string_view kQuantityEnds[] = {" dozen", " ten", " hundred", " thousand", " million"};
/// Degree words that join what follows them.
constexpr WordList kDegreeWords = " too under over about almost nearly different ";
/// Degree words that take the number after them.
constexpr WordList kNumberDegreeWords = " only almost over under above nearly about different ";
constexpr WordList kSubjectPronouns = " i you we they he she it ";

/// The article a noun takes after a pending preposition: none after a capital.
std::string Joint(bool capital) {
    return capital ? " " : " the ";
}

} // namespace

Flow Block_7b_Numbers_Pending_Prepositions_And_Participles(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto separator = [&] { return e.TargetWords.get(i - 1); };

    if (e.WordClass == cls::Adverbial)
        for (const std::string_view end : kQuantityEnds)
            if (EndsWith(w(), end)) SetTag(e, i, tag::Numeral);
    if (Src(e, j) == "edustajalla" && e.PendingWord == "on") {
        set("in front of");
        e.WordClass = cls::Phrase;
        e.PendingWord.clear();
    }
    // "to be" after a degree word: "to be" before both.
    if (StartsWith(w(), "to be ") && i > 2 && InWordsLower<kDegreeWords>(prev())) {
        set(Replace(w(), "to be ", ""));
        TakeIntoSlot(e, i - 2, "to be " + prev() + separator() + w());
        DropCodes(e);
        return Emit(e, code::Consumed);
    }
    // A degree word and an adjective: one slot (a number makes it a numeral), its code to come.
    if (i > 2 && e.WordClass == cls::Adjective && InWordsLower<kDegreeWords>(prev())) {
        if (Val(w()) > 0) SetTag(e, i - 2, tag::Numeral);
        Merge(e);
        SetG(e, i, e.GenitiveMarks.get(i + 2));
    }
    // A noun after a numeral: its plural, and the numeral an adjective.
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Noun && g() == 0 && e.PendingWord.empty() &&
        e.PluralFlag == 0 && holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        e.PluralFlag = 1;
        SetCode(e, i - 2, code::Adjective);
    }
    // A degree word and the number after it ("only 5"); a range is not taken.
    if (Src(e, j + 1) == " " && InWordsLower<kNumberDegreeWords>(w()) && EndsInDigit(Src(e, j + 2)) &&
        InStr(Src(e, j + 2), "-") == 0) {
        set(w() + " " + Src(e, j + 2));
        MoveOn(e, 2);
        SetTag(e, i, tag::Numeral);
        return Emit(e, code::Adjective);
    }
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Noun) {
        if (holds([&] { return EndsInDigit(prev()); })) e.PluralFlag = 1;
        if (holds([&] { return Tag(e, i - 2) == tag::Numeral; })) e.PluralFlag = 1;
    }
    // A noun after punctuation that follows a word with a pending word: that word is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        !e.PreviousPendingWord.empty() && !Trim(Src(e, j - 1)).empty())
        SetCode(e, i - 2, code::Consumed);
    if (LastCodeIs(e, code::Noun) && w() == "after being forced") e.WordClass = cls::Phrase;
    // "ei" before a perfect participle in -ut/-yt: "has not".
    if (CodesEndIn(e, Seq<code::Noun, code::Negation>) && e.WordClass == cls::Verb && e.Tense == 2 &&
        InWords<" ut yt ">(LastChars(Src(e, j), 2)) && j > 2 && Src(e, j - 2) == "ei")
        SetTgt(e, i - 2, "has not");
    if (e.WordClass == cls::Adverbial && EndsWith(w(), "olds")) return Emit(e, code::Consumed);
    // A phrase of several words that opens with a subject pronoun.
    v.p = PositionOf(w(), ' ');
    if (v.p > 0 && e.WordClass == cls::Other && InWordsLower<kSubjectPronouns>(Left(w(), v.p - 1)))
        return Emit(e, code::Consumed);
    // A pending word before a noun after a consumed slot: "pending the noun".
    if (EndsWith(e.ClassCodes, "8") && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        holds([&] { return Tag(e, i - 2) == tag::None; })) {
        Fix_Target_Case_And_Number(e);
        SetTag(e, i, tag::Prepositional);
        v.a = Joint(BeginsUpper(Src(e, j)));
        set(e.PendingWord + v.a + w());
        return Emit(e, code::Noun);
    }
    // A pending preposition before a noun after a noun.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        IsCasePreposition(e, e.PendingWord) && holds([&] { return Tag(e, i - 2) == tag::None; })) {
        Fix_Target_Case_And_Number(e);
        SetTag(e, i, tag::Prepositional);
        v.a = Joint(BeginsUpper(w()));
        set(e.PendingWord + v.a + w());
        return Emit(e, code::Noun);
    }
    // A genitive noun after a prepositional phrase and a noun goes before the phrase.
    if (CodesEndIn(e, Seq<code::Noun, code::Noun>) && g() > 0 &&
        holds([&] { return TagsFrom(e, i - 4, 2) == Seq<tag::Prepositional, tag::None>; })) {
        std::string phrase = e.TargetWords.get(i - 4);
        Lower(phrase, 1);
        SetTgt(e, i - 4, e.TargetWords.get(i - 2) + " " + phrase);
        SetTgt(e, i - 2, "");
        ClearTag(e, i - 4);
    }
    if (e.WordClass == cls::Adjective && g() > 0) {
        SetTag(e, i, tag::Genitive);
        return Emit(e, code::Adjective);
    }
    // A passive participle not after an auxiliary.
    if (!LastCodeIs(e, code::Auxiliary) && e.WordClass == cls::Verb && e.PendingWord.empty() &&
        e.Tense == 3) {
        Make_Past_Form(e);
        SetTag(e, i, tag::PastParticiple);
        return Emit(e, code::Verb);
    }
    if (LastCodeIs(e, code::Auxiliary) && e.WordClass < cls::Verb && g() > 0) {
        Fix_Target_Case_And_Number(e);
        SetTag(e, i, tag::Genitive);
        return Emit(e, code::Noun);
    }
    // A noun with the pending word of the word before a consumed slot: one phrase.
    if (LastCodeIs(e, code::Consumed) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        e.PreviousPendingWord == e.PendingWord) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, separator());
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // A pending preposition before a genitive and its noun: "pending the genitive noun".
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        Fix_Target_Case_And_Number(e);
        const std::string& before = e.TargetWords.get(i - 2);
        v.a = e.PendingWord + Joint(BeginsUpper(before));
        if (StartsWith(before, "a ") || StartsWith(before, "as ") || StartsWith(before, "the "))
            v.a = e.PendingWord + " ";
        TakeIntoSlot(e, i - 2, v.a + before + separator() + w());
        SetTag(e, i, tag::Prepositional);
        SetG(e, i, 0);
        return Leave();
    }
    // "suomalaista" after a numeral: "finnish person".
    if (LastCodeIs(e, code::Adjective) && w() == "finnish" && Src(e, j) == "suomalaista" &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        set("finnish person");
        e.WordClass = cls::Noun;
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_10
