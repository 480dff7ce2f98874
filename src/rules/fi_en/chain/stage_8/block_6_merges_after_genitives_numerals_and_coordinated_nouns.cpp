// The current noun merged into a previous genitive, numeral or adjective slot, and a noun phrase
// moved in front of a preposition phrase; nouns joined by "ja", "tai" or "vai" with the next
// word; has/have before perfect verbs, participles and passive "by" phrases, set expressions; a
// pending word and a held phrase placed; the source ending of a word kept for a later word.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_8/later_groups.h"
#include "rules/fi_en/chain/stage_8/stage_8.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"

#include <string>
#include <string_view>

namespace ombrix::stage_8 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// An adjective and a noun after a preposition phrase two words back: both move in front of the
/// phrase, in its slot; the adjective's code goes.
void MoveBeforePrepositionPhrase(Engine& e) {
    const int i = e.TargetIndex;
    if (i <= 4) return;
    TakeIntoSlot(e, i - 4, W(e, i - 2) + e.TargetWords.get(i - 1) + e.TargetWords.get(i) + " " + W(e, i - 4));
    DropCodes(e);
}

} // namespace

Flow Block_6_Merges_After_Genitives_Numerals_And_Coordinated_Nouns(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetW(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return W(e, i - 2); };
    const auto src = [&](int k) -> const std::string& { return S(e, e.SourceIndex + k); };
    const std::string& csw = e.CurrentSourceWord;
    std::string& pending = e.PendingWord;

    // "after ..." as a preposition phrase: it goes in front of the previous noun, with a comma.
    if (LastCodeIs(e, "01") && StartsWith(w(), "after ") && !e.PreviousPendingWord.empty() &&
        e.WordClass == 81) {
        JoinBeforePrevious(e, ", ");
        ClearTag(e, i);
        SetCode(e, i, "88");
        return Leave();
    }
    // A genitive after an adjective genitive: joined, the rules go on with the phrase.
    if (LastCodeIs(e, "01") && e.WordClass < 3 && g() > 0 &&
        holds([&] { return (Tag(e, i - 2) == "g1"sv) & (e.PreviousWordClass == 5); }))
        Merge(e);
    if (LastCodeIs(e, "05") && !pending.empty() && e.WordClass < 3 &&
        holds([&] { return Tag(e, i - 2) == "g1"sv; })) {
        Merge(e);
        ClearTag(e, i);
    }
    if (e.ClassCodes == "0103" && e.WordClass < 3 && g() > 0 &&
        holds([&] { return Tag(e, i - 2) == "pp"sv; }))
        SetCode(e, i - 2, "88");
    // An adjective and a noun after a preposition phrase: in front of the phrase.
    if (CodesEndIn(e, "0105") && e.WordClass < 3 && pending.empty() && g() == 0 &&
        holds([&] { return TagPair(e, i - 4) == "pr  "sv; })) {
        Fix_Target_Case_And_Number(e);
        MoveBeforePrepositionPhrase(e);
        return Leave();
    }
    // A postposition after a genitive and a number: in front of the genitive; the number stays the
    // current slot, consumed.
    if (CodesEndIn(e, "0105") && e.WordClass == 81 &&
        holds([&] { return (Val(prev()) > 0) & (TagPair(e, i - 4) == "g1  "sv); })) {
        if (i > 4) {
            SetW(e, i - 4, w() + ", " + W(e, i - 4));
            i -= 2;
        }
        SetCode(e, i, "88");
        return Leave();
    }
    // A noun after a numeral: plural, joined, and the rules go on with the phrase.
    if (LastCodeIs(e, "05") && e.WordClass < 3 && pending.empty() && g() == 0 &&
        holds([&] { return Tag(e, i - 2) == "Nu"sv; })) {
        e.PluralFlag = 1;
        Merge(e);
        ClearTag(e, i);
    }
    // A verb in its base form after a plural subject: complete.
    if (e.HeldPhrase.empty() && LastCodeIs(e, "01") && e.CurrentEntryKey == src(0) && e.Tense == 0 &&
        e.WordClass == 3 && e.SubjectPlural > 0)
        return Emit(e, "03");
    if (w() == "in connection to") {
        e.WordClass = 81;
        if (e.PreviousPendingWord == "to" && e.PreviousWordClass < 3) {
            SetCode(e, i - 2, "01");
            SetG(e, i - 2, 1);
        }
    }
    // A perfect verb: is/are two words back become has/have.
    if (pending.empty() && i > 4 && e.WordClass == 3 && e.Tense == 2) {
        if (W(e, i - 4) == "is") SetW(e, i - 4, "has");
        if (W(e, i - 4) == "are") SetW(e, i - 4, "have");
    }
    // "tapaa" after a numeral: "ways".
    if (w() == "meet" && csw == "tapaa" && holds([&] { return Tag(e, i - 2) == "Nu"sv; })) {
        set("way");
        e.WordClass = 1;
        e.PluralFlag = 1;
    }
    // A noun before "ja", "tai" or "vai": the next word joins it; when it does not, the noun is
    // complete.
    if (InWords<" ja tai vai ">(src(2)) && pending.empty() && e.WordClass < 3) {
        Fix_Target_Case_And_Number(e);
        if (!pending.empty()) set(pending + " " + w());
        if (g() > 0) SetTag(e, i, "g1");
        Join_Coordinated_Next_Word(e);
        if (InStr(w(), " and ") == 0 && InStr(w(), " or ") == 0)
            return Emit(e, stage_flow::ClosingCode(e.WordClass));
    }
    if (pending.empty() && i > 2 && e.WordClass == 3 && e.Tense == 0 && e.PluralFlag == 0 &&
        LowerCaseIs(prev(), "must not"))
        return Emit(e, "03");
    // A genitive noun after anything but a genitive: complete.
    if (LastCodeIs(e, "01") && e.WordClass < 3 && g() > 0 && holds([&] { return Tag(e, i - 2) != "g1"sv; })) {
        Fix_Target_Case_And_Number(e);
        return EmitTagged(e, "01", "g1");
    }
    if (w() == "burnt" && csw == "palanut") return EmitTagged(e, "03", "pp");
    if (w() == "did there stay") {
        set("did");
        e.HeldPhrase = "stay";
        e.WordClass = 8;
        return EmitTagged(e, "88", "??");
    }
    // A verb of several words after a noun: the third-person form.
    if (PositionOf(w(), ' ') > 0 && LastCodeIs(e, "01") && e.WordClass == 3 && e.PluralFlag == 0 &&
        pending.empty() && e.Tense == 0)
        e.PluralFlag = 1;
    if (e.WordClass == 5 && g() > 0) return EmitTagged(e, "01", "g1");
    if (LastCodeIs(e, "88") && e.WordClass == 3 && pending.empty() && e.PluralFlag == 1) {
        Make_Plural_Form(e);
        return Emit(e, "03");
    }
    // A noun after the negation: complete.
    if (LastCodeIs(e, "78") && e.WordClass < 3 && pending.empty() && g() == 0) {
        Fix_Target_Case_And_Number(e);
        return Emit(e, "01");
    }
    if (CodesEndIn(e, "0103") && e.WordClass < 3 && g() > 0 &&
        holds([&] { return EndsWith(prev(), " by"); })) {
        Fix_Target_Case_And_Number(e);
        return EmitTagged(e, "01", "g1");
    }
    // The possessor's pending possessive before an adjective and a noun: one phrase.
    if (LastCodeIs(e, "05") && e.WordClass < 3 && pending == e.Possessive && e.PreviousPendingWord.empty()) {
        if (e.PluralFlag > 0) Make_Plural_Form(e);
        JoinUnderHead(e, pending + " ", e.TargetWords.get(i - 1));
        DropCodes(e);
        pending.clear();
        e.WordClass = 8;
        // The phrase's code goes with the dropped one: the phrase takes the word's closing code.
        return Emit(e, stage_flow::ClosingCode(e.WordClass));
    }
    // Two genitive nouns: one slot.
    if (CodesEndIn(e, "0101") && e.WordClass < 3 && g() > 0 && holds([&] { return G(e, i - 2) > 0; })) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        return Leave();
    }
    if (!pending.empty() && e.WordClass < 3) SetG(e, i, 0);
    // A noun after a preposition phrase that begins with a case preposition: in front of it.
    if (LastCodeIs(e, "01") && e.WordClass < 3 && pending.empty() && g() == 0) {
        assign(v.ScratchPosition, [&] { return PositionOf(prev(), ' '); });
        // Whether the previous slot's first word is a case preposition (1) or not (0); the set
        // answers what a search of the list would.
        if (v.ScratchPosition > 0)
            assign(v.PrepositionPosition,
                   [&] { return IsCasePreposition(e, LCase(Left(prev(), v.ScratchPosition - 1))) ? 1 : 0; });
        else
            v.PrepositionPosition = 0;
        if (holds([&] { return Tag(e, i - 2) == "pr"sv; }) && v.PrepositionPosition > 0) {
            Fix_Target_Case_And_Number(e);
            JoinBeforePrevious(e, " ");
            SetCode(e, i, "88");
            ClearTag(e, i);
            return Leave();
        }
    }
    if (LastCodeIs(e, "03") && e.WordClass < 3 && g() > 0 && holds([&] { return PositionOf(prev(), ' ') > 0; })) {
        SetCode(e, i - 2, "88");
        SetTag(e, i, "g1");
    }
    // A past participle in -tta/-ttä: an adjective.
    if (InWords<" tta tt\xE4 ">(LastChars(csw, 3)) && e.WordClass == 3 && e.Tense == 2) {
        Make_Past_Form(e);
        e.WordClass = 5;
        e.Tense = 0;
    }
    if (w() == "leading" && BeginsUpper(src(2))) Handle_Proper_Name(e);
    if (StartsWith(w(), "to have ")) return EmitTagged(e, "03", "pp");
    // A verb with " by": a participle.
    if (EndsWith(w(), " by") && e.WordClass == 3) {
        if (e.Tense > 1) Make_Past_Form(e);
        return EmitTagged(e, "03", "pp");
    }
    // A noun with a pending word after a numeral: joined, the rules go on with the phrase.
    if (LastCodeIs(e, "05") && !pending.empty() && e.WordClass < 3 &&
        holds([&] { return Tag(e, i - 2) == "Nu"sv; })) {
        Merge(e);
        ClearTag(e, i);
    }
    // A pending word before a possessive or "too", "almost", "every": the whole phrase.
    if (!pending.empty() && e.WordClass < 3 && i > 2 &&
        (LastCodeIs(e, "98") || InWords<" too almost every ">(prev()))) {
        Fix_Target_Case_And_Number(e);
        JoinUnderHead(e, pending + " ", e.TargetWords.get(i - 1));
        SetCode(e, i, "01");
        SetTag(e, i, "pr");
        return Leave();
    }
    // A lower-case noun with a pending word before a capitalised word: "pending the noun".
    if (!pending.empty() && e.WordClass < 3 && BeginsUpper(src(2)) && src(1) == " " &&
        holds([&] { return BeginsLower(src(0)) & (G(e, i - 2) == 0); })) {
        v.ScratchText1 = PositionOf(w(), ' ') > 0 ? " " : " the ";
        Fix_Target_Case_And_Number(e);
        set(pending + v.ScratchText1 + w());
        return EmitTagged(e, "01", "pr");
    }
    if (CodesEndIn(e, "0103") && !pending.empty() && e.WordClass < 3 &&
        holds([&] { return (TagPair(e, i - 4) == "g1pp"sv) & EndsWith(prev(), " by"); }) &&
        Restructured(e, v))
        return Leave();
    if (LastCodeIs(e, "01") && !pending.empty() && e.WordClass < 3 &&
        holds([&] { return InStr(prev(), "'s") > 0; }))
        SetCode(e, i - 2, "88");
    // The source ending of a noun with a pending word, for a later word; "xxx" after any other word.
    if (!pending.empty() && e.WordClass < 3) e.SavedSourceEnding = Right(src(0), 3);
    if (e.WordClass > 2) e.SavedSourceEnding = "xxx";
    // A held phrase after a noun with a pending word.
    if (!pending.empty() && !e.HeldPhrase.empty() && e.WordClass < 3) {
        Fix_Target_Case_And_Number(e);
        set(w() + " " + e.HeldPhrase);
        e.HeldPhrase.clear();
    }
    // The move in front of a preposition phrase, for a word that an earlier rule of this block
    // brought into its pattern; a comma after the moved phrase.
    if (CodesEndIn(e, "0105") && e.WordClass < 3 && pending.empty() && g() == 0 &&
        holds([&] { return TagPair(e, i - 4) == "pr  "sv; })) {
        Fix_Target_Case_And_Number(e);
        SetTagPair(e, i - 4, "    ");
        MoveBeforePrepositionPhrase(e);
        SetCode(e, i, "88");
        CommaAfterWord(e);
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_8
