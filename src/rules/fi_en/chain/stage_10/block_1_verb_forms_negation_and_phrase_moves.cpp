// The first block: verb forms after "joka"/"jotka", a preposition phrase, "cannot" and "ways";
// the Finnish negative verb turned into "does not"/"do not" and the perfect negations; "to" and
// participles; a question word with "did"; possessives and genitive merges; multi-word
// preposition phrases moved before their noun; fixed word choices; codes and tags of numbers,
// names, adverbials and consumed slots.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_10/stage_10.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/proper_name_words.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string_view>

namespace ombrix::stage_10 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// A perfect verb after a negated auxiliary: the auxiliary takes its perfect form.
struct PerfectNegation {
    std::string_view negated;
    std::string_view perfect;
};
constexpr PerfectNegation kPerfectNegations[] = {
    {"do not", "have not"}, {"does not", "has not"}, {"did not", "had not"},
    {"is not", "has not"},  {"are not", "have not"},
};

/// A reflexive or possessive word of the singular made plural after a plural possessor: `ending`
/// at the end of the slot, else `start` at its start, selects the replacement.
struct PluralPossessive {
    bool at_end;
    std::string_view find;
    std::string_view plural;
};
constexpr PluralPossessive kPluralPossessives[] = {
    {true, "itself", "themselves"},
    {true, "himself", "themselves"},
    {false, "its ", "their "},
    {false, "his ", "their "},
};

/// "then" before a date word means "since".
bool IsDateWordAfterThen(const Engine& e, const std::string& w) {
    const std::string lower = LCase(w);
    if (IsMonthOrDayName(e, lower) || lower == "year") return true;
    // A decade written with digits ("1990s").
    return !w.empty() && w.front() >= '0' && w.front() <= '9' && w.back() == 's';
}

} // namespace

