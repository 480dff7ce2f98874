// The sixth run, first half: "his ..." and "her ..." phrases as genitives, class-4 words, "came"
// and "comes", the third person of verbs and verb phrases, "I am" for "I do", "are" after a
// plural noun, "still" inside a continuous passive, "towards" as a postposition and genitive
// nouns after a pending word.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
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

/// "do" after a pronoun, before a perfect verb with a pending "is" / "are": the pronoun's "be".
struct PronounDo {
    std::string_view from;
    std::string_view to;
};
constexpr PronounDo kPronounDo[] = {{"i do", "i am"}, {"you do", "you are"}, {"we do", "we are"}};

/// A continuous passive takes "still" after its auxiliary.
constexpr PronounDo kStillBeing[] = {{"is being ", "is still being "}, {"are being ", "are still being "}};

} // namespace

Flow Run_6_Possessive_Phrases_Agreement_And_Phrase_Joins(Engine& e, Locals& v) {
    int& t = e.TargetIndex;
    const int& s = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return Tgt(e, t); };
    const std::string& csw = e.CurrentSourceWord;

    // "tapaa" after a number: "ways".
    if (w() == "meet" && Src(e, s) == "tapaa" && t > 2) {
        // nested
        if (Tag(e, t - 2) == tag::Numeral) {
            WriteW(e, t, "ways");
            e.WordClass = cls::ProperNoun;
            e.PluralFlag = 1;
        }
    }
    // A "his ..." or "her ..." phrase is a genitive noun.
    if (StartsWith(w(), "his "sv) || StartsWith(w(), "her "sv)) {
        WriteG(e, t, 1);
        return EndWithTaggedCode(e, v, code::Noun, tag::Genitive);
    }
    // A capitalised genitive after a "his ..." or "her ..." phrase joins it.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && G(e, t) > 0 && BeginsUpper(csw)) {
        // nested
        const std::string head = Left(Tgt(e, t - 2), 4);
        if (head == "her " || head == "his ") {
            std::string name = w();
            Raise(name, 1);
            WriteW(e, t, std::move(name));
            WriteW(e, t - 2, Tgt(e, t - 2) + Tgt(e, t - 1) + w());
            t -= 2;
            return Leave();
        }
    }
    if (Right(csw, 6) == "jenkin" && e.WordClass == cls::Unnamed) {
        WriteG(e, t, 1);
        e.WordClass = cls::Adjective;
    }
    if (e.WordClass == cls::Unnamed) {
        WriteG(e, t, 1);
        e.WordClass = cls::Noun;
    }
    if (LowerCaseIs(Right(w(), 6), "people")) e.Possessive = "their";
    if (w() == "came") {
        WriteW(e, t, "come");
        e.WordClass = cls::Verb;
        e.Tense = 1;
    }
    if (w() == "comes") return EndWithCode(v, code::Verb);
    // A several-word noun whose entry is its genitive: a genitive.
    if (PositionOf(w(), ' ') > 0 && G(e, t) == 0 && e.PendingWord.empty() && e.WordClass < cls::Verb) {
        // nested
        if (e.CurrentEntryKey == LCase(w()) + "n") WriteG(e, t, 1);
    }
    // A Finnish verb in -aa / -ää after a noun, the subject singular: the third person.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty() &&
        InStr("aa\xE4\xE4", Right(csw, 2)) > 0 && e.SubjectPlural == 0)
        e.PluralFlag = 1;
    // "alusta" after a dash: "vessel".
    if (w() == "from the beginning" && t > 2) {
        // nested
        if (Src(e, s - 1) == " -") {
            WriteW(e, t, "vessel");
            e.WordClass = cls::Noun;
        }
    }
    // A plural noun after an adjective and a -vat verb: their tags go.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb && e.PluralFlag > 0) {
        // nested
        if (InWords<" vat v\xE4t ">(Right(Src(e, s - 2), 3))) SetTagPair(e, t - 4, Seq<tag::None, tag::None>);
    }
    // A verb phrase in the third person: its first word takes the form, the rest follows.
    if (e.PendingWord.empty() && PositionOf(w(), ' ') > 0 && e.PluralFlag > 0 && e.WordClass == cls::Verb) {
        v.Position = PositionOf(w(), ' ');
        v.WorkText = Right(w(), Len(w()) - v.Position);
        WriteW(e, t, Left(w(), v.Position - 1));
        skipping([&] { Make_Plural_Form(e); });
        WriteW(e, t, w() + " " + v.WorkText);
        return EndWithCode(v, code::Verb);
    }
    // "I do" / "you do" / "we do" before a perfect verb with a pending "is" / "are": the pronoun
    // with its "be", and the participle.
    if (CodesEndIn(e, Seq<code::Consumed, code::Negation>) && e.WordClass == cls::Verb && e.Tense == 2 &&
        !e.PendingWord.empty() && InWords<" is are ">(e.PendingWord)) {
        for (const PronounDo& r : kPronounDo)
            if (LCase(Tgt(e, t - 4)) == r.from) {
                WriteW(e, t - 4, std::string(r.to));
                e.PendingWord.clear();
            }
        if (e.PendingWord.empty()) {
            skipping([&] { Make_Past_Form(e); });
            return EndWithCode(v, code::Verb);
        }
    }
    // "is" before a plural noun: "are".
    if (t > 2 && e.WordClass < cls::Verb && e.PluralFlag > 0) {
        // nested
        if (LowerCaseIs(Tgt(e, t - 2), "is")) WriteW(e, t - 2, "are");
    }
    // "edelleen" after a continuous passive goes inside it; its own slot is given up.
    if (w() == "still" && Src(e, s) == "edelleen" && t > 2) {
        for (const PronounDo& r : kStillBeing)
            if (StartsWith(Tgt(e, t - 2), r.from)) {
                WriteW(e, t - 2, ReplaceWords(Tgt(e, t - 2), r.from, r.to));
                t -= 2;
                return Leave();
            }
    }
    // "kohti" after a noun that is no genitive: a postposition, consumed.
    if (w() == "towards" && csw == "kohti" && e.PreviousWordClass < cls::Verb &&
        e.PreviousPendingWord != "to") {
        // nested
        if (G(e, t - 2) == 0) return EndWithCode(v, code::Consumed);
    }
    // A genitive noun after a noun and a pending word.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && G(e, t) > 0 &&
        !e.PreviousPendingWord.empty()) {
        skipping([&] { Fix_Target_Case_And_Number(e); });
        return EndWithTaggedCode(e, v, code::Noun, tag::Genitive);
    }
    // A pending "from" after an "of ..." phrase: the noun joins it.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord == "from") {
        // nested
        if (Left(Tgt(e, t - 2), 3) == "of ") {
            skipping([&] { Fix_Target_Case_And_Number(e); });
            WriteW(e, t - 2, Tgt(e, t - 2) + Tgt(e, t - 1) + w());
            e.PendingWord.clear();
            t -= 2;
            SetCode(e, t, code::Consumed);
            return Leave();
        }
    }
    // The run goes on in its second half.
    return Run_6b_Phrase_Joins_And_Word_Choices(e, v);
}

} // namespace ombrix::stage_11
