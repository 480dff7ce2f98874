// First block: a verb after the Finnish negation verb negated in English ("would not", "not"
// after an auxiliary, "does/do/did/has not"), progressives from the endings -oi/-öi and from a
// long vowel ("is now living"; a state verb's simple present: "lives"), "year-olds" joined to its
// degree word, "between" phrases, articles after verbs and "to be" phrases, "and not" split into
// its words, and an adessive possessor before "on", "oli", "ei ole", "ei ollut" or "tulee olla"
// turned into "has", "had", "does not have", "did not have" or "must have", or after "onko" into
// "does ... have".
#include "rules/en_fi/place_names.h"
#include "rules/fi_en/chain/stage_1/state.h"
#include "rules/fi_en/chain/stage_2/stage_2.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_2 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// Auxiliaries and modals that take the negation straight after them.
constexpr WordList kNegatedAuxiliaries = " is are am was were has have had could would should ";
/// Finnish verb endings in a long vowel: the third person singular of the present.
constexpr WordList kLongVowels = " aa ee ii oo uu \xE4\xE4 \xF6\xF6 yy ";
/// Degree words an age phrase joins ("under 5-year-olds").
constexpr WordList kDegreeWords = " under over about almost nearly ";

/// A conjunction with "not" in one slot becomes the conjunction and "no" in two.
struct NegatedConjunction {
    std::string_view text;
    std::string_view first;
};
constexpr NegatedConjunction kNegatedConjunctions[] = {
    {"and not", "and"},
    {"but not", "but"},
};

/// The Finnish verb after an adessive possessor and the English "have" it gives. Rows are tested
/// in turn; each sees the phrase the earlier ones chose.
struct Possession {
    std::string_view verb;
    int plural; // 0: a singular possessor only; 1: a plural one only; -1: either
    std::string_view english;
};
constexpr Possession kPossessions[] = {
    {"oli", -1, "had"},           {"on", 0, "has"}, {"on", 1, "have"}, {"ei ole", 0, "does not have"},
    {"ei ole", 1, "do not have"}, {"ei ollut", -1, "did not have"},
};

/// Quantity words of an existential sentence's subject, and the number of "be" they ask for:
/// "monta lasta" and "useita kirkkoja" are plural, "paljon lunta" follows its noun.
struct ExistentialQuantity {
    std::string_view finnish;
    bool plural;
};
constexpr ExistentialQuantity kExistentialQuantities[] = {
    {"monta", true}, {"useita", true}, {"paljon", false}};

/// The existential sentence: a place or time phrase opening the sentence, "on" or "oli", and an
/// indefinite subject closing the clause: a partitive, a quantity word and its noun, or, after a
/// place phrase, a singular noun in its dictionary form ("Puistossa on koira.": "There is a dog
/// in the park."; "P\xF6yd\xE4n alla on kissa.": "There is a cat under the table."). The place
/// phrase is a case form or a postposition with its genitive, either in the first target slot.
/// True when the current word is that subject; `quantity` is then the quantity word's row or
/// null, `verb` the source slot of "on" or "oli".
bool ExistentialSubject(Engine& e, const ExistentialQuantity*& quantity, int& verb) {
    const int i = e.TargetIndex;
    const int j = e.SourceIndex;
    quantity = nullptr;
    if (e.WordClass >= cls::Verb || !e.PendingWord.empty() || e.GenitiveMarks.get(i) > 0 ||
        Src(e, j + 1) == " " || e.LookupClass == cls::ProperNoun)
        return false;
    if (i == 7) {
        for (const ExistentialQuantity& q : kExistentialQuantities)
            if (SameLowerCase(Src(e, j - 2), q.finnish)) quantity = &q;
        if (quantity == nullptr) return false;
    } else if (i != 5) {
        return false;
    }
    verb = quantity == nullptr ? j - 2 : j - 4;
    if (!InWords<" on oli ">(Src(e, verb)) || !InWords<" is was ">(Tgt(e, 3)) || Src(e, 2) != " ")
        return false;
    // The place phrase is the first word, or a genitive and its noun in the first slot ("Joen
    // rannalla on talo.": "on the river shore").
    const bool genitive_place = verb == 5 && Tag(e, 1) == tag::Prepositional && Src(e, 4) == " " &&
                                EndsWith(Src(e, 1), "n") && !IsPostposition(e, LCase(Src(e, 3)));
    const bool case_place =
        (verb == 3 || genitive_place) && (Tag(e, 1) == tag::Prepositional || Code(e, 1) == code::Adverbial);
    // A place is said in the inessive or the adessive ("puistossa", "pihalla"); "Is\xE4ni on
    // l\xE4\xE4k\xE4ri." has a subject first.
    const bool place_case = InWords<" ssa ss\xE4 lla ll\xE4 ">(LastChars(LCase(Src(e, verb - 2)), 3));
    const bool postposition_place = verb == 5 && IsPostposition(e, LCase(Src(e, 3))) && Src(e, 4) == " ";
    if (!case_place && !postposition_place) return false;
    // A noun in its dictionary form is the subject only after a phrase of place: after a time
    // phrase it may be the glossed adjective of "it is cold" ("Talvella on kylm\xE4.").
    const bool place = postposition_place || (Tag(e, 1) == tag::Prepositional && place_case &&
                                              Time_Adessive_Preposition(LCase(Src(e, verb - 2))).empty());
    const bool nominative =
        place && e.WordClass == cls::Noun && e.PluralFlag == 0 && e.CurrentSourceWord == e.CurrentEntryKey;
    if (quantity == nullptr && !nominative && !PartitiveSpelling(e.CurrentSourceWord, e.CurrentEntryKey))
        return false;
    return BeginsLower(e.CurrentSourceWord) && BeginsLower(Tgt(e, i));
}

} // namespace

