// First run, after the word-choice block: single words mended by the Finnish word around them, the
// participle after "be"/"have" and "is", "none of", held verbs placed after their noun, "his"
// made "her", genitives joined after a dash or a possessive, number words joined into one slot.
#include "rules/fi_en/chain/stage_4/stage_4.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"

namespace ombrix::stage_4 {

using namespace std::literals;

namespace {

using namespace fien_rules;

} // namespace

Flow Run_1_Word_Fixes_Genitives_And_Joins(Engine& e, Locals&) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetW(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return W(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const std::string& csw = e.CurrentSourceWord;

    // "n\xE4ytt\xE4\xE4 mielt\xE4\xE4n": "demonstrate"; "hasn't" spelt out; "ottaa ... kiinni": "catch".
    if (w() == "indicate" && S(e, j + 2) == "mielt\xE4\xE4n") {
        set("demonstrate");
        SetS(e, j + 2, "");
    }
    if (LastChars(w(), 7) == " hasn't"sv) set(Replace(w(), "hasn't", "does not have"));
    if (w() == "take" && S(e, j + 4) == "kiinni") {
        SetS(e, j + 4, "");
        set("catch");
    }
    // A participle after "be" or "have".
    if (e.PendingWord.empty() && i > 2 && e.WordClass == 3 && e.Tense == 0 &&
        holds([&] { return (LastChars(prev(), 3) == " be"sv) | (LastChars(prev(), 5) == " have"sv); })) {
        e.Tense = 2;
        Make_Past_Form(e);
        SetTag(e, i, "pp");
        return Emit(e, "03");
    }
    // A participle after a slot beginning with "is ": the two are one verb.
    if (LastCodeIs(e, "03") && e.WordClass == 3 && e.Tense == 2 &&
        holds([&] { return FirstChars(prev(), 3) == "is "sv; })) {
        SetCode(e, i - 2, "88");
        Make_Past_Form(e);
        return Emit(e, "05");
    }
    // "anything" after a held "from": "none of".
    if (e.PendingWord == "from" && i > 2 && e.WordClass < 3 &&
        holds([&] { return prev() == "anything"; })) {
        SetW(e, i - 2, "none");
        e.PendingWord = "of";
    }
    // "eri": the adjective "different".
    if (LastCodeIs(e, "01") && w() == "different" && csw == "eri") return Emit(e, "05");
    // "pidetyt": a participle.
    if (w() == "held" && csw == "pidetyt") {
        SetTag(e, i, "pp");
        return Emit(e, "03");
    }
    // "anything", "something", "nothing" before an adjective and a noun: "any", "some", "no".
    if (LastCodeIs(e, "05") && e.PendingWord.empty() && e.WordClass < 3 && g() == 0 &&
        holds([&] { return InWordsLower<" anything something nothing ">(prev()); }))
        AssignW(e, i - 2, [&] { return Replace(prev(), "thing", ""); });
    // "as" moved before a possessive.
    if (LastCodeIs(e, "98") && e.WordClass == 9 && FirstChars(w(), 3) == "as "sv) {
        set(ReplaceWords(w(), "as ", ""));
        set(ReplaceWords(w(), "the ", ""));
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return "as " + prev(); });
        return Emit(e, "88");
    }
    // A held verb placed after its noun.
    if (LastCodeIs(e, "01") && !e.HeldVerb.empty() && e.WordClass > 5) {
        AssignW(e, i - 2, [&] { return prev() + " " + e.HeldVerb; });
        e.HeldPhrase.clear();
        e.HeldVerb.clear();
    }
    // A past participle after a genitive.
    if (LastCodeIs(e, "01") && e.PendingWord.empty() && e.WordClass == 3 && e.Tense == 2 && g() == 0 &&
        holds([&] { return Tag(e, i - 2) == "g1"sv; })) {
        Make_Past_Form(e);
        SetTag(e, i, "pp");
        return Emit(e, "03");
    }
    // "his" after a woman's name.
    if (e.Possessive == "her" && InStr(w(), " his ") > 0) set(Replace(w(), " his ", " her "));
    // "would be" before a perfect: "would have".
    if (i > 2 && e.WordClass == 3 && e.Tense > 1 && holds([&] { return prev() == "would be"; }))
        SetW(e, i - 2, "would have");
    // A capitalised genitive after a lower-case genitive: the first is consumed.
    if (LastCodeIs(e, "01") && e.WordClass < 3 && g() > 0 && BeginsUpper(S(e, j)) &&
        holds([&] { return (Tag(e, i - 2) == "g1"sv) & BeginsLower(prev()); }))
        SetCode(e, i - 2, "88");
    // An untranslated word before a genitive is a genitive too.
    if (LastCodeIs(e, "01") && e.WordClass < 3 && g() > 0 &&
        holds([&] { return SameLowerCase(prev(), S(e, j - 2)); }))
        SetTag(e, i - 2, "g1");
    // A closing bracket after a genitive: the two slots merge.
    if (LastCodeIs(e, "01") && TrimView(S(e, j + 1)) == ")"sv && e.PendingWord.empty() && e.WordClass < 3 &&
        holds([&] { return Tag(e, i - 2) == "g1"sv; })) {
        std::string separator;
        assign(separator, [&] { return W(e, i - 1); });
        JoinIntoPrevious(e, separator);
        return Leave();
    }
    // "has"/"have" before a participle.
    if (LastCodeIs(e, "88") && e.WordClass == 3 && e.Tense > 0 &&
        holds([&] { return (LastChars(prev(), 4) == " has"sv) | (LastChars(prev(), 5) == " have"sv); }))
        SetCode(e, i - 2, "66");
    // "uhkaa" after an adjective: the noun "threat".
    if (LastCodeIs(e, "05") && w() == "threaten" && S(e, j) == "uhkaa") {
        set("threat");
        e.WordClass = 1;
    }
    // An "as" phrase is complete.
    if (e.WordClass == 9 && FirstChars(w(), 3) == "as "sv) return Emit(e, "88");
    // A genitive after a dash: joined to the word before.
    if (LastCodeIs(e, "01") && e.WordClass < 3 && g() > 0 && holds([&] { return W(e, i - 1) == " -"; })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        SetTag(e, i, "g1");
        return Leave();
    }
    // A possessive dropped from the held word.
    if (LastChars(e.PendingWord, 4) == " his"sv) e.PendingWord = Replace(e.PendingWord, " his", "");
    // A noun after a possessive that is also the held word: the two are one slot.
    if (LastCodeIs(e, "98") && e.PendingWord == e.Possessive && e.WordClass < 3) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        SetCode(e, i, "01");
        return Leave();
    }
    // "to times" after a number: "about N".
    if (LastCodeIs(e, "05") && w() == "to times" && holds([&] { return Tag(e, i - 2) == "Nu"sv; })) {
        AssignW(e, i - 2, [&] { return "about " + prev(); });
        StepBack(e, 2);
        return Leave();
    }
    // "from the leadership" after a genitive: "as a result of".
    if (LastCodeIs(e, "01") && w() == "from the leadership" &&
        holds([&] { return Tag(e, i - 2) == "g1"sv; })) {
        set("as a result of");
        e.WordClass = 81;
    }
    // A noun followed by "ja": "X and", the "ja" consumed.
    if (LastCodeIs(e, "01") && e.PendingWord.empty() && !e.PreviousPendingWord.empty() && e.WordClass < 3 &&
        g() == 0 && S(e, j + 2) == "ja") {
        Fix_Target_Case_And_Number(e);
        set(w() + " and");
        MoveOn(e, 2);
        return Emit(e, "01");
    }
    // A genitive after a consumed slot.
    if (LastCodeIs(e, "88") && e.WordClass < 3 && g() > 0 && holds([&] { return prev() != "and"; })) {
        SetTag(e, i, "g1");
        return Emit(e, "01");
    }
    // Number words joined into one slot.
    if (LastCodeIs(e, "05") && e.WordClass == 5 && IsNumberWord(e, w()) &&
        holds([&] { return Tag(e, i - 2) == "Nu"sv; }) && e.PendingWord.empty()) {
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_4
