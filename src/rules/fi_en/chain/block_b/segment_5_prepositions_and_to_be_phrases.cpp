// Fifth segment of nested block B: perfect auxiliaries after a form of be and the negative
// perfect, "to be" and "to have" phrases (merged, held back, or turned into a possessor mark), a
// case preposition detached from the front of the word or placed before it, nouns under one
// preposition joined, participle phrases and questions with "have" handed to their procedures,
// possession with "on" ("X:llä on" -> "X have"), and an article for a verb, adjective and noun.
#include "rules/fi_en/chain/block_b/block_b_rules.h"

#include "rules/fi_en/chain/block_b/block_b.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string_view>

namespace ombrix::block_b {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// A form of be before a perfect participle becomes the pending auxiliary of the perfect.
struct PerfectAuxiliary {
    std::string_view be;
    std::string_view have;
};
constexpr PerfectAuxiliary kPerfectAuxiliaries[] = {
    {"is", "has"}, {"are", "have"}, {"was", "had"}, {"were", "had"}};

constexpr WordList kObjectPronouns = " me you us them him her it ";

} // namespace

Flow Segment_5_Prepositions_And_To_Be_Phrases(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    int& j = e.SourceIndex;
    const auto t = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto T = [&](int k) -> const std::string& { return Tgt(e, k); };
    const auto g = [&](int k) { return e.GenitiveMarks.get(k); };
    const auto case_preposition = [&] { return IsCasePreposition(e, e.PendingWord); };

    // A perfect participle after a form of be: the be-form becomes the pending "has", "have", "had".
    if (LastCodeIs(e, code::Auxiliary) && e.PendingWord.empty() && e.WordClass == cls::Verb && e.Tense == 2) {
        for (const PerfectAuxiliary& a : kPerfectAuxiliaries) {
            if (holds([&] { return T(i - 2) == a.be; })) {
                SetTgt(e, i - 2, "");
                e.PendingWord = a.have;
            }
        }
    }
    // A prepositional phrase, a participle, an adjective and a noun: the participle phrase,
    // restructured around the adjective and the noun, which go on as the current word.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Adjective>) && e.PendingWord.empty() &&
        e.WordClass < cls::Verb && holds([&] {
            return Mid(e.WordTags, i - 6, 6) == Seq<tag::Prepositional, tag::PastParticiple, tag::None>;
        })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return T(i - 2) + T(i - 1) + t(); });
        SetCode(e, i - 2, code::Noun);
        MoveBack(e, 2);
        DropCodes(e);
        Restructure_Participle_Phrase(e, v.FiredFlag);
        if (v.FiredFlag > 0) return End();
    }
    // A noun after a prepositional phrase closed by punctuation: the phrase is complete.
    if (LastCodeIs(e, code::Noun) && e.PendingWord.empty() && !e.PreviousPendingWord.empty() &&
        e.WordClass < cls::Verb &&
        holds([&] { return (T(i - 1) != " ") & (Tag(e, i - 2) == tag::Prepositional); }))
        SetCode(e, i - 2, code::Consumed);
    if (t() == "just before") return Emit(e, v, code::Consumed);
    if (t() == "is not") e.WordClass = cls::Auxiliary;
    // "tuo" read as "that" before a pending "to": "brings".
    if (e.PendingWord == "to" && i > 2 && e.WordClass < cls::Verb &&
        holds([&] { return (T(i - 2) == "that") & (Src(e, j - 2) == "tuo"); }))
        SetTgt(e, i - 2, "brings");
    // "to be" after a genitive: "to be the genitive ..." in one slot.
    if (LastCodeIs(e, code::Noun) && StartsWith(t(), "to be ") && e.WordClass == cls::Other &&
        EndsWith(Src(e, j), "i") && holds([&] { return G(e, i - 2) > 0; })) {
        set(Replace(t(), "to be the ", ""));
        set(Replace(t(), "to be ", ""));
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return "to be the " + T(i - 2) + T(i - 1) + t(); });
        MoveBack(e, 2);
        SetCode(e, i, code::Consumed);
        SetG(e, i, 0);
        return Fire(v);
    }
    // A second "to be" in a row is held back.
    if (StartsWith(t(), "to be ") && i > 2 && e.WordClass == cls::Other &&
        holds([&] { return StartsWith(T(i - 2), "to be "); })) {
        e.PendingWord = "to be";
        set(Replace(t(), "to be the ", ""));
        set(Replace(t(), "to be ", ""));
    }
    // A case preposition at the front of the word: a phrase with an object pronoun is complete
    // ("with him"), one after a multi-word preposition too; else the preposition is detached.
    const int blank = PositionOf(t(), ' ');
    if (blank > 0 && e.WordClass == cls::Other) {
        set(LCase(Left(t(), 1)) + Mid(t(), 2));
        bool preposition = InStr(e.EnglishCasePrepositions, " " + LCase(Left(t(), blank))) > 0;
        const bool pronoun = InWords<kObjectPronouns>(Mid(t(), blank + 1));
        if (preposition && pronoun) {
            EmitCode(e, code::PrepositionWithPronoun);
            SetTag(e, i, tag::Prepositional);
            return Fire(v);
        }
        if (preposition && e.PreviousWordClass == cls::Phrase) {
            EmitCode(e, code::Noun);
            SetTag(e, i, tag::Prepositional);
            return Fire(v);
        }
        if (StartsWith(t(), "to be ") && EndsWith(t(), "ing")) preposition = false;
        if (preposition) Detach_Leading_Preposition(e);
    }
    // "under" before a word under a case preposition: "under ..." goes on as the current word.
    if (!e.PendingWord.empty() && case_preposition() && i > 2 &&
        holds([&] { return T(i - 2) == "under"; })) {
        AssignW(e, i - 2, [&] { return "under " + t(); });
        MoveBack(e, 2);
        DropCodes(e);
    }
    // Two nouns joined by "and" under one preposition.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && !e.PendingWord.empty() && e.WordClass < cls::Verb &&
        holds([&] {
            return (Left(T(i - 4), Len(e.PendingWord) + 1) == e.PendingWord + " ") & (T(i - 2) == "and");
        })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 4, [&] { return T(i - 4) + " and " + t(); });
        MoveBack(e, 4);
        DropCodes(e);
        return Fire(v);
    }
    Drop_Person_Words(e);
    // "with" followed by "in": both "in".
    if (LastCodeIs(e, code::Noun) && e.PreviousPendingWord == "with" && e.PendingWord == "in") {
        AssignW(e, i - 2, [&] { return Replace(T(i - 2), "with ", "in "); });
        e.PreviousPendingWord = "in";
    }
    // A noun under the same preposition as the noun before: one phrase.
    if (LastCodeIs(e, code::Noun) && !e.PendingWord.empty() && e.PendingWord == e.PreviousPendingWord &&
        e.PendingWord != "as" && e.WordClass < cls::Verb) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        return Fire(v);
    }
    // A capitalised word under a case preposition after a numeral.
    if (LastCodeIs(e, code::Adjective) && !e.PendingWord.empty() && case_preposition() &&
        BeginsUpper(Src(e, j)) && e.WordClass < cls::Verb &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        set(e.PendingWord + " " + t());
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Prepositional);
        return Fire(v);
    }
    // A case preposition after a possessive phrase goes in front of it; a comma after the word.
    if (LastCodeIs(e, code::Noun) && !e.PendingWord.empty() && !e.PreviousPendingWord.empty() &&
        InWords<kPossessives>(e.PreviousPendingWord) && e.WordClass < cls::Verb && case_preposition()) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return e.PendingWord + " " + T(i - 2); });
        EmitCode(e, code::Consumed);
        if (Src(e, j + 1) == " ") SetSrc(e, j + 1, ", ");
        return Fire(v);
    }
    // The same preposition from another case ending: a phrase of its own.
    if (LastCodeIs(e, code::Noun) && !e.PendingWord.empty() && e.PreviousPendingWord == e.PendingWord &&
        e.WordClass < cls::Verb) {
        assign(v.A, [&] { return Mid(Src(e, j), Len(Src(e, j)) - 1); });
        assign(v.E2, [&] { return Mid(Src(e, j - 2), Len(Src(e, j - 2)) - 1); });
        if (v.E2 != v.A) {
            Fix_Target_Case_And_Number(e);
            set(e.PendingWord + " " + t());
            EmitCode(e, code::Noun);
            SetTag(e, i, tag::Prepositional);
            return Fire(v);
        }
    }
    // A question word, an adessive and "on": a question with "have".
    if (!e.PendingWord.empty() && InWords<" with on in ">(e.PendingWord) && Src(e, j + 2) == "on" &&
        Src(e, e.SourceLast) == "?" && i > 2) {
        Build_Question_Have(e, v.FiredFlag);
        if (v.FiredFlag > 0) return End();
    }
    // Possession with "on": "X:llä on" -> "X have", the "on" consumed.
    if (!e.PendingWord.empty() && InWords<" on in with ">(e.PendingWord) &&
        InWords<" lla ll\xE4 ">(LastChars(Src(e, j), 3)) && Src(e, j + 2) == "on" &&
        e.WordClass < cls::Verb) {
        Fix_Target_Case_And_Number(e);
        set(t() + " have");
        e.PendingWord.clear();
        MoveOn(e, 2);
        return Emit(e, v, code::Consumed);
    }
    if (e.PendingWord == "from" && i > 2 && holds([&] { return EndsWith(T(i - 2), "%"); }))
        e.PendingWord = "of";
    // The negative verb and a perfect participle: "has not", "have not" with the participle.
    const int negation = FirstCode(e, code::Negation);
    if (negation > 0 && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord.empty() && g(i) == 0) {
        v.A = e.SubjectPlural == 0 ? "has not " : "have not ";
        Make_Past_Form(e);
        set(v.A + t());
        SetTgt(e, negation, "");
        SetCode(e, negation, code::Consumed);
        return Fire(v);
    }
    if (EndsWith(t(), " by") && e.WordClass == cls::Adverbial) {
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Fire(v);
    }
    if (BeginsUpper(Src(e, j)) && i > 2 && e.WordClass < cls::Verb) RaiseFirst(e, i);
    // A pending "to be" after a "to be" phrase: one phrase.
    if (e.PendingWord == "to be" && i > 2 && holds([&] { return StartsWith(T(i - 2), "to be "); })) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        return Fire(v);
    }
    // "by" with an -ing form after a noun: "by ...ing the noun".
    if (LastCodeIs(e, code::Noun) && e.PendingWord == "by" && e.PreviousPendingWord.empty() &&
        EndsWith(t(), "ing") && e.WordClass < cls::Verb) {
        AssignW(e, i - 2, [&] { return "by " + t() + " the " + T(i - 2); });
        MoveBack(e, 2);
        SetCode(e, i, code::Consumed);
        return Fire(v);
    }
    // A noun before "ja" or "tai" after a prepositional phrase is complete.
    if (LastCodeIs(e, code::Noun) && g(i) == 0 && e.PendingWord.empty() &&
        InWords<" ja tai ">(Src(e, j + 2)) && e.WordClass < cls::Verb &&
        holds([&] { return Tag(e, i - 2) == tag::Prepositional; })) {
        Fix_Target_Case_And_Number(e);
        return Emit(e, v, code::Noun);
    }
    // A genitive after a prepositional phrase: a comma between.
    if (LastCodeIs(e, code::Noun) && g(i) > 0 && !e.PreviousPendingWord.empty() && e.WordClass < cls::Verb &&
        holds([&] { return T(i - 1) == " "; })) {
        SetTgt(e, i - 1, ", ");
        SetCode(e, i - 2, code::Consumed);
    }
    // A pending preposition after a genitive, before a country or land word: "in the ...".
    if (LastCodeIs(e, code::Noun) && !e.PendingWord.empty() &&
        InWords<" maa m\xE4\xE4 man m\xE4n ">(LastChars(Src(e, j + 2), 3)) && e.WordClass < cls::Verb &&
        holds([&] { return G(e, i - 2) > 0; })) {
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + " the " + t());
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Prepositional);
        return Fire(v);
    }
    // "is" + an adverbial after a noun: "are" after a plural subject.
    if (LastCodeIs(e, code::Noun) && StartsWith(t(), "is ") && e.WordClass == cls::Adverbial) {
        if (e.SubjectPlural > 0) set(ReplaceWords(t(), "is ", "are "));
        return Emit(e, v, code::Consumed);
    }
    // "to have" in the previous slot: the word it belongs to carries the genitive.
    if (holds([&] {
            return ((!e.PendingWord.empty() & (i > 2) & (e.WordClass < cls::Verb)) |
                    ((i > 2) & (e.WordClass < cls::Verb) & (g(i) > 0)));
        }) &&
        holds([&] { return StartsWith(T(i - 2), "to have "); })) {
        AssignW(e, i - 2, [&] { return Replace(T(i - 2), "to have ", ""); });
        SetG(e, i - 2, 1);
        SetTag(e, i - 2, tag::Genitive);
        SetCode(e, i - 2, code::Adjective);
    }
    // "to have" after a present verb: the possessed word, a genitive adjective.
    if (StartsWith(t(), "to have ") && e.PreviousWordClass == cls::Verb && e.PreviousTense == 0) {
        e.WordClass = cls::Adjective;
        if (StartsWith(t(), "to have been "))
            set(Replace(t(), "to have been ", ""));
        else
            set(Replace(t(), "to have ", ""));
        SetG(e, i, 1);
        SetTag(e, i, tag::Genitive);
        return Emit(e, v, code::Adjective);
    }
    if (e.PendingWord == "to have" && e.PreviousWordClass == cls::Verb) {
        e.PendingWord.clear();
        SetG(e, i, 1);
        SetTag(e, i, tag::Genitive);
        return Emit(e, v, code::Adjective);
    }
    // A verb, an adjective and a noun: the adjective's article ("the" for a plural noun).
    if (CodesEndIn(e, Seq<code::Verb, code::Adjective>) && g(i) == 0 && e.PendingWord.empty() &&
        e.WordClass < cls::Verb &&
        holds([&] { return (PositionOf(T(i - 2), ' ') == 0) & (Tag(e, i - 2) != tag::Numeral); })) {
        if (e.PluralFlag > 0) AssignW(e, i - 2, [&] { return "the " + T(i - 2); });
        if (holds([&] { return (e.PluralFlag == 0) & (Tag(e, i - 4) != tag::PastParticiple); })) {
            int k = i - 2;
            Choose_Article_For_Slot(e, k, v.A);
            AssignW(e, i - 2, [&] { return v.A + " " + T(i - 2) + T(i - 1) + t(); });
            MoveBack(e, 2);
            SetCode(e, i, code::Noun);
            return Fire(v);
        }
    }
    return Flow::GoOn;
}

} // namespace ombrix::block_b
