// Eighth block: genitive and prepositional joins into the slot before or in front of it ("after
// the", "'s" or "'", a pending preposition with "the", a noun before its prepositional phrase),
// code repairs of earlier slots, subject pronouns made from possessives after "when", "to be"
// phrases, "does not" for a full verb, and word senses and word classes keyed on the English and
// the Finnish word (the negation word "no" takes the negation's class 78 here).
#include "rules/fi_en/chain/stage_3/stage_3.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/row_filter.h"
#include "rules/fi_en/word_forms/word_forms.h"

namespace ombrix::stage_3 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// A possessive after "when" before a verb: the subject pronoun.
struct WhenSubject {
    std::string_view possessive;
    std::string_view phrase;
};
constexpr WhenSubject kWhenSubjects[] = {
    {"my", "when i"},   {"your", "when you"}, {"our", "when we"}, {"their", "when they"},
    {"his", "when he"}, {"her", "when she"},  {"its", "when it"},
};

/// Finnish words before a noun that make one phrase with the word before ("koko", "viime" ...).
constexpr WordList kPhraseOpeners =
    " kaikki kauan liian oma niin n\xE4in ensi eri viime koko melko oma ";

/// Single words whose class (and in places English) the chain's later rules read.
struct WordClassRow {
    std::string_view english;
    std::string_view finnish; // the source word; empty: any
    int first_only;           // 1: only as the sentence's first word
    int word_class;           // 0: unchanged
    std::string_view becomes; // empty: the word stays
    bool female;              // `Possessive` becomes "her"
};
constexpr WordClassRow kWordClasses[] = {
    {"no", "", 0, 78, "", false},
    {"female", "", 0, 0, "", true},
    {"amount", "m\xE4\xE4r\xE4", 0, 81, "amount of", false},
    {"get", "saavat", 0, 3, "", false},
    {"in front of", "", 0, 81, "", false},
    {"in addition to", "", 1, 0, "in addition", false},
    {"regardless of", "", 0, 81, "", false},
};

} // namespace

