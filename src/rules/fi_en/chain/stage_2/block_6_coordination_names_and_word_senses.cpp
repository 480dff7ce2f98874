// Sixth block: nouns coordinated with "and"/"or" in one slot ("in the house and garden"), verb
// forms ("should" for "pitää", "to" after a word for possibility, "will be", "would", the simple
// past, the perfect of a negated passive), reorderings at the sentence's start and around a
// participle in -va/-vä, names at the start handed to the name handling, "her" from a woman's
// name, possessive words at a slot's head made "the", Finnish words that add nothing skipped,
// and word senses keyed on the English and the Finnish word.
#include "rules/fi_en/chain/stage_2/name_words.h"
#include "rules/fi_en/chain/stage_2/stage_2.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_2 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// Participle forms of "olla" after a word that add nothing to the English.
constexpr WordList kEmptyParticiples = " olleita oleville olevien ollutta olevassa ";
/// Possessive words at the head of a slot whose possessor is already clear: "the".
constexpr std::string_view kHeadPossessives[] = {"his ", "its ", "their "};

/// A gloss corrected by the Finnish word: `gloss` becomes `word`, with the class (and tense)
/// that goes with it.
struct SenseFix {
    std::string_view gloss;
    bool (*source_fits)(Engine&);
    std::string_view word;
    int word_class;
    int tense; // -1: unchanged
};
constexpr SenseFix kSenseFixes[] = {
    // "uhkaa" after an adjective: the noun "threat".
    {"threaten",
     [](Engine& e) { return e.PreviousWordClass == cls::Adjective && Src(e, e.SourceIndex) == "uhkaa"; },
     "threat", 1, -1},
    // "heinä-" before a dash: the month.
    {"straw", [](Engine& e) { return Src(e, e.SourceIndex + 1) == "- "; }, "july", 1, -1},
    {"broken", [](Engine& e) { return Src(e, e.SourceIndex) == "rikottu"; }, "break", 3, 3},
    // "Kela" capitalised: the social insurance institution.
    {"coil", [](Engine& e) { return FirstChars(Src(e, e.SourceIndex), 1) == "K"sv; }, "KELA", 2, -1},
};

} // namespace

