// Verb agreement from the Finnish ending and a numeral; the current word joined to a previous
// phrase that shares its pending word or is a genitive, "former", "own"/"last" or a preposition
// phrase; the triggers of the participle-phrase restructuring and the passive "is being";
// articles, capitals and commas; comparatives ("than", "even more", "quite"); small word fixes.
#include "core/do_events.h"
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_8/later_groups.h"
#include "rules/fi_en/chain/stage_8/stage_8.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_8 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// A verb ending in a long vowel after a singular noun.
constexpr WordList kLongVowels = " aa ee ii oo uu ";

} // namespace

Flow Block_4_Verb_Agreement_Pending_Merges_And_Comparatives(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto src = [&](int k) -> const std::string& { return Src(e, e.SourceIndex + k); };
    const std::string& csw = e.CurrentSourceWord;
    const std::string& pending = e.PendingWord;

    // A Finnish verb in a long vowel after a singular noun: the third-person form.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 0 && pending.empty() &&
        e.SubjectPlural == 0 && (InWords<kLongVowels>(LastChars(csw, 2)) || Diphthong_Stem_Of_Entry(e)))
        e.PluralFlag = 1;
    // "be" in the past after a numeral: "were".
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Verb && e.Tense == 1 &&
        StartsWith(w(), "be ") && holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        ReplaceIn(e, i, "be ", "were ");
        return Emit(e, code::Consumed);
    }
    // A genitive noun with a pending "to" after a verb and a noun: the word before the verb is
    // consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && pending == "to" &&
        EndsWith(csw, "n") && holds([&] { return G(e, i - 2) > 0; }))
        SetCode(e, i - 4, code::Consumed);
    // The previous word's pending word begins with this word's: one phrase.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !pending.empty() &&
        !e.PreviousPendingWord.empty() && StartsWith(e.PreviousPendingWord, pending)) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        return Leave();
    }
    // The same pending word as the previous word, a lower-case word: one phrase, a noun.
    if (!LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && !pending.empty() &&
        pending == e.PreviousPendingWord && BeginsLower(src(0))) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // A genitive after "is ...ing": "the" and a genitive noun.
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return StartsWith(prev(), "is ") & EndsWith(prev(), "ing"); })) {
        Fix_Target_Case_And_Number(e);
        set("the " + w());
        return EmitTagged(e, code::Noun, tag::Genitive);
    }
    // A noun in its base form after "that", "but" or "if": "the".
    if (csw == e.CurrentEntryKey && i > 2 && e.WordClass < cls::Verb && InWordsLower<" that but if ">(prev()))
        set("the " + w());
    // A pending word after a capitalised genitive: "pending X's word"; the genitive's article goes
    // whenever the noun has a pending word.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !pending.empty()) {
        int previous = i - 2;
        Strip_Leading_Article(e, previous);
        if (holds([&] { return (Tag(e, i - 2) == tag::Genitive) & BeginsUpper(prev()); })) {
            Fix_Target_Case_And_Number(e);
            JoinUnderHead(e, pending + " ", "'s ");
            ClearTag(e, i);
            SetCode(e, i, code::Consumed);
            return Leave();
        }
    }
    // A capitalised noun with a pending word after a lower-case preposition phrase: the phrase is
    // consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !pending.empty() && BeginsUpper(csw) &&
        holds([&] { return (Tag(e, i - 2) == tag::Prepositional) & BeginsLower(prev()); }))
        SetCode(e, i - 2, code::Consumed);
    // A genitive, a participle and a genitive before a noun with a pending word: recoded as a
    // noun, a verb and a noun for the restructuring.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed, code::Noun>) && e.WordClass < cls::Verb &&
        !pending.empty() && holds([&] {
            return TagsFrom(e, i - 6, 3) == Seq<tag::Genitive, tag::PastParticiple, tag::Genitive>;
        })) {
        SetCodes(e, i - 6, Seq<code::Noun, code::Verb, code::Noun>);
        if (Restructured(e, v)) return Leave();
    }
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed, code::Noun>) && e.WordClass < cls::Verb &&
        pending.empty() && g() == 0 && holds([&] {
            return TagsFrom(e, i - 6, 3) == Seq<tag::Prepositional, tag::PastParticiple, tag::Genitive>;
        }))
        SetCodes(e, i - 6, Seq<code::Noun, code::Verb, code::Noun>);
    // A noun and a participle before the word: the participle phrase, tried on four patterns of
    // their tags (a declined restructuring may have changed what the next pattern reads).
    const auto after_participle = [&] {
        return CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && pending.empty();
    };
    if (after_participle() && holds([&] {
            return (TagPair(e, i - 4) == Seq<tag::Genitive, tag::PastParticiple>)&EndsWith(prev(), " by");
        }) &&
        Restructured(e, v))
        return Leave();
    if (after_participle() && g() > 0 &&
        holds([&] { return TagPair(e, i - 4) == Seq<tag::Prepositional, tag::PastParticiple>; }) &&
        Restructured(e, v))
        return Leave();
    if (after_participle() && g() == 0 &&
        holds([&] { return TagPair(e, i - 4) == Seq<tag::Genitive, tag::PastParticiple>; }) &&
        Restructured(e, v))
        return Leave();
    if (after_participle() && g() == 0 &&
        holds([&] { return TagPair(e, i - 4) == Seq<tag::Prepositional, tag::PastParticiple>; }) &&
        Restructured(e, v))
        return Leave();
    // The second word of a sentence with a pending "is being": the passive.
    if (e.ClassCodes == code::Noun && pending == "is being") {
        if (e.Tense == 2) Make_Past_Form(e);
        set("is being " + w());
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    }
    // A plural genitive after a genitive: one phrase.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 && e.PluralFlag > 0 &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        return Leave();
    }
    // "niitä" read as "those" before a verb: the verb and "them" in its place.
    if (i > 2 && e.WordClass == cls::Verb &&
        holds([&] { return (prev() == "those") & (src(-2) == "niit\xE4"); })) {
        TakeIntoSlot(e, i - 2, w() + " them");
        DropCodes(e);
    }
    if (StartsWith(w(), "to be ") && i > 2 && prev() == "to showing") {
        SetTgt(e, i - 2, "is seeming");
        return Emit(e, code::Consumed);
    }
    // A number word with a pending word: a phrase of its own, and the noun after it is plural.
    if (e.WordClass == cls::Adjective && !pending.empty() && IsNumberWord(e, w())) {
        e.NumeralAdjectiveIndex = i;
        set(pending + " " + w());
        return EmitTagged(e, code::Adjective, tag::Prepositional);
    }
    // "kuin" after an adjective: "than".
    if (e.PreviousWordClass == cls::Adjective && w() == "as" && src(0) == "kuin") set("than");
    // A capitalised name translated into two words: both capitalised.
    v.ScratchPosition = PositionOf(w(), ' ');
    if (BeginsUpper(csw) && i > 2 && e.WordClass == cls::ProperNoun && v.ScratchPosition > 0) {
        std::string name = w();
        Raise(name, 1);
        Raise(name, v.ScratchPosition + 1);
        set(std::move(name));
    }
    // A noun with a pending word after a genitive: "pending genitive noun", a preposition phrase.
    if (LastCodeIs(e, code::Noun) && !CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb &&
        !pending.empty() && holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        Fix_Target_Case_And_Number(e);
        JoinUnderHead(e, pending + " ", e.TargetWords.get(i - 1));
        SetTag(e, i, tag::Prepositional);
        SetG(e, i, 0);
        return Leave();
    }
    // Two genitives around "and"/"or": one slot.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return (Tag(e, i - 4) == tag::Genitive) & InWords<" and or ">(prev()); })) {
        Fix_Target_Case_And_Number(e);
        if (i > 4) {
            TakeIntoSlot(e, i - 4, Tgt(e, i - 4) + " " + prev() + e.TargetWords.get(i - 1) + w());
            DropCodes(e);
        }
        return Leave();
    }
    // The same pending word as the previous noun: one phrase.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !pending.empty() &&
        pending == e.PreviousPendingWord) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // "entistä" + a comparative with a pending "to be": "to be even more ...", "more" once.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && pending == "to be") {
        v.ScratchText1 =
            holds([&] { return (prev() == "former") & StartsWith(w(), "more "); }) ? "even" : "even more";
        if (holds([&] { return prev() == "former"; })) {
            TakeIntoSlot(e, i - 2, "to be " + v.ScratchText1 + " " + w());
            return Leave();
        }
    }
    // "former" before a noun: one slot, a noun.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && pending.empty() && g() == 0 &&
        holds([&] { return prev() == "former"; })) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // "own" or "last" after a pending possessive: joined, and the rules go on with the phrase.
    if (LastCodeIs(e, code::Adjective) && !pending.empty() && InWords<kPossessiveWords>(pending) &&
        holds([&] { return InWords<" own last ">(prev()); }))
        Merge(e);
    // Other events may run here.
    DoEvents(e);
    if (InWordsLower<kSubjectPronouns>(w())) e.WordClass = cls::Pronoun;
    // The word after a number word that a pending word took: plural.
    if (e.WordClass < cls::Verb && i == e.NumeralAdjectiveIndex + 2) e.PluralFlag = 1;
    // A verb in -maan/-mään with a pending "to": the infinitive.
    if (e.WordClass == cls::Verb && pending == "to" && InWords<" maan m\xE4\xE4n ">(LastChars(csw, 4))) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    if (i > 2 && LowerCaseIs(prev(), "do") && e.PluralFlag == 0) SetTgt(e, i - 2, "does");
    if (w() == "as the reason" && i == 1) {
        set("the reason is");
        e.WordClass = cls::Adverbial;
    }
    // A pronoun inside the phrase follows a female possessor.
    if (e.Possessive == "her" && InStr(w(), " he ") > 0) set(Replace(w(), " he ", " she "));
    if (e.Possessive == "her" && InStr(w(), " his ") > 0) set(Replace(w(), " his ", " her "));
    // "do"/"does" while a phrase is held: consumed.
    if ((w() == "do" || w() == "does") && !e.HeldPhrase.empty()) return Emit(e, code::Consumed);
    if (w() == "is found" && src(0) == "l\xF6ydy") e.WordClass = cls::Verb;
    if (w() == "function" && src(0) == "toimii") {
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
    }
    // A genitive after a verb phrase of several words: a genitive noun, the verb consumed.
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return PositionOf(prev(), ' ') > 0; })) {
        Fix_Target_Case_And_Number(e);
        SetTag(e, i, tag::Genitive);
        EmitCode(e, code::Noun);
        SetCode(e, i - 2, code::Consumed);
        return Flow::Leave;
    }
    // A noun without a pending word after one with a pending word and a mark: the earlier noun is
    // consumed.
    if (LastCodeIs(e, code::Noun) && !e.PreviousPendingWord.empty() && pending.empty() &&
        e.WordClass < cls::Verb && e.TargetWords.get(i - 1) != " ")
        SetCode(e, i - 2, code::Consumed);
    // A singular lower-case noun after an auxiliary: its article.
    if (LastCodeIs(e, code::Auxiliary) && e.PluralFlag == 0 && e.WordClass == cls::Noun && g() == 0 &&
        pending.empty() && BeginsLower(src(0))) {
        Choose_Article_For_Slot(e, i, v.ChosenArticle);
        set(v.ChosenArticle + " " + w());
        return Emit(e, code::Noun);
    }
    // A genitive after a verb and a preposition phrase, before a mark: it goes in front of the
    // phrase.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && g() > 0 && src(1) != " " &&
        holds([&] { return Tag(e, i - 2) == tag::Prepositional; })) {
        Fix_Target_Case_And_Number(e);
        JoinBeforePrevious(e, " ");
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A capitalised genitive after a lower-case word: a comma before it.
    if (LastCodeIs(e, code::Noun) && BeginsUpper(src(0)) && g() > 0 &&
        holds([&] { return BeginsLower(src(-2)); }))
        SetTgt(e, i - 1, ", ");
    // "aika" read as "time" before an adjective: "quite".
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && pending.empty() && g() == 0 &&
        holds([&] { return (src(-2) == "aika") & (prev() == "time"); })) {
        SetTgt(e, i - 2, "quite");
        SetCode(e, i - 2, code::Adjective);
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_8
