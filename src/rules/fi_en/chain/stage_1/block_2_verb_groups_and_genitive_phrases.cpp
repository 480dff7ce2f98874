// Second block, first half: the negative and perfect verb group completed ("has not", "is not",
// "do not", "would not"), words headed by a preposition or a modal closed, word senses mended by
// the Finnish word, agent phrases with "by" after a genitive, genitives joined over "and", a
// number and a noun moved before a prepositional phrase, company forms.
#include "data/look_up.h"
#include "rules/fi_en/helpers/row_filter.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/chain/stage_1/stage_1.h"
#include "rules/fi_en/word_forms/word_forms.h"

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
    EmitCode(e, "01");
    SetTag(e, e.TargetIndex, "pr");
    return Flow::EndsWord;
}

/// Records the word as a verb with its tag ("pp" perfect or passive, "pt" past).
Flow TaggedVerb(Engine& e, std::string_view code, std::string_view tag) {
    EmitCode(e, code);
    SetTag(e, e.TargetIndex, tag);
    return Flow::EndsWord;
}

} // namespace

Flow Verb_Groups_And_Genitive_Phrases(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetW(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return W(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const std::string& csw = e.CurrentSourceWord;
    const std::string& list = e.EnglishCasePrepositions;
    const int j = e.SourceIndex;

    // The negation and the auxiliary of the sentence, and the head of the current slot.
    v.NegationPos = FirstCode(e, "78");
    v.AuxiliaryPos = FirstCode(e, "95");
    v.SpacePos = PositionOf(w(), ' ');
    const auto head_in = [&](std::string_view l) { return HeadIn(l, w(), v.SpacePos); };
    const auto head = [&] { return Left(w(), v.SpacePos - 1); };

    // A prepositional phrase after "to be ...".
    if (i > 2 && e.WordClass == 9 && FirstChars(w(), 3) == "to "sv &&
        holds([&] { return FirstChars(prev(), 6) == "to be "sv; }))
        return PrepositionalPhrase(e);
    // A perfect after a negation: "has not". After the first person's "am" that the negation
    // was split from ("en ole": "am not"), "have not", and "am" gives way to "i" (none after "i").
    if (v.NegationPos > 0 && e.WordClass == 3 && e.Tense == 2 && e.PendingWord.empty() && g() == 0) {
        // "ei voinut", "eivät voineet": the past of "can" has no participle ("has not can
        // come"): "could not", and the word gives its slot up to the verb after it.
        if (w() == "can" && i > 2 && holds([&] { return InWordsLower<" no not ">(W(e, i - 2)); })) {
            SetW(e, i - 2, "could not");
            SetCode(e, v.NegationPos, "88");
            DropCurrentWord(e);
            return Flow::EndsWord;
        }
        // The negation word right before the participle ("ei tullut", "eivät tulleet"): the
        // negated past, "did not" and the verb's base form, whatever the subject's person.
        if (i > 2 && holds([&] { return LowerCaseIs(W(e, i - 2), "no"); })) {
            SetW(e, i - 2, "did not");
            SetCode(e, v.NegationPos, "88");
            return Emit(e, "03");
        }
        Make_Past_Form(e);
        if (i > 4 && holds([&] { return W(e, i - 4) == "am"; })) {
            SetW(e, i - 4, i > 6 && holds([&] { return SameLowerCase(W(e, i - 6), "i"); }) ? "" : "i");
            SetW(e, i - 2, "have not");
        } else {
            SetW(e, i - 2, "has not");
        }
        SetCode(e, v.NegationPos, "88");
        return TaggedVerb(e, "03", "pp");
    }
    // An adverbial headed by a preposition is complete.
    if (e.WordClass == 8 && v.SpacePos > 0 && head_in(list)) return Emit(e, "88");
    if (v.NegationPos > 0 && w() == "action" && csw == "toimi") {
        set("function");
        e.WordClass = 3;
        e.Tense = 1;
    }
    // A consumed genitive before a prepositional phrase with the previous word's preposition.
    if (v.SpacePos > 0 && LastCodeIs(e, "88") && e.WordClass == 9 && !e.PreviousPendingWord.empty() &&
        InList(list, e.PreviousPendingWord) && head_in(list) &&
        holds([&] { return Tag(e, i - 2) == "g1"sv; })) {
        SetCode(e, i - 2, "01");
        SetTag(e, i - 2, "pr");
    }
    // A pronoun already written: the pending word loses its repeated first word.
    if (PositionOf(e.PendingWord, ' ') > 0 && LastCodeIs(e, "29")) {
        v.FoundPos = PositionOf(e.PendingWord, ' ');
        if (holds([&] { return LCase(prev()) == LCase(Left(e.PendingWord, v.FoundPos - 1)); }))
            e.PendingWord = Right(e.PendingWord, Len(e.PendingWord) - v.FoundPos);
    }
    // A prepositional phrase opening the sentence.
    if (v.SpacePos > 0 && i == 1 && head_in(list)) return PrepositionalPhrase(e);
    // A perfect with "is": "has".
    if (v.AuxiliaryPos > 0 && e.WordClass == 3 && e.Tense == 2 && v.NegationPos == 0 &&
        holds([&] { return W(e, v.AuxiliaryPos) == "is"; })) {
        SetW(e, v.AuxiliaryPos, "has");
        SetCode(e, v.AuxiliaryPos, "88");
        Make_Past_Form(e);
        return TaggedVerb(e, "03", "pp");
    }
    // A modal at the head of the slot.
    if (v.NegationPos == 0 && v.SpacePos > 0 && head_in(kModals)) return Emit(e, "95");
    // A prepositional phrase after a different pending preposition, or after an adverbial.
    if (e.WordClass == 9 && !e.PreviousPendingWord.empty() && v.SpacePos > 0 && head_in(list) &&
        e.PreviousPendingWord != head())
        return PrepositionalPhrase(e);
    if (e.WordClass == 9 && e.PreviousWordClass == 8 && v.SpacePos > 0 && head_in(list) &&
        e.PreviousPendingWord != head())
        return PrepositionalPhrase(e);
    if (v.NegationPos == 0 && InWords<kModals>(w())) return Emit(e, "03");
    // The infinitive after a pending "to".
    if (v.NegationPos == 0 && e.WordClass == 3 && e.PendingWord == "to" && e.Tense == 0) {
        set("to " + w());
        return Emit(e, "03");
    }
    // "eivät" + a present verb: "do not".
    if (v.NegationPos > 0 && v.NegationPos == i - 2 && e.WordClass == 3 && e.PendingWord.empty() &&
        e.Tense == 0 && holds([&] { return S(e, j - 2) == "eiv\xE4t"; })) {
        SetW(e, i - 2, "do not ");
        SetCode(e, v.NegationPos, "88");
        v.NegationPos = 0;
    }
    // A negated passive: "is not".
    if (v.NegationPos > 0 && e.WordClass == 3 && e.Tense == 2 &&
        InWords<" teta tet\xE4 deta det\xE4 ">(LastChars(csw, 4))) {
        SetW(e, v.NegationPos, "is not ");
        SetCode(e, v.NegationPos, "88");
        v.NegationPos = 0;
        Make_Past_Form(e);
        return Emit(e, "03");
    }
    // "do" and "does" before a perfect: "have", "has".
    if (i > 4 && e.WordClass == 3 && e.Tense == 2) {
        if (InStr(e.TargetWords.get(i - 4), " do ") > 0)
            SetW(e, i - 4, Replace(e.TargetWords.get(i - 4), " do ", " have "));
        if (InStr(e.TargetWords.get(i - 4), " does ") > 0)
            SetW(e, i - 4, Replace(e.TargetWords.get(i - 4), " does ", " has "));
    }
    // A conditional after a negation: "would not".
    if (v.NegationPos > 0 && e.PendingWord == "would") {
        set("would not " + w());
        SetW(e, v.NegationPos, "");
        SetCode(e, v.NegationPos, "88");
        v.NegationPos = 0;
        return Emit(e, "03");
    }
    if (FirstChars(w(), 3) == "by "sv && LastChars(w(), 3) == "ing"sv) return Emit(e, "88");
    // "toimia" after a verb is the noun.
    if (LastCodeIs(e, "03") && e.WordClass == 3 && w() == "function" && csw == "toimia") {
        set("task");
        e.WordClass = 1;
        e.PluralFlag = 1;
    }
    // Genitive + an agent participle in -ma: the participle is the genitive's attribute.
    if (LastCodeIs(e, "01") && e.WordClass == 8 && LastChars(w(), 3) == " by"sv &&
        InWords<" man m\xE4n ">(LastChars(csw, 3)) && holds([&] { return Tag(e, i - 2) == "g1"sv; })) {
        set(ReplaceWords(w(), " by", ""));
        EmitCode(e, "05");
        SetTag(e, i, "g1");
        return Flow::EndsWord;
    }
    if (LastCodeIs(e, "01") && w() == "pay" && e.WordClass == 3 && !e.PreviousPendingWord.empty())
        set("cost");
    if (LastCodeIs(e, "05") && w() == "once" && holds([&] { return Tag(e, i - 2) == "Nu"sv; })) set("time");
    // Elative + "alkaen": "starting from ..."; the word itself is dropped.
    if (LastCodeIs(e, "01") && e.PreviousPendingWord == "from" && w() == "starting" &&
        csw == "alkaen" && i > 2) {
        SetW(e, i - 2, "starting " + e.TargetWords.get(i - 2));
        i -= 2;
        SetCode(e, i, "88");
        return Flow::EndsWord;
    }
    // An adjective in -sen before an adjective: the adverb.
    if (e.WordClass == 5 && LastCodeIs(e, "05") && g() == 0 && e.PendingWord.empty() &&
        LastChars(S(e, j), 3) != "sti"sv &&
        holds([&] { return (LastChars(S(e, j - 2), 3) == "sen"sv) & (LastChars(prev(), 1) != "y"sv); }))
        AssignW(e, i - 2, [&] { return prev() + "ly"; });
    // Genitive + a passive with "by".
    if (e.WordClass == 3 && LastCodeIs(e, "01") && LastChars(w(), 3) == " by"sv && e.Tense == 2 &&
        holds([&] { return Tag(e, i - 2) == "g1"sv; })) {
        Make_Past_Form(e);
        return TaggedVerb(e, "03", "pp");
    }
    // Phrase + numeral + noun: the number and the noun move in front of the phrase.
    if (e.WordClass < 3 && CodesEndIn(e, "0105") && e.PendingWord.empty() && g() == 0 && i > 4 &&
        holds([&] { return Mid(e.WordTags, i - 4, 4) == "prNu"; })) {
        e.PluralFlag = 1;
        Fix_Target_Case_And_Number(e);
        SetW(e, i - 4,
             e.TargetWords.get(i - 2) + " " + e.TargetWords.get(i) + " " + e.TargetWords.get(i - 4));
        i -= 4;
        DropCodes(e, 2);
        EmitCode(e, "88");
        attempt([&] { MidSet(e.WordTags, i, 4, "    "); });
        return Flow::EndsWord;
    }
    // A participle phrase in a sentence of three words so far.
    if (e.WordClass > 2 && e.ClassCodes == "010301" &&
        holds([&] { return Mid(e.WordTags, i - 6, 6) == "prpt  "; })) {
        Restructure_Participle_Phrase(e, v.ParticipleFired);
        if (v.ParticipleFired > 0) return Flow::EndsWord;
    }
    // Genitive + translative: the stem looked up; an adjective stem completes the word.
    if (e.WordClass == 9 && LastCodeIs(e, "01") && FirstChars(w(), 6) == "to be "sv &&
        LastChars(csw, 3) == "ksi"sv && holds([&] { return Tag(e, i - 2) == "g1"sv; })) {
        e.LookupKey = csw;
        int cut = 3;
        std::string ending;
        Look_Up_Word(e, cut, ending);
        if (e.WordFound > 0 && e.WordClass == 5) {
            i -= 1;
            return Emit(e, "88");
        }
        if (e.WordFound > 0) i -= 1;
    }
    // Genitives coordinated with "and".
    if (e.WordClass < 3 && LastCodeIs(e, "01") && g() > 0 && i > 2 &&
        holds([&] { return (LastChars(prev(), 4) == " and"sv) & (G(e, i - 2) > 0); })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        SetTag(e, i, "g1");
        return Flow::EndsWord;
    }
    // A genitive after a genitive.
    if (e.WordClass < 3 && LastCodeIs(e, "01") && g() > 0 && i > 2 &&
        holds([&] { return Tag(e, i - 2) == "g1"sv; })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, e.TargetWords.get(i - 1));
        return Flow::EndsWord;
    }
    // A number word before "aikaan" is a clock time ("Kolmen aikaan hän tuli."), as the later
    // rule of clock times has it, before the genitive number is taken for an adjective.
    if (WriteTimeOfDayAbout(e)) {
        EmitCode(e, "08");
        return Flow::EndsWord;
    }
    // A genitive adjective.
    if (e.WordClass == 5 && !LastCodeIs(e, "05") && g() > 0) {
        EmitCode(e, "05");
        SetTag(e, i, "g1");
        return Flow::EndsWord;
    }
    // A company name + "Oy:n": "... Ltd", a genitive; the company form is consumed.
    if (BeginsUpper(S(e, j)) && S(e, j + 2) == "Oy:n") {
        set(w() + " Ltd");
        MoveOn(e, 2);
        SetG(e, i, 1);
    }
    if (w() == "head" && S(e, j + 1) == "- ") set("main");
    // "with ..." + "by ...": one phrase.
    if (i > 2 && FirstChars(w(), 3) == "by "sv && holds([&] { return FirstChars(prev(), 5) == "with "sv; })) {
        e.WordClass = 9;
        Detach_Leading_Preposition(e);
        JoinIntoPrevious(e, " ");
        return Flow::EndsWord;
    }
    // A noun in brackets joins the noun before it.
    if (e.WordClass < 3 && LastCodeIs(e, "01") && i > 2 &&
        holds([&] { return (Trim(W(e, i - 1)) == "(") & (Trim(S(e, j + 1)) == ")"); })) {
        JoinIntoPrevious(e, " (");
        return Flow::EndsWord;
    }
    // "X and" + a noun before a postposition: the "and" slot is consumed.
    if (e.WordClass < 3 && LastCodeIs(e, "01") && S(e, j + 1) == " " && e.PendingWord.empty() && g() == 0 &&
        IsPostposition(e, S(e, j + 2)) && holds([&] { return EndsWith(prev(), " and"); }))
        SetCode(e, i - 2, "88");
    // Verbs that are also case forms of a noun: the third-person verb.
    if (i > 2 && e.PreviousWordClass != 5 && kRowFilter<kVerbReadings, &VerbReading::finnish>.MayHold(csw)) {
        for (const VerbReading& r : kVerbReadings) {
            if (csw == r.finnish && holds([&] { return G(e, i - 2) == 0; })) {
                set(std::string(r.english));
                e.WordClass = 3;
                e.PluralFlag = 1;
            }
        }
    }
    if (LastCodeIs(e, "01") && w() == "bait" && csw == "sy\xF6tti") {
        set("feed");
        e.WordClass = 3;
        e.Tense = 1;
    }
    // "impact on" + an ablative adjective: "seem".
    if (e.WordClass == 5 && CodesEndIn(e, "0388") && e.PendingWord == "from" &&
        InWords<" lta lt\xE4 ">(LastChars(csw, 3)) && holds([&] { return W(e, i - 4) == "impact on"; })) {
        SetW(e, i - 4, "seem");
        e.PendingWord.clear();
    }
    if (LastCodeIs(e, "01") && w() == "points" && csw == "kohteita" &&
        holds([&] { return Tag(e, i - 2) == "g1"sv; })) {
        set("base");
        e.WordClass = 1;
        e.PluralFlag = 1;
    }
    // Genitive + "... by": the agent phrase goes in front ("written by father").
    if (LastCodeIs(e, "01") && LastChars(w(), 3) == " by"sv && i > 2 &&
        holds([&] { return Tag(e, i - 2) == "g1"sv; })) {
        SetW(e, i - 2, w() + " " + e.TargetWords.get(i - 2));
        i -= 2;
        SetCode(e, i, "88");
        return Flow::EndsWord;
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_1
