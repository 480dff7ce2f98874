// Fifth block: word choices keyed on the Finnish word and its gloss, postpositional phrases
// after a noun as multiword prepositions ("in the shadow of"), genitives after prepositional
// phrases and "to have (been)", possessive words joined to their nouns, a noun after a negative
// verb, numbers joined by "and"/"or" or to a quantity word ("about 5", "more than 5"), dates
// with "lähtien", "have not been" and "has not" for negated passives and perfects, participle
// phrases, a partitive object after a verb, and adverbs from adjectives in -lisen.
#include "rules/fi_en/chain/stage_2/stage_2.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_2 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// A Finnish postposition form glossed as a noun phrase: after a noun it is a multiword
/// preposition.
struct Postposition {
    std::string_view gloss;
    std::string_view finnish;
    std::string_view preposition;
};
constexpr Postposition kPostpositions[] = {
    {"in the shadow", "varjolla", "in the shadow of"},
    {"under control", "hallinnassa", "under control of"},
    {"death", "kuoltua", "after the death of"},
};

/// Quantity words a following number joins ("about 5"), and those it joins as a phrase that goes
/// on ("more than 5").
constexpr WordList kQuantityWords = " under over about almost nearly ";
constexpr std::string_view kQuantityPhrases = "*more than*at least*";

/// The auxiliary of a negated perfect: "have not" for a Finnish plural participle in -eet.
std::string NegatedPerfect(const Engine& e) {
    return LastChars(e.CurrentSourceWord, 3) == "eet"sv ? "have not" : "has not";
}

} // namespace

