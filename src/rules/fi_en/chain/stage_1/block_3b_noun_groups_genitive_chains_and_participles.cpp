// Third block, second half: noun groups across slots. A numeral and its noun make one plural
// group, comparisons take " as", genitive chains and possessive suffixes join the previous slot
// or consume it, participle attributes go to the participle phrases, "the" goes before a noun
// that ends a clause after a verb, a held verb or phrase follows its noun, and years, clock
// times and a few word senses are mended.
#include "rules/fi_en/chain/stage_1/stage_1.h"
#include "rules/fi_en/chain/stage_1/state.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/proper_name_words.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_1 {

using namespace std::literals;

namespace {

using namespace fien_rules;

constexpr WordList kPossessives = " my your our their his her its ";
/// The Finnish words of "many" whose noun stays singular.
constexpr WordList kManyInTheSingular =
    " moni monta usea useampi monessa monesta monella monelta monelle ";

/// A year with the word after it: "vuodesta 1990 verrattuna" -> "compared to the year 1990".
struct YearPhrase {
    std::string_view english;
    std::string_view after; // the Finnish word after the year
    std::string_view phrase;
};
constexpr YearPhrase kYearPhrases[] = {
    {"for years", "verrattuna", "compared to the year "},
    {"from year", "alkaen", "starting from the year "},
};

/// Four tag characters from slot k: tag(k) and tag(k+2).
std::string Tags4(const Engine& e, int k) {
    return Mid(e.WordTags, k, 4);
}

/// The participle phrases rebuild the slots; answers whether they completed the word.
bool Participle(Engine& e, Locals& v) {
    Restructure_Participle_Phrase(e, v.ParticipleFired);
    return v.ParticipleFired > 0;
}

} // namespace

