// Second block, second half: word senses mended by the Finnish word and its neighbours (nousua,
// yli, muisti, laski, tammi-), infinitives closed with "to" and "will", genitives and numbers
// joined over "and", "of the" after a numeral, "is"/"are" before an -ing form of -massa, a
// trailing "is" split off, "was" and "have" agreed with the subject, negated presents made
// negated perfects, and a translative "to be ..." handed to the prepositional phrases.
#include "rules/fi_en/chain/stage_1/stage_1.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <algorithm>

namespace ombrix::stage_1 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// Resident and person words that a noun after them makes redundant ("Turku residents" + noun).
constexpr std::string_view kPersonEndings[] = {" resident", " residents", " person", " persons"};

} // namespace

Flow Word_Senses_Infinitives_And_Agreement(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const std::string& csw = e.CurrentSourceWord;
    const int j = e.SourceIndex;
    const bool base_form = csw == e.CurrentEntryKey;
    const bool nothing_held = e.PendingWord.empty() && e.HeldVerb.empty() && e.HeldPhrase.empty();

    // "nousua" after a genitive: a noun, "the rise".
    if (LastCodeIs(e, code::Noun) && w() == "rise" && csw == "nousua" &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    // An adjective in -sti after a verb is an adverb.
    if (e.WordClass == cls::Adjective && CodesEndIn(e, Seq<code::Noun, code::Verb>) &&
        LastChars(csw, 3) == "sti"sv)
        e.WordClass = cls::Adverbial;
    // "yli" after a genitive: "over the ...".
    if (LastCodeIs(e, code::Noun) && w() == "over" && csw == "yli" && i > 2 &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        AssignW(e, i - 2, [&] { return "over the " + prev(); });
        i -= 2;
        SetCode(e, i, code::Consumed);
        return Flow::Leave;
    }
    // A verb after an adverb in -sesti.
    if (e.WordClass == cls::Verb && LastCodeIs(e, code::Adjective) && e.PendingWord.empty() && e.Tense == 0 &&
        holds([&] { return LastChars(Src(e, j - 2), 5) == "sesti"sv; }))
        return Emit(e, code::Verb);
    // A capitalised genitive after a lower-case one: the earlier is consumed.
    if (e.WordClass < cls::Verb && LastCodeIs(e, code::Noun) && g() > 0 && BeginsUpper(Src(e, j)) &&
        holds([&] {
            return (LastChars(Src(e, j - 2), 3) != "sen"sv) & (Tag(e, i - 2) == tag::Genitive) &
                   BeginsLower(Src(e, j - 2));
        }))
        SetCode(e, i - 2, code::Consumed);
    if (e.WordClass < cls::Verb && LastCodeIs(e, code::Noun) && g() > 0 &&
        holds([&] { return (LastChars(prev(), 4) == " and"sv) & (Tag(e, i - 2) == tag::None); }))
        SetCode(e, i - 2, code::Consumed);
    // A verb after a modal two words back.
    if (i > 4 && LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 0 && nothing_held &&
        !e.PreviousPendingWord.empty() &&
        holds([&] { return InWords<" can cannot should ">(Tgt(e, i - 4)); }))
        return Emit(e, code::Verb);
    // The infinitive with "to": a verb in its dictionary form, which ends in -a or -\xE4, not a
    // finite form with a headword of its own ("on", "oli").
    if (j > 4 && LastCodeIs(e, code::Noun) && base_form && e.WordClass == cls::Verb && e.Tense == 0 &&
        nothing_held && !e.PreviousPendingWord.empty() && InWords<" a \xE4 ">(LastChars(LCase(e.CurrentSourceWord), 1))) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // "to be" + an adjective in -ksi.
    if (e.WordClass == cls::Adjective && LastCodeIs(e, code::Adjective) && e.PendingWord == "to be" &&
        LastChars(csw, 3) == "ksi"sv && i > 2 && holds([&] { return FirstChars(prev(), 6) == "to be "sv; })) {
        JoinIntoPrevious(e, " ");
        return Flow::Leave;
    }
    // Two genitives joined by "and".
    if (e.WordClass < cls::Verb && CodesEndIn(e, Seq<code::Noun, code::Consumed>) && g() > 0 && i > 4 &&
        holds([&] { return (Tag(e, i - 4) == tag::Genitive) & (prev() == "and"); })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 4, e.TargetWords.get(i - 4) + " and " + w());
        i -= 4;
        DropCodes(e);
        return Flow::Leave;
    }
    // A noun after an adjective in -llista: one phrase.
    if (e.WordClass < cls::Verb && LastCodeIs(e, code::Adjective) && !e.PendingWord.empty() &&
        holds([&] { return InWords<" llista llist\xE4 ">(LastChars(Src(e, j - 2), 6)); }))
        Merge(e);
    // A translative "to be ..." is a prepositional phrase.
    if (e.WordClass == cls::Other && LastCodeIs(e, code::Noun) && FirstChars(w(), 6) == "to be "sv &&
        LastChars(csw, 3) == "ksi"sv) {
        Attach_Preposition_Phrase(e, v.ParticipleFired);
        if (v.ParticipleFired > 0) return Flow::Leave;
    }
    // Resident and person words before a noun go, unless the Finnish word is one of them.
    if (i > 2 && e.WordClass < cls::Verb) {
        v.RuleFlag = holds([&] { return InWords<" ihm hen asu ">(FirstChars(Src(e, j - 2), 3)); }) ? 1 : 0;
        for (const std::string_view ending : kPersonEndings) {
            if (v.RuleFlag == 0 && EndsWith(e.TargetWords.get(i - 2), ending))
                SetTgt(e, i - 2, Replace(e.TargetWords.get(i - 2), ending, ""));
        }
        if (j > 2 && holds([&] { return LastChars(Src(e, j - 2), 6) == "lainen"sv; }))
            SetCode(e, i - 2, code::Adjective);
    }
    if (LastCodeIs(e, code::Noun) && w() == "beside" && holds([&] { return Tag(e, i - 2) == tag::Genitive; }))
        e.WordClass = cls::Phrase;
    // The progressive from -massa: "is eating".
    if (e.WordClass == cls::Adverbial && LastCodeIs(e, code::Noun) && LastChars(w(), 3) == "ing"sv &&
        InWords<" massa m\xE4ss\xE4 ">(LastChars(csw, 5)) && PositionOf(w(), ' ') == 0) {
        v.WorkText = holds([&] { return e.SubjectPlural == 0; }) ? "is " : "are ";
        set(v.WorkText + w());
    }
    // A perfect after "have".
    if (i > 2 && e.WordClass == cls::Verb && e.PendingWord.empty() && e.Tense == 0 &&
        holds([&] { return LastChars(prev(), 5) == " have"sv; }))
        e.Tense = 2;
    if (LastCodeIs(e, code::Adjective) && j > 2 && holds([&] {
            return (FirstChars(prev(), 6) == "to be "sv) & (LastChars(Src(e, j - 2), 3) == "ksi"sv);
        }))
        SetCode(e, i - 2, code::Noun);
    // "older" before a verb is a noun: "parent".
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Verb &&
        holds([&] { return prev() == "older"; })) {
        SetTgt(e, i - 2, "parent");
        SetCode(e, i - 2, code::Noun);
    }
    // A held "does" of a question before a form of "be" or a modal: English takes no "does"
    // there ("what house is big"), so it is dropped rather than written after the noun.
    if (e.WordClass > cls::ProperNoun && LastCodeIs(e, code::Noun) && InWords<" do does did ">(e.HeldVerb) &&
        InWords<" is are was were can could would should ">(w())) {
        e.HeldPhrase = "";
        e.HeldVerb = "";
    }
    // A held verb follows its noun.
    if (e.WordClass > cls::ProperNoun && LastCodeIs(e, code::Noun) && !e.HeldVerb.empty() && i > 2) {
        AssignW(e, i - 2, [&] { return prev() + " " + e.HeldVerb; });
        e.HeldPhrase = "";
        e.HeldVerb = "";
    }
    // A third-person possessive suffix after a consumed slot: a genitive attribute. After the
    // possessor pronoun the suffix agrees with ("hänen autonsa": "his car") it is the possessed noun.
    if (e.WordClass < cls::Verb && LastCodeIs(e, code::Consumed) &&
        InWords<" nsa ns\xE4 ">(LastChars(csw, 3)) && e.PendingWord.empty() &&
        !holds([&] { return InWordsLower<" h\xE4nen heid\xE4n ">(Src(e, j - 2)); })) {
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + " " + w());
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Genitive);
        return Flow::Leave;
    }
    // "muisti" without a genitive before: "remember".
    if (LastCodeIs(e, code::Noun) && w() == "memory" && csw == "muisti" &&
        holds([&] { return Tag(e, i - 2) == tag::None; })) {
        set("remember");
        e.WordClass = cls::Verb;
        e.Tense = 1;
    }
    // "kuulostaa" takes an ablative without "from".
    if (LastCodeIs(e, code::Verb) && e.PendingWord == "from" && InWords<" lta lt\xE4 ">(LastChars(csw, 3)) &&
        holds([&] { return FirstChars(Src(e, j - 2), 5) == "kuulo"sv; }))
        e.PendingWord = "";
    // "between" after a coordination: "between A and B".
    if (i > 2 && w() == "between" && holds([&] { return InStr(prev(), " and ") > 0; })) {
        AssignW(e, i - 2, [&] { return "between " + prev(); });
        i -= 2;
        return Flow::Leave;
    }
    // A singular subject: "has". After "I", "you", "we" or "they" the perfect keeps "have"
    // whatever the number says ("Minä olen ollut täällä." is "I have been here.").
    if (e.SubjectPlural == 0 && FirstChars(w(), 5) == "have "sv && !PluralVerbSubjectBefore(e, i, 0))
        set(Replace(w(), "have ", "has "));
    if (LastCodeIs(e, code::Noun) && e.PendingWord == "as" &&
        holds([&] { return InWords<" nsa ns\xE4 ">(LastChars(Src(e, j - 2), 3)); }))
        SetCode(e, i - 2, code::Consumed);
    // A trailing "is" becomes a word of its own; the rest of the slot is a pronoun.
    if (LastChars(w(), 3) == " is"sv) {
        set(Left(w(), Len(w()) - 3));
        ++i;
        set(" ");
        ++i;
        set("is");
        e.WordClass = cls::Auxiliary;
        EmitCode(e, code::Pronoun);
    }
    // "tammi-": January, and "tammi- ja helmikuussa" as one phrase.
    if (LowerCaseIs(w(), "oak") && Src(e, j + 1) == "- ") {
        set("january");
        if (Src(e, j + 2) == "ja") {
            set(w() + " and");
            MoveOn(e, 2);
            SetG(e, i, 1);
        }
    }
    if (LowerCaseIs(FirstChars(w(), 4), "oak ") && InStr(csw, "-") > 0) set(Replace(w(), "oak", "january"));
    // A span of years: "from ... to the year".
    if (i > 2 && w() == "for years" && holds([&] { return FirstChars(prev(), 5) == "from "sv; }))
        set("to the year");
    // A pending subject pronoun before a past verb (once: not after the same pronoun).
    if (e.WordClass == cls::Verb && e.Tense > 0 && !e.PendingWord.empty() &&
        InWords<" i you we they he she it ">(e.PendingWord)) {
        Make_Past_Form(e);
        if (!PendingPronounWritten(e)) set(e.PendingWord + " " + w());
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::SimplePast);
        return Flow::Leave;
    }
    // "laski" after a punctuation mark: "calculate".
    if (i > 2 && w() == "dropped" && holds([&] { return Src(e, e.SourceIndex - 1) != " "; })) {
        set("calculate");
        e.WordClass = cls::Verb;
        e.Tense = 1;
    }
    if (e.WordClass == cls::Verb && CodesEndIn(e, Seq<code::Verb, code::Consumed>) && base_form &&
        holds([&] { return InStr(prev(), "of the") > 0; })) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // "will" after an -minen noun with "of the".
    if (i > 2 && e.WordClass == cls::Verb && base_form && holds([&] {
            return (InStr(prev(), "of the") > 0) & (LastChars(Src(e, e.SourceIndex - 2), 5) == "minen"sv);
        })) {
        set("will " + w());
        return Emit(e, code::Verb);
    }
    // A verb after a numeral: "of the".
    if (i > 2 && e.WordClass == cls::Verb && base_form &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " of the ");
        SetCode(e, i, code::Consumed);
        return Flow::Leave;
    }
    if (LastCodeIs(e, code::Verb) && FirstChars(w(), 8) == "to have "sv && LastChars(csw, 1) == "n"sv) {
        set(Replace(w(), "to have ", ""));
        e.WordClass = cls::Adjective;
        SetG(e, i, 1);
    }
    // A numeral and a plural elative: "of the".
    if (e.WordClass < cls::Verb && LastCodeIs(e, code::Adjective) && e.PendingWord == "from" &&
        e.PluralFlag > 0 && i > 2 && holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " of the ");
        SetCode(e, i, code::Consumed);
        return Flow::Leave;
    }
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb &&
        holds([&] { return prev() == "does not support"; }))
        SetTgt(e, i - 2, "is not worth");
    // Two numbers joined by "and".
    if (e.WordClass == cls::Adjective && CodesEndIn(e, Seq<code::Adjective, code::Consumed>) &&
        IsNumberWord(e, w()) && e.PendingWord.empty() && g() == 0 && i > 4 &&
        holds([&] { return (Tag(e, i - 4) == tag::Numeral) & (prev() == "and"); })) {
        SetTgt(e, i - 4, e.TargetWords.get(i - 4) + " and " + w());
        i -= 4;
        DropCodes(e);
        return Flow::Leave;
    }
    // A noun between a verb and the current word takes "the"; an amount of a mass noun none, nor
    // a name or a language ("He speaks English well."), which is as complete a phrase, nor a word
    // without a letter (the "?" of characters the code page lacks), which is no noun.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) &&
        !CodesEndIn(e, Seq<code::Noun, code::Verb, code::Noun>) && i > 2) {
        if (e.WordClass > cls::Verb && e.WordClass != cls::Phrase && e.PreviousPendingWord.empty() &&
            PositionOf(prev(), ' ') == 0 &&
            holds([&] { return !MassAmount(Src(e, j - 2), e.PreviousEntryKey, prev()); })) {
            if (BeginsLower(prev()) && std::any_of(prev().begin(), prev().end(), IsLetter1252))
                SetTgt(e, i - 2, "the " + prev());
            else
                SetCode(e, i - 2, code::Consumed);
        }
        if (FirstChars(prev(), 4) == "the "sv) SetCode(e, i - 2, code::Consumed);
    }
    // "was" with a plural subject.
    if (i > 2) {
        if (e.PreviousWordClass < cls::Verb && e.SubjectPlural > 0 && FirstChars(w(), 4) == "was "sv)
            set(Replace(w(), "was ", "were "));
        // and "on" after a subject in the singular that English makes plural ("moni koulu on")
        if (e.PreviousWordClass < cls::Verb && e.SubjectPlural > 0 && w() == "is" && Src(e, j) == "on")
            set("are");
        if (FirstChars(w(), 4) == "was "sv && InStr(prev(), " and ") > 0) set(Replace(w(), "was ", "were "));
    }
    // A negated present before a perfect: "have not".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord.empty() && g() == 0) {
        if (prev() == "not" && holds([&] { return Src(e, e.SourceIndex - 2) == "eiv\xE4t"; })) {
            SetTgt(e, i - 2, "have not");
            SetCode(e, i - 2, code::Consumed);
            v.NegationPos = 0;
        }
        std::string p = prev();
        p = Replace(p, " don't", " have not");
        p = Replace(p, " doesn't", " has not");
        p = Replace(p, " do not", " have not");
        p = Replace(p, " does not", " has not");
        SetTgt(e, i - 2, p);
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_1
