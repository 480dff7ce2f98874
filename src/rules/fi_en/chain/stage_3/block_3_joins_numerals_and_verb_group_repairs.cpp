// Third block: joins of the current word into earlier slots (a pending preposition that already
// heads an earlier phrase, genitives with "'s", a word in brackets, "about" or a numeral before a
// number), numeral tags, participle phrases, verb-group repairs ("should have", "does", " is"
// after a question word, "to" after "was"/"were", "is" before a passive participle), words that
// end with a fixed code, word senses keyed on the English and the Finnish word, and the "there is
// no" phrase before a noun.
#include "rules/fi_en/chain/stage_3/stage_3.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_3 {

using namespace std::literals;

namespace {

using namespace fien_rules;

constexpr WordList kQuestionWords = " what where when why how ";
/// The English of the units of time that a length of time is counted in.
constexpr WordList kTimeUnits =
    " decade decades year years month months week weeks day days hour hours minute minutes second seconds ";
/// The last letters of an active past participle ("sanonut", "tehneet").
constexpr WordList kPerfectParticipleEndings = " nut nyt lut lyt rut ryt sut syt eet ";

/// Whether the Finnish word is spelt as an active past participle: one of its endings after a
/// stem ("ollut", "sanonut"; not "nyt", now).
bool PerfectParticiple(std::string_view word) {
    return word.size() > 4 && InWords<kPerfectParticipleEndings>(LastChars(word, 3));
}

} // namespace

