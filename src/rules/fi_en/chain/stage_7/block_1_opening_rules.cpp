// The opening rules: verb groups after "is", "to" and "supposed" and the perfect auxiliary in the
// previous slot; nouns after a genitive marked consumed; postposition phrases after a genitive
// put in front of it; "foster child" as "grow" and "vuoteen" after a number; numbers written in
// two slots; -sti adverbs rendered in -ly.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_7/stage_7.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/vocabulary.h"

#include <string_view>

namespace ombrix::stage_7 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// A postposition phrase after a genitive: the phrase goes in front of the genitive noun with a
/// joint ("in the hands of the owner").
struct PostpositionPhrase {
    std::string_view english;
    std::string_view joint;
};
constexpr PostpositionPhrase kPostpositionPhrases[] = {
    {"in the hands", " of "},
    {"in memory of", " the "},
    {"to the middle of", " the "},
};

/// A phrase that takes the genitive noun after it while the current word's English is given up.
struct ReplacedPhrase {
    bool by_source; ///< the Finnish word is compared, else the English
    std::string_view word;
    std::string_view phrase;
};
constexpr ReplacedPhrase kReplacedPhrases[] = {
    {true, "tilalle", "in place of "},
    {false, "when intervening", "when lacking "},
};

/// The present or past auxiliary of the previous slot becomes the perfect one. `whole`: the slot
/// is exactly `find`, else every `find` inside it is replaced.
struct PerfectStep {
    bool whole;
    std::string_view find;
    std::string_view perfect;
};
constexpr PerfectStep kPerfectSteps[] = {
    {false, " do ", " have "},    {true, "don't", "have not"},   {true, "do not", "have not"},
    {true, "doesn't", "has not"}, {true, "does not", "has not"}, {false, " does ", " has "},
    {false, " did ", " had "},
};

/// A -ly adverb from a -sti adverb two slots back, and the current word after a pending
/// preposition: one phrase "preposition the adverb noun" in the adverb's slot.
Flow JoinAfterLyAdverb(Engine& e) {
    int& i = e.TargetIndex;
    const int j = e.SourceIndex;
    if (!(i > 2 && holds([&] { return EndsWith(Src(e, j - 2), "sti") & EndsWith(Tgt(e, i - 2), "ly"); })))
        return Flow::GoOn;
    Fix_Target_Case_And_Number(e);
    SetTgt(e, i - 2,
           e.PendingWord + " the " + e.TargetWords.get(i - 2) + e.TargetWords.get(i - 1) +
               e.TargetWords.get(i));
    i -= 2;
    SetCode(e, i, code::Noun);
    SetTag(e, i, tag::Prepositional);
    return Flow::Leave;
}

} // namespace

