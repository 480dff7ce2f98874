// Word senses decided by the Finnish words around the current one ("since the", "guarantee",
// "per cent", "behind", "in relation to", "increases"); genitive and number marks; the previous
// word's code repaired; "to be" against the -van participle and the "be" of a pending subject
// pronoun; an adjective and its noun, a -ksi phrase, "between" and a repeated possessive joined;
// "there is still"; participle phrases for two tag patterns; adverbials consumed.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_7/stage_7.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/vocabulary.h"

#include <string_view>

namespace ombrix::stage_7 {

using namespace std::literals;

namespace {

using namespace fien_rules;

constexpr WordList kParticipleEndings = " van v\xE4n ";

/// A Finnish verb form after a noun that is no noun: its verb sense, plural.
struct VerbSense {
    std::string_view finnish;
    std::string_view verb;
};
constexpr VerbSense kVerbSenses[] = {{"takaa", "guarantee"}, {"lataa", "load"}, {"uhkaa", "threaten"}};

/// The form of "be" that a pending subject pronoun takes.
struct SubjectBe {
    std::string_view pronouns;
    std::string_view be;
};
constexpr SubjectBe kSubjectBe[] = {{" you we they ", " are"}, {" he she it ", " is"}, {" i ", " am"}};

Flow Restructure(Engine& e, Locals& v) {
    Restructure_Participle_Phrase(e, v.FiredFlag);
    return v.FiredFlag > 0 ? Leave() : Flow::GoOn;
}

} // namespace

Flow Word_Senses_Genitive_Links_And_Adverbials(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const std::string& csw = e.CurrentSourceWord;

    // "sitten ... kriisin": "since the".
    if (w() == "then" && Src(e, j) == "sitten" && StartsWith(Src(e, j + 4), "krii")) set("since the");
    if (LastCodeIs(e, code::Noun)) {
        for (const VerbSense& sense : kVerbSenses) {
            if (holds([&] { return G(e, i - 2) == 0; }) && csw == sense.finnish) {
                set(std::string(sense.verb));
                e.WordClass = cls::Verb;
                e.PluralFlag = 1;
            }
        }
    }
    // A number before "prosenttiin": "... per cent", with "to"; the Finnish word is consumed.
    if (EndsInDigit(w()) && Src(e, j + 2) == "prosenttiin") {
        set(w() + " per cent");
        e.PendingWord = "to";
        e.WordClass = cls::ProperNoun;
        MoveOn(e, 2);
    }
    // A genitive after a -van participle: the participle loses "to be".
    if (i > 2 && e.WordClass < cls::Verb && g() > 0 && e.PluralFlag == 0 && StartsWith(prev(), "to be ") &&
        holds([&] { return InWords<kParticipleEndings>(LastChars(Src(e, j - 2), 3)); }))
        SetTgt(e, i - 2, Replace(prev(), "to be ", ""));
    // A verb with " by" after an adjective: no "by".
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Verb && EndsWith(w(), " by"))
        set(ReplaceWords(w(), " by", ""));
    // "takana" after a genitive: "behind", a preposition phrase.
    if (LastCodeIs(e, code::Noun) && InWords<" back behind ">(w()) && e.PendingWord.empty() &&
        holds([&] { return G(e, i - 2) > 0; })) {
        e.WordClass = cls::Phrase;
        set("behind");
        return Leave();
    }
    // A word with a pending preposition after a genitive adjective: the adjective is a noun's.
    if (LastCodeIs(e, code::Adjective) && !e.PendingWord.empty() && e.WordClass < cls::Verb &&
        holds([&] { return G(e, i - 2) > 0; }))
        SetCode(e, i - 2, code::Noun);
    if (LastCodeIs(e, code::Noun) && Src(e, j) == "suhteen" && holds([&] { return G(e, i - 2) > 0; })) {
        set("in relation to");
        e.WordClass = cls::Phrase;
    }
    if (e.PendingWord == "he has" && e.Possessive == "her") e.PendingWord = "she has";
    // A word with a pending word after a verb and a capitalised genitive: the genitive is
    // consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && !e.PendingWord.empty() && e.WordClass < cls::Verb &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & BeginsUpper(prev()); }))
        SetCode(e, i - 2, code::Consumed);
    if (w() == "hundreds of" && e.WordClass == cls::Unnamed) {
        e.WordClass = cls::Adjective;
        SetG(e, i, 1);
        return EmitTagged(e, code::Adjective, tag::Genitive);
    }
    if (e.WordClass == cls::Unnamed) {
        e.WordClass = cls::Noun;
        SetG(e, i, 1);
    }
    // The genitive singular of the dictionary form is no plural.
    if (csw == e.CurrentEntryKey + "n" && e.WordClass < cls::Verb && e.PluralFlag > 0) {
        e.PluralFlag = 0;
        SetG(e, i, 1);
    }
    if (IsNumberWord(e, w())) e.NumberWordIndex = i;
    // "be ..." with a pending subject pronoun: the pronoun takes its form of "be".
    if (StartsWith(w(), "be ") && !e.PendingWord.empty()) {
        v.WorkText.clear();
        for (const SubjectBe& form : kSubjectBe)
            if (InList(form.pronouns, e.PendingWord)) v.WorkText = e.PendingWord + std::string(form.be);
        if (!v.WorkText.empty()) e.PendingWord = v.WorkText;
    }
    // A -ksi phrase with "to be" after an untagged word and a genitive: "to be ... the genitive".
    if (CodesEndIn(e, Seq<code::Noun, code::Noun>) && StartsWith(w(), "to be ") &&
        EndsWith(Src(e, j), "ksi") && i > 2 &&
        holds([&] { return (Tag(e, i - 4) == tag::None) & (Tag(e, i - 2) == tag::Genitive); })) {
        SetTgt(e, i - 2, w() + " the " + prev());
        i -= 2;
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // An adjective in its dictionary form after a noun (not after a verb and a noun).
    if (LastCodeIs(e, code::Noun) && !CodesEndIn(e, Seq<code::Verb, code::Noun>) &&
        Src(e, j) == e.CurrentEntryKey && e.PendingWord.empty() && e.WordClass == cls::Adjective)
        return Emit(e, code::Adjective);
    // "välisen" after a genitive: "between" is dropped (at the sentence's first slot the word
    // leaves no slot).
    if (LastCodeIs(e, code::Noun) && w() == "between" && Src(e, j) == "v\xE4lisen" &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        i -= 2;
        return Leave();
    }
    // "lisää" + a noun after a noun: the verb "increases".
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb && g() == 1 &&
        holds([&] { return (prev() == "more") & (Src(e, j - 2) == "lis\xE4\xE4"); })) {
        SetTgt(e, i - 2, "increases");
        SetCode(e, i - 2, code::Verb);
    }
    // An adjective and its noun: one slot, a noun phrase (plural after a numeral).
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        !CodesEndIn(e, Seq<code::Verb, code::Adjective>)) {
        if (holds([&] { return Tag(e, i - 2) == tag::Numeral; })) e.PluralFlag = 1;
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        SetCode(e, i, code::Noun);
        ClearTag(e, i);
        return Leave();
    }
    // A noun after a preposition phrase and a participle, and after an auxiliary group.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.PendingWord.empty() && e.WordClass < cls::Verb &&
        holds(
            [&] { return (Tag(e, i - 4) == tag::Prepositional) & (Tag(e, i - 2) == tag::PastParticiple); }) &&
        Restructure(e, v) == Flow::Leave)
        return Flow::Leave;
    if (CodesEndIn(e, Seq<code::Noun, code::Auxiliary, code::Verb>) && e.PendingWord.empty() &&
        e.WordClass < cls::Verb && g() == 0 && holds([&] {
            return (Tag(e, i - 6) == tag::Prepositional) & (Tag(e, i - 4) == tag::None) &
                   (Tag(e, i - 2) == tag::PastParticiple);
        }) &&
        Restructure(e, v) == Flow::Leave)
        return Flow::Leave;
    // A possessive that the pending word repeats: the word takes the possessive's slot and goes
    // on as the word.
    if (LastCodeIs(e, code::Possessive) && !e.PendingWord.empty() && i > 2 &&
        e.PendingWord == LCase(prev())) {
        SetTgt(e, i - 2, w());
        i -= 2;
        DropCodes(e);
    }
    // "to be" for a -van participle: consumed.
    if (StartsWith(w(), "to be ") && InWords<kParticipleEndings>(LastChars(Src(e, j), 3)))
        return Emit(e, code::Consumed);
    if (e.PendingWord == "to be " && InWords<kParticipleEndings>(LastChars(Src(e, j), 3)))
        return Emit(e, code::Consumed);
    // "on vielä" after a noun: "there is still" + the noun.
    if (LastCodeIs(e, code::Noun) && e.PreviousPendingWord.empty() && w() == "is still" &&
        Src(e, j + 1) != "" && i > 2 && G(e, i - 2) == 0) {
        SetTgt(e, i - 2, "there is still " + prev());
        i -= 2;
        return Leave();
    }
    // An adverbial after a noun: both are consumed ("and" and "or" leave the noun alone).
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adverbial && !InWords<" and or ">(w())) {
        SetCode(e, i - 2, code::Consumed);
        return Emit(e, code::Consumed);
    }
    if (e.WordClass == cls::Adverbial) return Emit(e, code::Consumed);
    return Flow::GoOn;
}

} // namespace ombrix::stage_7
