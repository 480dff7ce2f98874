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
#include "rules/vocabulary.h"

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
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto T = [&](int k) -> const std::string& { return Tgt(e, i + k); };
    const std::string& pw = e.PendingWord;
    const std::string& ppw = e.PreviousPendingWord;
    const std::string& csw = e.CurrentSourceWord;

    // An -ing noun from -miselle or -miseksi after a genitive: "for" or the pending word first.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && EndsWith(w(), "ing") &&
        EndsWith(csw, "miselle") && !pw.empty() && holds([&] { return G(e, i - 2) > 0; })) {
        set("for " + w());
        e.PendingWord.clear();
        e.WordClass = cls::Phrase;
    }
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && InStr(w(), "ing ") > 0 &&
        EndsWith(csw, "miseksi") && !pw.empty() && holds([&] { return G(e, i - 2) > 0; })) {
        set(pw + " " + w());
        e.PendingWord.clear();
        e.WordClass = cls::Phrase;
    }
    if (EndsWith(w(), "queen")) e.Possessive = "her";
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 0 && EndsWith(T(-2), " be")) e.Tense = 2;
    if (StartsWith(w(), "its ") && e.Possessive == "their") ReplaceIn(e, i, "its ", "their ");
    if (InWords<" vat v\xE4t ">(LastChars(csw, 3)) && e.WordClass == cls::Verb) e.Possessive = "their";
    // A noun after a numeral is plural.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb &&
        holds([&] { return (Val(e.PreviousEntryKey) > 0) | (Val(Src(e, j - 2)) > 0); }))
        e.PluralFlag = 1;
    if (w() == "woman" && Src(e, j) == "naista") {
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
        e.Possessive = "their";
    }
    // A numeral and its plural noun: one noun slot.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PluralFlag > 0 && pw.empty() &&
        g() == 0 && i > 2 && Tag(e, i - 2) == tag::Numeral) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        SetTag(e, i, tag::None);
        SetCode(e, i, code::Noun);
        return Leave();
    }
    if (LastCodeIs(e, code::Noun) && StartsWith(w(), "to be ") && EndsWith(w(), "ing") &&
        e.HeldPhrase.empty())
        return Emit(e, code::Consumed);
    // A numeral, a genitive and a noun: one plural noun slot.
    if (CodesEndIn(e, Seq<code::Adjective, code::Noun>) && e.WordClass < cls::Verb && g() == 0 &&
        pw.empty() && i > 4 && TagPair(e, i - 4) == Seq<tag::Numeral, tag::Genitive>) {
        e.PluralFlag = 1;
        Fix_Target_Case_And_Number(e);
        TakeIntoSlot(e, i - 4, T(-4) + " " + T(-2) + T(-1) + w());
        DropCodes(e, 2);
        EmitCode(e, code::Noun);
        BlankTags(e, i, 4);
        return Leave();
    }
    // A partitive singular (the base form and "a" or "ä") after a genitive takes an article.
    v.ScratchNumber = 0;
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && csw == e.CurrentEntryKey + "a")
        v.ScratchNumber = 1;
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && csw == e.CurrentEntryKey + "\xE4")
        v.ScratchNumber = 1;
    if (v.ScratchNumber == 1 && i > 2 && Tag(e, i - 2) == tag::Genitive && e.SubjectPlural == 0) {
        int slot = i - 2;
        Choose_Article_For_Slot(e, slot, v.ChosenArticle);
        TakeIntoSlot(e, i - 2, v.ChosenArticle + " " + T(-2) + T(-1) + w());
        SetTag(e, i, tag::None);
        SetG(e, i, 0);
        return Leave();
    }
    // A perfect verb: the auxiliary before it becomes the perfect one.
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 2)
        for (const WordSwap& a : kPerfectAuxiliaries)
            if (InStr(T(-2), a.from) > 0) AssignW(e, i - 2, [&] { return Replace(T(-2), a.from, a.to); });
    // A held phrase follows a noun before a mark.
    if (e.WordClass < cls::Verb && Src(e, j + 1) != " " && !e.HeldPhrase.empty()) {
        Fix_Target_Case_And_Number(e);
        set(w() + " " + e.HeldPhrase);
        e.HeldPhrase.clear();
        return Emit(e, code::Consumed);
    }
    // A number before "vuoteen": "for N years".
    if (i > 2 && csw == "vuoteen" && holds([&] { return Val(Src(e, j - 2)) > 0; })) {
        TakeIntoSlot(e, i - 2, "for " + T(-2) + " years");
        return Leave();
    }
    // A pending phrase that begins with the previous word's preposition: the previous word gives
    // up its own and the phrase holds both words.
    v.ScratchNumber = Len(ppw) + 1;
    if (v.ScratchNumber < 2) v.ScratchNumber = 100;
    if (i > 2 && e.PreviousWordClass != cls::Verb && !pw.empty() && Left(pw, v.ScratchNumber) == ppw + " ") {
        Fix_Target_Case_And_Number(e);
        v.ScratchText1 = pw;
        i -= 2;
        Detach_Leading_Preposition(e);
        set(v.ScratchText1 + " " + w() + " " + e.TargetWords.get(i + 2));
        return Leave();
    }
    // A pending preposition before a genitive and its noun: "in the X Y".
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !pw.empty() && i > 2 &&
        Tag(e, i - 2) == tag::Genitive) {
        Fix_Target_Case_And_Number(e);
        TakeIntoSlot(e, i - 2, pw + " the " + T(-2) + T(-1) + w());
        SetTag(e, i, tag::Prepositional);
        SetG(e, i, 0);
        return Leave();
    }
    // A capitalised next word goes to the proper-name handling; the word stays on an odd slot.
    if (i > 2 && e.WordClass < cls::Verb && pw.empty() && Val(Src(e, j + 2)) == 0 &&
        BeginsUpper(Src(e, j + 2)) && !Src(e, j + 2).empty()) {
        if (InStr(Src(e, j + 2), "-") == 0) Handle_Proper_Name(e);
        if (i % 2 == 0) i -= 1;
    }
    // An auxiliary "is" before a mark is consumed; before a perfect verb it is "has".
    if (LastCodeIs(e, code::Auxiliary)) {
        if (holds([&] { return (T(-2) == "is") & (T(-1) != " "); })) SetCode(e, i - 2, code::Consumed);
        if (holds([&] { return (T(-2) == "is") & (e.Tense == 2); })) SetTgt(e, i - 2, "has");
    }
    // "to have" after a preposition phrase before a genitive noun: a participle.
    if (i > 4 && e.WordClass < cls::Verb && g() > 0 && Tag(e, i - 4) == tag::Prepositional &&
        StartsWith(T(-2), "to have ")) {
        SetTgt(e, i - 2, Replace(T(-2), "to have ", ""));
        SetCode(e, i - 2, code::Verb);
        SetTag(e, i - 2, tag::PastParticiple);
    }
    // "being" with a pending "in" is dropped.
    if (w() == "being" && pw == "in" && i > 2) {
        i -= 2;
        return Leave();
    }
    // "Se" and a noun in its base form opening the sentence: "the" and the noun.
    if (e.ClassCodes == code::Pronoun && e.WordClass < cls::Verb && csw == e.CurrentEntryKey && i > 2 &&
        holds([&] { return Src(e, j - 2) == "Se"; })) {
        TakeIntoSlot(e, i - 2, "the " + w());
        e.ClassCodes = code::Noun;
        return Leave();
    }
    // A final past verb goes in front of the preposition phrase before it.
    if (LastCodeIs(e, code::Noun) && j + 2 >= e.SourceLast && e.WordClass == cls::Verb && e.Tense == 1 &&
        !ppw.empty() && pw.empty() && i > 2 && IsCasePreposition(e, ppw)) {
        Make_Past_Form(e);
        JoinBeforePrevious(e, " ");
        return Leave();
    }
    if (LastCodeIs(e, code::Noun) && w() == "very" && Src(e, j) == "kovin" &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        set("hardest");
        e.WordClass = cls::Adjective;
    }
    if (LastCodeIs(e, code::Noun) && w() == "on the side") {
        set("on the side of");
        e.WordClass = cls::Phrase;
    }
    // The first part of coordinated word parts ("koti- ja puutarha"): "- and", and "ja" is passed.
    if (e.WordClass < cls::Verb && pw.empty() && g() == 0 && Src(e, j + 1) == "- " && Src(e, j + 2) == "ja") {
        Fix_Target_Case_And_Number(e);
        EmitCode(e, code::Noun);
        set(w() + "- and");
        MoveOn(e, 2);
        return Leave();
    }
    // "still" goes in front of a one-word verb.
    if (LastCodeIs(e, code::Verb) && w() == "still" && i > 2 && PositionOf(T(-2), ' ') == 0) {
        TakeIntoSlot(e, i - 2, "still " + T(-2));
        return Leave();
    }
    if (w() == "him" && e.Possessive == "her") set("her");
    // The second part of coordinated word parts joins the first.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && i > 2 && InStr(T(-2), "- and") > 0) {
        JoinWithSeparator(e);
        SetG(e, i, e.GenitiveMarks.get(i + 2));
        DropCodes(e);
        SetG(e, i + 2, 0);
    }
    // An adverb in -sti before a noun is consumed; before a participle the participle is complete.
    if (e.PreviousWordClass == cls::Adjective && e.WordClass < cls::Verb && g() == 0 && pw.empty() &&
        holds([&] { return EndsWith(Src(e, j - 2), "sti"); }))
        SetCode(e, i - 2, code::Consumed);
    if (e.PreviousWordClass == cls::Adjective && e.WordClass == cls::Verb && e.Tense == 2 && pw.empty() &&
        g() == 0 && holds([&] { return EndsWith(Src(e, j - 2), "sti"); })) {
        Make_Past_Form(e);
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    }
    // A capitalised genitive before a genitive noun in lower case loses "the" and joins it.
    if (i > 2 && e.WordClass < cls::Verb && g() > 0 && BeginsLower(Src(e, j))) {
        if (StartsWith(T(-2), "the ")) ReplaceIn(e, i - 2, "the ", "");
        if (Tag(e, i - 2) == tag::Genitive && BeginsUpper(T(-2))) {
            Fix_Target_Case_And_Number(e);
            JoinWithSeparator(e);
            return Leave();
        }
    }
    // "is" after a negation and a plural subject: "are not", and the negation word goes.
    if (CodesEndIn(e, Seq<code::Negation, code::Noun>) && e.SubjectPlural > 0 && StartsWith(w(), "is ")) {
        ReplaceIn(e, i, "is ", "are not ");
        SetTgt(e, i - 4, "");
        SetCode(e, i - 4, code::Consumed);
    }
    // A possessor before "on": " has" or " have", and "on" is passed.
    if (e.WordClass < cls::Verb && Src(e, j + 2) == "on" && pw == "on") {
        v.ScratchText1 = e.PluralFlag == 0 ? " has" : " have";
        Fix_Target_Case_And_Number(e);
        set(w() + v.ScratchText1);
        e.WordClass = cls::Adverbial;
        MoveOn(e, 2);
    }
    if (i > 2 && w() == "from the value" && Tag(e, i - 2) == tag::Numeral) {
        SetCode(e, i - 2, code::Noun);
        set("worth");
        e.WordClass = cls::Phrase;
        e.PendingWord.clear();
    }
    for (const WordSwap& f : kPluralForms)
        if (LastCodeIs(e, code::Noun) && e.SubjectPlural > 0 && StartsWith(w(), f.from))
            ReplaceIn(e, i, f.from, f.to);
    if (csw == "j\xE4t\xE4") {
        set("leave");
        e.Tense = 0;
        e.WordClass = cls::Verb;
    }
    // A capitalised "M..." glossed "bee" is the name.
    if (w() == proper_names::kBeeName.english && StartsWith(Src(e, j), "M")) {
        set(std::string(proper_names::kBeeName.name));
        e.WordClass = cls::ProperNoun;
    }
    // "se on" closing the sentence: "it is", and "on" is passed. The sentence's closing mark moves
    // into the freed separator slot, so it is still written.
    if (w() == "it" && Src(e, e.SourceLast - 1) == "on" && j < e.SourceLast - 2) {
        set("it is");
        SetSrc(e, e.SourceLast - 2, Src(e, e.SourceLast));
        e.SourceLast -= 2;
    }
    if (i > 2 && w() == "you learn") {
        set("lessons");
        return Emit(e, code::Noun);
    }
    // A "to be" phrase after a genitive: "to be X's Y".
    if (i > 2 && e.WordClass == cls::Other && StartsWith(w(), "to be ") && G(e, i - 2) > 0) {
        ReplaceIn(e, i, "to be ", "");
        TakeIntoSlot(e, i - 2, "to be " + T(-2) + "'s " + w());
        SetG(e, i, 0);
        SetCode(e, i, code::Consumed);
        SetTag(e, i, tag::None);
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_8
