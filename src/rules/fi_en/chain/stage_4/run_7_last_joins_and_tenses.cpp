// Seventh run: the last joins (a number and a noun, a comparative with "than", genitive chains,
// two "to be" phrases), codes of earlier words mended, a few English words chosen by context
// ("should", "is burning", "is promising", "fell", "until"), "is" before an -ing form, the
// third-person form, and the perfect after a word ending in "be" or "have".
#include "rules/fi_en/chain/stage_4/stage_4.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_4 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// The genitive joined to the word before it: one genitive noun, coded "01".
Flow GenitiveJoined(Engine& e, std::string_view joint) {
    Fix_Target_Case_And_Number(e);
    const int i = e.TargetIndex;
    AssignW(e, i - 2, [&] { return Tgt(e, i - 2) + std::string(joint) + e.TargetWords.get(i); });
    StepBack(e, 2);
    SetCode(e, e.TargetIndex, code::Noun);
    SetTag(e, e.TargetIndex, tag::Genitive);
    return Flow::Leave;
}

/// "is" + the -ing form of the verb; a state verb, which names no action going on, takes the
/// simple present ("which owns"), and so does a habitual present ("which often reads").
Flow Progressive(Engine& e) {
    if (IsStateVerb(e.TargetWords.get(e.TargetIndex)) || HabitualPresent(e)) {
        Make_Plural_Form(e);
        return Emit(e, code::Verb);
    }
    e.IngFlag = 1;
    Make_Ing_Form(e);
    SetTgt(e, e.TargetIndex, "is " + e.TargetWords.get(e.TargetIndex));
    return Emit(e, code::Verb);
}

} // namespace

