// Fifth block: an article for a noun after a verb phrase, "function" and "action" for "toimi" and
// "toimia", the perfect of a Finnish past participle after a noun, question word order, a question
// with "have" after a person's adessive, a pending case preposition placed before its noun, "by"
// phrases moved before the previous noun, and the third-person possessive written into the slot
// and carried on to the following words.
#include "rules/fi_en/chain/block_b/block_b.h"
#include "rules/fi_en/chain/stage_6/stage_6.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_6 {

using namespace std::literals;
using namespace fien_rules;

Flow Articles_Pending_Prepositions_And_Possessives(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&](int k) -> const std::string& { return Tgt(e, k); };
    const auto s = [&](int k) -> const std::string& { return Src(e, k); };
    const auto g = [&](int k) { return G(e, k); };
    const auto tag = [&](int k) { return Tag(e, k); };

    // An adverbial after an auxiliary or modal is complete.
    if (LastCodeIs(e, code::Auxiliary) && e.WordClass == cls::Adverbial) return Emit(e, code::Consumed);
    // A noun after a verb phrase of several words takes its article (an empty one leaves a blank).
    if (LastCodeIs(e, code::Verb) && e.PendingWord.empty() && e.WordClass < cls::Verb && g(i) == 0 &&
        holds([&] { return (tag(i - 2) != tag::PastParticiple) & (PositionOf(w(i - 2), ' ') > 0); })) {
        int slot = i;
        Choose_Article_For_Slot(e, slot, v.Article);
        SetTgt(e, i, v.Article + " " + w(i));
    }
    // A number after a genitive coded as an adjective joins it.
    if (LastCodeIs(e, code::Adjective) && EndsInDigit(w(i)) && e.PendingWord.empty() && e.SubjectPlural > 0 &&
        i > 2 && holds([&] { return g(i - 2) > 0; })) {
        JoinIntoPrevious(e, w(i - 1));
        return Leave();
    }
    // "toimi" with no genitive before it is the verb "function".
    if (w(i) == "action" && s(j) == "toimi" && LastCodeIs(e, code::Noun) &&
        holds([&] { return g(i - 2) == 0; })) {
        SetTgt(e, i, "function");
        e.WordClass = cls::Verb;
        e.Tense = 1;
    }
    // A Finnish past participle after a noun: the perfect with "has" / "have".
    if (!HasCode(e, code::Auxiliary) && !HasCode(e, code::Negation) && i > 2 &&
        e.PreviousWordClass == cls::Noun && e.WordClass == cls::Verb && e.Tense == 2 &&
        InWords<" nut nyt ">(LastChars(e.CurrentSourceWord, 3))) {
        const std::string auxiliary = e.SubjectPlural == 0 ? "has" : "have";
        Make_Past_Form(e);
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        SetTgt(e, i, auxiliary + " " + w(i));
        return Leave();
    }
    // Question word order: "can we".
    if (EndsWith(w(i), "we can") && s(e.SourceLast) == "?") SetTgt(e, i, Replace(w(i), "we can", "can we"));
    // A verb in its dictionary form after a word with "'s" takes the third person.
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb &&
        e.CurrentEntryKey == e.CurrentSourceWord && e.Tense == 0 &&
        holds([&] { return InStr(w(i - 2), "'s ") > 0; }))
        e.PluralFlag = 1;
    // A question word, "on" and a person's adessive closing the question: a question with
    // "have" ("Mit\xE4 pojalla on?": "What does the boy have?"), as the later rule of such questions
    // has it, before the adessive's preposition is written.
    if (!e.PendingWord.empty() && InWords<" with on in ">(e.PendingWord) && s(e.SourceLast) == "?") {
        int fired = 0;
        Build_Question_Have(e, fired);
        if (fired > 0) return Leave();
    }
    // A pending case preposition goes before its noun, with "the" before a lower-case word.
    if (!e.PendingWord.empty() && e.PendingWord != e.PreviousPendingWord &&
        IsCasePreposition(e, e.PendingWord) && i > 2 && e.WordClass < cls::Verb &&
        holds([&] { return tag(i - 2) != tag::Genitive; })) {
        Fix_Target_Case_And_Number(e);
        if (IsMonthOrDayName(e, w(i))) {
            std::string name = w(i);
            Raise(name, 1);
            SetTgt(e, i, name);
        }
        const std::string joint = BeginsLower(w(i)) ? " the " : " ";
        SetTgt(e, i, e.PendingWord + joint + w(i));
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // "toimia" after a genitive is the noun "action".
    if (w(i) == "function" && s(j) == "toimia" && LastCodeIs(e, code::Noun) &&
        holds([&] { return g(i - 2) > 0; })) {
        SetTgt(e, i, "action");
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    // Two nouns with the same pending word: one phrase.
    if (LastCodeIs(e, code::Noun) && !e.PendingWord.empty() && e.PendingWord == e.PreviousPendingWord &&
        e.WordClass < cls::Verb && i > 2) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, w(i - 1));
        return Leave();
    }
    // A noun after a hyphen joins the noun before it, the current word again.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && i > 2 &&
        holds([&] { return s(j - 1) == " -"; }))
        Merge(e);
    // A phrase ending in "by" before a mark goes before the genitive noun.
    if (LastCodeIs(e, code::Noun) && EndsWith(w(i), " by") && s(j + 1) != " " && i > 2 &&
        holds([&] { return tag(i - 2) == tag::Genitive; })) {
        SetTgt(e, i - 2, w(i) + " the " + w(i - 2));
        i -= 2;
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A phrase beginning with "by" before a mark goes before the previous noun.
    if (LastCodeIs(e, code::Noun) && StartsWith(w(i), "by ") && s(j + 1) != " " && i > 2) {
        SetTgt(e, i - 2, w(i) + " the " + w(i - 2));
        i -= 2;
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // "its" in the slot follows the current possessive; his, her, their set it for what follows.
    if (InStr(w(i), " its ") > 0 && e.Possessive != "its")
        SetTgt(e, i, Replace(w(i), " its ", " " + e.Possessive + " "));
    if (StartsWith(w(i), "its ")) SetTgt(e, i, ReplaceWords(w(i), "its ", e.Possessive + " "));
    if (StartsWith(w(i), "its ")) e.Possessive = "its";
    if (StartsWith(w(i), "his ")) e.Possessive = "his";
    if (StartsWith(w(i), "her ")) e.Possessive = "her";
    if (StartsWith(w(i), "their ")) e.Possessive = "their";
    // "impact on" at the end of a clause is "impact".
    if (w(i) == "impact on" && s(j + 1) != " ") SetTgt(e, i, "impact");
    return Flow::GoOn;
}

} // namespace ombrix::stage_6
