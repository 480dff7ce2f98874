// Joins into the previous slot ("over" before a number word, "from ... to ..."), a noun, a
// participle and the current word reordered at a sentence's start; "to be" removed after a -van
// form; was/were and is/are agreement; passive and perfect groups behind "was"/"were"; "the"
// before a noun after has/have/had and before an untranslated noun; plain verbs completed;
// negation (the negation auxiliary, "and not", "that not", "does not"); marks on the previous
// word; participle phrases handed to the restructuring.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_7/stage_7.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string_view>

namespace ombrix::stage_7 {

using namespace std::literals;

namespace {

using namespace fien_rules;

constexpr WordList kParticipleEndings = " van v\xE4n ";

/// A conjunction with "not" ("and not"): the conjunction, a blank and "not" in three slots,
/// coded consumed and negation; "not" becomes the current word.
struct SplitNegation {
    std::string_view text;
    std::string_view first;
};
constexpr SplitNegation kSplitNegations[] = {{"and not", "and"}, {"that not", "that"}};

/// A passive past of the Finnish -iin form: a verb, tagged as a participle.
Flow PassivePast(Engine& e) {
    e.WordClass = cls::Verb;
    return EmitTagged(e, code::Verb, tag::PastParticiple);
}

} // namespace

Flow Verb_Groups_Agreement_And_Negation(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const std::string& csw = e.CurrentSourceWord;
    const std::string& key = e.CurrentEntryKey;

    // "yli" + a number word: " over two" in the previous slot, tagged as a genitive.
    if (LastCodeIs(e, code::Adjective) && IsNumberWord(e, w()) && i > 2 && prev() == "over") {
        SetTgt(e, i - 2, " over " + w());
        i -= 2;
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // "from X to Y": one slot.
    if (LastCodeIs(e, code::Noun) && e.PendingWord == "to" && e.PreviousPendingWord == "from" && i > 2) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 2, prev() + " to " + w());
        i -= 2;
        return Leave();
    }
    // "to be" + a -van participle after a pending word: the participle alone, a genitive
    // adjective.
    if (LastCodeIs(e, code::Noun) && StartsWith(w(), "to be ") &&
        InWords<kParticipleEndings>(LastChars(Src(e, j), 3)) && !e.PreviousPendingWord.empty()) {
        set(Replace(w(), "to be ", ""));
        return EmitTagged(e, code::Adjective, tag::Genitive);
    }
    // A noun, an untagged word and a -va participle open the sentence: "noun participle noun"
    // in slot 1. The slots are fixed, so only the third word (slot 5) takes them.
    if (e.ClassCodes == Seq<code::Noun, code::Adjective> && e.WordClass < cls::Verb && g() == 0 &&
        e.PendingWord.empty() && i == 5 && Tag(e, 1) == tag::None && Tag(e, 3) == tag::MovedPreposition) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, 1, Tgt(e, 5) + " " + Tgt(e, 3) + " " + Tgt(e, 1));
        e.ClassCodes = code::Consumed;
        attempt([&] { MidSet(e.WordTags, 1, 4, Seq<tag::None, tag::None>); });
        i = 1;
        return Leave();
    }
    // A genitive adjective after a participle group: the group loses "to be" and is an adjective.
    if (LastCodeIs(e, code::PendingToBe) && e.WordClass == cls::Adjective && g() > 0) {
        AssignW(e, i - 2, [&] { return Replace(prev(), "to be ", ""); });
        SetCode(e, i - 2, code::Adjective);
        SetTag(e, i - 2, tag::Genitive);
    }
    // A passive past ("was ..." for -iin): "were" with a plural subject.
    if (i > 2 && StartsWith(w(), "was ") && EndsWith(Src(e, j), "iin") && e.WordClass >= cls::Adverbial) {
        if (e.SubjectPlural > 0) set(Replace(w(), "was ", "were "));
        return PassivePast(e);
    }
    // "is ..." with a plural subject: "are ...", consumed.
    if (StartsWith(w(), "is ") && e.SubjectPlural > 0) {
        set(ReplaceWords(w(), "is ", "are "));
        return Emit(e, code::Consumed);
    }
    if (StartsWith(w(), "was ") && EndsWith(Src(e, j), "iin") && e.WordClass >= cls::Adverbial)
        return PassivePast(e);
    // A verb + "ne": "... them"; the pronoun is consumed.
    if (e.WordClass == cls::Verb && Src(e, j + 2) == "ne") {
        set(w() + " them");
        MoveOn(e, 2);
    }
    // A perfect after a pending "was" and "... old": the age is a noun's.
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord == "was" &&
        EndsWith(prev(), "old"))
        SetCode(e, i - 2, code::Noun);
    // A perfect after a pending "was"/"were": the participle behind it ("were" after a numeral).
    if (e.WordClass == cls::Verb && e.Tense == 2 && !e.PendingWord.empty() &&
        InWords<" was were ">(e.PendingWord)) {
        if (i > 2 && Tag(e, i - 2) == tag::Numeral) e.PendingWord = "were";
        Make_Past_Form(e);
        set(e.PendingWord + " " + w());
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    }
    // A word that came through untranslated before a lower-case word: a noun, with "the" after a
    // pending preposition.
    if (g() == 0 && SameLowerCase(w(), Src(e, j)) && e.WordClass < cls::Verb && BeginsLower(Src(e, j + 2))) {
        Fix_Target_Case_And_Number(e);
        if (!e.PendingWord.empty()) set(e.PendingWord + " the " + w());
        return Emit(e, code::Noun);
    }
    // A noun in its dictionary form after has/have/had: "the" + noun.
    if (i > 2 && e.WordClass < cls::Verb && key == Src(e, j) &&
        (EndsWith(prev(), "has") || EndsWith(prev(), "have") || EndsWith(prev(), "had"))) {
        set("the " + w());
        return Emit(e, code::Noun);
    }
    // A verb after punctuation is complete (in its plural form when it is plural).
    if (i > 2 && e.WordClass == cls::Verb && e.PluralFlag > 0 && e.PendingWord.empty() &&
        e.TargetWords.get(i - 1) != " ") {
        Make_Plural_Form(e);
        return Emit(e, code::Verb);
    }
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty() &&
        e.TargetWords.get(i - 1) != " ")
        return Emit(e, code::Verb);
    // A number word with a genitive mark after a verb is a numeral.
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && g() > 0 && IsNumberWord(e, w()))
        e.WordClass = cls::Adjective;
    // A verb in its dictionary form after a verb: the infinitive with "to".
    if (LastCodeIs(e, code::Verb) && e.WordClass == cls::Verb && key == Src(e, j) && e.Tense == 0 &&
        e.PluralFlag == 0) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // A preposition phrase after a consumed possessor with "'s": the possessor is a noun again.
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Phrase &&
        holds([&] { return InStr(prev(), "'s") > 0; }))
        SetCode(e, i - 2, code::Noun);
    // A noun with a pending word after a verb and a capitalised genitive: the genitive is
    // consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        !EndsWith(Src(e, j), "n")) {
        AssignW(e, i - 2, [&] { return Trim(prev()); });
        if (holds([&] { return (G(e, i - 2) > 0) & BeginsUpper(prev()); })) SetCode(e, i - 2, code::Consumed);
    }
    // A " by" group after a genitive: the genitive is the agent; the word is an adjective.
    if (LastCodeIs(e, code::Noun) && EndsWith(w(), " by") && holds([&] { return G(e, i - 2) > 0; })) {
        set(Replace(w(), " by", ""));
        e.WordClass = cls::Adjective;
    }
    // "pitää" before a -minen noun: "consider".
    if (i > 2 && e.WordClass < cls::Verb && EndsWith(key, "minen") && prev() == "hold")
        SetTgt(e, i - 2, "consider");
    // A passive perfect in -iin with a pending word: "was"/"were" + participle.
    if (i > 2 && e.WordClass == cls::Verb && EndsWith(csw, "iin") && e.Tense == 2 && !e.PendingWord.empty()) {
        e.PendingWord = e.SubjectPlural > 0 ? "were" : "was";
        if (EndsWith(prev(), "old")) e.PendingWord = "was";
        Make_Past_Form(e);
        set(e.PendingWord + " " + w());
        return Emit(e, code::Verb);
    }
    // A verb in a negated sentence: the negation verb's slot takes the auxiliary.
    if (HasCode(e, code::Negation) && e.WordClass == cls::Verb) {
        Insert_Negation_Auxiliary(e, v.FiredFlag);
        if (v.FiredFlag > 0) return Leave();
    }
    // A perfect verb: "is" and "are" in the previous slot become "has" and "have".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 2) {
        SetTgt(e, i - 2, Replace(prev(), " is ", " has "));
        SetTgt(e, i - 2, Replace(prev(), " are ", " have "));
    }
    for (const SplitNegation& s : kSplitNegations) {
        if (w() == s.text) {
            set(std::string(s.first));
            ++i;
            set(" ");
            ++i;
            set("not");
            return Emit(e, Seq<code::Consumed, code::Negation>);
        }
    }
    if (e.PendingWord == "in order to") {
        set("in order to " + w());
        e.PendingWord.clear();
        e.WordClass = cls::Adverbial;
    }
    // The negation verb, an adjective and a present verb: "does not" in the negation's slot.
    if (CodesEndIn(e, Seq<code::Negation, code::Adjective>) && e.WordClass == cls::Verb && e.Tense == 0 &&
        e.PendingWord.empty()) {
        SetTgt(e, i - 4, "does not");
        SetCode(e, i - 4, code::Consumed);
        return Emit(e, code::Verb);
    }
    // A noun after a noun and a participle.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && g() == 0 &&
        e.PendingWord.empty() && holds([&] { return Tag(e, i - 2) == tag::PastParticiple; })) {
        Restructure_Participle_Phrase(e, v.FiredFlag);
        if (v.FiredFlag > 0) return Leave();
    }
    // A present verb after "... have": the perfect.
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty() &&
        EndsWith(prev(), " have"))
        e.Tense = 2;
    return Flow::GoOn;
}

} // namespace ombrix::stage_7
