// Third block: genitives joined with the word before them ("part of", "X's Y", a pending
// possessive), " persons" taken off before a noun or "is", class adjustments for the later rules,
// and set phrases keyed on the English, the Finnish words around it and the separators.
#include "rules/fi_en/chain/stage_6/stage_6.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_6 {

using namespace std::literals;
using namespace fien_rules;

namespace {

constexpr WordList kPossessives = " my your our their his her its ";
/// Quantity words that take the figure after them.
constexpr WordList kQuantityWords = " over under about almost nearly different ";

} // namespace

Flow Genitive_Joins_Agreement_And_Set_Phrases(Engine& e, Locals&) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&](int k) -> const std::string& { return Tgt(e, k); };
    const auto s = [&](int k) -> const std::string& { return Src(e, k); };
    const auto g = [&](int k) { return G(e, k); };
    const auto tag = [&](int k) { return Tag(e, k); };

    // A plural genitive after a genitive: one genitive phrase.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g(i) > 0 && e.PluralFlag > 0 && i > 2 &&
        holds([&] { return g(i - 2) > 0; })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, w(i - 1));
        return Leave();
    }
    // "part", "parts" take the noun as an "of" phrase.
    if (i > 2 && e.WordClass < cls::Verb && g(i) == 0) {
        if (holds([&] { return EndsWith(w(i - 2), " parts") | EndsWith(w(i - 2), " part"); }) ||
            holds([&] { return InWords<" part parts ">(w(i - 2)); })) {
            Fix_Target_Case_And_Number(e);
            JoinIntoPrevious(e, " of ");
            return Leave();
        }
    }
    // "fair" before a number is "well over".
    if (w(i) == "fair" && Val(s(j + 2)) > 0) SetTgt(e, i, "well over");
    // "for the time being" is followed by a comma.
    if (w(i) == "for the time being" && s(j + 1) == " ") SetSrc(e, j + 1, ", ");
    // Postpositions are phrase prepositions.
    if (IsPostposition(e, e.CurrentSourceWord) && e.WordClass != cls::Verb) e.WordClass = cls::Phrase;
    // "towards" after a noun that is no genitive is complete.
    if (LastCodeIs(e, code::Noun) && w(i) == "towards" && holds([&] { return g(i - 2) == 0; }))
        return Emit(e, code::Consumed);
    // A joined slot holding "'s " is a genitive noun.
    if (LastCodeIs(e, code::Consumed) && e.WordClass < cls::Verb && e.PendingWord.empty() && g(i) == 0 &&
        holds([&] { return InStr(w(i - 2), "'s ") > 0; })) {
        SetCode(e, i - 2, code::Noun);
        SetTag(e, i - 2, tag::Genitive);
    }
    // "in a year" after a numeral is complete.
    if (LastCodeIs(e, code::Adjective) && w(i) == "in a year" && s(j) == "vuodessa" &&
        holds([&] { return tag(i - 2) == tag::Numeral; }))
        return Emit(e, code::Consumed);
    // A lower-case genitive before a capitalised word with a pending word: "X's Y", the current
    // word again.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && BeginsUpper(s(j)) && !e.PendingWord.empty() &&
        i > 2 && holds([&] { return (g(i - 2) > 0) & BeginsLower(w(i - 2)); })) {
        SetTgt(e, i - 2, w(i - 2) + "'s " + w(i));
        i -= 2;
        DropCodes(e);
        SetG(e, i, 0);
        ClearTag(e, i);
    }
    // A pending possessive before a genitive and its noun.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        InWords<kPossessives>(e.PendingWord) && i > 2 && holds([&] { return g(i - 2) > 0; })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 2, e.PendingWord + " " + w(i - 2) + w(i - 1) + w(i));
        i -= 2;
        SetCode(e, i, code::Consumed);
        SetG(e, i, 0);
        ClearTag(e, i);
        return Leave();
    }
    // A comma between a lower-case genitive and a capitalised genitive.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g(i) > 0 && BeginsUpper(s(j)) &&
        holds([&] { return (g(i - 2) > 0) & BeginsLower(w(i - 2)); })) {
        SetTgt(e, i - 1, ", ");
        SetCode(e, i - 2, code::Consumed);
    }
    // " persons" comes off the word before "is" and before a noun; the subject is singular.
    const auto drop_persons = [&] {
        if (!holds([&] { return EndsWith(w(i - 2), " persons"); })) return;
        AssignW(e, i - 2, [&] { return ReplaceWords(w(i - 2), " persons", ""); });
        e.SubjectPlural = 0;
    };
    if (LastCodeIs(e, code::Noun) && w(i) == "is") drop_persons();
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb) drop_persons();
    // A verb after "can" keeps its dictionary form.
    if (LastCodeIs(e, code::Verb) && e.WordClass == cls::Verb && e.PendingWord.empty() &&
        !HasCode(e, code::Negation) && e.Tense == 0 && holds([&] { return EndsWith(w(i - 2), " can"); }))
        return Emit(e, code::Verb);
    // Before " -" an adjective or number after a noun is consumed.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && s(j + 1) == " -")
        SetCode(e, i - 2, code::Consumed);
    // "tukea" after a genitive is the noun "support".
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && w(i) == "support" && s(j) == "tukea" &&
        holds([&] { return g(i - 2) > 0; }))
        e.WordClass = cls::Noun;
    // "tapaa" before a plural noun is the verb "meets".
    if (i > 2 && e.WordClass < cls::Verb && e.PluralFlag > 0 &&
        holds([&] { return (w(i - 2) == "way") & (s(j - 2) == "tapaa"); })) {
        SetTgt(e, i - 2, "meets");
        SetCode(e, i - 2, code::Verb);
    }
    // "over" + a number + "vuoteen": "for over N years".
    if (w(i) == "over" && Val(s(j + 2)) > 0 && s(j + 4) == "vuoteen") {
        SetTgt(e, i, "for over " + s(j + 2) + " years");
        MoveOn(e, 4);
        return Emit(e, code::Consumed);
    }
    // "zero" before "ja" is a number word.
    if (w(i) == "zero" && s(j + 2) == "ja") e.WordClass = cls::Adjective;
    // "ulko- ja" is "foreign and".
    if (w(i) == "outside" && s(j + 1) == "- " && s(j + 2) == "ja") {
        SetTgt(e, i, "foreign and");
        MoveOn(e, 2);
    }
    // The hyphenated first half of a pair joined by "ja" or "tai" takes the conjunction.
    if (e.WordClass < cls::Verb && e.PendingWord.empty() && g(i) == 0 && s(j + 1) == "- " &&
        InWords<" ja tai ">(s(j + 2))) {
        const std::string joining = s(j + 2) == "ja" ? "and" : "or";
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i, w(i) + s(j + 1) + joining);
        MoveOn(e, 2);
        return Emit(e, code::Noun);
    }
    // "since the start of" is a phrase preposition.
    if (w(i) == "since the start of") e.WordClass = cls::Phrase;
    // Set phrases that are complete as they stand.
    if (w(i) == "that follows") return Emit(e, code::Adverbial);
    if (w(i) == "is in spite of that") {
        EmitCode(e, code::Adverbial);
        SetSrc(e, j + 1, ", ");
        return Leave();
    }
    // "is functioned" before a mark is "will proceed".
    if (w(i) == "is functioned" && s(j + 1) != " ") SetTgt(e, i, "will proceed");
    // Number words are adjectives.
    if (IsNumberWord(e, w(i)) && e.WordClass < cls::Verb && e.PendingWord.empty())
        e.WordClass = cls::Adjective;
    // A quantity word takes the figure after it.
    if (InWords<kQuantityWords>(w(i)) && s(j + 1) == " " && EndsInDigit(s(j + 2))) {
        SetTgt(e, i, w(i) + " " + s(j + 2));
        EmitCode(e, code::Adjective);
        SetTag(e, i, tag::Numeral);
        MoveOn(e, 2);
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_6