bool PluralSubjectAfterPlaceAndVerb(const Engine& e) {
    if (e.SourceLast < 7 || Src(e, 2) != " " || Src(e, 4) != " " || Src(e, 6) != " ") return false;
    if (InWords<" on oli ">(Src(e, 3))) return false;
    // A place phrase, or a season's or a time of the day's ("Talvella nukkuu monta el\xE4int\xE4.":
    // "Many animals sleep in winter.").
    const std::string place = LCase(Src(e, 1));
    const bool time = !Time_Adessive_Preposition(place).empty() && Code(e, 1) == code::Adverbial;
    if (!time && (Tag(e, 1) != tag::Prepositional || !InWords<" ssa ss\xE4 lla ll\xE4 ">(LastChars(place, 3))))
        return false;
    for (const ExistentialQuantity& q : kExistentialQuantities)
        if (q.plural && SameLowerCase(Src(e, 5), q.finnish)) return true;
    return false;
}

Flow Verb_Negations_And_Progressives(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const std::string& csw = e.CurrentSourceWord;

    // A preposition at the head of the slot: the word is a phrase.
    if (e.WordClass <= cls::Verb && v.BlankPos > 0 && IsCasePreposition(e, FirstChars(w(), v.BlankPos - 1)))
        e.WordClass = cls::Other;
    // A past verb in -oi/-öi after a noun: "is" and the -ing form.
    if (InWords<" oi \xF6i ">(LastChars(csw, 2)) && e.PreviousPendingWord.empty() &&
        e.WordClass == cls::Verb && e.PreviousWordClass < cls::Verb && e.Tense == 0 && v.NegationPos == 0) {
        e.IngFlag = 1;
        Make_Ing_Form(e);
        set("is " + w());
        return Emit(e, code::Verb);
    }
    // The negation goes into "would": "would not".
    if (FirstChars(w(), 6) == "would "sv && v.NegationPos > 0) {
        set(Replace(w(), "would ", "would not "));
        EmptyNegationWord(e, v);
        return Emit(e, code::Consumed);
    }
    // A verb after the negation word, unless an auxiliary stands before the negation: the
    // negation joins the word before the verb ("is not", "does not", "did not", "has not").
    if (e.PendingWord.empty() && e.WordClass == cls::Verb && v.NegationPos > FirstCode(e, code::Auxiliary)) {
        const int k = i - 2;
        v.NegationMoved = 0;
        EmptyNegationWord(e, v);
        if (holds([&] { return InWords<kNegatedAuxiliaries>(Tgt(e, k)); })) {
            AppendToSlot(e, k, " not");
            v.NegationMoved = 1;
        }
        if (csw == "toimi") e.Tense = 0;
        // "I", "you", "we" and "they" take "do" and "have" whatever the number says.
        const bool do_form = e.SubjectPlural > 0 || PluralVerbSubjectBefore(e, i, k);
        if (!do_form && e.Tense == 0 && v.NegationMoved == 0) AppendToSlot(e, k, " does not");
        if (do_form && e.Tense == 0 && v.NegationMoved == 0) AppendToSlot(e, k, " do not");
        if (e.Tense == 1 && v.NegationMoved == 0) {
            AppendToSlot(e, k, " did not");
            e.Tense = 0;
        }
        if (e.Tense > 1 && v.NegationMoved == 0) AppendToSlot(e, k, do_form ? " have not" : " has not");
        if (FirstChars(w(), 3) == "be "sv && e.Tense > 1) {
            set(Replace(w(), "be ", "been "));
            e.Tense = 0;
        }
        if (e.Tense > 0) Make_Past_Form(e);
        return Emit(e, code::Verb);
    }
    // "year-olds" after a degree word: one phrase, which the following rules take as the word.
    if (InStr(w(), "year-olds") > 0 && i > 2 &&
        holds([&] { return InWordsLower<kDegreeWords>(Tgt(e, i - 2)); })) {
        JoinIntoPrevious(e, " ");
        DropCodes(e);
        SetG(e, i, e.GenitiveMarks.get(i + 2));
    }
    // "from under" after a genitive: a multiword preposition.
    if (LastCodeIs(e, code::Noun) && w() == "from under" &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; }))
        e.WordClass = cls::Phrase;
    return Flow::GoOn;
}

