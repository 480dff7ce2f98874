// The last rules before the hand-off to the eighth stage: word senses ("when there isn't",
// "fear", "position", "remain", "look", "know", " ago"); negation ("not" in a slot of its own,
// "would not be", "does not" + verb, " is not" after its noun); verb forms and agreement
// ("would be" as a perfect, the -s form after a noun, "are"/"were" for -vat, "Let's"); genitive
// and numeral phrases joined; coordination with "and"/"or" in one slot; questions opening with
// "does the"; small repairs.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_7/stage_7.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string_view>

namespace ombrix::stage_7 {

using namespace std::literals;

namespace {

using namespace fien_rules;

constexpr WordList kConjunctions = " and or ";
constexpr WordList kTimeWords = " decade year month week day hour minute second ";
constexpr WordList kPluralVerbEndings = " vat v\xE4t ";

/// The words around a conjunction ("X and Y") in the first one's slot, which is the word then.
void JoinCoordination(Engine& e) {
    int& i = e.TargetIndex;
    SetTgt(e, i - 4, Tgt(e, i - 4) + " " + Tgt(e, i - 2) + e.TargetWords.get(i - 1) + e.TargetWords.get(i));
    i -= 4;
    DropCodes(e, 2);
}

/// "be" of a -vat/-vät verb: the plural form of its tense.
struct PluralBe {
    int tense;
    std::string_view be;
};
constexpr PluralBe kPluralBe[] = {{0, "are "}, {1, "were "}};

} // namespace

Flow Negation_Genitive_Phrases_And_Hand_Off(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const std::string& csw = e.CurrentSourceWord;

    // "kun ... ei ole" ending the sentence: "when there isn't"; "ei ole" is consumed.
    if (w() == "when" && holds([&] { return Src(e, e.SourceLast - 1) == "ei ole"; })) {
        set("when there isn't");
        SetSrc(e, e.SourceLast - 1, "");
    }
    // "se" before "että" is dropped with the separator before it.
    if (w() == "it" && Src(e, j + 2) == "ett\xE4") {
        i -= 2;
        return Leave();
    }
    if (w() == "play" && csw == "pelk\xE4\xE4") {
        set("fear");
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
    }
    // "not ..." : the verb in the negation's own slot (coded "78") and again as the current word.
    if (StartsWith(w(), "not ")) {
        set(Replace(w(), "not ", ""));
        EmitCode(e, code::Negation);
        SetTgt(e, i + 2, w());
        SetTgt(e, i + 1, " ");
        i += 2;
    }
    if (e.WordClass == cls::Verb && e.PendingWord == "would be") e.Tense = 2;
    // "asema" after a lower-case word: "position".
    if (LastCodeIs(e, code::Noun) && w() == "station" && Src(e, j) == "asema" &&
        holds([&] { return BeginsLower(Src(e, j - 2)); }))
        set("position");
    if (LastCodeIs(e, code::Possessive) && e.PendingWord == e.Possessive)
        assign(e.PendingWord, [&] { return prev(); });
    if (i > 2 && e.WordClass == cls::Adjective && prev() == "ice") SetTgt(e, i - 2, "remain");
    if (i > 2 && e.WordClass == cls::Adjective && e.PendingWord.empty() && prev() == "must not")
        SetTgt(e, i - 2, "does not get");
    // "näyttää" after a question word: "look".
    if (i > 4 && w() == "show" && e.WordClass == cls::Verb &&
        InWordsLower<" what where when why how ">(Tgt(e, i - 4)))
        set("look");
    // A pending "would be" in a negated sentence: "would not be"; the negation's slot is emptied.
    v.NegationPos = FirstCode(e, code::Negation);
    if (v.NegationPos > 0 && e.PendingWord == "would be") {
        e.PendingWord = "would not be";
        SetCode(e, v.NegationPos, code::Consumed);
        SetTgt(e, v.NegationPos, "");
    }
    // A genitive after a numeral: one slot; the word before it is tagged a genitive's.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        SetTag(e, i - 2, tag::Genitive);
        return Leave();
    }
    if (InStr(w(), " person ") > 0) set(Replace(w(), " person ", " "));
    // A verb ending in " on" before punctuation: no "on".
    if (e.WordClass == cls::Verb && EndsWith(w(), " on") && Src(e, j + 1) != " ")
        set(ReplaceWords(w(), " on", ""));
    // A possessive before a noun with a pending "... his": the possessive goes.
    if (LastCodeIs(e, code::Possessive) && EndsWith(e.PendingWord, " his")) SetTgt(e, i - 2, "");
    // A present verb in a negated sentence: "does not" + verb; the negation's slot is emptied.
    if (HasCode(e, code::Negation) && e.WordClass == cls::Verb && e.Tense == 0 && e.PluralFlag == 0 &&
        e.PendingWord.empty()) {
        v.NegationPos = FirstCode(e, code::Negation);
        SetTgt(e, v.NegationPos, "");
        SetCode(e, v.NegationPos, code::Consumed);
        set("does not " + w());
        return Emit(e, code::Verb);
    }
    // A plural verb after a noun before punctuation: the -s form.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.PluralFlag > 0 && Src(e, j + 1) != " " &&
        e.HeldPhrase.empty()) {
        Make_Plural_Form(e);
        return Emit(e, code::Verb);
    }
    if (LastCodeIs(e, code::Noun) && csw == "p\xE4\xE4st\xE4" &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; }))
        e.WordClass = cls::Phrase;
    // "will be ..." after a preposition phrase: the group goes before the phrase.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass >= cls::Adverbial && i > 4 &&
        Tag(e, i - 4) == tag::Prepositional && Tag(e, i - 2) == tag::PastParticiple &&
        StartsWith(prev(), "will be ")) {
        SetTgt(e, i - 4, prev() + " " + Tgt(e, i - 4));
        SetTgt(e, i - 2, "");
        SetCode(e, i - 2, code::Consumed);
    }
    // "to have been" after an -ly adverb: an adjective with a genitive mark.
    if (StartsWith(w(), "to have been ") && e.PreviousWordClass == cls::Adjective && i > 2 &&
        EndsWith(prev(), "ly")) {
        set(Replace(w(), "to have been ", ""));
        e.WordClass = cls::Adjective;
        SetG(e, i, 1);
        SetCode(e, i - 2, code::Adjective);
        SetTag(e, i - 2, tag::Genitive);
    }
    // A noun after "is not": "noun is not" in the negation's slot.
    if (LastCodeIs(e, code::Negation) && e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty() &&
        i > 2 && prev() == "is not") {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 2, w() + " is not");
        i -= 2;
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A genitive after a genitive adjective: one slot, a noun's.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // "by ...ing" before punctuation after a noun: "by ...ing the noun".
    if (LastCodeIs(e, code::Noun) && StartsWith(w(), "by ") && EndsWith(w(), "ing") &&
        e.PreviousPendingWord.empty() && Src(e, j + 1) != " " && i > 2) {
        SetTgt(e, i - 2, w() + " the " + prev());
        i -= 2;
        return Leave();
    }
    // Two genitives: one slot.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PreviousWordClass < cls::Verb && g() > 0 &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        return Leave();
    }
    // A genitive after punctuation before a word with a pending preposition: consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; }) && Src(e, j - 1) != " ")
        SetCode(e, i - 2, code::Consumed);
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && !e.PendingWord.empty() &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; }) && Src(e, j - 1) != " ")
        SetCode(e, i - 2, code::Consumed);
    // A verbal noun in -mista after a genitive: a merge before a postposition, else "of the".
    if (i > 2 && e.PreviousWordClass < cls::Verb && e.WordClass < cls::Verb && EndsWith(w(), "ing") &&
        InWords<" mista mist\xE4 ">(LastChars(Src(e, j), 5)) && Tag(e, i - 2) == tag::Genitive) {
        if (Src(e, j + 1) == " " && IsPostposition(e, Src(e, j + 2))) {
            JoinWithSeparator(e);
            return Leave();
        }
        SetTgt(e, i - 2, w() + " of the " + prev());
        i -= 2;
        SetG(e, i, 0);
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A verbal noun in -misesta with a pending "from" after a genitive or a "to" group.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord == "from" &&
        EndsWith(w(), "ing") && InWords<" misesta misest\xE4 ">(LastChars(Src(e, j), 7)) && i > 2 &&
        (Tag(e, i - 2) == tag::Genitive || StartsWith(prev(), "to "))) {
        SetTgt(e, i - 2, e.PendingWord + " " + w() + " the " + prev());
        i -= 2;
        SetG(e, i, 0);
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A noun after "and"/"or" after a noun: the conjunction is consumed.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb &&
        holds([&] { return InWords<kConjunctions>(prev()) & (Src(e, j - 3) == " "); }))
        SetCode(e, i - 2, code::Consumed);
    // An untagged noun, "and"/"or" and a noun: one slot, the word.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && i > 4 &&
        InWords<kConjunctions>(prev()) && holds([&] { return Src(e, j - 3) == " "; }) &&
        Tag(e, i - 4) == tag::None) {
        JoinCoordination(e);
        SetG(e, i, e.GenitiveMarks.get(i + 4));
    }
    // A hyphenated first part, "and"/"or" and a noun: one slot, the word.
    if (i > 4 && e.WordClass < cls::Verb && InWords<kConjunctions>(prev()) &&
        holds([&] { return Src(e, j - 3) == "- "; })) {
        JoinCoordination(e);
        SetG(e, i, e.GenitiveMarks.get(i + 4));
    }
    // A time word before "sitten": "... ago"; "sitten" is consumed.
    if (e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty() && Src(e, j + 2) == "sitten" &&
        InWords<kTimeWords>(w())) {
        Fix_Target_Case_And_Number(e);
        set(w() + " ago");
        MoveOn(e, 2);
    }
    if (w() == "no" && Src(e, j + 1) != " ") return Emit(e, code::Consumed);
    // The sentence's first word.
    if (i == 1 && StartsWith(w(), "to have ")) {
        set(Replace(w(), "to have ", ""));
        e.WordClass = cls::Adjective;
        SetG(e, i, 1);
    }
    if (i == 1 && StartsWith(w(), "is being ")) set(Replace(w(), "is being", "Let's"));
    if (i == 1 && e.WordClass == cls::Verb && e.PendingWord == "is" && e.Tense == 2) {
        Make_Past_Form(e);
        set("Let's " + w());
        e.PendingWord.clear();
        e.WordClass = cls::Adverbial;
        e.ClassCodes = code::Consumed;
        return Leave();
    }
    // A question opening with "does": "does the noun" + the held verb in slot 1.
    if (i == 3 && e.WordClass < cls::Verb && !e.HeldPhrase.empty() && e.PluralFlag == 0 &&
        e.PendingWord.empty() && LowerCaseIs(e.TargetWords.get(1), "does")) {
        SetTgt(e, 1, "does the " + w() + " " + e.HeldPhrase);
        e.HeldPhrase.clear();
        i = 1;
        return Leave();
    }
    if (i == 3 && e.WordClass < cls::Verb && !e.HeldPhrase.empty() && e.PluralFlag > 0 &&
        e.PendingWord.empty() && LowerCaseIs(e.TargetWords.get(1), "does")) {
        Make_Plural_Form(e);
        SetTgt(e, 1, "do the " + w() + " " + e.HeldPhrase);
        e.HeldPhrase.clear();
        e.HeldVerb.clear();
        i = 1;
        return Leave();
    }
    // "tunne" in a negated sentence: the verb "know".
    if (w() == "feeling" && csw == "tunne" && HasCode(e, code::Negation)) {
        set("know");
        e.WordClass = cls::Verb;
    }
    // "be" of a -vat/-vät verb: "are", "were".
    for (const PluralBe& form : kPluralBe) {
        if (e.WordClass == cls::Verb && StartsWith(w(), "be ") && e.Tense == form.tense &&
            e.PendingWord.empty() && InWords<kPluralVerbEndings>(LastChars(csw, 3)))
            set(ReplaceWords(w(), "be ", form.be));
    }
    // A noun, "and"/"or" and a noun: one slot, the word.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        g() == 0 && i > 4 && InWords<kConjunctions>(prev())) {
        Fix_Target_Case_And_Number(e);
        JoinCoordination(e);
    }
    // "it" before a noun after a pronoun: "the".
    if (LastCodeIs(e, code::Pronoun) && e.WordClass < cls::Verb && e.PluralFlag == 0 && g() == 0 &&
        e.PendingWord.empty() && holds([&] { return prev() == "it"; }))
        SetTgt(e, i - 2, "the");
    // A noun after a verb and a genitive: "the genitive's noun" in the genitive's slot.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && e.PluralFlag == 0 &&
        g() == 0 && e.PendingWord.empty() && i > 2 && Tag(e, i - 2) == tag::Genitive) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 2, "the " + prev() + "'s " + w());
        i -= 2;
        ClearTag(e, i);
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_7
