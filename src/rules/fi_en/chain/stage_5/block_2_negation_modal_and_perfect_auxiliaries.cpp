// Second block: the sentence's negation word taken into a modal or "be" that follows it ("could
// not", "has not"); modals and the base-form verb after them completed; perfect and passive
// auxiliaries ("is" -> "has", "has been") joined with the participle into one slot; the third
// person of a singular verb; slots marked consumed; a few glosses ("towards", "as a result of",
// "amount", "to" before a base-form verb, "the" after a "to be ...ing" phrase).
#include "rules/fi_en/chain/stage_5/stage_5.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_5 {

using namespace std::literals;

namespace {

using namespace fien_rules;

constexpr WordList kModals = " can could would should must cannot ";

/// A form of "be" before a participle and the auxiliary of the perfect and of the passive.
struct PerfectAuxiliary {
    std::string_view be;
    std::string_view perfect;
    std::string_view passive;
};
constexpr PerfectAuxiliary kPerfectAuxiliaries[] = {
    {"is", "has", "has been"},
    {"are", "have", "have been"},
    {"was", "had", "had been"},
    {"were", "had", "had been"},
};

/// A form of "be" at the head or the end of a slot, and what a perfect makes of it.
struct BeInSlot {
    std::string_view be;
    std::string_view have;
    bool at_head; // "is ..." rather than "... was"
};
constexpr BeInSlot kBeInSlot[] = {
    {"is ", "has ", true},
    {"are ", "have ", true},
    {" was", " had", false},
    {" were", " had", false},
};

/// The sentence's auxiliary, when a perfect follows it, as "has", "have" or "had".
struct AuxiliaryToHave {
    std::string_view be;
    std::string_view have;
};
constexpr AuxiliaryToHave kAuxiliaryToHave[] = {
    {" is ", "has"},
    {" are am ", "have"},
    {" was were ", "had"},
};

} // namespace

