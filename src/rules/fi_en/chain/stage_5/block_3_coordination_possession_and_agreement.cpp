// Third block: class codes of earlier words mended; a base-form verb at the sentence's end as a
// "to" infinitive; a held verb put after its noun; "is" -> "are" after a plural subject;
// coordinated genitive and preposition phrases joined into one slot; a following "ja"/"tai"
// consumed into " and"/" or"; the Finnish possession ("talolla on" -> "the house has"); a pending
// preposition before its noun; a preposition phrase moved behind the noun that follows it; an
// earlier "do not" before a perfect made "have not"; "do"/"does" by number, "he" by the
// possessive.
#include "rules/fi_en/chain/stage_5/stage_5.h"
#include "rules/fi_en/helpers/fien_helpers.h"

namespace ombrix::stage_5 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// Finnish adverbs before a word that the English keeps in the same slot.
constexpr WordList kJoinedAdverbs = " koko eri viime ensin jo yh\xE4 j\xE4lleen melkein ";

/// The verb of the Finnish possession after an owner in -lla/-llä, and the English the owner's
/// slot takes: the verb agrees with the owner.
struct PossessionVerb {
    std::string_view verb;
    std::string_view singular;
    std::string_view plural;
};
constexpr PossessionVerb kPossessionVerbs[] = {
    {"on", " has", " have"},
    {"ei ole", " does not have", " do not have"},
    {"ei ollut", " did not have", " did not have"},
    {"eiv\xE4t ole", " do not have", " do not have"},
};

/// A conjunction that follows the word and is taken into its slot.
struct FollowingConjunction {
    std::string_view finnish;
    std::string_view english;
};
constexpr FollowingConjunction kFollowingConjunctions[] = {{"ja", " and"}, {"tai", " or"}};

} // namespace

