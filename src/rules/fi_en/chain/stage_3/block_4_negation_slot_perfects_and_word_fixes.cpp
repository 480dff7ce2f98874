// Fourth block: the sentence's negation word (the slot coded "78") consumed into the verb ("has
// not", "have not", "is not seen", "does not come", "no longer"), verb forms keyed on the word
// before (" be", " have", " and", "which", "could be"), the perfect of a sentence whose auxiliary
// is coded "95", an article after " be", plural after a numeral, coordination with "ja", words
// that end with a fixed code, the possessive from "woman" and "are", a surname that is also a
// common noun, and word senses keyed on the English and the Finnish word.
#include "rules/common/word_stage/first_name_lists.h"
#include "rules/fi_en/chain/stage_3/stage_3.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/proper_name_words.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_3 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// The forms of "be" that a phrase holding one between blanks ends with code "95" for.
constexpr std::string_view kBeInside[] = {" am ", " are ", " was ", " were "};

/// The perfect of a "be" auxiliary inside a phrase.
struct PerfectOfBe {
    std::string_view be;
    std::string_view have;
};
constexpr PerfectOfBe kPerfectsOfBe[] = {
    {" am ", " have "}, {" are ", " have "}, {" was ", " had "}, {" were ", " had "}};

/// A negated "be" and its perfect.
struct NegatedPerfect {
    std::string_view negated;
    std::string_view perfect;
};
constexpr NegatedPerfect kNegatedPerfects[] = {
    {"is not", "has not"}, {"are not", "have not"}, {"am not", "have not"}};

} // namespace

