// Sixth run: the English perfect ("has", "have", "had" + the participle, "would have", "have
// not"), noun groups joined (capitalised nouns, a genitive with what follows, adjective + noun,
// possessive + noun, prepositional phrases from the held word), "will" before a Finnish present,
// word senses of "toimi", "toimia", "tila", "lippu", "lasta", "SE", numerals, quantity nouns with
// "of".
#include "rules/fi_en/chain/stage_4/stage_4.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_4 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// Quantity nouns that take the noun after them with "of".
constexpr WordList kQuantityNouns =
    " dozens series couple millions hundreds thousands amount rest bunch "
    "remainder part some heap majority piece group handful cupful full ";
constexpr WordList kModals = " can could would should ";

/// "is"/"are" before a perfect become "has"/"have", with "jo" after the verb as "already".
void PerfectAuxiliaryWithAlready(Engine& e, int p, std::string_view perfect) {
    SetTgt(e, p, std::string(perfect));
    if (Src(e, e.SourceIndex + 2) == "jo") {
        SetTgt(e, p, e.TargetWords.get(p) + " already");
        SetSrc(e, e.SourceIndex + 2, "");
    }
}

} // namespace

Flow Run_6_Perfects_Noun_Groups_And_Quantities(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto held = [&] { return !e.PendingWord.empty(); };
    const std::string& csw = e.CurrentSourceWord;
    const std::string& cek = e.CurrentEntryKey;

    // "to be" twice: the first goes.
    if (StartsWith(w(), "to be ") && i > 2 && holds([&] { return prev() == "to be"; })) SetTgt(e, i - 2, "");
    // The infinitive after a held "to".
    if (e.PendingWord == "to" && e.WordClass == cls::Verb) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // A perfect in -iin: the held "was".
    if (e.WordClass == cls::Verb && e.Tense == 2 && EndsWith(csw, "iin") && e.PendingWord.empty())
        e.PendingWord = "was";
    // "toimi" after a word that is no genitive: the verb "function" in the past.
    if (LastCodeIs(e, code::Noun) && w() == "action" && Src(e, j) == "toimi" &&
        holds([&] { return G(e, i - 2) == 0; })) {
        set("function");
        e.WordClass = cls::Verb;
        e.Tense = 1;
    }
    // A capitalised noun before a noun: the two merge.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty() &&
        holds([&] { return BeginsUpper(prev()) & (InStr(prev(), "'s") == 0); })) {
        Fix_Target_Case_And_Number(e);
        std::string separator;
        assign(separator, [&] { return Tgt(e, i - 1); });
        JoinIntoPrevious(e, separator);
        SetG(e, i, 0);
        ClearTag(e, i);
        return Leave();
    }
    // A plural genitive after a verb before a singular subject is consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && g() > 0 &&
        e.PluralFlag > 0 && e.SubjectPlural == 0 && holds([&] { return Tag(e, i - 2) == tag::Genitive; }))
        SetCode(e, i - 2, code::Consumed);
    // A perfect after an auxiliary: "has", "have", "had" (+ "already" for "jo").
    v.Position = FirstCode(e, code::Auxiliary);
    if (v.Position > 0 && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord.empty()) {
        const int p = v.Position;
        if (e.TargetWords.get(p) == "is") PerfectAuxiliaryWithAlready(e, p, "has");
        if (e.TargetWords.get(p) == "are") PerfectAuxiliaryWithAlready(e, p, "have");
        if (InWords<" was were ">(e.TargetWords.get(p))) SetTgt(e, p, "had");
        SetCode(e, p, code::Consumed);
        Make_Past_Form(e);
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    // A perfect after "would be": "would have".
    v.Position = FirstCode(e, code::WouldBe);
    if (v.Position > 0 && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord.empty()) {
        SetTgt(e, v.Position, ReplaceWords(e.TargetWords.get(v.Position), " be", " have"));
        SetCode(e, v.Position, code::Consumed);
    }
    // "do not" before a perfect: "have not".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord.empty() &&
        holds([&] { return InStr(prev(), "do not") > 0; }))
        AssignW(e, i - 2, [&] { return ReplaceWords(prev(), "do not", "have not"); });
    // A preposition phrase after a possessive and a consumed word: before both.
    if (CodesEndIn(e, Seq<code::Possessive, code::Consumed>) && e.WordClass == cls::Phrase) {
        AssignW(e, i - 4, [&] { return w() + " " + Tgt(e, i - 4) + " " + prev(); });
        DropCodes(e, 2);
        EmitCode(e, code::Consumed);
        StepBack(e, 4);
        return Leave();
    }
    // A genitive + an adjective with a held preposition: "in the X big".
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && held() &&
        holds([&] { return G(e, i - 2) > 0; })) {
        AssignW(e, i - 2, [&] { return e.PendingWord + " the " + prev() + " " + w(); });
        StepBack(e, 2);
        SetG(e, i, 0);
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // A perfect after a noun, when the sentence holds no negation.
    if (!HasCode(e, code::Negation) && LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb &&
        e.Tense == 2 && e.PendingWord.empty() && g() == 0) {
        Make_Past_Form(e);
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    // A lower-case genitive after a verb, before a name: its article chosen afresh.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && g() > 0 &&
        BeginsUpper(Src(e, j)) &&
        holds([&] { return BeginsLower(prev()) & (Tag(e, i - 2) == tag::Genitive); })) {
        v.Flag = 0;
        if (holds([&] { return StartsWith(prev(), "the "); })) {
            AssignW(e, i - 2, [&] { return ReplaceWords(prev(), "the ", ""); });
            v.Flag = 1;
        }
        if (v.Flag > 0) {
            int slot = i - 2;
            Choose_Article_For_Slot(e, slot, v.Article);
            AssignW(e, i - 2, [&] { return v.Article + " " + prev(); });
        }
        SetCode(e, i - 2, code::Consumed);
    }
    // A phrase + "is"/"are" before a plural subject: the verb is a participle.
    if (e.ClassCodes == Seq<code::Noun, code::Consumed> && e.WordClass < cls::Verb && g() == 0 &&
        e.PendingWord.empty() && e.PreviousWordClass == cls::Verb && e.SubjectPlural > 0) {
        v.Flag = 0;
        if (holds([&] {
                return (TagPair(e, i - 4) == Seq<tag::Prepositional, tag::None>)&StartsWith(prev(), "is ");
            }))
            v.Flag = 1;
        if (holds([&] {
                return (TagPair(e, i - 4) == Seq<tag::Prepositional, tag::None>)&StartsWith(prev(), "are ");
            }))
            v.Flag = 1;
        if (v.Flag > 0) {
            SetTag(e, i - 2, tag::PastParticiple);
            SetCode(e, i - 2, code::Verb);
        }
    }
    // A capitalised genitive after a lower-case genitive: the first is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 && BeginsUpper(csw) &&
        holds([&] { return (G(e, i - 2) > 0) & BeginsLower(Src(e, j - 2)); }))
        SetCode(e, i - 2, code::Consumed);
    // A number after a consumed word.
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Adjective && g() == 0 && e.PendingWord.empty()) {
        if (EndsInDigit(w()) || IsNumberWord(e, w())) SetTag(e, i, tag::Numeral);
        return Emit(e, code::Adjective);
    }
    // A genitive adjective after a genitive noun: one genitive.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && g() > 0 &&
        holds([&] { return (Tgt(e, i - 1) == " ") & (Tag(e, i - 2) == tag::Genitive); })) {
        AssignW(e, i - 2, [&] { return prev() + " " + w(); });
        StepBack(e, 2);
        SetCode(e, i, code::Adjective);
        return Leave();
    }
    // A past in -oi/-\xF6i.
    if (e.WordClass == cls::Verb && EndsWith(Src(e, j), "oi")) e.Tense = 1;
    if (e.WordClass == cls::Verb && EndsWith(Src(e, j), "\xF6i")) e.Tense = 1;
    // "will" before a Finnish present after one noun.
    v.Position = InStr(kModals, " " + w() + " ");
    if (v.Position == 0 && e.ClassCodes == code::Noun && e.WordClass == cls::Verb && e.Tense == 0 &&
        e.PluralFlag == 0 && e.PendingWord.empty() &&
        (InWords<" vat v\xE4t ">(LastChars(Src(e, j), 3)) || (e.SubjectPlural > 0 && cek == Src(e, j)))) {
        set("will " + w());
        return Emit(e, code::Consumed);
    }
    // Word senses and small fixes.
    if (LastCodeIs(e, code::Adjective) && w() == "function" && Src(e, j) == "toimia") {
        set("action");
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    if (LastCodeIs(e, code::Pronoun) && e.WordClass == cls::Verb && e.PendingWord.empty() && e.Tense == 0)
        e.PluralFlag = 1;
    if (e.WordClass < cls::Verb && BeginsUpper(Src(e, j)) && Src(e, j + 2) == "lippu") {
        set(w() + " flag");
        MoveOn(e, 2);
    }
    if (i == 3 && e.WordClass < cls::Verb && e.PluralFlag == 0 && LowerCaseIs(e.TargetWords.get(1), "do"))
        SetTgt(e, 1, "does");
    if (e.WordClass == cls::Adjective && Src(e, j + 1) == "- " && Src(e, j + 2) == "ja") {
        if (w() == "outside") set("foreign");
        set(w() + " and");
        MoveOn(e, 2);
    }
    if (w() == "space" && cek == "tila" && e.PreviousWordClass < cls::Verb && e.SubjectPlural > 0)
        set("condition");
    if (LastCodeIs(e, code::Noun) && w() == "into use") e.WordClass = cls::Phrase;
    // The second part of a hyphenated genitive: joined to the first.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return Src(e, j - 3) == "- "; })) {
        AssignW(e, i - 2, [&] { return prev() + " " + w(); });
        Fix_Target_Case_And_Number(e);
        StepBack(e, 2);
        SetG(e, i, 1);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // "when ...ing" phrases.
    if (LastCodeIs(e, code::Noun) && StartsWith(w(), "when ") && EndsWith(w(), "ing")) {
        if (holds([&] { return G(e, i - 2) == 0; })) e.WordClass = cls::Adverbial;
        if (InStarList("*when waiting*when queing*when running*when searching*", w()) &&
            e.WordClass == cls::Phrase)
            set(w() + " for");
    }
    // A held "after" before a genitive: "after X".
    if (LastCodeIs(e, code::Noun) && e.PendingWord == "after" && holds([&] { return G(e, i - 2) > 0; })) {
        AssignW(e, i - 2, [&] { return "after " + prev(); });
        e.PendingWord.clear();
    }
    // A held possessive before a noun after a word that is no genitive: a prepositional phrase.
    if (i > 2 && holds([&] { return G(e, i - 2) == 0; }) &&
        InWords<" my your our their his her its ">(e.PendingWord))
        SetTag(e, i, tag::Prepositional);
    if (w() == "driven by") {
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    // "N lasta": "N children".
    if (EndsInDigit(Src(e, j)) && Src(e, j + 2) == "lasta") {
        set(w() + " children");
        MoveOn(e, 2);
    }
    if (Src(e, j + 2) == "oleviin") MoveOn(e, 2);
    if (w() == "it" && Src(e, j) == "SE") {
        set("Finnish record");
        e.WordClass = cls::Noun;
    }
    // A held verb placed after a pronoun.
    if (LastCodeIs(e, code::Pronoun) && !e.HeldVerb.empty()) {
        AssignW(e, i - 2, [&] { return prev() + " " + e.HeldVerb; });
        e.HeldVerb.clear();
        e.HeldPhrase.clear();
    }
    // An adverb in -sti after a verb: before it.
    if (LastCodeIs(e, code::Verb) && e.PreviousTense < 2 && e.PreviousPendingWord.empty() &&
        e.WordClass == cls::Adjective && EndsWith(Src(e, j), "sti")) {
        AssignW(e, i - 2, [&] { return w() + Tgt(e, i - 1) + prev(); });
        StepBack(e, 2);
        return Leave();
    }
    if (InStr(w(), " person ") > 0) set(Replace(w(), " person ", " "));
    if (LastCodeIs(e, code::Adjective) && e.PreviousWordClass < cls::Verb && !e.PreviousPendingWord.empty() &&
        holds([&] { return Tag(e, i - 2) == tag::Prepositional; }))
        SetCode(e, i - 2, code::Noun);
    // A negated passive: "has not been".
    if (LastCodeIs(e, code::Negation) && e.WordClass == cls::Verb && e.Tense == 3) {
        SetTgt(e, i - 2, "has not been");
        SetCode(e, i - 2, code::Consumed);
    }
    if (LastCodeIs(e, code::Auxiliary) && e.WordClass == cls::Verb && e.Tense == 2 &&
        holds([&] { return InWords<" was were ">(prev()); }))
        SetTgt(e, i - 2, "had");
    // A possessive + a genitive noun: one genitive.
    if (LastCodeIs(e, code::Possessive) && e.WordClass < cls::Verb && g() > 0) {
        JoinIntoPrevious(e, " ");
        SetTag(e, i, tag::Genitive);
        return Emit(e, code::Noun);
    }
    // A genitive after a verb: "the" + the genitive.
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && g() > 0) {
        Fix_Target_Case_And_Number(e);
        set("the " + w());
        SetTag(e, i, tag::Genitive);
        return Emit(e, code::Noun);
    }
    // A genitive before a mark is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() == 0 &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & (Tgt(e, i - 1) != " "); }))
        SetCode(e, i - 2, code::Consumed);
    // Adjective + noun after a prepositional phrase: "adjective noun phrase".
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        g() == 0) {
        if (holds([&] { return TagPair(e, i - 4) == Seq<tag::Prepositional, tag::None>; })) {
            Fix_Target_Case_And_Number(e);
            AssignW(e, i - 4, [&] { return prev() + " " + w() + " " + Tgt(e, i - 4); });
            StepBack(e, 4);
            DropCodes(e, 2);
            EmitCode(e, code::Consumed);
            ClearTag(e, i);
            return Leave();
        }
        // Adjective + noun: one slot, again the current word; after a phrase, before it.
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        DropCodes(e);
        if (holds([&] { return Tag(e, i - 2) == tag::Prepositional; })) {
            AssignW(e, i - 2, [&] { return w() + " " + prev(); });
            StepBack(e, 2);
            DropCodes(e);
            EmitCode(e, code::Consumed);
            ClearTag(e, i);
            return Leave();
        }
    }
    // An adjective after a noun: complete, a number tagged.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && e.PendingWord.empty() && g() == 0) {
        EmitCode(e, code::Adjective);
        if (Val(w()) > 0) SetTag(e, i, tag::Numeral);
        return Leave();
    }
    // A capitalised word after a plural noun.
    if (LastCodeIs(e, code::Noun) && e.SubjectPlural > 0 && BeginsUpper(Src(e, j)) && Val(w()) == 0)
        SetCode(e, i, code::Consumed);
    // Quantity nouns: "dozens of houses".
    if (i > 2 && e.WordClass < cls::Verb) {
        if (holds([&] { return prev() == "dozen"; })) SetTgt(e, i - 2, "dozens");
        if (e.PendingWord.empty() || StartsWith(e.PendingWord, "from")) {
            assign(v.Word, [&] { return StartsWith(prev(), "the ") ? Mid(prev(), 5) : prev(); });
            if (InWordsLower<kQuantityNouns>(v.Word)) {
                Make_Plural_Form(e);
                AssignW(e, i - 2, [&] { return prev() + " of " + w(); });
                StepBack(e, 2);
                SetCode(e, i, code::Consumed);
                ClearTag(e, i);
                return Leave();
            }
        }
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_4
