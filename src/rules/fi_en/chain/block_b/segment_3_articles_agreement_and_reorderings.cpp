// Third segment of nested block B: "to" after a word in -ton/-tön, articles for nouns (after an
// auxiliary at a clause end, a genitive after a noun and a verb, a genitive object moved in front
// of its prepositional phrase, a genitive subject of a "when ...ing" phrase), be and is agreed
// with their subjects, perfect auxiliaries, "does", "were" and the -ing form, comparatives with
// "than", "own" with its noun, degree words with numbers, and a leading "not" in a slot of its own.
#include "rules/fi_en/chain/block_b/block_b_rules.h"

#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string_view>

namespace ombrix::block_b {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// A base-form verb after a word in -ton/-tön: the previous word's code, and whether the subject
/// must be singular.
struct AfterWithout {
    std::string_view code;
    bool singular_subject;
};
constexpr AfterWithout kAfterWithout[] = {{code::Noun, true}, {code::Adjective, false}};

constexpr WordList kFightWords = " war battle struggle fight ";
constexpr WordList kDegreeWords = " under over about almost nearly different ";

} // namespace

Flow Segment_3_Articles_Agreement_And_Reorderings(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    int& j = e.SourceIndex;
    const auto t = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto T = [&](int k) -> const std::string& { return Tgt(e, k); };
    const std::string& src = e.CurrentSourceWord;
    const auto base_form = [&] { return Src(e, j) == e.CurrentEntryKey; };
    const auto g = [&](int k) { return e.GenitiveMarks.get(k); };

    // A base-form verb after a word in -ton/-tön: "to".
    for (const AfterWithout& a : kAfterWithout) {
        if (LastCodeIs(e, a.code) && base_form() && e.WordClass == cls::Verb && e.Tense == 0 &&
            e.PendingWord.empty() && (!a.singular_subject || e.SubjectPlural == 0) &&
            holds([&] { return InWords<" ton t\xF6n ">(Right(Src(e, j - 2), 3)); })) {
            set("to " + t());
            return Emit(e, v, code::Verb);
        }
    }
    // A year of four digits before a noun: a comma after it, and the noun goes on.
    if (LastCodeIs(e, code::Adjective) && e.PendingWord.empty() && e.WordClass < cls::Verb && g(i) == 0 &&
        e.PluralFlag == 0 &&
        holds([&] { return (Tag(e, i - 2) == tag::Numeral) & (Len(Src(e, j - 2)) == 4); })) {
        SetCode(e, i - 2, code::Consumed);
        ClearTag(e, i - 2);
        SetTgt(e, i - 1, ", ");
    }
    // A noun after an auxiliary at a clause end: its article.
    if (LastCodeIs(e, code::Auxiliary) && base_form() && Src(e, j + 1) != " " && e.WordClass < cls::Verb) {
        Choose_Article_For_Slot(e, e.TargetIndex, v.A);
        set(v.A + " " + t());
        return Emit(e, v, code::Noun);
    }
    // "be" after a noun: "is" or "are" by the subject's number (the word "be" only).
    if (LastCodeIs(e, code::Noun) && StartsWith(t(), "be ") && e.PendingWord.empty() && e.Tense == 0) {
        set(ReplaceWords(t(), "be ", e.SubjectPlural == 0 ? "is " : "are "));
        return Emit(e, v, code::Verb);
    }
    // "seuraa" read as the verb "follow".
    if (t() == "company" && LowerCaseIs(Left(Src(e, j), 1), "s") && i == 1) {
        set("follow");
        e.WordClass = cls::Verb;
    }
    if (LastCodeIs(e, code::Noun) && t() == "company" && Src(e, j) == "seuraa" && e.SubjectPlural == 0) {
        set("follow");
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
    }
    // A question opened by "do" before a singular noun: "does".
    if (!e.HeldPhrase.empty() && holds([&] { return T(1) == "do"; }) && e.WordClass < cls::Verb &&
        e.PluralFlag == 0)
        SetTgt(e, 1, "does");
    if (InWords<" do does did ">(t()) && !e.HeldPhrase.empty()) e.WordClass = cls::Adverbial;
    if (StartsWith(t(), "have ") && e.SubjectPlural > 0) return Emit(e, v, code::Consumed);
    if (StartsWith(t(), "to have ") && InWords<" nsa ns\xE4 ">(LastChars(Src(e, j), 3)))
        set(Replace(t(), "to have ", "they have "));
    if (e.PendingWord == "as" && EndsWith(t(), " day")) e.PendingWord = "on";
    // A participle after "is" or "are", two or four slots back: "has", "have".
    for (const int back : {2, 4}) {
        if (i > back && e.WordClass == cls::Verb && e.Tense == 2) {
            if (holds([&] { return T(i - back) == "is"; })) SetTgt(e, i - back, "has");
            if (holds([&] { return T(i - back) == "are"; })) SetTgt(e, i - back, "have");
        }
    }
    // A genitive after a noun and a verb: its article, and the genitive tag.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.PendingWord.empty() && e.WordClass < cls::Verb &&
        g(i) > 0 && e.PluralFlag == 0) {
        SetTag(e, i, tag::Genitive);
        Choose_Article_For_Slot(e, e.TargetIndex, v.A);
        set(v.A + " " + t());
        return Emit(e, v, code::Noun);
    }
    // A prepositional phrase, a past verb and a word: the phrase goes after its noun in slot 1.
    if (e.ClassCodes == Seq<code::Noun, code::Verb, code::Noun> && e.WordClass > cls::ProperNoun &&
        holds([&] { return Mid(e.WordTags, 1, 6) == Seq<tag::Prepositional, tag::SimplePast, tag::None>; })) {
        AssignW(e, 1, [&] { return T(i - 2) + " " + T(i - 4) + " " + T(i - 6); });
        e.ClassCodes = code::Consumed;
        attempt([&] { MidSet(e.WordTags, 1, 6, Seq<tag::None, tag::None, tag::None>); });
        const int tested = i;
        AssignW(e, 3, [&] { return T(tested); });
        i = 3;
    }
    if (i == 3 && e.WordClass < cls::Verb && holds([&] { return LowerCaseIs(T(1), "such"); })) {
        SetTgt(e, 1, "This is how");
        SetCode(e, 1, code::Consumed);
    }
    // "asti" after a pending "to" adds nothing.
    if (LastCodeIs(e, code::Noun) && e.PreviousPendingWord == "to" && Src(e, j) == "asti") {
        MoveBack(e, 2);
        return Fire(v);
    }
    if (LastCodeIs(e, code::Noun) && t() == "don't" && e.SubjectPlural > 0) set("do not");
    // A pending "were" with a participle after a plural subject.
    if (LastCodeIs(e, code::Noun) && e.PendingWord == "were" && e.WordClass == cls::Verb && e.Tense == 2 &&
        e.SubjectPlural > 0) {
        Make_Past_Form(e);
        set("were " + t());
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Fire(v);
    }
    // A verb asked for in the -ing form.
    if (e.PendingWord.empty() && e.WordClass == cls::Verb && e.IngFlag > 0) {
        Make_Ing_Form(e);
        return Emit(e, v, code::Verb);
    }
    // A month or weekday under a pending preposition.
    if (!e.PendingWord.empty() && IsMonthOrDayName(e, t())) {
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + " " + t());
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Prepositional);
        return Fire(v);
    }
    // An adjective in its base form before a genitive noun: the noun carries the genitive.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g(i) > 0 &&
        holds([&] { return (Tag(e, i - 2) != tag::Genitive) & (Src(e, j - 2) == e.PreviousEntryKey); })) {
        Fix_Target_Case_And_Number(e);
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Genitive);
        SetCode(e, i - 2, code::Consumed);
        return Fire(v);
    }
    if (CodesEndIn(e, Seq<code::Verb, code::Consumed>) && e.PendingWord.empty() && e.HeldPhrase.empty() &&
        e.WordClass == cls::Verb && e.Tense == 0 && e.PreviousWordClass == cls::Adjective)
        SetCode(e, i - 2, code::Adjective);
    // A comparative: "bigger than earlier". The merged slot goes on through stage 7.
    const bool comparative = InWords<" mpi ">(LastChars(src, 3));
    if ((LastCodeIs(e, code::Adjective) && comparative && e.WordClass == cls::Adjective && g(i) == 0 &&
         e.PendingWord.empty() && holds([&] { return T(i - 2) == "earlier"; })) ||
        (LastCodeIs(e, code::Noun) && comparative && Src(e, j + 1) != " " && e.WordClass == cls::Adjective) ||
        (LastCodeIs(e, code::Noun) && e.PreviousPendingWord.empty() &&
         InWords<" mmin mman mm\xE4n ">(LastChars(src, 4)) && Src(e, j + 1) != " " &&
         e.WordClass == cls::Adjective)) {
        AssignW(e, i - 2, [&] { return t() + " than " + T(i - 2); });
        MoveBack(e, 2);
        return End();
    }
    // A genitive object at a clause end goes in front of the prepositional phrase before it.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && Src(e, j + 1) != " " && e.WordClass < cls::Verb &&
        g(i) > 0) {
        Choose_Article_For_Slot(e, e.TargetIndex, v.A);
        if (holds([&] { return Tag(e, i - 2) == tag::Prepositional; })) {
            AssignW(e, i - 2, [&] { return v.A + " " + t() + " " + T(i - 2); });
            MoveBack(e, 2);
            return Fire(v);
        }
    }
    // "own" and its noun: one slot, which goes on as the current word.
    if (LastCodeIs(e, code::Adjective) && !e.PendingWord.empty() && e.WordClass < cls::Verb &&
        holds([&] { return T(i - 2) == "own"; })) {
        AssignW(e, i - 2, [&] { return "own " + t(); });
        MoveBack(e, 2);
        DropCodes(e);
    }
    // "when ...ing" after a genitive subject: the phrase in front of it.
    if (LastCodeIs(e, code::Noun) && StartsWith(t(), "when ") && EndsWith(t(), "ing") &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        if (e.SubjectPlural == 0) {
            int k = i - 2;
            Choose_Article_For_Slot(e, k, v.A);
        } else {
            v.A.clear();
        }
        AssignW(e, i - 2, [&] { return t() + " " + v.A + " " + T(i - 2); });
        const int joined = i - 2;
        MoveBack(e, 2);
        SetCode(e, joined, code::Consumed);
        SetG(e, joined, 0);
        ClearTag(e, joined);
        return Fire(v);
    }
    // A sentence-initial genitive and a multi-word preposition: the phrase, then a comma.
    if (e.ClassCodes == code::Noun && e.WordClass == cls::Phrase &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        AssignW(e, i - 2, [&] { return t() + " " + T(i - 2); });
        const int joined = i - 2;
        MoveBack(e, 2);
        SetCode(e, joined, code::Consumed);
        SetG(e, joined, 0);
        ClearTag(e, joined);
        SetSrc(e, j + 1, ", ");
        return Fire(v);
    }
    if (t() == "to be favourable" && Src(e, j) == "my\xF6t\xE4ilev\xE4ksi" && i > 2) {
        set("in favour of");
        e.WordClass = cls::Phrase;
    }
    // A word of fighting and a later "vastaan": "war against", the "vastaan" emptied.
    if (InWords<kFightWords>(t())) {
        int n = 0;
        if (Src(e, j + 4) == "vastaan") n = 4;
        if (Src(e, j + 6) == "vastaan") n = 6;
        if (n > 0) {
            set(t() + " against");
            SetSrc(e, j + n, "");
            SetSrc(e, j + 1, ", ");
        }
    }
    // An untranslated name in the genitive joins the word before, without its ending.
    if (t() == Src(e, j) && Val(t()) == 0 && EndsWith(t(), "n") && i > 2 && e.WordClass == cls::ProperNoun) {
        const int n = EndsWith(t(), "in") ? 2 : 1;
        set(Left(t(), Len(t()) - n));
        JoinWithSeparator(e);
        return Fire(v);
    }
    // "is" after a subject joined with "and": "are".
    if (StartsWith(t(), "is ") && i > 2 && holds([&] { return InStr(T(i - 2), " and ") > 0; }))
        set(ReplaceWords(t(), "is ", "are "));
    // A verbal noun in -mista/-mistä after a genitive is a noun; a comma after it.
    if (LastCodeIs(e, code::Noun) && EndsWith(t(), "ing") && InWords<" mista mist\xE4 ">(LastChars(src, 5)) &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        e.WordClass = cls::Noun;
        e.PendingWord.clear();
        if (Src(e, j + 1) == " ") SetSrc(e, j + 1, ", ");
    }
    if (StartsWith(t(), "is ") && e.SubjectPlural > 0) set(ReplaceWords(t(), "is ", "are "));
    // A leading "not" in a slot of its own, coded as the negation; the rest goes on as the word.
    if (StartsWith(t(), "not ")) {
        const std::string rest = ReplaceWords(t(), "not ", "");
        SetTgt(e, i + 1, " ");
        SetTgt(e, i + 2, rest);
        set("not");
        i += 2;
        EmitCode(e, code::Negation);
    }
    // A sentence-initial word before a multi-word preposition: the preposition's phrase first.
    if (i == 3 && e.WordClass == cls::Phrase) {
        if (holds([&] { return BeginsLower(Src(e, j - 2)); })) AssignW(e, 1, [&] { return LCase(T(1)); });
        v.A = " the ";
        if (holds([&] { return BeginsUpper(T(1)); })) v.A = " ";
        if (Src(e, j + 1) == " ") SetSrc(e, j + 1, ", ");
        AssignW(e, 1, [&] { return T(3) + v.A + T(1); });
        i = 1;
        e.ClassCodes = code::Consumed;
        return Fire(v);
    }
    // A degree word before a number: "about 50".
    const bool number = Val(t()) > 0 || IsNumberWord(e, t());
    if (number && i > 2 && e.PendingWord.empty() &&
        holds([&] { return InWordsLower<kDegreeWords>(T(i - 2)); })) {
        JoinWithSeparator(e);
        SetTag(e, i, tag::Numeral);
        SetCode(e, i, code::Adjective);
        return Fire(v);
    }
    return Flow::GoOn;
}

} // namespace ombrix::block_b
