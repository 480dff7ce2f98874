// Second block: the sentence's negation word taken into a modal or "be" that follows it ("could
// not", "has not"); modals and the base-form verb after them completed; perfect and passive
// auxiliaries ("is" -> "has", "has been") joined with the participle into one slot; the third
// person of a singular verb; slots marked consumed; a few glosses ("towards", "as a result of",
// "amount", "to" before a base-form verb, "the" after a "to be ...ing" phrase).
#include "rules/fi_en/chain/stage_5/stage_5.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"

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
    const auto set = [&](std::string text) { SetW(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const std::string& cw = e.CurrentSourceWord;
    const std::string& key = e.CurrentEntryKey;

    v.CodePosition = FirstCode(e, "78");
    // The negation word before "be": "has not" / "have not"; the negation slot is consumed.
    if (v.CodePosition > 0 && w() == "be") {
        set(e.SubjectPlural > 0 ? "have not" : "has not");
        SetW(e, v.CodePosition, "");
        SetCode(e, v.CodePosition, "88");
        return Emit(e, "95");
    }
    // The negation word before a modal: "could not". The emptied negation slot is consumed too,
    // or a later verb would take it up again and get a second negation.
    if (v.CodePosition > 0 && InWords<kModals>(w())) {
        SetW(e, v.CodePosition, "");
        SetCode(e, v.CodePosition, "88");
        set(w() + " not");
        return Emit(e, "95");
    }
    if (!HasCode(e, "78") && InWords<kModals>(w())) return Emit(e, "95");
    // A verb in its dictionary form after a modal, one or two words back: the verb group is done.
    if (i > 2 && e.WordClass == 3 && S(e, j()) == key && e.HeldPhrase.empty() && InWords<kModals>(W(e, i - 2)))
        return Emit(e, "03");
    if (i > 4 && e.WordClass == 3 && S(e, j()) == key && e.HeldPhrase.empty() && InWords<kModals>(W(e, i - 4)))
        return Emit(e, "03");
    // An adjective after a noun: a present participle in -va is complete; otherwise the noun is
    // consumed and a comma stands before the adjective.
    if (LastCodeIs(e, "01") && e.WordClass == 5) {
        if (e.PendingWord.empty() && g() == 0 && InWords<" va v\xE4 ">(LastChars(key, 2))) {
            EmitCode(e, "05");
            SetTag(e, i, "va");
            return Leave();
        }
        if (holds([&] { return e.PreviousPendingWord.empty() & (G(e, i - 2) == 0); })) {
            SetCode(e, i - 2, "88");
            SetW(e, i - 1, ", ");
        }
    }
    if (LastCodeIs(e, "01") && w() == "towards" && S(e, j()) == "kohden") e.WordClass = 81;
    // Genitive + "johdosta": "as a result of".
    if (LastCodeIs(e, "01") && w() == "from the leadership" && S(e, j()) == "johdosta" &&
        holds([&] { return G(e, i - 2) > 0; })) {
        set("as a result of");
        e.WordClass = 81;
    }
    // A verb after a consumed slot: an inflected one is complete, a dictionary form takes "to".
    if (LastCodeIs(e, "88") && e.WordClass == 3 && cw != key && !HasCode(e, "78") && e.HeldPhrase.empty() &&
        e.Tense == 0 && e.PendingWord.empty() && e.PluralFlag == 0)
        return Emit(e, "03");
    if (LastCodeIs(e, "88") && e.WordClass == 3 && cw == key && !HasCode(e, "78") && e.HeldPhrase.empty() &&
        e.Tense == 0 && e.PendingWord.empty())
        return Infinitive(e);
    // "them" before a noun is the possessive (the marker form the final repairs make "their");
    // "amount" before a plural takes "of".
    if (i > 2 && e.WordClass < 3 && e.PendingWord.empty() && g() == 0) {
        if (W(e, i - 1) == " " && W(e, i - 2) == "them") SetW(e, i - 2, "thier");
        if (LastChars(W(e, i - 2), 7) == " amount"sv && e.PluralFlag > 0) SetW(e, i - 2, W(e, i - 2) + " of");
    }
    // "tukea" after a genitive: the noun "support".
    if (LastCodeIs(e, "01") && w() == "support" && e.WordClass == 3 &&
        holds([&] { return G(e, i - 2) > 0; }))
        e.WordClass = 2;
    // The auxiliary just before a perfect or passive verb: "has read", "has been read" in its slot.
    if (i > 2 && !HasCode(e, "78") && LastCodeIs(e, "95") && e.WordClass == 3 &&
        (e.Tense == 2 || e.Tense == 3)) {
        for (const PerfectAuxiliary& a : kPerfectAuxiliaries)
            if (W(e, i - 2) == a.be) SetW(e, i - 2, std::string(e.Tense == 2 ? a.perfect : a.passive));
        Make_Past_Form(e);
        SetW(e, i - 2, W(e, i - 2) + " " + w());
        i -= 2;
        SetCode(e, i, "03");
        SetTag(e, i, "pp");
        return Leave();
    }
    // A perfect after a slot that begins or ends with a form of "be": the form becomes "have".
    if (!HasCode(e, "78") && !HasCode(e, "95") && i > 2 && e.WordClass == 3 && e.Tense == 2 &&
        holds([&] { return S(e, j() - 1) == " "; })) {
        for (const BeInSlot& b : kBeInSlot) {
            const std::string& slot = W(e, i - 2);
            const bool found =
                b.at_head ? FirstChars(slot, b.be.size()) == b.be : LastChars(slot, b.be.size()) == b.be;
            if (found) SetW(e, i - 2, ReplaceWords(slot, b.be, b.have));
        }
    }
    // A singular verb in its dictionary form before punctuation: the third person.
    if (!HasCode(e, "78") && LastCodeIs(e, "01") && e.SubjectPlural == 0 && e.WordClass == 3 && cw == key &&
        S(e, j() + 1) != " ") {
        e.PluralFlag = 1;
        Make_Plural_Form(e);
        return Emit(e, "03");
    }
    // A number before a phrase of class 81 is a noun.
    if (LastCodeIs(e, "05") && e.WordClass == 81 && holds([&] { return Val(S(e, j() - 2)) > 0; }))
        SetCode(e, i - 2, "01");
    // A perfect after a sentence's consumed first word with a pending word: that word is a phrase.
    if (e.ClassCodes == "88" && e.WordClass == 3 && e.Tense > 1 && !e.PreviousPendingWord.empty()) {
        SetTag(e, 1, "pr");
        e.ClassCodes = "01";
    }
    // A noun after a genitive, before "ja"/"tai": complete.
    if (LastCodeIs(e, "01") && e.WordClass < 3 && g() == 0 && e.PendingWord.empty() &&
        holds([&] { return (G(e, i - 2) > 0) & InWords<" ja tai ">(S(e, j() + 2)); })) {
        Fix_Target_Case_And_Number(e);
        return Emit(e, "01");
    }
    // "... persons" before a noun loses "persons".
    if (LastCodeIs(e, "01") && e.WordClass < 3 && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return LastChars(W(e, i - 2), 8) == " persons"sv; }))
        AssignW(e, i - 2, [&] { return Replace(W(e, i - 2), " persons", ""); });
    // A perfect in -tta/-ttä: the participle is an adjective.
    if (e.WordClass == 3 && e.Tense == 2 && InWords<" tta tt\xE4 ">(LastChars(cw, 3))) {
        Make_Past_Form(e);
        e.Tense = 0;
        e.WordClass = 5;
    }
    // "... does not": the negation gets a word slot of its own.
    if (LastChars(w(), 9) == " does not"sv) return SplitInTwo(e, Left(w(), Len(w()) - 9), "does not", "8878");
    // A word after a quotation mark: the quoted word is consumed.
    if (i > 2 && Trim(W(e, i - 1)) == "\"") SetCode(e, i - 2, "88");
    // The auxiliary before a perfect, with a negation in the sentence: "has", the participle.
    if (LastCodeIs(e, "95") && e.WordClass == 3 && e.Tense == 2 && e.PendingWord.empty() && g() == 0) {
        if (holds([&] { return W(e, i - 2) == "is"; })) SetW(e, i - 2, "has");
        if (holds([&] { return W(e, i - 2) == "are"; })) SetW(e, i - 2, "have");
        Make_Past_Form(e);
        EmitCode(e, "03");
        SetCode(e, i - 2, "88");
        return Leave();
    }
    v.CodePosition = FirstCode(e, "95");
    // The sentence's auxiliary before a perfect or passive: "has", "have", "had" (with "been" for
    // a passive, except before "become").
    if (v.CodePosition > 0 && e.WordClass == 3 && e.Tense > 1 && e.PendingWord.empty() && g() == 0 &&
        !HasCode(e, "78")) {
        const int p = v.CodePosition;
        for (const AuxiliaryToHave& a : kAuxiliaryToHave)
            if (InList(a.be, W(e, p))) SetW(e, p, std::string(a.have));
        if (e.Tense == 3 && InWords<" has have had ">(W(e, p)) && FirstChars(w(), 7) != "become "sv)
            SetW(e, p, W(e, p) + " been");
        Make_Past_Form(e);
        EmitCode(e, "03");
        SetCode(e, i - 2, "88");
        return Leave();
    }
    // A noun after a verb, with a pending word: the verb is consumed.
    if (LastCodeIs(e, "03") && e.WordClass < 3 && !e.PendingWord.empty()) SetCode(e, i - 2, "88");
    // Preposition phrase, genitive participle in -va, noun before a postposition: the genitive is
    // the participle.
    if (CodesEndIn(e, "0105") && e.WordClass < 3 && g() > 0 && IsPostposition(e, S(e, j() + 2)) && holds([&] {
            return (Mid(e.WordTags, i - 4, 4) == "prg1") &
                   InWords<" va v\xE4 ">(LastChars(e.PreviousEntryKey, 2));
        })) {
        SetTag(e, i - 2, "va");
        SetG(e, i - 2, 0);
    }
    // The same preposition as the word before: the current word joins the adjective's slot.
    if (i > 2 && CodesEndIn(e, "0105") && e.WordClass < 3 && !e.PendingWord.empty() &&
        e.PreviousPendingWord == e.PendingWord) {
        Fix_Target_Case_And_Number(e);
        Join(e);
        SetCode(e, i - 2, "88");
        SetCode(e, i, "01");
        return Leave();
    }
    // An adjective after punctuation: the word before is consumed.
    if (LastCodeIs(e, "05") && e.WordClass < 3 && holds([&] { return W(e, i - 1) != " "; }))
        SetCode(e, i - 2, "88");
    if (w() == "judge" && BeginsUpper(S(e, j() + 2))) Handle_Proper_Name(e);
    // A noun after an opening bracket joins the slot before with the bracket.
    if (LastCodeIs(e, "01") && e.WordClass < 3 && g() == 0 && e.PendingWord.empty() &&
        holds([&] { return Trim(W(e, i - 1)) == "("; })) {
        Fix_Target_Case_And_Number(e);
        Join(e);
        return Leave();
    }
    // A genitive numeral is tagged as a genitive.
    if (LastCodeIs(e, "01") && holds([&] { return (Tag(e, i - 2) == "Nu"sv) & (G(e, i - 2) > 0); }))
        SetTag(e, i - 2, "g1");
    // Genitive + "määrä" read as a verb: "amount".
    if (LastCodeIs(e, "01") && w() == "is ordering" && holds([&] { return Tag(e, i - 2) == "g1"sv; })) {
        set("amount");
        e.WordClass = 1;
    }
    // A genitive noun after a "to be ...ing" phrase: "the".
    if (LastCodeIs(e, "09") && e.WordClass < 3 && g() > 0 && holds([&] {
            return (FirstChars(W(e, i - 2), 6) == "to be "sv) & (LastChars(W(e, i - 2), 3) == "ing"sv);
        }))
        set("the " + w());
    return Flow::GoOn;
}

} // namespace ombrix::stage_5