Flow Genitive_Joins_Pronouns_And_Word_Classes(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto j = [&] { return e.SourceIndex; };
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetW(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return W(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto tag_before = [&](std::string_view tag) { return holds([&] { return Tag(e, i - 2) == tag; }); };
    const std::string& csw = e.CurrentSourceWord;

    // "after" with a genitive opening the sentence: "after the" genitive and the noun.
    if (e.ClassCodes == "01" && e.WordClass < 3 && e.PendingWord == "after" && tag_before("g1")) {
        TakeIntoSlot(e, i - 2, "after the " + prev() + " " + w());
        SetCode(e, i, "88");
        return Leave();
    }
    // A genitive after a genitive opening the sentence: one slot.
    if (e.ClassCodes == "01" && e.WordClass < 3 && g() > 0 && tag_before("g1")) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    // "around" after a noun that is no genitive: that noun is consumed.
    if (LastCodeIs(e, "01") && w() == "around" && holds([&] { return Tag(e, i - 2) != "g1"sv; }))
        SetCode(e, i - 2, "88");
    // A noun with its preposition after a genitive after a "to" verb: preposition, "the",
    // genitive and noun.
    if (CodesEndIn(e, "0301") && e.WordClass < 3 && !e.PendingWord.empty() &&
        holds([&] { return StartsWith(W(e, i - 4), "to ") & (Tag(e, i - 2) == "g1"sv); })) {
        Fix_Target_Case_And_Number(e);
        TakeIntoSlot(e, i - 2, e.PendingWord + " the " + prev() + " " + w());
        SetTag(e, i, "pr");
        return Leave();
    }
    // An adjective with its preposition after a possessive.
    if (LastCodeIs(e, "98") && e.WordClass == 5 && !e.PendingWord.empty() && tag_before("g1")) {
        TakeIntoSlot(e, i - 2, e.PendingWord + " " + prev() + " " + w());
        SetTag(e, i, "pr");
        SetCode(e, i, "05");
        return Leave();
    }
    // "up to" after a "to" phrase: "until"; "up to" gives no word.
    if (LastCodeIs(e, "01") && w() == "up to" && holds([&] { return StartsWith(prev(), "to "); })) {
        AssignW(e, i - 2, [&] { return ReplaceWords(prev(), "to ", "until "); });
        i -= 2;
        return Leave();
    }
    // A noun after a prepositional phrase and a participle in -iin: the participle is consumed.
    if (e.ClassCodes == "0103" && e.WordClass < 3 &&
        holds([&] { return (Mid(e.WordTags, i - 4, 4) == "prpp") & EndsWith(S(e, j() - 2), "iin"); })) {
        SetTags(e, i - 4, "pr  ");
        SetCode(e, i - 2, "88");
    }
    // A genitive after a verb and an adjective tagged "05": one slot, with what the stage put aside.
    if (CodesEndIn(e, "0305") && e.WordClass < 3 && g() > 0 && tag_before("05")) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, v.AuxText + " ");
        SetCode(e, i, "  ");
        return Leave();
    }
    // The first word with a pending preposition: the sentence's codes begin anew with it.
    if (i == 1 && e.WordClass < 3 && !e.PendingWord.empty()) {
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + " the " + w());
        e.ClassCodes = "01";
        SetTag(e, i, "pr");
        return Leave();
    }
    // A genitive adjective after a genitive after a verb: "'s", or "'" after a plural subject.
    if (CodesEndIn(e, "0301") && e.WordClass == 5 && g() > 0 && tag_before("g1")) {
        v.AuxText = e.SubjectPlural > 0 ? "'" : "'s";
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, v.AuxText + " ");
        SetCode(e, i, "05");
        SetTag(e, i, "05");
        return Leave();
    }
    // A noun after a prepositional phrase, a verb and a genitive: "'s" ("'"), and the joined
    // phrase goes on as the word.
    if (e.ClassCodes == "010301" && e.WordClass < 3 && g() == 0 && e.PendingWord.empty() &&
        holds([&] { return Mid(e.WordTags, i - 6, 6) == "pr  g1"; }) && i > 2) {
        v.AuxText = e.SubjectPlural > 0 ? "'" : "'s";
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, v.AuxText + " ");
        ClearTag(e, i);
        SetG(e, i, 0);
        DropCodes(e);
    }
    // A noun after a prepositional phrase and an -ing word after a verb: the phrase is consumed.
    if (CodesEndIn(e, "0188") && e.WordClass < 3 && g() == 0 && e.PendingWord.empty() &&
        e.PreviousWordClass == 3 &&
        holds([&] { return (Mid(e.WordTags, i - 4, 4) == "pr  ") & EndsWith(prev(), "ing"); }))
        SetCode(e, i - 4, "88");
    // A possessive after "when" before a verb: the subject pronoun.
    if (LastCodeIs(e, "98") && e.WordClass == 3 && e.PendingWord == "when") {
        for (const WhenSubject& s : kWhenSubjects)
            if (holds([&] { return LCase(prev()) == s.possessive; })) SetW(e, i - 2, std::string(s.phrase));
        e.PendingWord.clear();
    }
    // "inside" after a genitive: "inside the" genitive.
    if (LastCodeIs(e, "01") && EndsWith(w(), " inside") && tag_before("g1")) {
        TakeIntoSlot(e, i - 2, w() + " the " + prev());
        SetCode(e, i, "88");
        return Leave();
    }
    if (LastCodeIs(e, "01") && e.WordClass == 9 && StartsWith(w(), "to be ") && EndsWith(S(e, j()), "n") &&
        tag_before("g1"))
        return Emit(e, "88");
    // "towards" after a "to" phrase gives no word.
    if (LastCodeIs(e, "01") && w() == "towards" &&
        holds([&] { return StartsWith(prev(), "to ") & !StartsWith(prev(), "to be "); })) {
        i -= 2;
        return Leave();
    }
    // A capitalised noun after a prepositional phrase before a capitalised word: a name.
    if (LastCodeIs(e, "01") && e.WordClass < 3 && e.PendingWord.empty() && g() == 0 &&
        S(e, j() + 1) == " " && tag_before("pr") && BeginsUpper(S(e, j())) && BeginsUpper(S(e, j() + 2)))
        Handle_Proper_Name(e);
    // "koko", "viime", "oma" ... after a noun: the noun before is consumed.
    if (LastCodeIs(e, "01") && InWordsLower<kPhraseOpeners>(S(e, j()))) SetCode(e, i - 2, "88");
    // A noun before its prepositional phrase.
    if (LastCodeIs(e, "01") && e.WordClass < 3 && e.PendingWord.empty() && g() == 0 && tag_before("pr")) {
        Fix_Target_Case_And_Number(e);
        TakeIntoSlot(e, i - 2, w() + " " + prev());
        SetCode(e, i, "88");
        return Leave();
    }
    // "to be" in -n after "impact on": "seem".
    if (LastCodeIs(e, "03") && e.WordClass == 9 && StartsWith(w(), "to be ") && EndsWith(S(e, j()), "n")) {
        if (holds([&] { return prev() == "impact on"; })) SetW(e, i - 2, "seem");
        if (holds([&] { return prev() == "impacted on"; })) SetW(e, i - 2, "seemed");
    }
    // A translative "to be" phrase after another: the second one's rest joins the first.
    if (LastCodeIs(e, "01") && e.WordClass == 9 && StartsWith(w(), "to be ") && EndsWith(S(e, j()), "ksi") &&
        holds([&] { return StartsWith(prev(), "to be "); })) {
        set(Replace(w(), "to be ", ""));
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    // "to be" after a slot ending in "to ": the "to" goes.
    if (i > 2 && StartsWith(w(), "to be ") && EndsWith(prev(), "to "))
        SetW(e, i - 2, ReplaceWords(prev(), "to ", ""));
    if (i > 2 && e.PendingWord == "to be" && EndsWith(prev(), "to "))
        SetW(e, i - 2, ReplaceWords(prev(), "to ", ""));
    if (i > 2 && e.PreviousPendingWord == "to" && e.PendingWord == "from" && W(e, i - 1) != " ")
        e.PreviousPendingWord.clear();
    // "olleessa" before an inessive gives no word. At the first word the index goes to -1 on
    // purpose: the driver then writes the next separator into slot 0 and the next word over this one.
    if (S(e, j()) == "olleessa" && InWords<" ssa ss\xE4 ">(LastChars(S(e, j() + 2), 3))) {
        i -= 2;
        return Leave();
    }
    if (e.Possessive == "their" && InStr(w(), " its ") > 0) set(Replace(w(), " its ", " their "));
    if (w() == "is" && S(e, j()) == "p\xE4\xE4ll\xE4") {
        set("on");
        e.WordClass = 81;
    }
    if (!LastCodeIs(e, "01") && w() == "to the home") {
        set("home");
        e.WordClass = 8;
    }
    if (w() == "foreign" && LowerCaseIs(csw, "ulkomaan")) e.WordClass = 5;
    // The source word as typed goes back into its slot for the later stages.
    if (PositionOf(csw, ' ') == 0) SetS(e, j(), csw);
    // Word classes keyed on single words.
    if (kRowFilter<kWordClasses, &WordClassRow::english>.MayHold(w())) {
        for (const WordClassRow& r : kWordClasses) {
            if (w() != r.english) continue;
            if (!r.finnish.empty() && S(e, j()) != r.finnish) continue;
            if (r.first_only > 0 && i != 1) continue;
            if (r.word_class > 0) e.WordClass = r.word_class;
            if (!r.becomes.empty()) set(std::string(r.becomes));
            if (r.female) e.Possessive = "her";
        }
    }
    if (w() == "connects" && e.PreviousWordClass < 3 && !e.PreviousPendingWord.empty()) {
        e.PendingWord = "is";
        set("connect");
        e.WordClass = 3;
        e.Tense = 2;
    }
    // A genitive before "minister": one slot, which goes on as the word.
    if (LastCodeIs(e, "01") && EndsWith(w(), "minister") && e.PluralFlag == 0 && tag_before("g1") && i > 2) {
        JoinIntoPrevious(e, " ");
        DropCodes(e);
        ClearTag(e, i);
        SetG(e, i, 0);
    }
    // A lower-case noun after "is ...ing": "the".
    if (LastCodeIs(e, "03") && e.WordClass < 3 && e.PendingWord.empty() && g() == 0 &&
        BeginsLower(S(e, j())) &&
        holds([&] { return StartsWith(prev(), "is ") & EndsWith(prev(), "ing"); })) {
        Fix_Target_Case_And_Number(e);
        set("the " + w());
        return Emit(e, "01");
    }
    // A passive participle in -neita/-neitä: a perfect after a noun with its preposition, else an
    // adjective.
    if (LastCodeIs(e, "01") && e.WordClass == 3 && e.Tense == 3 &&
        InWords<" neita neit\xE4 ">(LastChars(csw, 5))) {
        if (!e.PreviousPendingWord.empty()) e.Tense = 2;
        if (e.Tense == 3) {
            Make_Past_Form(e);
            e.Tense = 0;
            e.WordClass = 5;
        }
    }
    // An adjective after an " of" phrase joins it.
    if (i > 2 && e.WordClass == 5 && e.PendingWord.empty() && g() == 0 && EndsWith(prev(), " of")) {
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    if (LastCodeIs(e, "05") && w() == "mark" && e.WordClass == 1 && tag_before("Nu")) set("character");
    if (LastCodeIs(e, "05") && w() == "on the ground" && tag_before("Nu")) {
        set("in the countries");
        e.WordClass = 9;
    }
    // A noun after a verb with the possessive pending: the possessive before it.
    if (LastCodeIs(e, "03") && e.WordClass < 3 && e.PendingWord == e.Possessive) {
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + " " + w());
        return Emit(e, "88");
    }
    // A noun after an adjective before "ja"/"tai": one noun slot.
    if (LastCodeIs(e, "05") && e.WordClass < 3 && e.PendingWord.empty() && g() == 0 &&
        InWords<" ja tai ">(S(e, j() + 2))) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        SetCode(e, i, "01");
        return Leave();
    }
    // An -ing noun in -misen after a genitive: the -ing word, "the" and the genitive.
    if (LastCodeIs(e, "01") && e.WordClass < 3 && EndsWith(w(), "ing") && EndsWith(csw, "misen") &&
        holds([&] { return G(e, i - 2) > 0; })) {
        TakeIntoSlot(e, i - 2, w() + " the " + prev());
        SetCode(e, i, "88");
        return Leave();
    }
    // A full verb after " is not ": "does not".
    if (i > 2 && e.WordClass == 3 && e.Tense == 0 && e.PendingWord.empty() && InStr(prev(), " is not ") > 0) {
        SetW(e, i - 2, Replace(prev(), " is not ", " does not "));
        return Emit(e, "03");
    }
    // A noun with "as" pending after an "as" phrase joins it.
    if (i > 2 && e.WordClass < 3 && e.PendingWord == "as" && StartsWith(prev(), "as ")) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_3
