// Third-person plural verbs in -vat/-vät; -ly adverbs placed in the verb group; an English
// preposition heading the current word; hyphenated coordination ("koti- ja ulkomaan") in one slot;
// adverbials consumed; a participle phrase after a preposition phrase moved behind its noun;
// earlier words consumed by the pending preposition, the source endings and the tags; plural
// verbs after punctuation; postpositions after a genitive; "of the" genitive phrases.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_7/stage_7.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"

#include <string_view>

namespace ombrix::stage_7 {

using namespace std::literals;

namespace {

using namespace fien_rules;

constexpr WordList kPluralVerbEndings = " vat v\xE4t ";

/// The character of `w` before its last one; a word of one character has none, which faults.
std::string SecondToLast(std::string_view w) {
    return Mid(w, Len(w) - 1, 1);
}
/// The first of the last two characters of `w` (the only one of a one-character word).
std::string FirstOfLastTwo(std::string_view w) {
    return Left(Right(w, 2), 1);
}

} // namespace

Flow Leading_Prepositions_And_Genitive_Phrases(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return W(e, i - 2); };
    const std::string& csw = e.CurrentSourceWord;
    const auto pending = [&]() -> const std::string& { return e.PendingWord; };

    // A third-person plural verb: "their" for the possessives after it; a present verb is
    // complete.
    const bool plural_verb = InWords<kPluralVerbEndings>(LastChars(csw, 3));
    if (plural_verb && e.WordClass == 3) e.Possessive = "their";
    if (pending().empty() && plural_verb && e.WordClass == 3 && e.Tense == 0) return Emit(e, "03");
    // A -ly adverb after a verb goes into the verb group.
    if (LastCodeIs(e, "03") && EndsWith(S(e, j), "sti") && EndsWith(w(), "ly") && e.WordClass == 5) {
        Place_Ly_Adverb(e, v.FiredFlag);
        if (v.FiredFlag > 0) return Leave();
    }
    // An English preposition heading a phrase: at the sentence's first word the phrase stays
    // whole and the preposition is pending; later it is detached.
    v.BlankPos = PositionOf(w(), ' ');
    if (!StartsWith(w(), "to be ") && !StartsWith(w(), "to have ") && v.BlankPos > 0 && e.WordClass == 9 &&
        IsCasePreposition(e, LCase(Left(w(), v.BlankPos - 1)))) {
        if (i == 1) {
            e.ClassCodes = "01";
            SetTag(e, i, "pr");
            e.PendingWord = LCase(Left(w(), v.BlankPos - 1));
            return Leave();
        }
        Detach_Leading_Preposition(e);
    }
    // "koti- ja ulkomaan": the word after the conjunction joins the hyphenated first part.
    if (LastCodeIs(e, "01") && j > 4 && InWords<" ja tai ">(S(e, j - 2)) && S(e, j - 3) == "- ") {
        JoinWithSeparator(e);
        DropCodes(e);
    }
    // Adverbials are consumed.
    if (e.WordClass == 8) return Emit(e, "88");
    // A preposition phrase, a participle and the current noun: "noun participle phrase", with a
    // comma after it.
    if (CodesEndIn(e, "0105") && g() == 0 && pending().empty() && e.WordClass < 3 && i > 4 &&
        Tag(e, i - 4) == "pr"sv && Tag(e, i - 2) == "va"sv) {
        Fix_Target_Case_And_Number(e);
        std::string participle = ReplaceWords(e.TargetWords.get(i - 2), "the ", "");
        if (participle == "using") participle = "being used";
        SetW(e, i - 2, participle);
        SetW(e, i - 4, w() + " " + participle + " " + e.TargetWords.get(i - 4));
        DropCodes(e, 2);
        EmitCode(e, "88");
        i -= 4;
        SetS(e, j + 1, ", ");
        ClearTag(e, i);
        ClearTag(e, i + 2);
        return Leave();
    }
    // A pending preposition after a -sti adverb: the adverb is consumed.
    if (LastCodeIs(e, "05") && !pending().empty() && e.WordClass < 3 &&
        holds([&] { return EndsWith(S(e, j - 2), "sti"); }))
        SetCode(e, i - 2, "88");
    // A pending preposition and a genitive: "preposition the genitive noun" in one slot.
    if (LastCodeIs(e, "01") && !CodesEndIn(e, "0301") && !pending().empty() && e.WordClass < 3 && i > 2 &&
        Tag(e, i - 2) == "g1"sv) {
        Fix_Target_Case_And_Number(e);
        SetW(e, i - 2, pending() + " the " + prev() + e.TargetWords.get(i - 1) + w());
        i -= 2;
        SetCode(e, i, "88");
        return Leave();
    }
    // "toimi" + a pending preposition: the verb "acted".
    if (LastCodeIs(e, "01") && !pending().empty() && e.WordClass < 3 &&
        holds([&] { return (LowerCaseIs(prev(), "action")) & (S(e, j - 2) == "toimi"); })) {
        SetW(e, i - 2, "acted");
        SetCode(e, i - 2, "03");
    }
    // An untagged noun before a pending preposition is consumed.
    if (LastCodeIs(e, "01") && !pending().empty() && e.PreviousPendingWord.empty() && e.WordClass < 3 &&
        holds([&] { return Tag(e, i - 2) == "  "sv; }))
        SetCode(e, i - 2, "88");
    // Two pending prepositions over Finnish words of different endings: the earlier word is
    // consumed (a one-letter word has no letter to compare and is consumed too).
    if (LastCodeIs(e, "01") && !pending().empty() && !e.PreviousPendingWord.empty() && e.WordClass < 3 &&
        holds([&] { return SecondToLast(S(e, j - 2)) != SecondToLast(S(e, j)); }))
        SetCode(e, i - 2, "88");
    // "to be ..." after a pending word that is no case preposition is consumed.
    if (!e.PreviousPendingWord.empty() && StartsWith(w(), "to be ") && i > 2 &&
        !IsCasePreposition(e, e.PreviousPendingWord))
        return Emit(e, "88");
    // A noun after a hyphen: one compound with the word before.
    if (LastCodeIs(e, "01") && j > 3 && e.WordClass < 3 && g() == 0 && S(e, j - 3) == "- ") {
        JoinWithSeparator(e);
        DropCodes(e);
    }
    // A case preposition pending after a -ly adverb: the adverb's slot takes the word.
    if (LastCodeIs(e, "05") && !pending().empty() && IsCasePreposition(e, pending()) &&
        holds([&] { return EndsWith(S(e, j - 2), "sti") & EndsWith(prev(), "ly"); })) {
        JoinWithSeparator(e);
        DropCodes(e);
    }
    // A pending preposition after "... old": the age is consumed.
    if (LastCodeIs(e, "05") && !pending().empty() && e.WordClass < 3 &&
        holds([&] { return EndsWith(prev(), "old"); }))
        SetCode(e, i - 2, "88");
    // A plural verb after punctuation takes its plural form.
    if (i > 2 && e.WordClass == 3 && e.PluralFlag == 1 && pending().empty() && e.HeldPhrase.empty() &&
        e.TargetWords.get(i - 1) != " ") {
        Make_Plural_Form(e);
        return Emit(e, "03");
    }
    // A genitive noun before a postposition after a genitive: one slot.
    if (S(e, j + 1) == " " && LastCodeIs(e, "01") && e.WordClass < 3 && g() > 0 &&
        IsPostposition(e, S(e, j + 2)) && holds([&] { return G(e, i - 2) > 0; })) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        return Leave();
    }
    // A pending case preposition after a numeral: the preposition goes before the numeral.
    if (LastCodeIs(e, "05") && !pending().empty() && IsCasePreposition(e, pending()) && e.WordClass < 3 &&
        holds([&] { return Tag(e, i - 2) == "Nu"sv; })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return e.PendingWord + " " + prev(); });
        return Emit(e, "88");
    }
    // A genitive after a pending word: the earlier noun is consumed.
    if (LastCodeIs(e, "01") && !e.PreviousPendingWord.empty() && g() > 0) SetCode(e, i - 2, "88");
    // A genitive, a preposition phrase and a noun with the same pending preposition and ending:
    // "phrase noun of the genitive" in the genitive's slot.
    if (CodesEndIn(e, "0101") && !pending().empty() && pending() == e.PreviousPendingWord && i > 4 &&
        holds([&] {
            return (Tag(e, i - 4) == "g1"sv) & (Tag(e, i - 2) == "pr"sv) &
                   (FirstOfLastTwo(S(e, j - 2)) == FirstOfLastTwo(S(e, j)));
        })) {
        Fix_Target_Case_And_Number(e);
        SetW(e, i - 4, prev() + e.TargetWords.get(i - 1) + w() + " of the " + e.TargetWords.get(i - 4));
        i -= 4;
        SetCode(e, i, "88");
        return Leave();
    }
    // A genitive and a preposition phrase before a word with another pending word: "phrase of the
    // genitive" in the genitive's slot; both are consumed, the current word goes on after them.
    if (CodesEndIn(e, "0101") && pending() != e.PreviousPendingWord &&
        holds([&] { return (Tag(e, i - 4) == "g1"sv) & (Tag(e, i - 2) == "pr"sv); })) {
        AssignW(e, i - 4, [&] { return prev() + " of the " + W(e, i - 4); });
        attempt([&] { MidSet(e.ClassCodes, i - 4, 4, "8888"); });
        attempt([&] { MidSet(e.WordTags, i - 4, 4, "    "); });
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_7