Flow Noun_Groups_Genitive_Chains_And_Participles(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto j = [&] { return e.SourceIndex; };
    const std::string& csw = e.CurrentSourceWord;
    const auto noun_alone = [&] { return e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0; };

    if (noun_alone() && holds([&] { return prev() == "is nothing"; })) SetTgt(e, i - 2, "there is no");
    // A numeral and its noun: one plural group ("3 books").
    if (LastCodeIs(e, code::Adjective) && noun_alone() && i > 2 &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        e.PluralFlag = 1;
        Make_Plural_Form(e);
        JoinIntoPrevious(e, " ");
        SetCode(e, i, code::Noun);
        ClearTag(e, i);
        return Flow::Leave;
    }
    // "many" or "several" of moni, monta, usea before its noun, which Finnish keeps in the
    // singular: the English plural, after a preposition too ("monta kirjaa", "moni koulu",
    // "monessa maassa" -> "many books", "many schools", "in many countries").
    if (e.WordClass < cls::Verb && g() == 0 && i > 2 && e.PluralFlag == 0 && holds([&] {
            const std::string before = " " + LCase(prev());
            return EndsWith(before, " many") || EndsWith(before, " several");
        }) &&
        InWordsLower<kManyInTheSingular>(Src(e, j() - 2))) {
        e.PluralFlag = 1;
        // the plural former keeps the singular "lapsi" as "child", as Finnish writes it
        if (w() == "child") set("children");
        else Make_Plural_Form(e);
        // opening the sentence, the group is its subject: "Moni koulu on iso." -> "Many schools are big."
        if (j() == 3) e.SubjectPlural = 1;
    }
    if (i > 2 && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        e.PendingWord == e.PreviousPendingWord) {
        if (LastChars(prev(), 7) == " person"sv) SetTgt(e, i - 2, Replace(prev(), " person", ""));
        if (LastChars(prev(), 8) == " persons"sv) SetTgt(e, i - 2, Replace(prev(), " persons", ""));
    }
    // "President" before a name is a title.
    if (InStr(w(), "President") > 0) {
        set(Replace(w(), "President", "president"));
        if (BeginsUpper(Src(e, j() + 2))) Handle_Proper_Name(e);
    }
    for (const YearPhrase& y : kYearPhrases) {
        if (w() == y.english && Src(e, j() + 4) == y.after) {
            set(std::string(y.phrase) + Src(e, j() + 2));
            MoveOn(e, 4);
            e.WordClass = cls::Adverbial;
        }
    }
    if (w() == proper_names::kBonfireName.english && Src(e, j()) == proper_names::kBonfireName.name)
        set(Src(e, j()));
    if (w() == "broken") {
        set("break");
        e.WordClass = cls::Verb;
        e.Tense = 3;
    }
    if (w() == "to have left") return Emit(e, code::Consumed);
    if (w() == "in the area between") e.WordClass = cls::Phrase;
    // Participle attributes after a prepositional phrase or a genitive.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && noun_alone()) {
        if (holds([&] { return Tags4(e, i - 4) == Seq<tag::Prepositional, tag::PastParticiple>; }) &&
            Participle(e, v))
            return Flow::Leave;
        if (holds([&] {
                return (Tags4(e, i - 4) == Seq<tag::Genitive, tag::PastParticiple>)&(LastChars(prev(), 3) ==
                                                                                     " by"sv);
            }) &&
            Participle(e, v))
            return Flow::Leave;
    }
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Adjective>) && noun_alone()) {
        if (holds([&] { return Tags4(e, i - 6) == Seq<tag::Prepositional, tag::PastParticiple>; }) &&
            Participle(e, v))
            return Flow::Leave;
        if (holds([&] {
                return (Tags4(e, i - 6) ==
                        Seq<tag::Genitive, tag::PastParticiple>)&(LastChars(Tgt(e, i - 4), 3) == " by"sv);
            }) &&
            Participle(e, v))
            return Flow::Leave;
    }
    if (CodesEndIn(e, Seq<code::Verb, code::Adjective>) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; }))
        Stage1(e).GenitiveAttributeIndex = i - 2;
    // "vuoden 1990": the year joins.
    if (csw == "vuoden" && Src(e, j() + 1) == " " && EndsInDigit(Src(e, j() + 2))) {
        set(w() + " " + Src(e, j() + 2));
        MoveOn(e, 2);
    }
    if (e.ClassCodes == Seq<code::Noun, code::Auxiliary, code::Verb> && noun_alone() &&
        FirstChars(e.WordTags, 6) == Seq<tag::Prepositional, tag::None, tag::PastParticiple> &&
        Participle(e, v))
        return Flow::Leave;
    // "after" a clock time goes before it.
    if (w() == "after" && i > 2 && EndsWith(prev(), " o' clock")) {
        SetTgt(e, i - 2, "after " + prev());
        i -= 2;
        return Flow::Leave;
    }
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb &&
        holds([&] { return Src(e, j() - 1) != " "; }))
        SetCode(e, i - 2, code::Consumed);
    if (LastCodeIs(e, code::Noun) && EndsInDigit(Right(csw, 1)) && !csw.empty() && i > 2 &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        JoinIntoPrevious(e, " ");
        return Flow::Leave;
    }
    if (LastCodeIs(e, code::Noun) && w() == "on him" && csw == "p\xE4\xE4ll\xE4\xE4n") {
        set("wearing");
        e.WordClass = cls::Phrase;
    }
    // Two genitives over "and": one genitive group.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 && i > 2 &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & (LastChars(prev(), 4) == " and"sv); })) {
        JoinIntoPrevious(e, " ");
        DropCodes(e);
    }
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PluralFlag > 0 && e.SubjectPlural == 0 &&
        g() > 0 && holds([&] { return Tag(e, i - 2) == tag::Genitive; }))
        SetCode(e, i - 2, code::Consumed);
    if (LastCodeIs(e, code::Noun) && w() == "plenty of" && e.SubjectPlural > 0 && i > 2) {
        SetTgt(e, i - 2, "plenty of " + prev());
        i -= 2;
        SetCode(e, i, code::Consumed);
        return Flow::Leave;
    }
    // The first part of a hyphenated coordination: "koira- ja kissa...".
    if (LastCodeIs(e, code::Noun) && noun_alone() && Src(e, j() + 1) == "- ") {
        Fix_Target_Case_And_Number(e);
        if (Src(e, j() + 2) == "ja") {
            set(w() + " and");
            MoveOn(e, 2);
        }
        return Emit(e, code::Noun);
    }
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && LastChars(csw, 1) == "n"sv &&
        e.PendingWord == "to" && i > 2 &&
        holds([&] { return InWords<" nsa ns\xE4 ">(LastChars(Src(e, j() - 2), 3)); })) {
        JoinIntoPrevious(e, " ");
        DropCodes(e);
    }
    // A verbal noun in -misen after a genitive: the -ing word first.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && LastChars(csw, 5) == "misen"sv &&
        LastChars(w(), 3) == "ing"sv && i > 2 && holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        SetTgt(e, i - 2, w() + " " + prev());
        i -= 2;
        SetCode(e, i, code::Consumed);
        return Flow::Leave;
    }
    if (LastCodeIs(e, code::Adjective) && FirstChars(w(), 4) == "year"sv &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; }))
        ClearTag(e, i - 2);
    // A comparison with "kuin": "... as".
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PluralFlag > 0 &&
        Src(e, j() + 2) == "kuin" && e.PendingWord.empty() && g() == 0 && i > 2 &&
        holds([&] { return Tag(e, i - 2) == tag::None; })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 2, prev() + " " + w() + " as");
        i -= 2;
        MoveOn(e, 2);
        return Flow::Leave;
    }
    const bool base_form = csw == e.CurrentEntryKey;
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && base_form &&
        holds([&] { return FirstChars(prev(), 7) == "is not "sv; })) {
        SetTgt(e, i - 2, Replace(prev(), "is not ", "does not "));
        return Emit(e, code::Verb);
    }
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && e.Tense == 0 && Src(e, j()) == csw &&
        Val(Src(e, j() + 2)) > 0 && v.NegationPos == 0) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // A noun ending a clause after a verb: "the"; an amount of a mass noun ("juon kahvia": "I
    // drink coffee") and a name or a language ("puhun suomea": "I speak Finnish") take none; an
    // abbreviation keeps it ("the EU"). After "be" a common noun is its complement ("H\xE4n oli
    // opettaja.": "He was a teacher.").
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        Src(e, j() + 1) != " ") {
        if (g() > 0) SetTag(e, i, tag::Genitive);
        Fix_Target_Case_And_Number(e);
        const bool name = BeginsUpper(w()) && Len(w()) > 1 && BeginsLower(Mid(w(), 2));
        if (g() == 0 && BeginsLower(w()) && ComplementOfBe(e)) {
            Choose_Article_For_Role(e, i, NounRole::Complement, v.Article);
            if (!v.Article.empty()) set(v.Article + " " + w());
            return Emit(e, code::Noun);
        }
        if ((e.PluralFlag > 0 || !MassAmount(csw, e.CurrentEntryKey, w())) && !name) set("the " + w());
        return Emit(e, code::Noun);
    }
    // A noun between a verb and a prepositional noun takes "the"; an amount of a mass noun none
    // ("Joimme teet\xE4 keitti\xF6ss\xE4.": "We drank tea in the kitchen.").
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        i > 2 && holds([&] { return (Tag(e, i - 2) == tag::None) & (PositionOf(prev(), ' ') == 0); }) &&
        holds([&] { return !MassAmount(Src(e, j() - 2), e.PreviousEntryKey, prev()); }))
        SetTgt(e, i - 2, "the " + prev());
    if (LastCodeIs(e, code::Noun) && w() == "over" && csw == "yli" && Src(e, j() + 1) != " " && i > 2 &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        SetTgt(e, i - 2, "over the " + prev());
        i -= 2;
        return Flow::Leave;
    }
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord == "for" &&
        LastChars(csw, 3) == "ksi"sv && i > 2 && FirstChars(w(), 6) == "to be "sv) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        return Flow::Leave;
    }
    // The previous noun's preposition gives way to the current word's preposition and possessive.
    if (LastCodeIs(e, code::Noun) && !e.PendingWord.empty() && !e.PreviousPendingWord.empty() &&
        PositionOf(e.PendingWord, ' ') > 0) {
        v.FoundPos = PositionOf(e.PendingWord, ' ');
        v.WorkText = e.PreviousPendingWord + " ";
        if (i > 2 && e.PreviousPendingWord == Left(e.PendingWord, v.FoundPos - 1) &&
            InWords<kPossessives>(Mid(e.PendingWord, v.FoundPos + 1))) {
            SetTgt(e, i - 2, Replace(prev(), v.WorkText, e.PendingWord + " "));
            Fix_Target_Case_And_Number(e);
            JoinIntoPrevious(e, " ");
            return Flow::Leave;
        }
    }
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && g() > 0 &&
        BeginsUpper(Src(e, j())) && Val(w()) == 0 &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & BeginsLower(prev()); }))
        SetCode(e, i - 2, code::Consumed);
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        InWords<kPossessives>(e.PendingWord) && i > 2 &&
        holds([&] { return InWords<" lista list\xE4 ">(LastChars(Src(e, j() - 2), 5)); })) {
        JoinIntoPrevious(e, " ");
        DropCodes(e);
    }
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Noun && e.PluralFlag == 0 &&
        e.PendingWord.empty() &&
        holds([&] { return (Tag(e, i - 2) == tag::None) & (Val(Src(e, j() - 2)) > 0); })) {
        e.PluralFlag = 1;
        SetTag(e, i - 2, tag::Numeral);
    }
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && w() == "one") e.WordClass = cls::Adjective;
    if (i > 2 && e.PreviousPendingWord == "as" && !e.PendingWord.empty() && e.PendingWord != "as")
        SetCode(e, i - 2, code::Consumed);
    // "kukka" read as a verb: "flower".
    if ((LastCodeIs(e, code::Verb) && e.WordClass == cls::Verb && w() == "bloom") ||
        (e.WordClass == cls::Verb && w() == "bloom" && Src(e, j() + 1) != " ")) {
        set("flower");
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    // A held verb, or else a held phrase, follows its noun.
    if (LastCodeIs(e, code::Noun) && !e.HeldVerb.empty() && i > 2) {
        SetTgt(e, i - 2, prev() + " " + e.HeldVerb);
        e.HeldVerb = "";
        e.HeldPhrase = "";
        SetCode(e, i - 2, code::Consumed);
    }
    if (LastCodeIs(e, code::Noun) && FirstChars(w(), 4) == "was "sv && i - 2 == e.LastPluralNounIndex)
        set(Replace(w(), "was ", "were "));
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        holds([&] { return EndsInDigit(Src(e, j() - 2)); })) {
        SetTag(e, i - 2, tag::Genitive);
        e.PluralFlag = 1;
    }
    // Two numbers over "and": one slot.
    if (CodesEndIn(e, Seq<code::Adjective, code::Consumed>) && Val(w()) > 0 && g() == 0 &&
        e.PendingWord.empty() && i > 4 &&
        holds([&] { return (Tag(e, i - 4) == tag::Numeral) & (prev() == "and"); })) {
        SetTgt(e, i - 4, e.TargetWords.get(i - 4) + " and " + w());
        i -= 4;
        DropCodes(e);
        return Flow::Leave;
    }
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) &&
        !CodesEndIn(e, Seq<code::Noun, code::Verb, code::Noun>) && noun_alone() && i > 2 &&
        holds([&] { return Tags4(e, i - 4) == Seq<tag::PastParticiple, tag::Genitive>; })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        ClearTag(e, i);
        return Flow::Leave;
    }
    if (e.ClassCodes == Seq<code::Noun, code::Verb, code::Adjective> && noun_alone() &&
        Tag(e, 1) == tag::Prepositional && Participle(e, v))
        return Flow::Leave;
    if (LastCodeIs(e, code::Noun) && FirstChars(w(), 3) == "is "sv && e.SubjectPlural > 0)
        set("are " + Mid(w(), 4));
    if (LastCodeIs(e, code::Noun) && !e.HeldPhrase.empty() && i > 2) {
        SetTgt(e, i - 2, prev() + " " + e.HeldPhrase);
        e.HeldVerb = "";
        e.HeldPhrase = "";
        SetCode(e, i - 2, code::Consumed);
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_1