Flow Negation_Modal_And_Perfect_Auxiliaries(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto j = [&] { return e.SourceIndex; };
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const std::string& cw = e.CurrentSourceWord;
    const std::string& key = e.CurrentEntryKey;

    v.CodePosition = FirstCode(e, code::Negation);
    // The negation word before "be": "has not" / "have not"; the negation slot is consumed.
    if (v.CodePosition > 0 && w() == "be") {
        set(e.SubjectPlural > 0 ? "have not" : "has not");
        SetTgt(e, v.CodePosition, "");
        SetCode(e, v.CodePosition, code::Consumed);
        return Emit(e, code::Auxiliary);
    }
    // The negation word before a modal: "could not". The emptied negation slot is consumed too,
    // or a later verb would take it up again and get a second negation.
    if (v.CodePosition > 0 && InWords<kModals>(w())) {
        SetTgt(e, v.CodePosition, "");
        SetCode(e, v.CodePosition, code::Consumed);
        set(w() + " not");
        return Emit(e, code::Auxiliary);
    }
    if (!HasCode(e, code::Negation) && InWords<kModals>(w())) return Emit(e, code::Auxiliary);
    // A verb in its dictionary form after a modal, one or two words back: the verb group is done.
    if (i > 2 && e.WordClass == cls::Verb && Src(e, j()) == key && e.HeldPhrase.empty() &&
        InWords<kModals>(Tgt(e, i - 2)))
        return Emit(e, code::Verb);
    if (i > 4 && e.WordClass == cls::Verb && Src(e, j()) == key && e.HeldPhrase.empty() &&
        InWords<kModals>(Tgt(e, i - 4)))
        return Emit(e, code::Verb);
    // An adjective after a noun: a present participle in -va is complete; otherwise the noun is
    // consumed and a comma stands before the adjective.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective) {
        if (e.PendingWord.empty() && g() == 0 && InWords<" va v\xE4 ">(LastChars(key, 2))) {
            EmitCode(e, code::Adjective);
            SetTag(e, i, tag::MovedPreposition);
            return Leave();
        }
        if (holds([&] { return e.PreviousPendingWord.empty() & (G(e, i - 2) == 0); })) {
            SetCode(e, i - 2, code::Consumed);
            SetTgt(e, i - 1, ", ");
        }
    }
    if (LastCodeIs(e, code::Noun) && w() == "towards" && Src(e, j()) == "kohden") e.WordClass = cls::Phrase;
    // Genitive + "johdosta": "as a result of".
    if (LastCodeIs(e, code::Noun) && w() == "from the leadership" && Src(e, j()) == "johdosta" &&
        holds([&] { return G(e, i - 2) > 0; })) {
        set("as a result of");
        e.WordClass = cls::Phrase;
    }
    // A verb after a consumed slot: an inflected one is complete, a dictionary form takes "to".
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && cw != key &&
        !HasCode(e, code::Negation) && e.HeldPhrase.empty() && e.Tense == 0 && e.PendingWord.empty() &&
        e.PluralFlag == 0)
        return Emit(e, code::Verb);
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && cw == key &&
        !HasCode(e, code::Negation) && e.HeldPhrase.empty() && e.Tense == 0 && e.PendingWord.empty())
        return Infinitive(e);
    // "them" before a noun is the possessive (the marker form the final repairs make "their");
    // "amount" before a plural takes "of".
    if (i > 2 && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0) {
        if (Tgt(e, i - 1) == " " && Tgt(e, i - 2) == "them") SetTgt(e, i - 2, "thier");
        if (LastChars(Tgt(e, i - 2), 7) == " amount"sv && e.PluralFlag > 0)
            SetTgt(e, i - 2, Tgt(e, i - 2) + " of");
    }
    // "tukea" after a genitive: the noun "support".
    if (LastCodeIs(e, code::Noun) && w() == "support" && e.WordClass == cls::Verb &&
        holds([&] { return G(e, i - 2) > 0; }))
        e.WordClass = cls::ProperNoun;
    // The auxiliary just before a perfect or passive verb: "has read", "has been read" in its slot.
    if (i > 2 && !HasCode(e, code::Negation) && LastCodeIs(e, code::Auxiliary) && e.WordClass == cls::Verb &&
        (e.Tense == 2 || e.Tense == 3)) {
        for (const PerfectAuxiliary& a : kPerfectAuxiliaries)
            if (Tgt(e, i - 2) == a.be) SetTgt(e, i - 2, std::string(e.Tense == 2 ? a.perfect : a.passive));
        Make_Past_Form(e);
        SetTgt(e, i - 2, Tgt(e, i - 2) + " " + w());
        i -= 2;
        SetCode(e, i, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    // A perfect after a slot that begins or ends with a form of "be": the form becomes "have".
    if (!HasCode(e, code::Negation) && !HasCode(e, code::Auxiliary) && i > 2 && e.WordClass == cls::Verb &&
        e.Tense == 2 && holds([&] { return Src(e, j() - 1) == " "; })) {
        for (const BeInSlot& b : kBeInSlot) {
            const std::string& slot = Tgt(e, i - 2);
            const bool found =
                b.at_head ? FirstChars(slot, b.be.size()) == b.be : LastChars(slot, b.be.size()) == b.be;
            if (found) SetTgt(e, i - 2, ReplaceWords(slot, b.be, b.have));
        }
    }
    // A singular verb in its dictionary form before punctuation: the third person.
    if (!HasCode(e, code::Negation) && LastCodeIs(e, code::Noun) && e.SubjectPlural == 0 &&
        e.WordClass == cls::Verb && cw == key && Src(e, j() + 1) != " ") {
        e.PluralFlag = 1;
        Make_Plural_Form(e);
        return Emit(e, code::Verb);
    }
    // A number before a phrase of class 81 is a noun.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Phrase &&
        holds([&] { return Val(Src(e, j() - 2)) > 0; }))
        SetCode(e, i - 2, code::Noun);
    // A perfect after a sentence's consumed first word with a pending word: that word is a phrase.
    if (e.ClassCodes == code::Consumed && e.WordClass == cls::Verb && e.Tense > 1 &&
        !e.PreviousPendingWord.empty()) {
        SetTag(e, 1, tag::Prepositional);
        e.ClassCodes = code::Noun;
    }
    // A noun after a genitive, before "ja"/"tai": complete.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty() &&
        holds([&] { return (G(e, i - 2) > 0) & InWords<" ja tai ">(Src(e, j() + 2)); })) {
        Fix_Target_Case_And_Number(e);
        return Emit(e, code::Noun);
    }
    // "... persons" before a noun loses "persons".
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return LastChars(Tgt(e, i - 2), 8) == " persons"sv; }))
        AssignW(e, i - 2, [&] { return Replace(Tgt(e, i - 2), " persons", ""); });
    // A perfect in -tta/-ttä: the participle is an adjective.
    if (e.WordClass == cls::Verb && e.Tense == 2 && InWords<" tta tt\xE4 ">(LastChars(cw, 3))) {
        Make_Past_Form(e);
        e.Tense = 0;
        e.WordClass = cls::Adjective;
    }
    // "... does not": the negation gets a word slot of its own.
    if (LastChars(w(), 9) == " does not"sv)
        return SplitInTwo(e, Left(w(), Len(w()) - 9), "does not", Seq<code::Consumed, code::Negation>);
    // A word after a quotation mark: the quoted word is consumed.
    if (i > 2 && Trim(Tgt(e, i - 1)) == "\"") SetCode(e, i - 2, code::Consumed);
    // The auxiliary before a perfect, with a negation in the sentence: "has", the participle.
    if (LastCodeIs(e, code::Auxiliary) && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord.empty() &&
        g() == 0) {
        if (holds([&] { return Tgt(e, i - 2) == "is"; })) SetTgt(e, i - 2, "has");
        if (holds([&] { return Tgt(e, i - 2) == "are"; })) SetTgt(e, i - 2, "have");
        Make_Past_Form(e);
        EmitCode(e, code::Verb);
        SetCode(e, i - 2, code::Consumed);
        return Leave();
    }
    v.CodePosition = FirstCode(e, code::Auxiliary);
    // The sentence's auxiliary before a perfect or passive: "has", "have", "had" (with "been" for
    // a passive, except before "become").
    if (v.CodePosition > 0 && e.WordClass == cls::Verb && e.Tense > 1 && e.PendingWord.empty() && g() == 0 &&
        !HasCode(e, code::Negation)) {
        const int p = v.CodePosition;
        for (const AuxiliaryToHave& a : kAuxiliaryToHave)
            if (InList(a.be, Tgt(e, p))) SetTgt(e, p, std::string(a.have));
        if (e.Tense == 3 && InWords<" has have had ">(Tgt(e, p)) && FirstChars(w(), 7) != "become "sv)
            SetTgt(e, p, Tgt(e, p) + " been");
        Make_Past_Form(e);
        EmitCode(e, code::Verb);
        SetCode(e, i - 2, code::Consumed);
        return Leave();
    }
    // A noun after a verb, with a pending word: the verb is consumed.
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && !e.PendingWord.empty())
        SetCode(e, i - 2, code::Consumed);
    // Preposition phrase, genitive participle in -va, noun before a postposition: the genitive is
    // the participle.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb && g() > 0 &&
        IsPostposition(e, Src(e, j() + 2)) && holds([&] {
            return (
                Mid(e.WordTags, i - 4, 4) ==
                Seq<tag::Prepositional, tag::Genitive>)&InWords<" va v\xE4 ">(LastChars(e.PreviousEntryKey,
                                                                                        2));
        })) {
        SetTag(e, i - 2, tag::MovedPreposition);
        SetG(e, i - 2, 0);
    }
    // The same preposition as the word before: the current word joins the adjective's slot.
    if (i > 2 && CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb &&
        !e.PendingWord.empty() && e.PreviousPendingWord == e.PendingWord) {
        Fix_Target_Case_And_Number(e);
        Join(e);
        SetCode(e, i - 2, code::Consumed);
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // An adjective after punctuation: the word before is consumed.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb &&
        holds([&] { return Tgt(e, i - 1) != " "; }))
        SetCode(e, i - 2, code::Consumed);
    if (w() == "judge" && BeginsUpper(Src(e, j() + 2))) Handle_Proper_Name(e);
    // A noun after an opening bracket joins the slot before with the bracket.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty() &&
        holds([&] { return Trim(Tgt(e, i - 1)) == "("; })) {
        Fix_Target_Case_And_Number(e);
        Join(e);
        return Leave();
    }
    // A genitive numeral is tagged as a genitive.
    if (LastCodeIs(e, code::Noun) &&
        holds([&] { return (Tag(e, i - 2) == tag::Numeral) & (G(e, i - 2) > 0); }))
        SetTag(e, i - 2, tag::Genitive);
    // Genitive + "määrä" read as a verb: "amount".
    if (LastCodeIs(e, code::Noun) && w() == "is ordering" &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        set("amount");
        e.WordClass = cls::Noun;
    }
    // A genitive noun after a "to be ...ing" phrase: "the".
    if (LastCodeIs(e, code::Other) && e.WordClass < cls::Verb && g() > 0 && holds([&] {
            return (FirstChars(Tgt(e, i - 2), 6) == "to be "sv) & (LastChars(Tgt(e, i - 2), 3) == "ing"sv);
        }))
        set("the " + w());
    return Flow::GoOn;
}

} // namespace ombrix::stage_5
