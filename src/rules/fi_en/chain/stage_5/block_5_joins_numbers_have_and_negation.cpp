// Fifth block: a number with a following "per cent", genitives after "... and", an untagged
// adjective with its noun and a number with its noun joined; "has" -> "have" and "be" -> "were"
// by the subject; held words put in place; the Finnish possession ("talolla on") as "has" or
// "have"; the sentence's negation moved next to a modal or made "does not"/"do not"; the subject
// moved before "is"/"are"; past forms of passive participles.
#include "rules/fi_en/chain/stage_5/stage_5.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_5 {

using namespace std::literals;

namespace {

using namespace fien_rules;

constexpr WordList kModals = " can could would should must ";
constexpr WordList kModalsAndCannot = " can could would should must cannot ";

} // namespace

Flow Joins_Numbers_Have_And_Negation(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto j = [&] { return e.SourceIndex; };
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const std::string& cw = e.CurrentSourceWord;
    const std::string& key = e.CurrentEntryKey;

    // A number takes a genitive "per cent" into its slot.
    if (w() == "per cent" && i > 2 && g() > 0 && Val(Tgt(e, i - 2)) > 0) {
        SetTgt(e, i - 2, Tgt(e, i - 2) + " per cent");
        i -= 2;
        SetCode(e, i, code::Noun);
        SetTag(e, i, tag::Genitive);
        SetG(e, i, 1);
        return Leave();
    }
    // A lower-case genitive after a capitalised genitive.
    if (i > 3 && LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 && BeginsLower(w()) &&
        G(e, i - 2) > 0 && BeginsUpper(Tgt(e, i - 2))) {
        Fix_Target_Case_And_Number(e);
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // A plural subject: "has" -> "have".
    if (LastCodeIs(e, code::Noun) && e.SubjectPlural > 0 && FirstChars(w(), 4) == "has "sv)
        set(ReplaceWords(w(), "has ", "have "));
    // "people" and a past "be ...": "were ...".
    if (!HasCode(e, code::Negation) && LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb &&
        e.Tense == 1 && e.PendingWord.empty() && FirstChars(w(), 3) == "be "sv &&
        holds([&] { return LastChars(Tgt(e, i - 2), 6) == "people"sv; })) {
        set(ReplaceWords(w(), "be ", "were "));
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::SimplePast);
        return Leave();
    }
    // An untagged adjective and the noun share one slot, which as yet has no code.
    if (i > 2 && LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        g() == 0 && e.HeldVerb.empty() && holds([&] { return Tag(e, i - 2) == tag::None; })) {
        Join(e);
        DropCodes(e);
    }
    // A number with a new preposition after a numeral: the numeral is a preposition phrase.
    if (LastCodeIs(e, code::Adjective) && Val(w()) > 0 && !e.PendingWord.empty() &&
        e.PendingWord != e.PreviousPendingWord && !e.PreviousPendingWord.empty() &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; }))
        SetTag(e, i - 2, tag::Prepositional);
    // "its" before a verb in its dictionary form: "to do it".
    if (i > 2 && LastCodeIs(e, code::Possessive) && e.WordClass == cls::Verb && key == cw &&
        Tgt(e, i - 2) == "its") {
        SetTgt(e, i - 2, "to " + w() + " it");
        i -= 2;
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A noun after a genitive, before "ja": complete.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() == 0 && Src(e, j() + 2) == "ja" &&
        e.PendingWord.empty() && holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        Fix_Target_Case_And_Number(e);
        return Emit(e, code::Noun);
    }
    // "nimesi" after a noun: the verb "name" in the simple past.
    if (LastCodeIs(e, code::Noun) && w() == "your name" &&
        holds([&] { return Tag(e, i - 2) == tag::None; })) {
        set("name");
        e.Tense = 1;
        e.WordClass = cls::Verb;
    }
    if (LastCodeIs(e, code::Noun) && w() == "difference" &&
        holds([&] { return BeginsLower(Src(e, j() - 2)); }))
        return Emit(e, code::Noun);
    // A genitive after a genitive slot ending in " and": one slot.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & (LastChars(Tgt(e, i - 2), 4) == " and"sv); })) {
        Fix_Target_Case_And_Number(e);
        Join(e);
        return Leave();
    }
    // A verb after a consumed "... of ..." phrase: the phrase is a noun again.
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty() &&
        e.PreviousWordClass < cls::Verb && holds([&] { return InStr(Tgt(e, i - 2), " of ") > 0; }))
        SetCode(e, i - 2, code::Noun);
    // The held verb follows a consumed slot (not after "do").
    if (LastCodeIs(e, code::Consumed) && !e.HeldVerb.empty() &&
        holds([&] { return !InWordsLower<" do did does ">(Tgt(e, i - 2)); })) {
        AssignW(e, i - 2, [&] { return Tgt(e, i - 2) + " " + e.HeldVerb; });
        e.HeldVerb.clear();
        e.HeldPhrase.clear();
    }
    // "sytyttää ... tuleen": the particle is consumed.
    if (w() == "set fire to" && Src(e, j() + 4) == "tuleen") SetSrc(e, j() + 4, "");
    // Two phrases whose case endings differ: the earlier one is consumed.
    if (LastCodeIs(e, code::Noun) && !e.PreviousPendingWord.empty() && e.WordClass < cls::Verb &&
        !e.PendingWord.empty()) {
        assign(v.ChosenWord, [&] { return Right(Src(e, j() - 2), 3); });
        v.CurrentEnding = Right(Src(e, j()), 3);
        if (Left(v.ChosenWord, 2) != Left(v.CurrentEnding, 2)) SetCode(e, i - 2, code::Consumed);
    }
    // An illative after a "to" phrase: "to", not "for".
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord == "for" &&
        e.PreviousPendingWord == "to" && InWords<" aan een iin oon uun ">(LastChars(Src(e, j()), 3)))
        e.PendingWord = "to";
    // A pronoun and its verb with a pending preposition: "preposition pronoun verb" in one slot.
    if (i > 2 && LastCodeIs(e, code::Pronoun) && e.WordClass == cls::Verb && !e.PendingWord.empty() &&
        e.PendingWord != "to" && e.Tense == 0) {
        SetTgt(e, i - 2, e.PendingWord + " " + Tgt(e, i - 2) + " " + w());
        i -= 2;
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A noun after a consumed slot and a verb, after a perfect: the subject goes before "is".
    if (CodesEndIn(e, Seq<code::Consumed, code::Verb>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        g() == 0 && e.PreviousTense == 2 && holds([&] { return PositionOf(Tgt(e, i - 2), ' ') > 0; })) {
        Move_Subject_Before_Is(e, v.ParticipleFired);
        if (v.ParticipleFired > 0) return Leave();
    }
    // A noun after "to be ..." or "to have ..." with a pending "to": "to the noun".
    if (i > 2 && e.WordClass < cls::Verb && e.PendingWord == "to" &&
        (FirstChars(Tgt(e, i - 2), 6) == "to be "sv || FirstChars(Tgt(e, i - 2), 8) == "to have "sv)) {
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + " the " + w());
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // A number before an adjective is a numeral.
    if (LastCodeIs(e, code::Adjective) &&
        holds([&] { return (Val(Tgt(e, i - 2)) > 0) & (Tag(e, i - 2) == tag::None); }))
        SetTag(e, i - 2, tag::Numeral);
    // A numeral and a noun with a pending word: one slot without a tag, as yet without a code.
    if (i > 2 && LastCodeIs(e, code::Adjective) && !e.PendingWord.empty() && e.WordClass < cls::Verb &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        Join(e);
        DropCodes(e);
        ClearTag(e, i);
    }
    // A noun after a numeral is plural.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Noun && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; }))
        e.PluralFlag = 1;
    if (LastCodeIs(e, code::Consumed) && w() == "be" && Src(e, j()) == "olla") {
        set("to be");
        return Emit(e, code::Consumed);
    }
    // The owner in -lla/-llä and "on": "has" ("have" for a plural owner); "on" is consumed.
    if (e.WordClass < cls::Verb && e.PendingWord == "on" &&
        InWords<" lla ll\xE4 ">(LastChars(Src(e, j()), 3)) && Src(e, j() + 2) == "on") {
        e.PendingWord.clear();
        v.ChosenWord = e.PluralFlag > 0 ? "have" : "has";
        Fix_Target_Case_And_Number(e);
        set(w() + " " + v.ChosenWord);
        MoveOn(e, 2);
        return Emit(e, code::Consumed);
    }
    v.CodePosition = FirstCode(e, code::Negation);
    // The sentence's "not" moves behind a modal.
    if (v.CodePosition > 0 && InWords<kModals>(w()) && Tgt(e, v.CodePosition) == "not") {
        SetTgt(e, v.CodePosition, "");
        set(w() + " not");
        SetCode(e, v.CodePosition, code::Consumed);
        e.WordClass = cls::Adverbial;
    }
    // A present verb after the sentence's negation: "does not" / "do not" before it.
    if (v.CodePosition > 0 && e.WordClass == cls::Verb && e.PendingWord.empty() && e.Tense == 0) {
        v.ChosenWord = e.SubjectPlural == 0 ? "does not" : "do not";
        set(v.ChosenWord + " " + w());
        SetTgt(e, v.CodePosition, "");
        SetCode(e, v.CodePosition, code::Consumed);
        return Emit(e, code::Consumed);
    }
    // A verb in its dictionary form after a modal: the verb group is done.
    if (i > 2 && e.WordClass == cls::Verb && key == Src(e, j()) && e.HeldPhrase.empty() &&
        InWords<kModalsAndCannot>(Tgt(e, i - 2)))
        return Emit(e, code::Verb);
    v.CodePosition = FirstCode(e, code::Negation);
    // A pending form of "be" after the sentence's negation takes "not"; the negation word goes
    // (its code stays).
    if (v.CodePosition > 0 && !e.PendingWord.empty() && InWords<" is are am was were ">(e.PendingWord)) {
        SetTgt(e, v.CodePosition, "");
        e.PendingWord += " not";
    }
    // A verb after a slot that ends in a modal: the verb group is done.
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty()) {
        v.CodePosition = PositionOf(Tgt(e, i - 2), ' ');
        if (v.CodePosition > 0) {
            v.ChosenWord = Right(Tgt(e, i - 2), Len(Tgt(e, i - 2)) - v.CodePosition);
            if (InWords<kModals>(v.ChosenWord)) return Emit(e, code::Verb);
        }
    }
    // A genitive passive participle is an adjective.
    if (!HasCode(e, code::Negation) && e.WordClass == cls::Verb && e.Tense == 3 && g() == 1) {
        Make_Past_Form(e);
        e.WordClass = cls::Adjective;
        EmitCode(e, code::Adjective);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // "can ..." after the sentence's negation: "cannot ..."; the negation slot is consumed.
    if (HasCode(e, code::Negation) && FirstChars(w(), 4) == "can "sv) {
        v.CodePosition = FirstCode(e, code::Negation);
        set(ReplaceWords(w(), "can ", "cannot "));
        SetTgt(e, v.CodePosition, "");
        SetCode(e, v.CodePosition, code::Consumed);
    }
    // A passive after an adjective: the participle completes the verb.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Verb && e.Tense == 3 && g() == 0 &&
        e.PendingWord.empty() && !HasCode(e, code::Negation)) {
        Make_Past_Form(e);
        return Emit(e, code::Verb);
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_5
