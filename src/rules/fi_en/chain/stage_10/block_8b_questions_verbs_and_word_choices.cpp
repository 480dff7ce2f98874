// Do-questions with a held verb, articles before a genitive noun, number words joined, perfect
// and pluperfect auxiliaries of passives, "even more" before a comparative, "much" with a Finnish
// comparative and " than", a held verb joined with " to ", and possession questions built from
// "is" and a phrase in "on ".
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "data/look_up.h"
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

/// A be-form before a passive participle and its perfect.
struct PassivePerfect {
    std::string_view be;
    std::string_view perfect;
};
constexpr PassivePerfect kPassivePerfects[] = {
    {"is", "has been"}, {"are", "have been"}, {"was", "had been"}, {"were", "had been"}};

/// "entistä" as "former" before a comparative: "even more".
void EvenMoreBefore(Engine& e) {
    const int k = e.TargetIndex - 2;
    if (holds([&] { return (Tgt(e, k) == "former") | (Tgt(e, k) == "the former"); }))
        SetTgt(e, k, "even more");
}

} // namespace

Flow Block_8b_Questions_Verbs_And_Word_Choices(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };

    // A do-word, the current word and the held verb: one question in the do-word's slot.
    if (LastCodeIs(e, code::Verb) && !e.HeldPhrase.empty() && e.PendingWord.empty() && i > 2 &&
        InWordsLower<" do does did ">(prev())) {
        if (e.PluralFlag == 0 && LowerCaseIs(prev(), "do")) SetTgt(e, i - 2, "does");
        Fix_Target_Case_And_Number(e);
        v.a = BeginsUpper(prev()) ? " " : " the ";
        TakeIntoSlot(e, i - 2, prev() + v.a + w() + " " + e.HeldPhrase);
        ClearTag(e, i);
        e.HeldPhrase.clear();
        e.HeldVerb.clear();
        return Leave();
    }
    if (InWords<" do does did ">(w()) && !e.HeldPhrase.empty()) {
        EmitCode(e, code::Verb);
        SetTag(e, i, "??");
        return Leave();
    }
    // A verb after a verb and a one-word genitive: the genitive's article.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass > cls::ProperNoun && e.SubjectPlural == 0 &&
        G(e, i - 2) > 0 && PositionOf(prev(), ' ') == 0)
        SetTgt(e, i - 2, "the " + prev());
    if (LastCodeIs(e, code::Consumed) && e.PreviousWordClass == cls::Adjective &&
        e.PendingWord == e.PreviousPendingWord && e.WordClass < cls::Verb)
        SetCode(e, i - 2, code::Adjective);
    // A number word after an untagged adjective number: one numeral.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && IsNumberWord(e, w()) &&
        e.PendingWord.empty() && g() == 0 && holds([&] { return Tag(e, i - 2) == tag::None; })) {
        JoinIntoPrevious(e, e.TargetWords.get(i - 1));
        SetTag(e, i, tag::Numeral);
        return Leave();
    }
    // A passive participle: the be-form two words back takes the perfect.
    if (i > 4 && e.WordClass == cls::Verb && e.Tense == 3)
        for (const PassivePerfect& p : kPassivePerfects)
            if (Tgt(e, i - 4) == p.be) {
                SetTgt(e, i - 4, std::string(p.perfect));
                break;
            }
    if (LastCodeIs(e, code::Auxiliary) && e.WordClass == cls::Verb && e.Tense == 2 && i > 2 &&
        InWordsLower<" was were ">(prev()))
        SetTgt(e, i - 2, "had");
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && EndsWith(e.CurrentEntryKey, "mpi"))
        EvenMoreBefore(e);
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && EndsWith(Src(e, j), "mmin"))
        EvenMoreBefore(e);
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.PluralFlag > 0 && e.PendingWord.empty() &&
        j > 2 && holds([&] { return SameLowerCase(prev(), Src(e, j - 2)); }))
        SetCode(e, i - 2, code::Consumed);
    // "much", a word, and a Finnish comparative: "much bigger than" with the word after it.
    if (w() == "much" && EndsWith(Src(e, j + 4), "mpi")) {
        const int word_class = e.WordClass;
        const int lookup_class = e.LookupClass;
        const std::string entry_key = e.CurrentEntryKey;
        e.LookupKey = Src(e, j + 4);
        int cut = 0;
        std::string ending;
        Look_Up_Word(e, cut, ending);
        if (e.WordFound > 0 && e.WordClass != cls::Adjective) {
            // Another word class: given up, and "much" stays what it was.
            i -= 1;
            e.WordFound = 0;
            e.WordClass = word_class;
            e.LookupClass = lookup_class;
            e.CurrentEntryKey = entry_key;
        }
        if (e.WordFound > 0) {
            SetTgt(e, i - 1, e.TargetWords.get(i - 1) + " " + w() + " than");
            i -= 1;
            SetSrc(e, j + 4, Src(e, j + 2));
            MoveOn(e, 2);
        }
    }
    // A held verb before a verb: "held to verb".
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && !e.HeldPhrase.empty() && e.Tense == 0) {
        set(e.HeldPhrase + " to " + w());
        e.HeldPhrase.clear();
        e.HeldVerb.clear();
        return Emit(e, code::Verb);
    }
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & (G(e, i - 2) == 0); }))
        SetG(e, i - 2, 1);
    // "Onko X:llä ...?" read as "is" and "on X": "does X have".
    if (i > 2 && StartsWith(w(), "on ") && Src(e, e.SourceLast) == "?" && LowerCaseIs(prev(), "is")) {
        SetTgt(e, i - 2, e.PluralFlag > 0 ? "do" : "does");
        ReplaceIn(e, i, "on ", "");
        if (e.PluralFlag > 0) Make_Plural_Form(e);
        if (PositionOf(w(), ' ') == 0) set("the " + w());
        set(w() + " have");
        return Emit(e, code::Consumed);
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_10
