// The last rules of the stage: a noun opening the sentence completed; earlier slots consumed after
// genitives, pending prepositions and marks; held phrases attached; a capitalised possessor joined
// with its noun by "'s"; the participle phrase on fixed code and tag patterns; perfect participles;
// fixed English outputs repaired or classed; number phrases ("even 100", "for 10 years"). A word
// that no rule ends goes on to the next stage.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_8/later_groups.h"
#include "rules/fi_en/chain/stage_8/stage_8.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_8 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// The earlier genitive is consumed: its code, tag and mark go.
void ConsumePreviousGenitive(Engine& e) {
    const int i = e.TargetIndex;
    SetCode(e, i - 2, code::Consumed);
    ClearTag(e, i - 2);
    SetG(e, i - 2, 0);
}

} // namespace

Flow Block_8_Possessive_Merges_Consumed_Slots_And_Fixed_Phrases(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto src = [&](int k) -> const std::string& { return Src(e, e.SourceIndex + k); };
    const auto after_mark = [&] { return e.TargetWords.get(i - 1) != " "; };
    const std::string& csw = e.CurrentSourceWord;
    const std::string& pending = e.PendingWord;

    // A noun opening the sentence: complete, its code the sentence's only one.
    if (i == 1 && e.WordClass < cls::Verb && g() == 0 && pending.empty()) {
        if (e.PluralFlag > 0) Make_Plural_Form(e);
        e.ClassCodes = code::Noun;
        return Flow::Leave;
    }
    if (w() == "near" && src(0) == "l\xE4hell\xE4" && !e.PreviousPendingWord.empty() &&
        e.PreviousWordClass < cls::Verb)
        return Emit(e, code::Consumed);
    // An adjective after do/does/did while a phrase is held: "the".
    if (i > 2 && e.WordClass == cls::Adjective && !e.HeldPhrase.empty() && pending.empty() && g() == 0) {
        if (InWordsLower<" do does did ">(prev())) set("the " + w());
        return Emit(e, code::Adjective);
    }
    // A noun without a pending word: the held phrase after it.
    if (e.WordClass < cls::Verb && !e.HeldPhrase.empty() && pending.empty()) {
        Fix_Target_Case_And_Number(e);
        set(w() + " " + e.HeldPhrase);
        e.HeldPhrase.clear();
        return Emit(e, code::Consumed);
    }
    // A capitalised possessor before a noun with a pending word: "pending X's noun".
    if (LastCodeIs(e, code::Noun) && !pending.empty() && i > 3 && e.WordClass < cls::Verb &&
        holds([&] { return BeginsUpper(prev()) & (Val(Left(prev(), 1)) == 0); })) {
        Fix_Target_Case_And_Number(e);
        JoinUnderHead(e, pending + " ", "'s ");
        ClearTag(e, i);
        SetG(e, i, 0);
        return Leave();
    }
    if (LastCodeIs(e, code::Noun) && pending == "on" && e.PreviousPendingWord == "with" &&
        e.WordClass < cls::Verb && after_mark())
        e.PreviousPendingWord = "in";
    // A capitalised noun with a pending word after a genitive of a lower-case word: the genitive
    // is consumed.
    if (LastCodeIs(e, code::Noun) && !pending.empty() && BeginsUpper(src(0)) && e.WordClass < cls::Verb &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & BeginsLower(src(-2)); }))
        ConsumePreviousGenitive(e);
    // A plural noun with a pending word after a genitive: the genitive is consumed and takes "the".
    if (LastCodeIs(e, code::Noun) && !pending.empty() && e.WordClass < cls::Verb && e.PluralFlag > 0 &&
        holds([&] { return (G(e, i - 2) > 0) & (e.SubjectPlural == 0); })) {
        ConsumePreviousGenitive(e);
        if (holds([&] { return PositionOf(prev(), ' ') == 0; })) SetTgt(e, i - 2, "the " + prev());
    }
    // A noun after a mark: the noun with a pending word before it, or the genitive, is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() == 0 && pending.empty() &&
        !e.PreviousPendingWord.empty() && after_mark())
        SetCode(e, i - 2, code::Consumed);
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() == 0 && pending.empty() &&
        holds([&] { return G(e, i - 2) > 0; }) && after_mark())
        SetCode(e, i - 2, code::Consumed);
    // A present verb after a mark: the third-person form.
    if (i > 2 && e.WordClass == cls::Verb && pending.empty() && e.Tense == 0 && after_mark())
        e.PluralFlag = 1;
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; }))
        SetTag(e, i - 2, tag::Genitive);
    // "edessä" read as "i represent" after a genitive: "front".
    if (LastCodeIs(e, code::Noun) && w() == "i represent" &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        set("front");
        SetG(e, i, 1);
        e.WordClass = cls::Noun;
    }
    if (LastCodeIs(e, code::Noun) && StartsWith(w(), "by ") && EndsWith(w(), "ing"))
        e.WordClass = cls::Phrase;
    if (InStr(w(), " person ") > 0) set(Replace(w(), " person ", " "));
    if (w() == "amount") {
        e.WordClass = cls::Noun;
        return Emit(e, code::Noun);
    }
    // "jopa" before a number: "even 100". At the sentence's end there is no number to take: the
    // word is "even" alone and the closing mark follows as usual.
    if (w() == "even" && InStr("0123456789", LastChars(src(2), 1)) > 0) {
        const std::string next = src(2);
        if (StepWithinSentence(e, 2)) set(w() + " " + next);
        return EmitTagged(e, code::Noun, tag::Genitive);
    }
    if (e.WordClass == cls::Adjective && InStr(w(), "year") > 0) e.WordClass = cls::Noun;
    // The participle phrase at fixed code and tag patterns.
    if (e.PreviousPendingWord.empty() && e.ClassCodes == Seq<code::Noun, code::Verb, code::Noun> &&
        e.WordClass > cls::ProperNoun && Restructured(e, v))
        return Leave();
    if (e.ClassCodes == Seq<code::Noun, code::Verb> && e.WordClass < cls::Verb && g() == 0 &&
        pending.empty() && holds([&] {
            return (TagPair(e, i - 4) == Seq<tag::Genitive, tag::PastParticiple>)&EndsWith(prev(), " by");
        })) {
        Restructure_Participle_Phrase(e, v.FiredFlag);
        if (v.FiredFlag > 0 && src(1) == " ") {
            SetSrc(e, e.SourceIndex + 1, ", ");
            set("the " + w());
        }
        if (v.FiredFlag > 0) return Leave();
    }
    if (e.ClassCodes == Seq<code::Noun, code::Verb> && e.WordClass < cls::Verb && g() > 0 && holds([&] {
            return (TagPair(e, i - 4) == Seq<tag::None, tag::None>)&StartsWith(prev(), "is ") &
                   EndsWith(prev(), "ing");
        }))
        SetCode(e, i - 2, code::Consumed);
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && pending.empty() && src(1) != " " &&
        e.WordClass < cls::Verb && g() == 0 && Restructured(e, v))
        return Leave();
    // "to be ..." after a word with a pending "to be": joined to it without the second "to be".
    if (StartsWith(w(), "to be ") && e.PreviousPendingWord == "to be" && i > 2) {
        ReplaceIn(e, i, "to be ", "");
        Strip_Leading_Article(e, i);
        JoinWithSeparator(e);
        return Leave();
    }
    // A held phrase after the previous word.
    if (!e.HeldPhrase.empty() && i > 2 && e.WordClass > cls::ProperNoun) {
        SetTgt(e, i - 2, prev() + " " + e.HeldPhrase);
        e.HeldPhrase.clear();
    }
    if (LastCodeIs(e, code::Auxiliary) && e.WordClass == cls::Verb && e.Tense == 2) {
        if (prev() == "is") SetTgt(e, i - 2, "has");
        if (prev() == "are") SetTgt(e, i - 2, "have");
    }
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && !pending.empty() && e.WordClass < cls::Verb &&
        holds([&] { return BeginsUpper(src(-2)) & (G(e, i - 2) > 0); }))
        SetCode(e, i - 4, code::Consumed);
    // Perfect participles: the past form, tagged.
    if (CodesEndIn(e, Seq<code::Noun, code::Auxiliary>) && e.WordClass == cls::Verb &&
        StartsWith(w(), "have ") && e.Tense == 2) {
        Make_Past_Form(e);
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    }
    if (e.WordClass == cls::Verb && e.Tense == 2 && pending.empty() && g() == 0 && e.HeldPhrase.empty() &&
        !HasCode(e, code::Negation)) {
        Make_Past_Form(e);
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    }
    // A number before "vuoteen": "for 10 years".
    if (EndsInDigit(w()) && src(2) == "vuoteen") {
        set("for " + w() + " years");
        MoveOn(e, 2);
        return Emit(e, code::Consumed);
    }
    // A phrase ending in "is": "is" becomes a word of its own, an auxiliary.
    if (EndsWith(w(), " is")) {
        ReplaceIn(e, i, " is", "");
        ++i;
        set(" ");
        ++i;
        set("is");
        return Emit(e, Seq<code::Consumed, code::Auxiliary>);
    }
    if (LastCodeIs(e, code::Noun) && w() == "to received") {
        set("received");
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    }
    if (w() == "ahead" && e.WordClass == cls::Phrase) set("in front of");
    if (w() == "separate" && BeginsUpper(src(2))) set("sack");
    // "-muotoinen" after a noun: "-shaped", an adjective; the Finnish word is consumed.
    if (src(2) == "muotoinen" && e.WordClass < cls::Verb) {
        set(w() + "-shaped");
        e.WordClass = cls::Adjective;
        MoveOn(e, 2);
    }
    if (LastCodeIs(e, code::Noun) && pending.empty() && !e.PreviousPendingWord.empty() &&
        e.WordClass < cls::Verb && after_mark())
        SetCode(e, i - 2, code::Consumed);
    // A verb asked for its -ing form: after a noun, -massa/-mässä takes "is"/"are".
    if (e.WordClass == cls::Verb && e.IngFlag > 0) {
        Make_Ing_Form(e);
        if (LastCodeIs(e, code::Noun) && InWords<" massa m\xE4ss\xE4 ">(LastChars(csw, 5)))
            set((e.SubjectPlural == 0 ? "is " : "are ") + w());
        return Emit(e, code::Verb);
    }
    if (LastCodeIs(e, code::Noun) && pending.empty() && !e.PreviousPendingWord.empty() &&
        e.WordClass == cls::Adjective && after_mark())
        SetCode(e, i - 2, code::Consumed);
    if (i > 2 && EndsWith(prev(), "people")) e.SubjectPlural = 1;
    if (w() == "beside" && src(0) == "\xE4\xE4rest\xE4") e.WordClass = cls::Phrase;
    // An object pronoun before a verb in its base form: behind the verb.
    if (i > 2 && e.WordClass == cls::Verb && e.CurrentEntryKey == src(0) && !FiniteVerbGroup(w()) &&
        InWords<" me you us them him her ">(prev())) {
        set(w() + " " + prev());
        SetTgt(e, i - 2, "");
        e.PluralFlag = 1;
    }
    if (w() == "along with" && !e.PreviousPendingWord.empty()) set("included");
    // A noun after a postposition phrase: the phrase is consumed, a comma after it.
    if (e.WordClass < cls::Verb && e.PreviousWordClass == cls::Phrase) {
        SetCode(e, i - 2, code::Consumed);
        SetTgt(e, i - 1, ", ");
        SetG(e, i - 2, 0);
    }
    // A perfect verb with the same ending as the next word: the participle.
    if (LastCodeIs(e, code::Noun) && !e.PreviousPendingWord.empty() && !pending.empty() &&
        e.WordClass == cls::Verb && e.Tense == 2 && Left(Right(csw, 3), 2) == Left(Right(src(2), 3), 2)) {
        Make_Past_Form(e);
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    }
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb &&
        holds([&] { return TagPair(e, i - 4) == Seq<tag::Prepositional, tag::PastParticiple>; }) &&
        Restructured(e, v))
        return Leave();
    return Flow::GoOn;
}

} // namespace ombrix::stage_8
