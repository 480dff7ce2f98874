// Genitive marks ("next" after "ensi", genitive chains joined by "and"/"or"), perfect
// auxiliaries before a perfect verb, a noun moved before a prepositional phrase, an article and a
// comma after a sentence's third word, the join across "- ja", modal verbs and infinitives,
// present participles, and earlier words marked consumed after used-up pending words.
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

constexpr WordList kModals = " can will could would should must ";

/// The last two characters of `w` but its very last one: Mid(w, Len(w) - 2, 2); faults for a
/// word of fewer than three characters.
std::string TwoBeforeLast(std::string_view w) {
    return Mid(w, Len(w) - 2, 2);
}

} // namespace

Flow Block_7a_Genitive_Marks_Perfects_And_Ja_Join(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };

    // "ensi" read as "next" before a genitive: a genitive too. The previous source word is read
    // only where there is one.
    if (i > 2 && j > 2 && e.WordClass < cls::Verb && g() > 0 && prev() == "next" && Src(e, j - 2) == "ensi") {
        SetG(e, i - 2, 1);
        SetTag(e, i - 2, tag::Genitive);
    }
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 2 && prev() == "do not") SetTgt(e, i - 2, "have not");
    // Two words with pending words in other cases after a verb: the first is consumed.
    if (e.WordClass < cls::Verb && CodesEndIn(e, Seq<code::Verb, code::Noun>) && !e.PendingWord.empty() &&
        !e.PreviousPendingWord.empty()) {
        assign(v.a, [&] { return TwoBeforeLast(Src(e, j)); });
        if (holds([&] { return v.a != TwoBeforeLast(Src(e, j - 2)); })) SetCode(e, i - 2, code::Consumed);
    }
    // A noun before punctuation after a prepositional phrase goes before the phrase.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty() &&
        holds([&] { return Tag(e, i - 2) == tag::Prepositional; }) && Src(e, j + 1) != " ") {
        Fix_Target_Case_And_Number(e);
        TakeIntoSlot(e, i - 2, w() + " " + e.TargetWords.get(i - 2));
        SetCode(e, i, code::Consumed);
        ClearTag(e, i);
        return Leave();
    }
    // A genitive after a genitive and "and"/"or": one genitive chain, its code still to come.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return InWords<" and or ">(prev()) & (Tag(e, i - 4) == tag::Genitive); })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoWordTwoBack(e);
    }
    // A perfect verb after an auxiliary: its perfect form.
    if (LastCodeIs(e, code::Auxiliary) && e.WordClass == cls::Verb && e.Tense == 2) {
        if (prev() == "is") SetTgt(e, i - 2, "has");
        if (prev() == "are") SetTgt(e, i - 2, "have");
    }
    // A sentence's third word, a singular noun after a verb with a plural subject: its article and
    // a comma after it.
    if (i == 5 && e.WordClass < cls::Verb && e.PreviousWordClass == cls::Verb && e.SubjectPlural > 0 &&
        e.PendingWord.empty() && g() == 0 && e.PluralFlag == 0 && !IsTitleNoun(e, w())) {
        std::string word = w();
        Choose_Article_For_Word(e, word, v.b);
        set(v.b + " " + word);
        EmitCode(e, code::Noun);
        CommaAfterWord(e);
        return Leave();
    }
    // "X- ja Y": Y joins X's slot.
    if (e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 && Src(e, j + 1) == "- " &&
        Src(e, j + 2) == "ja")
        Join_Words_With_Ja(e);
    // Modal verbs, and a verb two words after one.
    if (InWords<kModals>(w()) && e.HeldPhrase.empty() && e.PendingWord.empty()) return Emit(e, code::Verb);
    if (i > 4 && e.WordClass == cls::Verb && Src(e, j) == e.CurrentEntryKey &&
        InWords<kModals>(Tgt(e, i - 4)))
        return Emit(e, code::Verb);
    // A -maan/-mään infinitive after a pending "to".
    if (e.WordClass == cls::Verb && e.PendingWord == "to" && e.HeldPhrase.empty() &&
        InWords<" maan m\xE4\xE4n ">(LastChars(Src(e, j), 4))) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // A present participle in -ava/-ävä.
    if (Len(Src(e, j)) > 8 && LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && g() == 0 &&
        InWords<" ava \xE4v\xE4 ">(LastChars(Src(e, j), 3)) && EndsWith(w(), "ing")) {
        SetTag(e, i, tag::MovedPreposition);
        return Emit(e, code::Adjective);
    }
    // The previous word's pending word is used up: the previous word is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        !e.PreviousPendingWord.empty() && InWords<" my your our their his her its ">(e.PreviousPendingWord))
        SetCode(e, i - 2, code::Consumed);
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        !e.PreviousPendingWord.empty() && IsPostposition(e, Src(e, j + 2)))
        SetCode(e, i - 2, code::Consumed);
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        e.PreviousPendingWord == e.PendingWord &&
        holds([&] { return Mid(prev(), Len(prev()) - 1, 2) != Mid(w(), Len(w()) - 1, 2); }))
        SetCode(e, i - 2, code::Consumed);
    // "luopumiseen" after a pending "from": "for quitting the".
    if (e.WordClass < cls::Verb && e.PendingWord == "from" && Src(e, j + 2) == "luopumiseen") {
        e.PendingWord = "for";
        set("quitting the " + w());
        MoveOn(e, 2);
    }
    if (i > 2 && e.WordClass < cls::Verb && e.PendingWord == "from" && e.PreviousPendingWord == "also from") {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, e.TargetWords.get(i - 1));
        return Leave();
    }
    return Flow::GoOn;
}

Flow Block_7_Genitive_Marks_Perfects_Numbers_And_Participles(Engine& e, Locals& v) {
    return BothHalves(e, v, Block_7a_Genitive_Marks_Perfects_And_Ja_Join,
                      Block_7b_Numbers_Pending_Prepositions_And_Participles);
}

} // namespace ombrix::stage_10
