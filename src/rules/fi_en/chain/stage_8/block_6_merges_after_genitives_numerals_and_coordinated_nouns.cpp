// The current noun merged into a previous genitive, numeral or adjective slot, and a noun phrase
// moved in front of a preposition phrase; nouns joined by "ja", "tai" or "vai" with the next
// word; has/have before perfect verbs, participles and passive "by" phrases, set expressions; a
// pending word and a held phrase placed; the source ending of a word kept for a later word.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_8/later_groups.h"
#include "rules/fi_en/chain/stage_8/stage_8.h"
#include "rules/fi_en/chain/stage_8/state.h"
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

/// An adjective and a noun after a preposition phrase two words back: both move in front of the
/// phrase, in its slot; the adjective's code goes.
void MoveBeforePrepositionPhrase(Engine& e) {
    const int i = e.TargetIndex;
    if (i <= 4) return;
    TakeIntoSlot(e, i - 4,
                 Tgt(e, i - 2) + e.TargetWords.get(i - 1) + e.TargetWords.get(i) + " " + Tgt(e, i - 4));
    DropCodes(e);
}

} // namespace

Flow Block_6_Merges_After_Genitives_Numerals_And_Coordinated_Nouns(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto src = [&](int k) -> const std::string& { return Src(e, e.SourceIndex + k); };
    const std::string& csw = e.CurrentSourceWord;
    std::string& pending = e.PendingWord;

    // "after ..." as a preposition phrase: it goes in front of the previous noun, with a comma.
    if (LastCodeIs(e, code::Noun) && StartsWith(w(), "after ") && !e.PreviousPendingWord.empty() &&
        e.WordClass == cls::Phrase) {
        JoinBeforePrevious(e, ", ");
        ClearTag(e, i);
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A genitive after an adjective genitive: joined, the rules go on with the phrase.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & (e.PreviousWordClass == cls::Adjective); }))
        Merge(e);
    if (LastCodeIs(e, code::Adjective) && !pending.empty() && e.WordClass < cls::Verb &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        Merge(e);
        ClearTag(e, i);
    }
    if (e.ClassCodes == Seq<code::Noun, code::Verb> && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return Tag(e, i - 2) == tag::PastParticiple; }))
        SetCode(e, i - 2, code::Consumed);
    // An adjective and a noun after a preposition phrase: in front of the phrase.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb && pending.empty() &&
        g() == 0 && holds([&] { return TagPair(e, i - 4) == Seq<tag::Prepositional, tag::None>; })) {
        Fix_Target_Case_And_Number(e);
        MoveBeforePrepositionPhrase(e);
        return Leave();
    }
    // A postposition after a genitive and a number: in front of the genitive; the number stays the
    // current slot, consumed.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass == cls::Phrase &&
        holds([&] { return (Val(prev()) > 0) & (TagPair(e, i - 4) == Seq<tag::Genitive, tag::None>); })) {
        if (i > 4) {
            SetTgt(e, i - 4, w() + ", " + Tgt(e, i - 4));
            i -= 2;
        }
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A noun after a numeral: plural, joined, and the rules go on with the phrase.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && pending.empty() && g() == 0 &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        e.PluralFlag = 1;
        Merge(e);
        ClearTag(e, i);
    }
    // A verb in its base form after a plural subject: complete.
    if (e.HeldPhrase.empty() && LastCodeIs(e, code::Noun) && e.CurrentEntryKey == src(0) && e.Tense == 0 &&
        e.WordClass == cls::Verb && e.SubjectPlural > 0)
        return Emit(e, code::Verb);
    if (w() == "in connection to") {
        e.WordClass = cls::Phrase;
        if (e.PreviousPendingWord == "to" && e.PreviousWordClass < cls::Verb) {
            SetCode(e, i - 2, code::Noun);
            SetG(e, i - 2, 1);
        }
    }
    // A perfect verb: is/are two words back become has/have.
    if (pending.empty() && i > 4 && e.WordClass == cls::Verb && e.Tense == 2) {
        if (Tgt(e, i - 4) == "is") SetTgt(e, i - 4, "has");
        if (Tgt(e, i - 4) == "are") SetTgt(e, i - 4, "have");
    }
    // "tapaa" after a numeral: "ways".
    if (w() == "meet" && csw == "tapaa" && holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        set("way");
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    // A noun before "ja", "tai" or "vai": the next word joins it; when it does not, the noun is
    // complete.
    if (InWords<" ja tai vai ">(src(2)) && pending.empty() && e.WordClass < cls::Verb) {
        Fix_Target_Case_And_Number(e);
        if (!pending.empty()) set(pending + " " + w());
        if (g() > 0) SetTag(e, i, tag::Genitive);
        Join_Coordinated_Next_Word(e);
        if (InStr(w(), " and ") == 0 && InStr(w(), " or ") == 0)
            return Emit(e, stage_flow::ClosingCode(e.WordClass));
    }
    if (pending.empty() && i > 2 && e.WordClass == cls::Verb && e.Tense == 0 && e.PluralFlag == 0 &&
        LowerCaseIs(prev(), "must not"))
        return Emit(e, code::Verb);
    // A genitive noun after anything but a genitive: complete.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return Tag(e, i - 2) != tag::Genitive; })) {
        Fix_Target_Case_And_Number(e);
        return EmitTagged(e, code::Noun, tag::Genitive);
    }
    if (w() == "burnt" && csw == "palanut") return EmitTagged(e, code::Verb, tag::PastParticiple);
    if (w() == "did there stay") {
        set("did");
        e.HeldPhrase = "stay";
        e.WordClass = cls::Adverbial;
        return EmitTagged(e, code::Consumed, "??");
    }
    // A verb of several words after a noun: the third-person form.
    if (PositionOf(w(), ' ') > 0 && LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb &&
        e.PluralFlag == 0 && pending.empty() && e.Tense == 0)
        e.PluralFlag = 1;
    if (e.WordClass == cls::Adjective && g() > 0) return EmitTagged(e, code::Noun, tag::Genitive);
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && pending.empty() && e.PluralFlag == 1) {
        Make_Plural_Form(e);
        return Emit(e, code::Verb);
    }
    // A noun after the negation: complete.
    if (LastCodeIs(e, code::Negation) && e.WordClass < cls::Verb && pending.empty() && g() == 0) {
        Fix_Target_Case_And_Number(e);
        return Emit(e, code::Noun);
    }
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return EndsWith(prev(), " by"); })) {
        Fix_Target_Case_And_Number(e);
        return EmitTagged(e, code::Noun, tag::Genitive);
    }
    // The possessor's pending possessive before an adjective and a noun: one phrase.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && pending == e.Possessive &&
        e.PreviousPendingWord.empty()) {
        if (e.PluralFlag > 0) Make_Plural_Form(e);
        JoinUnderHead(e, pending + " ", e.TargetWords.get(i - 1));
        DropCodes(e);
        pending.clear();
        e.WordClass = cls::Adverbial;
        // The phrase's code goes with the dropped one: the phrase takes the word's closing code.
        return Emit(e, stage_flow::ClosingCode(e.WordClass));
    }
    // Two genitive nouns: one slot.
    if (CodesEndIn(e, Seq<code::Noun, code::Noun>) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return G(e, i - 2) > 0; })) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        return Leave();
    }
    if (!pending.empty() && e.WordClass < cls::Verb) SetG(e, i, 0);
    // A noun after a preposition phrase that begins with a case preposition: in front of it.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && pending.empty() && g() == 0) {
        assign(v.ScratchPosition, [&] { return PositionOf(prev(), ' '); });
        // Whether the previous slot's first word is a case preposition (1) or not (0); the set
        // answers what a search of the list would.
        if (v.ScratchPosition > 0)
            assign(v.PrepositionPosition,
                   [&] { return IsCasePreposition(e, LCase(Left(prev(), v.ScratchPosition - 1))) ? 1 : 0; });
        else
            v.PrepositionPosition = 0;
        if (holds([&] { return Tag(e, i - 2) == tag::Prepositional; }) && v.PrepositionPosition > 0) {
            Fix_Target_Case_And_Number(e);
            JoinBeforePrevious(e, " ");
            SetCode(e, i, code::Consumed);
            ClearTag(e, i);
            return Leave();
        }
    }
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return PositionOf(prev(), ' ') > 0; })) {
        SetCode(e, i - 2, code::Consumed);
        SetTag(e, i, tag::Genitive);
    }
    // A past participle in -tta/-ttä: an adjective.
    if (InWords<" tta tt\xE4 ">(LastChars(csw, 3)) && e.WordClass == cls::Verb && e.Tense == 2) {
        Make_Past_Form(e);
        e.WordClass = cls::Adjective;
        e.Tense = 0;
    }
    if (w() == "leading" && BeginsUpper(src(2))) Handle_Proper_Name(e);
    if (StartsWith(w(), "to have ")) return EmitTagged(e, code::Verb, tag::PastParticiple);
    // A verb with " by": a participle.
    if (EndsWith(w(), " by") && e.WordClass == cls::Verb) {
        if (e.Tense > 1) Make_Past_Form(e);
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    }
    // A noun with a pending word after a numeral: joined, the rules go on with the phrase.
    if (LastCodeIs(e, code::Adjective) && !pending.empty() && e.WordClass < cls::Verb &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        Merge(e);
        ClearTag(e, i);
    }
    // A pending word before a possessive or "too", "almost", "every": the whole phrase.
    if (!pending.empty() && e.WordClass < cls::Verb && i > 2 &&
        (LastCodeIs(e, code::Possessive) || InWords<" too almost every ">(prev()))) {
        Fix_Target_Case_And_Number(e);
        JoinUnderHead(e, pending + " ", e.TargetWords.get(i - 1));
        SetCode(e, i, code::Noun);
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // A lower-case noun with a pending word before a capitalised word: "pending the noun".
    if (!pending.empty() && e.WordClass < cls::Verb && BeginsUpper(src(2)) && src(1) == " " &&
        holds([&] { return BeginsLower(src(0)) & (G(e, i - 2) == 0); })) {
        v.ScratchText1 = PositionOf(w(), ' ') > 0 ? " " : " the ";
        Fix_Target_Case_And_Number(e);
        set(pending + v.ScratchText1 + w());
        return EmitTagged(e, code::Noun, tag::Prepositional);
    }
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && !pending.empty() && e.WordClass < cls::Verb &&
        holds([&] {
            return (TagPair(e, i - 4) == Seq<tag::Genitive, tag::PastParticiple>)&EndsWith(prev(), " by");
        }) &&
        Restructured(e, v))
        return Leave();
    if (LastCodeIs(e, code::Noun) && !pending.empty() && e.WordClass < cls::Verb &&
        holds([&] { return InStr(prev(), "'s") > 0; }))
        SetCode(e, i - 2, code::Consumed);
    // The source ending of a noun with a pending word, for a later word; "xxx" after any other word.
    if (!pending.empty() && e.WordClass < cls::Verb) Stage8(e).SavedSourceEnding = Right(src(0), 3);
    if (e.WordClass > cls::ProperNoun) Stage8(e).SavedSourceEnding = "xxx";
    // A held phrase after a noun with a pending word.
    if (!pending.empty() && !e.HeldPhrase.empty() && e.WordClass < cls::Verb) {
        Fix_Target_Case_And_Number(e);
        set(w() + " " + e.HeldPhrase);
        e.HeldPhrase.clear();
    }
    // The move in front of a preposition phrase, for a word that an earlier rule of this block
    // brought into its pattern; a comma after the moved phrase.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb && pending.empty() &&
        g() == 0 && holds([&] { return TagPair(e, i - 4) == Seq<tag::Prepositional, tag::None>; })) {
        Fix_Target_Case_And_Number(e);
        SetTagPair(e, i - 4, Seq<tag::None, tag::None>);
        MoveBeforePrepositionPhrase(e);
        SetCode(e, i, code::Consumed);
        CommaAfterWord(e);
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_8
