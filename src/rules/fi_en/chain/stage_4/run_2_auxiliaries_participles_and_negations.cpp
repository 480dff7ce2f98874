// Second run: the first word of a sentence, "with" for "on", participles in -neita, "Its"/"His"
// after a genitive, a held phrase after a pronoun, fixed words and multi-word prepositions, the
// simple past, genitives joined with "and", the participle phrases, forms of "be" as
// auxiliaries, "son" and "daughter" after a genitive, numbers joined, the third-person verb,
// "not" split off, the sentence's negation merged into "could not", "is not", "has not", the
// perfects with "been", capitals inside names.
#include "rules/fi_en/chain/stage_4/stage_4.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/row_filter.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <span>

namespace ombrix::stage_4 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// A form of "be" and what it becomes before a participle.
struct AuxiliaryRewrite {
    std::string_view from;
    std::string_view to;
};
/// Before a passive participle: the perfect of the passive.
constexpr AuxiliaryRewrite kPassivePerfects[] = {
    {"is not", "has not been"}, {"are not", "have not been"}, {"is", "has been"}, {"are", "have been"}};
/// Before "be" + a participle: the perfect auxiliary.
constexpr AuxiliaryRewrite kPerfectAuxiliaries[] = {
    {"is", "has"}, {"are", "have"}, {"am", "have"}, {"was", "had"}};
/// An earlier "be" before a passive participle: the perfect of the passive.
constexpr AuxiliaryRewrite kEarlierPassivePerfects[] = {
    {"is", "has been"}, {"are", "have been"}, {"am", "have been"}, {"was", "had been"}};

/// What `from` becomes in `rows`; "" for a word no row names.
std::string_view RewriteOf(std::span<const AuxiliaryRewrite> rows, std::string_view from) {
    for (const AuxiliaryRewrite& r : rows)
        if (r.from == from) return r.to;
    return {};
}

/// Multi-word English prepositions that dictionary entries give as one word.
constexpr std::string_view kPrepositionPhrases[] = {"from under", "in front of", "by the end of"};

} // namespace

