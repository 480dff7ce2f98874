// Seventh block: a past verb after a held subject pronoun, noun and adjective phrases joined
// with "and" / "or", measures with "of", numbers and degree words, single word corrections keyed
// on the Finnish word, the agreement of "was", "has", "is", words in capitals, and class
// adjustments for the later rules.
#include "rules/fi_en/chain/stage_6/stage_6.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_6 {

using namespace std::literals;
using namespace fien_rules;

namespace {

constexpr WordList kSubjectPronouns = " i you we they he she it ";
constexpr WordList kDegreeWords = " almost over under nearly different ";
constexpr WordList kDegreeWordsWithAbout = " over under about almost nearly different ";

/// "X and Y", "X or Y" over the slots i-4, i-2, i: one phrase in slot i-4, the current word again.
/// A coordinated prepositional phrase stays apart.
void JoinCoordinated(Engine& e) {
    int& i = e.TargetIndex;
    if (i <= 4) return;
    if (!holds([&] { return InWords<" and or ">(Tgt(e, i - 2)) & (Tag(e, i - 4) != tag::Prepositional); }))
        return;
    Fix_Target_Case_And_Number(e);
    SetTgt(e, i - 4, Tgt(e, i - 4) + " " + Tgt(e, i - 2) + Tgt(e, i - 1) + Tgt(e, i));
    i -= 4;
    DropCodes(e, 2);
}

} // namespace

