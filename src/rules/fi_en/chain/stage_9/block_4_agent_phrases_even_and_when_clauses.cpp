// Agent phrases with " by"; he/she and his/her by the possessive, and possessives from plural
// verbs; "even" before a number; joins into the previous slot (a hyphen compound, a genitive
// with a pending preposition, a degree adverb with a participle, a "when" clause with its past
// verb); word choices keyed on the Finnish word ("lasta", "naista", "vastaa", "Tilaa", "tehtyä").
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_9/stage_9.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/proper_name_words.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_9 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// A verb with "to" pending whose Finnish ending is in `verb_endings`, after a genitive and
/// before a word whose ending is in `next_endings`: the participle and " by".
struct AgentPhrase {
    std::string_view verb_endings;
    std::string_view next_endings;
};
constexpr AgentPhrase kAgentPhrases[] = {
    {" aan \xE4\xE4n ", " aan \xE4\xE4n een iin oon uun "},
    {" lle ", " lle "},
};

/// A genitive after a pending preposition: the preposition and " the " before the genitive's
/// slot, which takes the word. By the last codes and the tags of the two words before.
struct PendingGenitive {
    std::string_view codes;
    std::string_view tags;
};
constexpr PendingGenitive kPendingGenitives[] = {
    {Seq<code::Consumed, code::Noun>, Seq<tag::VerbWithObject, tag::Genitive>},
    {Seq<code::Noun, code::Noun>, Seq<tag::None, tag::Genitive>},
};

/// The adverbs of degree that take a participle or adjective after them.
constexpr WordList kDegreeAdverbs = " badly much really extremely ";

/// Finnish possessive suffixes left on a word, as its last three letters.
constexpr WordList kPossessiveSuffixes = " nsa ns\xE4 ";

} // namespace