Flow Negation_Slot_Perfects_And_Word_Fixes(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto j = [&] { return e.SourceIndex; };
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto tag_before = [&](std::string_view tag) { return holds([&] { return Tag(e, i - 2) == tag; }); };
    const std::string& csw = e.CurrentSourceWord;
    const std::string& key = e.CurrentEntryKey;

    // A noun after a numeral is plural.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PluralFlag == 0 &&
        tag_before(tag::Numeral))
        e.PluralFlag = 1;
    // "lippu" after an adjective or a capitalised word: a flag.
    if (i > 2 && w() == "ticket") {
        if (e.PreviousWordClass == cls::Adjective) set("flag");
        if (holds([&] { return BeginsUpper(Src(e, j() - 2)); })) set("flag");
    }
    // "sitten ... alun": "since the start of"; "alun" is consumed.
    if (w() == "then" && Src(e, j()) == "sitten" && Src(e, j() + 4) == "alun") {
        set("since the start of");
        SetSrc(e, j() + 4, "");
        e.WordClass = cls::Adverbial;
    }
    // A verb in its dictionary form after punctuation is complete.
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty() &&
        !HasCode(e, code::Negation) && Src(e, j()) == key && Tgt(e, i - 1) != " ")
        return Emit(e, code::Verb);
    // A noun after " be": its article.
    if (i > 2 && e.WordClass < cls::Verb && Src(e, j()) == key && LastChars(prev(), 3) == " be"sv) {
        Choose_Article_For_Slot(e, e.TargetIndex, v.ArticleText);
        set(v.ArticleText + " " + w());
        return Emit(e, code::Noun);
    }
    // A verb after " have" is a perfect.
    if (i > 2 && e.WordClass == cls::Verb && Src(e, j()) == key && LastChars(prev(), 5) == " have"sv)
        e.Tense = 2;
    // A participle with a case preposition pending is an adjective.
    if (!HasCode(e, code::Negation) && e.WordClass == cls::Verb && e.Tense > 1 && !e.PendingWord.empty() &&
        IsCasePreposition(e, e.PendingWord)) {
        Make_Past_Form(e);
        e.Tense = 0;
        e.WordClass = cls::Adjective;
    }
    // A verb in its dictionary form after " and", "which" (or "who") or "could be".
    if (i > 2 && e.WordClass == cls::Verb && key == csw && !HasCode(e, code::Negation)) {
        if (LastChars(prev(), 4) == " and"sv) return Emit(e, code::Verb);
        if (prev() == "which" || prev() == "who") {
            e.PluralFlag = 1;
            Make_Plural_Form(e);
            return Emit(e, code::Verb);
        }
        if (prev() == "could be") {
            e.Tense = 2;
            Make_Past_Form(e);
            return Emit(e, code::Verb);
        }
    }
    // A noun before "ja": "X and"; "ja" is consumed.
    if (!LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PluralFlag == 0 && e.PendingWord.empty() &&
        Src(e, j() + 2) == "ja") {
        set(w() + " and");
        MoveOn(e, 2);
    }
    // "they" before a noun: "those".
    if (LastCodeIs(e, code::Pronoun) && e.WordClass < cls::Verb && holds([&] { return prev() == "they"; }))
        SetTgt(e, i - 2, "those");
    // "is not" is the sentence's negation word.
    if (w() == "is not") return Emit(e, code::Negation);
    // "olevaa" read as "being" gives no word. At the first word the index goes to -1 on purpose:
    // the driver then writes the next separator into slot 0 and the next word over this one.
    if (w() == "being" && Src(e, j()) == "olevaa") {
        i -= 2;
        return Leave();
    }
    if (i > 2 && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        prev() == "have experienced") {
        SetTgt(e, i - 2, "is an experienced");
        SetTag(e, i - 2, tag::AdjectivePhrase);
    }
    if (w() == "i lived" && Src(e, j() + 1) == "- ") {
        set("residence");
        e.WordClass = cls::Noun;
    }
    // An inhabitant noun in -lainen: "resident".
    if (LowerCaseIs(LastChars(Src(e, j()), 6), "lainen") && w() + "lainen" == LCase(Src(e, j())) &&
        PositionOf(w(), ' ') == 0)
        set(w() + " resident");
    // A noun after a genitive and a participle: a participle phrase?
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        g() == 0 &&
        holds([&] { return Mid(e.WordTags, i - 4, 4) == Seq<tag::Genitive, tag::PastParticiple>; })) {
        Restructure_Participle_Phrase(e, v.FiredFlag);
        if (v.FiredFlag > 0) return Leave();
    }
    // The negation word, found at a code boundary. "enää" with it: "no longer".
    v.NegationPos = FirstCode(e, code::Negation);
    if (v.NegationPos > 0 && w() == "more" && csw == "en\xE4\xE4") {
        set("no longer");
        ConsumeSlot(e, v.NegationPos);
        return Emit(e, code::Consumed);
    }
    // A negated passive perfect: "is not" and the participle.
    if (v.NegationPos > 0 && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord == "is") {
        ConsumeSlot(e, v.NegationPos);
        Make_Past_Form(e);
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        set("is not " + w());
        return Leave();
    }
    // A negated perfect: "is not" becomes "has not", "are not" and "am not" "have not". Once one
    // has, the negation slot reads as 0 for the tests after it.
    if (v.NegationPos > 0 && e.WordClass == cls::Verb && e.Tense > 1) {
        for (const NegatedPerfect& n : kNegatedPerfects) {
            if (e.TargetWords.get(v.NegationPos) == n.negated) {
                SetTgt(e, v.NegationPos, std::string(n.perfect));
                SetCode(e, v.NegationPos, code::Consumed);
                v.NegationPos = 0;
            }
        }
        if (v.NegationPos == 0 && e.PendingWord.empty()) {
            Make_Past_Form(e);
            EmitCode(e, code::Verb);
            SetTag(e, i, tag::PastParticiple);
            return Leave();
        }
    }
    // A noun with the same preposition as the adjective before: one phrase, a noun.
    if (LastCodeIs(e, code::Adjective) && !e.PreviousPendingWord.empty() && e.WordClass < cls::Verb &&
        e.PendingWord == e.PreviousPendingWord) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // A negated present verb: "was not seen", or "does not"/"do not" before the verb.
    if (e.WordClass == cls::Verb && v.NegationPos > 0 && e.Tense == 0 && e.PendingWord.empty()) {
        v.BlankPos = PositionOf(w(), ' ');
        v.AuxText.clear();
        if (v.BlankPos > 0 && InStr(" am is are was were ", " " + Left(w(), v.BlankPos)) > 0) {
            v.AuxText = Left(w(), v.BlankPos) + "not";
            ConsumeSlot(e, v.NegationPos);
            set(v.AuxText + " " + Right(w(), Len(w()) - v.BlankPos));
            return Emit(e, code::Verb);
        }
        v.AuxText = e.SubjectPlural == 0 && !PluralVerbSubjectBefore(e, i, v.NegationPos) ? "does not " : "do not ";
        set(v.AuxText + w());
        EmitCode(e, code::Verb);
        ConsumeSlot(e, v.NegationPos);
        v.NegationPos = 0;
        return Leave();
    }
    // A first name before a capitalised word: a name of several words.
    // (The name lists, long, are asked only before a capitalised word.)
    if (Src(e, j() + 1) == " " && BeginsUpper(Src(e, j() + 2))) {
        const std::string lower = LCase(w());
        if (InMaleFirstNames(e, lower) ||
            InFemaleFirstNames(e, lower))
            Handle_Proper_Name(e);
    }
    // "tilaa" opening the sentence: the verb "order".
    if (i == 1 && w() == "space" && Src(e, j()) == "tilaa") {
        set("order");
        e.WordClass = cls::Verb;
        return Emit(e, code::Verb);
    }
    if (LastChars(w(), 5) == "woman"sv) e.Possessive = "her";
    if (w() == "week ago" && e.WordClass == cls::Unnamed) {
        e.WordClass = cls::Adjective;
        SetG(e, i, 1);
    }
    if (InStr(Src(e, j()), "j\xE4tti") > 0 && LastChars(w(), 5) == " left"sv) {
        set(Replace(w(), " left", " giant"));
        e.WordClass = cls::Noun;
    }
    if (w() == "for example") return Emit(e, code::Consumed);
    if (w() == "got") {
        set("get");
        e.Tense = 1;
        e.WordClass = cls::Verb;
    }
    if (w() == "until") return Emit(e, code::Consumed);
    if (w() == "don't") {
        set("not");
        e.WordClass = cls::Negation;
    }
    if (w() == "are") e.Possessive = "their";
    if (w() == "hear" && e.WordClass == cls::Verb && e.Tense == 2 && e.PreviousPendingWord == "to")
        set("belong");
    if (w() == "decide" && InStr(Src(e, j() + 2), "vierailu") > 0) set("end");
    // "last" + a number: one phrase; the number is consumed.
    if (w() == "last" && Val(Src(e, j() + 2)) > 0) {
        set("last " + Src(e, j() + 2));
        MoveOn(e, 2);
    }
    if (w() == "spread" && Src(e, j()) == "levisi") {
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::SimplePast);
        return Leave();
    }
    // "Kolari" with a capital is the name, "in kolari" with a small letter an accident.
    if (w() == proper_names::kCollisionName.english && FirstChars(Src(e, j()), 1) == "K"sv)
        set(std::string(proper_names::kCollisionName.name));
    if (w() == "in " + std::string(proper_names::kCollisionName.name) && FirstChars(Src(e, j()), 1) == "k"sv)
        set("in an accident");
    // A phrase ending in " by" before punctuation loses it.
    if (LastChars(w(), 3) == " by"sv && Src(e, j() + 1) != " ") {
        set(ReplaceWords(w(), " by", ""));
        e.WordClass = cls::Adverbial;
    }
    if (LastCodeIs(e, code::Noun) && e.SubjectPlural > 0 && FirstChars(w(), 4) == "was "sv)
        set(ReplaceWords(w(), "was ", "were "));
    // A phrase holding a form of "be" between blanks is an auxiliary phrase.
    // (Each form stands between blanks: a slot without a blank holds none.)
    if (PositionOf(w(), ' ') > 0)
        for (const std::string_view be : kBeInside)
            if (InStr(w(), be) > 0) return Emit(e, code::Auxiliary);
    // A perfect verb: the sentence's first auxiliary phrase (code "95") takes its perfect.
    v.BlankPos = FirstCode(e, code::Auxiliary);
    if (v.BlankPos > 0 && e.WordClass == cls::Verb && e.Tense == 2) {
        for (const PerfectOfBe& p : kPerfectsOfBe)
            if (InStr(e.TargetWords.get(v.BlankPos), p.be) > 0)
                SetTgt(e, v.BlankPos, Replace(e.TargetWords.get(v.BlankPos), p.be, p.have));
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_3
