// Second block: participle phrases and nouns in -minen handed to the phrase builders,
// prepositional phrases (the preposition heading the slot kept as the pending word, the phrase
// attached, the pending preposition put in front with or without an article, "has"/"had" after a
// word in -lla/-llä), passives with "is"/"are" and "was"/"were", "to" before an infinitive,
// genitive and adjective joins into the slot before, code repairs of the previous slot, and word
// senses keyed on the English and the Finnish word ("well over" for "reilu", "free", "year 1990").
#include "rules/fi_en/chain/stage_1/state.h"
#include "rules/fi_en/chain/stage_3/stage_3.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_3 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// Finnish words before a noun that make one phrase with it ("koko", "viime", "oma" ...).
constexpr WordList kPhraseOpeners =
    " kaikki kauan liian oma niin n\xE4in ensi eri viime koko melko oma ";

} // namespace

Flow Participles_Prepositions_And_Passives(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto j = [&] { return e.SourceIndex; };
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto tag_before = [&](std::string_view tag) { return holds([&] { return Tag(e, i - 2) == tag; }); };
    const std::string& csw = e.CurrentSourceWord;
    const std::string& key = e.CurrentEntryKey;

    // A noun before punctuation after a verb after a noun: a participle phrase?
    if (e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 && Src(e, j() + 1) != " " &&
        (CodesEndIn(e, Seq<code::Noun, code::Verb>) ||
         CodesEndIn(e, Seq<code::Noun, code::Verb, code::Adjective>))) {
        Restructure_Participle_Phrase(e, v.FiredFlag);
        if (v.FiredFlag > 0) return Leave();
    }
    // A capitalised word before: the subject is singular again.
    if (j() > 3 && e.SubjectPlural > 0 && BeginsUpper(Src(e, j() - 2))) e.SubjectPlural = 0;
    // "reilu" before a number: "well over" the number, which is consumed.
    if (LowerCaseIs(w(), "fair") && LowerCaseIs(FirstChars(csw, 5), "reilu") && Val(Src(e, j() + 2)) > 0 &&
        EndsInDigit(Src(e, j() + 2))) {
        set("well over " + Src(e, j() + 2));
        MoveOn(e, 2);
        EmitCode(e, code::Adjective);
        SetTag(e, i, tag::Numeral);
        return Leave();
    }
    // "ilmaista" after a verb: "free".
    if (LastCodeIs(e, code::Verb) && csw == "ilmaista") {
        set("free");
        e.WordClass = cls::Adjective;
    }
    // "is" after a plural subject.
    if (LastCodeIs(e, code::Noun) && StartsWith(w(), "is ") && e.SubjectPlural > 0)
        set(ReplaceWords(w(), "is ", "are "));
    // A passive after a pronoun: "is" or, after an object pronoun, "are" and the participle.
    if (LastCodeIs(e, code::Pronoun) && e.WordClass == cls::Verb && e.Tense == 2 && g() == 0 &&
        e.PendingWord.empty()) {
        v.AuxText = "is";
        if (holds([&] { return InWords<" sinua minua meit\xE4 heit\xE4 ">(Src(e, j() - 2)); }))
            v.AuxText = "are";
        Make_Past_Form(e);
        set(v.AuxText + " " + w());
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    // "to have" after a past verb is consumed.
    if (LastCodeIs(e, code::Verb) && e.PreviousTense > 0 && StartsWith(w(), "to have "))
        return Emit(e, code::Consumed);
    // A participle in -ttu/-tty before a noun with its preposition.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        holds([&] { return InWords<" ttu tty ">(LastChars(Src(e, j() - 2), 3)); })) {
        SetCode(e, i - 2, code::Verb);
        SetTag(e, i - 2, tag::PastParticiple);
    }
    // An adjective with its preposition after a genitive joins it and goes on as the word.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && !e.PendingWord.empty() &&
        tag_before(tag::Genitive) && i > 2) {
        JoinIntoPrevious(e, " ");
        DropCodes(e);
    }
    // A genitive after "X and": the "and" phrase is a genitive too.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return EndsWith(prev(), " and"); }))
        SetTag(e, i - 2, tag::Genitive);
    // An infinitive after an -ing form: "to".
    if (LastCodeIs(e, code::Verb) && e.WordClass == cls::Verb && key == csw &&
        holds([&] { return EndsWith(prev(), "ing"); })) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // "X- ja Y": "X and"; "ja" is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && Src(e, j() + 1) == "- " &&
        Src(e, j() + 2) == "ja") {
        set(w() + " and");
        MoveOn(e, 2);
        return Emit(e, code::Noun);
    }
    // A number after a genitive joins it.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && e.PendingWord.empty() && g() == 0 &&
        Val(w()) > 0 && tag_before(tag::Genitive)) {
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    // A genitive adjective after "already".
    if (i > 2 && e.WordClass == cls::Adjective && g() > 0 && prev() == "already") {
        EmitCode(e, code::Adjective);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // Two "to be" phrases: the second one's rest joins the first.
    if (i > 2 && e.WordClass == cls::Other && StartsWith(w(), "to be ") && StartsWith(prev(), "to be ")) {
        Detach_Leading_Preposition(e);
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    // Where does the first word of the slot end?
    v.BlankPos = PositionOf(w(), ' ');
    // A preposition heading the word: kept as the pending word, or the phrase attached.
    if (e.WordClass == cls::Other && v.BlankPos > 0 && !StartsWith(w(), "to be ") &&
        !StartsWith(w(), "to have ")) {
        if (IsCasePreposition(e, Left(w(), v.BlankPos - 1)) && LastCodeIs(e, code::Consumed) &&
            holds([&] { return !InWords<" and or ">(prev()); })) {
            EmitCode(e, code::Noun);
            SetTag(e, i, tag::Prepositional);
            e.PendingWord = Left(w(), v.BlankPos - 1);
            return Leave();
        }
        Attach_Preposition_Phrase(e, v.FiredFlag);
        if (v.FiredFlag == 0 && !e.PendingWord.empty() && e.PendingWord == e.PreviousPendingWord) {
            Fix_Target_Case_And_Number(e);
            JoinIntoPrevious(e, e.TargetWords.get(i - 1));
            return Leave();
        }
        if (v.FiredFlag > 0) return Leave();
    }
    // A word in -lla/-llä before "on"/"oli": "has"/"had" (the verb stays the next word).
    if (Src(e, j() + 1) == " " && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        InWords<" at on with in ">(e.PendingWord) && InWords<" lla ll\xE4 ">(LastChars(csw, 3))) {
        if (Src(e, j() + 2) == "on") {
            Fix_Target_Case_And_Number(e);
            set(w() + " has");
            return Emit(e, code::Consumed);
        }
        if (Src(e, j() + 2) == "oli") {
            Fix_Target_Case_And_Number(e);
            set(w() + " had");
            return Emit(e, code::Consumed);
        }
    }
    // A noun in -minen after a genitive: its preposition in front, a phrase word.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        EndsWith(key, "minen") && EndsWith(w(), "ing") && tag_before(tag::Genitive)) {
        set(e.PendingWord + " " + w());
        e.PendingWord.clear();
        e.WordClass = cls::Phrase;
    }
    // A past participle after "was"/"were": the passive, in the subject's number.
    if (e.WordClass == cls::Verb && e.Tense == 2 && InWords<" was were ">(e.PendingWord) &&
        !HasCode(e, code::Negation)) {
        e.PendingWord = e.SubjectPlural == 0 ? "was" : "were";
        // A partitive personal pronoun just before it is the passive's person: its slot takes
        // the subject form, and "was"/"were" agrees with that.
        Make_Pronoun_Passive_Subject(e, true);
        Make_Past_Form(e);
        set(e.PendingWord + " " + w());
        SetTag(e, i, tag::PastParticiple);
        return Emit(e, code::Verb);
    }
    // An inessive in -sessa after a genitive: "in the" genitive and the noun.
    if (LastCodeIs(e, code::Noun) && e.PendingWord == "in" &&
        InWords<" sessa sess\xE4 ">(LastChars(Src(e, j()), 5)) && tag_before(tag::Genitive)) {
        TakeIntoSlot(e, i - 2, e.PendingWord + " the " + prev() + " " + w());
        ClearTag(e, i);
        return Leave();
    }
    // A word in -minen after a noun with its preposition goes before it.
    if (LastCodeIs(e, code::Noun) && !e.PreviousPendingWord.empty() && EndsWith(Src(e, j()), "minen")) {
        TakeIntoSlot(e, i - 2, w() + " " + prev());
        ClearTag(e, i);
        return Leave();
    }
    // A noun with the same preposition as the adjective before: one phrase, a noun.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        e.PendingWord == e.PreviousPendingWord) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // An adjective with a preposition of its own after one with another: joined with it.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && !e.PendingWord.empty() &&
        !e.PreviousPendingWord.empty() && e.PendingWord != e.PreviousPendingWord) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " " + e.PendingWord + " ");
        return Leave();
    }
    // A genitive after a verb: an adjective, or a noun.
    if (LastCodeIs(e, code::Verb) && e.WordClass == cls::Adjective && g() > 0) {
        EmitCode(e, code::Adjective);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && g() > 0) {
        Fix_Target_Case_And_Number(e);
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // A noun after "koko", "viime", "oma" ...: one phrase with the word before, going on.
    if (e.WordClass < cls::Verb && j() > 2 && i > 2 && PositionOf(w(), ' ') == 0 && e.LookupClass != 4 &&
        InWordsLower<kPhraseOpeners>(Src(e, j() - 2))) {
        Merge(e);
        SetG(e, i, e.GenitiveMarks.get(i + 2));
    }
    // A capitalised noun after a lower-case one with the same preposition: the one before is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        e.PendingWord == e.PreviousPendingWord &&
        holds([&] { return BeginsLower(Src(e, j() - 2)) & BeginsUpper(Src(e, j())); }))
        SetCode(e, i - 2, code::Consumed);
    // The pending preposition after a negation: with "the" before a lower-case word.
    if (LastCodeIs(e, code::Negation) && e.WordClass < cls::Verb && !e.PendingWord.empty()) {
        v.AuxText = BeginsLower(Src(e, j())) ? " the " : " ";
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + v.AuxText + w());
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // The pending preposition after a consumed slot: with the article ("a" at a first mention).
    // A name (a capital letter first) takes none, whether it is mentioned for the first time or not.
    // After the object of a verb of putting, two words back, an allative is the surface: "on".
    if (LastCodeIs(e, code::Consumed) && e.WordClass < cls::Verb && !e.PendingWord.empty()) {
        OnAfterObjectOfPutting(e);
        if (Stage1(e).FirstMentionFlag == 1)
            Choose_Article_For_Slot(e, e.TargetIndex, v.ArticleText);
        else
            v.ArticleText = BeginsLower(w()) ? "the" : "";
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + " " + v.ArticleText + " " + w());
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // "to" pending after a "to" verb: that verb is consumed.
    if (LastCodeIs(e, code::Verb) && e.PendingWord == "to" &&
        holds([&] { return StartsWith(prev(), "to "); }))
        SetCode(e, i - 2, code::Consumed);
    // A noun after "eri", "viime", "koko" and its adjective: one phrase, going on.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && i > 2 &&
        holds([&] { return InWordsLower<" eri viime koko ">(Src(e, j() - 2)); })) {
        Merge(e);
        if (e.GenitiveMarks.get(i + 2) > 0) SetG(e, i, 1);
    }
    // An adjective after a genitive after "was"/"were": the genitive is a noun.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass == cls::Adjective &&
        !e.PendingWord.empty()) {
        if (holds([&] { return StartsWith(Tgt(e, i - 4), "was ") & (Tag(e, i - 2) == tag::Genitive); }))
            SetCode(e, i - 2, code::Noun);
        if (holds([&] { return StartsWith(Tgt(e, i - 4), "were ") & (Tag(e, i - 2) == tag::Genitive); }))
            SetCode(e, i - 2, code::Noun);
    }
    // The previous word repeated in the source before: the adjective slot is consumed.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && !e.PendingWord.empty()) {
        if (holds([&] { return Src(e, j() - 2) == e.PreviousEntryKey; })) SetCode(e, i - 2, code::Consumed);
        if (holds([&] { return Src(e, j() - 4) == e.PreviousEntryKey; })) SetCode(e, i - 2, code::Consumed);
    }
    // "vaikuttaa" takes no "from".
    if (i > 2 && e.PendingWord == "from" && holds([&] { return Src(e, j() - 2) == "vaikuttaa"; }))
        e.PendingWord.clear();
    // A noun in -minen rendered by an -ing form: an "of the" phrase?
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && EndsWith(key, "minen") &&
        EndsWith(w(), "ing")) {
        Build_Of_The_Phrase(e, v.FiredFlag);
        if (v.FiredFlag > 0) return Leave();
    }
    if (i > 2) {
        // "its" + "in order to": "in order to ... it".
        if (StartsWith(w(), "in order to ") && prev() == "its") {
            SetTgt(e, i - 2, w() + " it");
            i -= 2;
            SetCode(e, i, code::Consumed);
            return Leave();
        }
        // A noun after a number is counted: the number is a numeral.
        if (LastCodeIs(e, code::Noun) && j() > 2 && holds([&] { return Val(Src(e, j() - 2)) > 0; }))
            SetCode(e, i - 2, code::Adjective);
        // "year" and a year number: "the year 1990".
        if (Val(w()) > 1000 && EndsWith(prev(), " year") && Len(w()) == 4) {
            JoinIntoPrevious(e, " ");
            return Leave();
        }
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_3
