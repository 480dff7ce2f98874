// The eighth run: the auxiliary and negation of perfect verbs, "per" for "kohden", "since" before
// a date word, possessive phrases with "'s", numbers coded and tagged, a passive participle as an
// adjective, genitive pairs joined, a pending word before a noun after a consumed word, and
// "from about".
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_11/later_runs.h"
#include "rules/fi_en/chain/stage_11/stage_11.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_11 {

using namespace std::literals;

namespace {

using namespace fien_rules;

} // namespace

Flow Run_8_Perfect_Auxiliaries_Numbers_And_Absorbed_Words(Engine& e, Locals& v) {
    int& t = e.TargetIndex;
    const int& s = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return Tgt(e, t); };
    const std::string& csw = e.CurrentSourceWord;

    // A perfect verb after a negation and a noun: "has not" / "have not" as the pending word.
    if (CodesEndIn(e, Seq<code::Negation, code::Noun>) && e.WordClass == cls::Verb && e.Tense == 2 &&
        e.PendingWord.empty()) {
        // nested
        if (Tgt(e, t - 4) == "not") {
            WriteW(e, t - 4, "");
            e.PendingWord = e.SubjectPlural == 0 ? "has not" : "have not";
        }
    }
    // A perfect in -eet after "are": "have".
    if (CodesEndIn(e, Seq<code::Auxiliary, code::Noun>) && e.WordClass == cls::Verb && e.Tense == 2 &&
        Right(csw, 3) == "eet") {
        // nested
        if (Tgt(e, t - 4) == "are") WriteW(e, t - 4, "have");
    }
    // "then" before a month or day name: "since".
    if (IsMonthOrDayName(e, w()) && t > 2) {
        // nested
        if (Tgt(e, t - 2) == "then") WriteW(e, t - 2, "since");
    }
    // A genitive after an active participle in -ut / -yt and a pending word.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && !e.PendingWord.empty()) {
        // nested
        if (InWords<" ut yt ">(Right(Src(e, s - 4), 2)) &
            (TagPair(e, t - 4) == Seq<tag::PastParticiple, tag::Genitive>)) {
            if (PositionOf(Tgt(e, t - 2), ' ') == 0) WriteW(e, t - 2, "the " + Tgt(e, t - 2));
            SetCode(e, t - 2, code::Consumed);
        }
    }
    // A capitalised genitive before the noun: "in Finland's capital".
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && !e.PendingWord.empty()) {
        // nested
        if (BeginsUpper(Tgt(e, t - 2)) & (Tag(e, t - 2) == tag::Genitive)) {
            skipping([&] { Fix_Target_Case_And_Number(e); });
            WriteW(e, t - 2, e.PendingWord + " " + Tgt(e, t - 2) + "'s " + w());
            t -= 2;
            SetCode(e, t, code::Noun);
            SetTag(e, t, tag::Prepositional);
            WriteG(e, t, 0);
            return Leave();
        }
    }
    // A perfect in -ut / -yt after "is": "has".
    if (CodesEndIn(e, Seq<code::Auxiliary, code::Noun>) && e.WordClass == cls::Verb && e.Tense == 2 &&
        InWords<" ut yt ">(Right(csw, 2))) {
        // nested
        if (Tgt(e, t - 4) == "is") WriteW(e, t - 4, "has");
    }
    // "kohden" after a noun: "per ..."; its own slot is given up.
    if (LastCodeIs(e, code::Noun) && w() == "towards" && csw == "kohden") {
        WriteW(e, t - 2, "per " + Tgt(e, t - 2));
        t -= 2;
        return Leave();
    }
    // "to be a ..." after a genitive loses its article.
    if (StartsWith(w(), "to be a "sv) && LastCodeIs(e, code::Noun)) {
        // nested
        if (G(e, t - 2) > 0) WriteW(e, t, ReplaceWords(w(), "to be a ", "to be "));
    }
    // A translative with a pending "for" after "to be ...": one slot.
    if (Right(csw, 3) == "ksi" && e.PendingWord == "for" && e.WordClass < cls::Verb && t > 2) {
        // nested
        if (StartsWith(Tgt(e, t - 2), "to be "sv)) {
            if (e.PluralFlag > 0) skipping([&] { Make_Plural_Form(e); });
            WriteW(e, t - 2, Tgt(e, t - 2) + Tgt(e, t - 1) + w());
            t -= 2;
            return Leave();
        }
    }
    if (Right(w(), 6) == " daddy" && Right(csw, 4) == "isen") WriteW(e, t, ReplaceWords(w(), " daddy", ""));
    // A capitalised second word after a noun that is no genitive, the subject plural: the first
    // noun is consumed.
    if (BeginsUpper(Src(e, s)) && t == 3 && e.WordClass < cls::Verb && e.PreviousWordClass < cls::Verb &&
        e.SubjectPlural > 0 && e.PluralFlag == 0) {
        // nested
        if (G(e, t - 2) == 0) SetCode(e, t - 2, code::Consumed);
    }
    // A possessive phrase before ("my car"): consumed.
    if (t > 2) {
        // nested
        if (PositionOf(Tgt(e, t - 2), ' ') > 0) {
            // nested
            if (InWords<" my your our their his her its ">(FirstWord(Tgt(e, t - 2))))
                SetCode(e, t - 2, code::Consumed);
        }
    }
    if (s > 2 && t > 2 && e.WordClass < cls::Verb) {
        // nested
        if ((Src(e, s - 2) == "kovin") & (Tgt(e, t - 2) == "very")) WriteW(e, t - 2, "hardest");
    }
    // A number: "05", tagged as a number unless it is a range.
    if (Right(w(), 3) != "old" && e.PendingWord.empty() && Val(w()) > 0 && G(e, t) == 0) {
        if (InStr(w(), "-") == 0) SetTag(e, t, tag::Numeral);
        return EndWithCode(v, code::Adjective);
    }
    if (w() == "left without") return EndWithTaggedCode(e, v, code::Verb, tag::PastParticiple);
    if (LowerCaseIs(w(), "he") && e.Possessive == "her") WriteW(e, t, "she");
    // A number before an adjective: tagged as a number.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && e.PendingWord.empty() &&
        G(e, t) == 0) {
        // nested
        if ((Tag(e, t - 2) == tag::None) & (Val(Tgt(e, t - 2)) > 0)) SetTag(e, t - 2, tag::Numeral);
    }
    // A noun with a pending word after "... cent": the cent's slot is consumed.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && !e.PendingWord.empty()) {
        // nested
        if (Right(Tgt(e, t - 2), 5) == " cent") SetCode(e, t - 2, code::Consumed);
    }
    // A passive participle in the genitive after a noun: an adjective.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 3 && G(e, t) > 0) {
        skipping([&] { Make_Past_Form(e); });
        e.WordClass = cls::Adjective;
        e.Tense = 0;
    }
    // Two genitives after an adjective join; the joined slot is the current word.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && G(e, t) > 0) {
        // nested
        if ((Tgt(e, t - 1) == " ") & (G(e, t - 2) > 0)) {
            WriteW(e, t - 2, Tgt(e, t - 2) + Tgt(e, t - 1) + w());
            t -= 2;
            DropCodes(e, 1);
        }
    }
    // A noun after a consumed word: the pending word in front, or its genitive tag.
    if (LastCodeIs(e, code::Consumed) && e.WordClass < cls::Verb) {
        skipping([&] { Fix_Target_Case_And_Number(e); });
        v.Joint = BeginsUpper(Src(e, s)) ? " " : " the ";
        if (!e.PendingWord.empty()) {
            WriteW(e, t, e.PendingWord + v.Joint + w());
            SetTag(e, t, tag::Prepositional);
        } else if (G(e, t) > 0) {
            SetTag(e, t, tag::Genitive);
        }
        return EndWithCode(v, code::Noun);
    }
    // "about" before "from 10": "from about 10".
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Other && StartsWith(w(), "from "sv)) {
        // nested
        if (Tgt(e, t - 2) == "about") {
            WriteW(e, t - 2, ReplaceWords(w(), "from ", "from about "));
            t -= 2;
            e.PendingWord = "from";
            e.WordClass = cls::Adjective;
            SetTag(e, t, tag::Prepositional);
            return Leave();
        }
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_11
