// Sixth block: participle phrases handed to their restructuring, participles in "by", word
// choices for single Finnish words, genitive nouns joined with the word before them ("behind", a
// number, a phrase preposition), a pending word of several words, "would be", ages after
// "almost", "over" and the like, and a pending subject pronoun put before its verb.
#include "rules/fi_en/chain/stage_6/stage_6.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_6 {

using namespace std::literals;
using namespace fien_rules;

namespace {

constexpr WordList kSubjectPronouns = " i you we they he she it ";
/// Degree words before an age.
constexpr WordList kDegreeWords = " almost over under nearly different ";
/// Degree words that take the following noun or adjective into their slot.
constexpr WordList kDegreeWordsWithToo = " almost over under nearly too different ";

/// Hands the participle attribute before the word to the restructuring; it may complete the word.
Flow RestructureParticiple(Engine& e, Locals& v) {
    Restructure_Participle_Phrase(e, v.ParticipleFired);
    return v.ParticipleFired > 0 ? Leave() : Flow::GoOn;
}

} // namespace

Flow Participle_Phrases_Ages_And_Pending_Pronouns(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&](int k) -> const std::string& { return Tgt(e, k); };
    const auto s = [&](int k) -> const std::string& { return Src(e, k); };
    const auto g = [&](int k) { return G(e, k); };
    const auto tag = [&](int k) { return Tag(e, k); };

    // A participle attribute after a noun, a verb and a noun (with or without an auxiliary).
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Noun>) && e.PreviousPendingWord.empty() &&
        e.WordClass > cls::ProperNoun && RestructureParticiple(e, v) == Flow::Leave)
        return Leave();
    if (CodesEndIn(e, Seq<code::Noun, code::Auxiliary, code::Verb, code::Noun>) &&
        e.PreviousPendingWord.empty() && e.WordClass > cls::ProperNoun &&
        RestructureParticiple(e, v) == Flow::Leave)
        return Leave();
    // A participle with "by".
    if (EndsWith(w(i), " by")) {
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    // "kuulunut" with a pending word is "belong", a perfect.
    if (LastCodeIs(e, code::Noun) && w(i) == "hear" && e.CurrentSourceWord == "kuulunut" &&
        !e.PreviousPendingWord.empty()) {
        SetTgt(e, i, "belong");
        e.WordClass = cls::Verb;
        e.Tense = 2;
    }
    // "behind" after a genitive noun goes before it.
    if (LastCodeIs(e, code::Noun) && w(i) == "behind" && i > 2 &&
        holds([&] { return tag(i - 2) == tag::Genitive; })) {
        SetTgt(e, i - 2, "behind the " + w(i - 2));
        i -= 2;
        ClearTag(e, i - 2);
        SetG(e, i, 0);
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A genitive noun after a number joins it.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g(i) > 0 && i > 2 &&
        holds([&] { return EndsInDigit(w(i - 2)); })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 2, w(i - 2) + " " + w(i));
        i -= 2;
        SetCode(e, i, code::Noun);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // "year" takes the number after it.
    if (w(i) == "year" && g(i) > 0 && Val(s(j + 2)) > 0) {
        SetTgt(e, i, w(i) + " " + s(j + 2));
        MoveOn(e, 2);
        e.WordClass = cls::Adjective;
    }
    // "nousua" after a genitive is the noun "rise".
    if (LastCodeIs(e, code::Noun) && w(i) == "rise" && e.CurrentSourceWord == "nousua" &&
        holds([&] { return tag(i - 2) == tag::Genitive; })) {
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    // A pending word of several words whose first word already opens the previous phrase: its
    // other words take the place of that phrase's "the", and the noun joins it.
    if (LastCodeIs(e, code::Noun) && !e.PendingWord.empty() && !e.PreviousPendingWord.empty() &&
        PositionOf(e.PendingWord, ' ') > 0 && e.WordClass < cls::Verb && i > 2) {
        const int n = PositionOf(e.PendingWord, ' ');
        if (holds([&] {
                return (FirstChars(w(i - 2), n) == FirstChars(e.PendingWord, n)) &
                       (InStr(w(i - 2), " the ") > 0);
            })) {
            const std::string replacement = " " + Right(e.PendingWord, Len(e.PendingWord) - n) + " ";
            SetTgt(e, i - 2, Replace(w(i - 2), " the ", replacement));
            Fix_Target_Case_And_Number(e);
            JoinIntoPrevious(e, w(i - 1));
            return Leave();
        }
    }
    // "would be" with a participle.
    if (e.PendingWord == "would be" && e.WordClass == cls::Verb && e.Tense > 0) {
        Make_Past_Form(e);
        SetTgt(e, i, e.PendingWord + " " + w(i));
        return Emit(e, code::Verb);
    }
    // A noun after a numeral after a prepositional phrase, before "ja", joins the numeral.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.PendingWord.empty() && s(j + 2) == "ja" &&
        e.WordClass < cls::Verb && g(i) == 0 && i > 2 &&
        holds([&] { return TagsFrom(e, i - 4, 2) == Seq<tag::Prepositional, tag::Numeral>; })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, w(i - 1));
        ClearTag(e, i);
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // A verb in its dictionary form after a capitalised word takes the third person.
    if (LastCodeIs(e, code::Noun) && e.PendingWord.empty() && e.CurrentEntryKey == e.CurrentSourceWord &&
        !HasCode(e, code::Negation) && e.WordClass == cls::Verb && e.Tense == 0 &&
        holds([&] { return BeginsUpper(s(j - 2)); })) {
        e.PluralFlag = 1;
        Make_Plural_Form(e);
        return Emit(e, code::Verb);
    }
    // A sentence's first word in its dictionary form before a capitalised word: maybe a name.
    if (LowerCaseIs(s(j), e.CurrentEntryKey) && s(j + 1) == " " && BeginsUpper(s(j + 2)) && i == 1 &&
        e.WordClass < cls::Verb)
        Handle_Proper_Name(e);
    // "kohteena" is "target of", a phrase preposition.
    if (LastCodeIs(e, code::Noun) && w(i) == "as target" && s(j) == "kohteena") {
        SetTgt(e, i, "target of");
        e.WordClass = cls::Phrase;
        e.PendingWord.clear();
    }
    // A noun that brings a pending word other than the previous one's (not an adessive): the
    // previous noun is consumed.
    if (LastCodeIs(e, code::Noun) && !e.PreviousPendingWord.empty() &&
        !InWords<" lla ll\xE4 ">(LastChars(s(j), 3)) && !e.PendingWord.empty() &&
        e.PendingWord != e.PreviousPendingWord && e.WordClass < cls::Verb)
        SetCode(e, i - 2, code::Consumed);
    // An age after "almost", "over" and the like: "aged over 50".
    if (EndsWith(w(i), "-year-old") && i > 2 &&
        holds([&] { return InWordsLower<kDegreeWords>(w(i - 2)); })) {
        SetTgt(e, i - 2, "aged " + LCase(w(i - 2) + " " + Left(w(i), Len(w(i)) - 9)));
        i -= 2;
        return Leave();
    }
    // A word with a pending word after "almost", "over", "too" and the like joins it, the current
    // word again.
    if (!e.PendingWord.empty() && i > 2 && e.WordClass < cls::Verb &&
        holds([&] { return InWordsLower<kDegreeWordsWithToo>(w(i - 2)); }))
        Merge(e);
    if (!e.PendingWord.empty() && i > 2 && e.WordClass == cls::Adjective &&
        holds([&] { return InWordsLower<kDegreeWordsWithToo>(w(i - 2)); }))
        Merge(e);
    // A phrase preposition goes before the genitive noun in front of it; a comma follows.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Phrase && i > 2) {
        const std::string joint = holds([&] { return BeginsUpper(w(i - 2)); }) ? " " : " the ";
        if (holds([&] { return tag(i - 2) == tag::Genitive; })) {
            SetTgt(e, i - 2, w(i) + joint + w(i - 2));
            i -= 2;
            SetCode(e, i, code::Consumed);
            ClearTag(e, i);
            SetSrc(e, j + 1, ", ");
            return Leave();
        }
    }
    // A genitive noun after a genitive noun: one genitive phrase.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g(i) > 0 && i > 2 &&
        holds([&] { return (w(i - 1) == " ") & (tag(i - 2) == tag::Genitive); })) {
        JoinIntoPrevious(e, w(i - 1));
        return Leave();
    }
    // "from" + a verbal noun in -misesta after a genitive: "for ...ing the X".
    if (e.PendingWord == "from" && LastCodeIs(e, code::Noun) && EndsWith(w(i), "ing") &&
        InWords<" misesta misest\xE4 ">(LastChars(s(j), 7)) && i > 2 && holds([&] { return g(i - 2) > 0; })) {
        SetTgt(e, i - 2, " for " + w(i) + " the " + w(i - 2));
        i -= 2;
        SetTag(e, i, tag::Prepositional);
        SetG(e, i, 0);
        return Leave();
    }
    // A genitive noun after a verb, before a mark, takes "the".
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && g(i) > 0 && s(j + 1) != " ")
        SetTgt(e, i, "the " + w(i));
    // An age in "-old" joins the word before it; the joined noun is the current word again.
    if (LastCodeIs(e, code::Adjective) && EndsWith(w(i), "-old") && i > 2) {
        JoinIntoPrevious(e, w(i - 1));
        SetG(e, i, g(i + 2));
        DropCodes(e);
        e.WordClass = cls::Noun;
    }
    // "is being held" before a noun is "is thought to be".
    if (e.PendingWord.empty() && i > 2 && e.WordClass < cls::Verb && g(i) == 0 &&
        holds([&] { return w(i - 2) == "is being held"; }))
        SetTgt(e, i - 2, "is thought to be");
    // A pending subject pronoun goes before its verb, unless the same pronoun stands before it.
    if (!LastCodeIs(e, code::Pronoun) && !e.PendingWord.empty() && e.WordClass == cls::Verb && e.Tense == 0 &&
        InWords<kSubjectPronouns>(e.PendingWord)) {
        if (!PendingPronounWritten(e)) SetTgt(e, i, e.PendingWord + " " + w(i));
        return Emit(e, code::Verb);
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_6
