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

#include <string>
#include <string_view>

namespace ombrix::stage_11 {

using namespace std::literals;

namespace {

using namespace fien_rules;

} // namespace

Flow Run_6_Phrase_Joins_And_Word_Choices(Engine& e, Locals& v) {
    int& t = e.TargetIndex;
    const int& s = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return W(e, t); };
    const auto join = [&] { WriteW(e, t - 2, W(e, t - 2) + W(e, t - 1) + w()); };

    // A noun after "tuhansia": plural.
    if (t > 2 && e.WordClass < 3) {
        // nested
        if (S(e, s - 2) == "tuhansia") e.PluralFlag = 1;
    }
    // A sentence that opens with a noun and a participle attribute: "man reading book".
    if (e.ClassCodes == "0105" && e.PendingWord.empty() && e.WordClass < 3 && G(e, t) == 0) {
        // nested
        if (TagPair(e, t - 4) == "  va"sv) {
            skipping([&] { Fix_Target_Case_And_Number(e); });
            WriteW(e, 1, w() + " " + W(e, t - 2) + " " + W(e, 1));
            t = 1;
            e.ClassCodes = "88";
            return Leave();
        }
    }
    // A verb in its dictionary form after a genitive: "to ...".
    if (LastCodeIs(e, "01") && e.HeldPhrase.empty() && e.WordClass == 3 && S(e, s) == e.CurrentEntryKey) {
        // nested
        if (G(e, t - 2) > 0) {
            WriteW(e, t, "to " + w());
            return EndWithCode(v, "03");
        }
    }
    // A genitive noun after an untagged noun that is no genitive.
    if (LastCodeIs(e, "01") && e.WordClass < 3 && G(e, t) > 0) {
        // nested
        if ((Tag(e, t - 2) == "  "sv) & (G(e, t - 2) == 0)) {
            skipping([&] { Fix_Target_Case_And_Number(e); });
            return EndWithTaggedCode(e, v, "01", "g1");
        }
    }
    // The sentence's first noun.
    if (t == 1 && e.WordClass < 3 && e.PendingWord.empty() && G(e, t) == 0) {
        skipping([&] { Fix_Target_Case_And_Number(e); });
        return EndWithCode(v, "01");
    }
    if (S(e, s) == "anna" && w() == "anna") {
        WriteW(e, t, "give");
        e.WordClass = 3;
        return EndWithCode(v, "03");
    }
    // "seuraa" opening a sentence: the verb "follow".
    if (S(e, s) == "seuraa" && t == 1) {
        WriteW(e, t, "follow");
        e.WordClass = 3;
        e.ClassCodes = "03";
        return Leave();
    }
    if (StartsWith(w(), "to be "sv) && S(e, s + 1) != " ") return EndWithCode(v, "88");
    if (LastCodeIs(e, "78") && e.WordClass == 8) return EndWithCode(v, "88");
    if (StartsWith(w(), "to be "sv) && CodesEndIn(e, "0301")) return EndWithCode(v, "88");
    // A noun after a noun and a participle: a participle phrase.
    if (CodesEndIn(e, "0103") && e.WordClass < 3 && e.PendingWord.empty() && G(e, t) == 0) {
        skipping([&] { Restructure_Participle_Phrase(e, v.FiredFlag); });
        if (v.FiredFlag > 0) return Leave();
    }
    // A noun after a noun, a participle and an adjective: a participle phrase, or else the
    // adjective and the noun in one slot.
    if (CodesEndIn(e, "010305") && e.WordClass < 3 && e.PendingWord.empty() && G(e, t) == 0) {
        skipping([&] { Restructure_Participle_Phrase(e, v.FiredFlag); });
        if (v.FiredFlag > 0) return Leave();
        join();
        t -= 2;
        if (e.PluralFlag > 0) skipping([&] { Make_Plural_Form(e); });
        SetCode(e, t, "01");
        return Leave();
    }
    // A noun after an untagged adjective: one slot.
    if (LastCodeIs(e, "05") && e.PendingWord.empty() && e.WordClass < 3 && G(e, t) == 0) {
        // nested
        if (Tag(e, t - 2) == "  "sv) {
            if (e.PluralFlag > 0) skipping([&] { Make_Plural_Form(e); });
            join();
            t -= 2;
            SetCode(e, t, "01");
            return Leave();
        }
    }
    if (w() == "are promised") return EndWithTaggedCode(e, v, "03", "pp");
    // "highway" before a road number in the adessive ("E4:llä"): "highway E4", with "on".
    if (S(e, s + 1) == " " && w() == "highway") {
        // nested
        if (InWords<" :lla :ll\xE4 ">(Right(S(e, s + 2), 4))) {
            WriteW(e, t, w() + " " + Left(S(e, s + 2), Len(S(e, s + 2)) - 4));
            e.PendingWord = "on";
            MoveOn(e, 2);
        }
    }
    // A plural noun after "is" with a pending word.
    if (LastCodeIs(e, "95") && !e.PendingWord.empty() && e.WordClass < 3 && e.PluralFlag > 0) {
        // nested
        if (W(e, t - 2) == "is") {
            skipping([&] { Make_Plural_Form(e); });
            e.PluralFlag = 0;
        }
    }
    if (e.WordClass == 3 && e.Tense == 3) SetTag(e, t, "pp");
    if (w() == "is expected") return EndWithTaggedCode(e, v, "03", "pp");
    // "... at" before a mark loses its "at" (a whole word only).
    if (Right(w(), 3) == " at" && S(e, s + 1) != " ") WriteW(e, t, ReplaceWords(w(), " at", ""));
    // "finnish" before another word takes that word's class, at most a name's.
    if (CodesEndIn(e, "0103") && S(e, s + 1) == " " && w() == "finnish") {
        e.LookupKey = LCase(S(e, s + 2));
        int cut = 0;
        std::string ending;
        skipping([&] { Look_Up_Word(e, cut, ending); });
        // nested
        if (e.WordClass > 2 && e.WordFound > 0) e.WordClass = 2;
        if (e.WordFound > 0) t -= 1;
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_11
