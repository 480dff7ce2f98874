// A pending preposition before a capitalised genitive with "'s"; has/have/had before perfect and
// passive participles, was/were agreement; "should", "Does the"/"Do the", "add", "even"; the
// participle phrase at two code patterns; classes of "year", postpositions and pronouns; a name
// opening the sentence; genitive nouns; a number joined to its word; "is"/"are" + -ing after a
// sentence-initial noun; pending words and "the" placed; a postposition in front of its genitive
// complement; "been" before a passive participle after an earlier auxiliary.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_8/later_groups.h"
#include "rules/fi_en/chain/stage_8/stage_8.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_8 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// The auxiliary that ends the previous slot, and its perfect form before a perfect verb.
struct PerfectAuxiliary {
    std::string_view ending;
    std::string_view perfect;
};
constexpr PerfectAuxiliary kPerfectAuxiliaries[] = {
    {" is", " has"},
    {" are", " have"},
    {" am", " have"},
};

} // namespace

Flow Block_7_Perfect_Auxiliaries_Genitive_Names_And_Postpositions(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto src = [&](int k) -> const std::string& { return Src(e, e.SourceIndex + k); };
    const std::string& csw = e.CurrentSourceWord;
    const std::string& pending = e.PendingWord;

    // A pending preposition, a capitalised genitive and the noun: "in X's noun".
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !pending.empty() &&
        IsCasePreposition(e, pending) &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & BeginsUpper(prev()); })) {
        JoinUnderHead(e, pending + " ", "'s ");
        SetCode(e, i, code::Noun);
        SetG(e, i, 0);
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // A perfect verb after a slot ending in is/are/am: has/have.
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 2)
        for (const PerfectAuxiliary& a : kPerfectAuxiliaries)
            if (EndsWith(prev(), a.ending)) ReplaceIn(e, i - 2, a.ending, a.perfect);
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 3 && InWords<" was were ">(prev()))
        SetTgt(e, i - 2, "had");
    if (LastCodeIs(e, code::Noun) && e.SubjectPlural > 0 && w() == "was") set("were");
    if (LastCodeIs(e, code::Name)) SetCode(e, i - 2, code::Noun);
    if (LastCodeIs(e, code::Verb) && e.WordClass == cls::Verb && g() == 0 && pending.empty() &&
        e.Tense == 0 && EndsWith(prev(), "holding"))
        SetTgt(e, i - 2, "should");
    // A noun after a noun and a verb: the participle phrase.
    if (e.ClassCodes == Seq<code::Noun, code::Verb> && e.WordClass < cls::Verb && g() == 0 &&
        pending.empty() && Restructured(e, v))
        return Leave();
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Noun>) && e.WordClass < cls::Verb && g() == 0 &&
        pending.empty() && e.PreviousPendingWord.empty() && Restructured(e, v))
        return Leave();
    // A noun with a pending word after a verb and an untagged noun: the noun is consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && !pending.empty() &&
        holds([&] { return Tag(e, i - 2) == tag::None; }))
        SetCode(e, i - 2, code::Consumed);
    // "to have been ..." after the word it comes from: a genitive noun.
    if (LastCodeIs(e, code::Noun) && StartsWith(w(), "to have ") &&
        holds([&] { return SameLowerCase(src(-2), e.PreviousEntryKey); })) {
        ReplaceIn(e, i, "to have been", "");
        EmitCode(e, code::Noun);
        SetG(e, i, 1);
        SetTag(e, i, tag::Genitive);
        return Flow::Leave;
    }
    if (i > 2 && e.WordClass == cls::Verb && pending.empty() && e.Tense == 0 && EndsWith(prev(), " have"))
        e.Tense = 2;
    // "do" opening a sentence before a noun: "Does the" ("Do the" before a plural).
    if (i == 3 && e.WordClass < cls::Verb && g() == 0 && pending.empty()) {
        if (prev() == "do" && e.PluralFlag == 0) SetTgt(e, i - 2, "Does the");
        if (prev() == "do" && e.PluralFlag > 0) SetTgt(e, i - 2, "Do the");
    }
    if (StartsWith(w(), "to have ")) return Emit(e, code::Consumed);
    if (w() == "year" && e.WordClass == cls::Adverbial) {
        e.WordClass = cls::Noun;
        e.LookupClass = e.WordClass;
    }
    if (EndsWith(w(), "man") && e.PluralFlag == 0) e.Possessive = "his";
    if (!csw.empty() && e.WordClass != cls::Phrase && IsPostposition(e, csw)) e.WordClass = cls::Phrase;
    if (InWords<kSubjectPronouns>(w()) && g() == 0 && pending.empty()) e.WordClass = cls::Pronoun;
    // A pronoun opening the sentence: its code is the sentence's only one.
    if (e.WordClass == cls::Pronoun && i == 1) {
        e.ClassCodes = code::Pronoun;
        return Flow::Leave;
    }
    // A name opening the sentence; a number after it and a comma joins it.
    if (i == 1 && e.WordClass < cls::Verb && LCase(src(0)) == w() &&
        holds([&] { return BeginsUpper(src(2)); })) {
        Handle_Proper_Name(e);
        if (src(1) == ", " && Val(src(2)) > 0) {
            set(w() + " " + src(2));
            MoveOn(e, 2);
        }
    }
    // A plural genitive noun after a word without a mark: complete.
    if (e.WordClass < cls::Verb && pending.empty() && g() > 0 && e.PluralFlag > 0 &&
        holds([&] { return G(e, i - 2) == 0; })) {
        Fix_Target_Case_And_Number(e);
        return EmitTagged(e, code::Noun, tag::Genitive);
    }
    // A capitalised genitive noun: complete.
    if (e.WordClass < cls::Verb && g() > 0 && BeginsUpper(src(0))) {
        Fix_Target_Case_And_Number(e);
        return EmitTagged(e, code::Noun, tag::Genitive);
    }
    // A noun with a pending word after a number: joined, the rules go on with the phrase.
    if (LastCodeIs(e, code::Adjective) && !pending.empty() && e.WordClass < cls::Verb &&
        holds([&] { return EndsInDigit(prev()); }))
        Merge(e);
    // A capitalised noun with a pending word after a genitive: the genitive is consumed.
    if (LastCodeIs(e, code::Noun) && !pending.empty() && e.WordClass < cls::Verb && BeginsUpper(src(0)) &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        SetCode(e, i - 2, code::Consumed);
        ClearTag(e, i - 2);
        SetG(e, i - 2, 0);
    }
    // A present verb after a sentence-initial noun: "is"/"are" and the -ing form.
    if (i == 3 && e.PreviousWordClass < cls::Verb && e.WordClass == cls::Verb && g() == 0 &&
        pending.empty() && e.HeldPhrase.empty() && e.Tense == 0) {
        if (e.Possessive != "her") e.Possessive = "his";
        if (LowerCaseIs(prev(), "people")) e.SubjectPlural = 1;
        if (InStr("aa\xE4\xE4", Right(src(0), 2)) > 0) e.PluralFlag = 1;
        v.ScratchText1 =
            (e.Possessive == "their" || e.SubjectPlural > 0 || Mid(e.WordTags, 1, 2) == tag::Numeral) ? "are "
                                                                                                      : "is ";
        if (LowerCaseIs(LastChars(prev(), 5), "women")) v.ScratchText1 = "are ";
        if (LowerCaseIs(LastChars(prev(), 6), "people")) v.ScratchText1 = "are ";
        if (InWords<" vat v\xE4t ">(LastChars(csw, 3))) {
            v.ScratchText1 = "are ";
            e.PluralFlag = 1;
        }
        if (e.PluralFlag > 0) {
            e.IngFlag = 1;
            Make_Ing_Form(e);
            set(v.ScratchText1 + w());
            return Emit(e, code::Verb);
        }
    }
    // A verbal noun in -misen after a genitive: a preposition phrase.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && EndsWith(w(), "ing") &&
        EndsWith(src(0), "misen") && holds([&] { return Tag(e, i - 2) == tag::Genitive; }))
        e.WordClass = cls::Phrase;
    // "lisää" after a capitalised word: the verb "add".
    if (LastCodeIs(e, code::Noun) && w() == "more" && src(0) == "lis\xE4\xE4" &&
        holds([&] { return BeginsUpper(prev()); })) {
        set("add");
        e.WordClass = cls::Verb;
    }
    if (LastCodeIs(e, code::Consumed) && e.WordClass < cls::Verb && pending == "to" &&
        holds([&] { return StartsWith(prev(), "to have "); })) {
        Fix_Target_Case_And_Number(e);
        set("to " + w());
        return EmitTagged(e, code::Noun, tag::Prepositional);
    }
    // A capitalised noun after a lower-case one, both with the same pending word: the earlier
    // noun is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !pending.empty() &&
        pending == e.PreviousPendingWord && holds([&] { return BeginsLower(prev()) & BeginsUpper(src(0)); }))
        SetCode(e, i - 2, code::Consumed);
    // A case preposition pending after another kind of pending word: the preposition phrase.
    if (!e.PreviousPendingWord.empty() && LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb &&
        !pending.empty() && IsCasePreposition(e, pending) && !IsCasePreposition(e, e.PreviousPendingWord)) {
        Fix_Target_Case_And_Number(e);
        set(pending + " " + w());
        return EmitTagged(e, code::Noun, tag::Prepositional);
    }
    // A noun after a verb before a mark: "the" for a singular lower-case noun.
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && pending.empty() && g() == 0 &&
        src(1) != " ") {
        v.ScratchText1 = BeginsLower(src(0)) && e.PluralFlag == 0 ? "the " : "";
        if (e.PluralFlag > 0) Fix_Target_Case_And_Number(e);
        set(v.ScratchText1 + w());
        return Emit(e, code::Noun);
    }
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Noun && e.PluralFlag == 0 &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; }))
        e.PluralFlag = 1;
    // A postposition after its genitive complement: in front of it, "the" before a lower-case
    // complement, a comma after the phrase when it opens the sentence.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Phrase &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        if (w() == "amount") set("amount of");
        v.ScratchText1 = holds([&] { return BeginsLower(prev()); }) ? " the " : " ";
        JoinBeforePrevious(e, v.ScratchText1);
        CommaAfterOpeningPhrase(e);
        SetCode(e, i, code::Consumed);
        ClearTag(e, i);
        return Leave();
    }
    // A plural noun with a pending possessive: "their houses".
    if (!pending.empty() && InWords<kPossessiveWords>(pending) && e.PluralFlag > 0) {
        Make_Plural_Form(e);
        set(pending + " " + w());
        return EmitTagged(e, code::Noun, tag::Prepositional);
    }
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 2 && prev() == "was") SetTgt(e, i - 2, "had");
    // A perfect or passive verb after an auxiliary earlier in the sentence: "has"; a passive
    // participle takes "been".
    v.ScratchPosition = FirstCode(e, code::Auxiliary);
    if (e.WordClass == cls::Verb && e.Tense > 1 && v.ScratchPosition > 0 && g() == 0 && pending.empty()) {
        if (e.TargetWords.get(v.ScratchPosition) == "is") SetTgt(e, v.ScratchPosition, "has");
        if (v.ScratchPosition > 0 && e.Tense == 3) {
            Make_Past_Form(e);
            set("been " + w());
            return EmitTagged(e, code::Verb, tag::PastParticiple);
        }
    }
    // "entistä" before an adjective: "even".
    if (i > 2 && e.WordClass == cls::Adjective && pending.empty() && g() == 0 && prev() == "former")
        SetTgt(e, i - 2, "even");
    return Flow::GoOn;
}

} // namespace ombrix::stage_8