Flow Coordination_Possession_And_Agreement(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto j = [&] { return e.SourceIndex; };
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetW(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const std::string& cw = e.CurrentSourceWord;
    const std::string& key = e.CurrentEntryKey;

    // A noun after a capitalised word that had a pending word: that word is consumed.
    if (i > 3 && LastCodeIs(e, "01") && e.WordClass < 3 && e.PendingWord.empty() &&
        !e.PreviousPendingWord.empty() && g() == 0 && holds([&] { return BeginsUpper(S(e, j() - 2)); }))
        SetCode(e, i - 2, "88");
    // A number before a phrase of class 81 is a noun.
    if (LastCodeIs(e, "05") && e.WordClass == 81 && holds([&] { return Val(W(e, i - 2)) > 0; }))
        SetCode(e, i - 2, "01");
    // A verb in its dictionary form as the sentence's last word: a "to" infinitive.
    if (e.WordClass == 3 && e.Tense == 0 && e.PendingWord.empty() && key == S(e, j()) &&
        j() + 2 >= e.SourceLast)
        return Infinitive(e);
    // A noun after a consumed slot takes the held verb after it.
    if (LastCodeIs(e, "88") && e.WordClass < 3 && !e.HeldVerb.empty() && e.PendingWord.empty() && g() == 0) {
        Fix_Target_Case_And_Number(e);
        set("the " + w() + " " + e.HeldVerb);
        e.HeldVerb.clear();
        e.HeldPhrase.clear();
        return Emit(e, "88");
    }
    // A plural subject: "is" -> "are".
    if (LastCodeIs(e, "01") && e.SubjectPlural == 1 && FirstChars(w(), 3) == "is "sv)
        set(ReplaceWords(w(), "is ", "are "));
    // Two genitives joined by "and" or "or": one slot, which keeps the code of its first part.
    if (i > 4 && CodesEndIn(e, "0188") && e.WordClass < 3 && g() > 0 &&
        holds([&] { return (Tag(e, i - 4) == "g1"sv) & InWords<" and or ">(W(e, i - 2)); })) {
        Fix_Target_Case_And_Number(e);
        SetW(e, i - 4, W(e, i - 4) + " " + W(e, i - 2) + " " + w());
        SetG(e, i, 0);
        i -= 4;
        DropCodes(e);
        return Leave();
    }
    // A translative after a noun: "to be" waits for a later word.
    if (e.WordClass == 9 && LastCodeIs(e, "01") && FirstChars(w(), 6) == "to be "sv &&
        LastChars(cw, 3) == "ksi"sv) {
        set(Replace(w(), "to be ", ""));
        Detach_Leading_Preposition(e);
        e.PendingWord = "to be";
    }
    // A capitalised genitive before a lower-case "to be ..." word is consumed.
    if (i > 3 && FirstChars(w(), 6) == "to be "sv && LastCodeIs(e, "01") && BeginsLower(S(e, j())) &&
        holds([&] { return BeginsUpper(W(e, i - 2)) & (G(e, i - 2) > 0); }))
        SetCode(e, i - 2, "88");
    // A following "ja" or "tai" over a plain blank is consumed into the word's slot.
    for (const FollowingConjunction& c : kFollowingConjunctions) {
        if (e.WordClass < 3 && S(e, j() + 1) == " " && S(e, j() + 2) == c.finnish) {
            Fix_Target_Case_And_Number(e);
            set(w() + std::string(c.english));
            MoveOn(e, 2);
        }
    }
    // A first part ending in "- and" takes the noun that completes it; the joined slot is the
    // current word again, with the noun's genitive mark.
    if (i > 2 && e.WordClass < 3 && LastChars(W(e, i - 2), 5) == "- and"sv) {
        SetW(e, i - 2, W(e, i - 2) + " " + w());
        i -= 2;
        DropCodes(e);
        SetG(e, i, e.GenitiveMarks.get(i + 2));
    }
    // The owner in -lla/-llä and the verb after it: "the house has"; the verb is consumed.
    if (!e.PendingWord.empty() && InWords<" on with ">(e.PendingWord) &&
        InWords<" lla ll\xE4 ">(LastChars(S(e, j()), 3))) {
        for (const PossessionVerb& p : kPossessionVerbs) {
            if (S(e, j() + 2) != p.verb) continue;
            const std::string_view verb = e.PluralFlag > 0 ? p.plural : p.singular;
            Fix_Target_Case_And_Number(e);
            set(w() + std::string(verb));
            MoveOn(e, 2);
            return Emit(e, "88");
        }
    }
    // An adverb of the list before a word with a pending preposition: one slot. Not when the word
    // has joined the adverb's slot already ("auton viime viikolla": "last week" is one slot, the
    // slot before it the car's).
    if (i > 2 && e.WordClass < 3 && !e.PendingWord.empty() && i >= e.WordStartTargetIndex &&
        holds([&] { return InWordsLower<kJoinedAdverbs>(S(e, j() - 2)); })) {
        Join(e);
        DropCodes(e);
    }
    // ... or before an adjective.
    if (i > 2 && j() > 2 && e.WordClass == 5 && e.PendingWord.empty() &&
        holds([&] { return InWordsLower<kJoinedAdverbs>(S(e, j() - 2)); })) {
        Join(e);
        DropCodes(e);
        SetG(e, i, e.GenitiveMarks.get(i + 2));
    }
    // A preposition phrase with the pending preposition, "and"/"or" and a genitive: the current
    // noun joins them in one slot tagged "pr".
    if (CodesEndIn(e, "018801") && e.WordClass < 3 && !e.PendingWord.empty()) {
        v.StageMark = Len(e.PendingWord) + 1;
        if (i > 6 && holds([&] {
                return (Mid(e.WordTags, i - 6, 6) == "pr  g1") & InWords<" and or ">(W(e, i - 4)) &
                       (LCase(Left(W(e, i - 6), v.StageMark)) == e.PendingWord + " ");
            })) {
            Fix_Target_Case_And_Number(e);
            SetW(e, i - 6, W(e, i - 6) + " " + W(e, i - 4) + " " + W(e, i - 2) + " " + w());
            DropCodes(e, 2);
            attempt([&] { MidSet(e.WordTags, i - 6, 6, "pr    "); });
            i -= 6;
            return Leave();
        }
    }
    // The pending preposition before a noun after a consumed slot: "in the house" ("in Helsinki"
    // for a capitalised word). The pending word stays.
    if (j() > 3 && LastCodeIs(e, "88") && e.WordClass < 3 && !e.PendingWord.empty()) {
        v.ChosenWord = BeginsUpper(S(e, j())) ? " " : " the ";
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + v.ChosenWord + w());
        EmitCode(e, "01");
        SetTag(e, i, "pr");
        return Leave();
    }
    // A capitalised noun with a pending word after a lower-case genitive: the genitive is consumed.
    if (LastCodeIs(e, "01") && !e.PendingWord.empty() && BeginsUpper(S(e, j())) &&
        holds([&] { return (Tag(e, i - 2) == "g1"sv) & BeginsLower(W(e, i - 2)); }))
        SetCode(e, i - 2, "88");
    // "from" after a "to" word: "from the noun" goes before the previous slot.
    if (i > 2 && LastCodeIs(e, "01") && e.PreviousPendingWord == "to" && e.WordClass < 3 &&
        e.PendingWord == "from") {
        Fix_Target_Case_And_Number(e);
        SetW(e, i - 2, e.PendingWord + " the " + w() + " " + W(e, i - 2));
        i -= 2;
        return Leave();
    }
    // A preposition phrase with the same preposition, "and"/"or" and the current noun: one slot.
    if (CodesEndIn(e, "0188") && e.WordClass < 3 && !e.PendingWord.empty()) {
        v.StageMark = Len(e.PendingWord) + 1;
        assign(v.ChosenWord, [&] { return Left(W(e, i - 4), v.StageMark); });
        if (i > 4 && holds([&] {
                return (LCase(v.ChosenWord) == e.PendingWord + " ") & InWords<" and or ">(W(e, i - 2));
            })) {
            Fix_Target_Case_And_Number(e);
            SetW(e, i - 4, W(e, i - 4) + " " + W(e, i - 2) + " " + w());
            i -= 4;
            DropCodes(e);
            return Leave();
        }
    }
    // "on ollut" after the owner: the possession is the perfect's ("with" or "on" is dropped).
    if (e.PendingWord == "on" && S(e, j() + 2) == "on ollut") e.PendingWord.clear();
    if (e.PendingWord == "with" && S(e, j() + 2) == "on ollut") e.PendingWord.clear();
    // An adjective in -sti before a phrase: the adverb is consumed.
    if (LastCodeIs(e, "05") && !e.PendingWord.empty() &&
        holds([&] { return LastChars(S(e, j() - 2), 3) == "sti"sv; }))
        SetCode(e, i - 2, "88");
    v.StageMark = (e.WordClass > 2 || g() > 0 || !e.PendingWord.empty()) ? 1 : 0;
    // A preposition phrase before a noun moves behind that noun with a comma; both slots are
    // consumed. The phrase's first letter is lower-cased in any case.
    if (CodesEndIn(e, "0101") && v.StageMark > 0) {
        if (i > 4) attempt([&] { Lower(e.TargetWords[i - 4], 1); });
        if (i > 4 && holds([&] { return Mid(e.WordTags, i - 4, 4) == "pr  "; })) {
            SetW(e, i - 4, W(e, i - 2) + " " + W(e, i - 4) + ",");
            SetW(e, i - 2, "");
            attempt([&] { MidSet(e.ClassCodes, i - 4, 4, "8888"); });
        }
    }
    // A noun after an "of the" phrase: the phrase is consumed.
    if (LastCodeIs(e, "01") && v.StageMark > 0 && holds([&] { return InStr(W(e, i - 2), " of the ") > 0; }))
        SetCode(e, i - 2, "88");
    v.NegationPosition = FirstCode(e, "78");
    // A perfect after the sentence's "do not": "have not"; the negation slot is consumed.
    if (e.WordClass == 3 && e.Tense == 2 && v.NegationPosition > 0) {
        const int n = v.NegationPosition;
        if (W(e, n) == "don't" || W(e, n) == "do not") {
            SetW(e, n, "have not");
            SetCode(e, n, "88");
        }
    }
    if (LastChars(w(), 10) == " have been"sv && S(e, j()) == "ei ollut")
        set(Replace(w(), "have been", "have not had"));
    // A verb or adjective after "... of": the "of" goes (as a whole word only: "often" stays).
    if (i > 2 && e.WordClass > 2 && LastChars(W(e, i - 2), 3) == " of"sv)
        SetW(e, i - 2, ReplaceWords(W(e, i - 2), " of", ""));
    // A passive in -neita/-neitä is a perfect.
    if (e.WordClass == 3 && e.Tense == 3 && InWords<" neita neit\xE4 ">(LastChars(cw, 5))) e.Tense = 2;
    if (w() == "he" && e.Possessive == "her") set("she");
    // "do"/"does" before a noun by its number.
    if (i > 2 && e.WordClass < 3 && e.PendingWord.empty() && g() == 0) {
        if (e.PluralFlag == 0 && LowerCaseIs(W(e, i - 2), "do")) SetW(e, i - 2, "does");
        if (e.PluralFlag > 0 && LowerCaseIs(W(e, i - 2), "does")) SetW(e, i - 2, "do");
    }
    // "palata ... kotiin": "returned home"; the adverb is consumed.
    if (w() == "returned" && S(e, j() + 4) == "kotiin") {
        set("returned home");
        SetS(e, j() + 4, "");
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_5
