// Perfect verbs (after an adjective, with " by", "has"/"have" in a slot of its own before a
// participle in -ut/-yt/-et, a previous "is not" recoded as an auxiliary); genitive nouns after a
// noun and a consumed slot, and two genitives joined by "and"/"or"; code and tag repairs of the
// previous word; word choices and classes; agreement (a pending possessive, the -s form at a
// clause end, "be" by the subject's number, "are" for "olevat" dropped).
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

constexpr WordList kConjunctions = " and or ";

/// A fixed word choice: the English word (and the Finnish word, when one is given) takes another
/// word or class.
struct WordChoice {
    std::string_view english;
    bool by_token;            ///< the Finnish word is the current source token, else the word as typed
    std::string_view finnish; ///< empty: any
    std::string_view word;    ///< the new English; empty: unchanged
    int word_class;
    int tense;  ///< -1: unchanged
    int plural; ///< -1: unchanged
};
constexpr WordChoice kWordChoices[] = {
    {"progress", false, "suju", "", 3, -1, -1},        {"own", false, "omineet", "", 3, 2, -1},
    {"in the background", false, "", "", 8, -1, -1},   {"threatens", true, "uhkaa", "threaten", 3, -1, 1},
    {"overpowered", false, "", "overpower", 3, 1, -1},
};

} // namespace

