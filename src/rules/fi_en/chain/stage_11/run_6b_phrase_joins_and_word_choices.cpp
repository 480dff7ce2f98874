// The sixth run, second half: a participle attribute at the sentence's start, infinitives after
// a genitive, genitive and first nouns, "anna" and "seuraa", "to be" phrases, participle and
// adjective phrases joined with the noun after them, a highway's road number, passive
// participles and "finnish" before another word.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "data/look_up.h"
#include "rules/fi_en/chain/stage_11/later_runs.h"
#include "rules/fi_en/chain/stage_11/stage_11.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_11 {

using namespace std::literals;

namespace {

using namespace fien_rules;

} // namespace

Flow Run_6b_Phrase_Joins_And_Word_Choices(Engine& e, Locals& v) {
    int& t = e.TargetIndex;
    const int& s = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return Tgt(e, t); };
    const auto join = [&] { WriteW(e, t - 2, Tgt(e, t - 2) + Tgt(e, t - 1) + w()); };

    // A noun after "tuhansia": plural.
    if (t > 2 && e.WordClass < cls::Verb) {
        // nested
        if (Src(e, s - 2) == "tuhansia") e.PluralFlag = 1;
    }
    // A sentence that opens with a noun and a participle attribute: "man reading book".
    if (e.ClassCodes == Seq<code::Noun, code::Adjective> && e.PendingWord.empty() &&
        e.WordClass < cls::Verb && G(e, t) == 0) {
        // nested
        if (TagPair(e, t - 4) == Seq<tag::None, tag::MovedPreposition>) {
            skipping([&] { Fix_Target_Case_And_Number(e); });
            WriteW(e, 1, w() + " " + Tgt(e, t - 2) + " " + Tgt(e, 1));
            t = 1;
            e.ClassCodes = code::Consumed;
            return Leave();
        }
    }
    // A verb in its dictionary form after a genitive: "to ...".
    if (LastCodeIs(e, code::Noun) && e.HeldPhrase.empty() && e.WordClass == cls::Verb &&
        Src(e, s) == e.CurrentEntryKey) {
        // nested
        if (G(e, t - 2) > 0) {
            WriteW(e, t, "to " + w());
            return EndWithCode(v, code::Verb);
        }
    }
    // A genitive noun after an untagged noun that is no genitive.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && G(e, t) > 0) {
        // nested
        if ((Tag(e, t - 2) == tag::None) & (G(e, t - 2) == 0)) {
            skipping([&] { Fix_Target_Case_And_Number(e); });
            return EndWithTaggedCode(e, v, code::Noun, tag::Genitive);
        }
    }
    // The sentence's first noun.
    if (t == 1 && e.WordClass < cls::Verb && e.PendingWord.empty() && G(e, t) == 0) {
        skipping([&] { Fix_Target_Case_And_Number(e); });
        return EndWithCode(v, code::Noun);
    }
    if (Src(e, s) == "anna" && w() == "anna") {
        WriteW(e, t, "give");
        e.WordClass = cls::Verb;
        return EndWithCode(v, code::Verb);
    }
    // "seuraa" opening a sentence: the verb "follow".
    if (Src(e, s) == "seuraa" && t == 1) {
        WriteW(e, t, "follow");
        e.WordClass = cls::Verb;
        e.ClassCodes = code::Verb;
        return Leave();
    }
    if (StartsWith(w(), "to be "sv) && Src(e, s + 1) != " ") return EndWithCode(v, code::Consumed);
    if (LastCodeIs(e, code::Negation) && e.WordClass == cls::Adverbial) return EndWithCode(v, code::Consumed);
    if (StartsWith(w(), "to be "sv) && CodesEndIn(e, Seq<code::Verb, code::Noun>))
        return EndWithCode(v, code::Consumed);
    // A noun after a noun and a participle: a participle phrase.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        G(e, t) == 0) {
        skipping([&] { Restructure_Participle_Phrase(e, v.FiredFlag); });
        if (v.FiredFlag > 0) return Leave();
    }
    // A noun after a noun, a participle and an adjective: a participle phrase, or else the
    // adjective and the noun in one slot.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Adjective>) && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && G(e, t) == 0) {
        skipping([&] { Restructure_Participle_Phrase(e, v.FiredFlag); });
        if (v.FiredFlag > 0) return Leave();
        join();
        t -= 2;
        if (e.PluralFlag > 0) skipping([&] { Make_Plural_Form(e); });
        SetCode(e, t, code::Noun);
        return Leave();
    }
    // A noun after an untagged adjective: one slot.
    if (LastCodeIs(e, code::Adjective) && e.PendingWord.empty() && e.WordClass < cls::Verb && G(e, t) == 0) {
        // nested
        if (Tag(e, t - 2) == tag::None) {
            if (e.PluralFlag > 0) skipping([&] { Make_Plural_Form(e); });
            join();
            t -= 2;
            SetCode(e, t, code::Noun);
            return Leave();
        }
    }
    if (w() == "are promised") return EndWithTaggedCode(e, v, code::Verb, tag::PastParticiple);
    // "highway" before a road number in the adessive ("E4:llä"): "highway E4", with "on".
    if (Src(e, s + 1) == " " && w() == "highway") {
        // nested
        if (InWords<" :lla :ll\xE4 ">(Right(Src(e, s + 2), 4))) {
            WriteW(e, t, w() + " " + Left(Src(e, s + 2), Len(Src(e, s + 2)) - 4));
            e.PendingWord = "on";
            MoveOn(e, 2);
        }
    }
    // A plural noun after "is" with a pending word.
    if (LastCodeIs(e, code::Auxiliary) && !e.PendingWord.empty() && e.WordClass < cls::Verb &&
        e.PluralFlag > 0) {
        // nested
        if (Tgt(e, t - 2) == "is") {
            skipping([&] { Make_Plural_Form(e); });
            e.PluralFlag = 0;
        }
    }
    if (e.WordClass == cls::Verb && e.Tense == 3) SetTag(e, t, tag::PastParticiple);
    if (w() == "is expected") return EndWithTaggedCode(e, v, code::Verb, tag::PastParticiple);
    // "... at" before a mark loses its "at" (a whole word only).
    if (Right(w(), 3) == " at" && Src(e, s + 1) != " ") WriteW(e, t, ReplaceWords(w(), " at", ""));
    // "finnish" before another word takes that word's class, at most a name's.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && Src(e, s + 1) == " " && w() == "finnish") {
        e.LookupKey = LCase(Src(e, s + 2));
        int cut = 0;
        std::string ending;
        skipping([&] { Look_Up_Word(e, cut, ending); });
        // nested
        if (e.WordClass > cls::ProperNoun && e.WordFound > 0) e.WordClass = cls::ProperNoun;
        if (e.WordFound > 0) t -= 1;
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_11