Flow Joins_Articles_And_Possession(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto tag_before = [&](std::string_view tag) { return holds([&] { return Tag(e, i - 2) == tag; }); };
    const std::string& csw = e.CurrentSourceWord;
    const bool base_form = csw == e.CurrentEntryKey;

    // The same preposition as the phrase before: the word joins that phrase.
    {
        const int p = PositionOf(w(), ' ');
        if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Other && p > 0 && holds([&] {
                return (Tag(e, i - 2) == tag::Prepositional) & (Left(w(), p) == Left(Tgt(e, i - 2), p));
            })) {
            Detach_Leading_Preposition(e);
            JoinIntoPrevious(e, " ");
            return Leave();
        }
    }
    // A noun before a "between" phrase goes in front of it.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return FirstChars(Tgt(e, i - 2), 8) == "between "sv; })) {
        Fix_Target_Case_And_Number(e);
        JoinBeforePrevious(e, " ");
        SetTag(e, i, " ");
        return Leave();
    }
    // "ero" after a capitalised word: a resignation, not a difference.
    if (LastCodeIs(e, code::Noun) && InWords<" difference separation ">(w()) && j > 2 &&
        holds([&] { return BeginsUpper(Src(e, j - 2)); }))
        set("resignation");
    // "X ja Y välillä": "between" goes before the coordinated pair.
    if (LastCodeIs(e, code::Noun) && InWords<" v\xE4li\xE4 v\xE4list\xE4 ">(Src(e, j)) && w() == "between" &&
        holds([&] { return InStr(Tgt(e, i - 2), " and ") > 0; })) {
        JoinBeforePrevious(e, " ");
        return Leave();
    }
    // A verb in its dictionary form after "be": the past participle.
    if (DictionaryForm(e) && e.WordClass == cls::Verb && i > 2 &&
        holds([&] { return LastChars(Tgt(e, i - 2), 3) == " be"sv; })) {
        e.Tense = 2;
        Make_Past_Form(e);
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    }
    // A verb in its dictionary form after "this": "is" and the -ing form. A finite form with a
    // headword of its own ("on", "oli") is the verb as it stands: "this is", "this was".
    if (base_form && e.WordClass == cls::Verb && i > 2 && v.NegationPos == 0 &&
        holds([&] { return LowerCaseIs(Tgt(e, i - 2), "this"); })) {
        if (DictionaryForm(e)) {
            e.IngFlag = 1;
            Make_Ing_Form(e);
            set("is " + w());
        }
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    }
    // A verb after the negation word: "does not", "do not", "did not" before it.
    if (e.WordClass == cls::Verb && v.NegationPos > 0 && FiredCall(e, v, Insert_Do_Negation) == Flow::Leave)
        return Leave();
    // A noun before "is not" at a clause's end: "there is no" + noun (the repairs write the
    // marker out).
    if (LastCodeIs(e, code::Noun) && w() == "is not" && Src(e, j + 1) != " " && tag_before(tag::None)) {
        MoveIntoPrevious(e, "there is nx " + e.TargetWords.get(i - 2));
        return Leave();
    }
    // The existential sentence: "there is" or "there are" (by the subject's number; "was",
    // "were" after "oli"), the subject, then the place or time phrase ("Puistossa on monta
    // lasta.": "There are many children in the park.").
    int verb = 0;
    if (const ExistentialQuantity* quantity = nullptr; ExistentialSubject(e, quantity, verb)) {
        if (quantity != nullptr && quantity->plural) e.PluralFlag = 1;
        Fix_Target_Case_And_Number(e);
        v.ArticleText.clear();
        if (quantity == nullptr) Choose_Article_For_Role(e, i, NounRole::Complement, v.ArticleText);
        const bool past = Src(e, verb) == "oli";
        const bool plural = e.PluralFlag > 0;
        std::string place = e.TargetWords.get(1);
        Lower(place, 1);
        SetTgt(e, 1, "there");
        SetCode(e, 1, code::Other);
        ClearTag(e, 1);
        SetTgt(e, 3, past ? (plural ? "were" : "was") : (plural ? "are" : "is"));
        set((v.ArticleText.empty() ? "" : v.ArticleText + " ") + w() + " " + place);
        return Emit(e, code::Noun);
    }
    // The same with a verb other than "olla": the subject goes first, the verb (agreeing with it)
    // after it and the place last ("Mets\xE4ss\xE4 el\xE4\xE4 monta el\xE4int\xE4.": "Many animals
    // live in the forest.").
    if (i == 7 && j == 7 && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 && Src(e, j + 1) != " " &&
        BeginsLower(csw) && Code(e, 3) == code::Verb &&
        PluralSubjectAfterPlaceAndVerb(e)) {
        e.PluralFlag = 1;
        Fix_Target_Case_And_Number(e);
        const std::string place = e.TargetWords.get(1);
        SetTgt(e, 1, e.TargetWords.get(5));
        SetCode(e, 1, code::Adjective);
        ClearTag(e, 1);
        const std::string verb = e.TargetWords.get(3);
        SetTgt(e, 3, w());
        SetCode(e, 3, code::Noun);
        SetTgt(e, 5, verb);
        SetCode(e, 5, code::Verb);
        set(place);
        SetTag(e, i, tag::Prepositional);
        return Emit(e, code::Noun);
    }
    // A capitalised genitive before a lower-case genitive noun is consumed by it.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 && BeginsLower(Src(e, j)) &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & BeginsUpper(Tgt(e, i - 2)); }))
        SetCode(e, i - 2, code::Consumed);
    // A genitive noun after a "to be ..." phrase in -ing: the noun with its article.
    if (CodesEndIn(e, Seq<code::Verb, code::Consumed>) && e.WordClass < cls::Verb && g() > 0 && holds([&] {
            return (FirstChars(Tgt(e, i - 2), 6) == "to be "sv) & (LastChars(Tgt(e, i - 2), 3) == "ing"sv) &
                   (e.PluralFlag == 0);
        })) {
        Choose_Article_For_Slot(e, e.TargetIndex, v.ArticleText);
        set(v.ArticleText + " " + w());
        return Emit(e, code::Consumed);
    }
    // "it" before a number word: "the".
    if (LastCodeIs(e, code::Pronoun) && IsNumberWord(e, w()) && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return Tgt(e, i - 2) == "it"; })) {
        SetTgt(e, i - 2, "the");
        SetCode(e, i - 2, code::Consumed);
    }
    // "tahtoa" after a genitive: the noun "wish".
    if (csw == "tahtoa" && e.WordClass == cls::Verb && i > 2 && tag_before(tag::Genitive)) {
        set("wish");
        e.WordClass = cls::Noun;
    }
    // A noun after a verb: "the" before it; an amount of a mass noun (its partitive singular:
    // "juon kahvia", "I drink coffee") and a name or a language ("puhuu englantia", "speaks
    // English") take none.
    if (!CodesEndIn(e, Seq<code::Noun, code::Verb>) && LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb &&
        g() == 0 && e.PendingWord.empty()) {
        Fix_Target_Case_And_Number(e);
        const bool name =
            BeginsUpper(w()) && Len(w()) > 1 && BeginsLower(Mid(w(), 2)) && PositionOf(w(), ' ') == 0;
        if ((e.PluralFlag > 0 || !MassAmount(csw, e.CurrentEntryKey, w())) && !name) set("the " + w());
        return Emit(e, code::Noun);
    }
    // A lower-case noun after "that", "but" or "if": "the" goes with the conjunction.
    if (BeginsLower(Src(e, j)) && e.PendingWord.empty() && g() == 0 && e.WordClass < cls::Verb && i > 2 &&
        holds([&] { return InWords<" that but if ">(Tgt(e, i - 2)); }))
        AppendToSlot(e, i - 2, " the");
    // Two "to be" phrases: the second loses its "to be" and joins the first.
    if (FirstChars(w(), 6) == "to be "sv && i > 2 &&
        holds([&] { return FirstChars(Tgt(e, i - 2), 6) == "to be "sv; })) {
        for (const std::string_view lead : {"to be a "sv, "to be an "sv, "to be the "sv, "to be "sv})
            set(Replace(w(), lead, ""));
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    // "näin" read as "such" before a genitive noun: "i saw".
    if (g() > 0 && e.WordClass < cls::Verb && i > 2 && j > 2 &&
        holds([&] { return (LowerCaseIs(Tgt(e, i - 2), "such")) & (LowerCaseIs(Src(e, j - 2), "n\xE4in")); }))
        SetTgt(e, i - 2, "i saw");
    // A genitive noun after a genitive adjective after a verb: the verb's object is consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Adjective>) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return G(e, i - 2) > 0; }))
        SetCode(e, i - 4, code::Consumed);
    // A present in a long vowel that is not the dictionary form: "is" (or "are") and the -ing
    // form, with "now" when "nyt" follows.
    if (!HasCode(e, code::Negation) && i > 1 && !CodesEndIn(e, Seq<code::Verb, code::Noun>) &&
        e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty() &&
        InWords<kLongVowels>(LastChars(csw, 2)) && !base_form) {
        // A state verb names no action going on, nor does a habitual present: the simple present
        // ("lives", "knows", "speaks English well"), and a "nyt" after it stays an adverb of its
        // own. After a phrase of place the verb agrees with the plural subject after it.
        const bool plural = e.SubjectPlural > 0 || (j == 3 && PluralSubjectAfterPlaceAndVerb(e));
        if (IsStateVerb(w()) || HabitualPresent(e)) {
            if (!plural) Make_Plural_Form(e);
            return Emit(e, code::Verb);
        }
        v.AuxText = plural ? "are " : "is ";
        if (Src(e, j + 2) == "nyt") {
            v.AuxText += "now ";
            MoveOn(e, 2);
        }
        e.IngFlag = 1;
        Make_Ing_Form(e);
        set(v.AuxText + w());
        return Emit(e, code::Verb);
    }
    // An adjective with a case preposition pending: the preposition (and a first mention's
    // article) before it.
    if (e.WordClass == cls::Adjective && !e.PendingWord.empty() && IsCasePreposition(e, e.PendingWord)) {
        if (Stage1(e).FirstMentionFlag > 0) Choose_Article_For_Slot(e, e.TargetIndex, v.ArticleText);
        set(e.PendingWord + " " + v.ArticleText + " " + w());
        return EmitTagged(e, code::Adjective, tag::Prepositional);
    }
    // A noun after a prepositional phrase, a verb and a participle: a participle phrase.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Adjective>) && e.WordClass < cls::Verb &&
        holds([&] { return Mid(e.WordTags, i - 6, 4) == Seq<tag::Prepositional, tag::PastParticiple>; }) &&
        FiredCall(e, v, Restructure_Participle_Phrase) == Flow::Leave)
        return Leave();
    // "to be" after punctuation and another "to be" phrase: the two phrases join.
    if (LastCodeIs(e, code::Other) && FirstChars(w(), 6) == "to be "sv &&
        holds([&] { return FirstChars(Tgt(e, i - 2), 6) == "to be "sv; })) {
        set(Replace(w(), "to be the ", ""));
        set(Replace(w(), "to be ", ""));
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    // "has left" is a perfect.
    if (w() == "has left" && v.NegationPos == 0) return EmitTagged(e, code::Verb, tag::PastParticiple);
    // "and not", "but not": the conjunction and "no" in slots of their own.
    for (const NegatedConjunction& c : kNegatedConjunctions) {
        if (w() == c.text) {
            set(std::string(c.first));
            ++i;
            set(" ");
            ++i;
            set("no");
            return Emit(e, Seq<code::Consumed, code::Negation>);
        }
    }
    // "by" after a "with" phrase: "with".
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Other && FirstChars(w(), 3) == "by "sv &&
        holds([&] { return LowerCaseIs(FirstChars(Tgt(e, i - 2), 5), "with "); }))
        set(Replace(w(), "by ", "with "));
    // A season or a time of the day in the adessive: an adverbial of time with its own
    // preposition ("in winter", "in the morning"), never a possessor. Opening a clause of "olla"
    // and one word that is no partitive (a state, not a thing there is), the clause has no subject
    // of its own: "it" ("Talvella on kylm\xE4." is "In winter it is cold.").
    const bool adessive = InWords<" lla ll\xE4 ">(LastChars(Src(e, j), 3));
    if (const std::string_view when =
            e.WordClass < cls::Verb && g() == 0 && InWords<" at in on with ">(e.PendingWord)
                ? Time_Adessive_Preposition(LowerCased(Src(e, j)))
                : std::string_view();
        !when.empty()) {
        set(std::string(when) + " " + w());
        e.PendingWord.clear();
        if (i == 1 && IsPossessionVerb(Src(e, j + 2)) && holds([&] {
                return (Src(e, j + 3) == " ") & (Src(e, j + 5) != " ") &
                       !InWords<" ta t\xE4 ">(LastChars(Src(e, j + 4), 2));
            }))
            set(w() + " it");
        NoteAdverbAfterVerb(e);
        return Emit(e, code::Adverbial);
    }
    // An adessive right after the question verb "onko" or "oliko" (written "does", its "is" or
    // "was" held for the subject): the possessor of the question, "do you have", "did you have".
    if (i > 2 && j > 2 && adessive && holds([&] {
            return InWordsLower<" onko oliko ">(Src(e, j - 2)) & (LowerCaseIs(Tgt(e, i - 2), "does"));
        }) &&
        (e.WordClass < cls::Verb ? InWords<" at in on with ">(e.PendingWord) : StartsWith(w(), "with "))) {
        if (e.WordClass >= cls::Verb) set(WithoutFirst(w(), 5));
        if (e.PluralFlag > 0) Make_Plural_Form(e);
        const bool past = LowerCaseIs(Src(e, j - 2), "oliko");
        const std::string_view have = past ? "did have"sv : e.PluralFlag > 0 ? "do have"sv : "does have"sv;
        const std::string possessor = w();
        MoveIntoPrevious(e, Possessor_With_Have(possessor, have));
        e.PendingWord.clear();
        // The question's "is" or "was", held for the subject, is the "have" now.
        for (std::string* held : {&e.HeldPhrase, &e.HeldVerb})
            if (InWords<" is are was were ">(*held)) held->clear();
        return Leave();
    }
    // An adessive possessor before "on", "oli", "ei ole" or "tulee olla": "has", "had", "does not
    // have", "must have". A place said with the outer cases has nothing: what is there is in or on
    // it ("Pihalla on koira.", "Rannalla on vene.").
    if (Src(e, j + 1) == " " && InWords<" lla ll\xE4 ">(LastChars(Src(e, j), 3)) &&
        InWords<" at in on with ">(e.PendingWord) && !e.PendingWord.empty() && e.WordClass < cls::Verb &&
        !Is_Outer_Case_Place_Noun(e.CurrentEntryKey)) {
        v.AuxText.clear();
        if (Src(e, j + 2) == "tulee" && Src(e, j + 4) == "olla") {
            v.AuxText = "must have";
            MoveOn(e, 2);
        }
        for (const Possession& p : kPossessions) {
            const bool number_fits = p.plural < 0 || (p.plural == 0) == (e.PluralFlag == 0);
            if (Src(e, j + 2) == p.verb && number_fits) v.AuxText = p.english;
        }
        if (e.PluralFlag > 0 && !v.AuxText.empty()) Make_Plural_Form(e);
        if (!v.AuxText.empty()) {
            set(Possessor_With_Have(w(), v.AuxText));
            Put_Article_Before_First_Owner(e);
            e.WordClass = cls::Adverbial;
            EmitCode(e, code::Consumed);
            MoveOn(e, 2);
            return Leave();
        }
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_2
