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
#include "rules/vocabulary.h"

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

Flow Run_2b_Perfect_Forms_Titles_And_Possessive_Joins(Engine& e, Locals& v) {
    int& t = e.TargetIndex;
    int& s = e.SourceIndex;
    const int last = e.SourceLast;
    const auto w = [&]() -> const std::string& { return Tgt(e, t); };

    // A sentence that so far is a noun and a verb (and an adjective): a participle phrase.
    if ((e.ClassCodes == Seq<code::Noun, code::Verb>) |
        (e.ClassCodes == Seq<code::Noun, code::Verb, code::Adjective>)) {
        // then:
        if ((Tag(e, t - 2) != tag::Numeral) & (e.WordClass < cls::Verb) & e.PendingWord.empty() &
            (G(e, t) == 0)) {
            skipping([&] { Restructure_Participle_Phrase(e, v.FiredFlag); });
            if (Fired(v)) return Leave();
        }
    }

    // "to be" of a -va/-vä participle after "to have" goes; after a noun the word is consumed.
    if ((t > 2) & (Left(w(), 6) == "to be ") & InWords<kVaEndings>(Right(Src(e, s), 3))) {
        // then:
        if (Left(Tgt(e, t - 2), 8) == "to have ") WriteW(e, t, ReplaceWords(w(), "to be ", ""));
    }
    if (InWords<kVaEndings>(Right(Src(e, s), 3)) & (Left(w(), 6) == "to be ") & LastCodeIs(e, code::Noun))
        return Emit(e, code::Consumed);

    // A perfect participle: the auxiliary two words back takes its perfect form.
    if ((t > 4) & (e.WordClass == cls::Verb) & (e.Tense == 2) & e.PendingWord.empty() & (G(e, t) == 0)) {
        for (const PerfectAuxiliary& aux : kPerfectAuxiliaries)
            if (Tgt(e, t - 4) == aux.present) WriteW(e, t - 4, std::string(aux.perfect));
    }

    // A word whose second letter is a capital (or a word of one letter): a name.
    if ((e.WordClass < cls::Verb) & CharUpper(Src(e, s), 2) & e.PendingWord.empty()) {
        e.WordClass = cls::ProperNoun;
        skipping([&] { Fix_Target_Case_And_Number(e); });
        return Emit(e, code::Noun);
    }

    // A perfect participle, and a perfect already written.
    if ((e.WordClass == cls::Verb) & (e.Tense == 2) & e.PendingWord.empty() & (G(e, t) == 0)) {
        skipping([&] { Make_Past_Form(e); });
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    }
    for (const std::string_view perfect : kWrittenPerfects)
        if (Left(w(), Len(perfect)) == perfect) return EmitTagged(e, code::Verb, tag::PastParticiple);

    // A verb after "to have": the previous slot is a participle.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) & (e.PreviousPendingWord == "to have"))
        SetTag(e, t - 2, tag::PastParticiple);
    // A genitive after "to have" and a verb: the verb slot is an adjective genitive.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) & (e.WordClass < cls::Verb) & (G(e, t) > 0)) {
        // then:
        if (Left(Tgt(e, t - 2), 8) == "to have ") {
            WriteW(e, t - 2, ReplaceWords(Tgt(e, t - 2), "to have ", ""));
            SetCode(e, t - 2, code::Adjective);
            SetTag(e, t - 2, tag::Genitive);
            WriteG(e, t - 2, 1);
        }
    }

    // A title noun before a capitalised word: the name handling, and a pending word in front.
    if (IsTitleNoun(e, Src(e, s)) & (Src(e, s + 1) == " ") & e.PendingWord.empty()) {
        // then:
        if (BeginsUpper(Src(e, s + 2)) & (Val(Src(e, s + 2)) == 0)) {
            v.WordCopy = w();
            skipping([&] { Handle_Proper_Name(e); });
            v.Joint = BeginsUpper(w()) ? " " : " the ";
            if ((w() != v.WordCopy) & !e.PendingWord.empty()) {
                WriteW(e, t, e.PendingWord + v.Joint + w());
                return Emit(e, code::Consumed);
            }
        }
    }

    // "taloutta" after a numeral: homes.
    if ((t > 2) & (e.WordClass < cls::Verb)) {
        // then:
        if ((Tag(e, t - 2) == tag::Numeral) & (Src(e, s) == "taloutta") & (w() == "economy")) {
            WriteW(e, t, "home");
            e.PluralFlag = 1;
        }
    }
    // "without" before a noun is a modifier.
    if ((t > 2) & (e.WordClass < cls::Verb) & (G(e, t) == 0) & e.PendingWord.empty()) {
        // then:
        if (LowerCaseIs(Tgt(e, t - 2), "without")) SetCode(e, t - 2, code::Adjective);
    }
    // A class-4 word after a possessive written with an apostrophe: the possessive is consumed.
    if (LastCodeIs(e, code::Noun) & (e.WordClass == cls::Unnamed)) {
        if (InStr(Tgt(e, t - 2), "' ") > 0) SetCode(e, t - 2, code::Consumed);
        if (InStr(Tgt(e, t - 2), "'s  ") > 0) SetCode(e, t - 2, code::Consumed);
    }

    // An adjective after a capitalised genitive: "Finland's largest".
    if (CodesEndIn(e, Seq<code::Consumed, code::Noun>) & (e.WordClass == cls::Adjective)) {
        const std::string mark = e.SubjectPlural > 0 ? "'" : "'s";
        // then:
        if (BeginsUpper(Tgt(e, t - 2)) & (Tag(e, t - 2) == tag::Genitive) & (Tgt(e, t - 1) == " ")) {
            WriteW(e, t - 2, Tgt(e, t - 2) + mark + " " + w());
            t -= 2;
            DropCodes(e);
            if (!e.PendingWord.empty()) {
                WriteW(e, t, e.PendingWord + " " + w());
                SetTag(e, t, tag::Prepositional);
                return Emit(e, code::Adjective);
            }
        }
    }

    // "wait" takes "for" before a noun.
    if (LastCodeIs(e, code::Verb) & (e.WordClass < cls::Verb) & (G(e, t) == 0) & e.PendingWord.empty()) {
        // then:
        if (InWords<kWaitForms>(Tgt(e, t - 2))) WriteW(e, t - 2, Tgt(e, t - 2) + " for");
    }

    // "jätti" is "left", not "giant".
    if (LastCodeIs(e, code::Noun) & (Src(e, s) == "j\xE4tti") & (w() == "giant")) {
        WriteW(e, t, "left");
        return EmitTagged(e, code::Verb, tag::SimplePast);
    }
    if (LastCodeIs(e, code::Noun) & (e.WordClass == cls::Adjective)) {
        // then:
        if ((Left(Src(e, s - 2), 1) == "j") & (Tgt(e, t - 2) == "giant")) WriteW(e, t - 2, "left");
    }

    // "yhä ... on" at the sentence's end after a first noun: "there is still".
    if ((e.ClassCodes == code::Noun) & (last > 5)) {
        // then:
        if ((Src(e, s + 1) == " ") & (Src(e, last - 3) == "yh\xE4") & (Src(e, last - 1) == "on")) {
            // then:
            if (Tag(e, 1) == tag::None) {
                WriteW(e, 1, "there is still " + Tgt(e, 1));
                WriteS(e, last - 3, "");
                WriteS(e, last - 1, "");
            }
        }
    }

    // The first half of a dash pair joined by "ja": the noun before it is consumed.
    if (LastCodeIs(e, code::Noun) & (e.WordClass < cls::Verb) & (Src(e, s + 1) == "- ") &
        (Src(e, s + 2) == "ja"))
        SetCode(e, t - 2, code::Consumed);

    // A noun before a postposition after a noun without a genitive.
    if (LastCodeIs(e, code::Noun) & (Src(e, s + 1) == " ") & (e.WordClass < cls::Verb) &
        e.PendingWord.empty() & (G(e, t) == 0) & IsPostposition(e, Src(e, s + 2))) {
        // then:
        if (G(e, t - 2) == 0) {
            skipping([&] { Fix_Target_Case_And_Number(e); });
            return Emit(e, code::Noun);
        }
    }

    // A word after a comma: the word before the comma is consumed, unless it is a preposition
    // phrase.
    if (!e.PendingWord.empty() & (e.WordClass < cls::Verb) & (t > 2)) {
        // then:
        if ((Tag(e, t - 2) != tag::Prepositional) & (Tgt(e, t - 1) == kCommaSeparator))
            SetCode(e, t - 2, code::Consumed);
    }
    if ((e.WordClass == cls::Other) & (t > 2)) {
        // then:
        if ((Tag(e, t - 2) != tag::Prepositional) & (Tgt(e, t - 1) == kCommaSeparator))
            SetCode(e, t - 2, code::Consumed);
    }

    // A "by ...ing" phrase goes in front of the previous slot, with a comma after it.
    if ((Right(w(), 3) == "ing") & (Left(w(), 3) == "by ") & LastCodeIs(e, code::Noun)) {
        WriteW(e, t - 2, w() + " " + Tgt(e, t - 2));
        // The comma goes over a plain blank only: the sentence's closing mark stays.
        if (Src(e, s + 1) == " ") WriteS(e, s + 1, ", ");
        t -= 2;
        return OverwriteCodeAndLeave(e, t, code::Consumed);
    }

    // "kimppuun" is taken up by a held "attack".
    if ((Src(e, last - 1) == "kimppuun") & (e.HeldPhrase == "attack")) WriteS(e, last - 1, "");
    return Flow::GoOn;
}

} // namespace ombrix::stage_11