Flow Numbers_Possessives_And_Perfects(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto tag_before = [&](std::string_view tag) { return holds([&] { return Tag(e, i - 2) == tag; }); };
    const std::string& csw = e.CurrentSourceWord;

    // "Se" glossed as a record: "it".
    if (w() == "finnish record" && Src(e, j) == "Se") {
        set("it");
        e.WordClass = cls::Pronoun;
    }
    if (w() == "for you" && Src(e, j) == "teille") {
        set("to the roads");
        e.WordClass = cls::Other;
    }
    // Postpositional phrases after a noun.
    for (const Postposition& p : kPostpositions) {
        if (LastCodeIs(e, code::Noun) && w() == p.gloss && csw == p.finnish) {
            set(std::string(p.preposition));
            e.WordClass = cls::Phrase;
        }
    }
    // A -minen noun in the genitive before a postposition: "... -ing the" + the genitive.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && LastChars(w(), 3) == "ing"sv &&
        LastChars(Src(e, j), 5) == "misen"sv &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & IsPostposition(e, Src(e, j + 2)); })) {
        JoinBeforePrevious(e, " the ");
        return Leave();
    }
    if (LastChars(w(), 8) == "year-old"sv && LastChars(Src(e, j), 7) == "vuotias"sv)
        e.WordClass = cls::Adjective;
    // A held phrase goes after the previous noun.
    if (LastCodeIs(e, code::Noun) && e.WordClass > cls::ProperNoun && !e.HeldPhrase.empty()) {
        AppendToSlot(e, i - 2, " " + e.HeldPhrase);
        e.HeldVerb.clear();
        e.HeldPhrase.clear();
    }
    // A genitive after a prepositional phrase.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 && tag_before(tag::Prepositional)) {
        Fix_Target_Case_And_Number(e);
        return EmitTagged(e, code::Noun, tag::Genitive);
    }
    // Numerals joined by "and" or "or": "5 and 6" in the first numeral's slot.
    if (CodesEndIn(e, Seq<code::Adjective, code::Consumed>) && Val(w()) > 0 && e.PendingWord.empty() &&
        g() == 0 &&
        holds([&] { return (Tag(e, i - 4) == tag::Numeral) & InWords<" and or ">(Tgt(e, i - 2)); })) {
        AssignW(e, i - 4, [&] { return Tgt(e, i - 4) + " " + Tgt(e, i - 2) + " " + w(); });
        i -= 4;
        DropCodes(e);
        return Leave();
    }
    // A genitive after "to have been".
    if (LastCodeIs(e, code::Consumed) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return FirstChars(Tgt(e, i - 2), 13) == "to have been "sv; })) {
        Fix_Target_Case_And_Number(e);
        return EmitTagged(e, code::Noun, tag::Genitive);
    }
    // A possessive word joined to its noun after an adjective.
    if (LastCodeIs(e, code::Possessive) && e.PendingWord == e.Possessive && e.WordClass < cls::Verb &&
        e.PreviousWordClass == cls::Adjective) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        SetCode(e, i, code::Noun);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // A noun after a negative verb.
    if (LastCodeIs(e, code::Negation) && g() == 0 && e.WordClass < cls::Verb && e.PendingWord.empty()) {
        Fix_Target_Case_And_Number(e);
        return Emit(e, code::Noun);
    }
    // A genitive adjective after a possessive word.
    if (LastCodeIs(e, code::Possessive) && g() > 0 && e.WordClass == cls::Adjective) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // A noun after a possessive word.
    if (LastCodeIs(e, code::Possessive) && e.WordClass < cls::Verb && e.PendingWord.empty()) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        SetCode(e, i, code::Noun);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    if (i > 2 && e.PendingWord == "also with" &&
        holds([&] { return FirstChars(Tgt(e, i - 2), 5) == "with "sv; }))
        e.PendingWord = "also";
    // A negated passive at a clause's end: "have not been" + participle. The verb keeps its slot,
    // so it is recorded as a verb.
    if (v.NegationPos > 0 && e.WordClass == cls::Verb && e.Tense == 3 && Src(e, j + 1) != " " &&
        FirstChars(w(), 3) != "be "sv) {
        Make_Past_Form(e);
        set("have not been " + w());
        EmptyNegationWord(e, v);
        return Emit(e, code::Verb);
    }
    if (FirstChars(w(), 3) == "by "sv && e.WordClass == cls::Other && LastChars(w(), 3) != "ing"sv)
        Detach_Leading_Preposition(e);
    // A perfect after the negative verb: "has not" / "have not" in its slot, an auxiliary now.
    if (LastCodeIs(e, code::Negation) && e.WordClass == cls::Verb && e.Tense == 2 &&
        LastChars(csw, 3) != "iin"sv) {
        v.AuxText = NegatedPerfect(e);
        if (holds([&] { return (Tgt(e, i - 2) == "not") | (Tgt(e, i - 2) == "no"); }))
            SetTgt(e, i - 2, v.AuxText);
        SetCode(e, i - 2, code::Auxiliary);
    }
    // A perfect after "not", "do not" or "does not": "has not", "have not".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 2 && LastChars(csw, 3) != "iin"sv) {
        const int k = i - 2;
        v.AuxText = NegatedPerfect(e);
        if (holds([&] { return Tgt(e, k) == "not"; })) SetTgt(e, k, v.AuxText);
        if (holds([&] { return LastChars(Tgt(e, k), 6) == "do not"sv; }))
            AssignW(e, k, [&] { return Replace(Tgt(e, k), "do not", "have not"); });
        if (holds([&] { return LastChars(Tgt(e, k), 8) == "does not"sv; }))
            AssignW(e, k, [&] { return Replace(Tgt(e, k), "does not", "has not"); });
    }
    // A noun after a noun and a participle: the participle phrases.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && g() == 0 &&
        e.PendingWord.empty()) {
        if (holds(
                [&] { return Mid(e.WordTags, i - 4, 4) == Seq<tag::Prepositional, tag::PastParticiple>; }) &&
            FiredCall(e, v, Restructure_Participle_Phrase) == Flow::Leave)
            return Leave();
        if (holds([&] {
                return (Tag(e, i - 4) == tag::Genitive) & (LastChars(Tgt(e, i - 2), 3) == " by"sv);
            }) &&
            FiredCall(e, v, Restructure_Participle_Phrase) == Flow::Leave)
            return Leave();
    }
    // A genitive after "to have".
    if (CodesEndIn(e, Seq<code::Verb, code::Consumed>) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return FirstChars(Tgt(e, i - 2), 8) == "to have "sv; })) {
        Fix_Target_Case_And_Number(e);
        return EmitTagged(e, code::Noun, tag::Genitive);
    }
    // A partitive object after a verb: "the" + noun.
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty() &&
        e.PluralFlag == 0 &&
        (Src(e, j) == e.CurrentEntryKey + "a" || Src(e, j) == e.CurrentEntryKey + "\xE4")) {
        set("the " + w());
        return Emit(e, code::Noun);
    }
    // A number after a quantity word: "about 5" (with the pending preposition: "in about 5"), or
    // "more than 5", which the following rules take as the word.
    if (i > 2 && (Val(w()) > 0 || IsNumberWord(e, w()))) {
        if (holds([&] { return InWordsLower<kQuantityWords>(Tgt(e, i - 2)); })) {
            JoinIntoPrevious(e, " ");
            SetCode(e, i, code::Adjective);
            SetTag(e, i, tag::Numeral);
            SetG(e, i, e.GenitiveMarks.get(i + 2));
            if (!e.PendingWord.empty()) set(e.PendingWord + " " + w());
            return Leave();
        }
        if (holds([&] { return InStr(kQuantityPhrases, "*" + LCase(Tgt(e, i - 2)) + "*") > 0; })) {
            JoinIntoPrevious(e, " ");
            DropCodes(e);
            SetG(e, i, e.GenitiveMarks.get(i + 2));
        }
    }
    // Two "to be" phrases: the second, without its preposition, joins the first.
    if (i > 2 && FirstChars(w(), 6) == "to be "sv &&
        holds([&] { return FirstChars(Tgt(e, i - 2), 6) == "to be "sv; })) {
        Detach_Leading_Preposition(e);
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    // A number word or fraction before an adjective with a preposition pending is consumed.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && !e.PendingWord.empty()) {
        const int k = i - 2;
        if (j > 2 && holds([&] {
                return IsNumberWord(e, LCase(Tgt(e, k))) & (e.PreviousEntryKey == LCase(Src(e, j - 2)));
            }))
            SetCode(e, k, code::Consumed);
        if (j > 2 && holds([&] {
                return InWordsLower<" quarter half third ">(Tgt(e, k)) &
                       (e.PreviousEntryKey == LCase(Src(e, j - 2)));
            }))
            SetCode(e, k, code::Consumed);
    }
    // A month or weekday, a number and "lähtien": "since may 5".
    if (IsMonthOrDayName(e, w()) && Val(Src(e, j + 2)) > 0 && Src(e, j + 4) == "l\xE4htien") {
        set("since " + w() + " " + Src(e, j + 2));
        MoveOn(e, 4);
        return Emit(e, code::Consumed);
    }
    // The same pending preposition before a capitalised word after a lower-case one.
    if (LastCodeIs(e, code::Noun) && !e.PendingWord.empty() && e.WordClass < cls::Verb &&
        e.PendingWord == e.PreviousPendingWord && j > 2 &&
        holds([&] { return BeginsLower(Src(e, j - 2)) & BeginsUpper(Src(e, j)); })) {
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + " " + w());
        return EmitTagged(e, code::Noun, tag::Prepositional);
    }
    // An adjective in -lisen before an adjective: the adverb ("economically important").
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && e.PendingWord.empty() &&
        g() == 0 && j > 2 && holds([&] {
            return (LastChars(Tgt(e, i - 2), 2) != "ly"sv) & (LastChars(Src(e, j - 2), 5) == "lisen"sv);
        })) {
        JoinIntoPrevious(e, "ly ");
        SetG(e, i, 0);
        ClearTag(e, i);
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_2
