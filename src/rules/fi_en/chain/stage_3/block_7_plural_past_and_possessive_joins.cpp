// Seventh block: verb forms and auxiliaries (the third person before punctuation, "would", "to"
// before an infinitive, "had" for "was"/"were" before a perfect, modal verbs), participle
// phrases, genitive and possessive joins into the slot before ("'s", "as" with an article, after
// a possessive word or a numeral), code repairs of the previous slot, year numbers after "vuoden",
// the possessive inside a phrase, and word senses keyed on the English and the Finnish word.
#include "rules/fi_en/chain/stage_3/stage_3.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_3 {

using namespace std::literals;

namespace {

using namespace fien_rules;

constexpr WordList kPossessives = " my your our their his her its ";
/// A possessive inside the phrase of a Finnish word in -n is "the".
constexpr std::string_view kInnerPossessives[] = {" his ", " its ", " their "};
/// The partitive endings of a verb's object: entry key + ending.
constexpr std::string_view kPartitiveEndings[] = {"ta", "t\xE4"};

} // namespace

Flow Plural_Past_And_Possessive_Joins(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto j = [&] { return e.SourceIndex; };
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto tag_before = [&](std::string_view tag) { return holds([&] { return Tag(e, i - 2) == tag; }); };
    const std::string& csw = e.CurrentSourceWord;
    const std::string& key = e.CurrentEntryKey;

    // "was"/"were" before a passive participle: "had been".
    if (LastCodeIs(e, code::Auxiliary) && e.WordClass == cls::Verb && e.Tense == 3 && g() == 0 &&
        e.PendingWord.empty() && !StartsWith(w(), "be ") &&
        holds([&] { return InWords<" was were ">(prev()); }))
        SetTgt(e, i - 2, "had been");
    // A verb with a plural subject before punctuation: its form.
    if (e.WordClass == cls::Verb && e.PluralFlag > 0 && e.PendingWord.empty() && Src(e, j() + 1) != " ") {
        Make_Plural_Form(e);
        return Emit(e, code::Verb);
    }
    // "would" pending: before the verb.
    if (e.WordClass == cls::Verb && e.PendingWord == "would" && e.Tense == 0 && !HasCode(e, code::Negation)) {
        set("would " + w());
        return Emit(e, code::Verb);
    }
    // A verb with a plural subject after punctuation: its form.
    if (i > 2 && e.WordClass == cls::Verb && e.PluralFlag > 0 && e.PendingWord.empty() &&
        Src(e, j() - 1) != " ") {
        Make_Plural_Form(e);
        return Emit(e, code::Verb);
    }
    if (i > 2 && e.WordClass == cls::Verb && e.PendingWord == "is" && Tag(e, i - 2) == tag::PluralAfterOf)
        e.PendingWord = "are";
    // The pending preposition already heads the phrase before: the noun joins it.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        IsCasePreposition(e, e.PendingWord)) {
        v.ScratchValue = Len(e.PendingWord) + 1;
        if (holds([&] {
                return (Tag(e, i - 2) == tag::Prepositional) &
                       (Left(prev(), v.ScratchValue) == e.PendingWord + " ");
            })) {
            Fix_Target_Case_And_Number(e);
            JoinIntoPrevious(e, e.TargetWords.get(i - 1));
            return Leave();
        }
    }
    // A noun before punctuation after a prepositional phrase, a past verb and an adjective: a
    // participle phrase?
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Adjective>) && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && g() == 0 && Src(e, j() + 1) != " ") {
        if (holds([&] { return Mid(e.WordTags, i - 6, 4) == Seq<tag::Prepositional, tag::SimplePast>; }))
            Restructure_Participle_Phrase(e, v.FiredFlag);
        if (v.FiredFlag > 0) return Leave();
    }
    // A perfect after "was"/"were": "had".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 2 && g() == 0 && e.PendingWord.empty() &&
        !StartsWith(w(), "be ")) {
        if (EndsWith(prev(), " was")) SetTgt(e, i - 2, ReplaceWords(prev(), " was", " had"));
        if (EndsWith(prev(), " were")) SetTgt(e, i - 2, ReplaceWords(prev(), " were", " had"));
    }
    // A verb in its dictionary form after a plural noun: "to".
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && key == csw && e.SubjectPlural > 0 &&
        e.PendingWord.empty() && e.Tense == 0) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // A noun after an adjective after a participle: the participle is a verb.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && tag_before(tag::PastParticiple))
        SetCode(e, i - 2, code::Verb);
    // A noun after a prepositional phrase and a past verb: a participle phrase?
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && key == csw &&
        holds([&] { return Mid(e.WordTags, i - 4, 4) == Seq<tag::Prepositional, tag::SimplePast>; })) {
        Restructure_Participle_Phrase(e, v.FiredFlag);
        if (v.FiredFlag > 0) return Leave();
    }
    if (w() == "capital city" && Src(e, j() + 1) == " " && BeginsUpper(Src(e, j() + 2)))
        Handle_Proper_Name(e);
    // A modal verb alone is complete.
    if (!HasCode(e, code::Negation) && InWords<" can could would should ">(w()) && e.HeldPhrase.empty())
        return Emit(e, code::Verb);
    if (InStr(w(), " person ") > 0) set(Replace(w(), " person ", " "));
    for (const std::string_view p : kInnerPossessives)
        if (InStr(w(), p) > 0 && EndsWith(csw, "n")) set(Replace(w(), p, " the "));
    // A perfect opening the sentence: the participle is an adjective.
    if (i == 1 && StartsWith(w(), "be ") && e.WordClass == cls::Verb && e.Tense == 2) {
        set(ReplaceWords(w(), "be ", ""));
        e.WordClass = cls::Adjective;
    }
    if (StartsWith(w(), "it has ") && e.Possessive == "his") set(ReplaceWords(w(), "it has ", "he has "));
    if (w() == "towards" && Src(e, j()) == "kohti") return Emit(e, code::Consumed);
    if (w() == "other" && Src(e, j()) == "muiden") {
        e.WordClass = cls::Adjective;
        SetG(e, i, 1);
    }
    // "by hand" before punctuation gives no word. At the first word the index goes to -1 on
    // purpose: the driver then writes the next separator into slot 0 and the next word over this one.
    if (w() == "by hand" && Src(e, j() + 1) != " ") {
        i -= 2;
        return Leave();
    }
    if (w() == "cuts" && e.WordClass == cls::ProperNoun) {
        set("cut");
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
        e.LookupClass = 1;
    }
    if (w() == "likewise") return Emit(e, code::Consumed);
    if (w() == "don't") set("do not");
    if (w() == "even though does not" && Src(e, j() + 4) == "ole") {
        set("even though");
        SetSrc(e, j() + 4, "ei ole");
    }
    if (w() == "sound" && Src(e, j()) == "\xE4\xE4ni" && Src(e, j() + 1) == "- ") set("vote");
    if (w() == "second" && Src(e, j()) == "toisen") {
        EmitCode(e, code::Adjective);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // "vuoden" + a year: "year 1990"; the number is consumed, and the slot before when it waited
    // with a preposition. The number must be there: at the sentence's end there is none, and the
    // full stop after "vuoden" must not be stepped over.
    if (w() == "year" && LowerCaseIs(Src(e, j()), "vuoden") && EndsInDigit(Src(e, j() + 2)) &&
        !Src(e, j() + 2).empty()) {
        if (i > 2 && !e.PreviousPendingWord.empty()) SetCode(e, i - 2, code::Consumed);
        set(w() + " " + Src(e, j() + 2));
        MoveOn(e, 2);
    }
    // A verb after an adverb in -sti.
    if (e.PreviousWordClass == cls::Adjective && e.WordClass == cls::Verb && key == Src(e, j()) &&
        e.Tense == 0 && e.PendingWord.empty() && holds([&] { return EndsWith(Src(e, j() - 2), "sti"); }))
        return Emit(e, code::Verb);
    // A noun after a possessive: the slot before loses its tag.
    if (LastCodeIs(e, code::Noun) && !e.PreviousPendingWord.empty() &&
        InWords<kPossessives>(e.PreviousPendingWord))
        ClearTag(e, i - 2);
    // A one-word participle before a noun: one noun slot.
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty() &&
        holds([&] { return (Tag(e, i - 2) == tag::PastParticiple) & (PositionOf(prev(), ' ') == 0); })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // A noun with its preposition after a noun and a verb: preposition, "the" and the noun.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && !e.PendingWord.empty()) {
        Fix_Target_Case_And_Number(e);
        // A place name takes none: "to Norway".
        Choose_Article_For_Role(e, i, NounRole::Place, v.ArticleText);
        set(e.PendingWord + " " + (v.ArticleText.empty() ? "" : v.ArticleText + " ") + w());
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    if (LastCodeIs(e, code::Noun) && StartsWith(w(), "in order to ") && !e.PreviousPendingWord.empty())
        return Emit(e, code::Consumed);
    // "as" with a genitive: "as" and the genitive's article before it.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord == "as" &&
        tag_before(tag::Genitive)) {
        Fix_Target_Case_And_Number(e);
        int slot = i - 2;
        Choose_Article_For_Slot(e, slot, v.ArticleText);
        TakeIntoSlot(e, i - 2, "as " + v.ArticleText + " " + prev() + " " + w());
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A noun after a participle whose Finnish word ends in -iin: the participle loses its tag.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && holds([&] {
            return (Mid(e.WordTags, i - 4, 4) ==
                    Seq<tag::None, tag::PastParticiple>)&EndsWith(Src(e, j() - 2), "iin");
        }))
        ClearTag(e, i - 2);
    // A genitive adjective after an adverb in -ly after a genitive: one slot.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass == cls::Adjective && g() > 0 &&
        holds([&] {
            return (Mid(e.WordTags, i - 4, 4) == Seq<tag::Genitive, tag::None>)&EndsWith(prev(), "ly");
        })) {
        JoinIntoPrevious(e, " ");
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // A noun with the possessive pending after a genitive adjective: one noun slot.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PendingWord == e.Possessive &&
        holds([&] { return G(e, i - 2) > 0; })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // Two genitives opening the sentence: one slot.
    if (e.ClassCodes == code::Noun && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return G(e, i - 2) > 0; })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, e.TargetWords.get(i - 1));
        return Leave();
    }
    // An infinitive after a consumed slot: "to".
    if (!HasCode(e, code::Negation) && LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb &&
        e.Tense == 0 && key == csw) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && StartsWith(w(), "to have ") &&
        tag_before(tag::Genitive))
        return Emit(e, code::Consumed);
    // A genitive after a numeral: one noun slot.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g() > 0 && tag_before(tag::Numeral)) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        SetCode(e, i, code::Noun);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // A genitive after a noun with a possessive: one genitive slot.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 && !e.PreviousPendingWord.empty() &&
        InWords<kPossessives>(e.PreviousPendingWord)) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // A word after a genitive of a -minen noun: the genitive is consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        EndsWith(e.PreviousEntryKey, "minen"))
        SetCode(e, i - 2, code::Consumed);
    // The genitive of a name: "X's Y".
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & BeginsUpper(prev()); })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, "'s ");
        return Leave();
    }
    // A capitalised noun with its preposition after a lower-case genitive: the genitive is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        BeginsUpper(Src(e, j())) &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & BeginsLower(Src(e, j() - 2)); }))
        SetCode(e, i - 2, code::Consumed);
    // A comparative after "ja"/"tai": the noun before is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && EndsWith(key, "mpi") &&
        holds([&] { return InWords<" ja tai ">(Src(e, j() - 2)); }))
        SetCode(e, i - 2, code::Consumed);
    // A genitive adjective after a genitive after a verb: "the" genitive, consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass == cls::Adjective && g() > 0 &&
        tag_before(tag::Genitive)) {
        if (holds([&] { return PositionOf(prev(), ' ') == 0; }))
            AssignW(e, i - 2, [&] { return "the " + prev(); });
        SetCode(e, i - 2, code::Consumed);
    }
    // A noun after punctuation after a noun with its preposition: that noun is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PreviousPendingWord.empty() &&
        IsCasePreposition(e, e.PreviousPendingWord) && holds([&] { return Tgt(e, i - 1) != " "; }))
        SetCode(e, i - 2, code::Consumed);
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Phrase && Tgt(e, i - 1) != " ")
        return Emit(e, code::Consumed);
    if (i > 2 && StartsWith(w(), "with ") && e.PreviousPendingWord == "by")
        set(Replace(w(), "with ", "by "));
    // A present participle in -va/-vä after a noun.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && g() == 0 && e.PendingWord.empty() &&
        InWords<" va v\xE4 ">(LastChars(key, 2))) {
        EmitCode(e, code::Adjective);
        SetTag(e, i, tag::MovedPreposition);
        return Leave();
    }
    // An adverbial: the held verb goes after the word before. Only where there is a word before:
    // at the first word the held verb would be lost.
    if (!LastCodeIs(e, code::Consumed) && e.WordClass == cls::Adverbial && !e.HeldVerb.empty() && i > 2) {
        SetTgt(e, i - 2, prev() + " " + e.HeldVerb);
        e.HeldVerb.clear();
    }
    // A plural partitive object after a verb: its article.
    for (const std::string_view ending : kPartitiveEndings) {
        if (LastCodeIs(e, code::Verb) && e.PluralFlag > 0 && key + std::string(ending) == Src(e, j())) {
            e.PluralFlag = 0;
            Choose_Article_For_Slot(e, e.TargetIndex, v.ArticleText);
            set(v.ArticleText + " " + w());
        }
    }
    // A possessive word.
    if (InWords<kPossessives>(w())) {
        EmitCode(e, code::Possessive);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // "would be" pending before a participle.
    if (e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord == "would be" &&
        !HasCode(e, code::Negation)) {
        Make_Past_Form(e);
        set("would be " + w());
        return Emit(e, code::Verb);
    }
    // A perfect in -eet after an untagged noun.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord.empty() &&
        !HasCode(e, code::Negation) && g() == 0 && EndsWith(csw, "eet") && tag_before(tag::None)) {
        Make_Past_Form(e);
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    // A plural noun opening the sentence.
    if (i == 1 && e.WordClass == cls::Noun && e.PluralFlag > 0 && e.PendingWord.empty() && g() == 0) {
        Make_Plural_Form(e);
        return Emit(e, code::Noun);
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_3
