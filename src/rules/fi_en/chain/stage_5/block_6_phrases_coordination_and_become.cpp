// Sixth block: a noun before a Finnish postposition completed; set glosses ("as a result of",
// "under control of"); nouns linked by "and"/"or" joined into one slot; the auxiliary before a
// perfect "become" made has/have/had, and "become" moved before an adverb in -sti; an adverb in
// -ly put after "is"/"are" inside an "...ing" slot; a pending word or noun moved before the
// previous slot; "both" dropped before a later "että", which becomes "ja"; plural and third-person
// forms; capitals from the source; "at" with a number; the sentence's auxiliary made
// has/have/had before a perfect; possessive pronouns, past forms and closing codes.
#include "rules/fi_en/chain/stage_1/state.h"
#include "rules/fi_en/chain/stage_5/stage_5.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_5 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// The sentence's auxiliary before a perfect, as the perfect's "have".
struct AuxiliaryToHave {
    std::string_view be;
    std::string_view have;
};
/// Before a perfect "become" (the slot is kept as it is for any other word).
constexpr AuxiliaryToHave kBeforeBecome[] = {{" is ", "has"}, {" are ", "have"}, {" was were ", "had"}};
/// Before any perfect or passive (the slot is consumed whatever it holds).
constexpr AuxiliaryToHave kBeforePerfect[] = {{" is ", "has"}, {" am are ", "have"}, {" was were ", "had"}};

/// Writes the perfect's "have" into the auxiliary's slot `p`.
void MakePerfectAuxiliary(Engine& e, int p, const auto& table) {
    for (const AuxiliaryToHave& a : table)
        if (InList(a.be, Tgt(e, p))) SetTgt(e, p, std::string(a.have));
}

/// "both ... että": the source word `ahead` tokens on becomes "ja", and the current "both" is
/// given up (its slot and the separator before it; at the first word the word has no slot).
Flow DropBoth(Engine& e, int ahead) {
    SetSrc(e, e.SourceIndex + ahead, "ja");
    e.TargetIndex -= 2;
    return Leave();
}

} // namespace

