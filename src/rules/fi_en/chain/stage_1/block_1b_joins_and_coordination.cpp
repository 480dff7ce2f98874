// First block, second half: the current word joined with the previous one where English needs
// one phrase (genitive "'s", coordination with "and", "from the", "there is", participle
// phrases), auxiliaries and negations placed or dropped, consumed words coded 88, word fixes.
#include "rules/fi_en/chain/stage_1/stage_1.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_1 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// English nouns of a measure or a vessel: their genitive before a partitive is an amount of it.
constexpr WordList kMeasureNouns =
    " cup glass bottle mug bowl plate piece slice bag box packet can jar pot kilo litre ";

/// The four tag characters at k: tag(k) and tag(k+2).
std::string FourTags(const Engine& e, int k) {
    return Mid(e.WordTags, k, 4);
}

bool InBaseForm(const Engine& e) {
    return e.CurrentSourceWord == e.CurrentEntryKey;
}

/// Hands a participle construction to the participle phrases; they may complete the word.
Flow RestructureParticiple(Engine& e, Locals& v) {
    Restructure_Participle_Phrase(e, v.ParticipleFired);
    return v.ParticipleFired > 0 ? Flow::Leave : Flow::GoOn;
}

} // namespace

Flow Joins_And_Coordination(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const std::string& csw = e.CurrentSourceWord;
    const int j = e.SourceIndex;
    const std::string& list = e.EnglishCasePrepositions;

    if (InStr(w(), " person ") > 0) set(Replace(w(), " person ", " "));
    // A measure noun's genitive + a partitive: "kupin teet\xE4", "a cup of tea".
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 && i > 2 &&
        PartitiveSpelling(csw, e.CurrentEntryKey) &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & InWords<kMeasureNouns>(prev()); })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return (VowelFirst(prev()) ? "an " : "a ") + prev(); });
        JoinIntoPrevious(e, " of ");
        ClearTag(e, i);
        return Flow::Leave;
    }
    // Genitive noun + noun: "X's Y" in the genitive's slot.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 && i > 2 &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, "'s ");
        ClearTag(e, i);
        return Flow::Leave;
    }
    // A noun after a verb after a participle: the participle tag goes.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        g() == 0 && holds([&] { return FourTags(e, i - 4) == Seq<tag::None, tag::PastParticiple>; }))
        attempt([&] { MidSet(e.WordTags, i - 4, 4, Seq<tag::None, tag::None>); });
    // A sentence's first word that is a single particle. A personal pronoun (the dictionary gives
    // it the particles' class) is the subject, not a consumed slot: the verb after it takes no
    // "to" ("Hän on ollut sairas." is "He has been sick.").
    if (i == 1 && e.WordClass == cls::Other && PositionOf(w(), ' ') == 0 &&
        !InWordsLower<" min\xE4 sin\xE4 h\xE4n me te he ">(e.CurrentSourceWord)) {
        // The negation verb opening a sentence is the negation of the verb after it.
        if (w() == "no" && InWordsLower<" en et ei emme ette eiv\xE4t ">(e.CurrentSourceWord))
            return Emit(e, code::Negation);
        return Emit(e, code::Consumed);
    }
    // A perfect participle after a held word ("has", "had" are held in other forms).
    if (e.WordClass == cls::Verb && e.Tense == 2 && !e.PendingWord.empty() &&
        !InWords<" is are was were ">(e.PendingWord)) {
        Make_Past_Form(e);
        set(e.PendingWord + " " + w());
        return Emit(e, code::Adjective);
    }
    // "would like" + a verb: the auxiliary slot is consumed.
    if (LastCodeIs(e, code::Auxiliary) && e.WordClass == cls::Verb && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return prev() == "would like"; }))
        SetCode(e, i - 2, code::Consumed);
    // "X- ja Y": the first part with "and"; "ja" is consumed.
    if (e.WordClass < cls::Verb && Src(e, j + 1) == "- " && Src(e, j + 2) == "ja") {
        Fix_Target_Case_And_Number(e);
        set(w() + " and");
        EmitCode(e, code::Noun);
        MoveOn(e, 2);
        return Flow::Leave;
    }
    // "eri" and "ensi" join the noun they qualify; the joined slot is the current word.
    if (e.WordClass < cls::Verb && j > 2 && i > 2) {
        if (holds([&] { return (prev() == "different") & (Src(e, j - 2) == "eri"); })) Merge(e);
        if (holds([&] { return (prev() == "next") & (Src(e, j - 2) == "ensi"); })) Merge(e);
    }
    if (LastCodeIs(e, code::Noun) && e.PendingWord == "as" && EndsWith(w(), "ing") &&
        StartsWith(w(), "is ") && holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        AssignW(e, i - 2, [&] { return "as the " + prev(); });
        e.PendingWord.clear();
    }
    // Two adjectives with the same preposition: one phrase.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && !e.PendingWord.empty() &&
        e.PreviousPendingWord == e.PendingWord && i > 2) {
        JoinIntoPrevious(e, e.TargetWords.get(i - 1));
        return Flow::Leave;
    }
    // A verb after a numeral: the numeral is consumed.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Verb &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        SetCode(e, i - 2, code::Consumed);
        ClearTag(e, i - 2);
    }
    // A participle phrase opening the sentence.
    if (e.ClassCodes == Seq<code::Noun, code::Verb> && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        g() == 0 && holds([&] { return FourTags(e, i - 4) == Seq<tag::Prepositional, tag::SimplePast>; })) {
        if (RestructureParticiple(e, v) == Flow::Leave) return Flow::Leave;
    }
    // A plural genitive after a verb and a noun.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && g() > 0 &&
        e.PluralFlag > 0 && e.SubjectPlural == 0 && holds([&] { return Tag(e, i - 2) == tag::Genitive; }))
        SetCode(e, i - 2, code::Consumed);
    // A participle phrase with "by".
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        g() == 0 && holds([&] {
            return (FourTags(e, i - 4) == Seq<tag::None, tag::PastParticiple>)&EndsWith(prev(), " by");
        })) {
        if (RestructureParticiple(e, v) == Flow::Leave) return Flow::Leave;
    }
    // "them" before a noun is the possessive.
    if (i > 2 && e.WordClass < cls::Verb && holds([&] { return prev() == "them"; })) {
        SetTgt(e, i - 2, "their");
        SetCode(e, i - 2, code::Possessive);
    }
    // Coordination with "and": the noun joins the "X and" of the previous slot.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && i > 2) {
        const auto ends_in_and = [&] { return EndsWith(prev(), " and"); };
        const auto hyphenated = [&] { return Src(e, j - 3) == "- "; };
        const auto join = [&](const std::string& lead, std::string_view tag) {
            Fix_Target_Case_And_Number(e);
            SetTgt(e, i - 2, lead + e.TargetWords.get(i - 2) + " " + e.TargetWords.get(i));
            i -= 2;
            SetTag(e, i, tag);
            return Flow::Leave;
        };
        if (g() > 0 && ends_in_and()) return join("", tag::Genitive);
        if (!e.PendingWord.empty() && ends_in_and() && holds(hyphenated))
            return join(e.PendingWord + " ", "pr");
        if (e.GenitiveMarks.get(i - 2) > 0 && ends_in_and() && holds(hyphenated))
            return join(e.PendingWord + " ", "g1");
        if (ends_in_and() && holds(hyphenated)) return join("", "  ");
    }
    // An adjective after the sentence's first noun, which had a preposition of its own.
    if (e.ClassCodes == code::Noun && e.WordClass == cls::Adjective && e.PendingWord.empty() && g() == 0 &&
        !e.PreviousPendingWord.empty() && InList(list, e.PreviousPendingWord))
        SetTag(e, i - 2, tag::Prepositional);
    // "X and" + a noun with its own preposition: the "and" slot is consumed.
    if (LastCodeIs(e, code::Noun) && e.PreviousPendingWord.empty() && !e.PendingWord.empty() &&
        holds([&] { return EndsWith(prev(), " and"); }))
        SetCode(e, i - 2, code::Consumed);
    // Genitive + "by ...ing": the by-phrase goes in front.
    if (LastCodeIs(e, code::Noun) && StartsWith(w(), "by ") && EndsWith(w(), "ing") && i > 2 &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        SetTgt(e, i - 2, w() + " " + e.TargetWords.get(i - 2));
        i -= 2;
        SetCode(e, i - 2, code::Consumed);
        return Flow::Leave;
    }
    // Genitive + a verb in its dictionary form, with no negation in the sentence: "to" + verb.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && InBaseForm(e) &&
        !HasCode(e, code::Negation) && holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // Two genitives joined over "and".
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && g() > 0 &&
        (e.WordClass < cls::Verb || e.WordClass == cls::Adjective) && i > 4 &&
        holds([&] { return (prev() == "and") & (Tag(e, i - 4) == tag::Genitive); })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 4, e.TargetWords.get(i - 4) + " and " + e.TargetWords.get(i));
        DropCodes(e);
        i -= 4;
        return Flow::Leave;
    }
    // Genitive + essive "-van": the adjective of the genitive noun.
    if (LastCodeIs(e, code::Noun) && StartsWith(w(), "to be ") &&
        InWords<" van v\xE4n ">(LastChars(csw, 3)) && holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        set(Replace(w(), "to be ", ""));
        return Emit(e, code::Adjective);
    }
    // A plural subject: "have been".
    if (LastCodeIs(e, code::Noun) && StartsWith(w(), "has been ") && e.SubjectPlural > 0) {
        set(Replace(w(), "has been ", "have been "));
        EmitCode(e, code::PluralPerfectOfBe);
        e.WordClass = cls::Adverbial;
        e.Tense = 0;
        return Flow::Leave;
    }
    // "to be" twice: the second joins the first.
    if (i > 2 && StartsWith(w(), "to be ") && e.PreviousPendingWord == "to be") {
        set(Replace(w(), " be ", " "));
        Detach_Leading_Preposition(e);
        JoinIntoPrevious(e, " ");
        return Flow::Leave;
    }
    // A present verb after "is not": the future "will not".
    if (i > 2 && e.WordClass == cls::Verb && e.PendingWord.empty() && e.Tense == 0) {
        v.WorkText.clear();
        if (holds([&] { return StartsWith(prev(), "is not "); })) {
            AssignW(e, i - 2, [&] { return Replace(prev(), "is not", ""); });
            v.WorkText = "will not ";
        }
        if (holds([&] { return StartsWith(prev(), "are not "); })) {
            AssignW(e, i - 2, [&] { return Replace(prev(), "are not", ""); });
            v.WorkText = "will not ";
        }
        if (!v.WorkText.empty()) {
            set(v.WorkText + w());
            return Emit(e, code::Verb);
        }
    }
    if (i > 2 && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        holds([&] { return prev() == "others"; }))
        SetTgt(e, i - 2, "other");
    // "X of" + an elative noun: "X of the Y".
    if (i > 2 && e.WordClass < cls::Verb && e.PendingWord == "from" &&
        holds([&] { return EndsWith(prev(), " of"); })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " the ");
        return Flow::Leave;
    }
    // A perfect verb after "... be": "... have".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense > 1 && holds([&] { return EndsWith(prev(), " be"); }))
        AssignW(e, i - 2, [&] { return ReplaceWords(prev(), " be", " have"); });
    if (e.WordClass == cls::Unnamed) {
        e.WordClass = cls::Noun;
        SetG(e, i, 1);
    }
    // "and" or "or" after a hyphenated first part.
    if (InWords<" and or ">(w()) && i > 2 && holds([&] { return Src(e, j - 1) == "- "; })) {
        JoinIntoPrevious(e, " ");
        return Flow::Leave;
    }
    // A verb after "to be ..." or "... of".
    if (i > 2 && e.PendingWord.empty() && e.WordClass < cls::Other) {
        if (holds([&] { return StartsWith(prev(), "to be "); }) && e.WordClass == cls::Verb &&
            InBaseForm(e)) {
            set("to " + w());
            return Emit(e, code::Verb);
        }
        if (holds([&] { return EndsWith(prev(), " of"); }) && e.WordClass == cls::Verb)
            AssignW(e, i - 2, [&] { return ReplaceWords(prev(), " of", ""); });
    }
    // "when ...ing": "as ...ing".
    if (StartsWith(w(), "when ") && EndsWith(w(), "ing")) {
        set(Replace(w(), "when ", ""));
        e.PendingWord = "as";
        e.WordClass = cls::ProperNoun;
    }
    if (i > 2 && e.WordClass < cls::Verb && w() == "economy" && holds([&] { return EndsInDigit(prev()); })) {
        set("households");
        e.WordClass = cls::ProperNoun;
    }
    if (LastCodeIs(e, code::Noun) && w() == "refering" && e.PreviousPendingWord == "to")
        e.WordClass = cls::ProperNoun;
    // A possessive + a genitive adjective: one slot.
    if (LastCodeIs(e, code::Possessive) && e.WordClass == cls::Adjective && g() > 0 && i > 2) {
        JoinIntoPrevious(e, " ");
        SetCode(e, i, code::Adjective);
        SetTag(e, i, tag::Genitive);
        return Flow::Leave;
    }
    // A capitalised genitive after a verb and a lower-case noun: the noun is consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && g() > 0 &&
        BeginsUpper(Src(e, j)) && holds([&] { return BeginsLower(prev()); }))
        SetCode(e, i - 2, code::Consumed);
    // A possessive before a genitive noun after a verb: "the" + noun, which goes on as the word.
    if (CodesEndIn(e, Seq<code::Verb, code::Possessive>) && e.WordClass < cls::Verb && g() > 0 && i > 2) {
        SetTgt(e, i - 2, "the " + w());
        i -= 2;
        DropCodes(e);
        SetG(e, i, 1);
    }
    // A noun + "ei ole" (or "ei ollut") at the clause's end: "there is no" (was) + noun (the
    // repairs turn " nx " into " no "), "there are no" (were) when the noun was made plural
    // ("Omenoita ei ole.": "there are no apples"). The noun is no longer the sentence's first
    // word: a capital it had for that goes ("Rahaa ei ole.": "There is no money.").
    if (LastCodeIs(e, code::Noun) && (w() == "is not" || w() == "was not") && Src(e, j + 1) != " " && i > 2 &&
        holds([&] { return Tag(e, i - 2) == tag::None; })) {
        const bool plural = j > 2 && e.PluralisedWordIndex == j - 2;
        const bool past = w() == "was not";
        std::string noun = e.TargetWords.get(i - 2);
        if (i - 2 == 1 && !SameLowerCase(noun, Src(e, j - 2))) Lower(noun, 1);
        const std::string_view be = past ? (plural ? "there were nx " : "there was nx ")
                                         : (plural ? "there are nx " : "there is nx ");
        SetTgt(e, i - 2, std::string(be) + noun);
        i -= 2;
        return Flow::Leave;
    }
    // Genitive + "määrä": "amount of" + noun, and a comma after.
    if (LastCodeIs(e, code::Noun) && w() == "amount" && i > 2 &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        SetTgt(e, i - 2, "amount of  " + e.TargetWords.get(i - 2));
        SetSrc(e, j + 1, ", ");
        i -= 2;
        return Flow::Leave;
    }
    if (w() == "once again" && i > 2 && holds([&] { return InStr(prev(), " being ") > 0; })) {
        SetTgt(e, i - 2, Replace(e.TargetWords.get(i - 2), " being ", " once again being "));
        i -= 2;
        return Flow::Leave;
    }
    // A noun before "ja": the genitive before it takes its "'s", the noun its "and". Only over a
    // plain blank: after a comma "ja" opens a clause, and consuming it would lose the comma.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        Src(e, j + 1) == " " && Src(e, j + 2) == "ja") {
        v.WorkText = e.SubjectPlural == 0 ? "'s" : "'";
        if (holds([&] { return Tag(e, i - 2) == tag::Genitive; }))
            AssignW(e, i - 2, [&] { return prev() + v.WorkText; });
        Fix_Target_Case_And_Number(e);
        set(w() + " and");
        MoveOn(e, 2);
        return Emit(e, code::Noun);
    }
    if (i > 2 && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        holds([&] { return LowerCaseIs(prev(), "them"); }))
        SetTgt(e, i - 2, "these");
    // A verb phrase with "his" in it: "the".
    if (e.WordClass == cls::Verb && InStr(w(), " his ") > 0) set(Replace(w(), " his ", " the "));
    // "yhä" + an adjective: "still ..." goes on as the word.
    if (i > 2 && e.WordClass == cls::Adjective && holds([&] { return prev() == "still"; }) &&
        holds([&] { return Src(e, j - 2) == "yh\xE4"; })) {
        SetTgt(e, i - 2, "still " + w());
        DropCodes(e);
        i -= 2;
    }
    // A company name + "Oyj:n": "... OYJ", a genitive.
    if (BeginsUpper(Src(e, j)) && LowerCaseIs(Src(e, j + 2), "oyj:n")) {
        set(w() + " OYJ");
        MoveOn(e, 2);
        SetG(e, i, 1);
    }
    if (StartsWith(w(), "To ")) set("t" + WithoutFirst(w(), 1));
    return Flow::GoOn;
}

} // namespace ombrix::stage_1
