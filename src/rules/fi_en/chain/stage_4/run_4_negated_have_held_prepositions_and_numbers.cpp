// Fourth run, around nested block A. Before it: capitalised "Has"/"Have", "has" after a negation
// word as "does not have", "located", a noun + participle + noun group in one slot. After it:
// held prepositions placed before nouns with or without "the", codes mended after participles
// and genitives, the held preposition steered, words that share it joined, adverbs, degree words
// and quantities joined, a month with its day, "is"/"are" + a participle, numbers.
#include "rules/fi_en/chain/stage_4/stage_4.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_4 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// English degree and time words that go with the word after them.
constexpr WordList kDegreeWords = " extremely all almost over next already still also again after ";

/// "has"/"have" at the end of the slot after a negation word: the negated verb.
struct NegatedHave {
    std::string_view ends;
    std::string_view becomes;
};
constexpr NegatedHave kNegatedHaves[] = {{" has", " does not have"}, {" have", " do not have"}};

/// The held preposition and an article text before the current noun; the noun is a
/// prepositional phrase.
Flow HeldPrepositionBefore(Engine& e, const std::string& joint) {
    Fix_Target_Case_And_Number(e);
    SetTgt(e, e.TargetIndex, e.PendingWord + joint + e.TargetWords.get(e.TargetIndex));
    EmitCode(e, code::Noun);
    SetTag(e, e.TargetIndex, tag::Prepositional);
    return Flow::Leave;
}

/// The plain merge with the separator between, the previous slot keeping its code.
void MergeKeepingCode(Engine& e) {
    std::string separator;
    assign(separator, [&] { return Tgt(e, e.TargetIndex - 1); });
    JoinIntoPrevious(e, separator);
}

} // namespace

Flow Run_4a_Negated_Have_And_Noun_Groups(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };

    v.NegationPos = FirstCode(e, code::Negation);
    // A capitalised auxiliary at the end of the slot.
    if (EndsWith(w(), " Has")) set(Replace(w(), " Has", " has"));
    if (EndsWith(w(), " Have")) set(Replace(w(), " Have", " have"));
    // "on" after a negation word: "does not have", "do not have"; the negation consumed.
    for (const NegatedHave& r : kNegatedHaves) {
        if (EndsWith(w(), r.ends) && v.NegationPos > 0 && Src(e, j) == "on") {
            set(Replace(w(), r.ends, r.becomes));
            SetTgt(e, v.NegationPos, "");
            SetCode(e, v.NegationPos, code::Consumed);
            return Emit(e, code::Consumed);
        }
    }
    // "located" after a noun in a prepositional phrase.
    if (LastCodeIs(e, code::Noun) && w() == "located" && e.WordClass == cls::Adjective &&
        holds([&] { return Tag(e, i - 2) == tag::Prepositional; })) {
        SetTag(e, i, tag::MovedPreposition);
        return Emit(e, code::Adjective);
    }
    // Noun + present participle + noun: "noun participle the noun" in one slot.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb &&
        e.GenitiveMarks.get(i) == 0 && e.PendingWord.empty() && BeginsLower(Src(e, j + 2)) &&
        holds([&] { return (Tag(e, i - 2) == tag::MovedPreposition) & (Tag(e, i - 4) != tag::Genitive); })) {
        if (holds([&] { return PositionOf(Tgt(e, i - 4), ' ') == 0; }))
            AssignW(e, i - 4, [&] { return "the " + Tgt(e, i - 4); });
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 4, [&] { return w() + " " + prev() + " " + Tgt(e, i - 4); });
        StepBack(e, 4);
        DropCodes(e, 2);
        EmitCode(e, code::Consumed);
        SetTagPair(e, i, Seq<tag::None, tag::None>);
        CommaAfterWord(e);
        if (e.PluralFlag > 0) SetTag(e, i, tag::PluralAfterOf);
        return Leave();
    }
    return Flow::GoOn;
}

