// Joins into the previous slot ("and" after a number, an adjective and its plural noun, a noun in
// brackets); "the" for the article of an adjective before a plural noun; be-forms and agreement
// by the subject's number; a held verb written after its noun; "has not" before a perfect verb;
// cues for the possessive; genitive marks and codes; word senses keyed on the English and the
// Finnish word.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_7/stage_7.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string_view>

namespace ombrix::stage_7 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// English phrases that stand for a preposition phrase.
constexpr std::string_view kPrepositionPhrases[] = {
    "from nearby", "after ending", "with the help of", "on behalf of", "on the basis of",
};

/// A negation before a perfect verb becomes the perfect one.
struct NegatedPerfect {
    std::string_view negation;
    std::string_view perfect;
};
constexpr NegatedPerfect kNegatedPerfects[] = {{"is not", "has not"}, {"are not", "have not"}};

/// The leading article `article` of slot k becomes "the".
void LeadingArticleToThe(Engine& e, int k, std::string_view article) {
    if (holds([&] { return StartsWith(Tgt(e, k), article); }))
        AssignW(e, k, [&] { return "the " + WithoutFirst(Tgt(e, k), Len(article)); });
}

} // namespace

Flow Number_Joins_Be_Forms_And_Held_Verbs(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const std::string& csw = e.CurrentSourceWord;

    // "and" after a number joins it.
    if (i > 2 && EndsInDigit(prev()) && w() == "and") {
        SetTgt(e, i - 2, prev() + " and");
        i -= 2;
        return Leave();
    }
    // "pitää" before a verb: "must".
    if (e.PendingWord.empty() && i > 4 && e.WordClass == cls::Verb && e.Tense == 0 && Tgt(e, i - 4) == "held")
        SetTgt(e, i - 4, "must");
    if (w() == "their") e.Possessive = "their";
    // "be" after "their": "are".
    if (e.Possessive == "their" && i > 2 && e.WordClass == cls::Verb && e.Tense == 0 &&
        e.PendingWord.empty() && StartsWith(w(), "be ")) {
        set(Replace(w(), "be ", "are "));
        return Emit(e, code::Verb);
    }
    // An adjective before a plural noun: its leading "a" or "an" becomes "the".
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PluralFlag > 0) {
        LeadingArticleToThe(e, i - 2, "a ");
        LeadingArticleToThe(e, i - 2, "an ");
    }
    // An untagged adjective and a plural noun: one noun phrase.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty() &&
        e.PluralFlag > 0 && holds([&] { return Tag(e, i - 2) == tag::None; })) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // A verb that ends a clause after a noun: the third person for a singular subject.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty() &&
        Src(e, j + 1) != " " && e.SubjectPlural == 0) {
        e.PluralFlag = 1;
        Make_Plural_Form(e);
        return Emit(e, code::Verb);
    }
    // "be" after a noun: "is" or "are".
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty() &&
        StartsWith(w(), "be ")) {
        v.WorkText = e.SubjectPlural > 0 ? "are " : "is ";
        set(Replace(w(), "be ", v.WorkText));
        return Emit(e, code::Verb);
    }
    // A held verb goes after the noun ("does the dog run").
    if (LastCodeIs(e, code::Noun) && !e.HeldVerb.empty() && i > 4) {
        if (Tgt(e, i - 4) == "do" && e.SubjectPlural == 0) SetTgt(e, i - 4, "does");
        SetTgt(e, i - 2, prev() + " " + e.HeldVerb);
        e.HeldVerb.clear();
        e.HeldPhrase.clear();
        SetCode(e, i - 2, code::Consumed);
    }
    // A pending "is" before a perfect verb with a plural subject: "are" + participle.
    if (e.PendingWord == "is" && e.WordClass == cls::Verb && e.Tense == 2 && e.SubjectPlural > 0) {
        Make_Past_Form(e);
        set("are " + w());
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    }
    if (w() == "be" && csw == "olivat") {
        set("were");
        return Emit(e, code::Auxiliary);
    }
    if (w() == "rose" && Src(e, j) == "nousi") {
        set("rise");
        e.WordClass = cls::Verb;
        e.Tense = 1;
    }
    // "lupaa" after an untagged word: the verb "promise".
    if (LastCodeIs(e, code::Noun) && w() == "permit" && Src(e, j) == "lupaa" &&
        holds([&] { return Tag(e, i - 2) == tag::None; })) {
        set("promise");
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
    }
    // After a pending "as" the genitive before is none.
    if (LastCodeIs(e, code::Noun) && e.PreviousPendingWord == "as" &&
        holds([&] { return G(e, i - 2) > 0; })) {
        SetG(e, i - 2, 0);
        ClearTag(e, i - 2);
    }
    // A noun in brackets after a noun: "noun (noun)" in the first slot.
    if (LastCodeIs(e, code::Noun) && e.PendingWord.empty() && e.WordClass < cls::Verb && g() == 0 &&
        Trim(Src(e, j + 1)) == ")" && i > 2 && Trim(Src(e, j - 1)) == "(") {
        SetTgt(e, i - 2, prev() + " (" + w() + ")");
        i -= 2;
        return Leave();
    }
    // "joukko" after a capitalised genitive: "troop".
    if (LastCodeIs(e, code::Noun) && w() == "group" && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return BeginsUpper(prev()) & (G(e, i - 2) > 0); }))
        set("troop");
    // "toimi" without a genitive before it: the verb "function".
    if (LastCodeIs(e, code::Noun) && w() == "action" && e.PreviousPendingWord.empty() &&
        Src(e, j) == "toimi" && holds([&] { return G(e, i - 2) == 0; })) {
        set("function");
        e.WordClass = cls::Verb;
        e.Tense = 1;
    }
    // A pending "his" after a possessive: dropped.
    if (i > 4 && e.PendingWord == "his" && InWordsLower<" his her their its ">(Tgt(e, i - 4)))
        e.PendingWord.clear();
    for (const std::string_view phrase : kPrepositionPhrases)
        if (w() == phrase) e.WordClass = cls::Phrase;
    // A negation before a perfect verb.
    if (i > 4 && e.WordClass == cls::Verb && e.Tense == 2)
        for (const NegatedPerfect& n : kNegatedPerfects)
            if (Tgt(e, i - 4) == n.negation) SetTgt(e, i - 4, std::string(n.perfect));
    // A noun after a pending word and punctuation: the word before is consumed.
    if (LastCodeIs(e, code::Noun) && e.PendingWord.empty() && !e.PreviousPendingWord.empty() &&
        e.TargetWords.get(i - 1) != " ")
        SetCode(e, i - 2, code::Consumed);
    if (Src(e, j) == "eiv\xE4t") e.Possessive = "their";
    // A word ending in " is": "is" in a slot of its own after it.
    if (e.PendingWord.empty() && EndsWith(w(), " is")) {
        EmitCode(e, Seq<code::Consumed, code::Auxiliary>);
        ++i;
        SetTgt(e, i, " ");
        ++i;
        SetTgt(e, i, "is");
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_7
