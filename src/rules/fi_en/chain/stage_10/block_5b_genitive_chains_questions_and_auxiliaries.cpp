// Earlier words marked consumed, genitive chains and their "g1" tags, capitalised name pairs,
// "year" with a number, a word joined while a phrase is held; "does the" before the subject of a
// question, the perfect auxiliary "has" or "have", and the last word choices ("affect",
// "answer") and completions before the sixth block.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_10/later_block_halves.h"
#include "rules/fi_en/chain/stage_10/stage_10.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_10 {

using namespace std::literals;

namespace {

using namespace fien_rules;

} // namespace

Flow Block_5b_Genitive_Chains_Questions_And_Auxiliaries(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto separator = [&] { return e.TargetWords.get(i - 1); };

    // A noun after punctuation that follows a word with a pending word: that word is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        !e.PreviousPendingWord.empty() && !Trim(separator()).empty()) {
        SetCode(e, i - 2, code::Consumed);
        ClearTag(e, i - 2);
    }
    if (CodesEndIn(e, Seq<code::Noun, code::Auxiliary, code::Verb, code::Noun>) && e.WordClass < cls::Verb &&
        !e.PendingWord.empty() &&
        holds([&] { return TagsFrom(e, i - 4, 2) == Seq<tag::PastParticiple, tag::Genitive>; }))
        SetCode(e, i - 4, code::Consumed);
    if (e.ClassCodes == code::Noun && StartsWith(w(), "was ")) e.ClassCodes = code::Consumed;
    if (LastCodeIs(e, code::Noun) && w() == "in memory of") e.WordClass = cls::Phrase;
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 0 && e.PluralFlag == 0 && e.PendingWord.empty() &&
        prev() == "can be")
        e.Tense = 2;
    // A genitive after a consumed "-vat" verb: the verb's slot stays consumed.
    if (LastCodeIs(e, code::Consumed) && g() > 0 &&
        holds([&] { return InWords<" vat v\xE4t ">(LastChars(Src(e, j - 2), 3)); })) {
        SetCode(e, i - 2, code::Consumed);
        e.PreviousWordClass = cls::Consumed;
    }
    // Two capitalised words, the first as typed: one name (the merged slot is the current word).
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        BeginsUpper(Src(e, j)) && j > 2 &&
        holds([&] { return BeginsUpper(prev()) & (Src(e, j - 2) == prev()); })) {
        Fix_Target_Case_And_Number(e);
        Merge(e);
    }
    // A genitive after a word with a pending word.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 && !e.PreviousPendingWord.empty()) {
        Fix_Target_Case_And_Number(e);
        EmitCode(e, code::Noun);
        SetCode(e, i - 2, code::Consumed);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // A genitive chain: the genitive joins the genitive before it.
    if (CodesEndIn(e, Seq<code::Consumed, code::Noun>) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return G(e, i - 2) > 0; })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, separator());
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // A genitive after an untagged adjective.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return (Tag(e, i - 2) == tag::None) & (G(e, i - 2) == 0); })) {
        Fix_Target_Case_And_Number(e);
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // "to be" after a participle.
    if (LastCodeIs(e, code::Verb) && StartsWith(w(), "to be ") &&
        holds([&] { return Tag(e, i - 2) == tag::PastParticiple; }))
        return Emit(e, code::Consumed);
    // "in memory of" after a genitive goes before it, with a comma after the phrase when it opens
    // the sentence.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Phrase && holds([&] { return G(e, i - 2) > 0; })) {
        TakeIntoSlot(e, i - 2, w() + " " + e.TargetWords.get(i - 2));
        SetCode(e, i, code::Consumed);
        CommaAfterOpeningPhrase(e);
        SetG(e, i, 0);
        ClearTag(e, i);
        return Leave();
    }
    // "year" in the genitive and a number: one slot.
    if (LastCodeIs(e, code::Noun) && Val(w()) > 0 && e.PendingWord.empty() &&
        holds([&] { return (prev() == "year") & (G(e, i - 2) > 0); })) {
        JoinIntoPrevious(e, separator());
        return Leave();
    }
    // A capitalised adjective after a genitive: the genitive is no more.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        Src(e, j + 1) == " " && BeginsUpper(Src(e, j)) && holds([&] { return G(e, i - 2) > 0; })) {
        SetCode(e, i - 2, code::Consumed);
        ClearTag(e, i - 2);
        SetG(e, i - 2, 0);
    }
    // A noun after an adjective while a phrase is held: one slot, its code still to come.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && !e.HeldPhrase.empty()) Merge(e);
    // A question word, a noun and a verb: "does the" (or "do the") before the noun.
    if (e.ClassCodes == Seq<code::Consumed, code::Noun> && e.WordClass == cls::Verb &&
        e.PendingWord.empty() && Src(e, e.SourceLast) == "?" &&
        InWordsLower<" how what where when why ">(e.TargetWords.get(1))) {
        AssignW(e, i - 2, [&] { return (e.SubjectPlural == 0 ? "does the " : "do the ") + prev(); });
        SetCode(e, i - 2, code::Consumed);
    }
    if (e.WordClass == cls::Pronoun) return Emit(e, code::Pronoun);
    // "be" in the past after a numeral: "were".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 1 && e.PendingWord.empty() &&
        StartsWith(w(), "be ") && Tag(e, i - 2) == tag::Numeral) {
        set(Replace(w(), "be ", "were "));
        e.Tense = 0;
    }
    // The sentence's first auxiliary takes the perfect before a perfect verb.
    v.AuxPos = FirstCode(e, code::Auxiliary);
    if (v.AuxPos > 0 && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord.empty()) {
        if (e.TargetWords.get(v.AuxPos) == "is") SetTgt(e, v.AuxPos, "has");
        if (e.TargetWords.get(v.AuxPos) == "are") SetTgt(e, v.AuxPos, "have");
    }
    if (w() == "touch" && Src(e, j) == "koske") {
        set("affect");
        e.WordClass = cls::Verb;
    }
    if (LastCodeIs(e, code::Noun) && w() == "be responsible for" && e.SubjectPlural == 0) {
        set("answer");
        e.WordClass = cls::Verb;
    }
    if (e.WordClass == cls::Adverbial && InStr(w(), " does ") > 0) return Emit(e, code::Consumed);
    if (e.WordClass == cls::Adverbial && EndsWith(w(), "does not")) return Emit(e, code::Consumed);
    return Flow::GoOn;
}

} // namespace ombrix::stage_10
