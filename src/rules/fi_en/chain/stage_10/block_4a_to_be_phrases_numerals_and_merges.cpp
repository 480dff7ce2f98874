// "to be" and "to have" phrases, numerals and their "Nu" tags, merges of the current word into
// the previous slot ("and"/"or", "when ...ing", -misen nouns, postpositions in " by", a number
// with its noun), articles dropped before a participle or a plural, single word choices
// ("had", "whole", "giant", "even") and the first adjective of a sentence.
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

/// Pronoun phrases with "from" that stand for a prepositional phrase.
constexpr std::string_view kFromPronouns = "*from me*from you*from us*from them*from him*from her*from it*";
/// The Finnish plural partitive endings of perfect participles ("saapuneita").
constexpr WordList kParticiplePartitives = " neita neit\xE4 ";

/// Slot k loses a leading "a ", then a leading "an " of what is left.
void DropIndefiniteArticle(Engine& e, int k) {
    if (holds([&] { return StartsWith(Tgt(e, k), "a "); }))
        AssignW(e, k, [&] { return WithoutFirst(Tgt(e, k), 2); });
    if (holds([&] { return StartsWith(Tgt(e, k), "an "); }))
        AssignW(e, k, [&] { return WithoutFirst(Tgt(e, k), 3); });
}

} // namespace

