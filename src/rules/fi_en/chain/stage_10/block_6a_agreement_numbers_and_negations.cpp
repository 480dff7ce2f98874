// Third-person agreement after a word in "woman", word choices keyed on the Finnish word ("just
// as", "sometimes", "hardest", "to 5 years", "it is not"), the plural after a number word
// remembered by its source position, repairs of a negation or auxiliary on the previous word,
// and genitive and prepositional noun phrases.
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

/// A negation before a passive participle becomes the perfect one.
struct NegatedPassive {
    std::string_view negation;
    std::string_view perfect;
};
constexpr NegatedPassive kNegatedPassives[] = {{"is not", "has not"}, {"are not", "have not"}};

} // namespace

Flow Block_6a_Agreement_Numbers_And_Negations(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto separator = [&] { return e.TargetWords.get(i - 1); };

    // A woman: her possessive, or their for a plural; "he" in the slot follows it.
    if (EndsWith(w(), "woman")) {
        e.Possessive = "her";
        if (e.PluralFlag > 0) e.Possessive = "their";
    }
    if (StartsWith(w(), "he ") && e.Possessive == "her") ReplaceIn(e, i, "he ", "she ");
    if (StartsWith(w(), "he ") && e.Possessive == "their") ReplaceIn(e, i, "he ", "they ");
    // "yhtä" read as "one" before an adjective: "just as". The previous source word is read
    // only where there is one.
    if (i > 2 && j > 2 && e.WordClass == cls::Adjective && e.PendingWord.empty() && g() == 0 &&
        Src(e, j - 2) == "yht\xE4" && prev() == "one")
        SetTgt(e, i - 2, "just as");
    if (e.PreviousWordClass == cls::Verb && w() == "between" && Src(e, j) == "v\xE4lill\xE4") {
        set("sometimes");
        e.WordClass = cls::Adverbial;
    }
    if (e.ClassCodes == Seq<code::Noun, code::Verb> && e.WordClass == cls::Adjective &&
        holds([&] { return TagsFrom(e, i - 4, 2) == Seq<tag::None, tag::SimplePast>; }))
        SetCode(e, i - 4, code::Consumed);
    // The word after a number word takes the plural.
    if (i == 1) e.NumberWordSourceIndex = 0;
    if (IsNumberWord(e, w())) e.NumberWordSourceIndex = j;
    if (e.WordClass < cls::Verb && e.NumberWordSourceIndex == j - 2) e.PluralFlag = 1;
    if (LastCodeIs(e, code::Auxiliary) && StartsWith(w(), "to be ")) return Emit(e, code::Consumed);
    if (!e.PendingWord.empty() && g() > 0) SetG(e, i, 0);
    // A genitive after an untagged noun.
    if (e.WordClass < cls::Verb && g() > 0 && LastCodeIs(e, code::Noun) &&
        holds([&] { return (Tag(e, i - 2) == tag::None) & (G(e, i - 2) == 0); })) {
        Fix_Target_Case_And_Number(e);
        SetTag(e, i, tag::Genitive);
        return Emit(e, code::Noun);
    }
    // A perfect verb after the possessive pending before it.
    if (e.WordClass == cls::Verb && e.Tense == 2 && !e.PendingWord.empty() && e.Possessive == e.PendingWord) {
        Make_Past_Form(e);
        set(e.PendingWord + " " + w());
        return Emit(e, code::Consumed);
    }
    // A negation before a passive participle: the perfect one ("has not been").
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 3 && g() == 0 && e.PendingWord.empty()) {
        v.Aux = StartsWith(w(), "be ") ? "" : " been";
        for (const NegatedPassive& n : kNegatedPassives)
            if (prev() == n.negation) SetTgt(e, i - 2, std::string(n.perfect) + v.Aux);
    }
    // A verb after a negation and an untagged noun: "does not" (or "do not") after the noun.
    if (e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty() &&
        CodesEndIn(e, Seq<code::Negation, code::Noun>)) {
        if (Tag(e, i - 2) == tag::None) {
            SetTgt(e, i - 2, prev() + (e.SubjectPlural > 0 ? " do not" : " does not"));
            SetTgt(e, i - 4, "");
            SetCode(e, i - 4, code::Consumed);
        }
    }
    if (e.PendingWord == "as" && e.WordClass == cls::Adjective && i > 2 && EndsWith(prev(), " like"))
        ReplaceIn(e, i - 2, " like", " consider");
    if (e.PendingWord.empty() && e.WordClass < cls::Verb && i > 2 && j > 2 && prev() == "very" &&
        Src(e, j - 2) == "kovin")
        SetTgt(e, i - 2, "hardest");
    if (e.PendingWord == "was" && e.WordClass == cls::Verb && i > 2 && LowerCaseIs(prev(), "them")) {
        SetTgt(e, i - 2, "they");
        e.PendingWord = "were";
    }
    // A pending "would" after "don't": "would" and "not" with the verb.
    if (e.PendingWord == "would" && e.WordClass == cls::Verb && i > 2 && InStr(prev(), " don't ") > 0) {
        TakeIntoSlot(e, i - 2, Replace(prev(), " don't ", " would ") + " not " + w());
        return Leave();
    }
    // An opening "do" before a singular noun: "does the".
    if (i == 3 && e.WordClass < cls::Verb && e.PluralFlag == 0 && g() == 0 && e.PendingWord.empty() &&
        prev() == "do") {
        SetTgt(e, i - 2, "does");
        set("the " + w());
    }
    // A verb after " be": its -ing form.
    if (e.IngFlag == 1 && e.WordClass == cls::Verb && i > 2 && EndsWith(prev(), " be")) {
        Make_Ing_Form(e);
        return Emit(e, code::Verb);
    }
    // A plural noun after a genitive: one slot.
    if (e.WordClass < cls::Verb && LastCodeIs(e, code::Noun) && g() == 0 && e.PendingWord.empty() &&
        e.PluralFlag > 0 && holds([&] { return Tag(e, i - 2) == tag::Genitive; }) && e.SubjectPlural == 0) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, separator());
        SetG(e, i, 0);
        ClearTag(e, i);
        return Leave();
    }
    // A -misessa verbal noun after a genitive: "pending ...ing the genitive".
    if (e.WordClass < cls::Verb && LastCodeIs(e, code::Noun) && EndsWith(w(), "ing") &&
        !e.PendingWord.empty() && InWords<" misessa misess\xE4 ">(LastChars(Src(e, j), 7)) &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        Fix_Target_Case_And_Number(e);
        TakeIntoSlot(e, i - 2, e.PendingWord + " " + w() + " the " + e.TargetWords.get(i - 2));
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // "to have" after a genitive: a genitive adjective in one slot.
    if (LastCodeIs(e, code::Noun) && StartsWith(w(), "to have ") &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        set(Replace(w(), "to have ", ""));
        JoinIntoPrevious(e, separator());
        SetCode(e, i, code::Adjective);
        return Leave();
    }
    // A genitive before punctuation after a prepositional phrase goes before the phrase.
    if (e.WordClass < cls::Verb && LastCodeIs(e, code::Noun) && g() > 0 && Src(e, j + 1) != " " &&
        holds([&] { return Tag(e, i - 2) == tag::Prepositional; })) {
        Fix_Target_Case_And_Number(e);
        TakeIntoSlot(e, i - 2, w() + " " + e.TargetWords.get(i - 2));
        ClearTag(e, i);
        return Leave();
    }
    // A capitalised word after a lower-case one, with the previous word's pending word.
    if (i > 2 && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        e.PreviousPendingWord == e.PendingWord && BeginsUpper(Src(e, j)) &&
        holds([&] { return !BeginsUpper(Src(e, j - 2)); })) {
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + " " + w());
        SetTag(e, i, tag::Prepositional);
        return Emit(e, code::Noun);
    }
    // A perfect verb in -i after a pending "to be": "to be" and the participle.
    if (e.WordClass == cls::Verb && e.PendingWord == "to be" && e.Tense == 2 && EndsWith(Src(e, j), "i")) {
        Make_Past_Form(e);
        set("to be " + w());
        return Emit(e, code::Verb);
    }
    // A number before "vuoteen": "to 5 years".
    if (Val(w()) > 0 && Src(e, j + 2) == "vuoteen") {
        set("to " + w() + " years");
        MoveOn(e, 2);
        return Emit(e, code::Consumed);
    }
    if (w() == "is not worth") return Emit(e, code::Consumed);
    // "se ei ... ole": "it is not", the "ole" at the end emptied and "ei" passed over.
    if (w() == "it" && Src(e, j + 2) == "ei" && Src(e, e.SourceLast - 1) == "ole") {
        set("it is not");
        SetSrc(e, e.SourceLast - 1, "");
        MoveOn(e, 2);
    }
    return Flow::GoOn;
}

Flow Block_6_Agreement_Word_Choices_And_Genitive_Phrases(Engine& e, Locals& v) {
    return BothHalves(e, v, Block_6a_Agreement_Numbers_And_Negations,
                      Block_6b_First_Words_Pending_Words_And_Joins);
}

} // namespace ombrix::stage_10
