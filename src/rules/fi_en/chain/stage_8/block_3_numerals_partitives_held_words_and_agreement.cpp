// Stage 8's rules on -miselle and -miseksi forms, the possessives "her" and "their", numerals
// that make their noun plural or join it, partitive nouns after a genitive, perfect auxiliaries,
// held phrases after a noun, repeated prepositions, capitalised names, coordinated word parts,
// agreement of "is" and "was", possession with "on", and a few fixed words.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_8/stage_8.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/proper_name_words.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"

#include <string>
#include <string_view>

namespace ombrix::stage_8 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// A word of a slot and the word that takes its place.
struct WordSwap {
    std::string_view from;
    std::string_view to;
};
/// Before a perfect verb: the auxiliary in the previous slot becomes the perfect one.
constexpr WordSwap kPerfectAuxiliaries[] = {{" am ", " have "}, {" is ", " has "}, {" are ", " have "}};
/// After a plural subject: the singular verb form becomes the plural one.
constexpr WordSwap kPluralForms[] = {{"was ", "were "}, {"is ", "are "}};

} // namespace

Flow Block_3_Numerals_Partitives_Held_Words_And_Agreement(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetW(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto T = [&](int k) -> const std::string& { return W(e, i + k); };
    const std::string& pw = e.PendingWord;
    const std::string& ppw = e.PreviousPendingWord;
    const std::string& csw = e.CurrentSourceWord;

    // An -ing noun from -miselle or -miseksi after a genitive: "for" or the pending word first.
    if (LastCodeIs(e, "01") && e.WordClass < 3 && EndsWith(w(), "ing") && EndsWith(csw, "miselle") &&
        !pw.empty() && holds([&] { return G(e, i - 2) > 0; })) {
        set("for " + w());
        e.PendingWord.clear();
        e.WordClass = 81;
    }
    if (LastCodeIs(e, "01") && e.WordClass < 3 && InStr(w(), "ing ") > 0 && EndsWith(csw, "miseksi") &&
        !pw.empty() && holds([&] { return G(e, i - 2) > 0; })) {
        set(pw + " " + w());
        e.PendingWord.clear();
        e.WordClass = 81;
    }
    if (EndsWith(w(), "queen")) e.Possessive = "her";
    if (i > 2 && e.WordClass == 3 && e.Tense == 0 && EndsWith(T(-2), " be")) e.Tense = 2;
    if (StartsWith(w(), "its ") && e.Possessive == "their") ReplaceIn(e, i, "its ", "their ");
    if (InWords<" vat v\xE4t ">(LastChars(csw, 3)) && e.WordClass == 3) e.Possessive = "their";
    // A noun after a numeral is plural.
    if (LastCodeIs(e, "05") && e.WordClass < 3 &&
        holds([&] { return (Val(e.PreviousEntryKey) > 0) | (Val(S(e, j - 2)) > 0); }))
        e.PluralFlag = 1;
    if (w() == "woman" && S(e, j) == "naista") {
        e.WordClass = 1;
        e.PluralFlag = 1;
        e.Possessive = "their";
    }
    // A numeral and its plural noun: one noun slot.
    if (LastCodeIs(e, "05") && e.WordClass < 3 && e.PluralFlag > 0 && pw.empty() && g() == 0 && i > 2 &&
        Tag(e, i - 2) == "Nu"sv) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        SetTag(e, i, "  ");
        SetCode(e, i, "01");
        return Leave();
    }
    if (LastCodeIs(e, "01") && StartsWith(w(), "to be ") && EndsWith(w(), "ing") && e.HeldPhrase.empty())
        return Emit(e, "88");
    // A numeral, a genitive and a noun: one plural noun slot.
    if (CodesEndIn(e, "0501") && e.WordClass < 3 && g() == 0 && pw.empty() && i > 4 &&
        TagPair(e, i - 4) == "Nug1"sv) {
        e.PluralFlag = 1;
        Fix_Target_Case_And_Number(e);
        TakeIntoSlot(e, i - 4, T(-4) + " " + T(-2) + T(-1) + w());
        DropCodes(e, 2);
        EmitCode(e, "01");
        BlankTags(e, i, 4);
        return Leave();
    }
    // A partitive singular (the base form and "a" or "ä") after a genitive takes an article.
    v.ScratchNumber = 0;
    if (LastCodeIs(e, "01") && e.WordClass < 3 && csw == e.CurrentEntryKey + "a") v.ScratchNumber = 1;
    if (LastCodeIs(e, "01") && e.WordClass < 3 && csw == e.CurrentEntryKey + "\xE4") v.ScratchNumber = 1;
    if (v.ScratchNumber == 1 && i > 2 && Tag(e, i - 2) == "g1"sv && e.SubjectPlural == 0) {
        int slot = i - 2;
        Choose_Article_For_Slot(e, slot, v.ChosenArticle);
        TakeIntoSlot(e, i - 2, v.ChosenArticle + " " + T(-2) + T(-1) + w());
        SetTag(e, i, "  ");
        SetG(e, i, 0);
        return Leave();
    }
    // A perfect verb: the auxiliary before it becomes the perfect one.
    if (i > 2 && e.WordClass == 3 && e.Tense == 2)
        for (const WordSwap& a : kPerfectAuxiliaries)
            if (InStr(T(-2), a.from) > 0) AssignW(e, i - 2, [&] { return Replace(T(-2), a.from, a.to); });
    // A held phrase follows a noun before a mark.
    if (e.WordClass < 3 && S(e, j + 1) != " " && !e.HeldPhrase.empty()) {
        Fix_Target_Case_And_Number(e);
        set(w() + " " + e.HeldPhrase);
        e.HeldPhrase.clear();
        return Emit(e, "88");
    }
    // A number before "vuoteen": "for N years".
    if (i > 2 && csw == "vuoteen" && holds([&] { return Val(S(e, j - 2)) > 0; })) {
        TakeIntoSlot(e, i - 2, "for " + T(-2) + " years");
        return Leave();
    }
    // A pending phrase that begins with the previous word's preposition: the previous word gives
    // up its own and the phrase holds both words.
    v.ScratchNumber = Len(ppw) + 1;
    if (v.ScratchNumber < 2) v.ScratchNumber = 100;
    if (i > 2 && e.PreviousWordClass != 3 && !pw.empty() && Left(pw, v.ScratchNumber) == ppw + " ") {
        Fix_Target_Case_And_Number(e);
        v.ScratchText1 = pw;
        i -= 2;
        Detach_Leading_Preposition(e);
        set(v.ScratchText1 + " " + w() + " " + e.TargetWords.get(i + 2));
        return Leave();
    }
    // A pending preposition before a genitive and its noun: "in the X Y".
    if (LastCodeIs(e, "01") && e.WordClass < 3 && !pw.empty() && i > 2 && Tag(e, i - 2) == "g1"sv) {
        Fix_Target_Case_And_Number(e);
        TakeIntoSlot(e, i - 2, pw + " the " + T(-2) + T(-1) + w());
        SetTag(e, i, "pr");
        SetG(e, i, 0);
        return Leave();
    }
    // A capitalised next word goes to the proper-name handling; the word stays on an odd slot.
    if (i > 2 && e.WordClass < 3 && pw.empty() && Val(S(e, j + 2)) == 0 && BeginsUpper(S(e, j + 2)) &&
        !S(e, j + 2).empty()) {
        if (InStr(S(e, j + 2), "-") == 0) Handle_Proper_Name(e);
        if (i % 2 == 0) i -= 1;
    }
    // An auxiliary "is" before a mark is consumed; before a perfect verb it is "has".
    if (LastCodeIs(e, "95")) {
        if (holds([&] { return (T(-2) == "is") & (T(-1) != " "); })) SetCode(e, i - 2, "88");
        if (holds([&] { return (T(-2) == "is") & (e.Tense == 2); })) SetW(e, i - 2, "has");
    }
    // "to have" after a preposition phrase before a genitive noun: a participle.
    if (i > 4 && e.WordClass < 3 && g() > 0 && Tag(e, i - 4) == "pr"sv && StartsWith(T(-2), "to have ")) {
        SetW(e, i - 2, Replace(T(-2), "to have ", ""));
        SetCode(e, i - 2, "03");
        SetTag(e, i - 2, "pp");
    }
    // "being" with a pending "in" is dropped.
    if (w() == "being" && pw == "in" && i > 2) {
        i -= 2;
        return Leave();
    }
    // "Se" and a noun in its base form opening the sentence: "the" and the noun.
    if (e.ClassCodes == "29" && e.WordClass < 3 && csw == e.CurrentEntryKey && i > 2 &&
        holds([&] { return S(e, j - 2) == "Se"; })) {
        TakeIntoSlot(e, i - 2, "the " + w());
        e.ClassCodes = "01";
        return Leave();
    }
    // A final past verb goes in front of the preposition phrase before it.
    if (LastCodeIs(e, "01") && j + 2 >= e.SourceLast && e.WordClass == 3 && e.Tense == 1 && !ppw.empty() &&
        pw.empty() && i > 2 && IsCasePreposition(e, ppw)) {
        Make_Past_Form(e);
        JoinBeforePrevious(e, " ");
        return Leave();
    }
    if (LastCodeIs(e, "01") && w() == "very" && S(e, j) == "kovin" &&
        holds([&] { return Tag(e, i - 2) == "g1"sv; })) {
        set("hardest");
        e.WordClass = 5;
    }
    if (LastCodeIs(e, "01") && w() == "on the side") {
        set("on the side of");
        e.WordClass = 81;
    }
    // The first part of coordinated word parts ("koti- ja puutarha"): "- and", and "ja" is passed.
    if (e.WordClass < 3 && pw.empty() && g() == 0 && S(e, j + 1) == "- " && S(e, j + 2) == "ja") {
        Fix_Target_Case_And_Number(e);
        EmitCode(e, "01");
        set(w() + "- and");
        MoveOn(e, 2);
        return Leave();
    }
    // "still" goes in front of a one-word verb.
    if (LastCodeIs(e, "03") && w() == "still" && i > 2 && PositionOf(T(-2), ' ') == 0) {
        TakeIntoSlot(e, i - 2, "still " + T(-2));
        return Leave();
    }
    if (w() == "him" && e.Possessive == "her") set("her");
    // The second part of coordinated word parts joins the first.
    if (LastCodeIs(e, "01") && e.WordClass < 3 && i > 2 && InStr(T(-2), "- and") > 0) {
        JoinWithSeparator(e);
        SetG(e, i, e.GenitiveMarks.get(i + 2));
        DropCodes(e);
        SetG(e, i + 2, 0);
    }
    // An adverb in -sti before a noun is consumed; before a participle the participle is complete.
    if (e.PreviousWordClass == 5 && e.WordClass < 3 && g() == 0 && pw.empty() &&
        holds([&] { return EndsWith(S(e, j - 2), "sti"); }))
        SetCode(e, i - 2, "88");
    if (e.PreviousWordClass == 5 && e.WordClass == 3 && e.Tense == 2 && pw.empty() && g() == 0 &&
        holds([&] { return EndsWith(S(e, j - 2), "sti"); })) {
        Make_Past_Form(e);
        return EmitTagged(e, "03", "pp");
    }
    // A capitalised genitive before a genitive noun in lower case loses "the" and joins it.
    if (i > 2 && e.WordClass < 3 && g() > 0 && BeginsLower(S(e, j))) {
        if (StartsWith(T(-2), "the ")) ReplaceIn(e, i - 2, "the ", "");
        if (Tag(e, i - 2) == "g1"sv && BeginsUpper(T(-2))) {
            Fix_Target_Case_And_Number(e);
            JoinWithSeparator(e);
            return Leave();
        }
    }
    // "is" after a negation and a plural subject: "are not", and the negation word goes.
    if (CodesEndIn(e, "7801") && e.SubjectPlural > 0 && StartsWith(w(), "is ")) {
        ReplaceIn(e, i, "is ", "are not ");
        SetW(e, i - 4, "");
        SetCode(e, i - 4, "88");
    }
    // A possessor before "on": " has" or " have", and "on" is passed.
    if (e.WordClass < 3 && S(e, j + 2) == "on" && pw == "on") {
        v.ScratchText1 = e.PluralFlag == 0 ? " has" : " have";
        Fix_Target_Case_And_Number(e);
        set(w() + v.ScratchText1);
        e.WordClass = 8;
        MoveOn(e, 2);
    }
    if (i > 2 && w() == "from the value" && Tag(e, i - 2) == "Nu"sv) {
        SetCode(e, i - 2, "01");
        set("worth");
        e.WordClass = 81;
        e.PendingWord.clear();
    }
    for (const WordSwap& f : kPluralForms)
        if (LastCodeIs(e, "01") && e.SubjectPlural > 0 && StartsWith(w(), f.from)) ReplaceIn(e, i, f.from, f.to);
    if (csw == "j\xE4t\xE4") {
        set("leave");
        e.Tense = 0;
        e.WordClass = 3;
    }
    // A capitalised "M..." glossed "bee" is the name.
    if (w() == proper_names::kBeeName.english && StartsWith(S(e, j), "M")) {
        set(std::string(proper_names::kBeeName.name));
        e.WordClass = 2;
    }
    // "se on" closing the sentence: "it is", and "on" is passed. The sentence's closing mark moves
    // into the freed separator slot, so it is still written.
    if (w() == "it" && S(e, e.SourceLast - 1) == "on" && j < e.SourceLast - 2) {
        set("it is");
        SetS(e, e.SourceLast - 2, S(e, e.SourceLast));
        e.SourceLast -= 2;
    }
    if (i > 2 && w() == "you learn") {
        set("lessons");
        return Emit(e, "01");
    }
    // A "to be" phrase after a genitive: "to be X's Y".
    if (i > 2 && e.WordClass == 9 && StartsWith(w(), "to be ") && G(e, i - 2) > 0) {
        ReplaceIn(e, i, "to be ", "");
        TakeIntoSlot(e, i - 2, "to be " + T(-2) + "'s " + w());
        SetG(e, i, 0);
        SetCode(e, i, "88");
        SetTag(e, i, "  ");
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_8
