// Eighth block: verb forms from the Finnish verb and the words before it (the third person at a
// clause's end, "to" + infinitive, "is"/"are" with the -ing form after the first noun, "is now
// singing", "will no longer be", passive and negated participles), merges of the current word
// into earlier slots, participle phrases, genitives, indefinite pronouns before a noun ("some",
// "every"), word choices keyed on the English and the Finnish word, and a month or weekday with
// its pending preposition ("in May").
#include "rules/fi_en/chain/stage_2/stage_2.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_2 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// Finnish verb endings in a long vowel: the third person singular of the present.
constexpr WordList kLongVowels = " aa ee ii oo uu \xE4\xE4 \xF6\xF6 yy ";

/// Where a participle phrase may stand: a test of the codes and the word, then of a tag.
struct ParticiplePlace {
    bool (*codes_fit)(const Engine&);
    int tag_slot_back; // the tag tested stands this many slots before the current one
    std::string_view tag;
};
bool NoPendingNoun(const Engine& e) {
    return e.WordClass < cls::Verb && e.PendingWord.empty() && e.GenitiveMarks.get(e.TargetIndex) == 0;
}
constexpr ParticiplePlace kParticiplePlaces[] = {
    {[](const Engine& e) {
         return CodesEndIn(e, Seq<code::Noun, code::Auxiliary, code::Verb, code::Noun>) &&
                e.WordClass > cls::ProperNoun;
     },
     4, tag::PastParticiple},
    {[](const Engine& e) {
         return e.ClassCodes == Seq<code::Noun, code::Verb, code::Noun> && NoPendingNoun(e);
     },
     6, tag::Prepositional},
    {[](const Engine& e) { return e.ClassCodes == Seq<code::Noun, code::Verb> && NoPendingNoun(e); }, 4,
     tag::Prepositional},
};

/// An indefinite pronoun before a noun or adjective loses its "thing" or "one".
struct IndefinitePronouns {
    std::string_view list;
    int cut;
};
constexpr IndefinitePronouns kIndefinitePronouns[] = {
    {" anything something nothing ", 5},
    {" someone anyone everyone ", 3},
};

/// Whether the English adjective `english` of the Finnish `finnish` is a superlative, which
/// makes its noun phrase definite: "best", "worst", "least", "most ...", or an English form in
/// -est of a Finnish superlative in -in ("l\xE4hin": "nearest"). A phrase that an article or
/// another determiner opens already is none.
bool IsSuperlative(const std::string& english, const std::string& finnish) {
    const std::string first = FirstWord(english);
    if (InWords<" best worst least most ">(first)) return true;
    return EndsWith(first, "est") && EndsWith(LCase(finnish), "in");
}

} // namespace