Flow Perfect_Verbs_Genitive_Coordination_And_Agreement(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const std::string& csw = e.CurrentSourceWord;

    // A perfect verb after an adjective or participle: its past form joins it.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord.empty() &&
        g() == 0) {
        Make_Past_Form(e);
        JoinWithSeparator(e);
        return Leave();
    }
    // "kuvaa" after punctuation: the verb "describe".
    if (w() == "picture" && Src(e, j) == "kuvaa" && i > 2 && e.TargetWords.get(i - 1) != " ") {
        set("describe");
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
    }
    // "aika" before an adjective: "quite".
    if (e.PendingWord.empty() && i > 2 && e.WordClass == cls::Adjective && LowerCaseIs(prev(), "time") &&
        holds([&] { return LowerCaseIs(Src(e, j - 2), "aika"); })) {
        SetTgt(e, i - 2, "quite");
        SetCode(e, i - 2, code::Adjective);
    }
    // A numeral in its dictionary form before a noun with a pending word: consumed.
    if (LastCodeIs(e, code::Adjective) && !e.PendingWord.empty() && e.WordClass < cls::Verb &&
        holds([&] { return (Tag(e, i - 2) == tag::Numeral) & (Src(e, j - 2) == e.PreviousEntryKey); }))
        SetCode(e, i - 2, code::Consumed);
    // An inessive before an adessive, both pending "in": the inessive is consumed.
    if (e.PreviousPendingWord == "in" && e.PendingWord == "in" && i > 2 &&
        holds([&] { return InWords<" ssa ss\xE4 ">(LastChars(Src(e, j - 2), 3)); }) &&
        InWords<" lla ll\xE4 ">(LastChars(Src(e, j), 3)))
        SetCode(e, i - 2, code::Consumed);
    if (e.WordClass == cls::Verb && e.Tense == 2 && EndsWith(w(), " by")) {
        Make_Past_Form(e);
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    }
    // "... mieltä ... vastaan" ending the sentence: "... against"; "vastaan" is consumed.
    if (EndsWith(Src(e, j), " mielt\xE4") && holds([&] { return Src(e, e.SourceLast - 1) == "vastaan"; })) {
        set(w() + " against");
        SetSrc(e, e.SourceLast - 1, "");
    }
    // A pending "from" after a verb of concern or speech: "about" (an ablative keeps "from").
    if (e.PendingWord == "from" && !InWords<" lta lt\xE4 ">(LastChars(csw, 3)) && i > 2 &&
        InWords<" concern concerned worry worried talk speak ">(prev()))
        e.PendingWord = "about";
    // A genitive after a noun and a consumed word: a noun, a genitive; after "and"/"or" and a
    // genitive noun the two genitives are one slot.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && g() > 0) {
        if (holds([&] { return !InWords<kConjunctions>(prev()); })) {
            Fix_Target_Case_And_Number(e);
            return EmitTagged(e, code::Noun, tag::Genitive);
        }
        if (i > 4 && Tag(e, i - 4) == tag::Genitive && InWords<kConjunctions>(prev())) {
            Fix_Target_Case_And_Number(e);
            SetTgt(e, i - 4, Tgt(e, i - 4) + " " + prev() + e.TargetWords.get(i - 1) + w());
            i -= 4;
            DropCodes(e);
            return Leave();
        }
    }
    // A capitalised genitive after a lower-case genitive noun: the noun's code is cleared.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 && BeginsUpper(Src(e, j)) &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & BeginsLower(prev()); }))
        SetCode(e, i - 2, "  ");
    // An adjective after a preposition phrase and punctuation: the phrase's tag goes.
    if (LastCodeIs(e, code::Noun) && e.PendingWord.empty() && e.WordClass == cls::Adjective &&
        holds([&] { return Tag(e, i - 2) == tag::Prepositional; }) && Src(e, j - 1) != " ")
        ClearTag(e, i - 2);
    if (LastCodeIs(e, code::Noun) && w() == "over" && holds([&] { return Tag(e, i - 2) == tag::Genitive; }))
        e.WordClass = cls::Phrase;
    if (LastCodeIs(e, code::Noun) && w() == "appeal for" &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        set("pull");
        e.WordClass = cls::Noun;
    }
    // A passive past in -iin: "was ...", a participle.
    if (StartsWith(w(), "was ") && EndsWith(csw, "iin"))
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    // A pending possessive before a genitive noun: "possessive noun", consumed.
    if (e.PendingWord == e.Possessive && EndsWith(Src(e, j), "n") && e.WordClass < cls::Verb) {
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + " " + w());
        return Emit(e, code::Consumed);
    }
    if (LastCodeIs(e, code::Noun) && w() == "opposing" && e.PreviousPendingWord.empty())
        e.WordClass = cls::Phrase;
    if (LastCodeIs(e, code::Noun) && w() == "in the near") {
        e.WordClass = cls::Phrase;
        set("near");
    }
    for (const WordChoice& choice : kWordChoices) {
        const std::string& finnish = choice.by_token ? Src(e, j) : csw;
        if (w() != choice.english || (!choice.finnish.empty() && finnish != choice.finnish)) continue;
        if (!choice.word.empty()) set(std::string(choice.word));
        e.WordClass = choice.word_class;
        if (choice.tense >= 0) e.Tense = choice.tense;
        if (choice.plural >= 0) e.PluralFlag = choice.plural;
    }
    if (LastCodeIs(e, code::Verb) && w() == "its") {
        set("it");
        e.WordClass = cls::Pronoun;
    }
    // A comma after a later word: the sentence's first auxiliary is consumed.
    if (const int p = FirstCode(e, code::Auxiliary); p > 0 && Src(e, j + 1) == ", ")
        SetCode(e, p, code::Consumed);
    // "is not" before a perfect verb in a sentence without an auxiliary: the auxiliary.
    if (!HasCode(e, code::Auxiliary) && e.PreviousPendingWord.empty() && i > 2 && e.WordClass == cls::Verb &&
        e.Tense == 2 && (prev() == "is not" || prev() == "are not"))
        SetCode(e, i - 2, code::Auxiliary);
    // "valtatie 4:llä": "on the highway number 4"; the number is consumed.
    if (w() == "highway" && EndsWith(Src(e, j + 2), ":lla")) {
        set("on the highway number " + Left(Src(e, j + 2), Len(Src(e, j + 2)) - 4));
        MoveOn(e, 2);
        e.WordClass = cls::Adverbial;
    }
    // A perfect participle in -ut/-yt/-et in a sentence without an auxiliary: "has"/"have" in a
    // slot of its own before it, and the verb two slots on as the word.
    if (InWords<" ut yt et ">(LastChars(csw, 2)) && !HasCode(e, code::Auxiliary) &&
        e.PreviousPendingWord.empty() && i > 2 && e.WordClass == cls::Verb && e.Tense == 2) {
        v.WorkText = EndsWith(csw, "et") ? "have" : "has";
        ++i;
        set(" ");
        ++i;
        set(e.TargetWords.get(i - 2));
        SetTgt(e, i - 2, v.WorkText);
        EmitCode(e, code::Auxiliary);
    }
    // A present verb at a clause end after a noun, with a singular subject: the -s form.
    if (LastCodeIs(e, code::Noun) && e.PendingWord.empty() && Src(e, j + 1) != " " && e.SubjectPlural == 0 &&
        e.WordClass == cls::Verb && e.Tense == 0) {
        e.WordClass = cls::Noun;
        Make_Plural_Form(e);
        return Emit(e, code::Verb);
    }
    // "be" after a noun: "is" or "are" by the subject's number.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty() &&
        StartsWith(w(), "be ")) {
        if (e.SubjectPlural == 0) set(ReplaceWords(w(), "be ", "is "));
        if (e.SubjectPlural > 0) set(ReplaceWords(w(), "be ", "are "));
    }
    // "olevat" before a plural with a singular subject: "are" is dropped.
    if (w() == "are" && Src(e, j) == "olevat" && EndsWith(Src(e, j + 2), "t") && e.SubjectPlural == 0) {
        i -= 2;
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_7
