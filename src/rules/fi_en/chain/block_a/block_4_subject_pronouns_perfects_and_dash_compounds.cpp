// Fourth block: a possessive before "is" and an object pronoun before a passive "is" become the
// subject pronoun, "be"/"is"/"are"/"am"/"was"/"were" before a past participle become "have",
// "has" or "had", a few glosses, a pending word the gloss already begins with, listed names, the
// genitive "Suomen", a repeated "to be", "is burning" before "palaa", the compound whose first
// part ends in a dash joined over "ja"/"tai" with the looked-up word after it, and the classes of
// adverbials and possessives.
#include "rules/fi_en/chain/block_a/block_a.h"

#include "data/look_up.h"
#include "rules/fi_en/chain/block_a/listed_names.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/inflection/finnish_inflection.h"
#include "rules/vocabulary.h"

namespace ombrix::block_a {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// A final auxiliary two slots back before a past participle, and its perfect.
struct FinalAuxiliary {
    std::string_view be;
    std::string_view have;
};
constexpr FinalAuxiliary kFinalAuxiliaries[] = {
    {" am", " have"}, {" are", " have"}, {" is", " has"}, {" was", " had"}, {" were", " had"},
};

/// An object pronoun before a passive "is": the subject pronoun and its form of "be".
struct ObjectPronoun {
    std::string_view object; // lower case
    std::string_view subject;
    std::string_view be;
};
constexpr ObjectPronoun kObjectPronouns[] = {
    {"me", "i", "am"},       {"you", "you", "are"}, {"us", "we", "are"},
    {"them", "they", "are"}, {"him", "he", "is"},
};

/// The current word's state, as it stood before the look-up of the word after the conjunction.
struct SavedWord {
    int WordClass;
    int Tense;
    int PluralFlag;
    int SubjectPlural;
    int LookupClass;
    int WordStartTargetIndex;
    std::string PendingWord;
    std::string CurrentEntryKey;
    std::string LookupKey;

    static SavedWord Of(const Engine& e) {
        return {e.WordClass,     e.Tense,           e.PluralFlag,
                e.SubjectPlural, e.LookupClass,     e.WordStartTargetIndex,
                e.PendingWord,   e.CurrentEntryKey, e.LookupKey};
    }
    void Restore(Engine& e) const {
        e.WordClass = WordClass;
        e.Tense = Tense;
        e.PluralFlag = PluralFlag;
        e.SubjectPlural = SubjectPlural;
        e.LookupClass = LookupClass;
        e.WordStartTargetIndex = WordStartTargetIndex;
        e.PendingWord = PendingWord;
        e.CurrentEntryKey = CurrentEntryKey;
        e.LookupKey = LookupKey;
    }
};

/// "X- ja Y", "X- tai Y": the word after the conjunction is looked up ahead; a noun (or a word of
/// class 9) found there joins the current slot as "X and Y", and the word after it becomes the
/// current source word. A verb or another word above class 2, or nothing found, joins nothing
/// and leaves the current word as it was.
Flow JoinDashCompound(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int j = e.SourceIndex;
    v.ChosenWord = Src(e, j + 2) == "tai" ? "or" : "and";
    const SavedWord saved = SavedWord::Of(e);
    e.LookupKey = LCase(Src(e, j + 4));
    int cut = 0;
    std::string ending;
    Look_Up_Word(e, cut, ending);
    if (e.WordFound == 0) {
        e.WordStartTargetIndex = i;
        Analyse_Finnish_Inflection_1(e);
    }
    v.FoundPosition = 0;
    // A verb, an adjective or another word above class 2 is not joined: its slot is given up.
    if (e.WordFound > 0 && e.WordClass > cls::ProperNoun && e.WordClass != cls::Other) {
        e.WordFound = 0;
        i -= 1;
    }
    if (e.WordFound == 0) {
        saved.Restore(e);
        return Flow::GoOn;
    }
    if (e.WordClass == cls::Other) v.FoundPosition = PositionOf(e.TargetWords.get(i), ' ');
    // The found word's own preposition goes before the joined phrase.
    if (v.FoundPosition > 0) Detach_Leading_Preposition(e);
    if (StartsWith(e.TargetWords.get(i), "to be the ")) {
        SetTgt(e, i, Replace(e.TargetWords.get(i), "to be the ", ""));
        e.PendingWord = "to be";
    }
    // The joined text goes into the current word's slot, one before the found word's.
    SetTgt(e, i - 1, e.TargetWords.get(i - 1) + " " + v.ChosenWord + " " + e.TargetWords.get(i));
    i -= 1;
    MoveOn(e, 4);
    SetG(e, i, e.GenitiveMarks.get(i + 1));
    e.WordStartTargetIndex = saved.WordStartTargetIndex;
    return Leave();
}

} // namespace

