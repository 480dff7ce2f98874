// The fifth run, second half: an adjective coordinated by "ja" / "tai" with the next one, case
// prepositions that head a several-word slot, "to" before a verb after a consumed word, "will not
// be" for a negated -ta participle, "would" in place of "do", and the consumed first word.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "data/look_up.h"
#include "rules/fi_en/chain/stage_11/later_runs.h"
#include "rules/fi_en/chain/stage_11/stage_11.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_11 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// "do" and "does" inside a slot before a pending "would" become "would".
constexpr std::string_view kDoForms[] = {" do ", " does "};

} // namespace

Flow Run_5b_Coordination_And_Verb_Forms(Engine& e, Locals& v) {
    int& t = e.TargetIndex;
    const int& s = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return Tgt(e, t); };

    // "X ja Y", "X tai Y" with two adjectives: the next one is looked up and joined.
    if (InWords<" ja tai ">(Src(e, s + 2)) && e.PendingWord.empty() && G(e, t) == 0 &&
        e.WordClass == cls::Adjective && s + 4 < e.SourceLast) {
        v.Joint = Src(e, s + 2) == "ja" ? " and " : " or ";
        const int slot = t;
        // What the look-up sets for the next word, kept to take back when that word is given up.
        const int word_class = e.WordClass;
        const int lookup_class = e.LookupClass;
        const std::string entry_key = e.CurrentEntryKey;
        e.LookupKey = LCase(Src(e, s + 4));
        int cut = 0;
        std::string ending;
        skipping([&] { Look_Up_Word(e, cut, ending); });
        // A next word of another class is not joined: its slot is given up and the current word
        // keeps its own class and entry.
        if (e.WordClass != cls::Adjective && e.WordFound > 0) {
            e.WordFound = 0;
            t = slot;
            e.WordClass = word_class;
            e.LookupClass = lookup_class;
            e.CurrentEntryKey = entry_key;
        }
        if (e.WordFound > 0) {
            WriteW(e, slot, Tgt(e, slot) + v.Joint + Tgt(e, slot + 1));
            t = slot;
            MoveOn(e, 4);
            return EndWithCode(v, code::Adjective);
        }
    }
    // A case preposition or "with" heading a several-word slot of a word that is no postposition.
    v.Joint = {};
    v.Position = PositionOf(w(), ' ');
    if (v.Position > 0) {
        if (StartsWith(w(), "with "sv)) v.Joint = Left(w(), v.Position - 1);
        if (IsCasePreposition(e, Left(w(), v.Position - 1))) v.Joint = Left(w(), v.Position - 1);
    }
    if (!v.Joint.empty() && e.WordClass == cls::Other && PositionOf(w(), ' ') > 0 &&
        !IsPostposition(e, Src(e, s)) && Left(w(), 6) != "to be ") {
        if (LastCodeIs(e, code::Noun)) {
            // nested
            if (Tag(e, t - 2) == tag::None) return EndWithTaggedCode(e, v, code::Noun, tag::Prepositional);
        }
        if (CountedByNumberWord(e, t)) e.PluralFlag = 1;
        if (t > 2) {
            // nested
            if ((Tag(e, t - 2) == tag::Numeral) & (Src(e, s - 2) == e.PreviousEntryKey)) {
                e.PluralFlag = 0;
                SetCode(e, t - 2, code::Consumed);
            }
        }
        skipping([&] { Build_Possession_Clause(e, v.FiredFlag); });
        if (v.FiredFlag > 0) return Leave();
    }
    // A several-word verb in its base form after a consumed word: "to ...".
    if (LastCodeIs(e, code::Consumed) && e.PendingWord.empty() && e.WordClass == cls::Verb && e.Tense == 0 &&
        PositionOf(w(), ' ') > 0) {
        WriteW(e, t, "to " + w());
        return EndWithCode(v, code::Verb);
    }
    // "A - and B" with a pending word: one slot, the genitive marks as they are.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && !e.PendingWord.empty() && e.WordClass < cls::Verb &&
        s - 3 == e.DashSeparatorIndex) {
        // nested
        if ((TagPair(e, t - 4) == Seq<tag::None, tag::None>)&(Tgt(e, t - 2) == "and")) {
            WriteW(e, t - 4, Tgt(e, t - 4) + " and " + w());
            DropCodes(e, 2);
            t -= 4;
        }
    }
    // A plural genitive after a past participle and a genitive, the subject singular: the
    // genitive before is consumed.
    if (CodesEndIn(e, Seq<code::Consumed, code::Noun>) && e.WordClass < cls::Verb && G(e, t) > 0 &&
        e.PluralFlag > 0) {
        // nested
        if ((TagPair(e, t - 4) == Seq<tag::SimplePast, tag::Genitive>)&(e.SubjectPlural == 0))
            SetCode(e, t - 2, code::Consumed);
    }
    // A negated -ta / -tä participle: "will not be" and the participle.
    if (InWords<" ta t\xE4 ">(Right(Src(e, s), 2)) && e.Tense == 2 && e.WordClass == cls::Verb && t > 2) {
        // nested
        if (InWords<" no not don't doesn't ">(Tgt(e, t - 2))) {
            WriteW(e, t - 2, "will not be");
            SetCode(e, t - 2, code::Consumed);
            skipping([&] { Make_Past_Form(e); });
            return EndWithCode(v, code::Verb);
        }
    }
    // "väliä" after a genitive: "gap of".
    if (LastCodeIs(e, code::Noun) && w() == "any meaning" && Src(e, s) == "v\xE4li\xE4") {
        // nested
        if (G(e, t - 2) > 0) {
            WriteW(e, t, "gap of");
            e.WordClass = cls::Phrase;
        }
    }
    // A pending "would": "do" and "does" in the previous slot become "would".
    if (e.PendingWord == "would" && t > 2) {
        for (const std::string_view form : kDoForms)
            if (InStr(Tgt(e, t - 2), form) > 0) {
                WriteW(e, t - 2, Replace(Tgt(e, t - 2), form, " would "));
                e.PendingWord.clear();
            }
    }
    // "demolishing" restrictions: "easing".
    if (w() == "demolishing" && t > 2) {
        if (Right(Tgt(e, t - 2), 10) == "estriction") WriteW(e, t, "easing");
        if (Right(Tgt(e, t - 2), 11) == "estrictions") WriteW(e, t, "easing");
    }
    // The sentence's first word consumed by a capitalised noun with a pending word.
    if (e.ClassCodes == code::Noun && e.PreviousPendingWord.empty() && !e.PendingWord.empty() &&
        BeginsUpper(Src(e, s)) && e.WordClass < cls::Verb) {
        // nested
        if ((e.PreviousEntryKey != LCase(Src(e, s - 2))) & (G(e, t - 2) == 0)) e.ClassCodes = code::Consumed;
    }
    // A genitive after a noun, an auxiliary, a verb and a genitive: that genitive is consumed.
    if (CodesEndIn(e, Seq<code::Noun, code::Auxiliary, code::Verb, code::Noun>) && e.SubjectPlural == 0 &&
        e.PluralFlag == 0 && G(e, t) > 0) {
        // nested
        if (G(e, t - 2) > 0) {
            WriteG(e, t - 2, 0);
            SetCode(e, t - 2, code::Consumed);
        }
    }
    // A verb in its dictionary form after a noun, the subject plural: "to ...".
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.SubjectPlural > 0 &&
        Src(e, s) == e.CurrentEntryKey) {
        WriteW(e, t, "to " + w());
        return EndWithCode(v, code::Verb);
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_11
