// Preposition phrase attachment: the current word's English belongs to a prepositional phrase,
// either through a preposition waiting in `PendingWord` (for a Finnish case ending) or through
// one that already heads the slot. The preposition goes in front, an adjective, number,
// quantifier or genitive before it is drawn into the phrase, a coordinated second phrase joins
// the first, and the finished phrase is coded 01 and tagged "pr".
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace fien_rules;

namespace {

/// Ordinals that make the word a number word.
constexpr WordList kOrdinals = " first second third fourth fifth sixth seventh eighth ninth tenth ";
/// Finnish quantifiers and degree words that open a phrase with the word after them.
constexpr WordList kPhraseOpeners =
    " kaikki kauan liian oma niin n\xE4in ensi eri viime koko melko yli ";

/// The phrase is complete: code 01, tag "pr".
void ClosePhrase(Engine& e) {
    EmitCode(e, code::Noun);
    SetTag(e, e.TargetIndex, tag::Prepositional);
}

/// The pending preposition goes in front of the current word.
void AttachPending(Engine& e) {
    SetTgt(e, e.TargetIndex, e.PendingWord + " " + e.TargetWords.get(e.TargetIndex));
}

/// Slot i-2 takes `text` and becomes the current slot. A sentence's first word has no slot
/// before it: nothing is written and the index stays.
bool JoinBack(Engine& e, const std::string& text) {
    if (e.TargetIndex <= 2) return false;
    SetTgt(e, e.TargetIndex - 2, text);
    e.TargetIndex -= 2;
    return true;
}

} // namespace

