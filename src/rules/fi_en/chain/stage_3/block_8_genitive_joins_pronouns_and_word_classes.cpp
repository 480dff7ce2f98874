// Eighth block: genitive and prepositional joins into the slot before or in front of it ("after
// the", "'s" or "'", a pending preposition with "the", a noun before its prepositional phrase),
// code repairs of earlier slots, subject pronouns made from possessives after "when", "to be"
// phrases, "does not" for a full verb, and word senses and word classes keyed on the English and
// the Finnish word (the negation word "no" takes the negation's class 78 here).
#include "rules/fi_en/chain/stage_3/stage_3.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/row_filter.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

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
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto tag_before = [&](std::string_view tag) { return holds([&] { return Tag(e, i - 2) == tag; }); };
    const std::string& csw = e.CurrentSourceWord;

    // "after" with a genitive opening the sentence: "after the" genitive and the noun.
    if (e.ClassCodes == code::Noun && e.WordClass < cls::Verb && e.PendingWord == "after" &&
        tag_before(tag::Genitive)) {
        TakeIntoSlot(e, i - 2, "after the " + prev() + " " + w());
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A genitive after a genitive opening the sentence: one slot.
    if (e.ClassCodes == code::Noun && e.WordClass < cls::Verb && g() > 0 && tag_before(tag::Genitive)) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    // "around" after a noun that is no genitive: that noun is consumed.
    if (LastCodeIs(e, code::Noun) && w() == "around" && holds([&] { return Tag(e, i - 2) != tag::Genitive; }))
        SetCode(e, i - 2, code::Consumed);
    // A noun with its preposition after a genitive after a "to" verb: preposition, "the",
    // genitive and noun.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        holds([&] { return StartsWith(Tgt(e, i - 4), "to ") & (Tag(e, i - 2) == tag::Genitive); })) {
        Fix_Target_Case_And_Number(e);
        TakeIntoSlot(e, i - 2, e.PendingWord + " the " + prev() + " " + w());
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // An adjective with its preposition after a possessive.
    if (LastCodeIs(e, code::Possessive) && e.WordClass == cls::Adjective && !e.PendingWord.empty() &&
        tag_before(tag::Genitive)) {
        TakeIntoSlot(e, i - 2, e.PendingWord + " " + prev() + " " + w());
        SetTag(e, i, tag::Prepositional);
        SetCode(e, i, code::Adjective);
        return Leave();
    }
    // "up to" after a "to" phrase: "until"; "up to" gives no word.
    if (LastCodeIs(e, code::Noun) && w() == "up to" && holds([&] { return StartsWith(prev(), "to "); })) {
        AssignW(e, i - 2, [&] { return ReplaceWords(prev(), "to ", "until "); });
        i -= 2;
        return Leave();
    }
    // A noun after a prepositional phrase and a participle in -iin: the participle is consumed.
    if (e.ClassCodes == Seq<code::Noun, code::Verb> && e.WordClass < cls::Verb && holds([&] {
            return (Mid(e.WordTags, i - 4, 4) ==
                    Seq<tag::Prepositional, tag::PastParticiple>)&EndsWith(Src(e, j() - 2), "iin");
        })) {
        SetTags(e, i - 4, Seq<tag::Prepositional, tag::None>);
        SetCode(e, i - 2, code::Consumed);
    }
    // A genitive after a verb and an adjective tagged "05": one slot, with what the stage put aside.
    if (CodesEndIn(e, Seq<code::Verb, code::Adjective>) && e.WordClass < cls::Verb && g() > 0 &&
        tag_before(tag::AdjectivePhrase)) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, v.AuxText + " ");
        SetCode(e, i, "  ");
        return Leave();
    }
    // The first word with a pending preposition: the sentence's codes begin anew with it.
    if (i == 1 && e.WordClass < cls::Verb && !e.PendingWord.empty()) {
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + " the " + w());
        e.ClassCodes = code::Noun;
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // A genitive adjective after a genitive after a verb: "'s", or "'" after a plural subject.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass == cls::Adjective && g() > 0 &&
        tag_before(tag::Genitive)) {
        v.AuxText = e.SubjectPlural > 0 ? "'" : "'s";
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, v.AuxText + " ");
        SetCode(e, i, code::Adjective);
        SetTag(e, i, tag::AdjectivePhrase);
        return Leave();
    }
    // A noun after a prepositional phrase, a verb and a genitive: "'s" ("'"), and the joined
    // phrase goes on as the word.
    if (e.ClassCodes == Seq<code::Noun, code::Verb, code::Noun> && e.WordClass < cls::Verb && g() == 0 &&
        e.PendingWord.empty() && holds([&] {
            return Mid(e.WordTags, i - 6, 6) == Seq<tag::Prepositional, tag::None, tag::Genitive>;
        }) &&
        i > 2) {
        v.AuxText = e.SubjectPlural > 0 ? "'" : "'s";
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, v.AuxText + " ");
        ClearTag(e, i);
        SetG(e, i, 0);
        DropCodes(e);
    }
    // A noun after a prepositional phrase and an -ing word after a verb: the phrase is consumed.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && g() == 0 &&
        e.PendingWord.empty() && e.PreviousWordClass == cls::Verb && holds([&] {
            return (Mid(e.WordTags, i - 4, 4) == Seq<tag::Prepositional, tag::None>)&EndsWith(prev(), "ing");
        }))
        SetCode(e, i - 4, code::Consumed);
    // A possessive after "when" before a verb: the subject pronoun.
    if (LastCodeIs(e, code::Possessive) && e.WordClass == cls::Verb && e.PendingWord == "when") {
        for (const WhenSubject& s : kWhenSubjects)
            if (holds([&] { return LCase(prev()) == s.possessive; })) SetTgt(e, i - 2, std::string(s.phrase));
        e.PendingWord.clear();
    }
    // "inside" after a genitive: "inside the" genitive.
    if (LastCodeIs(e, code::Noun) && EndsWith(w(), " inside") && tag_before(tag::Genitive)) {
        TakeIntoSlot(e, i - 2, w() + " the " + prev());
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Other && StartsWith(w(), "to be ") &&
        EndsWith(Src(e, j()), "n") && tag_before(tag::Genitive))
        return Emit(e, code::Consumed);
    // "towards" after a "to" phrase gives no word.
    if (LastCodeIs(e, code::Noun) && w() == "towards" &&
        holds([&] { return StartsWith(prev(), "to ") & !StartsWith(prev(), "to be "); })) {
        i -= 2;
        return Leave();
    }
    // A capitalised noun after a prepositional phrase before a capitalised word: a name.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        Src(e, j() + 1) == " " && tag_before(tag::Prepositional) && BeginsUpper(Src(e, j())) &&
        BeginsUpper(Src(e, j() + 2)))
        Handle_Proper_Name(e);
    // "koko", "viime", "oma" ... after a noun: the noun before is consumed.
    if (LastCodeIs(e, code::Noun) && InWordsLower<kPhraseOpeners>(Src(e, j())))
        SetCode(e, i - 2, code::Consumed);
    // A noun before its prepositional phrase.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        tag_before(tag::Prepositional)) {
        Fix_Target_Case_And_Number(e);
        TakeIntoSlot(e, i - 2, w() + " " + prev());
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // "to be" in -n after "impact on": "seem".
    if (LastCodeIs(e, code::Verb) && e.WordClass == cls::Other && StartsWith(w(), "to be ") &&
        EndsWith(Src(e, j()), "n")) {
        if (holds([&] { return prev() == "impact on"; })) SetTgt(e, i - 2, "seem");
        if (holds([&] { return prev() == "impacted on"; })) SetTgt(e, i - 2, "seemed");
    }
    // A translative "to be" phrase after another: the second one's rest joins the first.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Other && StartsWith(w(), "to be ") &&
        EndsWith(Src(e, j()), "ksi") && holds([&] { return StartsWith(prev(), "to be "); })) {
        set(Replace(w(), "to be ", ""));
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    // "to be" after a slot ending in "to ": the "to" goes.
    if (i > 2 && StartsWith(w(), "to be ") && EndsWith(prev(), "to "))
        SetTgt(e, i - 2, ReplaceWords(prev(), "to ", ""));
    if (i > 2 && e.PendingWord == "to be" && EndsWith(prev(), "to "))
        SetTgt(e, i - 2, ReplaceWords(prev(), "to ", ""));
    if (i > 2 && e.PreviousPendingWord == "to" && e.PendingWord == "from" && Tgt(e, i - 1) != " ")
        e.PreviousPendingWord.clear();
    // "olleessa" before an inessive gives no word. At the first word the index goes to -1 on
    // purpose: the driver then writes the next separator into slot 0 and the next word over this one.
    if (Src(e, j()) == "olleessa" && InWords<" ssa ss\xE4 ">(LastChars(Src(e, j() + 2), 3))) {
        i -= 2;
        return Leave();
    }
    if (e.Possessive == "their" && InStr(w(), " its ") > 0) set(Replace(w(), " its ", " their "));
    if (w() == "is" && Src(e, j()) == "p\xE4\xE4ll\xE4") {
        set("on");
        e.WordClass = cls::Phrase;
    }
    if (!LastCodeIs(e, code::Noun) && w() == "to the home") {
        set("home");
        e.WordClass = cls::Adverbial;
    }
    if (w() == "foreign" && LowerCaseIs(csw, "ulkomaan")) e.WordClass = cls::Adjective;
    // The source word as typed goes back into its slot for the later stages.
    if (PositionOf(csw, ' ') == 0) SetSrc(e, j(), csw);
    // Word classes keyed on single words.
    if (kRowFilter<kWordClasses, &WordClassRow::english>.MayHold(w())) {
        for (const WordClassRow& r : kWordClasses) {
            if (w() != r.english) continue;
            if (!r.finnish.empty() && Src(e, j()) != r.finnish) continue;
            if (r.first_only > 0 && i != 1) continue;
            if (r.word_class > 0) e.WordClass = r.word_class;
            if (!r.becomes.empty()) set(std::string(r.becomes));
            if (r.female) e.Possessive = "her";
        }
    }
    if (w() == "connects" && e.PreviousWordClass < cls::Verb && !e.PreviousPendingWord.empty()) {
        e.PendingWord = "is";
        set("connect");
        e.WordClass = cls::Verb;
        e.Tense = 2;
    }
    // A genitive before "minister": one slot, which goes on as the word.
    if (LastCodeIs(e, code::Noun) && EndsWith(w(), "minister") && e.PluralFlag == 0 &&
        tag_before(tag::Genitive) && i > 2) {
        JoinIntoPrevious(e, " ");
        DropCodes(e);
        ClearTag(e, i);
        SetG(e, i, 0);
    }
    // A lower-case noun after "is ...ing": "the".
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        BeginsLower(Src(e, j())) &&
        holds([&] { return StartsWith(prev(), "is ") & EndsWith(prev(), "ing"); })) {
        Fix_Target_Case_And_Number(e);
        set("the " + w());
        return Emit(e, code::Noun);
    }
    // A passive participle in -neita/-neitä: a perfect after a noun with its preposition, else an
    // adjective.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 3 &&
        InWords<" neita neit\xE4 ">(LastChars(csw, 5))) {
        if (!e.PreviousPendingWord.empty()) e.Tense = 2;
        if (e.Tense == 3) {
            Make_Past_Form(e);
            e.Tense = 0;
            e.WordClass = cls::Adjective;
        }
    }
    // An adjective after an " of" phrase joins it.
    if (i > 2 && e.WordClass == cls::Adjective && e.PendingWord.empty() && g() == 0 &&
        EndsWith(prev(), " of")) {
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    if (LastCodeIs(e, code::Adjective) && w() == "mark" && e.WordClass == cls::Noun &&
        tag_before(tag::Numeral))
        set("character");
    if (LastCodeIs(e, code::Adjective) && w() == "on the ground" && tag_before(tag::Numeral)) {
        set("in the countries");
        e.WordClass = cls::Other;
    }
    // A noun after a verb with the possessive pending: the possessive before it.
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && e.PendingWord == e.Possessive) {
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + " " + w());
        return Emit(e, code::Consumed);
    }
    // A noun after an adjective before "ja"/"tai": one noun slot.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        InWords<" ja tai ">(Src(e, j() + 2))) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // An -ing noun in -misen after a genitive: the -ing word, "the" and the genitive.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && EndsWith(w(), "ing") &&
        EndsWith(csw, "misen") && holds([&] { return G(e, i - 2) > 0; })) {
        TakeIntoSlot(e, i - 2, w() + " the " + prev());
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A full verb after " is not ": "does not".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty() &&
        InStr(prev(), " is not ") > 0) {
        SetTgt(e, i - 2, Replace(prev(), " is not ", " does not "));
        return Emit(e, code::Verb);
    }
    // A noun with "as" pending after an "as" phrase joins it.
    if (i > 2 && e.WordClass < cls::Verb && e.PendingWord == "as" && StartsWith(prev(), "as ")) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_3
