// Seventh block: verb forms and auxiliaries (the third person before punctuation, "would", "to"
// before an infinitive, "had" for "was"/"were" before a perfect, modal verbs), participle
// phrases, genitive and possessive joins into the slot before ("'s", "as" with an article, after
// a possessive word or a numeral), code repairs of the previous slot, year numbers after "vuoden",
// the possessive inside a phrase, and word senses keyed on the English and the Finnish word.
#include "rules/fi_en/chain/stage_3/stage_3.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"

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
    const auto set = [&](std::string text) { SetW(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return W(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto tag_before = [&](std::string_view tag) { return holds([&] { return Tag(e, i - 2) == tag; }); };
    const std::string& csw = e.CurrentSourceWord;
    const std::string& key = e.CurrentEntryKey;

    // "was"/"were" before a passive participle: "had been".
    if (LastCodeIs(e, "95") && e.WordClass == 3 && e.Tense == 3 && g() == 0 && e.PendingWord.empty() &&
        !StartsWith(w(), "be ") && holds([&] { return InWords<" was were ">(prev()); }))
        SetW(e, i - 2, "had been");
    // A verb with a plural subject before punctuation: its form.
    if (e.WordClass == 3 && e.PluralFlag > 0 && e.PendingWord.empty() && S(e, j() + 1) != " ") {
        Make_Plural_Form(e);
        return Emit(e, "03");
    }
    // "would" pending: before the verb.
    if (e.WordClass == 3 && e.PendingWord == "would" && e.Tense == 0 && !HasCode(e, "78")) {
        set("would " + w());
        return Emit(e, "03");
    }
    // A verb with a plural subject after punctuation: its form.
    if (i > 2 && e.WordClass == 3 && e.PluralFlag > 0 && e.PendingWord.empty() && S(e, j() - 1) != " ") {
        Make_Plural_Form(e);
        return Emit(e, "03");
    }
    if (i > 2 && e.WordClass == 3 && e.PendingWord == "is" && Tag(e, i - 2) == "pl"sv)
        e.PendingWord = "are";
    // The pending preposition already heads the phrase before: the noun joins it.
    if (LastCodeIs(e, "01") && e.WordClass < 3 && !e.PendingWord.empty() &&
        IsCasePreposition(e, e.PendingWord)) {
        v.ScratchValue = Len(e.PendingWord) + 1;
        if (holds([&] {
                return (Tag(e, i - 2) == "pr"sv) & (Left(prev(), v.ScratchValue) == e.PendingWord + " ");
            })) {
            Fix_Target_Case_And_Number(e);
            JoinIntoPrevious(e, e.TargetWords.get(i - 1));
            return Leave();
        }
    }
    // A noun before punctuation after a prepositional phrase, a past verb and an adjective: a
    // participle phrase?
    if (CodesEndIn(e, "010305") && e.WordClass < 3 && e.PendingWord.empty() && g() == 0 &&
        S(e, j() + 1) != " ") {
        if (holds([&] { return Mid(e.WordTags, i - 6, 4) == "prpt"; }))
            Restructure_Participle_Phrase(e, v.FiredFlag);
        if (v.FiredFlag > 0) return Leave();
    }
    // A perfect after "was"/"were": "had".
    if (i > 2 && e.WordClass == 3 && e.Tense == 2 && g() == 0 && e.PendingWord.empty() &&
        !StartsWith(w(), "be ")) {
        if (EndsWith(prev(), " was")) SetW(e, i - 2, ReplaceWords(prev(), " was", " had"));
        if (EndsWith(prev(), " were")) SetW(e, i - 2, ReplaceWords(prev(), " were", " had"));
    }
    // A verb in its dictionary form after a plural noun: "to".
    if (LastCodeIs(e, "01") && e.WordClass == 3 && key == csw && e.SubjectPlural > 0 &&
        e.PendingWord.empty() && e.Tense == 0) {
        set("to " + w());
        return Emit(e, "03");
    }
    // A noun after an adjective after a participle: the participle is a verb.
    if (LastCodeIs(e, "05") && e.WordClass < 3 && tag_before("pp")) SetCode(e, i - 2, "03");
    // A noun after a prepositional phrase and a past verb: a participle phrase?
    if (CodesEndIn(e, "0103") && e.WordClass < 3 && key == csw &&
        holds([&] { return Mid(e.WordTags, i - 4, 4) == "prpt"; })) {
        Restructure_Participle_Phrase(e, v.FiredFlag);
        if (v.FiredFlag > 0) return Leave();
    }
    if (w() == "capital city" && S(e, j() + 1) == " " && BeginsUpper(S(e, j() + 2)))
        Handle_Proper_Name(e);
    // A modal verb alone is complete.
    if (!HasCode(e, "78") && InWords<" can could would should ">(w()) && e.HeldPhrase.empty())
        return Emit(e, "03");
    if (InStr(w(), " person ") > 0) set(Replace(w(), " person ", " "));
    for (const std::string_view p : kInnerPossessives)
        if (InStr(w(), p) > 0 && EndsWith(csw, "n")) set(Replace(w(), p, " the "));
    // A perfect opening the sentence: the participle is an adjective.
    if (i == 1 && StartsWith(w(), "be ") && e.WordClass == 3 && e.Tense == 2) {
        set(ReplaceWords(w(), "be ", ""));
        e.WordClass = 5;
    }
    if (StartsWith(w(), "it has ") && e.Possessive == "his") set(ReplaceWords(w(), "it has ", "he has "));
    if (w() == "towards" && S(e, j()) == "kohti") return Emit(e, "88");
    if (w() == "other" && S(e, j()) == "muiden") {
        e.WordClass = 5;
        SetG(e, i, 1);
    }
    // "by hand" before punctuation gives no word. At the first word the index goes to -1 on
    // purpose: the driver then writes the next separator into slot 0 and the next word over this one.
    if (w() == "by hand" && S(e, j() + 1) != " ") {
        i -= 2;
        return Leave();
    }
    if (w() == "cuts" && e.WordClass == 2) {
        set("cut");
        e.WordClass = 1;
        e.PluralFlag = 1;
        e.LookupClass = 1;
    }
    if (w() == "likewise") return Emit(e, "88");
    if (w() == "don't") set("do not");
    if (w() == "even though does not" && S(e, j() + 4) == "ole") {
        set("even though");
        SetS(e, j() + 4, "ei ole");
    }
    if (w() == "sound" && S(e, j()) == "\xE4\xE4ni" && S(e, j() + 1) == "- ") set("vote");
    if (w() == "second" && S(e, j()) == "toisen") {
        EmitCode(e, "05");
        SetTag(e, i, "g1");
        return Leave();
    }
    // "vuoden" + a year: "year 1990"; the number is consumed, and the slot before when it waited
    // with a preposition. The number must be there: at the sentence's end there is none, and the
    // full stop after "vuoden" must not be stepped over.
    if (w() == "year" && LowerCaseIs(S(e, j()), "vuoden") && EndsInDigit(S(e, j() + 2)) &&
        !S(e, j() + 2).empty()) {
        if (i > 2 && !e.PreviousPendingWord.empty()) SetCode(e, i - 2, "88");
        set(w() + " " + S(e, j() + 2));
        MoveOn(e, 2);
    }
    // A verb after an adverb in -sti.
    if (e.PreviousWordClass == 5 && e.WordClass == 3 && key == S(e, j()) && e.Tense == 0 &&
        e.PendingWord.empty() && holds([&] { return EndsWith(S(e, j() - 2), "sti"); }))
        return Emit(e, "03");
    // A noun after a possessive: the slot before loses its tag.
    if (LastCodeIs(e, "01") && !e.PreviousPendingWord.empty() && InWords<kPossessives>(e.PreviousPendingWord))
        ClearTag(e, i - 2);
    // A one-word participle before a noun: one noun slot.
    if (LastCodeIs(e, "03") && e.WordClass < 3 && g() == 0 && e.PendingWord.empty() &&
        holds([&] { return (Tag(e, i - 2) == "pp"sv) & (PositionOf(prev(), ' ') == 0); })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        SetCode(e, i, "01");
        return Leave();
    }
    // A noun with its preposition after a noun and a verb: preposition, "the" and the noun.
    if (CodesEndIn(e, "0103") && e.WordClass < 3 && !e.PendingWord.empty()) {
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + " the " + w());
        EmitCode(e, "01");
        SetTag(e, i, "pr");
        return Leave();
    }
    if (LastCodeIs(e, "01") && StartsWith(w(), "in order to ") && !e.PreviousPendingWord.empty())
        return Emit(e, "88");
    // "as" with a genitive: "as" and the genitive's article before it.
    if (LastCodeIs(e, "01") && e.WordClass < 3 && e.PendingWord == "as" && tag_before("g1")) {
        Fix_Target_Case_And_Number(e);
        int slot = i - 2;
        Choose_Article_For_Slot(e, slot, v.ArticleText);
        TakeIntoSlot(e, i - 2, "as " + v.ArticleText + " " + prev() + " " + w());
        SetCode(e, i, "88");
        return Leave();
    }
    // A noun after a participle whose Finnish word ends in -iin: the participle loses its tag.
    if (CodesEndIn(e, "0103") && e.WordClass < 3 &&
        holds([&] { return (Mid(e.WordTags, i - 4, 4) == "  pp") & EndsWith(S(e, j() - 2), "iin"); }))
        ClearTag(e, i - 2);
    // A genitive adjective after an adverb in -ly after a genitive: one slot.
    if (CodesEndIn(e, "0105") && e.WordClass == 5 && g() > 0 &&
        holds([&] { return (Mid(e.WordTags, i - 4, 4) == "g1  ") & EndsWith(prev(), "ly"); })) {
        JoinIntoPrevious(e, " ");
        SetTag(e, i, "g1");
        return Leave();
    }
    // A noun with the possessive pending after a genitive adjective: one noun slot.
    if (LastCodeIs(e, "05") && e.WordClass < 3 && e.PendingWord == e.Possessive &&
        holds([&] { return G(e, i - 2) > 0; })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        SetCode(e, i, "01");
        return Leave();
    }
    // Two genitives opening the sentence: one slot.
    if (e.ClassCodes == "01" && e.WordClass < 3 && g() > 0 && holds([&] { return G(e, i - 2) > 0; })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, e.TargetWords.get(i - 1));
        return Leave();
    }
    // An infinitive after a consumed slot: "to".
    if (!HasCode(e, "78") && LastCodeIs(e, "88") && e.WordClass == 3 && e.Tense == 0 && key == csw) {
        set("to " + w());
        return Emit(e, "03");
    }
    if (CodesEndIn(e, "0301") && StartsWith(w(), "to have ") && tag_before("g1")) return Emit(e, "88");
    // A genitive after a numeral: one noun slot.
    if (LastCodeIs(e, "05") && e.WordClass < 3 && g() > 0 && tag_before("Nu")) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        SetCode(e, i, "01");
        SetTag(e, i, "g1");
        return Leave();
    }
    // A genitive after a noun with a possessive: one genitive slot.
    if (LastCodeIs(e, "01") && e.WordClass < 3 && g() > 0 && !e.PreviousPendingWord.empty() &&
        InWords<kPossessives>(e.PreviousPendingWord)) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        SetTag(e, i, "g1");
        return Leave();
    }
    // A word after a genitive of a -minen noun: the genitive is consumed.
    if (CodesEndIn(e, "0301") && e.WordClass < 3 && !e.PendingWord.empty() &&
        EndsWith(e.PreviousEntryKey, "minen"))
        SetCode(e, i - 2, "88");
    // The genitive of a name: "X's Y".
    if (LastCodeIs(e, "01") && e.WordClass < 3 && g() > 0 &&
        holds([&] { return (Tag(e, i - 2) == "g1"sv) & BeginsUpper(prev()); })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, "'s ");
        return Leave();
    }
    // A capitalised noun with its preposition after a lower-case genitive: the genitive is consumed.
    if (LastCodeIs(e, "01") && e.WordClass < 3 && !e.PendingWord.empty() && BeginsUpper(S(e, j())) &&
        holds([&] { return (Tag(e, i - 2) == "g1"sv) & BeginsLower(S(e, j() - 2)); }))
        SetCode(e, i - 2, "88");
    // A comparative after "ja"/"tai": the noun before is consumed.
    if (LastCodeIs(e, "01") && e.WordClass == 5 && EndsWith(key, "mpi") &&
        holds([&] { return InWords<" ja tai ">(S(e, j() - 2)); }))
        SetCode(e, i - 2, "88");
    // A genitive adjective after a genitive after a verb: "the" genitive, consumed.
    if (CodesEndIn(e, "0301") && e.WordClass == 5 && g() > 0 && tag_before("g1")) {
        if (holds([&] { return PositionOf(prev(), ' ') == 0; }))
            AssignW(e, i - 2, [&] { return "the " + prev(); });
        SetCode(e, i - 2, "88");
    }
    // A noun after punctuation after a noun with its preposition: that noun is consumed.
    if (LastCodeIs(e, "01") && e.WordClass < 3 && !e.PreviousPendingWord.empty() &&
        IsCasePreposition(e, e.PreviousPendingWord) && holds([&] { return W(e, i - 1) != " "; }))
        SetCode(e, i - 2, "88");
    if (LastCodeIs(e, "01") && e.WordClass == 81 && W(e, i - 1) != " ") return Emit(e, "88");
    if (i > 2 && StartsWith(w(), "with ") && e.PreviousPendingWord == "by")
        set(Replace(w(), "with ", "by "));
    // A present participle in -va/-vä after a noun.
    if (LastCodeIs(e, "01") && e.WordClass == 5 && g() == 0 && e.PendingWord.empty() &&
        InWords<" va v\xE4 ">(LastChars(key, 2))) {
        EmitCode(e, "05");
        SetTag(e, i, "va");
        return Leave();
    }
    // An adverbial: the held verb goes after the word before. Only where there is a word before:
    // at the first word the held verb would be lost.
    if (!LastCodeIs(e, "88") && e.WordClass == 8 && !e.HeldVerb.empty() && i > 2) {
        SetW(e, i - 2, prev() + " " + e.HeldVerb);
        e.HeldVerb.clear();
    }
    // A plural partitive object after a verb: its article.
    for (const std::string_view ending : kPartitiveEndings) {
        if (LastCodeIs(e, "03") && e.PluralFlag > 0 && key + std::string(ending) == S(e, j())) {
            e.PluralFlag = 0;
            Choose_Article_For_Slot(e, e.TargetIndex, v.ArticleText);
            set(v.ArticleText + " " + w());
        }
    }
    // A possessive word.
    if (InWords<kPossessives>(w())) {
        EmitCode(e, "98");
        SetTag(e, i, "g1");
        return Leave();
    }
    // "would be" pending before a participle.
    if (e.WordClass == 3 && e.Tense == 2 && e.PendingWord == "would be" && !HasCode(e, "78")) {
        Make_Past_Form(e);
        set("would be " + w());
        return Emit(e, "03");
    }
    // A perfect in -eet after an untagged noun.
    if (LastCodeIs(e, "01") && e.WordClass == 3 && e.Tense == 2 && e.PendingWord.empty() &&
        !HasCode(e, "78") && g() == 0 && EndsWith(csw, "eet") && tag_before("  ")) {
        Make_Past_Form(e);
        EmitCode(e, "03");
        SetTag(e, i, "pp");
        return Leave();
    }
    // A plural noun opening the sentence.
    if (i == 1 && e.WordClass == 1 && e.PluralFlag > 0 && e.PendingWord.empty() && g() == 0) {
        Make_Plural_Form(e);
        return Emit(e, "01");
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_3
