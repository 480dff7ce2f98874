// First run, up to the word-choice block: "jopa" + a number, "l\xE4hell\xE4" after a genitive, code
// and tag repairs after "been" and a past verb, the base-form verb with "to", the simple past, the
// essive as an "as" phrase, the progressive with "is"/"are" (a state verb's simple present) and
// the negations built from a negation word earlier in the sentence, "and" between phrases and
// genitives.
#include "rules/fi_en/chain/stage_4/stage_4.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_4 {

using namespace std::literals;

namespace {

using namespace fien_rules;

constexpr WordList kQuestionWords = " what where when why which ";

/// The Finnish essive: the source word is its entry + "na" or "n\xE4".
bool IsEssive(const Engine& e) {
    return e.CurrentSourceWord == e.CurrentEntryKey + "na" ||
           e.CurrentSourceWord == e.CurrentEntryKey + "n\xE4";
}

/// "as" + the article the article choice gives + the word; an empty article leaves two blanks.
void AsPhrase(Engine& e, Locals& v) {
    int slot = e.TargetIndex;
    Choose_Article_For_Slot(e, slot, v.Article);
    SetTgt(e, e.TargetIndex, "as " + v.Article + " " + e.TargetWords.get(e.TargetIndex));
}

} // namespace

Flow Run_1a_Verb_Forms_Essives_And_Progressives(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const std::string& csw = e.CurrentSourceWord;

    // "jopa" + a number: "even 5", the number taken along.
    if (w() == "even" && csw == "jopa" && Val(Src(e, j + 2)) > 0 && EndsInDigit(Src(e, j + 2))) {
        set(w() + " " + Src(e, j + 2));
        MoveOn(e, 2);
        SetTag(e, i, tag::Numeral);
        return Emit(e, code::Adjective);
    }
    // "l\xE4hell\xE4" after a genitive: "near the X".
    if (LastCodeIs(e, code::Noun) && w() == "near" && csw == "l\xE4hell\xE4" &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        AssignW(e, i - 2, [&] { return "near the " + prev(); });
        StepBack(e, 2);
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // "been" after a prepositional phrase is a participle.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && g() == 0 &&
        e.PendingWord.empty() &&
        holds([&] { return (TagPair(e, i - 4) == Seq<tag::Prepositional, tag::None>)&(prev() == "been"); })) {
        SetTagPair(e, i - 4, Seq<tag::Prepositional, tag::PastParticiple>);
        SetCode(e, i - 2, code::Verb);
    }
    // A lower-case genitive after a past verb, before a name: "the".
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        BeginsUpper(Src(e, j)) && holds([&] {
            return (TagPair(e, i - 4) == Seq<tag::SimplePast, tag::Genitive>)&BeginsLower(prev());
        })) {
        AssignW(e, i - 2, [&] { return "the " + prev(); });
        SetCode(e, i - 2, code::Consumed);
    }
    // A verb in its base form after a noun: the infinitive with "to".
    if (LastCodeIs(e, code::Noun) && !e.PreviousPendingWord.empty() && e.WordClass == cls::Verb &&
        e.CurrentEntryKey == Src(e, j) && !InWords<" ee ii oo uu ">(LastChars(csw, 2))) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // The simple past, when the sentence holds no negation.
    if (e.PendingWord.empty() && !HasCode(e, code::Negation) && e.WordClass == cls::Verb && e.Tense == 1) {
        Make_Past_Form(e);
        SetTag(e, i, tag::SimplePast);
        return Emit(e, code::Verb);
    }
    // An essive after a genitive: joined to it as an "as" phrase.
    if (LastCodeIs(e, code::Noun) && e.PreviousPendingWord.empty() && IsEssive(e) &&
        holds([&] { return G(e, i - 2) > 0; })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        AsPhrase(e, v);
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // The essive: "as a teacher". Right after a form of "be" it is the complement itself ("H\xE4n
    // on l\xE4\xE4k\xE4rin\xE4.": "He is a doctor.").
    if (IsEssive(e)) {
        Fix_Target_Case_And_Number(e);
        if (i > 2 && (e.PendingWord.empty() || e.PendingWord == "as") &&
            holds([&] { return InWords<" is are was were be been am ">(LastWordOf(Tgt(e, i - 2))); })) {
            Choose_Article_For_Role(e, i, NounRole::Complement, v.Article);
            if (!v.Article.empty()) SetTgt(e, i, v.Article + " " + e.TargetWords.get(i));
            return Emit(e, code::Consumed);
        }
        AsPhrase(e, v);
        return Emit(e, code::Consumed);
    }
    // The progressive: "is"/"are" + the -ing form, "is not" with a negation earlier.
    v.Mode = 0;
    if (LastCodeIs(e, code::Noun) && InWords<" massa m\xE4ss\xE4 ">(LastChars(csw, 5)) &&
        EndsWith(w(), "ing") && PositionOf(w(), ' ') == 0 && e.WordClass == cls::Adverbial)
        v.Mode = 1;
    if (LastCodeIs(e, code::Noun) && e.PreviousPendingWord.empty() && e.Tense == 0 &&
        e.WordClass == cls::Verb && e.BaseFormVerbFlag == 1)
        v.Mode = 2;
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 0 && e.BaseFormVerbFlag == 1 &&
        e.PreviousPendingWord.empty() && holds([&] { return InWordsLower<kQuestionWords>(prev()); }))
        v.Mode = 2;
    if (e.PendingWord.empty() && e.WordClass == cls::Verb && e.PluralFlag > 0) v.Mode = 2;
    // A perfect or modal group joined into one token ("may be", "have been") is finite already.
    if (v.Mode == 2 && FiniteVerbGroup(w())) v.Mode = 0;
    // A state verb names no action going on, nor does a habitual present: the simple present
    // ("lives", "does not know", "speaks English well").
    if (v.Mode == 2 && (IsStateVerb(w()) || HabitualPresent(e))) {
        v.NegationPos = FirstCode(e, code::Negation);
        if (v.NegationPos > 0) {
            set((e.SubjectPlural == 0 ? "does not " : "do not ") + w());
            ConsumeSlot(e, v.NegationPos);
        } else if (e.SubjectPlural == 0) {
            Make_Plural_Form(e);
        }
        return Emit(e, code::Verb);
    }
    if (v.Mode > 0) {
        if (v.Mode == 2) {
            e.IngFlag = 1;
            Make_Ing_Form(e);
            e.IngFlag = 0;
        }
        v.JoiningText = e.SubjectPlural == 0 ? "is " : "are ";
        v.NegationPos = FirstCode(e, code::Negation);
        if (v.NegationPos > 0) {
            v.JoiningText += "not ";
            ConsumeSlot(e, v.NegationPos);
        }
        set(v.JoiningText + w());
        return Emit(e, code::Verb);
    }
    // A pending "is" before a perfect, after a plural subject: "are".
    if (LastCodeIs(e, code::Noun) && e.PendingWord == "is" && e.WordClass == cls::Verb && e.Tense == 2 &&
        e.SubjectPlural > 0)
        e.PendingWord = "are";
    // A verb in its base form after a genitive: the infinitive with "to".
    if (LastCodeIs(e, code::Noun) && e.CurrentSourceWord == e.CurrentEntryKey && e.WordClass == cls::Verb &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // A past participle after a prepositional phrase or an untagged word.
    if (LastCodeIs(e, code::Noun) && e.PendingWord.empty() && e.WordClass == cls::Verb && e.Tense == 2 &&
        holds([&] { return (Tag(e, i - 2) == tag::Prepositional) | (Tag(e, i - 2) == tag::None); })) {
        Make_Past_Form(e);
        SetTag(e, i, tag::PastParticiple);
        return Emit(e, code::Verb);
    }
    // A year after a numeral before a noun is no numeral any more.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty() &&
        holds([&] { return (Tag(e, i - 2) == tag::Numeral) & (InStr(prev(), "year") > 0); }))
        ClearTag(e, i - 2);
    // Two prepositional phrases with the same preposition joined with "and".
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && g() == 0 &&
        !e.PendingWord.empty()) {
        v.Length = Len(e.PendingWord) + 1;
        if (holds([&] {
                return (TagPair(e, i - 4) == Seq<tag::Prepositional, tag::None>)&(prev() == "and") &
                       (LCase(Left(w(), v.Length)) == e.PendingWord + " ");
            })) {
            Fix_Target_Case_And_Number(e);
            AssignW(e, i - 4, [&] { return Tgt(e, i - 4) + " and " + w(); });
            StepBack(e, 4);
            DropCodes(e);
            return Leave();
        }
    }
    // Two genitives joined with "and".
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return (TagPair(e, i - 4) == Seq<tag::Genitive, tag::None>)&(prev() == "and"); })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 4, [&] { return Tgt(e, i - 4) + " and " + w(); });
        StepBack(e, 4);
        DropCodes(e);
        return Leave();
    }
    // "latausta" after a number: downloads.
    if (w() == "loading" && Src(e, j) == "latausta" && i > 2 &&
        holds([&] { return Val(Src(e, j - 2)) > 0; })) {
        set("download");
        e.PluralFlag = 1;
        e.WordClass = cls::Noun;
    }
    // "does not consider" before a verb: "should not" + the verb.
    if (e.PendingWord.empty() && i > 2 && e.WordClass == cls::Verb && e.Tense == 0 &&
        holds([&] { return prev() == "does not consider"; })) {
        SetTgt(e, i - 2, "should not " + w());
        StepBack(e, 2);
        return Leave();
    }
    // A pending "is"/"are" + a negation earlier + a participle: "is not" + the participle.
    v.NegationPos = FirstCode(e, code::Negation);
    if (InWords<" is are ">(e.PendingWord) && v.NegationPos > 0 && e.WordClass == cls::Verb && e.Tense == 2) {
        Make_Past_Form(e);
        set(e.PendingWord + " not " + w());
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        ConsumeSlot(e, v.NegationPos);
        return Leave();
    }
    // A negated passive: "is not", "are not", "have not" + the participle.
    if (LastCodeIs(e, code::Noun) && v.NegationPos > 0 && e.WordClass == cls::Verb && e.Tense == 3) {
        v.JoiningText = e.SubjectPlural == 0 ? "is not " : "are not ";
        if (StartsWith(w(), "be ")) v.JoiningText = "have not ";
        Make_Past_Form(e);
        set(v.JoiningText + w());
        EmitCode(e, code::Verb);
        ConsumeSlot(e, v.NegationPos);
        return Leave();
    }
    // A verb after "not" is complete.
    if (e.PendingWord.empty() && i > 2 && e.WordClass == cls::Verb && e.Tense == 0 &&
        holds([&] { return LastChars(prev(), 4) == " not"sv; }))
        return Emit(e, code::Verb);
    return Flow::GoOn;
}

} // namespace ombrix::stage_4