Flow Block_1_Verb_Forms_Negation_And_Phrase_Moves(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    int& s = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto base_form = [&] { return Src(e, s) == e.CurrentEntryKey; };
    const auto no_pending = [&] { return e.PendingWord.empty(); };

    // A base-form verb after "joka" takes the third person; after "jotka" it stays.
    if (base_form() && e.WordClass == cls::Verb && i > 2) {
        if (holds([&] { return LowerCaseIs(Src(e, s - 2), "joka"); })) {
            e.PluralFlag = 1;
            Make_Plural_Form(e);
            return Emit(e, code::Verb);
        }
        if (holds([&] { return LowerCaseIs(Src(e, s - 2), "jotka"); })) return Emit(e, code::Verb);
    }
    if (w() == "and" && !e.PreviousPendingWord.empty()) return Emit(e, code::Consumed);
    if (w() == "and does not believe") return Emit(e, code::Verb);
    if (e.PendingWord == "were" && e.SubjectPlural == 0) e.PendingWord = "was";
    // A base-form verb after a preposition phrase takes the third person.
    if (base_form() && e.WordClass == cls::Verb && i > 2 && e.SubjectPlural == 0 &&
        holds([&] { return Tag(e, i - 2) == tag::Prepositional; })) {
        e.PluralFlag = 1;
        Make_Plural_Form(e);
        return Emit(e, code::Verb);
    }
    // The negative verb before the subject: the verb takes "does not"/"do not", the negative
    // verb's slot is emptied and both earlier slots are consumed.
    if (CodesEndIn(e, Seq<code::Negation, code::Noun>) && e.WordClass == cls::Verb && e.Tense == 0 &&
        no_pending()) {
        v.Aux = e.SubjectPlural == 0 ? "does not " : "do not ";
        SetTgt(e, i - 4, "");
        set(v.Aux + w());
        SetCode(e, i - 4, code::Consumed);
        SetCode(e, i - 2, code::Consumed);
        return Emit(e, code::Verb);
    }
    if (e.WordClass == cls::Verb && i > 6 && e.PluralFlag > 0 && no_pending() && e.Tense == 0) {
        Make_Plural_Form(e);
        return Emit(e, code::Verb);
    }
    if (InStr(LCase(w()), proper_names::kMaleFirstName) > 0) e.Possessive = "his";
    // "then" before a date word.
    if (LastCodeIs(e, code::Other) && e.WordClass < cls::Verb && no_pending() &&
        holds([&] { return Tgt(e, i - 2) == "then"; }) && IsDateWordAfterThen(e, w()))
        SetTgt(e, i - 2, "since");
    if (e.PendingWord == "to" && e.HeldPhrase.empty() && e.WordClass == cls::Verb) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // A participle before "by" with a genitive: an adjective.
    if (EndsWith(w(), " by") && e.WordClass == cls::Verb && e.Tense == 2 && g() > 0) {
        Make_Past_Form(e);
        e.WordClass = cls::Adjective;
        Emit(e, code::Adjective);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    if (base_form() && e.WordClass == cls::Verb && i > 2 && e.HeldPhrase.empty() &&
        holds([&] { return EndsWith(Tgt(e, i - 2), "cannot"); }))
        return Emit(e, code::Verb);
    if (IsNumberWord(e, LCase(w()))) SetTag(e, i, tag::Numeral);
    // A question word and a noun before a past verb: "what did", "the house".
    if (e.ClassCodes == Seq<code::Consumed, code::Noun> && e.WordClass == cls::Verb && e.Tense > 0 &&
        no_pending() && InWordsLower<" what where when why how ">(Tgt(e, 1))) {
        if (PositionOf(Tgt(e, 3), ' ') == 0) SetTgt(e, 3, "the " + Tgt(e, 3));
        SetTgt(e, 1, Tgt(e, 1) + " did");
        e.Tense = 0;
        return Emit(e, code::Verb);
    }
    // An adjective after a verb and a genitive after "... by": the genitive takes the possessive
    // ending and the adjective, and becomes the current slot.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass == cls::Adjective && no_pending() &&
        g() == 0 && holds([&] { return EndsWith(Tgt(e, i - 4), " by") & (G(e, i - 2) > 0); })) {
        v.PossEnding = e.SubjectPlural > 0 ? "'" : "'s";
        AssignW(e, i - 2, [&] { return Tgt(e, i - 2) + v.PossEnding + " " + w(); });
        StepBack(e, 2);
        DropCodes(e);
        SetG(e, i, 0);
        ClearTag(e, i);
    }
    if (StartsWith(w(), "Eu ")) set(LCase(w()));
    if (e.Possessive == "their") {
        for (const PluralPossessive& r : kPluralPossessives)
            if (r.at_end ? EndsWith(w(), r.find) : StartsWith(w(), r.find)) ReplaceIn(e, i, r.find, r.plural);
    }
    // A perfect verb after a negated auxiliary.
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 2 && no_pending() && g() == 0) {
        for (const PerfectNegation& r : kPerfectNegations)
            if (holds([&] { return LCase(Tgt(e, i - 2)) == r.negated; }))
                SetTgt(e, i - 2, std::string(r.perfect));
    }
    if (e.WordClass == cls::Adjective && !e.HeldPhrase.empty() && no_pending() && g() == 0)
        return Emit(e, code::Adjective);

    // Fixed word choices, held words and consumed slots.
    if (w() == "i meet" && Src(e, s) == "tapaan" && e.PreviousPendingWord == "to") {
        set("way");
        e.WordClass = cls::Noun;
        e.PendingWord = "way";
    }
    if (w() == "wolves") {
        set("wolf");
        e.PluralFlag = 1;
        e.WordClass = cls::Noun;
    }
    if (!e.HeldPhrase.empty() && !e.HeldVerb.empty()) e.HeldVerb.clear();
    if (w() == "comes") {
        set("come");
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
    }
    if (InWords<" is are ">(w())) e.WordClass = cls::Auxiliary;
    if (LastCodeIs(e, code::Noun) && !e.PreviousPendingWord.empty() && w() == "create") {
        e.WordClass = cls::Phrase;
        set("place of");
    }
    // An adjective after a noun with its own pending word, a mark between them: the noun is
    // consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && no_pending() &&
        !e.PreviousPendingWord.empty() && holds([&] { return Trim(Tgt(e, i - 1)) != ""; })) {
        SetCode(e, i - 2, code::Consumed);
        ClearTag(e, i - 2);
    }
    // A perfect verb after a consumed slot and a negation: the auxiliary two back takes its
    // perfect form.
    if (CodesEndIn(e, Seq<code::Consumed, code::Negation>) && e.WordClass == cls::Verb && e.Tense > 1) {
        AssignW(e, i - 4, [&] { return Replace(Tgt(e, i - 4), " does", " has"); });
        AssignW(e, i - 4, [&] { return Replace(Tgt(e, i - 4), " do", " have"); });
    }

    // Preposition phrases and genitives moved or merged.
    const bool previous_pending_case = IsCasePreposition(e, e.PreviousPendingWord);
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Phrase && !e.PreviousPendingWord.empty() &&
        !previous_pending_case) {
        // A multi-word preposition phrase goes before the noun it follows, a comma after it when it
        // opens the sentence.
        AssignW(e, i - 2, [&] { return w() + " " + Tgt(e, i - 2); });
        StepBack(e, 2);
        CommaAfterOpeningPhrase(e);
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !no_pending() &&
        !e.PreviousPendingWord.empty() && !previous_pending_case &&
        holds([&] { return EndsWith(Src(e, s - 2), "n"); }))
        SetCode(e, i - 2, code::Consumed);
    if (i > 2 && e.WordClass < cls::Verb && !no_pending() && InWords<" in on with ">(e.PendingWord) &&
        InWords<" lla ll\xE4 ">(Right(Src(e, s), 3)) &&
        holds([&] { return LowerCaseIs(Left(Tgt(e, i - 2), 5), "with "); }))
        e.PendingWord = "with";
    // A genitive noun after a genitive-tagged noun: one slot.
    if (LastCodeIs(e, code::Noun) && !CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb &&
        g() > 0 && holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        JoinIntoPrevious(e, e.TargetWords.get(i - 1));
        Fix_Target_Case_And_Number(e);
        return Leave();
    }
    if (i > 2 && e.WordClass < cls::Verb && e.PendingWord == "to" &&
        holds([&] { return Tgt(e, i - 2) == "to other"; })) {
        SetCode(e, i - 2, code::Noun);
        e.PreviousPendingWord = "to";
    }
    // A preposition phrase before an adjective and its noun moves behind them.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb && no_pending() &&
        g() == 0 && holds([&] { return TagsFrom(e, i - 4, 2) == Seq<tag::Prepositional, tag::None>; })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 4, [&] { return Tgt(e, i - 2) + Tgt(e, i - 1) + w() + " " + Tgt(e, i - 4); });
        if (i > 4) i -= 4;
        SetCode(e, i, code::Consumed);
        ClearTag(e, i);
        DropCodes(e);
        return Leave();
    }
    // A multi-word preposition phrase before the noun it follows: " the " before a noun in lower
    // case, a comma after the phrase when it opens the sentence.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Phrase) {
        const std::string noun = e.TargetWords.get(i - 2);
        v.Joiner = BeginsUpper(noun) ? " " : " the ";
        AssignW(e, i - 2, [&] { return w() + v.Joiner + Tgt(e, i - 2); });
        StepBack(e, 2);
        SetCode(e, i, code::Consumed);
        SetG(e, i, 0);
        ClearTag(e, i);
        CommaAfterOpeningPhrase(e);
        return Leave();
    }
    if (LastCodeIs(e, code::Verb) && e.WordClass == cls::Unnamed) {
        SetTag(e, i, tag::OwnerAfterVerb);
        SetG(e, i, 1);
    }

    // Word choices, names, numbers, participles, adverbial phrases.
    if (i > 2 && e.WordClass == cls::Verb && w() == "hurt" &&
        holds([&] { return InStr(Tgt(e, i - 2), "plane") > 0; }))
        set("infringe");
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && BeginsUpper(Src(e, s)) && g() == 0 &&
        no_pending()) {
        Fix_Target_Case_And_Number(e);
        return Emit(e, code::Noun);
    }
    if (i == 1 && Val(w()) > 0 && Src(e, s + 1) != " ") return Emit(e, code::Adjective);
    if (w() == "more" && Src(e, s) == "lis\xE4\xE4" && i > 2 && e.PreviousWordClass < cls::Verb &&
        e.SubjectPlural == 0) {
        set("increase");
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
    }
    if (w() == "on" && Src(e, s) == "on") {
        set("is");
        e.WordClass = cls::Auxiliary;
    }
    // "Keski- ja ...": "Central and", the "ja" taken with it.
    if (w() == "middle" && Src(e, s + 1) == "- " && Src(e, s + 2) == "ja") {
        set("Central and");
        e.WordClass = cls::Adjective;
        SetG(e, i, 1);
        s += 2;
        SetTag(e, i, tag::Genitive);
    }
    if (e.WordClass == cls::Verb && e.Tense == 2 && InWords<" tta tt\xE4 ">(Right(Src(e, s), 3))) {
        Make_Past_Form(e);
        e.Tense = 0;
        e.WordClass = cls::Adjective;
    }
    if (base_form() && e.WordClass == cls::Verb && i > 2 && e.Tense == 0 &&
        holds([&] { return (Tgt(e, i - 1) == " ") & EndsWith(Tgt(e, i - 2), "ways"); })) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    if (CodesEndIn(e, Seq<code::Consumed, code::Noun>) && StartsWith(w(), "to be ") &&
        EndsWith(Src(e, s), "ksi") && holds([&] { return G(e, i - 2) > 0; }))
        Detach_Leading_Preposition(e);
    if (i == 1 && StartsWith(w(), "to be ") && EndsWith(w(), "ing") && EndsWith(Src(e, s + 2), "n")) {
        set(Replace(w(), "to be ", ""));
        e.WordClass = cls::Adjective;
        SetG(e, i, 1);
    }
    // A case preposition heading an adverbial after a consumed slot: an adverbial.
    v.BlankPos = PositionOf(w(), ' ');
    if (EndsWith(e.ClassCodes, "8") && v.BlankPos > 0 && e.WordClass == cls::Other &&
        IsCasePreposition(e, Left(w(), v.BlankPos - 1)))
        e.WordClass = cls::Adverbial;
    return Flow::GoOn;
}

} // namespace ombrix::stage_10
