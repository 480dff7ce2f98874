// Fifth run: degree words and "at" with a number, genitives joined with "and" and marked after a
// word that is none, a postposition put before its noun with "the", the comparative with "than",
// held prepositions placed before the current noun or adjective (also first in a sentence),
// agreement with the subject, word senses of "sek\xE4", "rikki", "luvan", "kovin", "tukea", proper
// names, the participle phrases, "by" phrases, "would be", and "her" where the owner is a woman.
#include "rules/fi_en/chain/stage_4/stage_4.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"

namespace ombrix::stage_4 {

using namespace std::literals;

namespace {

using namespace fien_rules;

constexpr std::string_view kDigits = "0123456789";

/// The comparative before the previous word: "bigger than house".
Flow ComparativeBefore(Engine& e) {
    const int i = e.TargetIndex;
    AssignW(e, i - 2, [&] { return e.TargetWords.get(i) + " than " + W(e, i - 2); });
    StepBack(e, 2);
    SetCode(e, e.TargetIndex, "88");
    return Flow::EndsWord;
}

/// The held preposition before the current word; the word is a prepositional phrase.
Flow HeldPrepositionBefore(Engine& e) {
    SetW(e, e.TargetIndex, e.PendingWord + " " + e.TargetWords.get(e.TargetIndex));
    EmitCode(e, "01");
    SetTag(e, e.TargetIndex, "pr");
    return Flow::EndsWord;
}

} // namespace

Flow Run_5_Genitives_Postpositions_And_Agreement(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetW(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return W(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto held = [&] { return !e.PendingWord.empty(); };
    const std::string& csw = e.CurrentSourceWord;
    const std::string& cek = e.CurrentEntryKey;

    // A degree word before a number: merged with it.
    if (Val(w()) > 0 && i > 2 &&
        holds([&] { return InWordsLower<" almost over under nearly different ">(prev()); }))
        stage_flow::Merge(e);
    // Two genitives joined with "and".
    if (CodesEndIn(e, "0188") && g() > 0 &&
        holds([&] { return (Tag(e, i - 4) == "g1"sv) & (prev() == "and"); })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 4, [&] { return W(e, i - 4) + " and " + w(); });
        StepBack(e, 4);
        DropCodes(e);
        return Leave();
    }
    // "others" before a noun: "other".
    if (i > 2 && e.WordClass < 3 && g() == 0 && e.PendingWord.empty() &&
        holds([&] { return EndsWith(prev(), "others"); }))
        AssignW(e, i - 2, [&] { return Replace(prev(), "others", "other"); });
    // A genitive noun after a word that is no genitive.
    if (i > 2 && e.WordClass < 3 && g() > 0 && holds([&] { return Tag(e, i - 2) != "g1"sv; })) {
        Fix_Target_Case_And_Number(e);
        EmitCode(e, "01");
        SetTag(e, i, "g1");
        return Leave();
    }
    // A postposition after its noun: "behind the house".
    if (LastCodeIs(e, "01") && e.WordClass == 81) {
        AssignW(e, i - 2, [&] { return w() + " the " + prev(); });
        StepBack(e, 2);
        SetCode(e, i, "88");
        ClearTag(e, i);
        CommaAfterWord(e);
        SetG(e, i, 0);
        return Leave();
    }
    // "former" before a comparative: "even".
    if (LastCodeIs(e, "05") && e.WordClass == 5 && EndsWith(cek, "mpi") &&
        holds([&] { return prev() == "former"; }))
        SetW(e, i - 2, "even");
    // A verb asked for in the plural before a mark.
    if (e.WordClass == 3 && e.PluralFlag > 0 && e.PendingWord.empty() && e.Tense == 0 &&
        S(e, j + 1) != " ") {
        Make_Plural_Form(e);
        return Emit(e, "03");
    }
    // Numbers are adjectives.
    if (e.WordClass != 5 && InStr(kDigits, Left(w(), 1)) > 0 && InStr(kDigits, Right(w(), 1)) > 0)
        e.WordClass = 5;
    // "would" with a negated verb: "would not".
    if (i > 2 && e.WordClass == 3 && e.PendingWord == "would" && e.Tense == 0 &&
        holds([&] { return StartsWith(prev(), "is not "); })) {
        AssignW(e, i - 2, [&] { return Replace(prev(), "is not ", ""); });
        e.PendingWord = "would not";
    }
    // "Lahti", not the bay.
    if (w() == "bay" && StartsWith(S(e, j), "L")) set("Lahti");
    // "sek\xE4" alone: "also".
    if (w() == "both" && csw == "sek\xE4") {
        set("also");
        return Emit(e, "88");
    }
    // An untranslated genitive at the start of a sentence keeps its capital.
    if (i == 1 && LCase(S(e, j)) == w() + "n") {
        std::string name = w();
        Raise(name, 1);
        set(std::move(name));
    }
    // "menn\xE4 rikki": "break", the adverb consumed.
    if (w() == "go" && S(e, j + 4) == "rikki") {
        set("break");
        SetS(e, j + 4, "");
    }
    // The current word fitted to the subject.
    if (StartsWith(w(), "has ") && e.PreviousWordClass < 3 && e.SubjectPlural > 0)
        set(Replace(w(), "has ", "have "));
    if (StartsWith(w(), "he ") && e.Possessive == "her") set(ReplaceWords(w(), "he ", "she "));
    if (EndsWith(w(), " he") && e.Possessive == "her") set(ReplaceWords(w(), " he", " she"));
    if (w() == "is " && e.PreviousWordClass < 3 && e.SubjectPlural > 0) set("are");
    // The possessive inside the held word follows the owner.
    if (held()) {
        if (e.Possessive == "his" && InStr(e.PendingWord, " its") > 0)
            e.PendingWord = ReplaceWords(e.PendingWord, " its", " his");
        if (e.Possessive == "their" && InStr(e.PendingWord, " its") > 0)
            e.PendingWord = ReplaceWords(e.PendingWord, " its", " their");
    }
    // "does" before a perfect participle: "has".
    if (LastCodeIs(e, "88") && e.WordClass == 3 && e.Tense == 2 &&
        holds([&] { return InStr(prev(), " does ") > 0; }))
        AssignW(e, i - 2, [&] { return Replace(prev(), " does ", " has "); });
    // The held preposition before an adjective after a noun.
    if (LastCodeIs(e, "01") && e.WordClass == 5 && held()) {
        set(e.PendingWord + " the " + w());
        EmitCode(e, "05");
        SetTag(e, i, "pr");
        return Leave();
    }
    // A comparative before the previous word: "bigger than house".
    if ((LastCodeIs(e, "05") || LastCodeIs(e, "01")) && EndsWith(cek, "mpi") && e.WordClass == 5 &&
        g() == 0 && e.PendingWord.empty() && holds([&] { return Tag(e, i - 2) == "  "sv; }))
        return ComparativeBefore(e);
    // The held preposition before a noun at the start of a sentence.
    if (i == 1 && e.WordClass < 3 && held()) {
        v.JoiningText = " ";
        if (S(e, j) == UCase(S(e, j))) {
            v.JoiningText = " the ";
            std::string word = w();
            Raise(word, 1);
            set(std::move(word));
        }
        set(e.PendingWord + v.JoiningText + w());
        e.ClassCodes = "01";
        SetTag(e, i, "pr");
        return Leave();
    }
    // A noun after "ja": the owner is plural.
    if (i > 2 && j > 2 && e.WordClass < 3 && holds([&] { return S(e, j - 2) == "ja"; })) e.Possessive = "their";
    // "to degrees" after a number: "to N degrees".
    if (i > 2 && w() == "to degrees" && holds([&] { return Val(prev()) > 0; })) {
        AssignW(e, i - 2, [&] { return "to " + prev() + " degrees"; });
        StepBack(e, 2);
        SetCode(e, i, "01");
        return Leave();
    }
    // "kovin" before a noun: "hardest".
    if (LastCodeIs(e, "05") && e.WordClass < 3 && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return prev() == "very"; }) && e.PreviousEntryKey == "kovin")
        SetW(e, i - 2, "hardest");
    // A held verb after its subject, before a genitive.
    if (LastCodeIs(e, "01") && !e.HeldVerb.empty() && e.WordClass < 3 && g() > 0 &&
        holds([&] { return Tag(e, i - 2) == "  "sv; })) {
        AssignW(e, i - 2, [&] { return prev() + " " + e.HeldVerb; });
        e.HeldPhrase.clear();
        e.HeldVerb.clear();
    }
    // "is" after a plural noun: "are".
    if (LastCodeIs(e, "01") && e.SubjectPlural > 0 && StartsWith(w(), "is "))
        set(ReplaceWords(w(), "is ", "are "));
    // An -ly word after a verb, before a genitive, is consumed.
    if (CodesEndIn(e, "0305") && g() > 0 && holds([&] { return EndsWith(prev(), "ly"); }))
        SetCode(e, i - 2, "88");
    // A consumed word gives up its genitive mark.
    if (LastCodeIs(e, "88") && holds([&] { return Tag(e, i - 2) == "g1"sv; })) {
        ClearTag(e, i - 2);
        SetG(e, i - 2, 0);
    }
    // Adverbs and "will be" phrases are complete.
    if (e.WordClass == 8) return Emit(e, "88");
    if (StartsWith(w(), "will be ")) return Emit(e, "88");
    // A postposition at the start of a sentence.
    if (i == 1 && e.WordClass == 81) {
        CommaAfterWord(e);
        return Emit(e, "81");
    }
    // A name in the singular counts as a noun.
    if (e.WordClass == 2 && e.PluralFlag == 0) e.WordClass = 1;
    // An adjective at the start of a sentence.
    if (i == 1 && e.WordClass == 5 && e.PendingWord.empty()) {
        e.ClassCodes = "05";
        if (e.GenitiveMarks.get(1) > 0) SetTag(e, 1, "g1");
        return Leave();
    }
    // "antaa ... luvan": "give permission", the noun consumed.
    if (w() == "give" && S(e, j + 4) == "luvan") {
        set("give permission");
        SetS(e, j + 4, "");
    }
    // "only" before a noun with a held preposition is consumed.
    if (LastCodeIs(e, "05") && e.WordClass < 3 && held() && holds([&] { return prev() == "only"; }))
        SetCode(e, i - 2, "88");
    // A number before a genitive adjective is part of the genitive.
    if (LastCodeIs(e, "05") && e.WordClass == 5 && g() > 0 &&
        holds([&] { return Tag(e, i - 2) == "Nu"sv; })) {
        SetTag(e, i - 2, "g1");
        SetG(e, i - 2, 1);
    }
    // The held preposition before a noun.
    if (LastCodeIs(e, "01") && e.WordClass < 3 && held() && e.PendingWord == e.PreviousPendingWord &&
        holds([&] { return BeginsLower(S(e, j - 2)); }) && BeginsUpper(S(e, j))) {
        Fix_Target_Case_And_Number(e);
        return HeldPrepositionBefore(e);
    }
    if (LastCodeIs(e, "01") && e.WordClass < 3 && held() && BeginsUpper(csw)) {
        if (holds([&] { return (Tag(e, i - 2) == "pr"sv) & BeginsLower(S(e, j - 2)); })) {
            Fix_Target_Case_And_Number(e);
            return HeldPrepositionBefore(e);
        }
        if (holds([&] { return (Tag(e, i - 2) == "g1"sv) & BeginsUpper(S(e, j - 2)); })) {
            Fix_Target_Case_And_Number(e);
            AssignW(e, i - 2, [&] { return e.PendingWord + " " + prev() + " " + w(); });
            StepBack(e, 2);
            SetCode(e, i, "88");
            SetG(e, i, 0);
            return Leave();
        }
    }
    if (LastCodeIs(e, "03") && e.WordClass < 3 && e.PendingWord == e.Possessive) {
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + " " + w());
        return Emit(e, "01");
    }
    if (LastCodeIs(e, "05") && e.WordClass < 3 && held() && e.HeldVerb.empty() && S(e, j + 2) != "on" &&
        holds([&] { return Tag(e, i - 2) == "g1"sv; })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return e.PendingWord + " " + prev(); });
        return Emit(e, "01");
    }
    // A proper name followed by a capitalised word.
    if (e.WordClass < 3 && cek == LCase(S(e, j)) && S(e, j + 1) == " " && BeginsUpper(S(e, j + 2)))
        Handle_Proper_Name(e);
    // A noun put before a first word that is a prepositional phrase.
    if (e.ClassCodes == "01" && e.WordClass < 3 && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return Tag(e, i - 2) == "pr"sv; })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return w() + " " + prev(); });
        StepBack(e, 2);
        e.ClassCodes = "88";
        return Leave();
    }
    // A participle phrase before its noun.
    if (CodesEndIn(e, "0103") && e.WordClass < 3 && g() == 0 && e.PendingWord.empty()) {
        if (e.WordClass == 2) e.WordClass = 1;
        if (holds([&] { return TagPair(e, i - 4) == "prpp"sv; }))
            Restructure_Participle_Phrase(e, v.WordChoiceFlag);
        if (v.WordChoiceFlag > 0) return Leave();
    }
    // A passive participle with "by".
    if (LastCodeIs(e, "01") && e.WordClass == 3 && EndsWith(w(), " by") && e.Tense == 0) {
        SetTag(e, i, "pp");
        return Emit(e, "03");
    }
    if (LastCodeIs(e, "01") && EndsWith(w(), " by") && holds([&] { return Tag(e, i - 2) == "g1"sv; }))
        e.WordClass = 81;
    if (i > 2 && w() == "around" && holds([&] { return G(e, i - 2) == 0; })) return Emit(e, "88");
    // A word that begins with an English preposition is a prepositional phrase.
    v.Position = PositionOf(w(), ' ');
    if (e.WordClass == 9 && v.Position > 0 && !StartsWith(w(), "to be ") && !StartsWith(w(), "to have ") &&
        HeadIn(e.EnglishCasePrepositions, w()) && !LastCodeIs(e, "01")) {
        EmitCode(e, "01");
        SetTag(e, i, "pr");
        return Leave();
    }
    // A noun at the start of a sentence.
    if (i == 1 && e.WordClass < 3 && e.PendingWord.empty()) {
        if (e.PluralFlag > 0) Make_Plural_Form(e);
        if (g() > 0) SetTag(e, 1, "g1");
        e.ClassCodes = "01";
        return Leave();
    }
    // A perfect after an auxiliary: the auxiliary is consumed.
    if (LastCodeIs(e, "95") && StartsWith(w(), "be ") && e.WordClass == 3 && e.Tense == 2 &&
        e.PendingWord.empty()) {
        set(ReplaceWords(w(), "be ", ""));
        SetCode(e, i - 2, "88");
        return Emit(e, "88");
    }
    // "tukea" after a genitive: the noun.
    if (LastCodeIs(e, "01") && w() == "support" && csw == "tukea" && e.WordClass == 3 &&
        holds([&] { return Tag(e, i - 2) == "g1"sv; }))
        e.WordClass = 2;
    // "when" held before a genitive and a perfect.
    if (LastCodeIs(e, "01") && e.WordClass == 3 && e.Tense == 2 && e.PendingWord == "when" &&
        holds([&] { return Tag(e, i - 2) == "g1"sv; })) {
        AssignW(e, i - 2, [&] { return "when " + prev(); });
        Make_Past_Form(e);
        return Emit(e, "03");
    }
    // "at" with a number: "at N".
    if (i > 2 && Val(w()) > 0 && holds([&] { return prev() == "at"; })) {
        AssignW(e, i - 2, [&] { return prev() + " " + w(); });
        StepBack(e, 2);
        return Leave();
    }
    // A verbal noun in -mista before the previous word.
    if (LastCodeIs(e, "01") && EndsWith(w(), "ing") && EndsWith(cek, "minen") &&
        InWords<" mista mist\xE4 ">(LastChars(S(e, j), 5)) && !e.PreviousPendingWord.empty()) {
        AssignW(e, i - 2, [&] { return w() + " " + prev(); });
        StepBack(e, 2);
        SetCode(e, i, "88");
        return Leave();
    }
    // "would be" without a negation or a held word: the conditional auxiliary.
    if (!HasCode(e, "78") && e.HeldVerb.empty() && e.HeldPhrase.empty() && w() == "would be")
        return Emit(e, "97");
    // "her" where the owner is a woman.
    if (e.Possessive == "her") {
        if (e.PendingWord == "his") e.PendingWord = "her";
        if (w() == "its") set("her");
        if (w() == "his") set("her");
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_4
