// Fifth block: inhabitant and person nouns (" resident", " person" taken off the slot before),
// past, perfect and -ing forms, "to" before an infinitive, a present verb after a plural subject,
// genitive words glued to the slot before, "for" before a noun with "varten", "the" before a
// partitive object, capitalised names, a question word holding "does" back, hyphenated
// coordination ("X- ja Y"), participle phrases, and slots marked consumed.
#include "rules/fi_en/chain/stage_3/stage_3.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_3 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// Person nouns that the word after takes over, taken off the slot before in this order.
constexpr std::string_view kPersonEndings[] = {" resident", " person", " persons"};

/// A hyphenated first part before a conjunction: "X- ja Y" gives "X and".
struct HyphenConjunction {
    std::string_view finnish;
    std::string_view english;
};
constexpr HyphenConjunction kHyphenConjunctions[] = {{"ja", " and"}, {"tai", " or"}};

} // namespace

Flow Verb_Forms_Genitives_And_Names(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto j = [&] { return e.SourceIndex; };
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto tag_before = [&](std::string_view tag) { return holds([&] { return Tag(e, i - 2) == tag; }); };
    const std::string& csw = e.CurrentSourceWord;
    const std::string& key = e.CurrentEntryKey;

    // Inhabitant and person nouns: the slot before loses " resident" or " person(s)", unless
    // the Finnish word before is a person word itself; a -lainen word before is an adjective.
    if (i > 2 && e.WordClass < cls::Verb) {
        v.ScratchValue = holds([&] { return InWords<" ihm hen asu ">(Left(Src(e, j() - 2), 3)); }) ? 1 : 0;
        for (const std::string_view ending : kPersonEndings)
            if (v.ScratchValue == 0 && EndsWith(prev(), ending))
                AssignW(e, i - 2, [&] { return Replace(prev(), ending, ""); });
        if (j() > 2 && holds([&] { return EndsWith(Src(e, j() - 2), "lainen"); }))
            SetCode(e, i - 2, code::Adjective);
    }
    // A perfect participle after a noun with its preposition.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 2 &&
        !e.PreviousPendingWord.empty() && e.PendingWord.empty() && !HasCode(e, code::Negation)) {
        Make_Past_Form(e);
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    // A capitalised noun after a lower-case genitive: its preposition in front.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && BeginsUpper(Src(e, j())) &&
        !e.PendingWord.empty() && holds([&] { return BeginsLower(Src(e, j() - 2)) & (G(e, i - 2) > 0); })) {
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + " " + w());
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // "Näin" opening the sentence: "This way".
    if (i == 3 && e.WordClass != cls::Adjective && j() > 2 &&
        holds([&] { return (LowerCaseIs(Src(e, j() - 2), "n\xE4in")) & LowerCaseIs(prev(), "such"); }))
        SetTgt(e, i - 2, "This way");
    if (e.WordClass < cls::Verb && g() > 0 && EndsWith(w(), "kse")) set(Replace(w(), "kse", "s"));
    // A passive after " be": " have".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 3 && e.PendingWord.empty() && g() == 0 &&
        EndsWith(prev(), " be"))
        SetTgt(e, i - 2, Replace(prev(), " be", " have"));
    // A noun before "ja"/"tai" after a noun with its preposition.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        Src(e, j() + 1) == " " && !e.PreviousPendingWord.empty() && InWords<" ja tai ">(Src(e, j() + 2))) {
        Fix_Target_Case_And_Number(e);
        return Emit(e, code::Noun);
    }
    // A present verb after a plural subject.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 0 && e.PluralFlag == 0 &&
        e.PendingWord.empty() && g() == 0 && e.SubjectPlural > 0)
        return Emit(e, code::Verb);
    // A comparative after an adverb in -sti: one slot.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && EndsWith(key, "mpi") &&
        e.PendingWord.empty() && g() == 0 && holds([&] { return EndsWith(Src(e, j() - 2), "sti"); })) {
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    // A genitive after a dash: one genitive slot with the word before.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return Src(e, j() - 1) == " -"; })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        SetG(e, i, 1);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // Two capitalised source words: a name.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && BeginsUpper(Src(e, j())) &&
        holds([&] { return BeginsUpper(Src(e, j() - 2)) & (Src(e, j() - 1) == " "); }))
        Handle_Proper_Name(e);
    // The simple past.
    if (e.WordClass == cls::Verb && e.Tense == 1 && !HasCode(e, code::Negation) && e.PendingWord.empty()) {
        Make_Past_Form(e);
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::SimplePast);
        return Leave();
    }
    // A noun after a prepositional phrase and a participle: a participle phrase?
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb && g() == 0 &&
        e.PendingWord.empty() &&
        holds([&] { return Mid(e.WordTags, i - 4, 4) == Seq<tag::Prepositional, tag::PastParticiple>; })) {
        SetCode(e, i - 2, code::Verb);
        Restructure_Participle_Phrase(e, v.FiredFlag);
        if (v.FiredFlag > 0) return Leave();
    }
    // -massa/-mässä: the -ing form.
    if (e.WordClass == cls::Verb && !HasCode(e, code::Negation) && e.IngFlag == 1 &&
        InWords<" massa m\xE4ss\xE4 ">(LastChars(csw, 5))) {
        Make_Ing_Form(e);
        return Emit(e, code::Verb);
    }
    // An infinitive after a consumed slot: "to".
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && Src(e, j()) == key && e.Tense == 0 &&
        e.PendingWord.empty()) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // "maahan" after a numeral: "countries", with "to".
    if (LastCodeIs(e, code::Adjective) && w() == "to the land" && tag_before(tag::Numeral)) {
        set("countries");
        e.WordClass = cls::ProperNoun;
        e.PendingWord = "to";
        e.PluralFlag = 1;
    }
    if (LastCodeIs(e, code::Noun) && w() == "is" && e.SubjectPlural > 0) set("are");
    if (w() == "is ordering" && Src(e, j() + 1) != " ") {
        set("amount");
        e.WordClass = cls::Noun;
    }
    // "lupaa" before a genitive: "promises".
    if (i > 2 && g() > 0 && holds([&] { return (Src(e, j() - 2) == "lupaa") & (prev() == "permit"); })) {
        SetTgt(e, i - 2, "promises");
        SetCode(e, i - 2, code::Verb);
    }
    // A past participle after a case preposition: an adjective phrase with "the".
    if (e.WordClass == cls::Verb && e.Tense == 2 && !e.PendingWord.empty() &&
        IsCasePreposition(e, e.PendingWord)) {
        Make_Past_Form(e);
        e.WordClass = cls::Adjective;
        e.Tense = 0;
        set(e.PendingWord + " the " + w());
        EmitCode(e, code::Adjective);
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // The postposition "varten": "for" before the noun; "varten" is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        Src(e, j() + 2) == "varten") {
        Fix_Target_Case_And_Number(e);
        set("for " + w());
        EmitCode(e, code::Consumed);
        MoveOn(e, 2);
        return Leave();
    }
    // A genitive after an untagged noun.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 && tag_before(tag::None)) {
        Fix_Target_Case_And_Number(e);
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // A genitive after "ja" and a genitive: one slot.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & (Src(e, j() - 2) == "ja"); })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    // Capitalised source words: 1 for this one before a blank, 2 when the next is capitalised too.
    v.CapitalRun = 0;
    if (holds([&] { return (Src(e, j() + 1) == " ") & BeginsUpper(Src(e, j())); })) v.CapitalRun = 1;
    if (v.CapitalRun > 0 && Src(e, j() + 1) == " " && BeginsUpper(Src(e, j() + 2))) v.CapitalRun = 2;
    // A noun after a noun, an auxiliary and a verb: a participle phrase? Before a name of two
    // words the name first.
    if (CodesEndIn(e, Seq<code::Noun, code::Auxiliary, code::Verb>) && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && g() == 0) {
        if (v.CapitalRun == 2) Handle_Proper_Name(e);
        Restructure_Participle_Phrase(e, v.FiredFlag);
        if (v.FiredFlag > 0) return Leave();
    }
    // A verb in its dictionary form before punctuation is complete.
    if (e.WordClass == cls::Verb && Src(e, j()) == key && Src(e, j() + 1) != " " &&
        !HasCode(e, code::Negation) && e.HeldVerb.empty())
        return Emit(e, code::Verb);
    // A verb after " be" two words back is a perfect.
    if (i > 4 && e.WordClass == cls::Verb && Src(e, j()) == key && !HasCode(e, code::Negation) &&
        EndsWith(Tgt(e, i - 4), " be"))
        e.Tense = 2;
    // A question word opening a question holds "does" for its subject; before a form of "olla"
    // ("Miss\xE4 on asema?": "where is") the verb needs none. A question word inside the sentence
    // opens an indirect question, which keeps the order of a statement ("Tied\xE4tk\xF6, mit\xE4 poika
    // lukee?": "do you know what the boy reads").
    if (i == 1 && InWordsLower<" what where when why which ">(w()) && Src(e, e.SourceLast) == "?" &&
        !InWords<" on ovat oli olivat ">(Src(e, j() + 2)))
        e.HeldVerb = "does";
    if (LastCodeIs(e, code::Verb) && w() == "i bring") {
        set("that");
        e.WordClass = cls::Adjective;
        SetG(e, i, 1);
    }
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && e.Tense == 2 &&
        holds([&] { return prev() == "was indeed"; }))
        SetTgt(e, i - 2, "had indeed");
    // "olevaa" after a noun with its preposition gives no word.
    if (LastCodeIs(e, code::Noun) && !e.PreviousPendingWord.empty() && Src(e, j()) == "olevaa") {
        i -= 2;
        return Leave();
    }
    // A partitive object after a verb: "the".
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        (csw == key + "ta" || csw == key + "t\xE4")) {
        set("the " + w());
        return Emit(e, code::Noun);
    }
    // A genitive after an adjective after a genitive: one noun slot. After a verb (its code
    // consumed by the genitive pair, or after an adverb), not after a genitive ("t\xE4m\xE4n": "this"),
    // and before the clause's end it is the verb's object in the accusative: "a" or "an" ("Ostin uuden
    // puhelimen.": "I bought a new telephone.").
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g() > 0 && tag_before(tag::Genitive)) {
        const bool object = i > 4 && Src(e, j() + 1) != " " && G(e, i - 4) == 0 &&
                            !InWordsLower<" this that these those ">(LastWordOf(Tgt(e, i - 4))) &&
                            (CodesEndIn(e, Seq<code::Verb, code::Adjective>) ||
                             CodesEndIn(e, Seq<code::Consumed, code::Adjective>));
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        if (object) {
            Choose_Article_For_Role(e, i, NounRole::Object, v.ArticleText);
            if (!v.ArticleText.empty()) set(v.ArticleText + " " + w());
        }
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // A capitalised noun after a lower-case one with the same preposition: the one before is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        e.PendingWord == e.PreviousPendingWord &&
        holds([&] { return BeginsLower(Src(e, j() - 2)) & BeginsUpper(Src(e, j())); }))
        SetCode(e, i - 2, code::Consumed);
    // "X- ja Y", "X- tai Y": "X and", "X or"; the conjunction is consumed.
    for (const HyphenConjunction& c : kHyphenConjunctions) {
        if (e.WordClass < cls::Verb && Src(e, j() + 1) == "- " && Src(e, j() + 2) == c.finnish) {
            set(w() + std::string(c.english));
            MoveOn(e, 2);
            EmitCode(e, code::Noun);
            SetTag(e, i, tag::Genitive);
            return Leave();
        }
    }
    // An adjective or a noun after punctuation after a noun with its preposition: that noun is
    // consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && g() == 0 && e.PendingWord.empty() &&
        !e.PreviousPendingWord.empty() && Tgt(e, i - 1) != " ")
        SetCode(e, i - 2, code::Consumed);
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty() &&
        !e.PreviousPendingWord.empty() && Tgt(e, i - 1) != " ")
        SetCode(e, i - 2, code::Consumed);
    return Flow::GoOn;
}

} // namespace ombrix::stage_3
