// A repeated pending preposition; "in this" and "a" at the sentence start; do/does and is/are
// before perfect and passive participles; a possessive pending word joined with a genitive and its
// noun; genitive chains and capitalised genitive names merged; a held verb after a pronoun; "in
// order to"; do/does questions; his or her from gender words; a few fixed word pairs; the
// question auxiliary before its subject; words that share a pending preposition.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_8/later_groups.h"
#include "rules/fi_en/chain/stage_8/stage_8.h"
#include "rules/fi_en/chain/stage_8/state.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/proper_name_words.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_8 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// A gender word at the start of the current slot sets the possessor.
struct GenderWord {
    std::string_view start;
    std::string_view possessive;
};
constexpr GenderWord kGenderWords[] = {
    {"male ", "his"},
    {"man ", "his"},
    {"female ", "her"},
    {"woman ", "her"},
};

/// The question words a do/does question does not take.
constexpr WordList kQuestionWords = " what where when why how ";

} // namespace

Flow Block_5_Pending_Words_Genitive_Merges_And_Gender_Words(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto src = [&](int k) -> const std::string& { return Src(e, e.SourceIndex + k); };
    const auto question = [&] { return Src(e, e.SourceLast) == "?"; };
    const std::string& csw = e.CurrentSourceWord;
    std::string& pending = e.PendingWord;

    // A lower-case word after a capitalised one, both with the same pending preposition: the
    // preposition again.
    if (pending == e.PreviousPendingWord && !pending.empty() && BeginsLower(src(0)) &&
        holds([&] { return BeginsUpper(src(-2)); })) {
        Fix_Target_Case_And_Number(e);
        set(pending + " " + w());
        return EmitTagged(e, code::Noun, tag::Prepositional);
    }
    if (i == 3 && g() > 0 && LowerCaseIs(prev(), "in this")) SetTgt(e, i - 2, "here is the");
    // A verb after a singular noun opening the sentence: the noun takes "a".
    if (e.ClassCodes == code::Noun && e.WordClass == cls::Verb && e.PreviousWordClass == cls::Noun) {
        const std::string& first = e.TargetWords.get(1);
        if (!SameLowerCase(first, Src(e, 1)) && PositionOf(first, ' ') == 0 && e.SubjectPlural == 0)
            SetTgt(e, 1, "a " + LCase(first));
    }
    // A verb after "not": complete.
    if (i > 2 && e.HeldPhrase.empty() && e.WordClass == cls::Verb && e.Tense == 0 && pending.empty() &&
        e.IngFlag == 0 && EndsWith(prev(), "not"))
        return Emit(e, code::Verb);
    // do/does before a perfect participle: have/has.
    if (i > 2 && e.HeldPhrase.empty() && e.WordClass == cls::Verb && e.Tense == 2 && pending.empty()) {
        if (InStr(prev(), " do ") > 0) SetTgt(e, i - 2, Replace(prev(), " do ", " have "));
        if (InStr(prev(), " does ") > 0) SetTgt(e, i - 2, Replace(prev(), " does ", " has "));
    }
    // A pending possessive after a genitive: "possessive genitive noun" in the genitive's slot.
    if (LastCodeIs(e, code::Noun) && !pending.empty() && InWords<kPossessiveWords>(pending) &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        Fix_Target_Case_And_Number(e);
        if (i > 2) {
            JoinUnderHead(e, pending + " ", e.TargetWords.get(i - 1));
            ClearTag(e, i - 2);
        }
        return Leave();
    }
    if (e.WordClass == cls::Adjective && pending == "as") {
        set("as " + w());
        return Emit(e, code::Adjective);
    }
    if (LastCodeIs(e, code::Noun) && !e.PreviousPendingWord.empty() && g() > 0)
        SetCode(e, i - 2, code::Consumed);
    // A passive participle after is/are: has been/have been.
    if (LastCodeIs(e, code::Auxiliary) && e.WordClass == cls::Verb && e.Tense == 3 &&
        PositionOf(w(), ' ') == 0) {
        if (prev() == "is") SetTgt(e, i - 2, "has been");
        if (prev() == "are") SetTgt(e, i - 2, "have been");
    }
    if (LastCodeIs(e, code::Noun) && w() == "is" && e.SubjectPlural > 0) set("are");
    // A verb slot ending in " by" from a Finnish -n form: a participle.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && EndsWith(w(), " by") && EndsWith(csw, "n"))
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    // Two genitives around a " by" participle: the participle phrase.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return (G(e, i - 4) > 0) & EndsWith(prev(), " by"); }) && Restructured(e, v))
        return Leave();
    // -miseksi after a genitive: "for ...ing".
    if (LastCodeIs(e, code::Noun) && StartsWith(w(), "to be ") && EndsWith(w(), "ing") &&
        EndsWith(src(0), "miseksi") && holds([&] { return G(e, i - 2) > 0; })) {
        ReplaceIn(e, i, "to be ", "for ");
        e.WordClass = cls::Phrase;
    }
    if (LastCodeIs(e, code::Noun) && pending == "for" && EndsWith(w(), "ing") &&
        EndsWith(src(0), "miseksi") && holds([&] { return G(e, i - 2) > 0; })) {
        set("for " + w());
        pending.clear();
        e.WordClass = cls::Phrase;
    }
    if (LastCodeIs(e, code::Noun) && w() == "from the beginning") {
        set(w() + " of");
        e.WordClass = cls::Phrase;
    }
    // A capitalised genitive after a word that kept its Finnish form: one name.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && BeginsUpper(src(0)) && g() == 1 &&
        holds([&] { return SameLowerCase(src(-2), Stage8(e).SavedTargetWord); })) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        SetG(e, i, 1);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // Every word that comes this far is remembered for the next word's test above.
    Stage8(e).SavedTargetWord = w();
    // Capitalised genitives in a row: one name.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && BeginsUpper(src(0)) && g() == 1 &&
        holds([&] { return BeginsUpper(src(-2)) & (G(e, i - 2) > 0); })) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        return Leave();
    }
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && BeginsUpper(src(0)) && !pending.empty() &&
        holds([&] { return BeginsUpper(src(-2)) & (G(e, i - 2) > 0); })) {
        Fix_Target_Case_And_Number(e);
        JoinUnderHead(e, pending + " ", e.TargetWords.get(i - 1));
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // A pronoun after "do" while a verb is held: "does he", the held verb after the pronoun.
    if (i > 2 && e.WordClass > cls::Adjective && !e.HeldPhrase.empty()) {
        if (prev() == "do" && InWords<" he she it ">(w())) SetTgt(e, i - 2, "does");
        set(w() + " " + e.HeldPhrase);
        e.HeldPhrase.clear();
        return Emit(e, code::Consumed);
    }
    // A noun after "is ...ing": its article.
    if (e.LookupClass == 1 && e.PreviousWordClass == cls::Verb && i > 2 && e.WordClass < cls::Verb &&
        e.PluralFlag == 0 && g() == 0 && pending.empty() && StartsWith(prev(), "is ") &&
        EndsWith(prev(), "ing") && BeginsLower(src(0))) {
        Choose_Article_For_Slot(e, i, v.ChosenArticle);
        set(v.ChosenArticle + " " + w());
        return Emit(e, code::Noun);
    }
    if (pending == "in order to") {
        set("in order to " + w());
        return Emit(e, code::Consumed);
    }
    // An adjective after a noun: complete, a number word tagged.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && pending.empty() && g() == 0) {
        if (IsNumberWord(e, LCase(w()))) SetTag(e, i, tag::Numeral);
        return Emit(e, code::Adjective);
    }
    // A present verb in a question with a pending subject pronoun: "do you see", "does he see"
    // (not after a question word).
    if (e.WordClass == cls::Verb && e.Tense == 0 && !pending.empty() && question()) {
        v.ScratchPosition = InStr(kQuestionWords, " " + LCase(e.TargetWords.get(1)) + " ");
        if (v.ScratchPosition == 0 && InWordsLower<" i you we they ">(pending)) pending = "do " + pending;
        if (v.ScratchPosition == 0 && InWordsLower<" he she it ">(pending)) pending = "does " + pending;
        if (PositionOf(pending, ' ') > 0) {
            set(pending + " " + w());
            return Emit(e, code::Verb);
        }
    }
    for (const GenderWord& gw : kGenderWords)
        if (StartsWith(w(), gw.start)) e.Possessive = std::string(gw.possessive);
    // A first name that the earlier stages read as a relative word.
    if (w() == proper_names::kRelativeWordName.english && src(0) == proper_names::kRelativeWordName.name) {
        set(src(0));
        e.WordClass = cls::ProperNoun;
    }
    if (w() == "back" && src(0) == "takan") {
        set("behind");
        e.WordClass = cls::Phrase;
    }
    if (w() == "own" && src(0) == "omien") {
        e.WordClass = cls::Adjective;
        return EmitTagged(e, code::Adjective, tag::Genitive);
    }
    if (LastCodeIs(e, code::Noun) && w() == "flow") e.WordClass = cls::Verb;
    // A word left as it was typed takes no pending word.
    if (!pending.empty() && w() == LCase(src(0))) pending.clear();
    if (i == 1 && w() == "would" && question()) e.HeldPhrase = "be";
    // A comparative in -mpi after "it": "the".
    if (i > 2 && e.WordClass == cls::Adjective && EndsWith(src(0), "mpi") && prev() == "it")
        SetTgt(e, i - 2, "the");
    if (LastCodeIs(e, code::Auxiliary) && StartsWith(w(), "to have ")) {
        set(Replace(w(), "to have ", ""));
        e.WordClass = cls::Adjective;
    }
    // The second word of a sentence: "such" first becomes "This is how"; "As ..." first is
    // consumed.
    if (i == 3 && e.WordClass < cls::Verb) {
        if (LowerCaseIs(prev(), "such")) SetTgt(e, i - 2, "This is how");
        if (StartsWith(e.TargetWords.get(1), "As ")) SetCodes(e, 1, code::Consumed);
    }
    // A word left untranslated before a capitalised word while a phrase is held: a name.
    if (e.WordClass < cls::Verb && !e.HeldPhrase.empty() && SameLowerCase(w(), src(0)) &&
        holds([&] { return BeginsUpper(src(2)); }))
        Handle_Proper_Name(e);
    // A question's auxiliary after a noun: the auxiliary before it.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Auxiliary && question()) {
        JoinBeforePrevious(e, " ");
        return Leave();
    }
    // Genitives in -sen in a row: one slot.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return (G(e, i - 2) > 0) & EndsWith(src(-2), "sen"); })) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        return Leave();
    }
    if (LastCodeIs(e, code::Noun) && w() == "eli" && holds([&] { return G(e, i - 2) > 0; })) {
        set("in other words");
        e.WordClass = cls::Adverbial;
    }
    // The same pending word as an earlier noun with another case ending: the earlier noun is
    // consumed, and the later rules no longer see the two pending words as one.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !pending.empty() &&
        Stage8(e).SavedSourceEnding != "xxx" && pending == e.PreviousPendingWord) {
        v.ScratchText1 = Right(src(0), 3);
        if (Left(v.ScratchText1, 2) != Left(Stage8(e).SavedSourceEnding, 2)) {
            SetCode(e, i - 2, code::Consumed);
            e.PreviousPendingWord = "xxx";
        }
    }
    // A pending word that begins with the previous word's: the previous word's preposition goes,
    // the pending word heads both words in the previous slot.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !pending.empty() &&
        !e.PreviousPendingWord.empty() && StartsWith(pending, e.PreviousPendingWord)) {
        v.ScratchText1 = pending;
        Fix_Target_Case_And_Number(e);
        StepBack(e, 2);
        e.WordClass = cls::Other;
        Detach_Leading_Preposition(e);
        set(v.ScratchText1 + " " + w() + " " + e.TargetWords.get(i + 2));
        return Leave();
    }
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adverbial && StartsWith(w(), "has ") &&
        e.SubjectPlural == 0)
        return Emit(e, code::Consumed);
    // A genitive after a past participle before a noun with a pending word: cleared.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && !pending.empty() &&
        holds([&] { return TagPair(e, i - 4) == Seq<tag::SimplePast, tag::Genitive>; })) {
        ClearTag(e, i - 2);
        SetG(e, i - 2, 0);
        SetCode(e, i - 2, code::Consumed);
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_8
