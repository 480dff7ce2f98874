// The seventh run, second half: the previous words' codes corrected in place ("been" after "has
// not", a noun coded as an adjective), "would" in a question, nouns before and after a " -"
// separator, a pending preposition before an adjective, and "sitten".
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_11/later_runs.h"
#include "rules/fi_en/chain/stage_11/stage_11.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_11 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// "do" and "does" ending a question's first slot before a pending "would".
constexpr std::string_view kQuestionDo[] = {" do", " does"};

} // namespace

Flow Run_7b_Codes_Dash_Joins_And_Pending_Adjectives(Engine& e, Locals& v) {
    int& t = e.TargetIndex;
    const int& s = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return Tgt(e, t); };

    // A genitive after "has not" / "have not" and "been ...": the been-phrase is consumed.
    if (CodesEndIn(e, Seq<code::Consumed, code::Verb>) && e.WordClass < cls::Verb && G(e, t) > 0) {
        if (StartsWith(Tgt(e, t - 2), "been "sv) & (Tgt(e, t - 4) == "has not"))
            SetCode(e, t - 2, code::Consumed);
        if (StartsWith(Tgt(e, t - 2), "been "sv) & (Tgt(e, t - 4) == "have not"))
            SetCode(e, t - 2, code::Consumed);
    }
    // "määrää" after an adjective: the noun "amount".
    if (LastCodeIs(e, code::Adjective) && w() == "define" && Src(e, s) == "m\xE4\xE4r\xE4\xE4") {
        WriteW(e, t, "amount");
        e.WordClass = cls::Noun;
    }
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass == cls::Adjective && e.SubjectPlural > 0)
        SetCode(e, t - 4, code::Consumed);
    // A verb after a noun that was coded as an adjective.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Verb && e.PreviousWordClass < cls::Verb)
        SetCode(e, t - 2, code::Noun);
    // A question with a pending "would": "do" / "does" at the end of its first slot become
    // "would" (whole words only).
    if (e.PendingWord == "would" && Src(e, e.SourceLast) == "?" && e.WordClass == cls::Verb && t > 2) {
        for (const std::string_view form : kQuestionDo)
            if (EndsWith(Tgt(e, 1), form)) {
                WriteW(e, 1, ReplaceWords(Tgt(e, 1), form, " would"));
                e.PendingWord.clear();
            }
    }
    // A noun before a " -" separator.
    if (Src(e, s + 1) == " -" && e.PreviousPendingWord.empty() && e.PendingWord.empty() && G(e, t) == 0 &&
        e.WordClass < cls::Verb && LastCodeIs(e, code::Noun)) {
        skipping([&] { Fix_Target_Case_And_Number(e); });
        return EndWithCode(v, code::Noun);
    }
    // A noun after a " -" separator joins the noun before it; the joined slot is the current word.
    if (e.PendingWord.empty() && e.PreviousPendingWord.empty() && e.WordClass < cls::Verb &&
        LastCodeIs(e, code::Noun)) {
        // nested
        if (Tgt(e, t - 1) == " -") {
            WriteW(e, t - 2, Tgt(e, t - 2) + Tgt(e, t - 1) + w());
            t -= 2;
            WriteG(e, t, G(e, t + 2));
            DropCodes(e, 1);
        }
    }
    // A verb after "... years": the years' slot is consumed.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Verb) {
        // nested
        if (Right(Tgt(e, t - 2), 6) == " years") SetCode(e, t - 2, code::Consumed);
    }
    // A pending preposition before an adjective word: "in the green", "in Green".
    if (!e.PendingWord.empty() && e.WordClass == cls::Adjective) {
        v.Joint = BeginsUpper(w()) ? " " : " the ";
        WriteW(e, t, e.PendingWord + v.Joint + w());
        return EndWithTaggedCode(e, v, code::Adjective, tag::Prepositional);
    }
    // A genitive noun before a postposition after a verb: the verb is consumed.
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && G(e, t) > 0 && Trim(Src(e, s + 2)) != "") {
        // nested
        if (IsPostposition(e, Src(e, s + 2))) SetCode(e, t - 2, code::Consumed);
    }
    // An "as ..." phrase after a mark: the noun before is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Other && StartsWith(w(), "as "sv)) {
        // nested
        if (Trim(Tgt(e, t - 1)) != "") SetCode(e, t - 2, code::Consumed);
    }
    if (w() == "get" && LastCodeIs(e, code::Noun) && e.SubjectPlural > 0 && e.PendingWord.empty() &&
        e.Tense == 0)
        return EndWithCode(v, code::Verb);
    if (Src(e, s) == "sitten" && w() == "then") return EndWithCode(v, code::Other);
    // A plural noun after a passive form in -t: that form is an adjective.
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && e.PluralFlag > 0 && e.PreviousTense == 3) {
        // nested
        if (Right(Src(e, s - 2), 1) == "t") SetCode(e, t - 2, code::Adjective);
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_11
