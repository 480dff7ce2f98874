// Third block: the negation placed after a leading auxiliary ("is not going"), "yhtä" as "just
// as", "was" agreed with a plural subject, coordinated genitives, possessives and "of the"
// phrases joined into the slots before, "at least" and "year" with their numbers, class 81 for
// multiword prepositions ("in memory of the father"), "is"/"are" as auxiliaries, the third person
// after "he", "she", "it", "is"/"are" with the -ing form of -massa/-mässä, and the fired-flag
// blocks for "still", participle phrases and possession clauses.
#include "rules/fi_en/chain/block_b/block_b.h"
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

/// Auxiliaries and modals the negation follows inside a verb phrase ("is not going").
constexpr WordList kLeadingAuxiliaries = " is am are has have was were can could would should ";
/// The Finnish forms of "olla" and the negation verb that open an existential clause after a place.
constexpr WordList kFormsOfBe = " on oli ovat olivat ei eiv\xE4t olisi ";

} // namespace

Flow Negated_Auxiliaries_Joins_And_Adverbs(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto tag_before = [&](std::string_view tag) { return holds([&] { return Tag(e, i - 2) == tag; }); };
    const std::string& csw = e.CurrentSourceWord;

    // The negation goes after the phrase's leading auxiliary: "is not going".
    if (v.NegationPos > 0 && PositionOf(w(), ' ') > 0) {
        v.BlankPos = PositionOf(w(), ' ');
        v.AuxText = Left(w(), v.BlankPos);
        if (InWords<kLeadingAuxiliaries>(Left(w(), v.BlankPos - 1))) {
            set(ReplaceWords(w(), v.AuxText, v.AuxText + "not "));
            EmptyNegationWord(e, v);
            v.NegationPos = 0;
        }
    }
    // An adjective after "yhtä": "just as" + adjective in the slot before.
    if (LastCodeIs(e, code::Adjective) && j > 2 && e.WordClass == cls::Adjective &&
        holds([&] { return Src(e, j - 2) == "yht\xE4"; })) {
        if (FirstChars(w(), 6) == "to be "sv)
            MoveIntoPrevious(e, "to be just as " + WithoutFirst(w(), 6));
        else
            MoveIntoPrevious(e, "just as " + w());
        return Leave();
    }
    // "foreigners" before a noun: "foreign".
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty() &&
        holds([&] { return LowerCaseIs(Tgt(e, i - 2), "foreigners"); }))
        SetTgt(e, i - 2, "foreign");
    // "was" after a plural subject: "were" (a partitive subject counts as singular).
    if (LastCodeIs(e, code::Noun) && e.SubjectPlural > 0) {
        if (j > 2 && holds([&] {
                const std::string before = LCase(Src(e, j - 2));
                return (before == e.PreviousEntryKey + "a") | (before == e.PreviousEntryKey + "\xE4");
            }))
            e.SubjectPlural = 0;
        if (w() == "was left") {
            set("were left");
            return Emit(e, code::Consumed);
        }
        if (FirstChars(w(), 4) == "was "sv) set(ReplaceWords(w(), "was ", "were "));
    }
    // A genitive after a genitive and "and": the coordinated genitives in one slot.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return (LastChars(Tgt(e, i - 2), 4) == " and"sv) & (Tag(e, i - 2) == tag::Genitive); })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    // "still" finds its place in the verb phrase.
    if (w() == "still" && FiredCall(e, v, Place_Still_Already_Adverb) == Flow::Leave) return Leave();
    // "at least" and a number.
    if (w() == "at least" && Src(e, j + 1) == " " && EndsInDigit(Src(e, j + 2))) {
        set(w() + " " + Src(e, j + 2));
        MoveOn(e, 2);
        return EmitTagged(e, code::Adjective, tag::Numeral);
    }
    // A do-auxiliary while a phrase is held is consumed.
    if (InWords<" do does did ">(w()) && !e.HeldPhrase.empty()) return Emit(e, code::Consumed);
    // "year" and a number.
    if (w() == "year" && EndsInDigit(Src(e, j + 2))) {
        Fix_Target_Case_And_Number(e);
        e.PluralFlag = 0;
        set(w() + " " + Src(e, j + 2));
        MoveOn(e, 2);
    }
    // "is", "are": the auxiliary of the sentence.
    if (InWords<" is are ">(w())) {
        e.WordClass = cls::Auxiliary;
        return Emit(e, code::Auxiliary);
    }
    // "aika" after a plural noun: "quite".
    if (LastCodeIs(e, code::Noun) && w() == "time" && Src(e, j) == "aika" && e.SubjectPlural > 0 &&
        holds([&] { return Tag(e, i - 2) != tag::Genitive; })) {
        set("quite");
        e.WordClass = cls::Adjective;
    }
    // After a noun: "uskoni" at the start as "i believe", multiword prepositions, "by" agents.
    if (LastCodeIs(e, code::Noun)) {
        if (i == 3 && holds([&] { return (Tgt(e, i - 2) == "belief") & (G(e, i - 2) > 0); })) {
            SetTgt(e, i - 2, "i believe");
            SetCode(e, 1, code::Consumed);
        }
        if (w() == "in memory of") e.WordClass = cls::Phrase;
        if (w() == "to the border between") e.WordClass = cls::Phrase;
        if (LastChars(w(), 3) == " by"sv) {
            SetTag(e, i, tag::PastParticiple);
            return Emit(e, code::Verb);
        }
    }
    if (w() == "to be") return Emit(e, code::Consumed);
    // A multiword preposition after a word that is no noun is consumed. "kesken" closing the
    // clause after "jäädä" has no noun to stand after: the work is left unfinished ("Työ jäi
    // kesken.": "work remained unfinished"), not "between".
    if (e.WordClass == cls::Phrase && e.PreviousWordClass == cls::Verb && csw == "kesken" &&
        Src(e, j + 1) != " " &&
        e.PreviousEntryKey == "j\xE4\xE4"
                              "d\xE4")
        set("unfinished");
    if (e.WordClass == cls::Phrase && e.PreviousWordClass > cls::ProperNoun) return Emit(e, code::Consumed);
    // A multiword preposition after a genitive goes before it with its article: "in memory of the
    // father,".
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Phrase && tag_before(tag::Genitive)) {
        v.ArticleText = "the";
        if (Stage1(e).FirstMentionFlag == 1) {
            int k = i - 2;
            Choose_Article_For_Slot(e, k, v.ArticleText);
        }
        JoinBeforePrevious(e, " " + v.ArticleText + " ");
        SetCode(e, i, code::Consumed);
        // The comma marks off a phrase that opens the sentence, not one inside it, and not one
        // before the verb "olla" of an existential clause ("Pöydän alla on kissa.").
        if (Src(e, j + 1) == " " && i == 1 && !InWordsLower<kFormsOfBe>(FirstWord(Src(e, j + 2))))
            SetSrc(e, j + 1, ", ");
        return Leave();
    }
    set(Trim(w()));
    // A possessive and its noun.
    if (LastCodeIs(e, code::Possessive) && e.WordClass < cls::Verb && e.PendingWord == e.Possessive) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // A multiword preposition after a noun, a verb and a genitive: a participle phrase.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Noun>) && e.WordClass == cls::Phrase &&
        tag_before(tag::Genitive) && FiredCall(e, v, Restructure_Participle_Phrase) == Flow::Leave)
        return Leave();
    // "is" + genitive + adjective + noun: "adjective noun of the genitive".
    if (CodesEndIn(e, Seq<code::Verb, code::Noun, code::Adjective>) && e.PendingWord.empty() &&
        e.WordClass < cls::Verb && g() == 0 && holds([&] {
            return (Mid(e.WordTags, i - 6, 6) ==
                    Seq<tag::None, tag::Genitive, tag::None>)&(FirstChars(Tgt(e, i - 6), 3) == "is "sv);
        })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 4, [&] { return Tgt(e, i - 2) + " " + w() + " of the " + Tgt(e, i - 4); });
        i -= 4;
        DropCodes(e);
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A noun after a genitive after a consumed slot: "noun of the genitive".
    if (CodesEndIn(e, Seq<code::Consumed, code::Noun>) && e.PendingWord.empty() && g() == 0 &&
        e.WordClass < cls::Verb && tag_before(tag::Genitive)) {
        Fix_Target_Case_And_Number(e);
        JoinBeforePrevious(e, " of the ");
        SetCode(e, i, code::Consumed);
        ClearTag(e, i);
        return Leave();
    }
    // "X- ja Y": the hyphenated first part and the genitive joined with "and".
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && g() > 0 && j > 2 &&
        holds([&] { return (Src(e, j - 3) == "- ") & (Tgt(e, i - 2) == "and"); })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 4, [&] { return Tgt(e, i - 4) + " and " + w(); });
        i -= 4;
        DropCodes(e);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // A prepositional phrase after a consumed slot: the possession clause.
    v.BlankPos = PositionOf(w(), ' ');
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Other && v.BlankPos > 0 &&
        (FirstChars(w(), 5) == "with "sv || IsCasePreposition(e, Left(w(), v.BlankPos - 1))) &&
        FiredCall(e, v, Build_Possession_Clause) == Flow::Leave)
        return Leave();
    // A capitalised one-word genitive before the word: one noun phrase ("in the" + it when a
    // preposition is pending).
    if (LastCodeIs(e, code::Consumed) && e.WordClass < cls::Verb && holds([&] {
            const std::string& before = Tgt(e, i - 2);
            return (Tag(e, i - 2) == tag::Genitive) & (PositionOf(before, ' ') == 0) & BeginsUpper(before);
        })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        SetCode(e, i, code::Noun);
        if (!e.PendingWord.empty()) {
            set(e.PendingWord + " the " + w());
            SetTag(e, i, tag::Prepositional);
        }
        return Leave();
    }
    // A participle in -vat/-vät after a noun is an adjective.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective &&
        InWords<" vat v\xE4t ">(LastChars(csw, 3)) && LastChars(w(), 3) == "ing"sv)
        return Emit(e, code::Adjective);
    // A genitive after a verb and a genitive, before a postposition: the genitive chain goes on.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && g() > 0 && IsPostposition(e, Src(e, j + 2)) &&
        tag_before(tag::Genitive)) {
        Fix_Target_Case_And_Number(e);
        return EmitTagged(e, code::Noun, tag::Genitive);
    }
    // A verb in its dictionary form after an adjective.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Verb && csw == e.CurrentEntryKey &&
        e.HeldVerb.empty() && e.HeldPhrase.empty() && e.Tense == 0 && e.PendingWord.empty())
        return Emit(e, code::Verb);
    // The third person after "he", "she", "it".
    if (LastCodeIs(e, code::Pronoun) && e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty() &&
        Src(e, j) == e.CurrentEntryKey && e.HeldVerb.empty() && e.HeldPhrase.empty() &&
        holds([&] { return InWords<" he she it ">(Tgt(e, i - 2)); })) {
        e.PluralFlag = 1;
        Make_Plural_Form(e);
        return Emit(e, code::Verb);
    }
    // A verb in -massa/-mässä after a noun: "is" (or "are") and the -ing form.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.IngFlag == 1 &&
        InWords<" massa m\xE4ss\xE4 ">(LastChars(csw, 5))) {
        v.AuxText = e.SubjectPlural > 0 ? "are " : "is ";
        Make_Ing_Form(e);
        set(v.AuxText + w());
        return Emit(e, code::Consumed);
    }
    // A capitalised noun before a postposition: the noun before it is consumed.
    const bool capital_before_postposition = LastCodeIs(e, code::Noun) && i > 3 && e.WordClass < cls::Verb &&
                                             BeginsUpper(Src(e, j)) && IsPostposition(e, Src(e, j + 2));
    if (capital_before_postposition && e.PendingWord.empty()) SetCode(e, i - 2, code::Consumed);
    // ... and with a pending preposition after "X and": the whole coordination in one phrase.
    if (capital_before_postposition && !e.PendingWord.empty() &&
        holds([&] { return LastChars(Tgt(e, i - 2), 4) == " and"sv; })) {
        Fix_Target_Case_And_Number(e);
        MoveIntoPrevious(e, e.PendingWord + " " + e.TargetWords.get(i - 2) + " " + w());
        DropCodes(e);
        EmitCode(e, code::Consumed);
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_2
