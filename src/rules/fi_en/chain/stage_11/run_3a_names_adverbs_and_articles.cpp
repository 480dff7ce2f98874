// The third run, first half: a negated "there is no" opening, names that are also common nouns,
// possession clauses of case prepositions, multi-word prepositions put before their noun, merges
// of an adjective or "to be" phrase into the previous slot, and an article chosen before a noun
// that follows a preposition phrase.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/common/word_stage/translate_word_names.h"
#include "rules/fi_en/chain/stage_11/later_runs.h"
#include "rules/fi_en/chain/stage_11/stage_11.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/proper_name_words.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_11 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// A negated auxiliary before a perfect verb becomes the perfect one (the whole slot compared).
struct SlotRewrite {
    std::string_view from;
    std::string_view to;
};
constexpr SlotRewrite kPerfectNegations[] = {
    {"do not", "have not"}, {"did not", "had not"}, {"does not", "has not"}};

} // namespace

Flow Run_3a_Names_Adverbs_And_Articles(Engine& e, Locals& v) {
    int& t = e.TargetIndex;
    const int& s = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return Tgt(e, t); };
    const int last = e.SourceLast;

    // An adjective first and "ei ole" before the sentence's end: "there is no ..."; the two
    // Finnish words are used up.
    if (t == 1 && last > 3 && e.WordClass == cls::Adjective && G(e, t) == 0 && e.PendingWord.empty()) {
        // nested
        if ((Src(e, last - 3) == "ei") & (Src(e, last - 1) == "ole") & (last > 4)) {
            WriteW(e, t, "there is no " + w());
            WriteS(e, last - 1, "");
            WriteS(e, last - 3, "");
        }
    }
    // An adjective after a number of years: the years' slot is consumed.
    if (t > 2 && e.WordClass == cls::Adjective) {
        // nested
        if (Right(Tgt(e, t - 2), 5) == "years") SetCode(e, t - 2, code::Consumed);
    }
    // A capitalised noun before a capitalised word that is no number: a possible name.
    if (t > 2 && e.WordClass < cls::Verb && BeginsUpper(Src(e, s)) && BeginsUpper(Src(e, s + 2)) &&
        Val(Src(e, s + 2)) == 0) {
        skipping([&] { Handle_Proper_Name(e); });
        // nested
        if (t == 1 && e.WordClass == cls::Adverbial) return EndWithCode(v, code::Consumed);
    }
    // "to be ..." after a "to ..." noun phrase: a comma between them.
    if (StartsWith(w(), "to be "sv) && LastCodeIs(e, code::Noun)) {
        // nested
        if (Left(Tgt(e, t - 2), 3) == "to ") {
            WriteW(e, t - 1, ", ");
            return EndWithCode(v, code::Consumed);
        }
    }
    // A month or day name in the genitive before a day number takes the number.
    if (e.WordClass < cls::Verb && G(e, t) > 0 && Val(Src(e, s + 2)) > 0) {
        // nested
        if (IsMonthOrDayName(e, w())) {
            WriteW(e, t, w() + " " + Src(e, s + 2));
            MoveOn(e, 2);
        }
    }
    // Names that are also common nouns, kept as names when typed with a capital.
    if (Left(Src(e, s), 1) == "O" && w() == proper_names::kLuckName.english)
        WriteW(e, t, std::string(proper_names::kLuckName.name));
    if (Left(Src(e, s), 1) == "V" && w() == proper_names::kWoolName.english)
        WriteW(e, t, std::string(proper_names::kWoolName.name));
    // "vanhemmasta" after a number: "of parents".
    if (t > 2 && Src(e, s) == "vanhemmasta" && w() == "older") {
        // nested
        if (Tag(e, t - 2) == tag::Numeral) {
            WriteW(e, t, "of parents");
            return EndWithCode(v, code::Consumed);
        }
    }
    // "person" inside a noun phrase is dropped.
    if (e.WordClass < cls::Verb && InStr(w(), " person ") > 0) WriteW(e, t, Replace(w(), " person ", " "));
    // A -massa / -mässä verb after a noun: "is" / "are" and the -ing form.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.IngFlag > 0 &&
        InWords<" massa m\xE4ss\xE4 ">(Right(Src(e, s), 5))) {
        skipping([&] { Make_Ing_Form(e); });
        v.WorkText = e.SubjectPlural == 0 ? "is " : "are ";
        if (InWordsLower<" women ">(Tgt(e, t - 2))) v.WorkText = "are ";
        WriteW(e, t, v.WorkText + w());
        return EndWithCode(v, code::Consumed);
    }
    // A perfect verb: the negated auxiliary four slots back becomes the perfect one.
    if (t > 4 && e.WordClass == cls::Verb && e.Tense == 2) {
        for (const SlotRewrite& r : kPerfectNegations)
            if (Tgt(e, t - 4) == r.from) WriteW(e, t - 4, std::string(r.to));
    }
    // A case preposition or "with" heading a several-word slot: a possession clause.
    if (e.WordClass == cls::Other && PositionOf(w(), ' ') > 0 && Left(w(), 6) != "to be ") {
        const std::string head = FirstWord(w());
        if (IsCasePreposition(e, head) || StartsWith(w(), "with "sv))
            skipping([&] { Build_Possession_Clause(e, v.FiredFlag); });
        // nested
        if (v.FiredFlag > 0) return Leave();
    }
    // "to be safe" after a genitive noun: a multi-word preposition.
    if (LastCodeIs(e, code::Noun) && w() == "to be safe") {
        // nested
        if (G(e, t - 2) > 0) {
            WriteW(e, t, "for the safety of");
            e.WordClass = cls::Phrase;
        }
    }
    if (w() == "can be" && e.PendingWord.empty()) e.WordClass = cls::Auxiliary;
    // A multi-word preposition goes before the noun it governs; the preposition phrase before
    // that noun follows it.
    if (CodesEndIn(e, Seq<code::Noun, code::Noun>) && e.WordClass == cls::Phrase) {
        // nested
        if (TagPair(e, t - 4) == Seq<tag::Prepositional, tag::None>) {
            v.Joint = BeginsUpper(Tgt(e, t - 2)) ? " " : " the ";
            WriteW(e, t - 4, w() + v.Joint + Tgt(e, t - 2) + " " + Tgt(e, t - 4));
            t -= 4;
            e.ClassCodes = Left(e.ClassCodes, Len(e.ClassCodes) - 4) + std::string(code::Consumed);
            SetTagPair(e, t, Seq<tag::None, tag::None>);
            return Leave();
        }
    }
    // A noun after a preposition phrase with a mark between them: the phrase's tag goes.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty()) {
        // nested
        if ((Tag(e, t - 2) == tag::Prepositional) & (Tgt(e, t - 1) != " ")) ClearTag(e, t - 2);
    }
    if (w() == word_stage::kFemaleNameNoun && t == 1) WriteW(e, t, "wind");
    // The surname in lower case is the common noun.
    if (Left(Src(e, s), 1) == "o" && w() == LCase(proper_names::kOrphanName.name))
        WriteW(e, t, std::string(proper_names::kOrphanName.english));
    if (Right(w(), 6) == "mother") e.Possessive = "her";
    if (Right(w(), 5) == " wife") e.Possessive = "her";
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.SubjectPlural > 0 &&
        e.PendingWord == "was")
        e.PendingWord = "were";
    // The surname typed with a capital stays a name.
    if (Left(Src(e, s), 1) == "O" && w() == proper_names::kOrphanName.english)
        WriteW(e, t, std::string(proper_names::kOrphanName.name));
    // "kukaan" after a negated verb: "nobody".
    if (LastCodeIs(e, code::Negation) && e.WordClass == cls::Verb && Src(e, s + 2) == "kukaan") {
        WriteW(e, t - 2, "nobody");
        MoveOn(e, 2);
        SetCode(e, t - 2, code::Noun);
    }
    // "into consideration" after a genitive: a multi-word preposition.
    if (LastCodeIs(e, code::Noun) && w() == "into consideration") {
        // nested
        if (Tag(e, t - 2) == tag::Genitive) {
            WriteW(e, t, "in the opinion of");
            e.WordClass = cls::Phrase;
        }
    }
    // Two untagged adjectives: one slot.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && e.PendingWord.empty() &&
        G(e, t) == 0) {
        // nested
        if (Tag(e, t - 2) == tag::None) {
            WriteW(e, t - 2, Tgt(e, t - 2) + Tgt(e, t - 1) + w());
            t -= 2;
            return Leave();
        }
    }
    // A noun after a preposition phrase that ends a clause: the phrase is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() && G(e, t) == 0) {
        // nested
        if ((Tag(e, t - 2) == tag::Prepositional) & (Trim(Src(e, s - 1)) != "")) {
            SetCode(e, t - 2, code::Consumed);
            ClearTag(e, t - 2);
        }
    }
    // "paikkaa" after an untagged noun: the verb "patch up".
    if (LastCodeIs(e, code::Noun) && Src(e, s) == "paikkaa" && w() == "place") {
        // nested
        if (Tag(e, t - 2) == tag::None) {
            WriteW(e, t, "patch up");
            e.WordClass = cls::Verb;
            e.PluralFlag = 1;
        }
    }
    // A base-form verb after an adjective from a -sti adverb.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Verb && Src(e, s) == e.CurrentEntryKey) {
        // nested
        if (Right(Src(e, s - 2), 3) == "sti") return EndWithCode(v, code::Verb);
    }
    // A genitive noun after an auxiliary and an adjective.
    if (CodesEndIn(e, Seq<code::Auxiliary, code::Adjective>) && e.WordClass < cls::Verb && G(e, t) > 0) {
        // nested
        if ((G(e, t - 2) == 0) & (Tag(e, t - 2) != tag::Genitive)) {
            skipping([&] { Fix_Target_Case_And_Number(e); });
            return EndWithCode(v, code::Noun);
        }
    }
    // A pending "to be" after a "to be ..." slot: the word joins it.
    if (t > 2 && e.PendingWord == "to be") {
        // nested
        if (StartsWith(Tgt(e, t - 2), "to be "sv)) {
            skipping([&] { Fix_Target_Case_And_Number(e); });
            WriteW(e, t - 2, Tgt(e, t - 2) + Tgt(e, t - 1) + w());
            t -= 2;
            return Leave();
        }
    }
    // A passive participle after "... am": "... have been".
    if (t > 2 && e.WordClass == cls::Verb && e.Tense == 3 && Left(w(), 3) != "be ") {
        // nested
        if (Right(Tgt(e, t - 2), 3) == " am")
            WriteW(e, t - 2, ReplaceWords(Tgt(e, t - 2), " am", " have been"));
    }
    // A base-form verb after a negation.
    if (t > 2 && e.WordClass == cls::Verb && Src(e, s) == e.CurrentEntryKey) {
        // nested
        if (Right(Tgt(e, t - 2), 4) == " not") return EndWithCode(v, code::Verb);
    }
    // "kuvaa" before a genitive: "pictures", a verb.
    if (t > 2 && e.WordClass < cls::Verb && G(e, t) > 0) {
        // nested
        if ((PositionOf(Tgt(e, t - 2), ' ') == 0) & (Src(e, s - 2) == "kuvaa")) {
            WriteW(e, t - 2, "pictures");
            SetCode(e, t - 2, code::Verb);
        }
    }
    // A noun after a preposition phrase and a blank: its article; before a mark the noun goes
    // in front of the phrase ("the house in the garden").
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() && G(e, t) == 0 &&
        !e.PreviousPendingWord.empty()) {
        // nested
        if ((Tag(e, t - 2) == tag::Prepositional) & (Tgt(e, t - 1) == " ")) {
            std::string word = w();
            v.Article = {};
            skipping([&] { Choose_Article_For_Word(e, word, v.Article); });
            WriteW(e, t, word);
            skipping([&] { Fix_Target_Case_And_Number(e); });
            if (Src(e, s + 1) == " ") return EndWithCode(v, code::Noun);
            if (LowerCaseIs(Tgt(e, 1), "is") && v.Article == "the") WriteW(e, 1, "are");
            if (LowerCaseIs(Tgt(e, 1), "are") && v.Article != "the") WriteW(e, 1, "is");
            WriteW(e, t - 2, v.Article + " " + w() + " " + Tgt(e, t - 2));
            t -= 2;
            return Leave();
        }
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_11
