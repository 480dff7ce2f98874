// First run, after the word-choice block: single words mended by the Finnish word around them, the
// participle after "be"/"have" and "is", "none of", held verbs placed after their noun, "his"
// made "her", genitives joined after a dash or a possessive, number words joined into one slot.
#include "rules/fi_en/chain/stage_4/stage_4.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_4 {

using namespace std::literals;

namespace {

using namespace fien_rules;

} // namespace

Flow Run_1b_Word_Fixes_Genitives_And_Joins(Engine& e, Locals&) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const std::string& csw = e.CurrentSourceWord;

    // "n\xE4ytt\xE4\xE4 mielt\xE4\xE4n": "demonstrate"; "hasn't" spelt out; "ottaa ... kiinni": "catch".
    if (w() == "indicate" && Src(e, j + 2) == "mielt\xE4\xE4n") {
        set("demonstrate");
        SetSrc(e, j + 2, "");
    }
    if (LastChars(w(), 7) == " hasn't"sv) set(Replace(w(), "hasn't", "does not have"));
    if (w() == "take" && Src(e, j + 4) == "kiinni") {
        SetSrc(e, j + 4, "");
        set("catch");
    }
    // A participle after "be" or "have".
    if (e.PendingWord.empty() && i > 2 && e.WordClass == cls::Verb && e.Tense == 0 &&
        holds([&] { return (LastChars(prev(), 3) == " be"sv) | (LastChars(prev(), 5) == " have"sv); })) {
        e.Tense = 2;
        Make_Past_Form(e);
        SetTag(e, i, tag::PastParticiple);
        return Emit(e, code::Verb);
    }
    // A participle after a slot beginning with "is ": the two are one verb.
    if (LastCodeIs(e, code::Verb) && e.WordClass == cls::Verb && e.Tense == 2 &&
        holds([&] { return FirstChars(prev(), 3) == "is "sv; })) {
        SetCode(e, i - 2, code::Consumed);
        Make_Past_Form(e);
        return Emit(e, code::Adjective);
    }
    // "anything" after a held "from": "none of".
    if (e.PendingWord == "from" && i > 2 && e.WordClass < cls::Verb &&
        holds([&] { return prev() == "anything"; })) {
        SetTgt(e, i - 2, "none");
        e.PendingWord = "of";
    }
    // "eri": the adjective "different".
    if (LastCodeIs(e, code::Noun) && w() == "different" && csw == "eri") return Emit(e, code::Adjective);
    // "pidetyt": a participle.
    if (w() == "held" && csw == "pidetyt") {
        SetTag(e, i, tag::PastParticiple);
        return Emit(e, code::Verb);
    }
    // "anything", "something", "nothing" before an adjective and a noun: "any", "some", "no".
    if (LastCodeIs(e, code::Adjective) && e.PendingWord.empty() && e.WordClass < cls::Verb && g() == 0 &&
        holds([&] { return InWordsLower<" anything something nothing ">(prev()); }))
        AssignW(e, i - 2, [&] { return Replace(prev(), "thing", ""); });
    // "as" moved before a possessive.
    if (LastCodeIs(e, code::Possessive) && e.WordClass == cls::Other && FirstChars(w(), 3) == "as "sv) {
        set(ReplaceWords(w(), "as ", ""));
        set(ReplaceWords(w(), "the ", ""));
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return "as " + prev(); });
        return Emit(e, code::Consumed);
    }
    // A held verb placed after its noun.
    if (LastCodeIs(e, code::Noun) && !e.HeldVerb.empty() && e.WordClass > cls::Adjective) {
        AssignW(e, i - 2, [&] { return prev() + " " + e.HeldVerb; });
        e.HeldPhrase.clear();
        e.HeldVerb.clear();
    }
    // A past participle after a genitive.
    if (LastCodeIs(e, code::Noun) && e.PendingWord.empty() && e.WordClass == cls::Verb && e.Tense == 2 &&
        g() == 0 && holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        Make_Past_Form(e);
        SetTag(e, i, tag::PastParticiple);
        return Emit(e, code::Verb);
    }
    // "his" after a woman's name.
    if (e.Possessive == "her" && InStr(w(), " his ") > 0) set(Replace(w(), " his ", " her "));
    // "would be" before a perfect: "would have".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense > 1 && holds([&] { return prev() == "would be"; }))
        SetTgt(e, i - 2, "would have");
    // A capitalised genitive after a lower-case genitive: the first is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 && BeginsUpper(Src(e, j)) &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & BeginsLower(prev()); }))
        SetCode(e, i - 2, code::Consumed);
    // An untranslated word before a genitive is a genitive too.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return SameLowerCase(prev(), Src(e, j - 2)); }))
        SetTag(e, i - 2, tag::Genitive);
    // A closing bracket after a genitive: the two slots merge.
    if (LastCodeIs(e, code::Noun) && TrimView(Src(e, j + 1)) == ")"sv && e.PendingWord.empty() &&
        e.WordClass < cls::Verb && holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        std::string separator;
        assign(separator, [&] { return Tgt(e, i - 1); });
        JoinIntoPrevious(e, separator);
        return Leave();
    }
    // "has"/"have" before a participle.
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && e.Tense > 0 &&
        holds([&] { return (LastChars(prev(), 4) == " has"sv) | (LastChars(prev(), 5) == " have"sv); }))
        SetCode(e, i - 2, code::PerfectBeforeParticiple);
    // "uhkaa" after an adjective: the noun "threat".
    if (LastCodeIs(e, code::Adjective) && w() == "threaten" && Src(e, j) == "uhkaa") {
        set("threat");
        e.WordClass = cls::Noun;
    }
    // An "as" phrase is complete.
    if (e.WordClass == cls::Other && FirstChars(w(), 3) == "as "sv) return Emit(e, code::Consumed);
    // A genitive after a dash: joined to the word before.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return Tgt(e, i - 1) == " -"; })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // A possessive dropped from the held word.
    if (LastChars(e.PendingWord, 4) == " his"sv) e.PendingWord = Replace(e.PendingWord, " his", "");
    // A noun after a possessive that is also the held word: the two are one slot.
    if (LastCodeIs(e, code::Possessive) && e.PendingWord == e.Possessive && e.WordClass < cls::Verb) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // "to times" after a number: "about N".
    if (LastCodeIs(e, code::Adjective) && w() == "to times" &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        AssignW(e, i - 2, [&] { return "about " + prev(); });
        StepBack(e, 2);
        return Leave();
    }
    // "from the leadership" after a genitive: "as a result of".
    if (LastCodeIs(e, code::Noun) && w() == "from the leadership" &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        set("as a result of");
        e.WordClass = cls::Phrase;
    }
    // A noun followed by "ja": "X and", the "ja" consumed.
    if (LastCodeIs(e, code::Noun) && e.PendingWord.empty() && !e.PreviousPendingWord.empty() &&
        e.WordClass < cls::Verb && g() == 0 && Src(e, j + 2) == "ja") {
        Fix_Target_Case_And_Number(e);
        set(w() + " and");
        MoveOn(e, 2);
        return Emit(e, code::Noun);
    }
    // A genitive after a consumed slot.
    if (LastCodeIs(e, code::Consumed) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return prev() != "and"; })) {
        SetTag(e, i, tag::Genitive);
        return Emit(e, code::Noun);
    }
    // Number words joined into one slot.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && IsNumberWord(e, w()) &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; }) && e.PendingWord.empty()) {
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_4