Flow Run_7_Last_Joins_And_Tenses(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const std::string& csw = e.CurrentSourceWord;
    const std::string& cek = e.CurrentEntryKey;
    const auto base_form = [&] { return Src(e, j) == cek; };

    // A verbal noun in -miseen after a possessive: "for ...ing X".
    if (LastCodeIs(e, code::Noun) && EndsWith(Src(e, j), "miseen") && EndsWith(w(), "ing") &&
        e.PreviousPendingWord == e.Possessive) {
        AssignW(e, i - 2, [&] { return "for " + w() + " " + prev(); });
        StepBack(e, 2);
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A numeral before a genitive noun: joined with two blanks.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; }))
        return GenitiveJoined(e, "  ");
    // A comparative before the previous word: "bigger than X".
    if (LastCodeIs(e, code::Adjective) && EndsWith(cek, "mpi") && e.WordClass == cls::Adjective && g() == 0 &&
        e.PendingWord.empty() && holds([&] { return Tag(e, i - 2) == tag::None; })) {
        AssignW(e, i - 2, [&] { return w() + " than " + prev(); });
        StepBack(e, 2);
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A plural noun after an adjective: joined to it.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Noun && e.PluralFlag > 0 &&
        e.PendingWord.empty() && g() == 0) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return prev() + " " + w(); });
        StepBack(e, 2);
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // "be" + a participle after an auxiliary, with no negation: "been injured".
    v.NegationPos = FirstCode(e, code::Negation);
    if (v.NegationPos == 0 && LastCodeIs(e, code::Auxiliary) && e.WordClass == cls::Verb && e.Tense == 2 &&
        StartsWith(w(), "be ")) {
        set("been injured");
        if (holds([&] { return prev() == "is"; })) SetTgt(e, i - 2, "has");
        if (holds([&] { return prev() == "are"; })) SetTgt(e, i - 2, "have");
        SetTag(e, i, tag::PastParticiple);
        return Emit(e, code::Verb);
    }
    // A question with a question word and one noun: "does the", "do the", "did the".
    if (e.ClassCodes == Seq<code::Consumed, code::Noun> && e.WordClass == cls::Verb && e.Tense < 2 &&
        e.PendingWord.empty() && Src(e, e.SourceLast) == "?" &&
        InWordsLower<" what where when why how which ">(e.TargetWords.get(1))) {
        v.JoiningText = e.SubjectPlural == 0 ? "does the " : "do the ";
        if (e.Tense == 1) v.JoiningText = "did the ";
        AssignW(e, i - 2, [&] { return v.JoiningText + prev(); });
        return Emit(e, code::Verb);
    }
    // An adverb as the first word: its code alone.
    if (i == 1 && e.WordClass == cls::Adverbial) {
        e.ClassCodes = code::Consumed;
        return Leave();
    }
    // An auxiliary before a comma is consumed.
    v.Position = FirstCode(e, code::Auxiliary);
    if (v.Position > 0 && Src(e, j + 1) == ", ") SetCode(e, v.Position, code::Consumed);
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; }))
        SetCode(e, i - 2, code::Noun);
    // "5 ja 6": one number phrase; a sentence that ends before the second number keeps "ja".
    if (Val(w()) > 0 && Src(e, j + 2) == "ja" && e.PendingWord.empty() && g() == 0 &&
        !Src(e, j + 4).empty() && EndsInDigit(Src(e, j + 4))) {
        set(w() + " and " + Src(e, j + 4));
        MoveOn(e, 4);
    }
    // Participle phrases: relative clauses and "by" phrases.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.PendingWord.empty() && e.WordClass < cls::Verb &&
        g() == 0) {
        if (holds([&] { return TagPair(e, i - 4) == Seq<tag::Prepositional, tag::PastParticiple>; })) {
            Restructure_Participle_Phrase(e, v.WordChoiceFlag);
            if (v.WordChoiceFlag > 0) return Leave();
        }
        if (holds([&] {
                return (TagPair(e, i - 4) == Seq<tag::Genitive, tag::PastParticiple>)&EndsWith(prev(), " by");
            })) {
            Restructure_Participle_Phrase(e, v.WordChoiceFlag);
            if (v.WordChoiceFlag > 0) return Leave();
        }
    }
    // The second part of a hyphenated coordination of genitives.
    if (LastCodeIs(e, code::Noun) && j > 4 && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return InWords<" ja tai ">(Src(e, j - 2)) & (Src(e, j - 3) == "- "); })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return prev() + " " + w(); });
        StepBack(e, 2);
        SetTag(e, i, tag::Genitive);
        SetG(e, i, 1);
        return Leave();
    }
    // A verb after "must not" is complete.
    if (e.PendingWord.empty() && i > 2 && e.WordClass == cls::Verb && e.Tense == 0 &&
        holds([&] { return prev() == "must not"; }))
        return Emit(e, code::Verb);
    // "pit\xE4\xE4", "saatetaan" before a verb in its base form: "should".
    if (base_form() && PositionOf(w(), ' ') == 0 && i > 2 && e.WordClass == cls::Verb) {
        if (holds([&] { return Src(e, j - 2) == "pit\xE4\xE4"; })) SetTgt(e, i - 2, "should");
        if (holds([&] { return Src(e, j - 2) == "saatetaan"; })) SetTgt(e, i - 2, "should");
    }
    // Month and day names: the capital, and the day number after them.
    if (IsMonthOrDayName(e, w())) {
        std::string name = w();
        Raise(name, 1);
        set(std::move(name));
        if (Val(Src(e, j + 2)) > 0 && j + 2 < e.SourceLast) {
            set(w() + " " + Src(e, j + 2));
            MoveOn(e, 2);
        }
    }
    // "sit\xE4" + a verb in its base form: the verb before "it".
    if (base_form() && i > 2 && e.WordClass == cls::Verb &&
        holds([&] { return (prev() == "it") & (Src(e, j - 2) == "sit\xE4"); })) {
        SetTgt(e, i - 2, w() + " it");
        StepBack(e, 2);
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // Code repairs of earlier words.
    if (CodesEndIn(e, Seq<code::Consumed, code::Noun>) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        BeginsUpper(Src(e, j)) &&
        holds([&] { return StartsWith(Tgt(e, i - 4), "is ") & BeginsUpper(prev()) & (G(e, i - 2) > 0); }))
        SetCode(e, i - 2, code::Consumed);
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 && BeginsLower(Src(e, j)) &&
        holds([&] { return Tag(e, i - 2) == tag::None; }))
        SetCode(e, i - 2, code::Consumed);
    if (LastCodeIs(e, code::Noun) && w() == "returns" && e.SubjectPlural == 0 && Src(e, j) == "palaa")
        set("is burning");
    // A noun after a word that ends in a digit: one genitive.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return EndsInDigit(prev()); }))
        return GenitiveJoined(e, " ");
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective) SetCode(e, i - 2, code::Consumed);
    // "N degree": "N degrees".
    if (LastCodeIs(e, code::Adjective) && w() == "degree" && e.PendingWord.empty()) {
        AssignW(e, i - 2, [&] { return prev() + " degrees"; });
        StepBack(e, 2);
        SetCode(e, i, code::Noun);
        SetG(e, i, e.GenitiveMarks.get(i + 2));
        return Leave();
    }
    // A held verb with a plural noun: "does" becomes "do".
    if (!e.HeldVerb.empty() && i > 2 && e.WordClass < cls::Verb && e.PluralFlag > 0 &&
        holds([&] { return LowerCaseIs(prev(), "does"); }))
        SetTgt(e, i - 2, "do");
    // A noun after a genitive with a held verb: "noun of X verb".
    if (LastCodeIs(e, code::Noun) && !e.HeldVerb.empty() && e.PendingWord.empty() &&
        e.WordClass < cls::Verb && g() == 0 && holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return w() + " of " + prev() + " " + e.HeldVerb; });
        e.HeldVerb.clear();
        e.HeldPhrase.clear();
        StepBack(e, 2);
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        holds([&] { return (Tag(e, i - 2) != tag::Genitive) & (Tag(e, i - 2) != tag::Prepositional); }))
        SetCode(e, i - 2, code::Consumed);
    // "lupaa" after a singular noun: "is promising".
    if (LastCodeIs(e, code::Noun) && w() == "permit" && e.SubjectPlural == 0 && Src(e, j) == "lupaa") {
        set("is promising");
        return Emit(e, code::Verb);
    }
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb &&
        holds([&] { return InStr(prev(), " of the ") > 0; }))
        SetCode(e, i - 2, code::Consumed);
    // A verb in its base form after a word in its base form: the progressive.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && base_form() && Src(e, j + 1) == " " &&
        e.HeldPhrase.empty() && !HasCode(e, code::Negation) &&
        holds([&] { return Src(e, j - 2) == e.PreviousEntryKey; }))
        return Progressive(e);
    // An adjective with a held preposition after a genitive: the genitive consumed, a comma before.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && !e.PendingWord.empty() &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        SetCode(e, i - 2, code::Consumed);
        SetTgt(e, i - 1, ", ");
    }
    // A verb in its base form before a mark: the third person.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && base_form() && Src(e, j + 1) != " " &&
        e.HeldPhrase.empty() && !HasCode(e, code::Negation)) {
        if (e.SubjectPlural == 0) {
            e.PluralFlag = 1;
            Make_Plural_Form(e);
        }
        return Emit(e, code::Verb);
    }
    // Two translatives: "to be X Y".
    if (e.PendingWord == "for" && EndsWith(Src(e, j), "ksi") && i > 2 && e.WordClass < cls::Verb &&
        holds([&] { return EndsWith(Src(e, j - 2), "ksi") & StartsWith(prev(), "to be "); })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    // Two "to be" phrases: one.
    if (StartsWith(w(), "to be ") && i > 2 && e.WordClass == cls::Other &&
        holds([&] { return StartsWith(prev(), "to be "); })) {
        set(ReplaceWords(w(), "to be the ", ""));
        set(ReplaceWords(w(), "to be ", ""));
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    // "which" or "who" + a verb in its base form: "which is ...ing".
    if (base_form() && i > 2 && e.WordClass == cls::Verb && holds([&] { return IsRelativePronoun(prev()); }))
        return Progressive(e);
    if (LastCodeIs(e, code::Noun) && w() == "calculated" && holds([&] { return Tag(e, i - 2) == tag::None; }))
        set("fell");
    // A number after a genitive and "and"/"or": the three joined.
    if (CodesEndIn(e, Seq<code::Adjective, code::Consumed>) && e.WordClass == cls::Adjective &&
        EndsWith(csw, "n") &&
        holds([&] { return InWords<" and or ">(prev()) & (Tag(e, i - 4) == tag::Genitive); })) {
        AssignW(e, i - 4, [&] { return Tgt(e, i - 4) + " " + prev() + " " + w(); });
        DropCodes(e);
        StepBack(e, 4);
        return Leave();
    }
    // An adjective in -man/-m\xE4n after a genitive: one genitive.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && e.PendingWord.empty() &&
        InWords<" man m\xE4n ">(LastChars(Src(e, j), 3)) &&
        holds([&] { return Tag(e, i - 4) == tag::Genitive; })) {
        GenitiveJoined(e, " ");
        SetG(e, i, 1);
        return Leave();
    }
    // A held verb placed after the noun before a word that is no noun.
    if (LastCodeIs(e, code::Noun) && e.WordClass > cls::ProperNoun && !e.HeldVerb.empty()) {
        AssignW(e, i - 2, [&] { return prev() + " " + e.HeldVerb; });
        e.HeldVerb.clear();
        e.HeldPhrase.clear();
        SetCode(e, i - 2, code::Consumed);
    }
    // "anything" before a noun: "any".
    if (e.PendingWord.empty() && i > 2 && e.WordClass < cls::Verb) {
        if (holds([&] { return prev() == "anything"; })) SetTgt(e, i - 2, "any");
        if (holds([&] { return prev() == "the anything"; })) SetTgt(e, i - 2, "any");
    }
    // A phrase of several Finnish words is an adverbial.
    if (e.WordClass == cls::Phrase && PositionOf(csw, ' ') > 0 && w() != "night between")
        e.WordClass = cls::Adverbial;
    // "At ... up to": "until ...".
    if (w() == "up to" && i > 2 && holds([&] { return StartsWith(prev(), "At "); })) {
        AssignW(e, i - 2, [&] { return ReplaceWords(prev(), "At ", "until "); });
        StepBack(e, 2);
        return Leave();
    }
    // "... year" + a number: the year taken along.
    if (EndsWith(w(), " year") && Src(e, j + 1) == " " && Val(Src(e, j + 2)) > 0) {
        set(w() + " " + Src(e, j + 2));
        MoveOn(e, 2);
    }
    // The perfect after a word ending in "be" or "have".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 0 && e.IngFlag == 0) {
        if (holds([&] { return EndsWith(prev(), " be"); })) e.Tense = 2;
        if (holds([&] { return EndsWith(prev(), " have"); })) e.Tense = 2;
        if (e.Tense == 2) {
            Make_Past_Form(e);
            SetTag(e, i, tag::PastParticiple);
            return Emit(e, code::Verb);
        }
    }
    if (base_form() && i > 2 && e.WordClass == cls::Verb && holds([&] { return EndsWith(prev(), " be"); }))
        e.Tense = 2;
    return Flow::GoOn;
}

} // namespace ombrix::stage_4
