// First block: a sentence that opens with a preposition phrase, a past verb and an adjective
// handed to the participle phrases; genitives and "and"/"or" noun phrases merged into one slot;
// capitalised words handed to the name handling; single glosses mended ("seems", "is
// functioning", "add", "know", " of" after "part", "year" with its number); the simple past
// made; "do not" split off into a slot of its own.
#include "rules/fi_en/chain/stage_5/stage_5.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_5 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// Participle forms of "olla" whose "be" or "being" the English leaves out.
constexpr WordList kBeingForms = " olevien oleva ollessa olleita ";

} // namespace

Flow Genitive_Merges_And_First_Repairs(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto j = [&] { return e.SourceIndex; };
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const std::string& cw = e.CurrentSourceWord;

    // Preposition phrase, past verb, adjective, then the noun: a participle attribute.
    if (e.ClassCodes == Seq<code::Noun, code::Verb, code::Adjective> && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && g() == 0 &&
        Mid(e.WordTags, 1, 6) == Seq<tag::Prepositional, tag::SimplePast, tag::None>) {
        Restructure_Participle_Phrase(e, v.ParticipleFired);
        if (v.ParticipleFired > 0) return Leave();
    }
    // "vaikuttaa" + an adjective in the elative: "seems".
    if (LastCodeIs(e, code::Verb) && e.WordClass == cls::Adjective && e.PendingWord == "from" &&
        holds([&] { return (Src(e, j() - 2) == "vaikuttaa") & (Tgt(e, i - 2) == "impact on"); })) {
        SetTgt(e, i - 2, "seems");
        e.PendingWord.clear();
    }
    // A translative "to be ..." before a noun is a preposition phrase.
    if (LastCodeIs(e, code::Noun) && holds([&] {
            return (LastChars(Src(e, j() - 2), 3) == "ksi"sv) & (Tag(e, i - 2) == tag::None) &
                   (FirstChars(Tgt(e, i - 2), 6) == "to be "sv);
        }))
        SetTag(e, i - 2, tag::Prepositional);
    // "toimi" after a noun: the verb "is functioning".
    if (LastCodeIs(e, code::Noun) && w() == "action" && Src(e, j()) == "toimi" &&
        holds([&] { return Tag(e, i - 2) == tag::None; })) {
        set("is functioning");
        e.WordClass = cls::Adverbial;
    }
    // A genitive after a genitive tagged as one: it joins that slot, with the separator.
    if (LastCodeIs(e, code::Noun) && g() > 0 && holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        Fix_Target_Case_And_Number(e);
        Join(e);
        return Leave();
    }
    // A capitalised word before another: a name.
    if (e.WordClass < cls::Verb && BeginsUpper(Src(e, j())) && e.PendingWord.empty() && g() == 0 &&
        Val(w()) == 0 && BeginsUpper(Src(e, j() + 2)))
        Handle_Proper_Name(e);
    // "part" and "parts" before a noun take "of".
    if (i > 2 && e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty()) {
        if (LastChars(Tgt(e, i - 2), 5) == " part"sv) SetTgt(e, i - 2, Tgt(e, i - 2) + " of");
        if (LastChars(Tgt(e, i - 2), 6) == " parts"sv) SetTgt(e, i - 2, Tgt(e, i - 2) + " of");
    }
    if (LowerCaseIs(w(), "their")) e.Possessive = "their";
    // "sitä" before a comparative: "the".
    if (i > 2 && e.WordClass == cls::Adjective && LastChars(e.CurrentEntryKey, 3) == "mpi"sv &&
        holds([&] { return LowerCaseIs(Tgt(e, i - 2), "it") & (Src(e, j() - 2) == "sit\xE4"); })) {
        SetTgt(e, i - 2, "the");
        e.PendingWord.clear();
    }
    // A participle of "olla" is left out: its slot and the separator before it are given up (at
    // the sentence's first word the word has no slot at all).
    if (InWords<" be being ">(w()) && InWords<kBeingForms>(cw)) {
        i -= 2;
        return Leave();
    }
    // "vuoden" + a number: "year 2024"; the number is consumed.
    if (w() == "year" && Src(e, j()) == "vuoden" && Val(Src(e, j() + 2)) > 0) {
        set(w() + " " + Src(e, j() + 2));
        MoveOn(e, 2);
    }
    // A capitalised genitive after a lower-case genitive: the earlier one is consumed.
    if (LastCodeIs(e, code::Noun) && g() > 0 && BeginsUpper(Src(e, j())) &&
        holds([&] { return (G(e, i - 2) > 0) & BeginsLower(Tgt(e, i - 2)); }))
        SetCode(e, i - 2, code::Consumed);
    // A genitive after a word marked as one: it joins that slot with a blank.
    if (LastCodeIs(e, code::Noun) && g() > 0 && holds([&] { return G(e, i - 2) > 0; })) {
        Fix_Target_Case_And_Number(e);
        stage_flow::JoinIntoPrevious(e, " ");
        return Leave();
    }
    // "lisää" after a noun, singular subject: the verb "add".
    if (LastCodeIs(e, code::Noun) && Src(e, j()) == "lis\xE4\xE4" && e.SubjectPlural == 0) {
        set("add");
        e.WordClass = cls::Verb;
    }
    // Preposition phrase, present participle and genitive before a phrase of class 81: one slot.
    if (i > 6 && CodesEndIn(e, Seq<code::Noun, code::Adjective, code::Noun>) && e.WordClass == cls::Phrase &&
        holds([&] {
            return Mid(e.WordTags, i - 6, 6) == Seq<tag::Prepositional, tag::MovedPreposition, tag::Genitive>;
        })) {
        SetTgt(e, i - 6, w() + " the " + Tgt(e, i - 2) + " " + Tgt(e, i - 4) + " " + Tgt(e, i - 6));
        i -= 6;
        assign(e.ClassCodes,
               [&] { return Left(e.ClassCodes, Len(e.ClassCodes) - 6) + std::string(code::Consumed); });
        attempt([&] { MidSet(e.WordTags, i, 6, Seq<tag::None, tag::None, tag::None>); });
        return Leave();
    }
    if (w() == "is supposed") return Emit(e, code::Consumed);
    // A plural passive: the participle is an adjective.
    if (e.WordClass == cls::Verb && e.Tense == 3 && e.PluralFlag > 0) {
        Make_Past_Form(e);
        e.Tense = 0;
        e.WordClass = cls::Adjective;
    }
    // A verb in the third person plural: "their".
    if (e.WordClass == cls::Verb && InWords<" vat v\xE4t ">(LastChars(cw, 3))) e.Possessive = "their";
    if (LastChars(w(), 9) == "-year-old"sv && e.PendingWord.empty() && g() == 0) e.WordClass = cls::Adjective;
    // The dictionary form is the word plus "da"/"dä": a simple past ("sai" of "saada").
    if (e.WordClass == cls::Verb && e.CurrentEntryKey == Src(e, j()) + "da") {
        e.Tense = 1;
        e.PluralFlag = 0;
    }
    if (e.WordClass == cls::Verb && e.CurrentEntryKey == Src(e, j()) + "d\xE4") {
        e.Tense = 1;
        e.PluralFlag = 0;
    }
    // The simple past of a verb with nothing held and no negation.
    if (e.WordClass == cls::Verb && e.HeldPhrase.empty() && e.HeldVerb.empty() &&
        !HasCode(e, code::Negation) && e.Tense == 1 && e.PendingWord.empty()) {
        Make_Past_Form(e);
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::SimplePast);
        return Leave();
    }
    // "tunne" after a noun: the verb "know".
    if (LastCodeIs(e, code::Noun) && w() == "feeling" && Src(e, j()) == "tunne" &&
        e.PreviousPendingWord.empty()) {
        set("know");
        e.WordClass = cls::Verb;
    }
    // "... do not": the negation gets a word slot of its own.
    if (LastChars(w(), 7) == " do not"sv)
        return SplitInTwo(e, Left(w(), Len(w()) - 7), "do not", Seq<code::Consumed, code::Negation>);
    // Genitive, "to be" + a word in -van, genitive noun: "noun word genitive".
    if (i > 4 && CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] {
            return (Tag(e, i - 4) == tag::Genitive) & (FirstChars(Tgt(e, i - 2), 6) == "to be "sv) &
                   InWords<" van v\xE4n ">(LastChars(Src(e, j() - 2), 3));
        })) {
        SetTgt(e, i - 2, Replace(Tgt(e, i - 2), "to be ", ""));
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 4, w() + " " + Tgt(e, i - 2) + " " + Tgt(e, i - 4));
        i -= 4;
        DropCodes(e);
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // Two genitives joined by "and" or "or": one slot.
    if (i > 4 && CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return (G(e, i - 4) > 0) & InWords<" and or ">(Tgt(e, i - 2)); })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 4, Tgt(e, i - 4) + " " + Tgt(e, i - 2) + Tgt(e, i - 1) + w());
        i -= 4;
        DropCodes(e);
        return Leave();
    }
    // A first part joined with a hyphen ("koti- ja ulkomaiset"): the three slots join and the
    // following rules give the phrase its code.
    if (i > 4 && CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb &&
        !e.PendingWord.empty() && holds([&] { return Src(e, j() - 3) == "- "; })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 4, Tgt(e, i - 4) + " " + Tgt(e, i - 2) + Tgt(e, i - 1) + w());
        i -= 4;
        e.PluralFlag = 0;
        DropCodes(e, 2);
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_5