Flow Agent_Phrases_Even_And_When_Clauses(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto base_form = [&] { return e.CurrentEntryKey == Src(e, j); };

    // "syyllinen" after a genitive, before a mark: "guilty party of".
    if (LastCodeIs(e, code::Noun) && Src(e, j) == "syyllinen" && w() == "guilty" && Src(e, j + 1) != " " &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        set("guilty party of");
        e.WordClass = cls::Phrase;
    }
    // A noun after a hyphen: joined to the previous word, whose code goes; the word goes on.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() && i > 2 &&
        holds([&] { return Trim(Src(e, j - 1)) == "-"; })) {
        JoinWithSeparator(e);
        e.ClassCodes = Left(e.ClassCodes, i - 1);
    }
    // Agent phrases: the participle and " by".
    for (const AgentPhrase& a : kAgentPhrases)
        if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.PendingWord == "to" &&
            InList(a.verb_endings, LastChars(e.CurrentSourceWord, 3)) &&
            InList(a.next_endings, LastChars(Src(e, j + 2), 3)) && holds([&] { return G(e, i - 2) > 0; })) {
            e.Tense = 2;
            Make_Past_Form(e);
            set(w() + " by");
            return EmitTagged(e, code::Verb, tag::PastParticiple);
        }
    // A noun with a pending word: the word before it is consumed after a lower-case genitive when
    // this one is capitalised, or when it had no pending word and no mark.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty()) {
        if (holds([&] { return (G(e, i - 2) > 0) & BeginsLower(Src(e, j - 2)); }) && BeginsUpper(Src(e, j)))
            SetCode(e, i - 2, code::Consumed);
        if (e.PreviousPendingWord.empty() && holds([&] { return G(e, i - 2) == 0; }))
            SetCode(e, i - 2, code::Consumed);
    }
    if (StartsWith(w(), "he ") && e.Possessive == "her") set(ReplaceWords(w(), "he ", "she "));
    // A verb in its dictionary form after "which" or "who": plural.
    if (base_form() && e.WordClass == cls::Verb && i > 2 && holds([&] { return IsRelativePronoun(prev()); }))
        e.PluralFlag = 1;
    if (StartsWith(w(), "his ") && e.Possessive == "her") set(ReplaceWords(w(), "his ", "her "));
    if (w() == "child" && Src(e, j) == "lasta") {
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    // "ollutta" gets no slot of its own.
    if (w() == "been" && Src(e, j) == "ollutta" && i > 2) {
        DropCurrentWord(e);
        return Leave();
    }
    // "even" before a number written as two tokens ("10 000"): both taken into the slot.
    if (w() == "even" && Val(Src(e, j + 2)) > 0 && Src(e, j + 4) == "000") {
        set(w() + " " + Src(e, j + 2) + "000");
        MoveOn(e, 4);
    }
    // "even" before a number: "as much as" and the number, which is consumed. At the sentence's
    // last word there is no number to take: the step would pass the closing mark.
    if (w() == "even" && EndsInDigit(Src(e, j + 2))) {
        const std::string number = Src(e, j + 2);
        set(StepWithinSentence(e, 2) ? "as much as " + number : std::string("as much as"));
        e.WordClass = cls::Adjective;
    }
    // A noun after a -ly adverb from a -sti adverb.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return EndsWith(prev(), "ly") & EndsWith(Src(e, j - 2), "sti"); })) {
        Fix_Target_Case_And_Number(e);
        return Emit(e, code::Noun);
    }
    // A genitive after a verb tagged "vt": the verb is consumed.
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return Tag(e, i - 2) == tag::VerbWithObject; })) {
        SetCode(e, i - 2, code::Consumed);
        Fix_Target_Case_And_Number(e);
        SetTag(e, i, tag::Genitive);
        return Emit(e, code::Noun);
    }
    for (const PendingGenitive& p : kPendingGenitives)
        if (CodesEndIn(e, p.codes) && e.WordClass < cls::Verb && !e.PendingWord.empty() && i > 2 &&
            holds([&] { return TagPair(e, i - 4) == p.tags; })) {
            Fix_Target_Case_And_Number(e);
            TakeIntoSlot(e, i - 2, e.PendingWord + " the " + prev() + Tgt(e, i - 1) + w());
            SetCode(e, i, code::Consumed);
            ClearTag(e, i);
            SetG(e, i, 0);
            return Leave();
        }
    // A verb in -maan/-mään with "to" pending: the infinitive.
    if (e.PendingWord == "to" && e.WordClass == cls::Verb && e.HeldPhrase.empty() &&
        InWords<" maan m\xE4\xE4n ">(LastChars(Src(e, j), 4))) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // "load"/"loads" before a noun: "... of".
    if (e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 && e.PreviousWordClass != cls::Verb &&
        i > 2) {
        if (holds([&] { return EndsWith(prev(), "load"); }))
            AssignW(e, i - 2, [&] { return prev() + " of"; });
        if (holds([&] { return EndsWith(prev(), "loads"); }))
            AssignW(e, i - 2, [&] { return prev() + " of"; });
    }
    // A degree adverb before a word with a pending preposition: the adverb is a genitive.
    if (LastCodeIs(e, code::Adjective) && !e.PendingWord.empty() && IsCasePreposition(e, e.PendingWord) &&
        holds([&] { return InWords<kDegreeAdverbs>(prev()); })) {
        SetG(e, i - 2, 1);
        SetTag(e, i - 2, tag::Genitive);
    }
    // A degree adverb before a perfect verb: the participle joins the adverb; the word goes on.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Verb && e.Tense == 2 &&
        !e.PendingWord.empty() && IsCasePreposition(e, e.PendingWord)) {
        if (holds([&] { return InWords<kDegreeAdverbs>(prev()); })) {
            Make_Past_Form(e);
            e.WordClass = cls::Adjective;
            e.Tense = 0;
            SetG(e, i - 2, 1);
            SetTag(e, i - 2, tag::Genitive);
        }
        if (e.Tense == 0 && i > 2) {
            Merge(e);
            SetG(e, i, 0);
            ClearTag(e, i - 2);
        }
    }
    // A genitive adjective after a degree adverb: one slot.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && g() > 0 && i > 2 &&
        holds([&] { return InWords<kDegreeAdverbs>(prev()); })) {
        JoinWithSeparator(e);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    if (w() == "hopes for" && Src(e, j + 1) != " ") {
        set("hope");
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
    }
    if (e.WordClass == cls::Verb && InWords<" vat v\xE4t ">(LastChars(e.CurrentSourceWord, 3)))
        e.Possessive = "their";
    // "asti" after a "from" phrase gets no slot of its own.
    if (Src(e, j) == "asti" && e.PreviousPendingWord == "from") {
        DropCurrentWord(e);
        return Leave();
    }
    if (Src(e, j) == "lasta" && w() == "child") {
        set("children");
        e.WordClass = cls::ProperNoun;
        e.PluralFlag = 1;
        e.Possessive = "their";
    }
    if (Src(e, j) == "tehty\xE4" && w() == "made") {
        set("be made");
        e.WordClass = cls::Verb;
        e.Tense = 3;
    }
    if (CodesEndIn(e, Seq<code::PrepositionWithPronoun, code::Verb>)) SetCode(e, i - 4, code::Noun);
    if (w() == "from him") e.WordClass = cls::Other;
    // A translation that already begins with the pending word does not get it again.
    if (e.WordClass == cls::Other && !e.PendingWord.empty() &&
        FirstChars(w(), e.PendingWord.size()) == e.PendingWord)
        e.PendingWord.clear();
    // "vastaa" + a noun in its base form: "noun is responsible".
    if (base_form() && e.WordClass < cls::Verb && i > 2 && holds([&] { return Src(e, j - 2) == "vastaa"; })) {
        TakeIntoSlot(e, i - 2, w() + " is responsible");
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A capitalised noun after a word with a possessive suffix: the pending preposition first.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && BeginsUpper(Src(e, j)) &&
        !e.PendingWord.empty() && holds([&] {
            return InWords<kPossessiveSuffixes>(LastChars(Src(e, j - 2), 3)) & BeginsLower(Src(e, j - 2));
        })) {
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + " " + w());
        return EmitTagged(e, code::Noun, tag::Prepositional);
    }
    if (LastCodeIs(e, code::Noun) && StartsWith(w(), "in order to ") &&
        holds([&] { return InWords<kPossessiveSuffixes>(LastChars(Src(e, j - 2), 3)); }))
        return Emit(e, code::Consumed);
    if (Src(e, j) == "vastaa" && Src(e, j + 1) != " ") {
        set("respond");
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
    }
    if (Src(e, j) == "Tilaa") {
        set("order");
        e.WordClass = cls::Verb;
    }
    // The first name that is also a common noun stays the name.
    if (Src(e, j) == proper_names::kTaleName.name) {
        set(std::string(proper_names::kTaleName.name));
        e.WordClass = cls::ProperNoun;
    }
    if (Src(e, j) == "ovat") e.Possessive = "their";
    if (Src(e, j) == "naista" && w() == "woman") {
        set("women");
        e.WordClass = cls::ProperNoun;
        e.PluralFlag = 1;
    }
    // A question whose second word is a noun: the question word takes "does" or "do".
    if (i == 3 && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        Src(e, e.SourceLast) == "?" && !InWords<" on ovat oli ">(Src(e, j + 2))) {
        v.JoinText = e.PluralFlag == 0 ? " does" : " do";
        if (holds([&] { return InWordsLower<" what where when how why ">(prev()); }))
            AssignW(e, i - 2, [&] { return prev() + v.JoinText; });
    }
    // A verb in -aa/-ää in its dictionary form after "which" or "who": plural.
    if (base_form() && e.WordClass == cls::Verb && e.Tense == 0 && i > 2 &&
        InStr("aa\xE4\xE4", LastChars(Src(e, j), 2)) > 0 && holds([&] { return IsRelativePronoun(prev()); }))
        e.PluralFlag = 1;
    if (e.WordClass == cls::Other && StartsWith(w(), "by ") && EndsWith(w(), "ing"))
        return Emit(e, code::Verb);
    if (e.WordClass == cls::Other && !e.PendingWord.empty()) e.WordClass = cls::ProperNoun;
    // A translation that opens with a preposition begins in lower case.
    v.BlankPos = PositionOf(w(), ' ');
    if (v.BlankPos > 0 && IsCasePreposition(e, LCase(Left(w(), v.BlankPos - 1)))) {
        std::string word = w();
        Lower(word, 1);
        set(std::move(word));
    }
    // A plural verb after a capitalised word: the possessive is "his", not "its".
    if (j > 2 && e.Possessive == "its" && e.WordClass == cls::Verb && e.PluralFlag > 0 &&
        e.PendingWord.empty() && holds([&] { return BeginsUpper(Src(e, j - 2)); }))
        e.Possessive = "his";
    // A pending "when" and a past verb after a noun: "when (the) subject verb".
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense > 0 && e.PendingWord == "when" &&
        i > 2) {
        e.Tense = 1;
        Make_Past_Form(e);
        v.JoinText = holds([&] { return BeginsUpper(prev()); }) ? " " : " the ";
        TakeIntoSlot(e, i - 2, "when" + v.JoinText + prev() + Tgt(e, i - 1) + w());
        SetCode(e, i, code::Verb);
        ClearTag(e, i);
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_9