Flow Phrases_Coordination_And_Become(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto j = [&] { return e.SourceIndex; };
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const std::string& cw = e.CurrentSourceWord;
    const std::string& key = e.CurrentEntryKey;

    // A noun before a postposition: complete.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty() &&
        !Src(e, j() + 2).empty() &&
        holds([&] { return (Tag(e, i - 2) == tag::None) & IsPostposition(e, Src(e, j() + 2)); })) {
        Fix_Target_Case_And_Number(e);
        return Emit(e, code::Noun);
    }
    // Genitive + "johdosta": "as a result of".
    if (LastCodeIs(e, code::Noun) && w() == "from the leadership" && Src(e, j()) == "johdosta" &&
        holds([&] { return G(e, i - 2) > 0; })) {
        set("as a result of");
        e.WordClass = cls::Phrase;
    }
    // Genitive, "and"/"or", adjective, genitive noun: one slot.
    if (i > 6 && CodesEndIn(e, Seq<code::Noun, code::Consumed, code::Adjective>) && e.WordClass < cls::Verb &&
        g() > 0 && holds([&] { return InWords<" and or ">(Tgt(e, i - 4)) & (G(e, i - 6) > 0); })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 6, Tgt(e, i - 6) + " " + Tgt(e, i - 4) + " " + Tgt(e, i - 2) + Tgt(e, i - 1) + w());
        i -= 6;
        DropCodes(e, 2);
        return Leave();
    }
    // A perfect "become": the sentence's auxiliary becomes has/have/had (when the word was found);
    // after an adverb in -sti "become" goes before the adverb.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord.empty() &&
        g() == 0 && FirstChars(w(), 7) == "become "sv) {
        v.CodePosition = FirstCode(e, code::Auxiliary);
        if (e.WordFound > 0 && v.CodePosition > 0) MakePerfectAuxiliary(e, v.CodePosition, kBeforeBecome);
        if (holds([&] { return LastChars(Src(e, j() - 2), 3) == "sti"sv; })) {
            AssignW(e, i - 2, [&] { return "become " + Tgt(e, i - 2); });
            set(Replace(w(), "become ", ""));
            return Leave();
        }
    }
    // An adverb in -ly after a verb: it goes right after "is"/"are" in an "...ing" slot before.
    if (i > 2 && e.WordClass == cls::Adjective && LastChars(Src(e, j()), 3) == "sti"sv &&
        LastCodeIs(e, code::Consumed) && LastChars(w(), 2) == "ly"sv && e.PreviousWordClass == cls::Verb) {
        v.ChosenWord.clear();
        if (FirstChars(Tgt(e, i - 2), 3) == "is "sv) v.ChosenWord = "is ";
        if (FirstChars(Tgt(e, i - 2), 4) == "are "sv) v.ChosenWord = "are ";
        if (!v.ChosenWord.empty() && LastChars(Tgt(e, i - 2), 3) == "ing"sv) {
            SetTgt(e, i - 2, ReplaceWords(Tgt(e, i - 2), v.ChosenWord, v.ChosenWord + w() + " "));
            i -= 2;
            return Leave();
        }
    }
    // An adjective in the genitive after a noun.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && g() > 0) {
        EmitCode(e, code::Adjective);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // Genitive + "hallinnassa": "under control of".
    if (LastCodeIs(e, code::Noun) && w() == "under control" && holds([&] { return G(e, i - 2) > 0; })) {
        set("under control of");
        e.WordClass = cls::Phrase;
    }
    // An adjective with a pending word after a word that had one: the noun before is an adjective.
    if (LastCodeIs(e, code::Noun) && Stage1(e).EntryPreviousClass == 9 && !e.PreviousPendingWord.empty() &&
        e.WordClass == cls::Adjective && !e.PendingWord.empty())
        SetCode(e, i - 2, code::Adjective);
    // A noun in its dictionary form after a phrase: the noun goes before that slot.
    if (i > 2 && LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && key == Src(e, j()) &&
        !e.PreviousPendingWord.empty()) {
        Lower(e.TargetWords[i - 2], 1);
        SetTgt(e, i - 2, w() + " " + Tgt(e, i - 2));
        i -= 2;
        SetCode(e, i, code::Consumed);
        ClearTag(e, i);
        return Leave();
    }
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && key == cw && !e.PreviousPendingWord.empty())
        return Emit(e, code::Verb);
    // A verb in its dictionary form before a comma: the third person after a singular noun,
    // otherwise a "to" infinitive.
    if (e.WordClass == cls::Verb && e.Tense == 0 && key == Src(e, j()) && Src(e, j() + 1) == ", ") {
        if (e.PreviousWordClass < cls::Verb && e.SubjectPlural == 0) {
            e.PluralFlag = 1;
            Make_Plural_Form(e);
            return Emit(e, code::Verb);
        }
        return Infinitive(e);
    }
    // A noun after a possessive with a pending word: "preposition possessive noun" in one slot.
    if (i > 2 && LastCodeIs(e, code::Possessive) && e.WordClass < cls::Verb && !e.PendingWord.empty()) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 2, e.PendingWord + " " + Tgt(e, i - 2) + Tgt(e, i - 1) + w());
        i -= 2;
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // "over" and "inside" after a genitive are postpositions.
    if (i > 2 && InWords<" over inside ">(w()) && G(e, i - 2) > 0) e.WordClass = cls::Phrase;
    // An attitude is "towards" something.
    if (i > 2 && e.WordClass < cls::Verb && e.PendingWord == "to" &&
        InWordsLower<" attitude attitudes ">(Tgt(e, i - 2)))
        e.PendingWord = "towards";
    // "both" with "että" two or three words on: "both" goes, "että" becomes "ja".
    if (w() == "both" && Src(e, j() + 4) == "ett\xE4") return DropBoth(e, 4);
    if (w() == "both" && Src(e, j() + 6) == "ett\xE4") return DropBoth(e, 6);
    // A plural noun after a consumed slot.
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Noun && e.PluralFlag > 0 &&
        e.PendingWord.empty() && g() == 0) {
        Make_Plural_Form(e);
        return Emit(e, code::Noun);
    }
    // A plural verb after "and": its plural form.
    if (i > 2 && e.WordClass == cls::Verb && e.PendingWord.empty() && e.Tense == 0 && e.PluralFlag > 0) {
        if (LastChars(Tgt(e, i - 2), 4) == " and"sv) {
            Make_Plural_Form(e);
            return Emit(e, code::Verb);
        }
        if (Tgt(e, i - 2) == "and") {
            Make_Plural_Form(e);
            return Emit(e, code::Verb);
        }
    }
    // A postposition of class 81 before punctuation is complete.
    if (i > 2 && e.WordClass == cls::Phrase && Src(e, j() - 1) != " ") return Emit(e, code::Consumed);
    // Two genitives linked by "and"/"or": one slot.
    if (i > 4 && CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return (G(e, i - 4) > 0) & InWords<" and or ">(Tgt(e, i - 2)); })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 4, Tgt(e, i - 4) + " " + Tgt(e, i - 2) + Tgt(e, i - 1) + w());
        i -= 4;
        DropCodes(e);
        return Leave();
    }
    // Two untagged nouns linked by "and"/"or": one slot.
    if (i > 4 && CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && g() == 0 &&
        holds([&] { return (Tag(e, i - 4) == tag::None) & InWords<" and or ">(Tgt(e, i - 2)); })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 4, Tgt(e, i - 4) + " " + Tgt(e, i - 2) + Tgt(e, i - 1) + w());
        i -= 4;
        DropCodes(e);
        return Leave();
    }
    // A capitalised source word gives its slot a capital (not at the sentence's first word).
    if (i > 1 && BeginsUpper(Src(e, j()))) Raise(e.TargetWords[i], 1);
    // A numeral and "at kilo...": "at" goes before the number.
    if (i > 2 && LastCodeIs(e, code::Adjective) && FirstChars(w(), 7) == "at kilo"sv &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        set(ReplaceWords(w(), "at ", ""));
        SetTgt(e, i - 2, "at " + Tgt(e, i - 2) + Tgt(e, i - 1) + w());
        i -= 2;
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    v.CodePosition = FirstCode(e, code::Auxiliary);
    // The sentence's auxiliary before a perfect or passive: has/have/had, and consumed.
    if (v.CodePosition > 0 && e.WordClass == cls::Verb && e.Tense > 1) {
        MakePerfectAuxiliary(e, v.CodePosition, kBeforePerfect);
        SetCode(e, v.CodePosition, code::Consumed);
    }
    if (g() == 0 && e.PendingWord.empty() && InWords<" my your our their his her its ">(w()))
        return Emit(e, code::Possessive);
    // A number and "lippu": "tickets" in the number's slot, which takes the genitive mark.
    if (i > 2 && LastCodeIs(e, code::Adjective) && w() == "flag" &&
        holds([&] { return Val(Src(e, j() - 2)) > 0; })) {
        SetTgt(e, i - 2, Tgt(e, i - 2) + " tickets");
        i -= 2;
        SetCode(e, i, code::Noun);
        SetG(e, i, e.GenitiveMarks.get(i + 2));
        return Leave();
    }
    // The simple past of a verb without a negation.
    if (e.WordClass == cls::Verb && e.Tense == 1 && e.PendingWord.empty() && !HasCode(e, code::Negation)) {
        Make_Past_Form(e);
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::SimplePast);
        return Leave();
    }
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass == cls::Other &&
        FirstChars(w(), 6) == "to be "sv)
        return Emit(e, code::Consumed);
    // A genitive after a consumed slot.
    if (LastCodeIs(e, code::Consumed) && e.WordClass < cls::Verb && g() > 0) {
        Fix_Target_Case_And_Number(e);
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // An adjective after an untagged adjective: one slot, which keeps its "05".
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && g() == 0 &&
        e.PendingWord.empty() && holds([&] { return Tag(e, i - 2) == tag::None; })) {
        Join(e);
        return Leave();
    }
    // A plural subject and a verb in its dictionary form: complete.
    if (e.Tense == 0 && LastCodeIs(e, code::Noun) && !HasCode(e, code::Negation) &&
        e.WordClass == cls::Verb && key == Src(e, j()) && e.SubjectPlural > 0)
        return Emit(e, code::Verb);
    return Flow::GoOn;
}

} // namespace ombrix::stage_5