Flow Verb_Forms_Merges_And_Months(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto tag_before = [&](std::string_view tag) { return holds([&] { return Tag(e, i - 2) == tag; }); };
    const std::string& csw = e.CurrentSourceWord;

    // A verb in a long vowel (or a diphthong stem: "ui") after a noun at a clause's end: the third
    // person ("Boy sings."); after the "does" a question gave its subject the verb stays as it is
    // ("what a boy does eat", not "does is eating").
    if (e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty() && LastCodeIs(e, code::Noun) &&
        Src(e, j + 1) != " " && (InWords<kLongVowels>(LastChars(csw, 2)) || Diphthong_Stem_Of_Entry(e)) &&
        !holds([&] { return EndsWith(Tgt(e, i - 2), " does") || EndsWith(Tgt(e, i - 2), " do"); })) {
        e.PluralFlag = 1;
        e.IngFlag = 1;
        Make_Plural_Form(e);
        return Emit(e, code::Verb);
    }
    // "at" again after a noun with "at": the phrase joins the noun.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Other && e.PreviousPendingWord == "at" &&
        FirstChars(w(), 3) == "at "sv) {
        Detach_Leading_Preposition(e);
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    if (LastCodeIs(e, code::Noun) && w() == "over" && tag_before(tag::Genitive)) e.WordClass = cls::Phrase;
    if (LastCodeIs(e, code::Noun) && w() == "mental" && tag_before(tag::Genitive)) {
        set("life");
        e.WordClass = cls::Noun;
    }
    // A verb in its dictionary form after a verb: "to" + infinitive; after a question's modal and
    // its subject ("can he not") none.
    if (LastCodeIs(e, code::Verb) && e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty() &&
        DictionaryForm(e) && !holds([&] { return ModalBeforeSubject(Tgt(e, i - 2)); })) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // "ei enää" after a perfect with "is" pending: "will no longer be".
    if (e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord == "is" &&
        Src(e, j + 2) == "ei en\xE4\xE4") {
        Make_Past_Form(e);
        set("will no longer be " + w());
        EmitCode(e, code::Consumed);
        MoveOn(e, 2);
        return Leave();
    }
    // An adjective and noun after a prepositional phrase go before it.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        g() == 0 && j > 2 && holds([&] {
            return (Mid(e.WordTags, i - 4, 4) == Seq<tag::Prepositional, tag::None>)&(Src(e, j - 3) == " ");
        })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 4, [&] { return Tgt(e, i - 2) + " " + w() + " " + Tgt(e, i - 4); });
        i -= 4;
        DropCodes(e, 2);
        return Emit(e, code::Consumed);
    }
    // Participle phrases.
    for (const ParticiplePlace& p : kParticiplePlaces) {
        if (p.codes_fit(e) && holds([&] { return Tag(e, i - p.tag_slot_back) == p.tag; }) &&
            FiredCall(e, v, Restructure_Participle_Phrase) == Flow::Leave)
            return Leave();
    }
    // A verb after the sentence's single noun: "is" (or "are") and the -ing form, with "now"
    // when "nyt" follows ("Boy is now singing."). A perfect or modal group joined into one token
    // is finite already ("have been", "may be"). A state verb names no action going on: the
    // simple present ("Man knows it."), and so does a habitual present ("Boy reads often."). After
    // a phrase of place the verb agrees with the plural subject after it ("Many animals live in
    // the forest.").
    if (e.ClassCodes == code::Noun && e.Tense == 0 && e.WordClass == cls::Verb && DictionaryForm(e) &&
        !FiniteVerbGroup(w())) {
        const bool plural = e.SubjectPlural > 0 || (j == 3 && PluralSubjectAfterPlaceAndVerb(e));
        if (IsStateVerb(w()) || HabitualPresent(e)) {
            if (!plural) Make_Plural_Form(e);
            return Emit(e, code::Verb);
        }
        v.AuxText = "is ";
        if (plural) v.AuxText = "are ";
        if (Src(e, j + 2) == "nyt") {
            v.AuxText += " now ";
            MoveOn(e, 2);
        }
        if (holds([&] { return G(e, i - 2) == 0; })) {
            e.IngFlag = 1;
            Make_Ing_Form(e);
            set(v.AuxText + w());
            return EmitTagged(e, code::Verb, tag::PastParticiple);
        }
    }
    // An adjective with "as" pending: "as the" + adjective.
    if (e.PendingWord == "as" && e.WordClass == cls::Adjective) {
        set("as the " + w());
        return Emit(e, code::Adjective);
    }
    // A translative in -vaksi/-väksi after a noun is an adjective.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Other && FirstChars(w(), 6) == "to be "sv &&
        InWords<" vaksi v\xE4ksi ">(LastChars(csw, 5)))
        return Emit(e, code::Adjective);
    // A superlative in -mmin after an adjective: the adjective is consumed.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && LastChars(csw, 4) == "mmin"sv)
        SetCode(e, i - 2, code::Consumed);
    // A capitalised genitive after a lower-case genitive: the genitive chain goes on.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 && j > 2 &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & BeginsLower(Src(e, j - 2)); }) &&
        BeginsUpper(Src(e, j))) {
        Fix_Target_Case_And_Number(e);
        return EmitTagged(e, code::Noun, tag::Genitive);
    }
    // "something", "everyone" before a noun or adjective: "some", "every".
    if (e.PendingWord.empty() && i > 2 && (e.WordClass == cls::Adjective || e.WordClass < cls::Verb)) {
        for (const IndefinitePronouns& p : kIndefinitePronouns) {
            const std::string& before = e.TargetWords.get(i - 2);
            if (InListLower(p.list, before)) SetTgt(e, i - 2, Left(before, Len(before) - p.cut));
        }
    }
    // A genitive after a "to be" phrase of a participle in -van/-vän: the phrase is its attribute.
    if (LastCodeIs(e, code::Consumed) && e.WordClass < cls::Verb && g() > 0 && j > 2 && holds([&] {
            return InWords<" van v\xE4n ">(LastChars(Src(e, j - 2), 3)) &
                   (FirstChars(Tgt(e, i - 2), 6) == "to be "sv);
        })) {
        AssignW(e, i - 2, [&] { return Replace(Tgt(e, i - 2), "to be ", ""); });
        SetCode(e, i - 2, code::Adjective);
        SetTag(e, i - 2, tag::Genitive);
    }
    // A perfect after a noun and the negation word: "is not" + participle in the negation's slot.
    if (CodesEndIn(e, Seq<code::Noun, code::Negation>) && e.WordClass == cls::Verb && e.Tense == 2) {
        Make_Past_Form(e);
        MoveIntoPrevious(e, "is not " + w());
        SetCode(e, i, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    // "vuoden" and a year number after a numeral: one genitive.
    if (LastCodeIs(e, code::Adjective) && w() == "year" && csw == "vuoden" && Val(Src(e, j + 2)) > 0) {
        set(w() + " " + Src(e, j + 2));
        MoveOn(e, 2);
        return EmitTagged(e, code::Noun, tag::Genitive);
    }
    // A perfect after "is not", the negation and a noun: "is not" + participle in the word's
    // slot. The code written for the word's slot changes nothing while the slot has no code yet.
    if (CodesEndIn(e, Seq<code::Negation, code::Noun>) && e.WordClass == cls::Verb && e.PendingWord.empty() &&
        e.Tense == 2 && holds([&] { return Tgt(e, i - 4) == "is not"; })) {
        Make_Past_Form(e);
        SetTgt(e, i - 4, "");
        set("is not " + w());
        SetCode(e, i, code::Noun);
        SetTag(e, i, tag::PastParticiple);
        return Emit(e, code::Verb);
    }
    // "tapaa" after a phrase: "way" + the phrase.
    if (LastCodeIs(e, code::Noun) && w() == "way" && Src(e, j) == "tapaa" && !e.PreviousPendingWord.empty()) {
        MoveIntoPrevious(e, "way " + e.TargetWords.get(i - 2));
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A noun with the same pending preposition as the noun before: one phrase.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        !e.PreviousPendingWord.empty() && e.PreviousPendingWord == e.PendingWord) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, e.TargetWords.get(i - 1));
        return Leave();
    }
    // An adverb in -sesti before a noun after an adjective: the adjective is consumed.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && j > 2 &&
        holds([&] { return LastChars(Src(e, j - 2), 5) == "sesti"sv; }))
        SetCode(e, i - 2, code::Consumed);
    // A verb after a consumed noun of the previous entry: the noun is a noun again.
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && Src(e, j) == e.CurrentEntryKey &&
        j > 2 &&
        holds([&] { return (Src(e, j - 2) == e.PreviousEntryKey) & (e.PreviousWordClass < cls::Verb); }))
        SetCode(e, i - 2, code::Noun);
    // An essive noun after an "as" phrase joins it.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        e.PreviousPendingWord == "as" && InWords<" na n\xE4 ">(LastChars(Src(e, j), 2))) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    // A perfect with "is" pending after a phrase: "is being" + participle.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.PendingWord == "is" && e.Tense == 2 &&
        !e.PreviousPendingWord.empty()) {
        Make_Past_Form(e);
        set("is being " + w());
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    }
    // A verb in its dictionary form after a phrase: "is" (or "are") and the -ing form.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 0 && DictionaryForm(e) &&
        !e.PreviousPendingWord.empty()) {
        v.AuxText = e.SubjectPlural > 0 ? "are " : "is ";
        e.IngFlag = 1;
        Make_Ing_Form(e);
        set(v.AuxText + w());
        return Emit(e, code::Verb);
    }
    // A verb after a noun in -uus/-yys: the infinitive.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && DictionaryForm(e) && e.PluralFlag == 0 &&
        j > 2 && holds([&] { return InWords<" uus yys ">(LastChars(Src(e, j - 2), 3)); })) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // A noun after "X and": the second noun of the coordination.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return LastChars(Tgt(e, i - 2), 4) == " and"sv; })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    // A number after an adjective or number joins it.
    if (LastCodeIs(e, code::Adjective) && EndsInDigit(w()) && g() == 0 && e.PendingWord.empty()) {
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    // "väestö" misread after a capitalised word: "population".
    if (LastCodeIs(e, code::Noun) && w() == "point-of-view" && j > 2 &&
        holds([&] { return BeginsUpper(Src(e, j - 2)); }))
        set("population");
    // A noun at a clause's end after an adjective joins it. After "be" the two are its
    // complement and take its article, as a lone noun does ("Suomi on pieni maa.": "Finland is a
    // small country."); a superlative makes the phrase definite ("Miss\xE4 on l\xE4hin apteekki?":
    // "Where is the nearest pharmacy?").
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        Src(e, j + 1) != " " && holds([&] { return Tag(e, i - 2) != tag::MovedPreposition; })) {
        Fix_Target_Case_And_Number(e);
        // A genitive owner before the adjective determines the phrase itself ("Finland's biggest").
        const bool owned = holds([&] { return (Tag(e, i - 4) == tag::Genitive) | (G(e, i - 4) > 0); });
        const bool superlative = !owned && IsSuperlative(Tgt(e, i - 2), Src(e, j - 2));
        const bool complement = BeginsLower(Tgt(e, i - 2)) && ComplementOfBe(e, 1);
        JoinIntoPrevious(e, " ");
        SetCode(e, i, code::Noun);
        if (superlative) {
            set("the " + w());
        } else if (complement) {
            Choose_Article_For_Role(e, i, NounRole::Complement, v.ArticleText);
            if (!v.ArticleText.empty()) set(v.ArticleText + " " + w());
        }
        return Leave();
    }
    // "toimi" after a noun without a pending word: "acted".
    if (LastCodeIs(e, code::Noun) && w() == "function" && Src(e, j) == "toimi" && e.SubjectPlural == 0 &&
        e.PreviousPendingWord.empty()) {
        set("acted");
        e.WordClass = cls::Adverbial;
    }
    // "is" at a clause's end after a noun: "there is" + the noun.
    if (LastCodeIs(e, code::Noun) && w() == "is" && Src(e, j + 1) != " ") {
        MoveIntoPrevious(e, "there is " + e.TargetWords.get(i - 2));
        return Leave();
    }
    // A month or weekday with a pending preposition: "in May".
    if (LastCodeIs(e, code::Noun) && IsMonthOrDayName(e, w()) && !e.PendingWord.empty()) {
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + " " + w());
        return Emit(e, code::Consumed);
    }
    // An adjective and a noun before a postposition: the noun before them is consumed.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        g() == 0 && holds([&] { return Mid(e.WordTags, i - 4, 4) == Seq<tag::None, tag::None>; }) &&
        IsPostposition(e, Src(e, j + 2)))
        SetCode(e, i - 4, code::Consumed);
    return Flow::GoOn;
}

} // namespace ombrix::stage_2
