// Third block: class codes of earlier words mended; a base-form verb at the sentence's end as a
// "to" infinitive; a held verb put after its noun; "is" -> "are" after a plural subject;
// coordinated genitive and preposition phrases joined into one slot; a following "ja"/"tai"
// consumed into " and"/" or"; the Finnish possession ("talolla on" -> "the house has"); a pending
// preposition before its noun; a preposition phrase moved behind the noun that follows it; an
// earlier "do not" before a perfect made "have not"; "do"/"does" by number, "he" by the
// possessive.
#include "rules/fi_en/chain/stage_5/stage_5.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/vocabulary.h"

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
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const std::string& cw = e.CurrentSourceWord;
    const std::string& key = e.CurrentEntryKey;

    // A noun after a capitalised word that had a pending word: that word is consumed.
    if (i > 3 && LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        !e.PreviousPendingWord.empty() && g() == 0 && holds([&] { return BeginsUpper(Src(e, j() - 2)); }))
        SetCode(e, i - 2, code::Consumed);
    // A number before a phrase of class 81 is a noun.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Phrase &&
        holds([&] { return Val(Tgt(e, i - 2)) > 0; }))
        SetCode(e, i - 2, code::Noun);
    // A verb in its dictionary form as the sentence's last word: a "to" infinitive.
    if (e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty() && key == Src(e, j()) &&
        j() + 2 >= e.SourceLast)
        return Infinitive(e);
    // A noun after a consumed slot takes the held verb after it.
    if (LastCodeIs(e, code::Consumed) && e.WordClass < cls::Verb && !e.HeldVerb.empty() &&
        e.PendingWord.empty() && g() == 0) {
        Fix_Target_Case_And_Number(e);
        set("the " + w() + " " + e.HeldVerb);
        e.HeldVerb.clear();
        e.HeldPhrase.clear();
        return Emit(e, code::Consumed);
    }
    // A plural subject: "is" -> "are".
    if (LastCodeIs(e, code::Noun) && e.SubjectPlural == 1 && FirstChars(w(), 3) == "is "sv)
        set(ReplaceWords(w(), "is ", "are "));
    // Two genitives joined by "and" or "or": one slot, which keeps the code of its first part.
    if (i > 4 && CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return (Tag(e, i - 4) == tag::Genitive) & InWords<" and or ">(Tgt(e, i - 2)); })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 4, Tgt(e, i - 4) + " " + Tgt(e, i - 2) + " " + w());
        SetG(e, i, 0);
        i -= 4;
        DropCodes(e);
        return Leave();
    }
    // A translative after a noun: "to be" waits for a later word.
    if (e.WordClass == cls::Other && LastCodeIs(e, code::Noun) && FirstChars(w(), 6) == "to be "sv &&
        LastChars(cw, 3) == "ksi"sv) {
        set(Replace(w(), "to be ", ""));
        Detach_Leading_Preposition(e);
        e.PendingWord = "to be";
    }
    // A capitalised genitive before a lower-case "to be ..." word is consumed.
    if (i > 3 && FirstChars(w(), 6) == "to be "sv && LastCodeIs(e, code::Noun) && BeginsLower(Src(e, j())) &&
        holds([&] { return BeginsUpper(Tgt(e, i - 2)) & (G(e, i - 2) > 0); }))
        SetCode(e, i - 2, code::Consumed);
    // A following "ja" or "tai" over a plain blank is consumed into the word's slot.
    for (const FollowingConjunction& c : kFollowingConjunctions) {
        if (e.WordClass < cls::Verb && Src(e, j() + 1) == " " && Src(e, j() + 2) == c.finnish) {
            Fix_Target_Case_And_Number(e);
            set(w() + std::string(c.english));
            MoveOn(e, 2);
        }
    }
    // A first part ending in "- and" takes the noun that completes it; the joined slot is the
    // current word again, with the noun's genitive mark.
    if (i > 2 && e.WordClass < cls::Verb && LastChars(Tgt(e, i - 2), 5) == "- and"sv) {
        SetTgt(e, i - 2, Tgt(e, i - 2) + " " + w());
        i -= 2;
        DropCodes(e);
        SetG(e, i, e.GenitiveMarks.get(i + 2));
    }
    // The owner in -lla/-llä and the verb after it: "the house has"; the verb is consumed.
    if (!e.PendingWord.empty() && InWords<" on with ">(e.PendingWord) &&
        InWords<" lla ll\xE4 ">(LastChars(Src(e, j()), 3))) {
        for (const PossessionVerb& p : kPossessionVerbs) {
            if (Src(e, j() + 2) != p.verb) continue;
            const std::string_view verb = e.PluralFlag > 0 ? p.plural : p.singular;
            Fix_Target_Case_And_Number(e);
            set(w() + std::string(verb));
            MoveOn(e, 2);
            return Emit(e, code::Consumed);
        }
    }
    // An adverb of the list before a word with a pending preposition: one slot. Not when the word
    // has joined the adverb's slot already ("auton viime viikolla": "last week" is one slot, the
    // slot before it the car's).
    if (i > 2 && e.WordClass < cls::Verb && !e.PendingWord.empty() && i >= e.WordStartTargetIndex &&
        holds([&] { return InWordsLower<kJoinedAdverbs>(Src(e, j() - 2)); })) {
        Join(e);
        DropCodes(e);
    }
    // ... or before an adjective.
    if (i > 2 && j() > 2 && e.WordClass == cls::Adjective && e.PendingWord.empty() &&
        holds([&] { return InWordsLower<kJoinedAdverbs>(Src(e, j() - 2)); })) {
        Join(e);
        DropCodes(e);
        SetG(e, i, e.GenitiveMarks.get(i + 2));
    }
    // A preposition phrase with the pending preposition, "and"/"or" and a genitive: the current
    // noun joins them in one slot tagged "pr".
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed, code::Noun>) && e.WordClass < cls::Verb &&
        !e.PendingWord.empty()) {
        v.StageMark = Len(e.PendingWord) + 1;
        if (i > 6 && holds([&] {
                return (Mid(e.WordTags, i - 6, 6) ==
                        Seq<tag::Prepositional, tag::None, tag::Genitive>)&InWords<" and or ">(Tgt(e,
                                                                                                   i - 4)) &
                       (LCase(Left(Tgt(e, i - 6), v.StageMark)) == e.PendingWord + " ");
            })) {
            Fix_Target_Case_And_Number(e);
            SetTgt(e, i - 6, Tgt(e, i - 6) + " " + Tgt(e, i - 4) + " " + Tgt(e, i - 2) + " " + w());
            DropCodes(e, 2);
            attempt([&] { MidSet(e.WordTags, i - 6, 6, Seq<tag::Prepositional, tag::None, tag::None>); });
            i -= 6;
            return Leave();
        }
    }
    // The pending preposition before a noun after a consumed slot: "in the house" ("in Helsinki"
    // for a capitalised word). The pending word stays.
    if (j() > 3 && LastCodeIs(e, code::Consumed) && e.WordClass < cls::Verb && !e.PendingWord.empty()) {
        v.ChosenWord = BeginsUpper(Src(e, j())) ? " " : " the ";
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + v.ChosenWord + w());
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // A capitalised noun with a pending word after a lower-case genitive: the genitive is consumed.
    if (LastCodeIs(e, code::Noun) && !e.PendingWord.empty() && BeginsUpper(Src(e, j())) &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & BeginsLower(Tgt(e, i - 2)); }))
        SetCode(e, i - 2, code::Consumed);
    // "from" after a "to" word: "from the noun" goes before the previous slot.
    if (i > 2 && LastCodeIs(e, code::Noun) && e.PreviousPendingWord == "to" && e.WordClass < cls::Verb &&
        e.PendingWord == "from") {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 2, e.PendingWord + " the " + w() + " " + Tgt(e, i - 2));
        i -= 2;
        return Leave();
    }
    // A preposition phrase with the same preposition, "and"/"or" and the current noun: one slot.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && !e.PendingWord.empty()) {
        v.StageMark = Len(e.PendingWord) + 1;
        assign(v.ChosenWord, [&] { return Left(Tgt(e, i - 4), v.StageMark); });
        if (i > 4 && holds([&] {
                return (LCase(v.ChosenWord) == e.PendingWord + " ") & InWords<" and or ">(Tgt(e, i - 2));
            })) {
            Fix_Target_Case_And_Number(e);
            SetTgt(e, i - 4, Tgt(e, i - 4) + " " + Tgt(e, i - 2) + " " + w());
            i -= 4;
            DropCodes(e);
            return Leave();
        }
    }
    // "on ollut" after the owner: the possession is the perfect's ("with" or "on" is dropped).
    if (e.PendingWord == "on" && Src(e, j() + 2) == "on ollut") e.PendingWord.clear();
    if (e.PendingWord == "with" && Src(e, j() + 2) == "on ollut") e.PendingWord.clear();
    // An adjective in -sti before a phrase: the adverb is consumed.
    if (LastCodeIs(e, code::Adjective) && !e.PendingWord.empty() &&
        holds([&] { return LastChars(Src(e, j() - 2), 3) == "sti"sv; }))
        SetCode(e, i - 2, code::Consumed);
    v.StageMark = (e.WordClass > cls::ProperNoun || g() > 0 || !e.PendingWord.empty()) ? 1 : 0;
    // A preposition phrase before a noun moves behind that noun with a comma; both slots are
    // consumed. The phrase's first letter is lower-cased in any case.
    if (CodesEndIn(e, Seq<code::Noun, code::Noun>) && v.StageMark > 0) {
        if (i > 4) attempt([&] { Lower(e.TargetWords[i - 4], 1); });
        if (i > 4 && holds([&] { return Mid(e.WordTags, i - 4, 4) == Seq<tag::Prepositional, tag::None>; })) {
            SetTgt(e, i - 4, Tgt(e, i - 2) + " " + Tgt(e, i - 4) + ",");
            SetTgt(e, i - 2, "");
            attempt([&] { MidSet(e.ClassCodes, i - 4, 4, Seq<code::Consumed, code::Consumed>); });
        }
    }
    // A noun after an "of the" phrase: the phrase is consumed.
    if (LastCodeIs(e, code::Noun) && v.StageMark > 0 &&
        holds([&] { return InStr(Tgt(e, i - 2), " of the ") > 0; }))
        SetCode(e, i - 2, code::Consumed);
    v.NegationPosition = FirstCode(e, code::Negation);
    // A perfect after the sentence's "do not": "have not"; the negation slot is consumed.
    if (e.WordClass == cls::Verb && e.Tense == 2 && v.NegationPosition > 0) {
        const int n = v.NegationPosition;
        if (Tgt(e, n) == "don't" || Tgt(e, n) == "do not") {
            SetTgt(e, n, "have not");
            SetCode(e, n, code::Consumed);
        }
    }
    if (LastChars(w(), 10) == " have been"sv && Src(e, j()) == "ei ollut")
        set(Replace(w(), "have been", "have not had"));
    // A verb or adjective after "... of": the "of" goes (as a whole word only: "often" stays).
    if (i > 2 && e.WordClass > cls::ProperNoun && LastChars(Tgt(e, i - 2), 3) == " of"sv)
        SetTgt(e, i - 2, ReplaceWords(Tgt(e, i - 2), " of", ""));
    // A passive in -neita/-neitä is a perfect.
    if (e.WordClass == cls::Verb && e.Tense == 3 && InWords<" neita neit\xE4 ">(LastChars(cw, 5)))
        e.Tense = 2;
    if (w() == "he" && e.Possessive == "her") set("she");
    // "do"/"does" before a noun by its number.
    if (i > 2 && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0) {
        if (e.PluralFlag == 0 && LowerCaseIs(Tgt(e, i - 2), "do")) SetTgt(e, i - 2, "does");
        if (e.PluralFlag > 0 && LowerCaseIs(Tgt(e, i - 2), "does")) SetTgt(e, i - 2, "do");
    }
    // "palata ... kotiin": "returned home"; the adverb is consumed.
    if (w() == "returned" && Src(e, j() + 4) == "kotiin") {
        set("returned home");
        SetSrc(e, j() + 4, "");
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_5
