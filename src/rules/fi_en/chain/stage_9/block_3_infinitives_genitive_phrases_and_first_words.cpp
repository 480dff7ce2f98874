// "to" before a verb in its dictionary form; adjectives, numerals and number words completed;
// participle phrases restructured; genitive and possessive phrases joined, with a preposition
// phrase or a pending preposition put in front; the sentence's first word completed; clean-ups
// of the previous slot (" for", " of", "litres of", "is not worth"); "yhä" taken in as "still".
#include "core/engine.h"
#include "core/text.h"
#include "rules/common/word_stage/translate_word_names.h"
#include "rules/fi_en/chain/stage_9/stage_9.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_9 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// A modal phrase in the previous slot before a verb: the phrase is the auxiliary and the verb
/// takes the perfect.
constexpr std::string_view kPerfectModals[] = {"could have", "could be", "can be"};

/// "do not support" and "does not support" before a word: "... not worth".
struct WorthPhrase {
    std::string_view support;
    std::string_view worth;
};
constexpr WorthPhrase kWorthPhrases[] = {
    {"do not support", "are not worth"},
    {"does not support", "is not worth"},
};

/// The previous slot's "do/does not support" becomes "... not worth", each phrase in turn; with
/// `pending_needed` only after a word with a pending word.
void NotWorth(Engine& e, bool pending_needed) {
    const int k = e.TargetIndex - 2;
    for (const WorthPhrase& p : kWorthPhrases)
        if (holds([&] { return Tgt(e, k) == p.support; }) &&
            (!pending_needed || !e.PreviousPendingWord.empty()))
            SetTgt(e, k, std::string(p.worth));
}

} // namespace

