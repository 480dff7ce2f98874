// Twelfth block: word choices keyed on the Finnish word ("linjaa", "kertaa", "seuraa", "loppuun")
// or the English one, consumed slots before a colon or an inessive, past forms and participles,
// infinitives with "to", the perfect after "could have", a join across a following hyphen, "be"
// agreeing with its subject, a possessive split off into the pending word, and two genitives
// joined with "and" / "or".
#include "rules/fi_en/chain/stage_6/stage_6.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_6 {

using namespace std::literals;
using namespace fien_rules;

Flow Word_Choice_Verb_Forms_And_Genitive_Joins(Engine& e, Locals&) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&](int k) -> const std::string& { return Tgt(e, k); };
    const auto s = [&](int k) -> const std::string& { return Src(e, k); };
    const auto g = [&](int k) { return G(e, k); };
    const auto tag = [&](int k) { return Tag(e, k); };
    const auto in_base_form = [&] { return s(j) == e.CurrentEntryKey; };

    // A translation that opens with a case preposition keeps it in lower case.
    if (const int p = PositionOf(w(i), ' '); p > 0 && IsCasePreposition(e, LCase(Left(w(i), p - 1)))) {
        std::string text = w(i);
        text[0] = LCaseChar(text[0]);
        SetTgt(e, i, text);
    }
    // "million ..." is an adjective.
    if (StartsWith(w(i), "million ") && e.WordClass < cls::Verb) e.WordClass = cls::Adjective;
    // "linjaa": the verb "outline", or after a genitive the noun "line"; a "p " tag is "pr".
    if (i > 2) {
        if (holds([&] { return (w(i) == "line") & (s(j) == "linjaa") & (w(i - 2) != " "); })) {
            SetTgt(e, i, "outline");
            e.WordClass = cls::Verb;
            e.PluralFlag = 1;
        }
        if (holds([&] { return (w(i) == "align") & (s(j) == "linjaa") & (g(i - 2) > 0); })) {
            SetTgt(e, i, "line");
            e.WordClass = cls::Noun;
        }
        if (holds([&] { return tag(i - 2) == "p "sv; })) SetTag(e, i - 2, tag::Prepositional);
    }
    // A colon in the previous slot before a word with a pending word: that slot is consumed.
    if (i > 2 && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        holds([&] { return InStr(w(i - 2), ":") > 0; }))
        SetCode(e, i - 2, code::Consumed);
    if (i > 2 && e.WordClass == cls::Adjective && !e.PendingWord.empty() &&
        holds([&] { return InStr(w(i - 2), ":") > 0; }))
        SetCode(e, i - 2, code::Consumed);
    // The simple past.
    if (!HasCode(e, code::Negation) && e.WordClass == cls::Verb && e.Tense == 1 && e.PendingWord.empty()) {
        Make_Past_Form(e);
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::SimplePast);
        return Leave();
    }
    // A verb in its dictionary form after a verb: a to-infinitive.
    if (LastCodeIs(e, code::Verb) && e.WordClass == cls::Verb && e.PendingWord.empty() && in_base_form() &&
        e.Tense == 0 && e.PluralFlag == 0) {
        SetTgt(e, i, "to " + w(i));
        return Emit(e, code::Verb);
    }
    // "could have" + a dictionary form: a perfect.
    if (i > 2 && e.WordClass == cls::Verb && in_base_form() && e.Tense == 0 &&
        holds([&] { return w(i - 2) == "could have"; }))
        e.Tense = 2;
    // "threaten" after a genitive is the noun "threat".
    if (LastCodeIs(e, code::Noun) && w(i) == "threaten" && holds([&] { return g(i - 2) > 0; })) {
        SetTgt(e, i, "threat");
        e.WordClass = cls::Noun;
        e.PluralFlag = 0;
    }
    // A noun before a hyphen joins the noun before it, which takes "'s" when it is a genitive.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g(i) == 0 && e.PendingWord.empty() &&
        s(j + 1) == " -" && i > 2) {
        Fix_Target_Case_And_Number(e);
        if (holds([&] { return g(i - 2) > 0; })) SetTgt(e, i - 2, w(i - 2) + "'s");
        JoinIntoPrevious(e, w(i - 1));
        return Leave();
    }
    // "kertaa" after a capitalised word is the verb "recall".
    if (LastCodeIs(e, code::Noun) && w(i) == "time" && s(j) == "kertaa" &&
        holds([&] { return BeginsUpper(w(i - 2)); })) {
        SetTgt(e, i, "recall");
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
    }
    // "seuraa" after a noun is the verb "follow".
    if (LastCodeIs(e, code::Noun) && w(i) == "company" && s(j) == "seuraa") {
        SetTgt(e, i, "follow");
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
    }
    // A number after "from" is complete.
    if (Val(w(i)) > 0 && LastCodeIs(e, code::Adjective) && e.PendingWord.empty() &&
        e.PreviousPendingWord == "from")
        return Emit(e, code::Adjective);
    // A genitive noun after a slot without a tag is complete.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g(i) > 0 &&
        holds([&] { return tag(i - 2) == tag::None; })) {
        Fix_Target_Case_And_Number(e);
        SetTag(e, i, tag::Genitive);
        return Emit(e, code::Noun);
    }
    // "is waited" before "to be" is "is expected".
    if (i > 2 && StartsWith(w(i), "to be ") && holds([&] { return w(i - 2) == "is waited"; }))
        SetTgt(e, i - 2, "is expected");
    // A participle in -tta, -ttä is an adjective.
    if (e.WordClass == cls::Verb && e.Tense == 2 &&
        InWords<" tta tt\xE4 ">(LastChars(e.CurrentSourceWord, 3))) {
        Make_Past_Form(e);
        e.WordClass = cls::Adjective;
        e.Tense = 0;
    }
    // "be" agrees with its subject.
    if (i > 2 && e.PreviousWordClass < cls::Verb && e.WordClass == cls::Verb &&
        e.PreviousPendingWord.empty() && StartsWith(w(i), "be "))
        SetTgt(e, i, ReplaceWords(w(i), "be ", e.SubjectPlural == 0 ? "is " : "are "));
    // A leading possessive goes into the pending word.
    if (const int p = PositionOf(w(i), ' '); p > 0 && LastCodeIs(e, code::Adjective) &&
                                             e.WordClass == cls::Other &&
                                             InWords<" my your our their his her its ">(Left(w(i), p - 1))) {
        e.PendingWord = Left(w(i), p - 1);
        SetTgt(e, i, Right(w(i), Len(w(i)) - p));
        e.WordClass = cls::Noun;
    }
    // An inessive after an adessive, both with pending words: the adessive's slot is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PreviousPendingWord.empty() &&
        !e.PendingWord.empty() && InWords<" ssa ss\xE4 ">(LastChars(s(j), 3)) &&
        holds([&] { return InWords<" lla ll\xE4 ">(LastChars(s(j - 2), 3)); }))
        SetCode(e, i - 2, code::Consumed);
    // "myydä loppuun" is "sell out"; "loppuun" is emptied, and leaves the sentence when nothing
    // but blanks would follow it (a closing mark after it is kept).
    if (w(i) == "sell" && s(j + 4) == "loppuun") {
        SetSrc(e, j + 4, " ");
        SetTgt(e, i, "sell out");
        if (j + 5 >= e.SourceLast && TrimView(s(j + 5)).empty()) e.SourceLast -= 2;
    }
    // A passive participle after a prepositional phrase.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 3 && PositionOf(w(i), ' ') == 0 &&
        e.PendingWord.empty() && g(i) == 0 && holds([&] { return tag(i - 2) == tag::Prepositional; })) {
        Make_Past_Form(e);
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    // Two genitives joined by "and" / "or": one slot.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && g(i) > 0 && i > 4 &&
        holds([&] { return InWords<" and or ">(w(i - 2)) & (tag(i - 4) == tag::Genitive); })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 4, w(i - 4) + " " + w(i - 2) + w(i - 1) + w(i));
        i -= 4;
        DropCodes(e);
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_6