Flow Coordination_Names_And_Word_Senses(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto tag_before = [&](std::string_view tag) { return holds([&] { return Tag(e, i - 2) == tag; }); };
    const std::string& csw = e.CurrentSourceWord;

    // Two nouns joined by "and" or "or", both genitives or neither: one slot.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && e.PendingWord.empty()) {
        v.ScratchValue = 0;
        if (holds([&] { return (Tag(e, i - 4) == tag::Genitive) & (g() > 0); })) v.ScratchValue = 1;
        if (holds([&] { return (Tag(e, i - 4) == tag::None) & (g() == 0); })) v.ScratchValue = 1;
        if (v.ScratchValue > 0 && holds([&] { return InWords<" and or ">(Tgt(e, i - 2)); })) {
            Fix_Target_Case_And_Number(e);
            AssignW(e, i - 4, [&] { return Tgt(e, i - 4) + " " + Tgt(e, i - 2) + " " + w(); });
            i -= 4;
            DropCodes(e);
            return Leave();
        }
    }
    // The second noun of a prepositional phrase after "and": "in the house and garden".
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && !e.PendingWord.empty()) {
        v.ScratchValue = Len(e.PendingWord) + 1;
        if (holds([&] {
                return (Tgt(e, i - 2) == "and") &
                       (Left(Tgt(e, i - 4), v.ScratchValue) == e.PendingWord + " ");
            })) {
            Fix_Target_Case_And_Number(e);
            AssignW(e, i - 4, [&] { return Tgt(e, i - 4) + " and " + w(); });
            i -= 4;
            DropCodes(e);
            return Leave();
        }
    }
    // "Alan" after a word: "trade" (the genitive of "ala").
    {
        const std::string name = " " + std::string(names::kFieldName);
        if (LastChars(w(), name.size()) == name) set(ReplaceWords(w(), name, " trade"));
    }
    // A verb after "pitää": "should"; after "mahdollisuus": the infinitive.
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty()) {
        if (j > 2 && holds([&] { return (PositionOf(w(), ' ') == 0) & (Src(e, j - 2) == "pit\xE4\xE4"); })) {
            SetTgt(e, i - 2, "should");
            return Emit(e, code::Verb);
        }
        if (j > 2 && holds([&] { return Src(e, j - 2) == "mahdollisuus"; })) {
            set("to " + w());
            return Emit(e, code::Verb);
        }
    }
    if (w() == "is suspected" && !HasCode(e, code::Negation))
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    // A passive after "is not" / "are not": "has not been", "have not been".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 3 && e.PendingWord.empty() && g() == 0) {
        if (holds([&] { return Tgt(e, i - 2) == "is not"; })) SetTgt(e, i - 2, "has not been");
        if (holds([&] { return Tgt(e, i - 2) == "are not"; })) SetTgt(e, i - 2, "have not been");
    }
    // A perfect with "is" pending before an adverb in -sti: "will be" + participle.
    if (e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord == "is" &&
        LastChars(Src(e, j + 2), 3) == "sti"sv) {
        Make_Past_Form(e);
        set("will be " + w());
        return Emit(e, code::Verb);
    }
    // A noun after a participle in -va/-vä and a prepositional phrase: "prep. the noun participle
    // phrase" in one slot.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb &&
        !e.PendingWord.empty() && e.PendingWord == e.PreviousPendingWord &&
        InStr("va"
              "v\xE4",
              LastChars(e.PreviousEntryKey, 2)) > 0 &&
        holds([&] { return Mid(e.WordTags, i - 4, 4) == Seq<tag::None, tag::Prepositional>; })) {
        i -= 2;
        Detach_Leading_Preposition(e);
        i += 2;
        SetTag(e, i - 2, tag::MovedPreposition);
        AssignW(e, i - 4,
                [&] { return e.PendingWord + " the " + w() + " " + Tgt(e, i - 2) + " " + Tgt(e, i - 4); });
        i -= 4;
        DropCodes(e, 2);
        return Emit(e, code::Consumed);
    }
    // The sentence's third word after a prepositional phrase and an adjective: the sentence so
    // far in one slot.
    if (e.ClassCodes == Seq<code::Noun, code::Adjective> && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && g() == 0) {
        if (holds([&] { return Mid(e.WordTags, i - 4, 4) == Seq<tag::Prepositional, tag::PastParticiple>; }))
            SetCode(e, i - 2, code::Verb);
        if (holds([&] { return Mid(e.WordTags, i - 4, 4) == Seq<tag::Prepositional, tag::None>; })) {
            Fix_Target_Case_And_Number(e);
            AssignW(e, 1, [&] { return Tgt(e, i - 2) + " " + w() + " " + Tgt(e, 1); });
            i = 1;
            e.ClassCodes = code::Consumed;
            return Leave();
        }
    }
    if (w() == "is not") return Emit(e, code::Auxiliary);
    // A "to be" phrase before a participle in -va/-vä is consumed.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        g() == 0 && holds([&] {
            return (Mid(e.WordTags, i - 4, 4) == Seq<tag::Prepositional, tag::MovedPreposition>)&(
                FirstChars(Tgt(e, i - 4), 6) == "to be "sv);
        }))
        SetCode(e, i - 4, code::Consumed);
    // Capitalised words at the sentence's start: a name.
    if (e.ClassCodes == Seq<code::Noun, code::Adjective> && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && g() == 0 && BeginsUpper(Src(e, j)) && BeginsUpper(Src(e, j + 2)))
        Handle_Proper_Name(e);
    // A phrase in -miseksi after a genitive: a multiword preposition.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Other && LastChars(csw, 7) == "miseksi"sv &&
        tag_before(tag::Genitive))
        e.WordClass = cls::Phrase;
    // "would" pending before a verb.
    if (e.WordClass == cls::Verb && e.PendingWord == "would") {
        set("would " + w());
        return Emit(e, code::Verb);
    }
    if (LastCodeIs(e, code::Noun) && w() == "made by") return EmitTagged(e, code::Verb, tag::PastParticiple);
    // A phrase headed by a case preposition is in lower case; a date's month or weekday name
    // closing it keeps its capital ("on the 5th of May").
    v.BlankPos = PositionOf(w(), ' ');
    if (v.BlankPos > 0 && IsCasePreposition(e, LCase(Left(w(), v.BlankPos - 1)))) {
        const std::string_view name = LastWordOf(w());
        const bool month_or_day = BeginsUpper(name) && IsMonthOrDayName(e, LCase(name));
        std::string lowered = LCase(w());
        if (month_or_day) lowered.replace(lowered.size() - name.size(), name.size(), name);
        set(std::move(lowered));
    }
    // A verb in its dictionary form after a word for possibility: the infinitive.
    if (i > 2 && e.WordClass == cls::Verb && e.CurrentEntryKey == Src(e, j)) {
        const int k = i - 2;
        if (holds([&] { return LowerCaseIs(Tgt(e, k), "this"); })) {
            e.PluralFlag = 1;
            SetCode(e, k, code::Noun);
        }
        if (holds([&] { return LowerCaseIs(Tgt(e, k), "possibility"); }) ||
            holds([&] { return LowerCaseIs(Tgt(e, k), "possibilities"); }) ||
            (j > 2 && holds([&] { return LowerCaseIs(Src(e, j - 2), "mahdollisuuksia"); }))) {
            set("to " + w());
            return Emit(e, code::Verb);
        }
    }
    // The simple past in a sentence without negation.
    if (e.WordClass == cls::Verb && e.Tense == 1 && !HasCode(e, code::Negation) && e.PendingWord.empty()) {
        Make_Past_Form(e);
        return EmitTagged(e, code::Verb, tag::SimplePast);
    }
    if (InWords<kEmptyParticiples>(Src(e, j + 2))) MoveOn(e, 2);
    // A possessive word at the slot's head: "the".
    for (const std::string_view possessive : kHeadPossessives) {
        if (FirstChars(w(), possessive.size()) == possessive) set(ReplaceWords(w(), possessive, "the "));
    }
    // "she" after a male possessor: "he".
    if (FirstChars(w(), 4) == "she "sv && e.Possessive == "his") set(ReplaceWords(w(), "she ", "he "));
    if (FirstChars(w(), names::kWomansName.size()) == names::kWomansName) e.Possessive = "her";
    // "tammi-" with a dash: "January".
    if (FirstChars(w(), 4) == "oak "sv && InStr(Src(e, j), "-") > 0)
        set(ReplaceWords(w(), "oak ", "January "));
    // "jättää ... välistä": "skip".
    if (w() == "leave" && Src(e, e.SourceLast - 1) == "v\xE4list\xE4") {
        set("skip");
        e.WordClass = cls::Verb;
        SetSrc(e, e.SourceLast - 1, "");
    }
    // Word senses keyed on the Finnish word.
    for (const SenseFix& f : kSenseFixes) {
        if (w() == f.gloss && f.source_fits(e)) {
            set(std::string(f.word));
            if (f.tense >= 0) e.Tense = f.tense;
            e.WordClass = f.word_class;
        }
    }
    // "heittää ... alas": "throw down"; the particle is used up.
    if (w() == "throw" && Src(e, j + 4) == "alas") {
        set("throw down");
        SetSrc(e, j + 4, "");
    }
    if (w() == "from year" && Src(e, j + 4) == "l\xE4htien") {
        set("since the year");
        SetSrc(e, j + 4, "");
        return Emit(e, code::Adjective);
    }
    if (w() == "at about" && Src(e, j + 4) == "aikaan") SetSrc(e, j + 4, "");
    if (w() == "assess" && csw == "arvioi") e.Tense = 1;
    // "määrää" after a noun: "amount of", not "is ordering".
    if (LastCodeIs(e, code::Noun)) {
        if (w() == "is ordering" && csw == "m\xE4\xE4r\xE4\xE4" && Src(e, j + 1) != " ") {
            set("amount of");
            e.WordClass = cls::Phrase;
        }
        if (w() == "is ordering" && csw == "m\xE4\xE4r\xE4\xE4" && tag_before(tag::Genitive)) {
            set("amount of");
            e.WordClass = cls::Phrase;
        }
    }
    if (w() == "stretch" && Src(e, j) == "jaa") {
        set("share");
        e.WordClass = cls::Verb;
    }
    if (w() == "that do not") set("that not");
    return Flow::GoOn;
}

} // namespace ombrix::stage_2