Flow Infinitives_Genitive_Phrases_And_First_Words(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto base_form = [&] { return Src(e, j) == e.CurrentEntryKey; };

    // A verb in its dictionary form after a verb and a blank: an infinitive.
    if (LastCodeIs(e, code::Verb) && e.WordClass == cls::Verb && base_form() && e.Tense == 0 &&
        e.PendingWord.empty() && holds([&] { return Tgt(e, i - 1) == " "; })) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // A verb in its dictionary form after a noun with a pending possessive: an infinitive.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && base_form() &&
        !e.PreviousPendingWord.empty() && InWords<kPossessivePronouns>(e.PreviousPendingWord)) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // An adjective before punctuation is complete.
    if (e.WordClass == cls::Adjective && Src(e, j + 1) != " " && e.PendingWord.empty())
        return Emit(e, code::Adjective);
    // A noun after a noun and a verb: a participle phrase, rebuilt when it is one.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        g() == 0) {
        Restructure_Participle_Phrase(e, v.FiredFlag);
        if (v.FiredFlag > 0) return Leave();
    }
    if (e.PendingWord == "to" && e.WordClass == cls::Verb && i > 2 &&
        holds([&] { return EndsWith(prev(), " for"); }))
        AssignW(e, i - 2, [&] { return ReplaceWords(prev(), " for", ""); });
    // "ohi" after a noun: a preposition phrase of several words.
    if (LastCodeIs(e, code::Noun) && w() == "past" && Src(e, j) == "ohi") e.WordClass = cls::Phrase;
    // A noun after an untagged noun: one slot.
    if (LastCodeIs(e, code::Noun) && e.PendingWord.empty() && e.WordClass < cls::Verb && g() == 0 &&
        holds([&] { return Tag(e, i - 2) == tag::None; })) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        return Leave();
    }
    // A preposition phrase before the genitive noun it governs, with " the " unless a capital.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Phrase && i > 2 &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        v.JoinText = holds([&] { return BeginsUpper(prev()); }) ? " " : " the ";
        TakeIntoSlot(e, i - 2, w() + v.JoinText + prev());
        SetCode(e, i, code::Consumed);
        ClearTag(e, i);
        return Leave();
    }
    if (LastCodeIs(e, code::Adjective) && w() == "is" && holds([&] { return Tag(e, i - 2) == tag::Numeral; }))
        set("are");
    // A verb or other word after "... of": the " of" goes.
    if (i > 2 && e.WordClass > cls::ProperNoun && e.WordClass != cls::Adjective &&
        holds([&] { return EndsWith(prev(), " of"); }))
        AssignW(e, i - 2, [&] { return ReplaceWords(prev(), " of", ""); });
    // A genitive noun after a genitive adjective: one noun slot.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g() > 0 && i > 2 &&
        holds([&] { return G(e, i - 2) > 0; })) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        SetCode(e, i, code::Noun);
        SetG(e, i + 2, 0);
        return Leave();
    }
    // A perfect after a negation with "is" pending: "will not be" + the participle.
    if (LastCodeIs(e, code::Negation) && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord == "is" &&
        PositionOf(w(), ' ') == 0) {
        SetTgt(e, i - 2, "will not be");
        SetCode(e, i - 2, code::Consumed);
        Make_Past_Form(e);
        return Emit(e, code::Verb);
    }
    // A possessive before "to have ...": the object pronoun.
    if (StartsWith(w(), "to have ") && i > 2) {
        if (holds([&] { return prev() == "their"; })) SetTgt(e, i - 2, "them");
        if (holds([&] { return prev() == "his"; })) SetTgt(e, i - 2, "him");
        if (holds([&] { return prev() == "its"; })) SetTgt(e, i - 2, "it");
    }
    // A verb after "which" or "who" is complete.
    if (e.PendingWord.empty() && e.Tense == 0 && e.WordClass == cls::Verb && i > 2 &&
        holds([&] { return IsRelativePronoun(prev()); }))
        return Emit(e, code::Verb);
    // A numeral or a number word.
    if (e.WordClass == cls::Adjective && e.PendingWord.empty() && g() == 0 &&
        (Val(w()) > 0 || IsNumberWord(e, w())))
        return EmitTagged(e, code::Adjective, tag::Numeral);
    // A preposition held for the word after a possessive goes before the possessive.
    if (LastCodeIs(e, code::Possessive) && !e.PendingWord.empty() && IsCasePreposition(e, e.PendingWord) &&
        i > 2) {
        v.JoinText = e.WordClass < cls::Verb ? code::Consumed : code::Noun;
        TakeIntoSlot(e, i - 2, e.PendingWord + " " + prev() + Tgt(e, i - 1) + w());
        SetCode(e, i, v.JoinText);
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // The capitalised first word "Heitä": the imperative "throw".
    if (Src(e, j) == "Heit\xE4" && i == 1) {
        set("throw");
        e.WordClass = cls::Verb;
    }
    // "keksi" before a word in "n": the past of "invent".
    if (w() == "biscuit" && Src(e, j) == "keksi" && EndsWith(Src(e, j + 2), "n")) {
        set("invent");
        e.WordClass = cls::Verb;
        e.Tense = 1;
    }
    // A verb in the form its number asks for.
    if (e.WordClass == cls::Verb && e.PluralFlag > 0 && e.PendingWord.empty()) {
        Make_Plural_Form(e);
        return Emit(e, code::Verb);
    }
    // A singular genitive noun after a verb: "the" + the noun.
    if (LastCodeIs(e, code::Verb) && g() > 0 && e.PluralFlag == 0 && e.WordClass == cls::Noun &&
        e.PendingWord.empty()) {
        set("the " + w());
        return EmitTagged(e, code::Noun, tag::Genitive);
    }
    if (w() == "has not been" && i > 2 && holds([&] { return prev() == "is not"; })) SetTgt(e, i - 2, "");
    if (e.PendingWord == "from" && e.WordClass < cls::Verb && i > 2 &&
        holds([&] { return prev() == "changed"; }))
        SetTgt(e, i - 2, "moved");
    // A passive participle as the first word.
    if (i == 1 && e.WordClass == cls::Verb && e.Tense == 3 && e.PendingWord.empty() && g() == 0) {
        Make_Past_Form(e);
        return Emit(e, code::Adjective);
    }
    // A verb in its dictionary form after a verb that stood in its own: an infinitive.
    if (LastCodeIs(e, code::Verb) && e.WordClass == cls::Verb && base_form() && e.PendingWord.empty() &&
        e.Tense == 0 && holds([&] { return Src(e, j - 2) == e.PreviousEntryKey; })) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // A singular genitive noun after an auxiliary and a verb takes its article.
    if (CodesEndIn(e, Seq<code::Auxiliary, code::Verb>) && g() > 0 && e.PluralFlag == 0 &&
        e.WordClass == cls::Noun && e.PendingWord.empty()) {
        std::string word = w();
        Choose_Article_For_Word(e, word, v.ArticleText);
        set(std::move(word));
        if (!Trim(v.ArticleText).empty()) set(v.ArticleText + " " + w());
        return EmitTagged(e, code::Noun, tag::Genitive);
    }
    // A past verb closing a clause after a "to" phrase goes before that phrase.
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 1 && e.PendingWord.empty() && Src(e, j + 1) != " " &&
        holds([&] { return (e.PreviousPendingWord == "to") | StartsWith(prev(), "to "); })) {
        Make_Past_Form(e);
        TakeIntoSlot(e, i - 2, w() + " " + prev());
        return Leave();
    }
    // A noun after a preposition phrase and a mark: the phrase is consumed.
    if (LastCodeIs(e, code::Noun) && g() == 0 && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        holds([&] { return (Tag(e, i - 2) == tag::Prepositional) & (Tgt(e, i - 1) != " "); }))
        SetCode(e, i - 2, code::Consumed);
    // An adjective after "to be ...".
    if (i > 2 && e.WordClass == cls::Adjective && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return StartsWith(prev(), "to be "); }))
        return Emit(e, code::Adjective);
    // The given name that is also the noun "luck": a name.
    if (w() == "luck" && Src(e, j) == word_stage::kGivenNamePairRules) {
        set(Src(e, j));
        Handle_Proper_Name(e);
    }
    // The sentence's first word: its code is the sentence's first.
    if (i == 1 && e.WordClass < cls::Verb && e.PendingWord.empty()) {
        Fix_Target_Case_And_Number(e);
        e.ClassCodes = code::Noun;
        if (g() > 0) SetTag(e, 1, tag::Genitive);
        return Leave();
    }
    if (i == 1 && e.WordClass == cls::Adjective && e.PendingWord.empty() && g() == 0) {
        Fix_Target_Case_And_Number(e);
        e.ClassCodes = code::Adjective;
        return Leave();
    }
    // A genitive adjective after a genitive noun: one slot with the possessive ending; the
    // joined slot is the current word again.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && g() > 0) {
        v.JoinText = e.SubjectPlural > 0 ? "' " : "'s ";
        if (i > 2 && holds([&] { return G(e, i - 2) > 0; })) {
            SetG(e, i, 0);
            TakeIntoSlot(e, i - 2, prev() + v.JoinText + w());
            DropCodes(e);
        }
    }
    // A noun after a verb takes its pending preposition, and " the " unless a capital.
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && !e.PendingWord.empty()) {
        v.JoinText = BeginsUpper(Src(e, j)) ? " " : " the ";
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + v.JoinText + w());
        return EmitTagged(e, code::Noun, tag::Prepositional);
    }
    // "for ...ing" after a genitive noun goes before it with " the ".
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Other && StartsWith(w(), "for ") &&
        EndsWith(w(), "ing") && i > 2 && holds([&] { return G(e, i - 2) > 0; })) {
        SetG(e, i, 0);
        TakeIntoSlot(e, i - 2, w() + " the " + prev());
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A pending possessive after a possessive word takes that word.
    if (LastCodeIs(e, code::Possessive) && e.PendingWord == e.Possessive)
        assign(e.PendingWord, [&] { return prev(); });
    if (e.WordClass == cls::Verb && i > 2)
        for (const std::string_view modal : kPerfectModals)
            if (holds([&] { return prev() == modal; })) {
                SetCode(e, i - 2, code::Auxiliary);
                e.Tense = 2;
            }
    // "yhä" two words on, before a mark: " still" for the pending word or the previous slot.
    if (e.WordClass == cls::Verb && !e.PendingWord.empty() && Src(e, j + 4) == "yh\xE4" &&
        Src(e, j + 5) != " ") {
        e.PendingWord += " still";
        SetSrc(e, j + 4, "");
    }
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.PendingWord.empty() &&
        Src(e, j + 4) == "yh\xE4" && Src(e, j + 5) != " ") {
        SetSrc(e, j + 4, "");
        AssignW(e, i - 2, [&] { return prev() + " still"; });
    }
    // A capitalised word after a lower-case one with the same pending preposition.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        BeginsUpper(Src(e, j)) && e.PreviousPendingWord == e.PendingWord &&
        holds([&] { return BeginsLower(Src(e, j - 2)); })) {
        RaiseFirst(e, i);
        set(e.PendingWord + " " + w());
        return Emit(e, code::Consumed);
    }
    // A capitalised name of several words: a capital after its first blank.
    if (i > 2 && e.WordClass < cls::Verb && BeginsUpper(e.CurrentSourceWord) && PositionOf(w(), ' ') > 0) {
        v.BlankPos = PositionOf(w(), ' ');
        std::string word = w();
        Raise(word, v.BlankPos + 1);
        set(std::move(word));
    }
    // A word after a -ly adverb from a -sti adverb: the adverb is consumed.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb &&
        holds([&] { return EndsWith(Src(e, j - 2), "sti") & EndsWith(prev(), "ly"); }))
        SetCode(e, i - 2, code::Consumed);
    // "viime" before a word with a pending preposition: a genitive.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        holds([&] { return LowerCaseIs(Src(e, j - 2), "viime"); })) {
        SetG(e, i - 2, 1);
        SetTag(e, i - 2, tag::Genitive);
    }
    // A genitive written in capitals (an abbreviation).
    if (e.WordClass < cls::Verb && e.PendingWord.empty() && g() > 0 && w() == UCase(w()))
        SetTag(e, i, tag::Genitive);
    if (LastCodeIs(e, code::Adjective) && w() == "chin" && holds([&] { return Val(prev()) > 0; }))
        set("chinup");
    if (e.WordClass == cls::Verb && i > 2) NotWorth(e, true);
    // "litres" before a noun: "litres of".
    if (i > 2 && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0) {
        if (holds([&] { return prev() == "litres"; })) AssignW(e, i - 2, [&] { return prev() + " of"; });
        if (holds([&] { return EndsWith(prev(), " litres"); }))
            AssignW(e, i - 2, [&] { return prev() + " of"; });
    }
    if (i > 2 && e.WordClass < cls::Verb && !e.PendingWord.empty()) NotWorth(e, false);
    return Flow::GoOn;
}

} // namespace ombrix::stage_9
