// Third-person plural verbs in -vat/-vät; -ly adverbs placed in the verb group; an English
// preposition heading the current word; hyphenated coordination ("koti- ja ulkomaan") in one slot;
// adverbials consumed; a participle phrase after a preposition phrase moved behind its noun;
// earlier words consumed by the pending preposition, the source endings and the tags; plural
// verbs after punctuation; postpositions after a genitive; "of the" genitive phrases.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_7/stage_7.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string_view>

namespace ombrix::stage_7 {

using namespace std::literals;

namespace {

using namespace fien_rules;

constexpr WordList kPluralVerbEndings = " vat v\xE4t ";

/// The character of `w` before its last one; a word of one character has none, which faults.
std::string SecondToLast(std::string_view w) {
    return Mid(w, Len(w) - 1, 1);
}
/// The first of the last two characters of `w` (the only one of a one-character word).
std::string FirstOfLastTwo(std::string_view w) {
    return Left(Right(w, 2), 1);
}

} // namespace

Flow Leading_Prepositions_And_Genitive_Phrases(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const std::string& csw = e.CurrentSourceWord;
    const auto pending = [&]() -> const std::string& { return e.PendingWord; };

    // A third-person plural verb: "their" for the possessives after it; a present verb is
    // complete.
    const bool plural_verb = InWords<kPluralVerbEndings>(LastChars(csw, 3));
    if (plural_verb && e.WordClass == cls::Verb) e.Possessive = "their";
    if (pending().empty() && plural_verb && e.WordClass == cls::Verb && e.Tense == 0)
        return Emit(e, code::Verb);
    // A -ly adverb after a verb goes into the verb group.
    if (LastCodeIs(e, code::Verb) && EndsWith(Src(e, j), "sti") && EndsWith(w(), "ly") &&
        e.WordClass == cls::Adjective) {
        Place_Ly_Adverb(e, v.FiredFlag);
        if (v.FiredFlag > 0) return Leave();
    }
    // An English preposition heading a phrase: at the sentence's first word the phrase stays
    // whole and the preposition is pending; later it is detached.
    v.BlankPos = PositionOf(w(), ' ');
    if (!StartsWith(w(), "to be ") && !StartsWith(w(), "to have ") && v.BlankPos > 0 &&
        e.WordClass == cls::Other && IsCasePreposition(e, LCase(Left(w(), v.BlankPos - 1)))) {
        if (i == 1) {
            e.ClassCodes = code::Noun;
            SetTag(e, i, tag::Prepositional);
            e.PendingWord = LCase(Left(w(), v.BlankPos - 1));
            return Leave();
        }
        Detach_Leading_Preposition(e);
    }
    // "koti- ja ulkomaan": the word after the conjunction joins the hyphenated first part.
    if (LastCodeIs(e, code::Noun) && j > 4 && InWords<" ja tai ">(Src(e, j - 2)) && Src(e, j - 3) == "- ") {
        JoinWithSeparator(e);
        DropCodes(e);
    }
    // Adverbials are consumed.
    if (e.WordClass == cls::Adverbial) return Emit(e, code::Consumed);
    // A preposition phrase, a participle and the current noun: "noun participle phrase", with a
    // comma after it over a plain blank (the sentence's closing mark stays).
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && g() == 0 && pending().empty() &&
        e.WordClass < cls::Verb && i > 4 && Tag(e, i - 4) == tag::Prepositional &&
        Tag(e, i - 2) == tag::MovedPreposition) {
        Fix_Target_Case_And_Number(e);
        std::string participle = ReplaceWords(e.TargetWords.get(i - 2), "the ", "");
        if (participle == "using") participle = "being used";
        SetTgt(e, i - 2, participle);
        SetTgt(e, i - 4, w() + " " + participle + " " + e.TargetWords.get(i - 4));
        DropCodes(e, 2);
        EmitCode(e, code::Consumed);
        i -= 4;
        CommaAfterWord(e);
        ClearTag(e, i);
        ClearTag(e, i + 2);
        return Leave();
    }
    // A pending preposition after a -sti adverb: the adverb is consumed.
    if (LastCodeIs(e, code::Adjective) && !pending().empty() && e.WordClass < cls::Verb &&
        holds([&] { return EndsWith(Src(e, j - 2), "sti"); }))
        SetCode(e, i - 2, code::Consumed);
    // A pending preposition and a genitive: "preposition the genitive noun" in one slot.
    if (LastCodeIs(e, code::Noun) && !CodesEndIn(e, Seq<code::Verb, code::Noun>) && !pending().empty() &&
        e.WordClass < cls::Verb && i > 2 && Tag(e, i - 2) == tag::Genitive) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 2, pending() + " the " + prev() + e.TargetWords.get(i - 1) + w());
        i -= 2;
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // "toimi" + a pending preposition: the verb "acted".
    if (LastCodeIs(e, code::Noun) && !pending().empty() && e.WordClass < cls::Verb &&
        holds([&] { return (LowerCaseIs(prev(), "action")) & (Src(e, j - 2) == "toimi"); })) {
        SetTgt(e, i - 2, "acted");
        SetCode(e, i - 2, code::Verb);
    }
    // An untagged noun before a pending preposition is consumed.
    if (LastCodeIs(e, code::Noun) && !pending().empty() && e.PreviousPendingWord.empty() &&
        e.WordClass < cls::Verb && holds([&] { return Tag(e, i - 2) == tag::None; }))
        SetCode(e, i - 2, code::Consumed);
    // Two pending prepositions over Finnish words of different endings: the earlier word is
    // consumed (a one-letter word has no letter to compare and is consumed too).
    if (LastCodeIs(e, code::Noun) && !pending().empty() && !e.PreviousPendingWord.empty() &&
        e.WordClass < cls::Verb &&
        holds([&] { return SecondToLast(Src(e, j - 2)) != SecondToLast(Src(e, j)); }))
        SetCode(e, i - 2, code::Consumed);
    // "to be ..." after a pending word that is no case preposition is consumed.
    if (!e.PreviousPendingWord.empty() && StartsWith(w(), "to be ") && i > 2 &&
        !IsCasePreposition(e, e.PreviousPendingWord))
        return Emit(e, code::Consumed);
    // A noun after a hyphen: one compound with the word before.
    if (LastCodeIs(e, code::Noun) && j > 3 && e.WordClass < cls::Verb && g() == 0 && Src(e, j - 3) == "- ") {
        JoinWithSeparator(e);
        DropCodes(e);
    }
    // A case preposition pending after a -ly adverb: the adverb's slot takes the word.
    if (LastCodeIs(e, code::Adjective) && !pending().empty() && IsCasePreposition(e, pending()) &&
        holds([&] { return EndsWith(Src(e, j - 2), "sti") & EndsWith(prev(), "ly"); })) {
        JoinWithSeparator(e);
        DropCodes(e);
    }
    // A pending preposition after "... old": the age is consumed.
    if (LastCodeIs(e, code::Adjective) && !pending().empty() && e.WordClass < cls::Verb &&
        holds([&] { return EndsWith(prev(), "old"); }))
        SetCode(e, i - 2, code::Consumed);
    // A plural verb after punctuation takes its plural form.
    if (i > 2 && e.WordClass == cls::Verb && e.PluralFlag == 1 && pending().empty() && e.HeldPhrase.empty() &&
        e.TargetWords.get(i - 1) != " ") {
        Make_Plural_Form(e);
        return Emit(e, code::Verb);
    }
    // A genitive noun before a postposition after a genitive: one slot.
    if (Src(e, j + 1) == " " && LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 &&
        IsPostposition(e, Src(e, j + 2)) && holds([&] { return G(e, i - 2) > 0; })) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        return Leave();
    }
    // A pending case preposition after a numeral: the preposition goes before the numeral.
    if (LastCodeIs(e, code::Adjective) && !pending().empty() && IsCasePreposition(e, pending()) &&
        e.WordClass < cls::Verb && holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return e.PendingWord + " " + prev(); });
        return Emit(e, code::Consumed);
    }
    // A genitive after a pending word: the earlier noun is consumed.
    if (LastCodeIs(e, code::Noun) && !e.PreviousPendingWord.empty() && g() > 0)
        SetCode(e, i - 2, code::Consumed);
    // A genitive, a preposition phrase and a noun with the same pending preposition and ending:
    // "phrase noun of the genitive" in the genitive's slot.
    if (CodesEndIn(e, Seq<code::Noun, code::Noun>) && !pending().empty() &&
        pending() == e.PreviousPendingWord && i > 4 && holds([&] {
            return (Tag(e, i - 4) == tag::Genitive) & (Tag(e, i - 2) == tag::Prepositional) &
                   (FirstOfLastTwo(Src(e, j - 2)) == FirstOfLastTwo(Src(e, j)));
        })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 4, prev() + e.TargetWords.get(i - 1) + w() + " of the " + e.TargetWords.get(i - 4));
        i -= 4;
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A genitive and a preposition phrase before a word with another pending word: "phrase of the
    // genitive" in the genitive's slot; both are consumed, the current word goes on after them.
    if (CodesEndIn(e, Seq<code::Noun, code::Noun>) && pending() != e.PreviousPendingWord &&
        holds([&] { return (Tag(e, i - 4) == tag::Genitive) & (Tag(e, i - 2) == tag::Prepositional); })) {
        AssignW(e, i - 4, [&] { return prev() + " of the " + Tgt(e, i - 4); });
        attempt([&] { MidSet(e.ClassCodes, i - 4, 4, Seq<code::Consumed, code::Consumed>); });
        attempt([&] { MidSet(e.WordTags, i - 4, 4, Seq<tag::None, tag::None>); });
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_7
