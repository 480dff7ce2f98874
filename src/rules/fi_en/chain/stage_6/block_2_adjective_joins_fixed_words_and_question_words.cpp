// Second block: nouns joined to the adjective or genitive adjective before them, a pending
// preposition put before a genitive noun group, auxiliary and class-code bookkeeping ("was",
// "has to", "that not"), fixed words, and words after a question word or conjunction.
#include "rules/fi_en/chain/stage_6/stage_6.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_6 {

using namespace std::literals;
using namespace fien_rules;

namespace {

/// Question words and conjunctions after which a noun takes "the" in a statement.
constexpr WordList kClauseOpeners = " what where when how why that then but if ";
/// Question words before an adjective in a question.
constexpr WordList kQuestionWords = " what where when how why which ";

} // namespace

Flow Adjective_Joins_Fixed_Words_And_Question_Words(Engine& e, Locals&) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&](int k) -> const std::string& { return Tgt(e, k); };
    const auto s = [&](int k) -> const std::string& { return Src(e, k); };
    const auto g = [&](int k) { return G(e, k); };
    const auto tag = [&](int k) { return Tag(e, k); };
    const auto is_question = [&] { return s(e.SourceLast) == "?"; };

    // Adjective + noun without a tag between them: one phrase, the current word again.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Noun && e.PendingWord.empty() && g(i) == 0 &&
        i > 2 && holds([&] { return tag(i - 2) == tag::None; }))
        Merge(e);
    // "be" in the past is "was".
    if (w(i) == "be" && e.Tense == 1) {
        EmitCode(e, code::Auxiliary);
        SetTgt(e, i, "was");
        return Leave();
    }
    // "has to ..." is a verb.
    if (StartsWith(w(i), "has to ")) {
        e.WordClass = cls::Verb;
        return Emit(e, code::Verb);
    }
    // "that not": "that", a blank and "not" in three slots.
    if (w(i) == "that not") {
        SetTgt(e, i, "that");
        i += 1;
        SetTgt(e, i, " ");
        i += 1;
        SetTgt(e, i, "not");
        return Emit(e, Seq<code::Consumed, code::Negation>);
    }
    // Before a break the sentence's first auxiliary is consumed.
    if (HasCode(e, code::Auxiliary) && s(j + 1) != " ")
        SetCode(e, FirstCode(e, code::Auxiliary), code::Consumed);
    // After a consumed slot: a joined "'s" phrase is a genitive noun; a genitive adjective is
    // complete.
    if (LastCodeIs(e, code::Consumed)) {
        if (holds([&] { return InStr(w(i - 2), "'s ") > 0; })) {
            SetCode(e, i - 2, code::Noun);
            SetTag(e, i - 2, tag::Genitive);
        }
        if (e.WordClass == cls::Adjective && g(i) > 0) {
            Fix_Target_Case_And_Number(e);
            EmitCode(e, code::Adjective);
            SetTag(e, i, tag::Genitive);
            return Leave();
        }
    }
    // A pending preposition before a genitive noun group: "in the X Y".
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() && i > 2) {
        const auto join = [&](std::string_view code) {
            Fix_Target_Case_And_Number(e);
            SetTgt(e, i - 2, e.PendingWord + " the " + w(i - 2) + w(i - 1) + w(i));
            i -= 2;
            SetG(e, i, 0);
            SetCode(e, i, code);
        };
        if (i == 3 && g(i - 2) > 0) {
            join(code::Noun);
            SetTag(e, i, tag::Prepositional);
            return Leave();
        }
        if (holds([&] { return g(i - 2) > 0; })) {
            join(code::Consumed);
            return Leave();
        }
    }
    // Genitive adjective + genitive noun: one genitive phrase.
    if (LastCodeIs(e, code::Adjective) && g(i) > 0 && e.WordClass < cls::Verb && i > 2 &&
        holds([&] { return g(i - 2) > 0; })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, w(i - 1));
        return Leave();
    }
    // "vedoten" after a noun: "citing" before it.
    if (LastCodeIs(e, code::Noun) && s(j) == "vedoten" && i > 2) {
        SetTgt(e, i - 2, "citing " + w(i - 2));
        i -= 2;
        return Leave();
    }
    // "lisää" after a word that held a pending word is "more".
    if (LastCodeIs(e, code::Noun) && s(j) == "lis\xE4\xE4" && w(i) == "add" &&
        !e.PreviousPendingWord.empty()) {
        SetTgt(e, i, "more");
        e.WordClass = cls::Adjective;
    }
    // "to have" opening a sentence goes.
    if (i == 1 && LowerCaseIs(FirstChars(w(i), 8), "to have ")) {
        SetTgt(e, i, WithoutFirst(w(i), 8));
        e.ClassCodes = code::Adjective;
        SetTag(e, 1, tag::Genitive);
        return Leave();
    }
    // "to the home" is "home".
    if (w(i) == "to the home") {
        SetTgt(e, i, "home");
        e.WordClass = cls::Adverbial;
    }
    // "his" repeated from the previous slot goes.
    if (i > 2 && StartsWith(w(i), "his ") && holds([&] { return StartsWith(w(i - 2), "his "); }))
        SetTgt(e, i, ReplaceWords(w(i), "his ", ""));
    // "until" after a noun is a postposition phrase.
    if (LastCodeIs(e, code::Noun) && w(i) == "until") e.WordClass = cls::Phrase;
    // "to have" after a verb goes: a genitive adjective is left.
    if (e.PreviousWordClass == cls::Verb && StartsWith(w(i), "to have ")) {
        SetTgt(e, i, Replace(w(i), "to have ", ""));
        e.WordClass = cls::Adjective;
        SetG(e, i, 1);
    }
    // "X- ja Y", "X- tai Y": the second noun joins the first, the current word again.
    if (i > 3 && e.WordClass < cls::Verb &&
        holds([&] { return (s(j - 3) == "- ") & InWords<" ja tai ">(s(j - 2)); }))
        Merge(e);
    // A noun after a question word or conjunction in a statement takes "the".
    if (i > 2 && e.WordClass < cls::Verb && e.PendingWord.empty() && !is_question() &&
        holds([&] { return InWordsLower<kClauseOpeners>(w(i - 2)); })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i, "the " + w(i));
        return Emit(e, code::Name);
    }
    // An adjective there is complete.
    if (i > 2 && e.WordClass == cls::Adjective && e.PendingWord.empty() && !is_question() &&
        holds([&] { return InWordsLower<kClauseOpeners>(w(i - 2)); })) {
        Fix_Target_Case_And_Number(e);
        return Emit(e, code::Adjective);
    }
    // In a question an adjective after a question word takes "does the" / "do the".
    if (i > 2 && e.WordClass == cls::Adjective && e.PendingWord.empty() && is_question()) {
        const std::string auxiliary = e.PluralFlag == 0 ? "does the " : "do the ";
        if (holds([&] { return InWordsLower<kQuestionWords>(w(i - 2)); })) {
            Fix_Target_Case_And_Number(e);
            SetTgt(e, i - 2, w(i - 2) + w(i - 1) + auxiliary + w(i));
            i -= 2;
            return Leave();
        }
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_6
