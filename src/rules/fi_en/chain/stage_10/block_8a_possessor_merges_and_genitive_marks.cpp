// Genitive tags of a word with a third-person possessive ending, a possessor joined with "'s" or
// "'" to the word after it, two-word names, "capital city" with a name, -minen nouns after a
// genitive, articles before a genitive noun, the participle phrase restructuring, and word
// choices ("themselves", "give forgiveness", "their", "really", "for").
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_10/later_block_halves.h"
#include "rules/fi_en/chain/stage_10/stage_10.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_10 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// The Finnish third-person possessive endings.
constexpr WordList kThirdPersonEndings = " nsa ns\xE4 ";

/// The possessor's ending: "'s", or a bare apostrophe after a plural subject.
std::string PossessorEnding(const Engine& e) {
    return e.SubjectPlural == 0 ? "'s" : "'";
}

} // namespace

Flow Block_8a_Possessor_Merges_And_Genitive_Marks(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto separator = [&] { return e.TargetWords.get(i - 1); };
    // The previous source word ends in -nsa/-nsä; read only where there is one.
    const auto after_possessive_ending = [&] {
        return j > 2 && InWords<kThirdPersonEndings>(LastChars(Src(e, j - 2), 3));
    };

    // A preposition phrase after a word in -nsa/-nsä: that word is a genitive.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Other && PositionOf(w(), ' ') > 0) {
        v.p = PositionOf(w(), ' ');
        if (BeginsLower(Src(e, j)) && HeadIn(e.EnglishCasePrepositions, w()) && after_possessive_ending())
            SetTag(e, i - 2, tag::Genitive);
    }
    if (i > 4 && e.WordClass < cls::Verb && e.PendingWord == "to" && EndsWith(Src(e, j), "n") &&
        TagsFrom(e, i - 4, 2) == Seq<tag::SimplePast, tag::Genitive>) {
        ClearTag(e, i - 2);
        SetG(e, i - 2, 0);
    }
    if (StartsWith(w(), "himself") && e.Possessive == "their") set(Replace(w(), "himself", "themselves"));
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        IsCasePreposition(e, e.PendingWord) && after_possessive_ending())
        SetTag(e, i - 2, tag::Genitive);
    // "antaa X anteeksi": "give forgiveness", X translated next.
    if (w() == "give" && Src(e, j + 4) == "anteeksi") {
        SetSrc(e, j + 4, Src(e, j + 2));
        set("give forgiveness");
        MoveOn(e, 2);
    }
    // A base-form verb after an untagged noun: its third person.
    if (e.HeldPhrase.empty() && LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb &&
        e.CurrentSourceWord == Src(e, j) && e.PluralFlag == 0 && e.Tense == 0 && e.PendingWord.empty() &&
        holds([&] { return Tag(e, i - 2) == tag::None; })) {
        e.PluralFlag = 1;
        Make_Plural_Form(e);
        return Emit(e, code::Verb);
    }
    // A genitive after a verb, and a noun: "X's noun" in one slot, its code still to come.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Noun>) && e.WordClass < cls::Verb && g() == 0 &&
        e.PendingWord.empty() && Tag(e, i - 2) == tag::Genitive && separator() == " ") {
        SetTgt(e, i - 2, prev() + PossessorEnding(e));
        Fix_Target_Case_And_Number(e);
        e.PluralFlag = 0;
        Merge(e);
        SetG(e, i, 0);
        ClearTag(e, i);
    }
    // A genitive before an adjective with a pending word: "X's adjective", its code to come.
    if (i > 2 && LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && !e.PendingWord.empty() &&
        Tag(e, i - 2) == tag::Genitive) {
        v.a = PossessorEnding(e);
        JoinIntoPrevious(e, v.a + " ");
        DropCodes(e);
        ClearTag(e, i);
        SetG(e, i, 0);
    }
    if (i > 2 && e.WordClass < cls::Verb && e.PendingWord.empty() && LowerCaseIs(prev(), "in this"))
        SetCode(e, i - 2, code::Consumed);
    if (e.WordClass == cls::Verb && LastChars(Src(e, j), 3) == "eet"sv) e.Possessive = "their";
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective &&
        holds([&] { return EndsWith(prev(), " well"); }))
        ReplaceIn(e, i - 2, " well", " really");
    // A degree word after a verb and a class-4 word: one slot, the verb consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Adjective>) && e.WordClass == cls::Unnamed &&
        InWords<" over under almost nearly different ">(prev())) {
        JoinIntoPrevious(e, separator());
        SetTagPair(e, i - 2, Seq<tag::None, tag::Genitive>);
        SetCode(e, i - 2, code::Consumed);
        return Leave();
    }
    // "as" and a participle phrase: the participle restructuring.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Noun>) && holds([&] {
            return StartsWith(Tgt(e, i - 6), "as ") &
                   (TagsFrom(e, i - 6, 3) == Seq<tag::None, tag::PastParticiple, tag::None>);
        })) {
        SetTag(e, i - 6, tag::Prepositional);
        Restructure_Participle_Phrase(e, v.fired);
        if (v.fired > 0) return Leave();
    }
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && g() > 0 && e.PluralFlag > 0 &&
        e.WordClass < cls::Verb && e.SubjectPlural == 0)
        SetCode(e, i - 2, code::Consumed);
    // A genitive and an adjective genitive: "X's adjective".
    if (CodesEndIn(e, Seq<code::Noun, code::Noun>) && e.WordClass == cls::Adjective && g() > 0 &&
        Tag(e, i - 2) == tag::Genitive) {
        v.a = PossessorEnding(e);
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, v.a + " ");
        SetCode(e, i, code::Adjective);
        return Leave();
    }
    // An untranslated lower-case word after a capitalised one: one name.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && w() == LCase(Src(e, j)) && Val(w()) == 0 &&
        j > 2 && holds([&] { return (Tag(e, i - 2) == tag::None) & BeginsUpper(Src(e, j - 2)); })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, separator());
        return Leave();
    }
    // A verb after a consumed slot and a one-word genitive: its article.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed, code::Noun>) && e.WordClass > cls::ProperNoun &&
        e.SubjectPlural == 0 && G(e, i - 2) > 0 && PositionOf(prev(), ' ') == 0)
        SetTgt(e, i - 2, "the " + prev());
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && !e.PendingWord.empty() && j > 2 &&
        holds([&] { return (Tag(e, i - 2) == tag::Numeral) & (e.PreviousEntryKey == LCase(Src(e, j - 2))); }))
        SetCode(e, i - 2, code::Consumed);
    // "capital city" and a capitalised name: one slot, its code still to come.
    if (i > 2 && e.WordClass < cls::Verb && !e.PendingWord.empty() && BeginsUpper(Src(e, j)) &&
        prev() == "capital city") {
        Fix_Target_Case_And_Number(e);
        Merge(e);
    }
    if (LastCodeIs(e, code::Noun) && LastChars(Src(e, j), 7) == "miseksi"sv && e.PendingWord == "for") {
        set("for " + w());
        e.WordClass = cls::Phrase;
    }
    // A -minen noun after a genitive: "...ing the X" or "X's noun".
    if (LastCodeIs(e, code::Noun) && LastChars(Src(e, j), 5) == "minen"sv &&
        holds([&] { return G(e, i - 2) > 0; })) {
        v.a = PossessorEnding(e);
        if (EndsWith(w(), "ing"))
            TakeIntoSlot(e, i - 2, w() + " the " + e.TargetWords.get(i - 2));
        else
            TakeIntoSlot(e, i - 2, e.TargetWords.get(i - 2) + v.a + " " + w());
        ClearTag(e, i);
        SetG(e, i, 0);
        return Leave();
    }
    return Flow::GoOn;
}

Flow Block_8_Possessor_Merges_Verbs_And_Participle_Phrases(Engine& e, Locals& v) {
    return BothHalves(e, v, Block_8a_Possessor_Merges_And_Genitive_Marks,
                      Block_8b_Questions_Verbs_And_Word_Choices);
}

} // namespace ombrix::stage_10
