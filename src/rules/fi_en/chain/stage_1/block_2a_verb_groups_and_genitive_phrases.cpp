// Second block, first half: the negative and perfect verb group completed ("has not", "is not",
// "do not", "would not"), words headed by a preposition or a modal closed, word senses mended by
// the Finnish word, agent phrases with "by" after a genitive, genitives joined over "and", a
// number and a noun moved before a prepositional phrase, company forms.
#include "data/look_up.h"
#include "rules/fi_en/chain/stage_1/stage_1.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/row_filter.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_1 {

using namespace std::literals;

namespace {

using namespace fien_rules;

constexpr WordList kModals = " can could would should ";

/// Finnish verb forms that are also case forms of a noun, with their English verb.
struct VerbReading {
    std::string_view finnish;
    std::string_view english;
};
constexpr VerbReading kVerbReadings[] = {
    {"takaa", "guarantee"},
    {"lataa", "load"},
    {"uhkaa", "threaten"},
};

/// Closes the word as a prepositional phrase.
Flow PrepositionalPhrase(Engine& e) {
    EmitCode(e, code::Noun);
    SetTag(e, e.TargetIndex, tag::Prepositional);
    return Flow::Leave;
}

/// Records the word as a verb with its tag ("pp" perfect or passive, "pt" past).
Flow TaggedVerb(Engine& e, std::string_view code, std::string_view tag) {
    EmitCode(e, code);
    SetTag(e, e.TargetIndex, tag);
    return Flow::Leave;
}

} // namespace

