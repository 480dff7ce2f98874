// "there are no" for a sentence-final "is not" after a noun; conjunctions consumed; perfect and
// passive verb groups with their participle and "has been", "been" or the pending word; the
// perfect auxiliary; quantity phrases with "of the" and "of"; merges after a possessive pending
// word, of a verb before its noun, of a numeral with a genitive and of an adjective with its
// noun; then the degree words, agreement repairs and name genitives (run twice), "does not"
// for a negated verb after a noun, and the last word fixes.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/agreement_and_word_fixes.h"
#include "rules/fi_en/chain/stage_7/stage_7.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string_view>

namespace ombrix::stage_7 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// Quantity nouns that take "of" before the noun after them.
constexpr WordList kQuantityNouns = " heap plenty portion group groups amount amounts dozen dozens "
                                            "tens hundreds thousands millions billions ";
/// Endings of a word group whose head is a quantity noun ("a group").
constexpr std::string_view kQuantityEndings[] = {" group", " portion"};

/// A passive or perfect participle, put behind `before` (nothing when empty), tagged "pp".
Flow Participle(Engine& e, const std::string& before) {
    Make_Past_Form(e);
    SetTgt(e, e.TargetIndex, before + e.TargetWords.get(e.TargetIndex));
    return EmitTagged(e, code::Verb, tag::PastParticiple);
}

/// A capitalised genitive before a "to be ..." group of a Finnish -i form: the genitive is
/// consumed, and so is the group.
Flow ToBeAfterGenitive(Engine& e, std::string_view codes) {
    const int i = e.TargetIndex;
    if (!(CodesEndIn(e, codes) && e.WordClass == cls::Other && StartsWith(e.TargetWords.get(i), "to be ") &&
          EndsWith(Src(e, e.SourceIndex), "i")))
        return Flow::GoOn;
    if (!holds([&] { return (Tag(e, i - 2) == tag::Genitive) & BeginsUpper(Tgt(e, i - 2)); }))
        return Flow::GoOn;
    SetCode(e, i - 2, code::Consumed);
    return Emit(e, code::Consumed);
}

} // namespace

Flow Degree_Words_Agreement_And_Names(Engine& e, Locals&) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };

    // "hyvin" + an adjective: "really" + the adjective in the previous slot.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && e.PendingWord.empty() && i > 2) {
        if (LowerCaseIs(prev(), "well") || LowerCaseIs(prev(), "the well")) {
            SetTgt(e, i - 2, "really " + w());
            i -= 2;
            return Leave();
        }
    }
    // A degree word ("eri", "paljon", "hyvin") and an adjective with a pending word: one slot,
    // the codes cut to the words before it.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && !e.PendingWord.empty() &&
        holds([&] { return InWords<" eri paljon hyvin ">(Src(e, j - 2)); })) {
        JoinWithSeparator(e);
        assign(e.ClassCodes, [&] { return Left(e.ClassCodes, i - 3); });
    }
    // The has/have agreement, "monen", the surname genitive and an opening "kannattaa": the rules
    // the ninth stage's head makes too (stage_9/block_1), one function for both.
    if (stage_flow::Agreement_And_Word_Fixes(e) == Flow::Leave) return Flow::Leave;
    return ToBeAfterGenitive(e, Seq<code::Consumed, code::Noun>);
}