void Attach_Preposition_Phrase(Engine& e, int& Fired) {
    int& i = e.TargetIndex;
    const int j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto fire = [&] { Fired = 1; };
    const std::string& csw = e.CurrentSourceWord;
    const std::string last = LastCode(e);

    // A phrase with "to" after one with a different ending.
    if (e.PreviousPendingWord == "to" && j > 2 && !InWords<" nsa ns\xE4 ">(LastChars(csw, 3)) &&
        holds([&] { return LastChars(Src(e, j - 2), 1) != LastChars(Src(e, j), 1); })) {
        ClosePhrase(e);
        return fire();
    }
    // "from ... to ...": one phrase; the joined slot keeps its code.
    if (FirstChars(w(), 3) == "to " && i > 2 && holds([&] { return FirstChars(prev(), 5) == "from "; })) {
        JoinBack(e, e.TargetWords.get(i - 2) + e.TargetWords.get(i - 1) + w());
        return fire();
    }
    const int b = PositionOf(w(), ' ');
    const auto head_word = [&] { return Left(w(), b - 1); };

    // Only a slot headed by a case preposition, "with" or "as", or a single word, is taken up.
    if (!HeadIn(e.EnglishCasePrepositions, w()) && FirstChars(w(), 5) != "with " &&
        FirstChars(w(), 3) != "as ")
        return;
    // "with" before "on" or "oli": the owner of a possession clause.
    if (FirstChars(w(), 5) == "with " && Src(e, j + 1) == " " && InWords<" on oli ">(Src(e, j + 2))) {
        set(Replace(w(), "with ", ""));
        e.PendingWord = "on";
        e.WordClass = cls::Noun;
        return;
    }
    // The same preposition twice: "person" of the previous phrase is left out.
    if (!e.PendingWord.empty() && e.PendingWord == e.PreviousPendingWord && e.WordClass < cls::Verb &&
        i > 2) {
        if (holds([&] { return LastChars(prev(), 7) == " person"; }))
            AssignW(e, i - 2, [&] { return Replace(prev(), " person", ""); });
        if (holds([&] { return LastChars(prev(), 8) == " persons"; }))
            AssignW(e, i - 2, [&] { return Replace(prev(), " persons", ""); });
    }
    // "on ... at ...": the earlier phrase takes "at" as well.
    for (const std::string_view code : {code::Noun, code::Adjective}) {
        if (last == code && FirstChars(w(), 3) == "at " &&
            holds([&] { return FirstChars(prev(), 3) == "on "; }))
            AssignW(e, i - 2, [&] { return Replace(prev(), "on ", "at "); });
    }
    if (last == code::Noun && j > 4 && holds([&] { return LastChars(prev(), 4) == " and"; }))
        SetTag(e, i - 2, tag::Genitive);
    // "in ... with ...": an adessive or a number before takes "with" as well.
    if (last == code::Noun && FirstChars(w(), 5) == "with " && holds([&] {
            return (FirstChars(prev(), 3) == "in ") & InWords<" lla ll\xE4 ">(LastChars(Src(e, j - 2), 3));
        }))
        AssignW(e, i - 2, [&] { return Replace(prev(), "in ", "with "); });
    if (last == code::Noun && FirstChars(w(), 5) == "with " &&
        holds([&] { return (FirstChars(prev(), 3) == "in ") & (Val(Src(e, j - 2)) > 0); })) {
        AssignW(e, i - 2, [&] { return Replace(prev(), "in ", "with "); });
        e.PluralFlag = 1;
    }
    // After a word of a higher class the phrase stands alone.
    if (Val(last) > 5 && last != code::Possessive) {
        ClosePhrase(e);
        return fire();
    }
    // After a verb without a pending preposition the phrase's preposition becomes pending.
    if (last == code::Verb && e.PreviousPendingWord.empty()) {
        ClosePhrase(e);
        if (b > 0) e.PendingWord = head_word();
        if (e.PendingWord == "from" && i > 2 && e.WordClass < cls::Verb &&
            holds([&] { return Src(e, j - 2) == "vaikuttaa"; }))
            e.PendingWord = "";
        return fire();
    }
    // "in the house and in the garden": the second phrase joins the first without its preposition.
    if (LastChars(e.ClassCodes, 4) == Seq<code::Noun, code::Consumed> && i > 4 &&
        holds([&] { return InWords<" and or ">(prev()) & (Tag(e, i - 4) == tag::Prepositional); })) {
        const std::string h = LCase(e.TargetWords.get(i - 4));
        const int c = PositionOf(h, ' ');
        if (Left(w(), b) == Left(h, c)) {
            set(Right(w(), Len(w()) - b));
            Detach_Leading_Preposition(e);
            SetTgt(e, i - 4,
                   e.TargetWords.get(i - 4) + " " + e.TargetWords.get(i - 2) + " " + e.TargetWords.get(i));
            i -= 4;
            DropCodes(e);
            return fire();
        }
    }
    // An inessive and then an adessive: two phrases.
    if (j > 2 && holds([&] {
            return InWords<" ssa ss\xE4 ">(LastChars(Src(e, j - 2), 3)) &
                   InWords<" lla ll\xE4 ">(LastChars(Src(e, j), 3));
        })) {
        ClosePhrase(e);
        return fire();
    }
    // A second phrase after a phrase with nothing between.
    if (last == code::Noun && BeginsLower(Src(e, j)) &&
        holds([&] { return (Tag(e, i - 2) == tag::None) & (Src(e, j - 1) != " -"); })) {
        ClosePhrase(e);
        Fired = 1;
        if (b > 0) e.PendingWord = head_word();
        return;
    }
    if (last == code::Verb) {
        ClosePhrase(e);
        e.WordClass = cls::Noun;
        AttachPending(e);
        return fire();
    }
    set(Replace(w(), " The ", " "));
    if (last == code::Noun && e.WordClass < cls::Verb &&
        holds([&] { return (FirstChars(Src(e, j - 2), 3) != "ihm") & (LastChars(prev(), 7) == " people"); }))
        AssignW(e, i - 2, [&] { return Replace(prev(), " people", ""); });
    if (InWords<kOrdinals>(w())) e.WordClass = cls::Adjective;
    if (IsNumberWord(e, w())) e.WordClass = cls::Adjective;
    // An adjective after a noun: the phrase begins here.
    if (last == code::Adjective && e.PreviousWordClass < cls::Verb) {
        ClosePhrase(e);
        e.WordClass = cls::Noun;
        AttachPending(e);
        return fire();
    }
    Detach_Leading_Preposition(e);
    if (last == code::Noun && e.PreviousPendingWord.empty() &&
        holds([&] { return LastChars(prev(), 4) == " and"; }))
        SetCode(e, i - 2, code::Consumed);
    // A number before: "in 5 houses".
    if (last == code::Adjective && i > 2 && holds([&] { return EndsInDigit(Src(e, j - 2)); })) {
        JoinBack(e, e.PendingWord + " " + e.TargetWords.get(i - 2) + " " + w());
        SetTag(e, i, tag::Prepositional);
        return fire();
    }
    // "from two to three": "of".
    if (last == code::Adjective && IsNumberWord(e, w()) && e.PendingWord == "from" &&
        holds([&] { return IsNumberWord(e, prev()) | (prev() == "one"); })) {
        e.PendingWord = "of";
        SetCode(e, i - 2, code::Consumed);
    }
    // A genitive attribute before: "in the king's house" as one phrase with "the".
    if (last == code::Noun && i > 2 && holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        Fix_Target_Case_And_Number(e);
        JoinBack(e, e.PendingWord + " the " + e.TargetWords.get(i - 2) + " " + w());
        SetTag(e, i, tag::Prepositional);
        return fire();
    }
    Fix_Target_Case_And_Number(e);
    // A quantifier or degree word before.
    if (last == code::Adjective && j > 2 && i > 2 &&
        holds([&] { return InWordsLower<kPhraseOpeners>(Src(e, j - 2)); })) {
        JoinBack(e, e.PendingWord + " " + e.TargetWords.get(i - 2) + e.TargetWords.get(i - 1) + w());
        SetTag(e, i, tag::Prepositional);
        e.PendingWord = "";
        DropCodes(e);
        EmitCode(e, code::Noun);
        return fire();
    }
    if (last != code::Adjective && j > 2 &&
        holds([&] { return InWordsLower<kPhraseOpeners>(Src(e, j - 2)); })) {
        AttachPending(e);
        SetTag(e, i, tag::Prepositional);
        e.PendingWord = "";
        return fire();
    }
    if (i <= 2) return;
    if (e.PendingWord == "at" && holds([&] { return FirstChars(prev(), 3) == "by "; }))
        AssignW(e, i - 2, [&] { return Replace(prev(), "by ", "at "); });
    // An adjective before with the same preposition: one phrase.
    if (last == code::Adjective && e.PendingWord == e.PreviousPendingWord) {
        const std::string_view t = e.PendingWord == "as" ? tag::AsPhrase : tag::Prepositional;
        JoinBack(e, e.TargetWords.get(i - 2) + e.TargetWords.get(i - 1) + w());
        SetTag(e, i, t);
        SetCode(e, i, code::Noun);
        e.PendingWord = "";
        return fire();
    }
    if (last == code::Adjective && holds([&] { return Val(prev()) > 0; })) {
        e.PluralFlag = 1;
        Fix_Target_Case_And_Number(e);
        JoinBack(e, e.PendingWord + " " + e.TargetWords.get(i - 2) + e.TargetWords.get(i - 1) + w());
        SetTag(e, i, tag::Prepositional);
        SetCode(e, i, code::Noun);
        return fire();
    }
    if (holds([&] { return Tag(e, i - 2) == tag::Genitive; })) SetG(e, i - 2, 1);
    // A verbal noun after a genitive: "in the building of the house".
    if (InStr(e.CurrentEntryKey, "mise") > 0 && e.GenitiveMarks.get(i - 2) > 0) {
        JoinBack(e, e.PendingWord + " " + w() + " the " + e.TargetWords.get(i - 2));
        SetTag(e, i, tag::Prepositional);
        SetG(e, i, 0);
        return fire();
    }
    // After a negation or a consumed word.
    if (last == code::Negation || last == code::Consumed) {
        AttachPending(e);
        ClosePhrase(e);
        return fire();
    }
}

} // namespace ombrix