Flow Block_4a_To_Be_Phrases_Numerals_And_Merges(Engine& e, Locals&) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto separator = [&] { return e.TargetWords.get(i - 1); };

    // "to be" after "joissa": a word of its own. The previous source word is read only where
    // there is one.
    if (i > 2 && j > 2 && StartsWith(w(), "to be ") && Src(e, j - 2) == "joissa") return Emit(e, code::Other);
    // A noun after a numeral: its plural.
    if (i > 2 && e.WordClass < cls::Verb && e.PendingWord.empty() && Tag(e, i - 2) == tag::Numeral)
        e.PluralFlag = 1;
    // "to be" after a verb and a genitive: the genitive is consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && StartsWith(w(), "to be ") &&
        holds([&] { return G(e, i - 2) > 0; })) {
        SetCode(e, i - 2, code::Consumed);
        ClearTag(e, i - 2);
        SetG(e, i - 2, 0);
    }
    // "to have" on a genitive after a verb: a genitive adjective.
    if (LastCodeIs(e, code::Verb) && StartsWith(w(), "to have ") && EndsWith(Src(e, j), "n")) {
        set(Replace(w(), "to have ", ""));
        e.WordClass = cls::Adjective;
        SetG(e, i, 1);
    }
    // An -sti adverb before an adjective and a verb: the adverb is consumed.
    if (LastCodeIs(e, code::Adjective) && e.WordClass > cls::ProperNoun && j > 2 &&
        LastChars(Src(e, j - 2), 3) == "sti"sv)
        SetCode(e, i - 2, code::Consumed);
    // An adjective after a number: one numeral.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective &&
        holds([&] { return EndsInDigit(prev()) & (Tag(e, i - 2) == tag::None); })) {
        JoinIntoPrevious(e, separator());
        SetTag(e, i, tag::Numeral);
        return Leave();
    }
    // "and" or "or" after a noun joins it.
    if (LastCodeIs(e, code::Noun) && InWords<" and or ">(w())) {
        JoinIntoPrevious(e, separator());
        return Leave();
    }
    // A "when ...ing" phrase goes before the noun.
    if (LastCodeIs(e, code::Noun) && StartsWith(w(), "when ") && EndsWith(w(), "ing")) {
        TakeIntoSlot(e, i - 2, w() + " " + e.TargetWords.get(i - 2));
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A number before an adjective: a numeral.
    if (LastCodeIs(e, code::Adjective) &&
        holds([&] { return (Val(prev()) > 0) & (Tag(e, i - 2) == tag::None); }))
        SetTag(e, i - 2, tag::Numeral);
    // A -misen verbal noun after a genitive: "...ing the noun".
    if (LastCodeIs(e, code::Noun) && EndsWith(w(), "ing") && LastChars(Src(e, j), 5) == "misen"sv &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        TakeIntoSlot(e, i - 2, w() + " the " + e.TargetWords.get(i - 2));
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    if (i > 3 && StartsWith(prev(), "With ")) SetTgt(e, i - 2, Replace(prev(), "With ", "with "));
    // "from me", "from them" ... before a noun: a prepositional phrase.
    if (i > 2 && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        InStarList(kFromPronouns, prev())) {
        SetCode(e, i - 2, code::Noun);
        SetTag(e, i - 2, tag::Prepositional);
    }
    // A perfect participle of a -neita/-neitä word: an adjective.
    if (e.WordClass == cls::Verb && e.Tense > 1 && InWords<kParticiplePartitives>(LastChars(Src(e, j), 5))) {
        Make_Past_Form(e);
        e.Tense = 0;
        e.WordClass = cls::Adjective;
        return Emit(e, code::Adjective);
    }
    // A "to" infinitive before a noun with a pending word: the infinitive is consumed.
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        holds([&] { return StartsWith(prev(), "to "); }))
        SetCode(e, i - 2, code::Consumed);
    // A base-form verb after a noun with a plural subject: the "to" infinitive.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.SubjectPlural > 0 &&
        Src(e, j) == e.CurrentEntryKey && e.Tense == 0) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // "sai" before a verb: "had".
    if (i > 2 && j > 2 && e.WordClass == cls::Verb && Src(e, j) == e.CurrentEntryKey && prev() == "got" &&
        Src(e, j - 2) == "sai")
        SetTgt(e, i - 2, "had");
    // "koko" before a genitive: "whole".
    if (i > 2 && j > 2 && e.WordClass < cls::Verb && g() > 0 && prev() == "all" && Src(e, j - 2) == "koko") {
        SetTgt(e, i - 2, "whole");
        SetG(e, i - 2, 1);
    }
    // A genitive after a consumed slot and a phrase of several words: codes and tag follow it.
    if (CodesEndIn(e, Seq<code::Verb, code::Consumed>) && e.WordClass < cls::Verb &&
        holds([&] { return (PositionOf(Tgt(e, i - 4), ' ') > 0) & (G(e, i - 2) > 0); })) {
        SetCode(e, i - 4, code::Consumed);
        SetCode(e, i - 2, code::Noun);
        SetTag(e, i - 2, tag::Genitive);
    }
    // An untranslated word before a capitalised one: maybe a name.
    if (e.WordClass < cls::Verb && Src(e, j + 1) == " " && SameLowerCase(Src(e, j), w()) &&
        BeginsUpper(Src(e, j + 2)))
        Handle_Proper_Name(e);
    if (EndsWith(w(), " left") && InStr(Src(e, j), "j\xE4tti") > 0) ReplaceIn(e, i, " left", " giant");
    // A postposition in " by" after a genitive goes before it.
    if (i > 3 && LastCodeIs(e, code::Noun) && EndsWith(w(), " by") &&
        holds([&] { return (G(e, i - 2) > 0) | (Tag(e, i - 2) == tag::Genitive); })) {
        TakeIntoSlot(e, i - 2, w() + " " + e.TargetWords.get(i - 2));
        SetG(e, i, 0);
        SetCode(e, i - 2, code::Consumed);
        return Leave();
    }
    // An article before a participle after an auxiliary, or before a plural noun: dropped.
    if (CodesEndIn(e, Seq<code::Auxiliary, code::Adjective>) && e.WordClass > cls::ProperNoun)
        DropIndefiniteArticle(e, i - 2);
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PluralFlag > 0)
        DropIndefiniteArticle(e, i - 2);
    // A genitive after a number: one numeral noun.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g() > 0 &&
        e.PreviousPendingWord.empty() && holds([&] { return EndsInDigit(prev()); })) {
        JoinIntoPrevious(e, separator());
        SetG(e, i, 1);
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // "entistä" before an adjective: "even".
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective &&
        holds([&] { return prev() == "former"; }))
        SetTgt(e, i - 2, "even");
    // An adjective after a pending possessive: the word before is tagged apart.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && e.PendingWord.empty() &&
        InWords<" my your our their his her its ">(e.PreviousPendingWord))
        SetTag(e, i - 2, tag::BeforePossessedAdjective);
    // The first word of a sentence, an adjective.
    if (i == 1 && e.WordClass == cls::Adjective && g() == 0 && e.PendingWord.empty()) {
        Fix_Target_Case_And_Number(e);
        e.ClassCodes = code::Adjective;
        return Leave();
    }
    return Flow::GoOn;
}

Flow Block_4_To_Be_Phrases_Numerals_And_Articles(Engine& e, Locals& v) {
    return BothHalves(e, v, Block_4a_To_Be_Phrases_Numerals_And_Merges,
                      Block_4b_Adjective_Merges_Articles_And_Perfects);
}

} // namespace ombrix::stage_10