Flow Opening_Rules(Engine& e, Locals&) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto no_pending = [&] { return e.PendingWord.empty(); };

    // "is" + "to have ...": one verb group.
    if (i > 2 && StartsWith(w(), "to have ") && StartsWith(prev(), "is ")) {
        JoinWithSeparator(e);
        return Leave();
    }
    // A plain verb after "... to" is complete; after "supposed" it takes its "to".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 0 && no_pending() && EndsWith(prev(), " to"))
        return Emit(e, code::Verb);
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 0 && no_pending() && EndsWith(prev(), "supposed")) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // A genitive noun after a verb and a genitive whose number differs: the earlier noun is
    // consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && g() > 0) {
        if (e.SubjectPlural == 0 && e.PluralFlag > 0 && holds([&] { return G(e, i - 2) > 0; }))
            SetCode(e, i - 2, code::Consumed);
        if (e.SubjectPlural > 0 && e.PluralFlag == 0 && holds([&] { return G(e, i - 2) > 0; }))
            SetCode(e, i - 2, code::Consumed);
    }
    // A lower-case noun after a genitive, the Finnish word capitalised: the genitive is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && no_pending() && g() == 0 &&
        BeginsUpper(Src(e, j)) && BeginsLower(w()) && holds([&] { return G(e, i - 2) > 0; }))
        SetCode(e, i - 2, code::Consumed);
    // A noun after an untagged adjective: one noun phrase in the adjective's slot.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && no_pending() && g() == 0 &&
        BeginsLower(Src(e, j)) && BeginsLower(w()) &&
        holds([&] { return (G(e, i - 2) == 0) & (Tag(e, i - 2) != tag::MovedPreposition); })) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // A postposition phrase after a genitive goes in front of it ("in the hands of X").
    for (const PostpositionPhrase& phrase : kPostpositionPhrases) {
        if (LastCodeIs(e, code::Noun) && w() == phrase.english && i > 2 && G(e, i - 2) > 0) {
            SetTgt(e, i - 2, w() + std::string(phrase.joint) + prev());
            i -= 2;
            SetG(e, i, 0);
            ClearTag(e, i);
            return Leave();
        }
    }
    // A verbal noun in -misen after a genitive joins it.
    if (LastCodeIs(e, code::Noun) && EndsWith(w(), "ing") && EndsWith(Src(e, j), "misen") &&
        holds([&] { return G(e, i - 2) > 0; })) {
        JoinWithSeparator(e);
        SetG(e, i, 0);
        ClearTag(e, i);
        return Leave();
    }
    // "in the name of" after a genitive stands for a preposition phrase.
    if (LastCodeIs(e, code::Noun) && w() == "in the name of" && holds([&] { return G(e, i - 2) > 0; }))
        e.WordClass = cls::Phrase;
    // A verb, a genitive and "täyskäännös": "... an about-turn" joins the verb's slot. The index
    // moves back by two only: the genitive's slot becomes the last word.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && w() == "about-turn" && i > 4) {
        SetTgt(e, i - 4, Tgt(e, i - 4) + " an " + w());
        i -= 2;
        return Leave();
    }
    // A genitive adjective after a verb and a genitive: the earlier noun is consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass == cls::Adjective && g() > 0 &&
        holds([&] { return G(e, i - 2) > 0; }))
        SetCode(e, i - 2, code::Consumed);
    // "tilalle", "when intervening" after a genitive: the phrase takes the genitive noun.
    for (const ReplacedPhrase& phrase : kReplacedPhrases) {
        const std::string& word = phrase.by_source ? Src(e, j) : w();
        if (LastCodeIs(e, code::Noun) && word == phrase.word && i > 2 && G(e, i - 2) > 0) {
            SetTgt(e, i - 2, std::string(phrase.phrase) + prev());
            i -= 2;
            SetCode(e, i, code::Consumed);
            return Leave();
        }
    }
    // "kasvatti" without a genitive before it is the verb.
    if (LastCodeIs(e, code::Noun) && w() == "foster child" && e.PreviousPendingWord.empty() &&
        holds([&] { return G(e, i - 2) == 0; })) {
        set("grow");
        e.WordClass = cls::Verb;
        e.Tense = 1;
    }
    // A perfect verb: the auxiliary in the previous slot becomes the perfect one.
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 2 && no_pending() && e.IngFlag == 0) {
        for (const PerfectStep& step : kPerfectSteps) {
            const std::string& before = e.TargetWords.get(i - 2);
            if (step.whole ? before == step.find : InStr(before, step.find) > 0)
                SetTgt(e, i - 2,
                       step.whole ? std::string(step.perfect) : Replace(before, step.find, step.perfect));
        }
    }
    // An auxiliary of a question whose verb is held: consumed.
    if (InWords<" do does did ">(w()) && !e.HeldPhrase.empty()) return Emit(e, code::Consumed);
    // A verb in its dictionary form after "... be": the perfect.
    if (i > 2 && e.WordClass == cls::Verb && e.CurrentEntryKey == Src(e, j) && EndsWith(prev(), " be"))
        e.Tense = 2;
    // "vuoteen" after a number: "for ... years".
    if (i > 2 && w() == "year" && Src(e, j) == "vuoteen" && holds([&] { return Val(Src(e, j - 2)) > 0; })) {
        e.PluralFlag = 1;
        e.LookupClass = 1;
        e.WordClass = cls::Noun;
        e.PendingWord = "for";
    }
    // A number written in two slots ("2 500"): one number, tagged as a numeral.
    if (LastCodeIs(e, code::Adjective) && Val(w()) > 0 && g() == 0 && e.PendingWord.empty() &&
        holds([&] { return Tag(e, i - 2) == tag::None; })) {
        JoinWithSeparator(e);
        SetTag(e, i, tag::Numeral);
        return Leave();
    }
    // A -sti adverb rendered in -ly after a noun is complete.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && EndsWith(Src(e, j), "sti") &&
        EndsWith(w(), "ly"))
        return Emit(e, code::Adjective);
    // A noun or an adverb after a -ly adverb with a pending preposition: one phrase.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        JoinAfterLyAdverb(e) == Flow::Leave)
        return Flow::Leave;
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && !e.PendingWord.empty() &&
        JoinAfterLyAdverb(e) == Flow::Leave)
        return Flow::Leave;
    return Flow::GoOn;
}

} // namespace ombrix::stage_7