Flow Passive_Groups_Quantity_Phrases_And_Merges(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const std::string& csw = e.CurrentSourceWord;

    // A noun + "ei ole" ending the sentence: "there are no" + the noun ("is not" is given up).
    if (LastCodeIs(e, code::Noun) && w() == "is not" && j + 2 >= e.SourceLast &&
        e.PreviousPendingWord.empty() && i > 2) {
        if (i == 3) SetTgt(e, 1, LCase(e.TargetWords.get(1)));
        SetTgt(e, i - 2, "there are no " + prev());
        i -= 2;
        return Leave();
    }
    if (InWords<" and or ">(w())) return Emit(e, code::Consumed);
    // An adverbial after a noun and "and": consumed.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass == cls::Adverbial &&
        holds([&] { return prev() == "and"; }))
        return Emit(e, code::Consumed);
    if (e.WordClass == cls::Verb && e.Tense == 2 && EndsWith(w(), " by")) return Participle(e, "");
    // A perfect or passive participle with a pending word in a sentence without a negation.
    if (e.WordClass == cls::Verb && e.Tense > 1 && !e.PendingWord.empty() && !HasCode(e, code::Negation)) {
        Make_Past_Form(e);
        if (e.PendingWord == "his") e.PendingWord = "he";
        set(e.PendingWord + " " + w());
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    }
    // "one" or a number word before a plural noun: "... of the".
    if (i > 2 && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 && e.PluralFlag == 1) {
        if (LowerCaseIs(prev(), "one")) {
            SetTgt(e, i - 2, prev() + " of the");
            e.PendingWord.clear();
        }
        if (IsNumberWord(e, LCase(prev()))) {
            SetTgt(e, i - 2, prev() + " of the");
            e.PendingWord.clear();
        }
    }
    // A passive past of one word: "has been" / "have been" after a noun, "been" after a consumed
    // word.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 3 && PositionOf(w(), ' ') == 0 &&
        e.PendingWord.empty() && g() == 0)
        return Participle(e, e.SubjectPlural == 0 ? "has been " : "have been ");
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && e.Tense == 3 &&
        PositionOf(w(), ' ') == 0 && e.PendingWord.empty() && g() == 0)
        return Participle(e, "been ");
    // A present verb after a word with a pending word: complete, with "to" when it is written
    // as typed.
    if (i > 2 && e.PluralFlag == 0 && e.Tense == 0 && e.PreviousWordClass < cls::Verb &&
        !e.PreviousPendingWord.empty() && e.WordClass == cls::Verb) {
        if (csw != Src(e, j)) return Emit(e, code::Verb);
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // Quantity phrases: a verb loses the "of" of the word before; a quantity noun takes one.
    if (i > 2 && g() == 0) {
        if (e.WordClass == cls::Verb && EndsWith(prev(), " of"))
            SetTgt(e, i - 2, ReplaceWords(prev(), " of", ""));
        if (e.WordClass < cls::Verb || e.WordClass == cls::Adjective) {
            for (const std::string_view ending : kQuantityEndings)
                if (EndsWith(prev(), ending)) SetTgt(e, i - 2, prev() + " of");
            if (InWordsLower<kQuantityNouns>(prev())) SetTgt(e, i - 2, prev() + " of");
        }
    }
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 2) Make_Perfect_Auxiliary(e);
    // A plural noun opening the sentence is complete.
    if (i == 1 && e.WordClass == cls::Noun && e.PluralFlag > 0 && e.PendingWord.empty() && g() == 0) {
        Fix_Target_Case_And_Number(e);
        return Emit(e, code::Noun);
    }
    // "it is not" before a perfect verb: "it has not".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord.empty() && g() == 0 &&
        prev() == "it is not") {
        SetTgt(e, i - 2, "it has not");
        return Participle(e, "");
    }
    // A pending preposition and possessive whose preposition heads the previous slot.
    if (LastCodeIs(e, code::Noun) && !e.PendingWord.empty() && !e.PreviousPendingWord.empty()) {
        Merge_Possessive_Pending(e, v.FiredFlag);
        if (v.FiredFlag > 0) return Leave();
    }
    // A verb with a pending word after a noun with one, before punctuation: the verb goes before
    // the noun, and the joined slot is the word.
    if (i > 3 && LastCodeIs(e, code::Noun) && Src(e, j + 1) != " " && e.WordClass == cls::Verb &&
        !e.PreviousPendingWord.empty() && e.Tense > 0 && !e.PendingWord.empty()) {
        SetTgt(e, i - 2, w() + " " + prev());
        DropCodes(e);
        i -= 2;
    }
    // A capitalised word with a pending word after a lower-case genitive: the genitive is
    // consumed.
    if (i > 2 && e.WordClass < cls::Verb && !e.PendingWord.empty() && BeginsUpper(Src(e, j)) &&
        Tag(e, i - 2) == tag::Genitive && holds([&] { return BeginsLower(Src(e, j - 2)); }))
        SetCode(e, i - 2, code::Consumed);
    // A genitive after a numeral: one slot; the word before it is a noun's.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        SetTag(e, i - 2, tag::Genitive);
        JoinWithSeparator(e);
        SetCode(e, i - 2, code::Noun);
        return Leave();
    }
    // A preposition phrase, a numeral or untagged adjective and a noun: "adjective noun phrase"
    // in the phrase's slot, consumed.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        g() == 0 && Src(e, j + 2) != " " && e.PreviousPendingWord.empty() && i > 4 &&
        Tag(e, i - 4) == tag::Prepositional &&
        (Tag(e, i - 2) == tag::Numeral || Tag(e, i - 2) == tag::None)) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 4, prev() + e.TargetWords.get(i - 1) + w() + " " + Tgt(e, i - 4));
        DropCodes(e, 2);
        EmitCode(e, code::Consumed);
        i -= 4;
        attempt([&] { MidSet(e.WordTags, i, 4, Seq<tag::None, tag::None>); });
        return Leave();
    }
    if (Degree_Words_Agreement_And_Names(e, v) == Flow::Leave) return Flow::Leave;
    if (ToBeAfterGenitive(e, Seq<code::Verb, code::Noun>) == Flow::Leave) return Flow::Leave;
    // The negation verb, a noun and a present verb: "does not" + verb in the negation's slot.
    if (CodesEndIn(e, Seq<code::Negation, code::Noun>) && e.WordClass == cls::Verb && e.Tense == 0 &&
        e.PendingWord.empty() && i > 4) {
        SetTgt(e, i - 4, "does not " + w());
        i -= 2;
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // The degree words, agreement repairs and name genitives once more, on the state as it now
    // stands.
    if (Degree_Words_Agreement_And_Names(e, v) == Flow::Leave) return Flow::Leave;
    if (w() == "go" && Src(e, j + 4) == "kiinni") {
        set("be closed");
        SetSrc(e, j + 4, "");
    }
    // An untranslated "se" is dropped with the separator before it.
    if (w() == "se") {
        i -= 2;
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_7