Flow Subject_Pronouns_Perfects_And_Dash_Compounds(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };

    // A possessive before "is": the subject pronoun.
    v.BlockMark = 0;
    if (LastCodeIs(e, code::Possessive) && StartsWith(e.PendingWord, "is ")) v.BlockMark = 1;
    if (LastCodeIs(e, code::Possessive) && e.PendingWord == "is") v.BlockMark = 1;
    if (v.BlockMark > 0 && i > 2) {
        for (const PossessiveSubject& p : kSubjectsOfPossessives)
            if (e.TargetWords.get(i - 2) == p.possessive) SetTgt(e, i - 2, std::string(p.subject));
    }
    // (The surname of a public person kept at the start of a sentence is not listed.)
    // "hyvin" before an adjective: "really".
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective) {
        if (holds([&] { return LowerCaseIs(Tgt(e, i - 2), "well") & LowerCaseIs(Src(e, j - 2), "hyvin"); }))
            SetTgt(e, i - 2, "really");
        if (holds([&] { return LowerCaseIs(Tgt(e, i - 2), "a well") & LowerCaseIs(Src(e, j - 2), "hyvin"); }))
            SetTgt(e, i - 2, "really");
    }
    // A pending word that the gloss already begins with is not written twice.
    if (e.WordClass == cls::Other && !e.PendingWord.empty()) {
        v.BlockMark = Len(e.PendingWord) + 1;
        if (Left(w(), v.BlockMark) == e.PendingWord + " ") e.PendingWord.clear();
    }
    if (i > 2 && w() == "collecting" && e.CurrentEntryKey == "hakeminen" &&
        e.PreviousPendingWord == "to")
        set("applying");
    if (i > 2 && e.WordClass == cls::Verb && Src(e, j) == e.CurrentEntryKey &&
        e.TargetWords.get(i - 2) == "does not support")
        SetTgt(e, i - 2, "not worth");
    // "be" before a past participle: "have".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord.empty() &&
        e.GenitiveMarks.get(i) == 0 && EndsWith(e.TargetWords.get(i - 2), " be"))
        SetTgt(e, i - 2, ReplaceWords(e.TargetWords.get(i - 2), " be", " have"));
    // "is"/"are" heading the slot two back before a past participle: "has"/"have".
    if (i > 4 && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord.empty() &&
        e.GenitiveMarks.get(i) == 0) {
        const auto back = [&]() -> const std::string& { return e.TargetWords.get(i - 4); };
        if (StartsWith(back(), "is ") && !EndsWith(back(), "ing"))
            SetTgt(e, i - 4, ReplaceWords(back(), "is ", "has "));
        if (StartsWith(back(), "are ") && !EndsWith(back(), "ing"))
            SetTgt(e, i - 4, ReplaceWords(back(), "are ", "have "));
    }
    // "must not" before an adjective or a noun: "do not get".
    if (i > 2 && e.WordClass == cls::Adjective && e.TargetWords.get(i - 2) == "must not")
        SetTgt(e, i - 2, "do not get");
    if (i > 2 && e.WordClass < cls::Verb && e.TargetWords.get(i - 2) == "must not")
        SetTgt(e, i - 2, "do not get");
    // A final auxiliary two slots back before a past participle: its perfect.
    if (i > 4 && e.WordClass == cls::Verb && e.Tense == 2) {
        for (const FinalAuxiliary& a : kFinalAuxiliaries)
            if (EndsWith(e.TargetWords.get(i - 4), a.be))
                SetTgt(e, i - 4, ReplaceWords(e.TargetWords.get(i - 4), a.be, a.have));
    }
    if (w() == "belong") e.WordClass = cls::Verb;
    // "Saako": "does" ... "get".
    if (w() == "can" && Src(e, j) == "Saako") {
        set("does");
        e.HeldPhrase = "get";
    }
    if (w() == "other" && Src(e, j) == "muita" && Src(e, j + 1) != " ") set("others");
    if (w() == "bite" && Src(e, j) == kBiteName) {
        set(std::string(kBiteName));
        e.WordClass = cls::ProperNoun;
    }
    if (w() == "Finland" && Src(e, j) == "Suomen") SetG(e, i, 1);
    // "only" before a pending "would": "would only".
    if (i > 2 && e.WordClass == cls::Verb && e.PendingWord == "would" && e.TargetWords.get(i - 2) == "only") {
        e.PendingWord = "would only";
        SetTgt(e, i - 2, "");
    }
    // An object pronoun before a passive "is": the subject with its form of "be".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord == "is") {
        for (const ObjectPronoun& p : kObjectPronouns) {
            if (LowerCaseIs(e.TargetWords.get(i - 2), p.object)) {
                SetTgt(e, i - 2, std::string(p.subject));
                e.PendingWord = std::string(p.be);
            }
        }
    }
    // "to be" after a slot that begins with "to be": written once.
    if (i > 2 && StartsWith(w(), "to be ") && StartsWith(e.TargetWords.get(i - 2), "to be ")) {
        set(Replace(w(), "to be ", ""));
        Strip_Leading_Article(e, e.TargetIndex);
        e.WordClass = cls::Noun;
    }
    // A noun before "palaa": "... is burning"; the verb is consumed.
    if (e.WordClass < cls::Verb && LowerCaseIs(Src(e, j), e.CurrentEntryKey) && Src(e, j + 2) == "palaa") {
        set(w() + " is burning");
        e.WordClass = cls::Adverbial;
        MoveOn(e, 2);
    }
    // A first part ending in a dash, "ja" or "tai", and the word after it: one slot.
    if (e.WordClass < cls::Verb && LowerCaseIs(Src(e, j), e.CurrentEntryKey) && Src(e, j + 1) == "- " &&
        j + 2 < e.SourceLast && (Src(e, j + 2) == "ja" || Src(e, j + 2) == "tai")) {
        if (JoinDashCompound(e, v) == Flow::Leave) return Leave();
    }
    if (w() == "laiho" && Left(Src(e, j), 1) == "l") {
        set("thin");
        e.WordClass = cls::Adjective;
    }
    // "vaikuttaa" before a -van/-vän form: "seem".
    if (w() == "affect" && e.WordClass == cls::Verb && Src(e, j + 1) == " " && e.Tense == 0 &&
        e.PendingWord.empty() && InWords<" van v\xE4n ">(LastChars(Src(e, j + 2), 3))) {
        e.WordClass = cls::Adverbial;
        set("seem");
    }
    // "taustalla" before an inessive: an adverbial.
    if (w() == "in the background" && Src(e, j + 1) == " ") {
        v.BlockMark = Len(Src(e, j + 2)) - 2;
        if (holds([&] { return Mid(Src(e, j + 2), v.BlockMark, 2) == "ss"; })) e.WordClass = cls::Adverbial;
    }
    if (InWords<" my your our his her its ">(w()) && e.PendingWord.empty() && e.GenitiveMarks.get(i) == 0)
        e.WordClass = cls::Possessive;
    return Flow::GoOn;
}

} // namespace ombrix::block_a
