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

#include <string>
#include <string_view>

namespace ombrix::stage_11 {

using namespace std::literals;

Flow Run_7_Held_Verb_Questions_Relative_Phrases_And_Code_Fixes(Engine& e, Locals& v) {
    using namespace fien_rules;
    int& t = e.TargetIndex;
    const int& s = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return W(e, t); };

    // A question's noun after "do" / "does": the auxiliary agrees, the held verb phrase follows
    // the noun.
    if (t == 3 && e.WordClass < 3 && G(e, t) == 0 && e.PendingWord.empty() && !e.HeldPhrase.empty() &&
        S(e, e.SourceLast) == "?") {
        if (W(e, t - 2) == "do" && e.PluralFlag == 0) WriteW(e, t - 2, "does");
        if (W(e, t - 2) == "does" && e.PluralFlag > 0) WriteW(e, t - 2, "do");
        skipping([&] { Fix_Target_Case_And_Number(e); });
        WriteW(e, t, "the " + w() + " " + e.HeldPhrase);
        e.HeldPhrase.clear();
        return EndWithCode(v, "03");
    }
    // A capitalised genitive after a verb, before a lower-case word.
    if (LastCodeIs(e, "03") && e.WordClass < 3 && G(e, t) > 0 && BeginsUpper(S(e, s))) {
        // nested
        if (BeginsLower(S(e, s + 2))) {
            skipping([&] { Fix_Target_Case_And_Number(e); });
            return EndWithCode(v, "88");
        }
    }
    // A pending "as" before a name after a preposition phrase.
    if (e.PendingWord == "as" && e.WordClass == 2 && e.PreviousWordClass < 3 && !e.PreviousPendingWord.empty()) {
        e.PendingWord.clear();
        return EndWithCode(v, "88");
    }
    // A genitive noun after a past participle and two preposition phrases, the last "to have
    // ...": "the noun which has ...".
    if (t > 6 && e.WordClass < 3 && G(e, t) > 0) {
        // nested
        if ((TagsFrom(e, t - 6, 3) == "ptprpr"sv) & (Left(W(e, t - 2), 8) == "to have ")) {
            v.Relative = e.PluralFlag > 0 ? "which have " : "which has ";
            if (Left(W(e, t - 4), 2) == "a ") WriteW(e, t - 4, Mid(W(e, t - 4), 3));
            skipping([&] { Fix_Target_Case_And_Number(e); });
            WriteW(e, t - 2, ReplaceWords(W(e, t - 2), "to have ", v.Relative));
            WriteW(e, t - 4, "the " + w() + " " + W(e, t - 2) + " " + W(e, t - 4));
            t -= 4;
            DropCodes(e, 2);
            EmitCode(e, "88");
            SetTagPair(e, t, "    ");
            return Leave();
        }
    }
    // A number after a limiting word ("over 12") joins it.
    if (EndsInDigit(w()) && t > 2) {
        // nested
        if (InWordsLower<" only next under over about almost nearly different ">(W(e, t - 2))) {
            WriteW(e, t - 2, W(e, t - 2) + W(e, t - 1) + w());
            t -= 2;
            SetCode(e, t, "05");
            SetTag(e, t, "Nu");
            return Leave();
        }
    }
    if (LastCodeIs(e, "05") && e.PendingWord.empty()) {
        // nested
        if (W(e, t - 2) == "from the young") SetCode(e, t - 2, "01");
    }
    // A noun after a preposition phrase: the phrase is no genitive.
    if (LastCodeIs(e, "01") && e.WordClass < 3 && G(e, t) == 0 && e.PendingWord.empty()) {
        // nested
        if (Tag(e, t - 2) == "pr"sv) WriteG(e, t - 2, 0);
    }
    // A capitalised genitive after a verb and before a noun with a pending word: the verb is
    // consumed, the genitive mark goes.
    if (CodesEndIn(e, "0301") && !e.PendingWord.empty() && e.WordClass < 3) {
        // nested
        if (BeginsUpper(W(e, t - 2)) & (G(e, t - 2) > 0)) {
            SetCode(e, t - 4, "88");
            ClearTag(e, t - 4);
            WriteG(e, t - 2, 0);
        }
    }
    // A perfect verb after a pending word, when the next source word repeats part of this one.
    if (!e.PendingWord.empty() && e.Tense == 2 && e.WordClass == 3 && LastCodeIs(e, "01") &&
        !e.PreviousPendingWord.empty()) {
        // nested
        if (InStr(S(e, s + 2), Mid(S(e, s), Len(S(e, s)) - 2, 2)) > 0) {
            skipping([&] { Make_Past_Form(e); });
            WriteW(e, t, e.PendingWord + " " + w());
            return EndWithTaggedCode(e, v, "03", "pp");
        }
    }
    // The fourth word of a sentence after a preposition phrase, a past verb and an adjective.
    if (e.ClassCodes == "010305" && e.WordClass < 3 && G(e, t) == 0 && e.PendingWord.empty()) {
        if (TagsFrom(e, t - 6, 3) == "prpt  "sv) skipping([&] { Restructure_Participle_Phrase(e, v.FiredFlag); });
        if (v.FiredFlag > 0) return Leave();
    }
    // A noun after a genitive, a by-participle and an adjective.
    if (CodesEndIn(e, "010305") && e.WordClass < 3 && G(e, t) == 0 && e.PendingWord.empty()) {
        if ((TagsFrom(e, t - 6, 3) == "g1pp  "sv) & (Right(W(e, t - 4), 3) == " by"))
            skipping([&] { Restructure_Participle_Phrase(e, v.FiredFlag); });
        if (v.FiredFlag > 0) return Leave();
    }
    // A genitive, a by-participle and a genitive before a noun: "copy of book written by author,".
    if (CodesEndIn(e, "010388") && e.WordClass < 3 && G(e, t) == 0 && e.PendingWord.empty()) {
        // nested
        if ((TagPair(e, t - 6) == "g1pp"sv) & (G(e, t - 2) > 0) & (Right(W(e, t - 4), 3) == " by")) {
            skipping([&] { Fix_Target_Case_And_Number(e); });
            WriteW(e, t - 6, w() + " of " + W(e, t - 2) + " " + W(e, t - 4) + " " + W(e, t - 6) + ",");
            t -= 6;
            DropCodes(e, 3);
            EmitCode(e, "88");
            SetTags(e, t, "      ");
            return Leave();
        }
    }
    // The run goes on in its second half.
    return Run_7_Codes_Dash_Joins_And_Pending_Adjectives(e, v);
}

} // namespace ombrix::stage_11