Flow Verb_Groups_And_Genitive_Phrases(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const std::string& csw = e.CurrentSourceWord;
    const std::string& list = e.EnglishCasePrepositions;
    const int j = e.SourceIndex;

    // The negation and the auxiliary of the sentence, and the head of the current slot.
    v.NegationPos = FirstCode(e, code::Negation);
    v.AuxiliaryPos = FirstCode(e, code::Auxiliary);
    v.SpacePos = PositionOf(w(), ' ');
    const auto head_in = [&](std::string_view l) { return HeadIn(l, w(), v.SpacePos); };
    const auto head = [&] { return Left(w(), v.SpacePos - 1); };

    // A prepositional phrase after "to be ...".
    if (i > 2 && e.WordClass == cls::Other && FirstChars(w(), 3) == "to "sv &&
        holds([&] { return FirstChars(prev(), 6) == "to be "sv; }))
        return PrepositionalPhrase(e);
    // A perfect after a negation: "has not". After the first person's "am" that the negation
    // was split from ("en ole": "am not"), "have not", and "am" gives way to "i" (none after "i").
    if (v.NegationPos > 0 && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord.empty() && g() == 0) {
        // "ei voinut", "eivät voineet": the past of "can" has no participle ("has not can
        // come"): "could not", and the word gives its slot up to the verb after it.
        if (w() == "can" && i > 2 && holds([&] { return InWordsLower<" no not ">(Tgt(e, i - 2)); })) {
            SetTgt(e, i - 2, "could not");
            SetCode(e, v.NegationPos, code::Consumed);
            DropCurrentWord(e);
            return Flow::Leave;
        }
        // The negation word right before the participle ("ei tullut", "eivät tulleet"): the
        // negated past, "did not" and the verb's base form, whatever the subject's person.
        if (i > 2 && holds([&] { return LowerCaseIs(Tgt(e, i - 2), "no"); })) {
            SetTgt(e, i - 2, "did not");
            SetCode(e, v.NegationPos, code::Consumed);
            return Emit(e, code::Verb);
        }
        Make_Past_Form(e);
        if (i > 4 && holds([&] { return Tgt(e, i - 4) == "am"; })) {
            SetTgt(e, i - 4, i > 6 && holds([&] { return SameLowerCase(Tgt(e, i - 6), "i"); }) ? "" : "i");
            SetTgt(e, i - 2, "have not");
        } else {
            SetTgt(e, i - 2, "has not");
        }
        SetCode(e, v.NegationPos, code::Consumed);
        return TaggedVerb(e, code::Verb, tag::PastParticiple);
    }
    // An adverbial headed by a preposition is complete.
    if (e.WordClass == cls::Adverbial && v.SpacePos > 0 && head_in(list)) return Emit(e, code::Consumed);
    if (v.NegationPos > 0 && w() == "action" && csw == "toimi") {
        set("function");
        e.WordClass = cls::Verb;
        e.Tense = 1;
    }
    // A consumed genitive before a prepositional phrase with the previous word's preposition.
    if (v.SpacePos > 0 && LastCodeIs(e, code::Consumed) && e.WordClass == cls::Other &&
        !e.PreviousPendingWord.empty() && InList(list, e.PreviousPendingWord) && head_in(list) &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        SetCode(e, i - 2, code::Noun);
        SetTag(e, i - 2, tag::Prepositional);
    }
    // A pronoun already written: the pending word loses its repeated first word.
    if (PositionOf(e.PendingWord, ' ') > 0 && LastCodeIs(e, code::Pronoun)) {
        v.FoundPos = PositionOf(e.PendingWord, ' ');
        if (holds([&] { return LCase(prev()) == LCase(Left(e.PendingWord, v.FoundPos - 1)); }))
            e.PendingWord = Right(e.PendingWord, Len(e.PendingWord) - v.FoundPos);
    }
    // A prepositional phrase opening the sentence.
    if (v.SpacePos > 0 && i == 1 && head_in(list)) return PrepositionalPhrase(e);
    // A perfect with "is": "has".
    if (v.AuxiliaryPos > 0 && e.WordClass == cls::Verb && e.Tense == 2 && v.NegationPos == 0 &&
        holds([&] { return Tgt(e, v.AuxiliaryPos) == "is"; })) {
        SetTgt(e, v.AuxiliaryPos, "has");
        SetCode(e, v.AuxiliaryPos, code::Consumed);
        Make_Past_Form(e);
        return TaggedVerb(e, code::Verb, tag::PastParticiple);
    }
    // A modal at the head of the slot.
    if (v.NegationPos == 0 && v.SpacePos > 0 && head_in(kModals)) return Emit(e, code::Auxiliary);
    // A prepositional phrase after a different pending preposition, or after an adverbial.
    if (e.WordClass == cls::Other && !e.PreviousPendingWord.empty() && v.SpacePos > 0 && head_in(list) &&
        e.PreviousPendingWord != head())
        return PrepositionalPhrase(e);
    if (e.WordClass == cls::Other && e.PreviousWordClass == cls::Adverbial && v.SpacePos > 0 &&
        head_in(list) && e.PreviousPendingWord != head())
        return PrepositionalPhrase(e);
    if (v.NegationPos == 0 && InWords<kModals>(w())) return Emit(e, code::Verb);
    // The infinitive after a pending "to".
    if (v.NegationPos == 0 && e.WordClass == cls::Verb && e.PendingWord == "to" && e.Tense == 0) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // "eivät" + a present verb: "do not".
    if (v.NegationPos > 0 && v.NegationPos == i - 2 && e.WordClass == cls::Verb && e.PendingWord.empty() &&
        e.Tense == 0 && holds([&] { return Src(e, j - 2) == "eiv\xE4t"; })) {
        SetTgt(e, i - 2, "do not ");
        SetCode(e, v.NegationPos, code::Consumed);
        v.NegationPos = 0;
    }
    // A negated passive: "is not".
    if (v.NegationPos > 0 && e.WordClass == cls::Verb && e.Tense == 2 &&
        InWords<" teta tet\xE4 deta det\xE4 ">(LastChars(csw, 4))) {
        SetTgt(e, v.NegationPos, "is not ");
        SetCode(e, v.NegationPos, code::Consumed);
        v.NegationPos = 0;
        Make_Past_Form(e);
        return Emit(e, code::Verb);
    }
    // "do" and "does" before a perfect: "have", "has".
    if (i > 4 && e.WordClass == cls::Verb && e.Tense == 2) {
        if (InStr(e.TargetWords.get(i - 4), " do ") > 0)
            SetTgt(e, i - 4, Replace(e.TargetWords.get(i - 4), " do ", " have "));
        if (InStr(e.TargetWords.get(i - 4), " does ") > 0)
            SetTgt(e, i - 4, Replace(e.TargetWords.get(i - 4), " does ", " has "));
    }
    // A conditional after a negation: "would not".
    if (v.NegationPos > 0 && e.PendingWord == "would") {
        set("would not " + w());
        SetTgt(e, v.NegationPos, "");
        SetCode(e, v.NegationPos, code::Consumed);
        v.NegationPos = 0;
        return Emit(e, code::Verb);
    }
    if (FirstChars(w(), 3) == "by "sv && LastChars(w(), 3) == "ing"sv) return Emit(e, code::Consumed);
    // "toimia" after a verb is the noun.
    if (LastCodeIs(e, code::Verb) && e.WordClass == cls::Verb && w() == "function" && csw == "toimia") {
        set("task");
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    // Genitive + an agent participle in -ma: the participle is the genitive's attribute.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adverbial && LastChars(w(), 3) == " by"sv &&
        InWords<" man m\xE4n ">(LastChars(csw, 3)) && holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        set(ReplaceWords(w(), " by", ""));
        EmitCode(e, code::Adjective);
        SetTag(e, i, tag::Genitive);
        return Flow::Leave;
    }
    if (LastCodeIs(e, code::Noun) && w() == "pay" && e.WordClass == cls::Verb &&
        !e.PreviousPendingWord.empty())
        set("cost");
    if (LastCodeIs(e, code::Adjective) && w() == "once" &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; }))
        set("time");
    // Elative + "alkaen": "starting from ..."; the word itself is dropped.
    if (LastCodeIs(e, code::Noun) && e.PreviousPendingWord == "from" && w() == "starting" &&
        csw == "alkaen" && i > 2) {
        SetTgt(e, i - 2, "starting " + e.TargetWords.get(i - 2));
        i -= 2;
        SetCode(e, i, code::Consumed);
        return Flow::Leave;
    }
    // An adjective in -sen before an adjective: the adverb.
    if (e.WordClass == cls::Adjective && LastCodeIs(e, code::Adjective) && g() == 0 &&
        e.PendingWord.empty() && LastChars(Src(e, j), 3) != "sti"sv &&
        holds([&] { return (LastChars(Src(e, j - 2), 3) == "sen"sv) & (LastChars(prev(), 1) != "y"sv); }))
        AssignW(e, i - 2, [&] { return prev() + "ly"; });
    // Genitive + a passive with "by".
    if (e.WordClass == cls::Verb && LastCodeIs(e, code::Noun) && LastChars(w(), 3) == " by"sv &&
        e.Tense == 2 && holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        Make_Past_Form(e);
        return TaggedVerb(e, code::Verb, tag::PastParticiple);
    }
    // Phrase + numeral + noun: the number and the noun move in front of the phrase.
    if (e.WordClass < cls::Verb && CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.PendingWord.empty() &&
        g() == 0 && i > 4 &&
        holds([&] { return Mid(e.WordTags, i - 4, 4) == Seq<tag::Prepositional, tag::Numeral>; })) {
        e.PluralFlag = 1;
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 4,
               e.TargetWords.get(i - 2) + " " + e.TargetWords.get(i) + " " + e.TargetWords.get(i - 4));
        i -= 4;
        DropCodes(e, 2);
        EmitCode(e, code::Consumed);
        attempt([&] { MidSet(e.WordTags, i, 4, Seq<tag::None, tag::None>); });
        return Flow::Leave;
    }
    // A participle phrase in a sentence of three words so far.
    if (e.WordClass > cls::ProperNoun && e.ClassCodes == Seq<code::Noun, code::Verb, code::Noun> &&
        holds([&] {
            return Mid(e.WordTags, i - 6, 6) == Seq<tag::Prepositional, tag::SimplePast, tag::None>;
        })) {
        Restructure_Participle_Phrase(e, v.ParticipleFired);
        if (v.ParticipleFired > 0) return Flow::Leave;
    }
    // Genitive + translative: the stem looked up; an adjective stem completes the word.
    if (e.WordClass == cls::Other && LastCodeIs(e, code::Noun) && FirstChars(w(), 6) == "to be "sv &&
        LastChars(csw, 3) == "ksi"sv && holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        e.LookupKey = csw;
        int cut = 3;
        std::string ending;
        Look_Up_Word(e, cut, ending);
        if (e.WordFound > 0 && e.WordClass == cls::Adjective) {
            i -= 1;
            return Emit(e, code::Consumed);
        }
        if (e.WordFound > 0) i -= 1;
    }
    // Genitives coordinated with "and".
    if (e.WordClass < cls::Verb && LastCodeIs(e, code::Noun) && g() > 0 && i > 2 &&
        holds([&] { return (LastChars(prev(), 4) == " and"sv) & (G(e, i - 2) > 0); })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        SetTag(e, i, tag::Genitive);
        return Flow::Leave;
    }
    // A genitive after a genitive.
    if (e.WordClass < cls::Verb && LastCodeIs(e, code::Noun) && g() > 0 && i > 2 &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, e.TargetWords.get(i - 1));
        return Flow::Leave;
    }
    // A number word before "aikaan" is a clock time ("Kolmen aikaan h\xE4n tuli."), as the later
    // rule of clock times has it, before the genitive number is taken for an adjective.
    if (WriteTimeOfDayAbout(e)) return Emit(e, code::Adverbial);
    // A genitive adjective.
    if (e.WordClass == cls::Adjective && !LastCodeIs(e, code::Adjective) && g() > 0) {
        EmitCode(e, code::Adjective);
        SetTag(e, i, tag::Genitive);
        return Flow::Leave;
    }
    // A company name + "Oy:n": "... Ltd", a genitive; the company form is consumed.
    if (BeginsUpper(Src(e, j)) && Src(e, j + 2) == "Oy:n") {
        set(w() + " Ltd");
        MoveOn(e, 2);
        SetG(e, i, 1);
    }
    if (w() == "head" && Src(e, j + 1) == "- ") set("main");
    // "with ..." + "by ...": one phrase.
    if (i > 2 && FirstChars(w(), 3) == "by "sv && holds([&] { return FirstChars(prev(), 5) == "with "sv; })) {
        e.WordClass = cls::Other;
        Detach_Leading_Preposition(e);
        JoinIntoPrevious(e, " ");
        return Flow::Leave;
    }
    // A noun in brackets joins the noun before it.
    if (e.WordClass < cls::Verb && LastCodeIs(e, code::Noun) && i > 2 &&
        holds([&] { return (Trim(Tgt(e, i - 1)) == "(") & (Trim(Src(e, j + 1)) == ")"); })) {
        JoinIntoPrevious(e, " (");
        return Flow::Leave;
    }
    // "X and" + a noun before a postposition: the "and" slot is consumed.
    if (e.WordClass < cls::Verb && LastCodeIs(e, code::Noun) && Src(e, j + 1) == " " &&
        e.PendingWord.empty() && g() == 0 && IsPostposition(e, Src(e, j + 2)) &&
        holds([&] { return EndsWith(prev(), " and"); }))
        SetCode(e, i - 2, code::Consumed);
    // Verbs that are also case forms of a noun: the third-person verb.
    if (i > 2 && e.PreviousWordClass != cls::Adjective &&
        kRowFilter<kVerbReadings, &VerbReading::finnish>.MayHold(csw)) {
        for (const VerbReading& r : kVerbReadings) {
            if (csw == r.finnish && holds([&] { return G(e, i - 2) == 0; })) {
                set(std::string(r.english));
                e.WordClass = cls::Verb;
                e.PluralFlag = 1;
            }
        }
    }
    if (LastCodeIs(e, code::Noun) && w() == "bait" && csw == "sy\xF6tti") {
        set("feed");
        e.WordClass = cls::Verb;
        e.Tense = 1;
    }
    // "impact on" + an ablative adjective: "seem".
    if (e.WordClass == cls::Adjective && CodesEndIn(e, Seq<code::Verb, code::Consumed>) &&
        e.PendingWord == "from" && InWords<" lta lt\xE4 ">(LastChars(csw, 3)) &&
        holds([&] { return Tgt(e, i - 4) == "impact on"; })) {
        SetTgt(e, i - 4, "seem");
        e.PendingWord.clear();
    }
    if (LastCodeIs(e, code::Noun) && w() == "points" && csw == "kohteita" &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        set("base");
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    // Genitive + "... by": the agent phrase goes in front ("written by father").
    if (LastCodeIs(e, code::Noun) && LastChars(w(), 3) == " by"sv && i > 2 &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        SetTgt(e, i - 2, w() + " " + e.TargetWords.get(i - 2));
        i -= 2;
        SetCode(e, i, code::Consumed);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_1
