// Second block: "is"/"are" and "do"/"does" before a perfect participle become "has"/"have", a
// progressive slot counts as a verb, "the" before the one-word adjective of a partitive object,
// "has"/"have" inserted before an active participle that has no auxiliary, "has not been", a
// leading preposition detached, "from" after fractions and ordinals, comparatives after
// "entist채", hyphen compounds, quoted words, names after a minister's title and a sentence-initial
// genitive name, -nsa/-ns채 forms in -ing as subject + "be", and a handful of glosses.
#include "rules/fi_en/chain/block_a/block_a.h"

#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/vocabulary.h"

namespace ombrix::block_a {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// "is"/"are" in the previous slot before a perfect participle: the perfect auxiliary. The first
/// two stand at the slot's end, the last two inside it.
struct PerfectAuxiliary {
    std::string_view be;
    bool at_end;
    std::string_view have;
};
constexpr PerfectAuxiliary kPerfectAuxiliaries[] = {
    {" is", true, " has"},
    {" are", true, " have"},
    {" is ", false, " has "},
    {" are ", false, " have "},
};

/// A form of "be" heading a slot that ends in -ing: a progressive verb.
constexpr std::string_view kProgressiveAuxiliaries[] = {"is ", "are ", "was ", "were "};

/// Fractions and ordinals before "from", which then reads "of". The previous slot is looked for
/// after a blank only, so the beginning of a listed word counts too.
constexpr std::string_view kFractionsAndOrdinals =
    " quarter half first second third fourth fifth sixth seventh eighth ninth tenth ";

/// The subject and "be" that a -nsa/-ns채 form in -ing takes after its possessor.
struct PossessorSubject {
    std::string_view possessive;
    std::string_view subject_and_be;
};
constexpr PossessorSubject kPossessorSubjects[] = {
    {"their", "they are"},
    {"his", "he is"},
    {"her", "she is"},
    {"its", "it is"},
};

} // namespace