Flow Joins_Number_Phrases_And_Agreement(Engine& e, Locals&) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&](int k) -> const std::string& { return Tgt(e, k); };
    const auto s = [&](int k) -> const std::string& { return Src(e, k); };
    const auto g = [&](int k) { return G(e, k); };

    // A past verb after a held subject pronoun: the pronoun before it.
    if (!LastCodeIs(e, code::Pronoun) && e.WordClass == cls::Verb && !e.PendingWord.empty() && e.Tense == 1 &&
        InWords<kSubjectPronouns>(e.PendingWord)) {
        Make_Past_Form(e);
        SetTgt(e, i, e.PendingWord + " " + w(i));
        return Emit(e, code::Verb);
    }
    // Noun and adjective phrases joined with "and" / "or".
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && e.PendingWord.empty())
        JoinCoordinated(e);
    if (CodesEndIn(e, Seq<code::Adjective, code::Consumed>) && e.WordClass == cls::Adjective &&
        e.PendingWord.empty())
        JoinCoordinated(e);
    // "loppua" after a genitive is the noun "end".
    if (LastCodeIs(e, code::Noun) && w(i) == "finish" && s(j) == "loppua" && e.WordClass == cls::Verb &&
        holds([&] { return g(i - 2) > 0; })) {
        SetTgt(e, i, "end");
        e.WordClass = cls::Noun;
    }
    // Demonstratives are complete.
    if (i > 2 && e.WordClass == cls::Adjective && e.PendingWord.empty() && g(i) == 0 &&
        InWords<" this that these those ">(w(i)))
        return Emit(e, code::Adjective);
    // A measure in kilos takes the plural noun with "of".
    if (i > 2 && e.WordClass < cls::Verb && e.PluralFlag > 0 &&
        holds([&] { return EndsWith(w(i - 2), "kilos"); })) {
        Make_Plural_Form(e);
        SetTgt(e, i - 2, w(i - 2) + " of " + w(i));
        i -= 2;
        ClearTag(e, i);
        return Leave();
    }
    // A number before a postposition joins the genitive before it.
    if (Val(w(i)) > 0 && LastCodeIs(e, code::Noun) && IsPostposition(e, s(j + 2)) && e.PendingWord.empty() &&
        g(i) == 0 && i > 2 && holds([&] { return g(i - 2) > 0; })) {
        JoinIntoPrevious(e, w(i - 1));
        return Leave();
    }
    // A degree word before a figure is complete.
    if (InWordsLower<kDegreeWords>(w(i)) && StartsInDigit(s(j + 2)) && e.PendingWord.empty() && g(i) == 0)
        return Emit(e, code::Adjective);
    // "kohdalla" after a genitive: "for those" before the genitive.
    if (LastCodeIs(e, code::Adjective) && w(i) == "in the position" && s(j) == "kohdalla" && i > 2 &&
        holds([&] { return EndsWith(s(j - 2), "n"); })) {
        SetTgt(e, i - 2, "for those " + w(i - 2));
        i -= 2;
        return Leave();
    }
    // "maa-" before a hyphen is "Land".
    if (w(i) == "country" && s(j) == "maa" && s(j + 1) == "- ") SetTgt(e, i, "Land");
    // "itsensä" gives its English up.
    if (w(i) == "himself" && s(j) == "itsens\xE4") {
        DropCurrentWord(e);
        return Leave();
    }
    // A capitalised word after a dictionary-form word: maybe a name.
    if (s(j) == e.CurrentEntryKey && s(j + 1) == " " && e.PreviousWordClass > cls::ProperNoun &&
        e.WordClass < cls::Verb && BeginsUpper(s(j + 2)))
        Handle_Proper_Name(e);
    // "be" for a past form of "olla" is "were".
    if (w(i) == "be" && StartsWith(s(j), "oli")) SetTgt(e, i, "were");
    // "toimia" after an adjective is the noun "action".
    if (w(i) == "function" && s(j) == "toimia" && e.PreviousWordClass == cls::Adjective) {
        SetTgt(e, i, "action");
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    // "supervise" with a held "i" before a mark is the noun "supervision".
    if (w(i) == "supervise" && e.PendingWord == "i" && s(j + 1) != " ") {
        SetTgt(e, i, "supervision");
        e.PendingWord.clear();
        e.WordClass = cls::ProperNoun;
    }
    // A leading "his" goes into the pending word.
    if (StartsWith(w(i), "his ") && e.WordClass == cls::Other) {
        SetTgt(e, i, ReplaceWords(w(i), "his ", ""));
        e.PendingWord = "his";
        e.WordClass = cls::ProperNoun;
    }
    // "was", "has", "is" agree with a coordinated or plural subject.
    if (i > 2) {
        if (holds([&] { return (InStr(w(i - 2), " and ") > 0) & (e.PendingWord == "was"); }))
            e.PendingWord = "were";
        if (holds([&] { return (InStr(w(i - 2), " and ") > 0) & StartsWith(w(i), "was "); }))
            SetTgt(e, i, ReplaceWords(w(i), "was ", "were "));
        if (StartsWith(w(i), "was ") && e.SubjectPlural > 0)
            SetTgt(e, i, ReplaceWords(w(i), "was ", "were "));
        if (StartsWith(w(i), "has ") && e.SubjectPlural > 0)
            SetTgt(e, i, ReplaceWords(w(i), "has ", "have "));
        if (StartsWith(w(i), "is ") && e.SubjectPlural > 0) SetTgt(e, i, ReplaceWords(w(i), "is ", "are "));
    }
    // A word written in capitals stays in capitals; at the first slot it is complete.
    if (e.CurrentSourceWord == UCase(e.CurrentSourceWord) && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && g(i) == 0) {
        SetTgt(e, i, UCase(w(i)));
        if (i == 1) {
            e.ClassCodes = code::Noun;
            return Leave();
        }
    }
    // Class 4 is a genitive noun, class 2 a noun.
    if (e.WordClass == cls::Unnamed) {
        e.WordClass = cls::Noun;
        SetG(e, i, 1);
    }
    if (e.WordClass == cls::ProperNoun) e.WordClass = cls::Noun;
    // A passive verb before a case preposition is an adjective.
    if (LastCodeIs(e, code::Verb) && !e.PreviousPendingWord.empty() && e.PreviousTense == 3 &&
        IsCasePreposition(e, e.PreviousPendingWord))
        SetCode(e, i - 2, code::Adjective);
    // Number words are complete.
    if (IsNumberWord(e, w(i)) && e.PendingWord.empty() && e.WordClass == cls::Adjective && g(i) == 0) {
        EmitCode(e, code::Adjective);
        SetTag(e, i, tag::Numeral);
        return Leave();
    }
    // A number word joins the degree word before it, the current word again.
    const bool number = w(i) == "zero" || IsNumberWord(e, w(i));
    if (i > 2 && number && holds([&] { return InWords<kDegreeWordsWithAbout>(w(i - 2)); })) {
        JoinIntoPrevious(e, w(i - 1));
        DropCodes(e);
        e.WordClass = cls::Adjective;
        SetG(e, i, g(i + 2));
        SetG(e, i + 2, 0);
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_6
