// An adjective merged with its noun, the perfect after "has" or "have", an article before an
// adjective after a form of be or have, a pending word already written, "did" with a held "be",
// "should not" for a negated "pidä", and the genitives of "to be" phrases.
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

/// Forms of be and have after which an adjective takes an article: the previous slot as a whole,
/// and the part of it after its first blank.
constexpr WordList kBeHaveWhole = " am is was be been has had being ";
constexpr WordList kBeHaveAfterBlank = " am are is was were be been has have had being ";

} // namespace

Flow Block_4b_Adjective_Merges_Articles_And_Perfects(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto separator = [&] { return e.TargetWords.get(i - 1); };

    // A noun after an adjective with the same pending word: one phrase.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        e.PreviousPendingWord == e.PendingWord) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, separator());
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // An adjective and its noun: one noun phrase, without the adjective's "the".
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0) {
        if (holds([&] { return StartsWith(prev(), "the "); }))
            ReplaceIn(e, i - 2, "the ", "");
        if (holds([&] { return G(e, i - 2) > 0; })) ClearTag(e, i - 2);
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, separator());
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // A present verb after "has" or "have": the perfect.
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty()) {
        v.HaveAux = 0;
        if (EndsWith(prev(), " has") || EndsWith(prev(), " have")) v.HaveAux = 1;
        if (prev() == "have" || prev() == "has") v.HaveAux = 1;
        if (LowerCaseIs(prev(), "people")) e.SubjectPlural = 1;
        if (v.HaveAux > 0) {
            e.Tense = 2;
            Make_Past_Form(e);
            return Emit(e, code::Verb);
        }
    }
    // An adjective after a form of be or have takes its article (once, also when the previous
    // slot holds two such forms).
    if (i > 2 && e.WordClass == cls::Adjective && !IsNumberWord(e, w()) && j + 2 < e.SourceLast &&
        e.PendingWord.empty() && BeginsLower(Src(e, j)) && Src(e, j + 1) == " " &&
        LastChars(Src(e, j), 3) != "sti"sv) {
        v.BlankPos = PositionOf(prev(), ' ');
        v.AfterBlank = "zzz";
        if (v.BlankPos > 0) v.AfterBlank = Mid(prev(), v.BlankPos + 1);
        std::string word = w();
        Choose_Article_For_Word(e, word, v.Article);
        set(word);
        if (InWords<kBeHaveWhole>(prev()) ||
            (v.AfterBlank != "zzz" && InWords<kBeHaveAfterBlank>(v.AfterBlank)))
            set(v.Article + " " + w());
    }
    // The pending word already stands before the word.
    if (i > 2 && !e.PendingWord.empty() && LowerCaseIs(prev(), e.PendingWord)) e.PendingWord.clear();
    // "did" with a held "be": "was".
    if (w() == "did" && StartsWith(e.HeldPhrase, "be ")) {
        set("was");
        e.HeldPhrase = ReplaceWords(e.HeldPhrase, "be ", "");
        return Emit(e, code::Consumed);
    }
    // "to the arriving" after "from" goes before the previous word.
    if (i > 2 && w() == "to the arriving" && e.PreviousPendingWord == "from") {
        TakeIntoSlot(e, i - 2, w() + " " + prev());
        return Leave();
    }
    // An adjective after a noun with the same pending word: the noun counts as an adjective.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && !e.PendingWord.empty() &&
        e.PreviousPendingWord == e.PendingWord)
        SetCode(e, i - 2, code::Adjective);
    // A negated "pidä": "should not".
    if (CodesEndIn(e, Seq<code::Negation, code::Noun>) && w() == "hold" && Src(e, j) == "pid\xE4") {
        set("should not");
        SetTgt(e, i - 4, "");
        SetCode(e, i - 4, code::Consumed);
        e.WordClass = cls::Other;
    }
    // An adverbial in " by": a participle phrase.
    if (EndsWith(w(), " by") && e.WordClass == cls::Adverbial) {
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    // Two "to be" phrases: one.
    if (i > 2 && StartsWith(w(), "to be ") && StartsWith(prev(), "to be ")) {
        set(Replace(w(), "to be ", ""));
        JoinIntoPrevious(e, separator());
        return Leave();
    }
    // "young" before a verb: a noun.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Verb &&
        holds([&] { return LowerCaseIs(prev(), "young"); }))
        SetCode(e, i - 2, code::Noun);
    // A genitive before "to be ...": "to be X's ..." in one slot.
    if (i > 2 && StartsWith(w(), "to be ") && G(e, i - 2) > 0) {
        SetG(e, i - 2, 0);
        ClearTag(e, i - 2);
        set(Replace(w(), "to be ", ""));
        TakeIntoSlot(e, i - 2, "to be " + prev() + "'s " + w());
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_10
