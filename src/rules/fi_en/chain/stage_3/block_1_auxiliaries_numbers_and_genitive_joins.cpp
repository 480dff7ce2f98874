// First block: auxiliaries and tense marks ("will be", "is"/"are" for "be", "were", the perfect
// after " be"), numbers joined to a numeral or an approximator before them, a numeral or an
// adjective joined to its noun, genitive and possessive joins into the slot before, "has"/"had"
// after a capitalised word in -lla/-llä, participle phrases, and word senses keyed on the English
// and the Finnish word ("burn", "position", "since", "starting at", "to" after "way").
#include "rules/fi_en/chain/stage_3/stage_3.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_3 {

using namespace std::literals;

namespace {

using namespace fien_rules;

constexpr WordList kQuestionWords = " what where when why how ";
constexpr WordList kApproximators = " almost over under almost nearly ";

} // namespace

Flow Auxiliaries_Numbers_And_Genitive_Joins(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto j = [&] { return e.SourceIndex; };
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto tag_before = [&](std::string_view tag) { return holds([&] { return Tag(e, i - 2) == tag; }); };
    const std::string& csw = e.CurrentSourceWord;

    // A perfect after an adverb in -sti with "is" pending: "will be"; the adverb is consumed.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord == "is" &&
        holds([&] { return LastChars(Src(e, j() - 2), 3) == "sti"sv; })) {
        SetCode(e, i - 2, code::Consumed);
        e.PendingWord = "will be";
    }
    // "be" after a noun takes the subject's number: "is happy", "are happy".
    if (LastCodeIs(e, code::Noun) && !HasCode(e, code::Negation) && e.WordClass == cls::Verb &&
        e.Tense == 0 && e.PendingWord.empty() && StartsWith(w(), "be ")) {
        v.AuxText = e.SubjectPlural > 0 ? "are " : "is ";
        set(Replace(w(), "be ", v.AuxText));
        return Emit(e, code::Verb);
    }
    // A prepositional phrase after a genitive opening the sentence: "in the house of X".
    if (e.ClassCodes == code::Noun && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        Tag(e, 1) == tag::Genitive) {
        Fix_Target_Case_And_Number(e);
        TakeIntoSlot(e, i - 2, e.PendingWord + " the " + prev() + " " + w());
        SetTag(e, 1, tag::Prepositional);
        return Leave();
    }
    // "palaa" after a noun with its preposition is the verb "burn".
    if (LastCodeIs(e, code::Noun) && !e.PreviousPendingWord.empty() && w() == "bit" &&
        Src(e, j()) == "palaa") {
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
        set("burn");
    }
    // Two adessives in a row: the second "in" is "with".
    if (e.PreviousPendingWord == "with" && i > 2 && InWords<" lla ll\xE4 ">(LastChars(csw, 3)) && holds([&] {
            return StartsWith(w(), "in ") & InWords<" lla ll\xE4 ">(LastChars(Src(e, j() - 2), 3));
        }))
        set(ReplaceWords(w(), "in ", "with "));
    // Is the word a number?
    v.ScratchValue = 0;
    if (Val(w()) > 0 || IsNumberWord(e, w())) v.ScratchValue = 1;
    // A number after a numeral or an approximator: one numeral phrase, the separator kept.
    if (v.ScratchValue > 0 && i > 2 && g() == 0 && e.PendingWord.empty() &&
        holds([&] { return (Tag(e, i - 2) == tag::Numeral) | InWordsLower<kApproximators>(prev()); })) {
        JoinIntoPrevious(e, e.TargetWords.get(i - 1));
        SetCode(e, i, code::Adjective);
        SetTag(e, i, tag::Numeral);
        return Leave();
    }
    // A noun after a prepositional phrase and a present participle: noun, participle, phrase.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb && g() == 0 &&
        e.PendingWord.empty() &&
        holds([&] { return Mid(e.WordTags, i - 4, 4) == Seq<tag::Prepositional, tag::MovedPreposition>; })) {
        Fix_Target_Case_And_Number(e);
        TakeIntoSlot(e, i - 4, w() + " " + prev() + " " + Tgt(e, i - 4));
        DropCodes(e, 2);
        EmitCode(e, code::Consumed);
        SetTags(e, i, Seq<tag::None, tag::None>);
        return Leave();
    }
    // Two "to be" phrases: the second one's noun joins the first.
    if (StartsWith(w(), "to be ") && i > 2 && holds([&] { return StartsWith(prev(), "to be "); })) {
        set(Replace(w(), "to be the ", ""));
        set(Replace(w(), "to be ", ""));
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    // "is ...ing" before a noun is the verb of the clause.
    if (!LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && i > 2 &&
        holds([&] { return StartsWith(prev(), "is ") & EndsWith(prev(), "ing"); }))
        SetCode(e, i - 2, code::Verb);
    // "asema" after a genitive is a position.
    if (LastCodeIs(e, code::Noun) && w() == "station" && FirstChars(csw, 5) == "asema"sv &&
        tag_before(tag::Genitive))
        set("position");
    // An adverbial opening the sentence is complete; an adessive owner that the inflection
    // analysis has made "X has" takes the subject's article.
    if (i == 1 && e.WordClass == cls::Adverbial) {
        if (InWords<" lla ll\xE4 ">(LastChars(LCase(csw), 3)) && InWords<" has had hasn't ">(LastWordOf(w())))
            Put_Article_Before_First_Owner(e);
        return Emit(e, code::Consumed);
    }
    // A noun after a present participle and a noun: noun, participle, "the" and the first noun.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        g() == 0 &&
        holds([&] { return Mid(e.WordTags, i - 4, 4) == Seq<tag::None, tag::MovedPreposition>; })) {
        Fix_Target_Case_And_Number(e);
        TakeIntoSlot(e, i - 4, w() + " " + prev() + " the " + Tgt(e, i - 4));
        SetTags(e, i, Seq<tag::None, tag::None>);
        DropCodes(e, 2);
        return Emit(e, code::Consumed);
    }
    // "was" after a plural subject.
    if (LastCodeIs(e, code::Noun) && e.SubjectPlural > 0 && StartsWith(w(), "was "))
        set(Replace(w(), "was ", "were "));
    // A noun after a question word takes "the".
    if (e.PendingWord.empty() && e.WordClass < cls::Verb && i > 2 && g() == 0 &&
        holds([&] { return InWordsLower<kQuestionWords>(prev()); })) {
        Fix_Target_Case_And_Number(e);
        set("the " + w());
        return Emit(e, code::Noun);
    }
    // A capitalised word before "on"/"oli": a name, and an adessive possessor "has"/"had".
    if (BeginsUpper(Src(e, j())) && e.WordClass < cls::Verb && Src(e, j() + 1) == " ") {
        if (BeginsUpper(Src(e, j() + 2))) Handle_Proper_Name(e);
        if (InWords<" in on with ">(e.PendingWord) && InWords<" lla ll\xE4 ">(LastChars(Src(e, j()), 3))) {
            v.AuxText.clear();
            if (Src(e, j() + 2) == "on") v.AuxText = "has";
            if (Src(e, j() + 2) == "oli") v.AuxText = "had";
            if (!v.AuxText.empty()) {
                set(w() + " " + v.AuxText);
                MoveOn(e, 2);
                e.WordClass = cls::Adverbial;
            }
        }
    }
    // A verb in its dictionary form after "way": "the way to do".
    if (Src(e, j()) == e.CurrentEntryKey && e.WordClass == cls::Verb && i > 2 && e.Tense == 0 &&
        e.PendingWord.empty() && holds([&] { return EndsWith(prev(), "way") | EndsWith(prev(), "ways"); })) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // A genitive after a verb before a separator: "the".
    if (LastCodeIs(e, code::Verb) && g() > 0 && Src(e, j() + 1) != " ") set("the " + w());
    // A genitive after a genitive phrase: joined with its separator.
    if (LastCodeIs(e, code::Noun) && g() > 0 &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & (PositionOf(prev(), ' ') > 0); })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " " + e.TargetWords.get(i - 1));
        return Leave();
    }
    // "X- ja Y": Y joins "X and", and the joined phrase goes on as the word.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && j() > 4 &&
        holds([&] { return EndsWith(prev(), " and") & (Src(e, j() - 3) == "- "); }) && i > 2) {
        JoinIntoPrevious(e, " ");
        DropCodes(e);
        SetG(e, i, e.GenitiveMarks.get(i + 2));
    }
    // A passive participle after a noun with its preposition.
    if (LastCodeIs(e, code::Noun) && !e.PreviousPendingWord.empty() && e.WordClass == cls::Verb &&
        e.Tense == 3 && e.PendingWord.empty() && g() == 0) {
        Make_Past_Form(e);
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    // A noun after an adjective with the possessive pending: "the" genitive and the noun.
    if (LastCodeIs(e, code::Adjective) && e.PendingWord == e.Possessive && e.WordClass < cls::Verb &&
        tag_before(tag::Genitive)) {
        Fix_Target_Case_And_Number(e);
        TakeIntoSlot(e, i - 2, "the " + prev() + " " + w());
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // "alkaen" after "from": "since"; the word itself gives nothing.
    if (LastCodeIs(e, code::Noun) && csw == "alkaen" && e.PreviousPendingWord == "from") {
        AssignW(e, i - 2, [&] { return Replace(prev(), "from ", "since "); });
        i -= 2;
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // "alkaen" after a number: "starting at" it; the word itself gives nothing.
    if (w() == "while starting" && Src(e, j()) == "alkaen" && i > 2 &&
        holds([&] { return Val(prev()) > 0; })) {
        AssignW(e, i - 2, [&] { return "starting at " + prev(); });
        i -= 2;
        return Leave();
    }
    // "to have" after a noun with its preposition: a participle.
    if (LastCodeIs(e, code::Noun) && StartsWith(w(), "to have ") && !e.PreviousPendingWord.empty()) {
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    // A noun after a numeral: one noun phrase, which goes on as the word.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Adjective>) && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && g() == 0 && tag_before(tag::Numeral) && i > 2) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        DropCodes(e);
        ClearTag(e, i);
        e.WordClass = cls::Noun;
        SetG(e, i, 0);
    }
    // A phrase word after a genitive: the phrase, "the" and the genitive noun.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Noun>) && e.WordClass == cls::Phrase &&
        tag_before(tag::Genitive)) {
        TakeIntoSlot(e, i - 2, w() + " the " + prev());
        SetCode(e, i, code::Consumed);
        ClearTag(e, i);
        SetG(e, i, 0);
        return Leave();
    }
    // A noun after a verb after a noun: a participle phrase?
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        g() == 0) {
        Restructure_Participle_Phrase(e, v.FiredFlag);
        if (v.FiredFlag > 0) return Leave();
    }
    // An adjective or a numeral and its noun, the noun plural after a numeral.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0) {
        if (tag_before(tag::Numeral)) e.PluralFlag = 1;
        if (e.PluralFlag > 0) Make_Plural_Form(e);
        JoinIntoPrevious(e, " ");
        SetCode(e, i, code::Noun);
        ClearTag(e, i);
        return Leave();
    }
    // A noun after a noun, a verb and a noun behind a prepositional phrase: joined, then a
    // participle phrase?
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Noun>) && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && g() == 0 &&
        holds([&] { return Mid(e.WordTags, i - 6, 6) == Seq<tag::Prepositional, tag::None, tag::None>; }) &&
        i > 2) {
        Fix_Target_Case_And_Number(e);
        Merge(e);
        Restructure_Participle_Phrase(e, v.FiredFlag);
        if (v.FiredFlag > 0) return Leave();
    }
    // "and"/"or" between two nouns: one slot.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        g() == 0 && holds([&] {
            return InWords<" and or ">(prev()) & (Mid(e.WordTags, i - 4, 4) == Seq<tag::None, tag::None>);
        })) {
        Fix_Target_Case_And_Number(e);
        TakeIntoSlot(e, i - 4, Tgt(e, i - 4) + " " + prev() + " " + w());
        DropCodes(e);
        return Leave();
    }
    if (i > 2) {
        // "jotka" takes the plural "were".
        if (e.WordClass == cls::Verb && e.PendingWord == "was" &&
            holds([&] { return LowerCaseIs(Src(e, j() - 2), "jotka"); }))
            e.PendingWord = "were";
        // A verb after a slot ending in " do": the "do" goes.
        if (e.WordClass == cls::Verb && holds([&] { return EndsWith(prev(), " do"); }))
            AssignW(e, i - 2, [&] { return ReplaceWords(prev(), " do", ""); });
        // "still" after "is": "is still"; the word itself gives nothing.
        if (w() == "still" && holds([&] { return StartsWith(prev(), "is "); })) {
            AssignW(e, i - 2, [&] { return ReplaceWords(prev(), "is ", "is still "); });
            i -= 2;
            return Leave();
        }
    }
    // A perfect after " be" two words back: " have".
    if (i > 4 && e.WordClass == cls::Verb && e.Tense > 1 &&
        holds([&] { return EndsWith(Tgt(e, i - 4), " be"); }))
        AssignW(e, i - 4, [&] { return Replace(Tgt(e, i - 4), " be", " have"); });
    // A present verb after " be" is a perfect.
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 0 && holds([&] { return EndsWith(prev(), " be"); }))
        e.Tense = 2;
    return Flow::GoOn;
}

} // namespace ombrix::stage_3
