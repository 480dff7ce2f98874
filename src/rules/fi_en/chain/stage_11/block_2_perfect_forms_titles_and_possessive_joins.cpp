// The last stage's second run, continued: "has been", "have been" and other perfect and
// participle forms; titles before names; a possessive "'s" join; a "by ...ing" phrase; "there is
// still"; codes of earlier words rewritten; a noun before a postposition; word fixes.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_11/stage_11.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"

#include <string_view>

namespace ombrix::stage_11 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// Finnish participle endings in -va/-vä read as "to be ..." that stand for an adjective.
constexpr WordList kVaEndings = " van v\xE4n ";
/// Forms of "wait", which take "for" before their object.
constexpr WordList kWaitForms = " wait waits waited waiting ";

/// An auxiliary in the slot two words back and its perfect form before a perfect participle.
struct PerfectAuxiliary {
    std::string_view present;
    std::string_view perfect;
};
constexpr PerfectAuxiliary kPerfectAuxiliaries[] = {{"is", "has"}, {"are", "have"}};
/// A perfect already written as one slot.
constexpr std::string_view kWrittenPerfects[] = {"has been ", "have been "};
/// A comma between two words, as the separator slot holds it.
constexpr std::string_view kCommaSeparator = ", ";

} // namespace

Flow Run_2_Perfect_Forms_Titles_And_Possessive_Joins(Engine& e, Locals& v) {
    int& t = e.TargetIndex;
    int& s = e.SourceIndex;
    const int last = e.SourceLast;
    const auto w = [&]() -> const std::string& { return W(e, t); };

    // A sentence that so far is a noun and a verb (and an adjective): a participle phrase.
    if ((e.ClassCodes == "0103") | (e.ClassCodes == "010305")) {
        // then:
        if ((Tag(e, t - 2) != "Nu"sv) & (e.WordClass < 3) & e.PendingWord.empty() & (G(e, t) == 0)) {
            skipping([&] { Restructure_Participle_Phrase(e, v.FiredFlag); });
            if (Fired(v)) return Leave();
        }
    }

    // "to be" of a -va/-vä participle after "to have" goes; after a noun the word is consumed.
    if ((t > 2) & (Left(w(), 6) == "to be ") & InWords<kVaEndings>(Right(S(e, s), 3))) {
        // then:
        if (Left(W(e, t - 2), 8) == "to have ") WriteW(e, t, ReplaceWords(w(), "to be ", ""));
    }
    if (InWords<kVaEndings>(Right(S(e, s), 3)) & (Left(w(), 6) == "to be ") & LastCodeIs(e, "01"))
        return Emit(e, "88");

    // A perfect participle: the auxiliary two words back takes its perfect form.
    if ((t > 4) & (e.WordClass == 3) & (e.Tense == 2) & e.PendingWord.empty() & (G(e, t) == 0)) {
        for (const PerfectAuxiliary& aux : kPerfectAuxiliaries)
            if (W(e, t - 4) == aux.present) WriteW(e, t - 4, std::string(aux.perfect));
    }

    // A word whose second letter is a capital (or a word of one letter): a name.
    if ((e.WordClass < 3) & CharUpper(S(e, s), 2) & e.PendingWord.empty()) {
        e.WordClass = 2;
        skipping([&] { Fix_Target_Case_And_Number(e); });
        return Emit(e, "01");
    }

    // A perfect participle, and a perfect already written.
    if ((e.WordClass == 3) & (e.Tense == 2) & e.PendingWord.empty() & (G(e, t) == 0)) {
        skipping([&] { Make_Past_Form(e); });
        return EmitTagged(e, "03", "pp");
    }
    for (const std::string_view perfect : kWrittenPerfects)
        if (Left(w(), Len(perfect)) == perfect) return EmitTagged(e, "03", "pp");

    // A verb after "to have": the previous slot is a participle.
    if (CodesEndIn(e, "0103") & (e.PreviousPendingWord == "to have")) SetTag(e, t - 2, "pp");
    // A genitive after "to have" and a verb: the verb slot is an adjective genitive.
    if (CodesEndIn(e, "0103") & (e.WordClass < 3) & (G(e, t) > 0)) {
        // then:
        if (Left(W(e, t - 2), 8) == "to have ") {
            WriteW(e, t - 2, ReplaceWords(W(e, t - 2), "to have ", ""));
            SetCode(e, t - 2, "05");
            SetTag(e, t - 2, "g1");
            WriteG(e, t - 2, 1);
        }
    }

    // A title noun before a capitalised word: the name handling, and a pending word in front.
    if (IsTitleNoun(e, S(e, s)) & (S(e, s + 1) == " ") & e.PendingWord.empty()) {
        // then:
        if (BeginsUpper(S(e, s + 2)) & (Val(S(e, s + 2)) == 0)) {
            v.WordCopy = w();
            skipping([&] { Handle_Proper_Name(e); });
            v.Joint = BeginsUpper(w()) ? " " : " the ";
            if ((w() != v.WordCopy) & !e.PendingWord.empty()) {
                WriteW(e, t, e.PendingWord + v.Joint + w());
                return Emit(e, "88");
            }
        }
    }

    // "taloutta" after a numeral: homes.
    if ((t > 2) & (e.WordClass < 3)) {
        // then:
        if ((Tag(e, t - 2) == "Nu"sv) & (S(e, s) == "taloutta") & (w() == "economy")) {
            WriteW(e, t, "home");
            e.PluralFlag = 1;
        }
    }
    // "without" before a noun is a modifier.
    if ((t > 2) & (e.WordClass < 3) & (G(e, t) == 0) & e.PendingWord.empty()) {
        // then:
        if (LowerCaseIs(W(e, t - 2), "without")) SetCode(e, t - 2, "05");
    }
    // A class-4 word after a possessive written with an apostrophe: the possessive is consumed.
    if (LastCodeIs(e, "01") & (e.WordClass == 4)) {
        if (InStr(W(e, t - 2), "' ") > 0) SetCode(e, t - 2, "88");
        if (InStr(W(e, t - 2), "'s  ") > 0) SetCode(e, t - 2, "88");
    }

    // An adjective after a capitalised genitive: "Finland's largest".
    if (CodesEndIn(e, "8801") & (e.WordClass == 5)) {
        const std::string mark = e.SubjectPlural > 0 ? "'" : "'s";
        // then:
        if (BeginsUpper(W(e, t - 2)) & (Tag(e, t - 2) == "g1"sv) & (W(e, t - 1) == " ")) {
            WriteW(e, t - 2, W(e, t - 2) + mark + " " + w());
            t -= 2;
            DropCodes(e);
            if (!e.PendingWord.empty()) {
                WriteW(e, t, e.PendingWord + " " + w());
                SetTag(e, t, "pr");
                return Emit(e, "05");
            }
        }
    }

    // "wait" takes "for" before a noun.
    if (LastCodeIs(e, "03") & (e.WordClass < 3) & (G(e, t) == 0) & e.PendingWord.empty()) {
        // then:
        if (InWords<kWaitForms>(W(e, t - 2))) WriteW(e, t - 2, W(e, t - 2) + " for");
    }

    // "jätti" is "left", not "giant".
    if (LastCodeIs(e, "01") & (S(e, s) == "j\xE4tti") & (w() == "giant")) {
        WriteW(e, t, "left");
        return EmitTagged(e, "03", "pt");
    }
    if (LastCodeIs(e, "01") & (e.WordClass == 5)) {
        // then:
        if ((Left(S(e, s - 2), 1) == "j") & (W(e, t - 2) == "giant")) WriteW(e, t - 2, "left");
    }

    // "yhä ... on" at the sentence's end after a first noun: "there is still".
    if ((e.ClassCodes == "01") & (last > 5)) {
        // then:
        if ((S(e, s + 1) == " ") & (S(e, last - 3) == "yh\xE4") & (S(e, last - 1) == "on")) {
            // then:
            if (Tag(e, 1) == "  "sv) {
                WriteW(e, 1, "there is still " + W(e, 1));
                WriteS(e, last - 3, "");
                WriteS(e, last - 1, "");
            }
        }
    }

    // The first half of a dash pair joined by "ja": the noun before it is consumed.
    if (LastCodeIs(e, "01") & (e.WordClass < 3) & (S(e, s + 1) == "- ") & (S(e, s + 2) == "ja"))
        SetCode(e, t - 2, "88");

    // A noun before a postposition after a noun without a genitive.
    if (LastCodeIs(e, "01") & (S(e, s + 1) == " ") & (e.WordClass < 3) & e.PendingWord.empty() &
        (G(e, t) == 0) & IsPostposition(e, S(e, s + 2))) {
        // then:
        if (G(e, t - 2) == 0) {
            skipping([&] { Fix_Target_Case_And_Number(e); });
            return Emit(e, "01");
        }
    }

    // A word after a comma: the word before the comma is consumed, unless it is a preposition
    // phrase.
    if (!e.PendingWord.empty() & (e.WordClass < 3) & (t > 2)) {
        // then:
        if ((Tag(e, t - 2) != "pr"sv) & (W(e, t - 1) == kCommaSeparator)) SetCode(e, t - 2, "88");
    }
    if ((e.WordClass == 9) & (t > 2)) {
        // then:
        if ((Tag(e, t - 2) != "pr"sv) & (W(e, t - 1) == kCommaSeparator)) SetCode(e, t - 2, "88");
    }

    // A "by ...ing" phrase goes in front of the previous slot, with a comma after it.
    if ((Right(w(), 3) == "ing") & (Left(w(), 3) == "by ") & LastCodeIs(e, "01")) {
        WriteW(e, t - 2, w() + " " + W(e, t - 2));
        // The comma goes over a plain blank only: the sentence's closing mark stays.
        if (S(e, s + 1) == " ") WriteS(e, s + 1, ", ");
        t -= 2;
        return OverwriteCodeAndLeave(e, t, "88");
    }

    // "kimppuun" is taken up by a held "attack".
    if ((S(e, last - 1) == "kimppuun") & (e.HeldPhrase == "attack")) WriteS(e, last - 1, "");
    return Flow::GoOn;
}

} // namespace ombrix::stage_11
