// The seventh run, first half: a question whose verb phrase was held back, capitalised
// genitives, "which has" and "of" phrases rebuilt from participle tags, numbers after a limiting
// word ("over 12"), and perfect verbs after a pending word.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_11/later_runs.h"
#include "rules/fi_en/chain/stage_11/stage_11.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_11 {

using namespace std::literals;

Flow Run_7_Held_Verb_Questions_Relative_Phrases_And_Code_Fixes(Engine& e, Locals& v) {
    using namespace fien_rules;
    int& t = e.TargetIndex;
    const int& s = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return Tgt(e, t); };

    // A question's noun after "do" / "does": the auxiliary agrees, the held verb phrase follows
    // the noun.
    if (t == 3 && e.WordClass < cls::Verb && G(e, t) == 0 && e.PendingWord.empty() && !e.HeldPhrase.empty() &&
        Src(e, e.SourceLast) == "?") {
        if (Tgt(e, t - 2) == "do" && e.PluralFlag == 0) WriteW(e, t - 2, "does");
        if (Tgt(e, t - 2) == "does" && e.PluralFlag > 0) WriteW(e, t - 2, "do");
        skipping([&] { Fix_Target_Case_And_Number(e); });
        WriteW(e, t, "the " + w() + " " + e.HeldPhrase);
        e.HeldPhrase.clear();
        return EndWithCode(v, code::Verb);
    }
    // A capitalised genitive after a verb, before a lower-case word.
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && G(e, t) > 0 && BeginsUpper(Src(e, s))) {
        // nested
        if (BeginsLower(Src(e, s + 2))) {
            skipping([&] { Fix_Target_Case_And_Number(e); });
            return EndWithCode(v, code::Consumed);
        }
    }
    // A pending "as" before a name after a preposition phrase.
    if (e.PendingWord == "as" && e.WordClass == cls::ProperNoun && e.PreviousWordClass < cls::Verb &&
        !e.PreviousPendingWord.empty()) {
        e.PendingWord.clear();
        return EndWithCode(v, code::Consumed);
    }
    // A genitive noun after a past participle and two preposition phrases, the last "to have
    // ...": "the noun which has ...".
    if (t > 6 && e.WordClass < cls::Verb && G(e, t) > 0) {
        // nested
        if ((TagsFrom(e, t - 6, 3) == Seq<tag::SimplePast, tag::Prepositional, tag::Prepositional>)&(
                Left(Tgt(e, t - 2), 8) == "to have ")) {
            v.Relative = e.PluralFlag > 0 ? "which have " : "which has ";
            if (Left(Tgt(e, t - 4), 2) == "a ") WriteW(e, t - 4, Mid(Tgt(e, t - 4), 3));
            skipping([&] { Fix_Target_Case_And_Number(e); });
            WriteW(e, t - 2, ReplaceWords(Tgt(e, t - 2), "to have ", v.Relative));
            WriteW(e, t - 4, "the " + w() + " " + Tgt(e, t - 2) + " " + Tgt(e, t - 4));
            t -= 4;
            DropCodes(e, 2);
            EmitCode(e, code::Consumed);
            SetTagPair(e, t, Seq<tag::None, tag::None>);
            return Leave();
        }
    }
    // A number after a limiting word ("over 12") joins it.
    if (EndsInDigit(w()) && t > 2) {
        // nested
        if (InWordsLower<" only next under over about almost nearly different ">(Tgt(e, t - 2))) {
            WriteW(e, t - 2, Tgt(e, t - 2) + Tgt(e, t - 1) + w());
            t -= 2;
            SetCode(e, t, code::Adjective);
            SetTag(e, t, tag::Numeral);
            return Leave();
        }
    }
    if (LastCodeIs(e, code::Adjective) && e.PendingWord.empty()) {
        // nested
        if (Tgt(e, t - 2) == "from the young") SetCode(e, t - 2, code::Noun);
    }
    // A noun after a preposition phrase: the phrase is no genitive.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && G(e, t) == 0 && e.PendingWord.empty()) {
        // nested
        if (Tag(e, t - 2) == tag::Prepositional) WriteG(e, t - 2, 0);
    }
    // A capitalised genitive after a verb and before a noun with a pending word: the verb is
    // consumed, the genitive mark goes.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && !e.PendingWord.empty() && e.WordClass < cls::Verb) {
        // nested
        if (BeginsUpper(Tgt(e, t - 2)) & (G(e, t - 2) > 0)) {
            SetCode(e, t - 4, code::Consumed);
            ClearTag(e, t - 4);
            WriteG(e, t - 2, 0);
        }
    }
    // A perfect verb after a pending word, when the next source word repeats part of this one.
    if (!e.PendingWord.empty() && e.Tense == 2 && e.WordClass == cls::Verb && LastCodeIs(e, code::Noun) &&
        !e.PreviousPendingWord.empty()) {
        // nested
        if (InStr(Src(e, s + 2), Mid(Src(e, s), Len(Src(e, s)) - 2, 2)) > 0) {
            skipping([&] { Make_Past_Form(e); });
            WriteW(e, t, e.PendingWord + " " + w());
            return EndWithTaggedCode(e, v, code::Verb, tag::PastParticiple);
        }
    }
    // The fourth word of a sentence after a preposition phrase, a past verb and an adjective.
    if (e.ClassCodes == Seq<code::Noun, code::Verb, code::Adjective> && e.WordClass < cls::Verb &&
        G(e, t) == 0 && e.PendingWord.empty()) {
        if (TagsFrom(e, t - 6, 3) == Seq<tag::Prepositional, tag::SimplePast, tag::None>)
            skipping([&] { Restructure_Participle_Phrase(e, v.FiredFlag); });
        if (v.FiredFlag > 0) return Leave();
    }
    // A noun after a genitive, a by-participle and an adjective.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Adjective>) && e.WordClass < cls::Verb &&
        G(e, t) == 0 && e.PendingWord.empty()) {
        if ((TagsFrom(e, t - 6, 3) ==
             Seq<tag::Genitive, tag::PastParticiple, tag::None>)&(Right(Tgt(e, t - 4), 3) == " by"))
            skipping([&] { Restructure_Participle_Phrase(e, v.FiredFlag); });
        if (v.FiredFlag > 0) return Leave();
    }
    // A genitive, a by-participle and a genitive before a noun: "copy of book written by author,".
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Consumed>) && e.WordClass < cls::Verb &&
        G(e, t) == 0 && e.PendingWord.empty()) {
        // nested
        if ((TagPair(e, t - 6) == Seq<tag::Genitive, tag::PastParticiple>)&(G(e, t - 2) > 0) &
            (Right(Tgt(e, t - 4), 3) == " by")) {
            skipping([&] { Fix_Target_Case_And_Number(e); });
            WriteW(e, t - 6, w() + " of " + Tgt(e, t - 2) + " " + Tgt(e, t - 4) + " " + Tgt(e, t - 6) + ",");
            t -= 6;
            DropCodes(e, 3);
            EmitCode(e, code::Consumed);
            SetTags(e, t, Seq<tag::None, tag::None, tag::None>);
            return Leave();
        }
    }
    // The run goes on in its second half.
    return Run_7b_Codes_Dash_Joins_And_Pending_Adjectives(e, v);
}

} // namespace ombrix::stage_11