Flow Perfect_Auxiliaries_Articles_And_Joins(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };

    // "is"/"are" before a perfect participle: "has"/"have".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 2) {
        for (const PerfectAuxiliary& a : kPerfectAuxiliaries) {
            const std::string& previous = e.TargetWords.get(i - 2);
            if (a.at_end ? EndsWith(previous, a.be) : InStr(previous, a.be) > 0)
                SetTgt(e, i - 2, ReplaceWords(previous, a.be, a.have));
        }
    }
    // The same two words back.
    if (i > 4 && e.WordClass == cls::Verb && e.Tense == 2) {
        if (InStr(e.TargetWords.get(i - 4), " is ") > 0)
            SetTgt(e, i - 4, Replace(e.TargetWords.get(i - 4), " is ", " has "));
        if (InStr(e.TargetWords.get(i - 4), " are ") > 0)
            SetTgt(e, i - 4, Replace(e.TargetWords.get(i - 4), " are ", " have "));
    }
    // A sentence opening with "is" and ending in a perfect participle: "has".
    if (FirstChars(e.ClassCodes, 2) == code::Auxiliary && e.WordClass == cls::Verb && e.Tense == 2 &&
        LowerCaseIs(e.TargetWords.get(1), "is"))
        SetTgt(e, 1, "has");
    // A form of "be" + -ing in the consumed slot before: the progressive is the verb.
    if (LastCodeIs(e, code::Consumed)) {
        for (const std::string_view be : kProgressiveAuxiliaries)
            if (holds([&] { return StartsWith(Tgt(e, i - 2), be) & EndsWith(Tgt(e, i - 2), "ing"); }))
                SetCode(e, i - 2, code::Verb);
    }
    // The one-word adjective of a partitive object after a verb: "the".
    if (CodesEndIn(e, Seq<code::Verb, code::Adjective>) && e.WordClass < cls::Verb &&
        InWords<" tta tt\xE4 ">(LastChars(Src(e, j), 3)) &&
        holds([&] { return PositionOf(Tgt(e, i - 2), ' ') == 0; }))
        AssignW(e, i - 2, [&] { return "the " + Tgt(e, i - 2); });
    if (CodesEndIn(e, Seq<code::Verb, code::Adjective>) && e.WordClass < cls::ProperNoun &&
        InWords<" ta t\xE4 ">(LastChars(Src(e, j), 2)) &&
        holds([&] { return PositionOf(Tgt(e, i - 2), ' ') == 0; }))
        AssignW(e, i - 2, [&] { return "the " + Tgt(e, i - 2); });
    // An active past participle after a noun, with no auxiliary in the sentence: "has"/"have"
    // goes into the word's slot and the word moves two slots on.
    if (LastCodeIs(e, code::Noun) && !HasCode(e, code::Auxiliary) && e.WordClass == cls::Verb &&
        e.Tense == 2 && InWords<" ut yt et ">(LastChars(Src(e, j), 2))) {
        v.ChosenWord = e.SubjectPlural == 0 ? "has" : "have";
        const std::string participle = w();
        i += 1;
        set(" ");
        i += 1;
        set(participle);
        SetTgt(e, i - 2, v.ChosenWord);
        EmitCode(e, code::Auxiliary);
    }
    // "been" after a negation verb: "has not been"; the negation's slot is consumed.
    v.FoundPosition = FirstCode(e, code::Negation);
    if (v.FoundPosition > 0 && w() == "been") {
        set("has not been");
        SetTgt(e, v.FoundPosition, "");
        SetCode(e, v.FoundPosition, code::Consumed);
    }
    // A gloss of several words headed by a preposition: the preposition is detached.
    if (i > 2 && PositionOf(w(), ' ') > 0 && e.WordClass == cls::Other) {
        v.FoundPosition = PositionOf(w(), ' ');
        if (IsCasePreposition(e, Left(w(), v.FoundPosition - 1)) || StartsWith(w(), "with "))
            Detach_Leading_Preposition(e);
    }
    // "from" after a fraction or an ordinal: "of".
    if (i > 2 && e.PendingWord == "from" &&
        holds([&] { return InStr(kFractionsAndOrdinals, " " + LCase(Tgt(e, i - 2))) > 0; }))
        e.PendingWord = "of";
    // "lis狎" after a plural subject is "more", not the verb.
    if (i > 2 && j > 2 && e.SubjectPlural > 0 && e.TargetWords.get(i - 2) == "increases" &&
        Src(e, j - 2) == "lis\xE4\xE4")
        SetTgt(e, i - 2, "more");
    // "entist채" + comparative: "even more ...".
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective &&
        EndsWith(e.CurrentEntryKey, "mpi")) {
        if (i > 2 && j > 2 && Src(e, j - 2) == "entist\xE4") {
            SetTgt(e, i - 2, "even more " + w());
            DropCodes(e);
            i -= 2;
        }
        set(Replace(w(), " more more ", " more "));
    }
    // A hyphen compound: the two parts in one slot.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && holds([&] { return Src(e, j - 1) == " -"; }))
        Merge(e);
    // A quoted word: the quotes go round the word, out of the separators.
    if (i > 3 && LastCodeIs(e, code::Noun) && e.WordClass == cls::Phrase &&
        holds([&] { return (Trim(Tgt(e, i - 1)) == "\"") & (Trim(Tgt(e, i - 3)) == "\""); })) {
        AssignW(e, i - 2, [&] { return "\"" + Tgt(e, i - 2) + "\""; });
        SetTgt(e, i - 1, " ");
        SetTgt(e, i - 3, " ");
    }
    if (w() == "intend" && Src(e, j) == "aio") e.WordClass = cls::Verb;
    // A minister's title before a capitalised word: the name that follows.
    if (EndsWith(Src(e, j), "ministeri") && Src(e, j + 1) == " " && BeginsUpper(Src(e, j + 2)))
        Handle_Proper_Name(e);
    // A trailing "for" before punctuation goes.
    if (Src(e, j + 1) != " " && EndsWith(w(), " for")) set(Left(w(), Len(w()) - 4));
    // An untranslated genitive name opening the sentence: the name, marked as a genitive.
    if (i == 1 && w() == Src(e, j) && e.WordClass != cls::ProperNoun) {
        if (EndsWith(w(), "in")) {
            set(Left(w(), Len(w()) - 2));
            SetG(e, i, 1);
            e.WordClass = cls::ProperNoun;
        }
        if (EndsWith(w(), "n")) {
            set(Left(w(), Len(w()) - 1));
            SetG(e, i, 1);
            e.WordClass = cls::ProperNoun;
        }
    }
    // A -nsa/-ns채 form glossed in -ing: the possessor as subject with "be" ("his running": "he
    // is running").
    if (e.WordClass == cls::Adjective && !e.PendingWord.empty() &&
        InWords<" nsa ns\xE4 ">(LastChars(Src(e, j), 3)) && EndsWith(w(), "ing")) {
        for (const PossessorSubject& p : kPossessorSubjects)
            if (e.Possessive == p.possessive) e.PendingWord = std::string(p.subject_and_be);
        set(e.PendingWord + " " + w());
        e.WordClass = cls::Adverbial;
        return Leave();
    }
    // "loput" + plural noun: "rest of the".
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PluralFlag > 0 &&
        e.GenitiveMarks.get(i) == 0 && e.PendingWord.empty() && i > 2 && j > 2 &&
        e.TargetWords.get(i - 2) == "ends" && Src(e, j - 2) == "loput")
        SetTgt(e, i - 2, "rest of the");
    // "former" + noun: one slot.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb &&
        holds([&] { return Tgt(e, i - 2) == "former"; }))
        Merge(e);
    // A participle in -ava/-채v채 before a noun: one slot.
    if (CodesEndIn(e, Seq<code::Verb, code::Adjective>) && e.WordClass < cls::Verb &&
        !e.PendingWord.empty() && InWords<" ava \xE4v\xE4 ">(LastChars(e.PreviousEntryKey, 3)))
        Merge(e);
    if (LastCodeIs(e, code::Noun) && Src(e, j) == "purkua" && holds([&] { return G(e, i - 2) > 0; })) {
        set("easing");
        e.WordClass = cls::ProperNoun;
    }
    // "do"/"does" before a perfect participle: "have"/"has".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 2) {
        if (StartsWith(e.TargetWords.get(i - 2), "do "))
            SetTgt(e, i - 2, ReplaceWords(e.TargetWords.get(i - 2), "do ", "have "));
        if (StartsWith(e.TargetWords.get(i - 2), "does "))
            SetTgt(e, i - 2, ReplaceWords(e.TargetWords.get(i - 2), "does ", "has "));
    }
    // "can" + a verb in its base form: the verb is complete.
    if (i > 2 && e.WordClass == cls::Verb && e.CurrentEntryKey == Src(e, j) && e.HeldPhrase.empty() &&
        StartsWith(e.TargetWords.get(i - 2), "can "))
        return Emit(e, code::Verb);
    if (EndsWith(w(), " for") && Src(e, j + 1) != " ") set(ReplaceWords(w(), " for", ""));
    if (i == 1 && LowerCaseIs(Src(e, j), "seuraa")) {
        set("follow");
        e.WordClass = cls::Verb;
    }
    // "is" agrees with a plural subject; after an auxiliary it goes.
    if (LastCodeIs(e, code::Noun) && StartsWith(w(), "is ") && e.SubjectPlural > 0)
        set(ReplaceWords(w(), "is ", "are "));
    if (LastCodeIs(e, code::Auxiliary) && StartsWith(w(), "is ")) set(ReplaceWords(w(), "is ", ""));
    if (w() == "drop" && e.WordClass == cls::Verb && e.PluralFlag > 0 && e.PendingWord.empty() &&
        Src(e, j + 1) == ", ")
        set("calculate");
    if (i == 1 && w() == "machine") set("kone");
    if (e.CurrentEntryKey == "levi\xE4" && w() == "spreads") {
        set("spread");
        e.WordClass = cls::Verb;
    }
    return Flow::GoOn;
}

} // namespace ombrix::block_a
