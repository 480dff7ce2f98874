// A held "be" phrase meeting do, does or did; numerals and "Nu" tags; passive participles as
// adjectives and agent phrases in " by"; month and weekday names with a number; word choices
// ("space", "her" for a woman's possessive); an article after a negated "is"; and the Finnish
// possession of an -lla/-llä word with "on", "ovat" or "oli" as "has", "have" or "had".
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_10/later_block_halves.h"
#include "rules/fi_en/chain/stage_10/stage_10.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_10 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// The Finnish possession verb after an -lla/-llä word and the English one.
struct PossessionVerb {
    std::string_view finnish;
    std::string_view english;
};
constexpr PossessionVerb kPossessionVerbs[] = {{"on", "has"}, {"ovat", "have"}, {"oli", "had"}};

/// The previous word is a number word with the entry of the previous source word.
bool PreviousIsNumberWord(Engine& e) {
    return holds([&] {
        return IsNumberWord(e, Tgt(e, e.TargetIndex - 2)) & (Src(e, e.SourceIndex - 2) == e.PreviousEntryKey);
    });
}

} // namespace

Flow Block_5a_Held_Phrases_Dates_And_Possession(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto separator = [&] { return e.TargetWords.get(i - 1); };

    // do, does or did while a phrase is held: a consumed slot ("be" in it: "is").
    if (InWords<" do does ">(w()) && StartsWith(e.HeldPhrase, "be ")) {
        set("is");
        e.HeldPhrase = ReplaceWords(e.HeldPhrase, "be ", "");
        return Emit(e, code::Consumed);
    }
    if (InWords<" do does did ">(w()) && !e.HeldPhrase.empty()) return Emit(e, code::Consumed);
    // The held phrase goes after the noun before a verb.
    if (LastCodeIs(e, code::Noun) && e.WordClass > cls::ProperNoun && !e.HeldPhrase.empty()) {
        AssignW(e, i - 2, [&] { return prev() + " " + e.HeldPhrase; });
        e.HeldPhrase.clear();
    }
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Noun && holds([&] { return prev() == "many"; }))
        e.PluralFlag = 1;
    // A passive participle with a pending word: an adjective.
    if (e.WordClass == cls::Verb && e.Tense == 3 && !e.PendingWord.empty()) {
        Make_Past_Form(e);
        e.Tense = 0;
        e.WordClass = cls::Adjective;
    }
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        PreviousIsNumberWord(e))
        SetTag(e, i - 2, tag::Numeral);
    if (IsNumberWord(e, w()) && e.PendingWord.empty() && e.WordClass == cls::Adjective)
        SetTag(e, i, tag::Numeral);
    // An allative left in the English after a pending "to": cut.
    if (e.PendingWord == "to" && e.WordClass < cls::Verb && EndsWith(w(), "lle"))
        set(Left(w(), Len(w()) - 3));
    if (e.PendingWord == "to" && i > 2 && holds([&] { return Src(e, j - 2) == "oleviin"; }))
        e.PreviousPendingWord.clear();
    // A noun with the previous word's pending word: one phrase.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        e.PendingWord == e.PreviousPendingWord) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, separator());
        return Leave();
    }
    // An agent phrase in " by" before punctuation goes before the previous word.
    if (LastCodeIs(e, code::Noun) && EndsWith(w(), " by") && Src(e, j + 1) != " ") {
        if (e.Tense > 0) Make_Past_Form(e);
        TakeIntoSlot(e, i - 2, w() + separator() + e.TargetWords.get(i - 2));
        return Leave();
    }
    // A genitive after a number word: the numeral's noun.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g() > 0 && e.PluralFlag == 0 &&
        PreviousIsNumberWord(e)) {
        EmitCode(e, code::Noun);
        SetTag(e, i - 2, tag::Numeral);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // A perfect verb in " by": a participle phrase.
    if (e.WordClass == cls::Verb && e.Tense == 2 && EndsWith(w(), " by")) {
        Make_Past_Form(e);
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    // A month or weekday name and the number after it: a date ("on June 5").
    if (IsMonthOrDayName(e, w()) && Val(Src(e, j + 2)) > 0) {
        Fix_Target_Case_And_Number(e);
        set(w() + " " + Src(e, j + 2));
        MoveOn(e, 2);
        if (!e.PendingWord.empty()) {
            set(e.PendingWord + " " + w());
            EmitCode(e, code::Adjective);
            SetTag(e, i, tag::Prepositional);
            return Leave();
        }
    }
    // "tilaa" not before a genitive: "space".
    if (Src(e, j) == "tilaa" && !EndsWith(Src(e, j + 2), "n")) {
        set("space");
        e.WordClass = cls::ProperNoun;
        e.PluralFlag = 0;
    }
    if (InStr(w(), " person ") > 0) set(Replace(w(), " person ", " "));
    // A preposition phrase before punctuation after a verb: complete, its head in capitals.
    if (e.PreviousWordClass > cls::ProperNoun && e.PreviousWordClass != cls::Adjective &&
        e.WordClass == cls::Other && PositionOf(w(), ' ') > 0 && Src(e, j + 1) != " ") {
        v.BlankPos = PositionOf(w(), ' ');
        if (v.BlankPos > 0 && IsCasePreposition(e, LCase(Left(w(), v.BlankPos - 1)))) {
            if (BeginsUpper(Src(e, j))) {
                std::string word = w();
                Raise(word, v.BlankPos + 1);
                set(std::move(word));
            }
            return Emit(e, code::Consumed);
        }
    }
    // A plural subject after an opening "does": "do".
    if (i > 2 && e.PluralFlag > 0 && LowerCaseIs(e.TargetWords.get(1), "does")) SetTgt(e, 1, "do");
    if (e.PendingWord == "for" && LastChars(Src(e, j), 3) == "ksi"sv && EndsWith(w(), " minister"))
        e.PendingWord = "to be";
    // A woman's possessive.
    if (e.Possessive == "her") {
        if (StartsWith(w(), "its ")) ReplaceIn(e, i, "its ", "her ");
        if (StartsWith(w(), "his ")) ReplaceIn(e, i, "his ", "her ");
    }
    // A singular noun after "is not": its article.
    if (i > 4 && e.WordClass == cls::Noun && e.PluralFlag == 0 && e.PendingWord.empty() && g() == 0) {
        std::string word = w();
        Choose_Article_For_Word(e, word, v.Article);
        set(word);
        if (EndsWith(Tgt(e, i - 4), " is") && prev() == "not") set(v.Article + " " + w());
    }
    // An -lla/-llä word with "on", "ovat" or "oli": the possessor and "has", "have" or "had".
    if (Src(e, j + 1) == " " && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        InWords<" in on with ">(e.PendingWord) && InWords<" lla ll\xE4 ">(LastChars(Src(e, j), 3))) {
        v.Aux.clear();
        for (const PossessionVerb& verb : kPossessionVerbs)
            if (Src(e, j + 2) == verb.finnish) v.Aux = verb.english;
        if (!v.Aux.empty()) {
            e.PendingWord.clear();
            if (e.PluralFlag > 0) {
                Fix_Target_Case_And_Number(e);
                if (v.Aux != "had") v.Aux = "have";
            }
            set(w() + " " + v.Aux);
            MoveOn(e, 2);
            return Emit(e, code::Consumed);
        }
    }
    // "pitää" as "hold" in a sentence's third word: "consider".
    if (i == 5) {
        if (prev() == "is holding") SetTgt(e, i - 2, "is considering");
        if (prev() == "are holding") SetTgt(e, i - 2, "are considering");
    }
    return Flow::GoOn;
}

Flow Block_5_Held_Phrases_Dates_Genitive_Chains_And_Questions(Engine& e, Locals& v) {
    return BothHalves(e, v, Block_5a_Held_Phrases_Dates_And_Possession,
                      Block_5b_Genitive_Chains_Questions_And_Auxiliaries);
}

} // namespace ombrix::stage_10
