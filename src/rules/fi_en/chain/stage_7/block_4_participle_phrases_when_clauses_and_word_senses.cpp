// Participle phrases handed to the restructuring for three code patterns; when-clauses ("when"
// before the genitive subject); joins and code changes around a pending preposition or a
// genitive; a title noun before a capitalised word; word senses and set phrases keyed on the
// English word, the Finnish word and a number nearby.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_7/stage_7.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string_view>

namespace ombrix::stage_7 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// The participle phrase before the current word is rebuilt; the word ends when it was.
Flow Restructure(Engine& e, Locals& v) {
    Restructure_Participle_Phrase(e, v.FiredFlag);
    return v.FiredFlag > 0 ? Leave() : Flow::GoOn;
}

/// An English word before a number (the source word `ahead` tokens on) takes another sense.
struct SenseBeforeNumber {
    std::string_view english;
    int ahead;
    std::string_view sense;
};
constexpr SenseBeforeNumber kSensesBeforeNumbers[] = {
    {"wait", 2, "expect"},
    {"calculated", 2, "fell"},
    {"calculated", 4, "fell"},
};

} // namespace

Flow Participle_Phrases_When_Clauses_And_Word_Senses(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const std::string& csw = e.CurrentSourceWord;

    // "luo" without a genitive before it is the verb "create".
    if (w() == "place" && csw == "luo" && i > 2 && G(e, i - 2) == 0) {
        set("create");
        e.WordClass = cls::Verb;
    }
    // "avata ... tulen": "open fire"; the word between moves into the place of "tulen".
    if (w() == "open" && Src(e, j + 4) == "tulen") {
        set("open fire");
        SetSrc(e, j + 4, Src(e, j + 2));
        MoveOn(e, 2);
    }
    // A noun after a participle group before punctuation.
    if (CodesEndIn(e, Seq<code::Noun, code::Auxiliary, code::Verb>) && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && g() == 0 && Src(e, j + 1) != " " &&
        holds([&] { return Tag(e, i - 2) == tag::PastParticiple; }) && Restructure(e, v) == Flow::Leave)
        return Flow::Leave;
    // A noun, a verb and a noun open the sentence.
    if (e.ClassCodes == Seq<code::Noun, code::Verb, code::Noun> && e.PreviousPendingWord.empty() &&
        Restructure(e, v) == Flow::Leave)
        return Flow::Leave;
    // A pending "when" and a passive past after a genitive: "when" before the genitive subject.
    if (LastCodeIs(e, code::Noun) && e.PendingWord == "when" && e.WordClass == cls::Verb && e.Tense == 3 &&
        holds([&] { return G(e, i - 2) > 0; })) {
        AssignW(e, i - 2, [&] { return "when " + prev(); });
        Make_Past_Form(e);
        return Emit(e, code::Verb);
    }
    // A verb after a consumed possessor with "'s": the possessor is a noun again.
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb &&
        holds([&] { return InStr(prev(), "'s ") > 0; }))
        SetCode(e, i - 2, code::Noun);
    // A pending preposition of several words whose first word heads the previous slot: the
    // whole preposition goes there and the current word joins it.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        !e.PreviousPendingWord.empty() && PositionOf(e.PendingWord, ' ') > 0 && i > 2) {
        v.BlankPos = PositionOf(e.PendingWord, ' ');
        v.WorkText = Left(e.PendingWord, v.BlankPos);
        if (LCase(Left(prev(), v.BlankPos)) == v.WorkText) {
            Fix_Target_Case_And_Number(e);
            SetTgt(e, i - 2, ReplaceWords(prev(), v.WorkText, e.PendingWord + " "));
            SetTgt(e, i - 2, prev() + " " + w());
            i -= 2;
            SetCode(e, i, code::Noun);
            return Leave();
        }
    }
    // A pending "in" and an adjective after "on ...": "in the" + the adjective.
    if (LastCodeIs(e, code::Noun) && e.PendingWord == "in" && e.WordClass == cls::Adjective &&
        holds([&] { return StartsWith(prev(), "on "); })) {
        set(e.PendingWord + " the " + w());
        return EmitTagged(e, code::Noun, tag::Prepositional);
    }
    // A title noun before a capitalised word: the word is a name.
    if (IsTitleNoun(e, csw) && BeginsUpper(Src(e, j + 2))) Handle_Proper_Name(e);
    // A pending "when" after a genitive: "when" before the genitive subject.
    if (LastCodeIs(e, code::Noun) && e.PendingWord == "when" && holds([&] { return G(e, i - 2) > 0; })) {
        AssignW(e, i - 2, [&] { return "when " + prev(); });
        e.PendingWord.clear();
    }
    // "from ... riippumatta": "regardless of" takes the place of "from"; the word is given up.
    if (LastCodeIs(e, code::Noun) && w() == "regardless of" && e.PreviousPendingWord == "from" && i > 2) {
        SetTgt(e, i - 2, Replace(prev(), "from ", "regardless of "));
        i -= 2;
        return Leave();
    }
    // A capitalised genitive after a noun: the noun is consumed.
    if (LastCodeIs(e, code::Noun) && g() > 0 && BeginsUpper(Src(e, j))) SetCode(e, i - 2, code::Consumed);
    // "much" + a plural noun: "a lot of" + the noun, which the later rules take as the word.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PluralFlag > 0 && i > 2 &&
        prev() == "much") {
        SetTgt(e, i - 2, "a lot of " + w());
        i -= 2;
        DropCodes(e);
    }
    // "Osa" opening the sentence: "some", a quantity.
    if (w() == "part" && LowerCaseIs(Src(e, j), "osa") && i == 1) {
        set("some");
        e.ClassCodes = code::Adjective;
        return Leave();
    }
    if (w() == "has been made" && e.SubjectPlural > 0) {
        set("have been made");
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    }
    if (w() == "has been made") return EmitTagged(e, code::Verb, tag::PastParticiple);
    if (w() == "against" && csw == "vastaan") e.WordClass = cls::Phrase;
    if (w() == "after the beginning") {
        set("since the beginning of");
        e.WordClass = cls::Phrase;
    }
    for (const SenseBeforeNumber& sense : kSensesBeforeNumbers)
        if (w() == sense.english && Val(Src(e, j + sense.ahead)) > 0) set(std::string(sense.sense));
    // "Tammi-" (the month) is no oak.
    if (StartsWith(w(), "oak") && StartsWith(Src(e, j), "T")) set(Replace(w(), "oak", "January"));
    // "koski" after a word written as its headword: the verb "affect".
    if (LastCodeIs(e, code::Noun) && w() == "rapids" &&
        holds([&] { return LCase(Src(e, j - 2)) == e.PreviousEntryKey; })) {
        set("affect");
        e.WordClass = cls::Verb;
    }
    // A noun with a pending word after a verb and a possessive: the possessive is consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        e.PreviousPendingWord == e.Possessive)
        SetCode(e, i - 2, code::Consumed);
    // A genitive after an auxiliary and a verb, before punctuation: "the" + noun.
    if (CodesEndIn(e, Seq<code::Auxiliary, code::Verb>) && e.WordClass < cls::Verb && g() > 0 &&
        Src(e, j + 1) != " ") {
        Fix_Target_Case_And_Number(e);
        set("the " + w());
        return Emit(e, code::Noun);
    }
    // "sivu" after a number: "page".
    if (w() == "side" && i > 2 && holds([&] { return Val(Src(e, j - 2)) > 0; })) set("page");
    // A noun, a verb and an adjective open the sentence.
    if (e.ClassCodes == Seq<code::Noun, code::Verb, code::Adjective> && e.WordClass < cls::Verb && g() == 0 &&
        e.PendingWord.empty() && Restructure(e, v) == Flow::Leave)
        return Flow::Leave;
    return Flow::GoOn;
}

} // namespace ombrix::stage_7