Flow Run_4b_Held_Prepositions_Quantities_And_Numbers(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto held = [&] { return !e.PendingWord.empty(); };
    const auto shared = [&] { return held() && e.PendingWord == e.PreviousPendingWord; };
    const auto article_before = [&](bool capital) {
        return capital ? std::string(" ") : std::string(" the ");
    };

    // "from X" followed by "to Y": one phrase.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord == "to" &&
        e.PreviousPendingWord == "from") {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return prev() + " " + e.PendingWord + " " + w(); });
        StepBack(e, 2);
        return Leave();
    }
    // The held preposition before a noun after an untagged word that is no genitive. An allative
    // after the object of a verb of putting is the surface the thing goes on: "on", not "to".
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && held() &&
        IsCasePreposition(e, e.PendingWord)) {
        v.JoiningText = article_before(BeginsUpper(Src(e, j)));
        if (holds([&] { return (Tag(e, i - 2) == tag::None) & (G(e, i - 2) == 0); })) {
            OnAfterObjectOfPutting(e);
            return HeldPrepositionBefore(e, v.JoiningText);
        }
    }
    // Codes of earlier words after a participle.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb &&
        holds([&] { return Tag(e, i - 2) == tag::PastParticiple; }))
        SetCode(e, i - 2, code::Verb);
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && held() &&
        holds([&] { return TagPair(e, i - 4) == Seq<tag::PastParticiple, tag::Genitive>; }))
        SetCode(e, i - 4, code::Consumed);
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Noun>) && e.WordClass < cls::Verb && held() &&
        holds([&] { return TagPair(e, i - 4) == Seq<tag::SimplePast, tag::Genitive>; }))
        SetCode(e, i - 4, code::Consumed);
    // The held preposition steered by the words around it.
    if (i > 2 && e.PendingWord == "for" && holds([&] { return StartsWith(prev(), "to be "); }))
        e.PendingWord = "to be";
    if (e.PreviousPendingWord == "with" && e.PendingWord == "on") e.PendingWord = "with";
    // An adjective and a noun under the same held preposition: one noun.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && shared()) {
        Fix_Target_Case_And_Number(e);
        MergeKeepingCode(e);
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // The held preposition before a noun after a consumed word.
    if (e.WordClass < cls::Verb && LastCodeIs(e, code::Consumed) && held()) {
        v.JoiningText = article_before(BeginsUpper(Src(e, j)));
        return HeldPrepositionBefore(e, v.JoiningText);
    }
    // Two nouns under one held preposition that differ in capitals: the first is consumed.
    if (LastCodeIs(e, code::Noun) && shared() && holds([&] { return BeginsUpper(Src(e, j - 2)); }) &&
        BeginsLower(Src(e, j)))
        SetCode(e, i - 2, code::Consumed);
    if (LastCodeIs(e, code::Adjective) && e.PendingWord == "on" &&
        holds([&] { return StartsWith(prev(), "with "); }))
        e.PendingWord = "with";
    // An adverb in -sti before an adjective: joined to it.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && held() &&
        holds([&] { return EndsWith(prev(), "ly") & EndsWith(Src(e, j - 2), "sti"); })) {
        JoinIntoPrevious(e, " ");
        DropCodes(e);
    }
    // A word with a possessive suffix before another held preposition is a genitive.
    if (LastCodeIs(e, code::Noun) && !e.PreviousPendingWord.empty() && held() && e.WordClass < cls::Verb &&
        e.PendingWord != e.PreviousPendingWord &&
        holds([&] { return InWords<" nsa ns\xE4 ">(LastChars(Src(e, j - 2), 3)); }))
        SetTag(e, i - 2, tag::Genitive);
    // A word before a dash: joined to the adjective before it.
    if (LastCodeIs(e, code::Adjective) && e.PendingWord.empty() && e.WordClass < cls::Verb && g() == 0 &&
        Src(e, j + 1) == " -") {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    // "to be" moved before a degree word.
    if (i > 2 && StartsWith(w(), "to be ") && EndsWith(w(), "ing") && holds([&] {
            return InList(" extremely all almost over next already still also again after yet under above ",
                          LCase(prev()));
        })) {
        AssignW(e, i - 2, [&] { return "to be " + prev(); });
        set(Replace(w(), "to be ", ""));
        return Emit(e, code::Consumed);
    }
    // Degree and time words before a noun with a held preposition: its genitive.
    if (i > 2 && e.WordClass < cls::Verb && held() && holds([&] {
            return InList(" after before extremely all almost over next already still also again after ",
                          LCase(prev()));
        })) {
        SetTag(e, i - 2, tag::Genitive);
        SetCode(e, i - 2, code::Noun);
        SetG(e, i - 2, 1);
    }
    // A month or a weekday with its day number.
    if (e.WordClass < cls::Verb && held() && IsCasePreposition(e, e.PendingWord) &&
        IsMonthOrDayName(e, w()) && Val(Src(e, j + 2)) > 0) {
        set(w() + " " + Src(e, j + 2));
        MoveOn(e, 2);
    }
    // Finnish quantity, degree and determiner words merge with the word after them.
    if (e.WordClass < cls::Verb && j > 2 && i > 2 && e.PendingWord.empty() && holds([&] {
            return InList(" kaikki kauan liian oma niin n\xE4in ensi eri viime koko melko oma ",
                          LCase(Src(e, j - 2)));
        })) {
        stage_flow::Merge(e);
        SetG(e, i, e.GenitiveMarks.get(i + 2));
    }
    // An -ly word + a perfect with a held preposition.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Verb && e.Tense == 2 && held() &&
        holds([&] { return EndsWith(prev(), "ly") & (Tag(e, i - 2) == tag::None); })) {
        Make_Past_Form(e);
        AssignW(e, i - 2, [&] { return e.PendingWord + " the " + prev() + " " + w(); });
        StepBack(e, 2);
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && shared() &&
        holds([&] { return BeginsLower(Src(e, j - 2)); }) && BeginsUpper(Src(e, j)))
        SetCode(e, i - 2, code::Consumed);
    // A degree word before an adjective: joined to it.
    if (i > 2 && e.WordClass == cls::Adjective && held() &&
        holds([&] { return InWordsLower<kDegreeWords>(prev()); }))
        JoinIntoPrevious(e, " ");
    if (LastCodeIs(e, code::Noun) && e.PreviousPendingWord == "for" && e.WordClass < cls::Verb &&
        e.PendingWord == "to" && holds([&] { return EndsWith(Src(e, j - 2), "een"); }))
        e.PendingWord = "for";
    // A genitive noun + an adjective with a held preposition: "in the house's big".
    if (LastCodeIs(e, code::Noun) && !CodesEndIn(e, Seq<code::Verb, code::Noun>) && held() &&
        e.WordClass == cls::Adjective) {
        v.JoiningText = e.SubjectPlural == 0 ? "'s" : "'";
        if (holds([&] { return G(e, i - 2) > 0; })) {
            AssignW(e, i - 2, [&] { return e.PendingWord + " " + prev() + v.JoiningText + " " + w(); });
            StepBack(e, 2);
            SetCode(e, i, code::Adjective);
            SetTag(e, i, tag::Prepositional);
            return Leave();
        }
    }
    // A capitalised genitive before the current noun with a held preposition.
    if (LastCodeIs(e, code::Noun) && held() && e.WordClass < cls::Verb &&
        holds([&] { return BeginsUpper(prev()) & (Tag(e, i - 2) == tag::Genitive); })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return e.PendingWord + " the " + prev() + " " + w(); });
        StepBack(e, 2);
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // The held preposition before a noun after a verb.
    if (LastCodeIs(e, code::Verb) && held() && e.WordClass < cls::Verb) {
        v.JoiningText = BeginsLower(Src(e, j)) ? " the " : " ";
        return HeldPrepositionBefore(e, v.JoiningText);
    }
    // A plural noun after a participle in -via/-vi\xE4: the participle's tag goes.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb && e.PluralFlag > 0 &&
        e.PendingWord.empty() && g() == 0 && holds([&] {
            return InWords<" via vi\xE4 ">(LastChars(Src(e, j - 2), 3)) &
                   (TagPair(e, i - 4) == Seq<tag::Prepositional, tag::MovedPreposition>);
        }))
        SetTagPair(e, i - 4, Seq<tag::Prepositional, tag::None>);
    // A held "is"/"are" + a participle, when the sentence has no auxiliary and no negation.
    if (e.WordClass == cls::Verb && e.Tense == 2 && held() && InWords<" is are ">(e.PendingWord) &&
        !HasCode(e, code::Auxiliary) && !HasCode(e, code::Negation)) {
        // A partitive personal pronoun just before it is the passive's person, as in the past:
        // its slot takes the subject form, and "is"/"are" agrees with that.
        Make_Pronoun_Passive_Subject(e, false);
        Make_Past_Form(e);
        set(e.PendingWord + " " + w());
        SetTag(e, i, tag::PastParticiple);
        return Emit(e, code::Verb);
    }
    // A genitive before a noun with a held preposition that it cannot own is an object: its
    // genitive tag and mark go, so that no rule makes it the noun's owner ("auton viime viikolla").
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && held() &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; }) && !GenitiveCanOwnWord(e)) {
        ClearTag(e, i - 2);
        SetG(e, i - 2, 0);
        // The object of the verb before it takes "the", as a noun after a verb does; after a verb
        // of putting the allative is the surface it goes on.
        if (GenitiveIsObjectBeforeRecipient(e) && PositionOf(prev(), ' ') == 0)
            SetTgt(e, i - 2, "the " + prev());
        OnAfterObjectOfPutting(e);
    }
    // A held preposition before a genitive + noun: "in the house of ...".
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && held() &&
        e.PendingWord != e.PreviousPendingWord && IsCasePreposition(e, e.PendingWord) &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return e.PendingWord + " the " + prev() + Tgt(e, i - 1) + w(); });
        StepBack(e, 2);
        ClearTag(e, i);
        SetG(e, i, 0);
        return Leave();
    }
    // Two nouns under one held preposition: merged.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && shared()) {
        Fix_Target_Case_And_Number(e);
        MergeKeepingCode(e);
        return Leave();
    }
    // Numbers: with a quantity word before them, merged; else a numeral.
    v.Flag = Val(w()) > 0 || IsNumberWord(e, w()) ? 1 : 0;
    if (v.Flag == 1 && i > 2) {
        if (holds([&] {
                return InWordsLower<" under over about almost nearly different ">(prev()) |
                       InWordsLower<" alla yli melkein noin ">(Src(e, j - 2));
            })) {
            MergeKeepingCode(e);
            SetCode(e, i, code::Adjective);
            SetTag(e, i, tag::Numeral);
            SetG(e, i, e.GenitiveMarks.get(i + 2));
            return Leave();
        }
        if (g() == 0 && e.PendingWord.empty()) {
            SetTag(e, i, tag::Numeral);
            return Emit(e, code::Adjective);
        }
    }
    // "liput" after a numeral: "tickets".
    if (LastCodeIs(e, code::Adjective) && w() == "flags") set("tickets");
    return Flow::GoOn;
}

} // namespace ombrix::stage_4
