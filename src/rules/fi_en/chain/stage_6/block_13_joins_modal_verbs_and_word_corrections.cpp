// Thirteenth block: a word whose pending word opens the previous one's joins it, decades before
// "lopulta", modal and auxiliary verbs one or two words back before a plain verb, "has not been"
// put in its place, genitive marks and codes of the previous slot after adverbs and numerals,
// two words joined by "and" before a noun, corrections of single words keyed on the English word
// together with the Finnish word, and the first slot in lower case.
#include "rules/fi_en/chain/stage_6/stage_6.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_6 {

using namespace std::literals;
using namespace fien_rules;

namespace {

constexpr WordList kModals = " can could would should must ";

} // namespace

Flow Joins_Modal_Verbs_And_Word_Corrections(Engine& e, Locals&) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&](int k) -> const std::string& { return Tgt(e, k); };
    const auto s = [&](int k) -> const std::string& { return Src(e, k); };
    const auto g = [&](int k) { return G(e, k); };
    const auto plain_verb = [&] { return e.PendingWord.empty() && e.WordClass == cls::Verb && e.Tense == 0; };

    // A word whose pending word opens the previous one's pending word joins the previous word.
    if (LastCodeIs(e, code::Adjective) && !e.PendingWord.empty() && !e.PreviousPendingWord.empty() &&
        e.WordClass < cls::Verb && i > 2 && StartsWith(e.PreviousPendingWord, e.PendingWord + " ")) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, w(i - 1));
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // "1990-luvun lopulta": "at the end of the 1990s"; "lopulta" is consumed.
    if (EndsWith(s(j), "-luvun") && s(j + 2) == "lopulta") {
        SetTgt(e, i, Replace(w(i), "-figure", "s"));
        SetTgt(e, i, "at the end of the " + w(i));
        MoveOn(e, 2);
    }
    // "finnish person" before a capitalised word is the adjective "finnish"; in the genitive it is
    // complete.
    if (LowerCaseIs(w(i), "finnish person") && s(j + 1) == " " && BeginsUpper(s(j + 2))) {
        SetTgt(e, i, "finnish");
        e.WordClass = cls::Adjective;
        if (EndsWith(s(j), "sen")) {
            SetG(e, i, 1);
            EmitCode(e, code::Adjective);
            SetTag(e, i, tag::Genitive);
            return Leave();
        }
    }
    // "henkeä" after a number is "lives".
    if (s(j) == "henke\xE4" && i > 2 && holds([&] { return Val(s(j - 2)) > 0; })) {
        SetTgt(e, i, "lives");
        e.WordClass = cls::ProperNoun;
    }
    // A plain verb after a modal keeps its form; "can be", "could be" make it a perfect.
    if (plain_verb() && i > 2) {
        if (holds([&] { return InStarList("*is accompanying*", w(i - 2)); })) {
            SetTgt(e, i - 2, "could");
            return Emit(e, code::Verb);
        }
        if (holds([&] { return InWords<kModals>(w(i - 2)); })) return Emit(e, code::Verb);
        if (holds([&] { return w(i - 2) == "can be"; })) e.Tense = 2;
        if (holds([&] { return w(i - 2) == "could be"; })) e.Tense = 2;
    }
    // A modal two words back.
    if (plain_verb() && i > 4 && holds([&] { return InWords<kModals>(w(i - 4)); }))
        return Emit(e, code::Verb);
    // A perfect after "is ..." two words back; "has not been" there changes places with the
    // previous word.
    if (e.PendingWord.empty() && i > 4 && e.WordClass == cls::Verb && e.Tense == 2) {
        if (StartsWith(w(i - 4), "is ")) SetTgt(e, i - 4, ReplaceWords(w(i - 4), "is ", "has "));
        if (w(i - 4) == "has not been") {
            SetTgt(e, i - 4, w(i - 2));
            SetTgt(e, i - 2, "has not been");
        }
    }
    // A genitive adjective after an adverb in -sti marks that adverb's slot as a genitive.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && g(i) > 0 &&
        holds([&] { return EndsWith(s(j - 2), "sti"); })) {
        SetG(e, i - 2, 1);
        SetTag(e, i - 2, tag::Genitive);
    }
    // A plain verb after "is ...ing": a to-infinitive.
    if (plain_verb() && i > 2 &&
        holds([&] { return StartsWith(w(i - 2), "is ") & EndsWith(w(i - 2), "ing"); })) {
        SetTgt(e, i, "to " + w(i));
        return Emit(e, code::Verb);
    }
    // A numeral in the genitive after a past form, before a word with a pending word, is consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Adjective>) && e.WordClass < cls::Verb &&
        !e.PendingWord.empty() && holds([&] {
            return (TagsFrom(e, i - 4, 2) == Seq<tag::SimplePast, tag::Numeral>)&EndsWith(s(j - 2), "n");
        }))
        SetCode(e, i - 2, code::Consumed);
    // "fair" before a number word is "in excess of".
    if (LastCodeIs(e, code::Adjective) && IsNumberWord(e, w(i)) && holds([&] { return w(i - 2) == "fair"; }))
        SetTgt(e, i - 2, "in excess of");
    // "X and Y" before a noun: one phrase in X's slot, the current word again.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed, code::Adjective>) && e.WordClass < cls::Verb &&
        g(i) == 0 && e.PendingWord.empty() && i > 6 && holds([&] {
            return (w(i - 4) == "and") & (TagsFrom(e, i - 6, 3) == Seq<tag::None, tag::None, tag::None>);
        })) {
        SetTgt(e, i - 6, w(i - 6) + " and " + w(i - 2) + w(i - 1) + w(i));
        i -= 6;
        DropCodes(e, 3);
    }
    // " left" from "jätti" is the noun "giant".
    if (EndsWith(w(i), " left") && EndsWith(s(j), "j\xE4tti")) {
        SetTgt(e, i, ReplaceWords(w(i), " left", " giant"));
        e.WordClass = cls::Noun;
    }
    // "syö" is "is eating".
    if (w(i) == "eat" && e.CurrentSourceWord == "sy\xF6") {
        SetTgt(e, i, "is eating");
        return Emit(e, code::Consumed);
    }
    // "olivat" is the auxiliary "were".
    if (w(i) == "be" && e.CurrentSourceWord == "olivat") {
        SetTgt(e, i, "were");
        e.WordClass = cls::Auxiliary;
    }
    // The championship abbreviation.
    if (StartsWith(w(i), "For Instance-"))
        SetTgt(e, i, Replace(w(i), "For Instance-", "World Championship "));
    // A capitalised word after an adverb in -sesti: that adverb's slot is consumed.
    if (Val(s(j)) == 0 && LastCodeIs(e, code::Adjective) && BeginsUpper(s(j)) &&
        holds([&] { return EndsWith(s(j - 2), "sesti"); }))
        SetCode(e, i - 2, code::Consumed);
    // The first slot is written in lower case.
    if (i == 1) SetTgt(e, i, LCase(w(i)));
    // "to be ..." for a Finnish word in -n is complete.
    if (StartsWith(w(i), "to be ") && EndsWith(s(j), "n")) return Emit(e, code::Consumed);
    // "can be" + a dictionary form: "can be done".
    if (s(j) == e.CurrentEntryKey && i > 2 && e.WordClass == cls::Verb &&
        holds([&] { return w(i - 2) == "can be"; })) {
        e.Tense = 2;
        Make_Past_Form(e);
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    // "calculated" before a mark is "dropped".
    if (w(i) == "calculated" && s(j + 1) != " ") SetTgt(e, i, "dropped");
    // "straw" (the "heinä-" of "heinäkuu") before a month or weekday is "July".
    if (IsMonthOrDayName(e, w(i)) && i > 4) {
        if (w(i - 2) == "straw") SetTgt(e, i - 2, "July");
        if (w(i - 4) == "straw") SetTgt(e, i - 4, "July");
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_6