Flow Run_2_Auxiliaries_Participles_And_Negations(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const std::string& csw = e.CurrentSourceWord;
    const std::string& cek = e.CurrentEntryKey;

    // The first word of a sentence, a noun before a lower-case word: its codes start afresh. A
    // noun the words before it joined in that slot and a verb after it are the subject, which
    // takes its "the" ("Koko perhe oli kotona.": "The whole family ...").
    if (e.PendingWord.empty() && i == 1 && e.WordClass < cls::Verb && g() == 0 &&
        BeginsLower(Src(e, j + 2))) {
        v.Article.clear();
        if (j > 1 && SameLowerCase(csw, cek) && Src(e, j - 1) == " " && Src(e, j + 1) == " " &&
            ReadsAsFiniteVerb(Src(e, j + 2)))
            Choose_Article_For_Role(e, i, NounRole::FirstSubject, v.Article);
        Fix_Target_Case_And_Number(e);
        Put_Article_Before_First_Words(e, i, v.Article);
        e.ClassCodes = code::Noun;
        return Leave();
    }
    // A held "with" before an adjective: "with" for "on" in the previous word.
    if (LastCodeIs(e, code::Adjective) && e.PendingWord == "with" && e.WordClass < cls::Verb &&
        holds([&] { return StartsWith(prev(), "on "); }))
        AssignW(e, i - 2, [&] { return ReplaceWords(prev(), "on ", "with "); });
    // A participle in -neita/-neit\xE4: a perfect after a held word, else an adjective.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 3 &&
        InWords<" neita neit\xE4 ">(LastChars(csw, 5))) {
        if (!e.PreviousPendingWord.empty()) e.Tense = 2;
        if (e.Tense == 3) {
            Make_Past_Form(e);
            e.Tense = 0;
            e.WordClass = cls::Adjective;
        }
    }
    // "Its", "His" inside a genitive: "the".
    if (EndsWith(csw, "n") && InStr(w(), " Its ") > 0) set(Replace(w(), " Its ", " the "));
    if (EndsWith(csw, "n") && InStr(w(), " His ") > 0) set(Replace(w(), " His ", " the "));
    // "tapaako" with a held "kill": "meet".
    if (LowerCaseIs(Src(e, j), "tapaako") && e.HeldPhrase == "kill") e.HeldPhrase = "meet";
    // A held phrase placed after a personal pronoun.
    if (!e.HeldPhrase.empty() && LastCodeIs(e, code::Pronoun)) {
        AssignW(e, i - 2, [&] { return prev() + " " + e.HeldPhrase; });
        e.HeldPhrase.clear();
        e.HeldVerb.clear();
    }
    // Fixed words.
    if (w() == "no") return Emit(e, code::Negation);
    if (w() == "in order to get") e.WordClass = cls::Phrase;
    if (w() == "tella") return Emit(e, code::Verb);
    if (w() == "must not") return Emit(e, code::Consumed);
    // A verb with a plural ending, when the sentence holds no negation.
    if (!HasCode(e, code::Negation) && e.HeldPhrase.empty() && e.Tense == 0 && e.WordClass == cls::Verb &&
        e.PluralVerbEndingFlag > 0)
        return Emit(e, code::Verb);
    if (kRowFilter<kPrepositionPhrases>.MayHold(w())) {
        for (const std::string_view phrase : kPrepositionPhrases)
            if (w() == phrase) e.WordClass = cls::Phrase;
    }
    // "sai surmansa": "were killed", the noun consumed.
    if (w() == "got" && Src(e, j + 4) == "surmansa") {
        set("were killed");
        SetSrc(e, j + 4, "");
    }
    // "seuraavan" + a number: "next N", the number taken along.
    if (w() == "next" && Src(e, j) == "seuraavan" && Val(Src(e, j + 2)) > 0) {
        set("next " + Src(e, j + 2));
        MoveOn(e, 2);
        SetG(e, i, 1);
    }
    // The simple past, when the sentence holds no negation.
    if (!HasCode(e, code::Negation) && e.WordClass == cls::Verb && e.Tense == 1 && e.PendingWord.empty()) {
        Make_Past_Form(e);
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::SimplePast);
        return Leave();
    }
    // "saattaa" before a verb: "could".
    if (e.PendingWord.empty() && i > 2 && e.WordClass == cls::Verb && e.Tense == 0 &&
        holds([&] { return Src(e, j - 2) == "saattaa"; })) {
        SetTgt(e, i - 2, "could");
        return Emit(e, code::Verb);
    }
    // A genitive noun before "ja": "X and", the "ja" consumed.
    if (e.WordClass < cls::Verb && g() > 0 && Src(e, j + 2) == "ja") {
        Fix_Target_Case_And_Number(e);
        set(w() + " and");
        EmitCode(e, code::Noun);
        MoveOn(e, 2);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // A genitive noun after a hyphenated first part and "ja": joined to it.
    if (LastCodeIs(e, code::Noun) && j > 3 && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return (Src(e, j - 2) == "ja") & (Src(e, j - 3) == "- "); })) {
        AssignW(e, i - 2, [&] { return prev() + " " + w(); });
        Fix_Target_Case_And_Number(e);
        StepBack(e, 2);
        SetG(e, i, 1);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // "away" after a word held with "from": before it.
    if (w() == "away" && i > 2 && e.PendingWord.empty() && e.PreviousPendingWord == "from") {
        AssignW(e, i - 2, [&] { return "away " + prev(); });
        StepBack(e, 2);
        return Leave();
    }
    // An "is" phrase after a present verb is the verb.
    if (LastCodeIs(e, code::Consumed) && e.PreviousWordClass == cls::Verb && e.PreviousTense == 0 &&
        holds([&] { return StartsWith(prev(), "is "); }))
        SetCode(e, i - 2, code::Verb);
    // A participle phrase after its noun: a relative clause.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Noun>) && e.PreviousPendingWord.empty() &&
        holds([&] { return Tag(e, i - 4) == tag::PastParticiple; })) {
        Restructure_Participle_Phrase(e, v.WordChoiceFlag);
        if (v.WordChoiceFlag > 0) return Leave();
    }
    // A form of "be": an auxiliary.
    if (InWords<" am is are was were ">(w()) && e.PendingWord.empty()) {
        e.WordClass = cls::Auxiliary;
        return Emit(e, code::Auxiliary);
    }
    // "his" after a verb: "the".
    if (LastCodeIs(e, code::Verb) && StartsWith(w(), "his ")) {
        set(ReplaceWords(w(), "his ", "the "));
        e.WordClass = cls::ProperNoun;
    }
    // A held preposition + a genitive + a participle: "in the X done".
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 2 && !e.PendingWord.empty() &&
        IsCasePreposition(e, e.PendingWord) && holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        Make_Past_Form(e);
        AssignW(e, i - 2, [&] { return e.PendingWord + " the " + prev() + " " + w(); });
        StepBack(e, 2);
        SetTag(e, i, tag::Prepositional);
        e.WordClass = cls::Noun;
        e.Tense = 0;
        return Leave();
    }
    // "poika" and "tytt\xF6" after a genitive: "son", "daughter".
    if (LastCodeIs(e, code::Noun) && w() == "boy" && csw == "poika" &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; }))
        set("son");
    if (LastCodeIs(e, code::Noun) && w() == "girl" && csw == "tytt\xF6" &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; }))
        set("daughter");
    // "accompanied" before a verb: "could have" + the participle.
    if (LastCodeIs(e, code::Verb) && e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty() &&
        holds([&] { return prev() == "accompanied"; })) {
        SetTgt(e, i - 2, "could have");
        e.Tense = 2;
        Make_Past_Form(e);
        return Emit(e, code::Verb);
    }
    // "toimi" after a word that is no genitive: the verb "function" in the past.
    if (LastCodeIs(e, code::Noun) && e.PreviousPendingWord.empty() && w() == "action" && csw == "toimi" &&
        holds([&] { return G(e, i - 2) == 0; })) {
        set("function");
        e.WordClass = cls::Verb;
        e.Tense = 1;
        Make_Past_Form(e);
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::SimplePast);
        return Leave();
    }
    // A held "after" before a genitive: "after the X".
    if (LastCodeIs(e, code::Noun) && e.PendingWord == "after") {
        if (e.WordClass == cls::Verb && e.Tense > 0) Make_Past_Form(e);
        if (holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
            AssignW(e, i - 2, [&] { return "after the " + prev(); });
            return Emit(e, code::Consumed);
        }
    }
    // A numeral before a genitive noun is part of the genitive.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; }))
        SetTag(e, i - 2, tag::Genitive);
    // Two numbers joined with "and".
    if (CodesEndIn(e, Seq<code::Adjective, code::Consumed>) && e.WordClass == cls::Adjective &&
        Val(w()) > 0 && holds([&] { return (prev() == "and") & (Tag(e, i - 4) == tag::Numeral); })) {
        AssignW(e, i - 4, [&] { return Tgt(e, i - 4) + " and " + w(); });
        StepBack(e, 4);
        DropCodes(e);
        return Leave();
    }
    // A base form after a progressive form: "to" + the verb.
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && Src(e, j) == cek &&
        holds([&] { return StartsWith(prev(), "is ") & EndsWith(prev(), "ing"); })) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // "sit\xE4" before a mark: the word is dropped (the next word takes its slot, at the first word
    // as well).
    if (w() == "it" && Src(e, j) == "sit\xE4" && Src(e, j + 1) != " ") {
        i -= 2;
        return Leave();
    }
    // A held preposition before a capitalised word after a lower-case one: the previous word is
    // consumed.
    if (LastCodeIs(e, code::Noun) && !e.PendingWord.empty() && e.PreviousPendingWord == e.PendingWord &&
        e.WordClass < cls::Verb && holds([&] { return BeginsLower(Src(e, j - 2)); }) &&
        BeginsUpper(Src(e, j)))
        SetCode(e, i - 2, code::Consumed);
    // A held preposition cut back to the previous word's.
    if (!e.PendingWord.empty() && PositionOf(e.PendingWord, ' ') > 0 && EndsWith(csw, "n") &&
        !e.PreviousPendingWord.empty() && e.WordClass < cls::Verb) {
        const int n = Len(e.PreviousPendingWord);
        if (Left(e.PendingWord, n + 1) == e.PreviousPendingWord + " ") e.PendingWord = Left(e.PendingWord, n);
    }
    // The third-person verb after a noun.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty()) {
        if (holds([&] { return prev() == "must not"; })) SetTgt(e, i - 2, "does not get");
        if (cek == csw) {
            e.PluralFlag = 1;
            Make_Plural_Form(e);
            return Emit(e, code::Verb);
        }
    }
    // " of" dropped before a verb.
    if (i > 2 && e.WordClass > cls::ProperNoun && e.WordClass != cls::Adjective &&
        holds([&] { return EndsWith(prev(), " of"); }))
        AssignW(e, i - 2, [&] { return ReplaceWords(prev(), " of", ""); });
    // "X not": "X", " ", "not" in three slots.
    if (EndsWith(w(), " not")) {
        set(Left(w(), Len(w()) - 4));
        i += 1;
        set(" ");
        i += 1;
        set("not");
        return Emit(e, Seq<code::Consumed, code::Negation>);
    }
    // A plural noun: the possessive "their".
    if (e.WordClass < cls::Verb && e.PluralFlag > 0 && e.Possessive == "its") e.Possessive = "their";
    // The sentence's negation merged into "could not", "is not", "has not".
    v.Position = FirstCode(e, code::Negation);
    if (w() == "could" && v.Position > 0) {
        set("could not");
        ConsumeSlot(e, v.Position);
        e.WordClass = cls::Adverbial;
    }
    if (w() == "be" && v.Position > 0) {
        set(e.SubjectPlural > 0 ? "are not" : "is not");
        ConsumeSlot(e, v.Position);
        return Emit(e, code::Auxiliary);
    }
    if (LastCodeIs(e, code::Noun) && e.PendingWord.empty() && v.Position > 0 && e.Tense == 2) {
        v.JoiningText = e.SubjectPlural > 0 ? "have not " : "has not ";
        Make_Past_Form(e);
        set(v.JoiningText + w());
        ConsumeSlot(e, v.Position);
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    // A passive participle after a form of "be": its perfect.
    if (LastCodeIs(e, code::Auxiliary) && e.WordClass == cls::Verb && e.Tense == 3 && g() == 0 &&
        e.PendingWord.empty() && !StartsWith(w(), "be ")) {
        Make_Past_Form(e);
        std::string auxiliary;
        if (assign(auxiliary, [&] { return prev(); })) {
            const std::string_view perfect = RewriteOf(kPassivePerfects, auxiliary);
            if (!perfect.empty()) SetTgt(e, i - 2, std::string(perfect));
        }
        return Emit(e, code::Verb);
    }
    // "be" + a participle after a form of "be": the perfect with "been".
    if (!HasCode(e, code::Negation) && LastCodeIs(e, code::Auxiliary) && StartsWith(w(), "be ") &&
        e.WordClass == cls::Verb && e.Tense == 2) {
        std::string auxiliary;
        if (assign(auxiliary, [&] { return prev(); })) {
            const std::string_view perfect = RewriteOf(kPerfectAuxiliaries, auxiliary);
            if (!perfect.empty()) SetTgt(e, i - 2, std::string(perfect));
        }
        set(ReplaceWords(w(), "be ", "been "));
        DropCodes(e);
        EmitCode(e, Seq<code::Consumed, code::Consumed>);
        return Leave();
    }
    // Capitals inside a name of several words follow the source.
    v.Position = PositionOf(Src(e, j), ' ');
    if (PositionOf(w(), ' ') > 0 && v.Position > 0 && CharUpper(Src(e, j), v.Position + 1)) {
        std::string name = w();
        Raise(name, 1);
        Raise(name, v.Position + 1);
        set(std::move(name));
    }
    // An earlier form of "be" before a passive participle: the perfect of the passive.
    v.Position = FirstCode(e, code::Auxiliary);
    if (!HasCode(e, code::Negation) && v.Position > 0 && !StartsWith(w(), "be ") &&
        e.WordClass == cls::Verb && e.Tense == 3) {
        const std::string_view perfect = RewriteOf(kEarlierPassivePerfects, e.TargetWords.get(v.Position));
        if (!perfect.empty()) {
            SetTgt(e, v.Position, "");
            SetCode(e, v.Position, code::Consumed);
            Make_Past_Form(e);
            set(std::string(perfect) + " " + w());
            EmitCode(e, code::Verb);
            SetTag(e, i, tag::PastParticiple);
            return Leave();
        }
    }
    // A word of several words of class 9 starts in lower case.
    v.Position = PositionOf(w(), ' ');
    if (v.Position > 0 && e.WordClass == cls::Other) {
        std::string phrase = w();
        phrase[0] = LCaseChar(phrase[0]);
        set(std::move(phrase));
    }
    // An earlier form of "be" before a mark is consumed.
    v.Position = FirstCode(e, code::Auxiliary);
    if (v.Position > 0 && e.WordClass != cls::Verb && Src(e, j + 1) != " ")
        SetCode(e, v.Position, code::Consumed);
    // "lasta": the noun "child", plural.
    if (w() == "child" && Src(e, j) == "lasta") {
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_4