Flow Joins_Numerals_And_Verb_Group_Repairs(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto j = [&] { return e.SourceIndex; };
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto tag_before = [&](std::string_view tag) { return holds([&] { return Tag(e, i - 2) == tag; }); };
    const std::string& csw = e.CurrentSourceWord;
    const std::string& key = e.CurrentEntryKey;

    // A question word before "on": "what is"; the verb is consumed, and so is a "do"/"does" that
    // the question's first word took. (The same test i > 2 as the last rules of the block before.)
    // Before a participle "on" makes a perfect ("Mit\xE4 h\xE4n on sanonut?"): the question order
    // of the first stage writes "has he said" at the verb's arrival.
    if (i > 2 && holds([&] { return InWordsLower<kQuestionWords>(prev()); }) && Src(e, j() + 2) == "on" &&
        !PerfectParticiple(Src(e, j() + 4))) {
        SetTgt(e, i - 2, prev() + " is");
        SetSrc(e, j() + 2, "");
        if (LastChars(e.TargetWords.get(1), 3) == " do"sv)
            SetTgt(e, 1, ReplaceWords(e.TargetWords.get(1), " do", ""));
        if (LastChars(e.TargetWords.get(1), 5) == " does"sv)
            SetTgt(e, 1, ReplaceWords(e.TargetWords.get(1), " does", ""));
    }
    // A number in the source before an adjective: the slot before is a numeral.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return (Val(Src(e, j() - 2)) > 0) & (Tag(e, i - 2) == tag::None); }))
        SetTag(e, i - 2, tag::Numeral);
    // The pending preposition already heads the phrase two slots back: the three slots join.
    if (CodesEndIn(e, Seq<code::Adjective, code::Noun>) && e.WordClass < cls::Verb &&
        !e.PendingWord.empty()) {
        v.ScratchValue = Len(e.PendingWord) + 1;
        if (holds([&] {
                return (G(e, i - 2) > 0) & (Left(Tgt(e, i - 4), v.ScratchValue) == e.PendingWord + " ");
            })) {
            Fix_Target_Case_And_Number(e);
            const int k = i - 4;
            if (k >= 1) {
                SetTgt(e, k, Tgt(e, k) + " " + prev() + " " + w());
                DropCodes(e, 2);
                EmitCode(e, code::Noun);
                i = k;
            }
            return Leave();
        }
    }
    // An adverb in -sti before a word with its preposition is consumed.
    if (!LastCodeIs(e, code::Verb) && e.WordClass != cls::Verb && !e.PendingWord.empty() &&
        holds([&] { return LastChars(Src(e, j() - 2), 3) == "sti"sv; }))
        SetCode(e, i - 2, code::Consumed);
    // "ilmaista" after a numeral: "free".
    if (LastCodeIs(e, code::Adjective) && tag_before(tag::Numeral) && csw == "ilmaista") {
        set("free");
        e.WordClass = cls::Adjective;
    }
    // A number before "prosentin": "per cent", the genitive of a noun; "prosentin" is consumed.
    if (EndsInDigit(csw) && Src(e, j() + 2) == "prosentin") {
        MoveOn(e, 2);
        set(w() + " per cent");
        SetG(e, i, 1);
        e.WordClass = cls::Noun;
    }
    // A noun after a noun, an auxiliary and a verb: a participle phrase?
    if (CodesEndIn(e, Seq<code::Noun, code::Auxiliary, code::Verb>) && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && g() == 0) {
        Restructure_Participle_Phrase(e, v.FiredFlag);
        if (v.FiredFlag > 0) return Leave();
    }
    // A genitive after "to have" and a consumed slot: a participle phrase?
    if (CodesEndIn(e, Seq<code::Verb, code::Noun, code::Consumed>) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return FirstChars(prev(), 8) == "to have "sv; })) {
        Restructure_Participle_Phrase(e, v.FiredFlag);
        if (v.FiredFlag > 0) return Leave();
    }
    // "amount" after an untagged adjective is a noun.
    if (LastCodeIs(e, code::Adjective) && w() == "amount" && tag_before(tag::None))
        return Emit(e, code::Noun);
    // "sitten" after a length of time is "ago" ("kolme vuotta sitten": three years ago).
    if (i > 2 && w() == "then" && Src(e, j()) == "sitten" && holds([&] {
            const std::string& before = prev();
            const size_t blank = before.rfind(' ');
            return InWords<kTimeUnits>(blank == std::string::npos
                                           ? std::string_view(before)
                                           : std::string_view(before).substr(blank + 1));
        }))
        set("ago");
    // An adverbial after a noun is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adverbial) return Emit(e, code::Consumed);
    // An adjective after a consumed slot, a numeral when it is a number.
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Adjective && e.PendingWord.empty() && g() == 0) {
        if (Val(w()) > 0 || IsNumberWord(e, w())) SetTag(e, i, tag::Numeral);
        return Emit(e, code::Adjective);
    }
    // A genitive adjective after the genitive of the previous word's own noun: "X's Y".
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && g() > 0 && e.SubjectPlural == 0 &&
        holds([&] {
            return (Tag(e, i - 2) == tag::Genitive) & (e.PreviousEntryKey + "n" == LCase(Src(e, j() - 2)));
        })) {
        JoinIntoPrevious(e, "'s ");
        SetCode(e, i, code::Adjective);
        return Leave();
    }
    // An adverb in -sti after a verb.
    if (LastCodeIs(e, code::Verb) && e.WordClass == cls::Adjective && LastChars(Src(e, j()), 3) == "sti"sv)
        return Emit(e, code::Adjective);
    if (w() == "about") return Emit(e, code::Consumed);
    if (i > 2) {
        // "held" before a verb: "should have" and the participle.
        if (e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty() && prev() == "held") {
            SetTgt(e, i - 2, "should have");
            e.Tense = 2;
            Make_Past_Form(e);
            return Emit(e, code::Verb);
        }
        // "yrityksiä" after a genitive: companies.
        if (w() == "attempts" && Src(e, j()) == "yrityksi\xE4" && Tag(e, i - 2) == tag::Genitive) {
            set("company");
            e.WordClass = cls::Noun;
            e.PluralFlag = 1;
        }
        // A number word two slots back is a numeral.
        if (Tag(e, i - 2) == tag::None && IsNumberWord(e, prev())) SetTag(e, i - 2, tag::Numeral);
        // A genitive in -ksen: "'s".
        if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Noun && key + "n" == csw &&
            holds([&] { return LastChars(Src(e, j() - 2), 4) == "ksen"sv; })) {
            set(w() + "'s");
            EmitCode(e, code::Noun);
            SetTag(e, i, tag::Genitive);
            return Leave();
        }
        // "about" and a number word: one numeral.
        if (prev() == "about" && IsNumberWord(e, w())) {
            JoinIntoPrevious(e, " ");
            SetCode(e, i, code::Adjective);
            SetTag(e, i, tag::Numeral);
            return Leave();
        }
        if (e.WordClass == cls::Verb && key == csw && LowerCaseIs(prev(), "from others"))
            SetTgt(e, i - 2, "remember");
        // An infinitive after "was"/"were": "to".
        if (LastCodeIs(e, code::Auxiliary) && e.WordClass == cls::Verb && e.Tense == 0 &&
            e.PendingWord.empty() && key == csw && InWords<" was were ">(prev())) {
            set("to " + w());
            return Emit(e, code::Verb);
        }
        // A noun after a participle of "olla" takes the participle's slot and goes on there. Only
        // where the source has a word before: at the first source word the read would fail and
        // the word would go over the slot before it.
        if (e.WordClass < cls::Verb && j() > 2 && InWords<" oleva olevan olevia ">(Src(e, j() - 2))) {
            i -= 2;
            SetTgt(e, i, e.TargetWords.get(i + 2));
            DropCodes(e);
        }
        // A genitive mark without the genitive tag goes.
        if (holds([&] { return (G(e, i - 2) > 0) & (Tag(e, i - 2) != tag::Genitive); })) SetG(e, i - 2, 0);
        // " people" off a phrase before a long word.
        if (Len(w()) > 10 && e.WordClass < cls::Verb && holds([&] {
                return (FirstChars(Src(e, j() - 2), 3) != "ihm"sv) & (LastChars(prev(), 7) == " people"sv);
            }))
            AssignW(e, i - 2, [&] { return Replace(prev(), " people", ""); });
        if (e.WordClass < cls::Verb && e.PluralFlag == 0 && holds([&] { return prev() == "do"; }))
            SetTgt(e, i - 2, "does");
        if (w() == "then" && Src(e, j()) == "sitten" && e.PreviousWordClass < cls::Verb &&
            e.PreviousPendingWord == "to")
            set("since");
        if (w() == "tell" && Src(e, j()) == "kertovat") return Emit(e, code::Verb);
        if (w() == "refering" && Src(e, j()) == "vedoten" && e.PreviousWordClass < cls::Verb &&
            e.PreviousPendingWord == "to")
            e.WordClass = cls::Noun;
        // "former" + "to be more": "to be even more"; "former" goes.
        if (FirstChars(w(), 11) == "to be more "sv && holds([&] { return prev() == "former"; })) {
            set(Replace(w(), "to be more ", "to be even more "));
            SetTgt(e, i - 2, "");
            SetCode(e, i - 2, code::Consumed);
        }
    }
    // A plain verb, not in its dictionary form, is complete.
    if (!HasCode(e, code::Negation) && e.WordClass == cls::Verb && e.IngFlag == 0 && e.Tense == 0 &&
        e.PendingWord.empty() && key != csw)
        return Emit(e, code::Verb);
    if (LastCodeIs(e, code::Adjective) && w() == "mental" && Src(e, j()) == "hengen") {
        set("person");
        e.WordClass = cls::Noun;
    }
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PendingWord == "from" &&
        e.PreviousPendingWord == "of")
        e.PendingWord = "of";
    // The pending preposition heads the prepositional phrase before a genitive: the noun joins
    // the genitive.
    if (CodesEndIn(e, Seq<code::Noun, code::Noun>) && e.WordClass < cls::Verb && !e.PendingWord.empty()) {
        v.ScratchValue = Len(e.PendingWord) + 1;
        if (holds([&] {
                return (Mid(e.WordTags, i - 4, 4) == Seq<tag::Prepositional, tag::Genitive>)&(
                    Left(Tgt(e, i - 4), v.ScratchValue) == e.PendingWord + " ");
            })) {
            Fix_Target_Case_And_Number(e);
            JoinIntoPrevious(e, " ");
            SetCode(e, i, code::Consumed);
            return Leave();
        }
    }
    // A noun in its dictionary form after a verb and an adjective: "the" before the adjective.
    if (CodesEndIn(e, Seq<code::Verb, code::Adjective>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        key == csw && holds([&] { return LastChars(Src(e, j() - 2), 3) != "sti"sv; }))
        AssignW(e, i - 2, [&] { return "the " + prev(); });
    // A passive perfect after a singular noun: "is" and the participle.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord == "is" &&
        e.SubjectPlural == 0) {
        Make_Past_Form(e);
        set("is " + w());
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    // A word in brackets joins the noun before, brackets and all.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return Tgt(e, i - 1) == " ("; }) && Src(e, j() + 1) == ") ") {
        Fix_Target_Case_And_Number(e);
        TakeIntoSlot(e, i - 2, prev() + " (" + w() + ") ");
        SetSrc(e, j() + 1, " ");
        return Leave();
    }
    if (LastCodeIs(e, code::Noun) && w() == "in other words" && tag_before(tag::Genitive))
        return Emit(e, code::Consumed);
    if (i > 2 && w() == "in other words" && Tgt(e, i - 1) != " ") return Emit(e, code::Consumed);
    // A number after a numeral: one numeral.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && e.PendingWord.empty() &&
        g() == 0 && tag_before(tag::Numeral)) {
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    // A present participle in -va after a genitive.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective &&
        InWords<" va v\xE4 ">(LastChars(csw, 2)) && tag_before(tag::Genitive))
        return Emit(e, code::Adjective);
    // "to be" after a capitalised genitive after a verb: the genitive is consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && StartsWith(w(), "to be ") &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & BeginsUpper(prev()); }))
        SetCode(e, i - 2, code::Consumed);
    if (e.WordClass == cls::Adjective && InWords<" vaa v\xE4\xE4 ">(LastChars(csw, 3)))
        return Emit(e, code::Adjective);
    // "vastaisia" after a genitive: "against".
    if (LastCodeIs(e, code::Noun) && w() == "opposition" && key == "vastaisia" && tag_before(tag::Genitive)) {
        set("against");
        e.WordClass = cls::Phrase;
    }
    // A verb phrase ending in " by": a participle with its agent.
    if (!HasCode(e, code::Negation) && e.WordClass == cls::Verb && LastChars(w(), 3) == " by"sv &&
        e.Tense == 0 && e.PendingWord.empty()) {
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    if (w() == "man") e.Possessive = "his";
    // A preposition heading a phrase in lower case.
    v.BlankPos = PositionOf(w(), ' ');
    if (v.BlankPos > 0 && e.WordClass == cls::Other &&
        IsCasePreposition(e, LCase(Left(w(), v.BlankPos - 1)))) {
        std::string lowered = w();
        lowered[0] = LCaseChar(lowered[0]);
        set(std::move(lowered));
    }
    if (w() == "and") return Emit(e, code::Consumed);
    if (w() == "left unpaid") return Emit(e, code::Consumed);
    if (InWords<" is are am was were ">(w())) e.WordClass = cls::Auxiliary;
    // A noun + "ei ole" before punctuation: "there is no" + noun (the repairs turn " nx " into " no ").
    if (LastCodeIs(e, code::Noun) && w() == "is not" && Src(e, j() + 1) != " " && tag_before(tag::None)) {
        TakeIntoSlot(e, i - 2, "there is nx " + prev());
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_3
