// Runs of capitalised words as names; possession with "to have " as a genitive phrase; numbers
// in digit groups in one word; the possessor's gender from kin and gender nouns; verb forms (the
// simple past, "to" infinitives, "is not" from a negation verb, the plural flag of verbs); word
// fixes keyed on Finnish words ("saakka", "alkaen", "touko", "entistä", "ole", "tulla");
// "however" before a perfect verb; the codes of earlier words repaired.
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

/// Nouns whose possessor is female or male (the female list compared in lower case, the male
/// one as written).
constexpr WordList kFemaleNouns =
    " mummi sister duchess baroness woman girl woman princess queen daughter grandmother husband ";
constexpr WordList kMaleNouns = " man male boy uncle grandfather granddad son ";

} // namespace

Flow Capitalised_Names_Verb_Forms_And_Word_Fixes(Engine& e, Locals&) {
    int& i = e.TargetIndex;
    int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const std::string& csw = e.CurrentSourceWord;
    const std::string& key = e.CurrentEntryKey;

    // A capitalised word between a noun and an adjective and before another capitalised word:
    // a name.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && BeginsUpper(Src(e, j)) && e.PendingWord.empty() &&
        e.WordClass < cls::Verb && g() == 0 && Src(e, j + 1) == " " && BeginsUpper(Src(e, j + 2)))
        return Emit(e, code::Noun);
    // "tulla" + a verb in its dictionary form: "to become".
    if (LastCodeIs(e, code::Verb) && Src(e, j) == key && e.WordClass < cls::Verb &&
        holds([&] { return (prev() == "come") & (Src(e, j - 2) == "tulla"); }))
        SetTgt(e, i - 2, "to become");
    // Two capitalised genitives: one name.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 && BeginsUpper(Src(e, j)) &&
        BeginsUpper(w()) && holds([&] { return G(e, i - 2) > 0; })) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        return Leave();
    }
    // "to have X" + a genitive: the possession becomes "X noun", a genitive noun phrase.
    if (i > 2 && e.WordClass < cls::Verb && g() > 0 && StartsWith(LCase(prev()), "to have ")) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 2, WithoutFirst(prev(), 8) + " " + w());
        i -= 2;
        SetCode(e, i, code::Noun);
        SetTag(e, i, tag::Genitive);
        SetG(e, i, 1);
        return Leave();
    }
    // A number and the digit group after it ("2" "500"): one number; the group is consumed.
    if (Val(w()) > 0 && EndsWith(Src(e, j + 2), "00")) {
        set(w() + Src(e, j + 2));
        MoveOn(e, 2);
    }
    // "ettei ... ole": the negation goes with the verb.
    if (w() == "that not" && Src(e, j + 4) == "ole") {
        set("that");
        SetSrc(e, j + 4, "ei ole");
    }
    // A name after a name: the last code becomes a noun's.
    if (LastCodeIs(e, code::Name)) SetCode(e, Len(e.ClassCodes) - 1, code::Noun);
    if (InWordsLower<kFemaleNouns>(w())) e.Possessive = "her";
    if (InWords<kMaleNouns>(w())) e.Possessive = "his";
    // "... saakka": "up to the".
    if (Src(e, j + 2) == "saakka" && StartsWith(w(), "from the "))
        set(Replace(w(), "from the ", "up to the "));
    // "to have" before a postposition: the noun alone, a genitive.
    if (StartsWith(w(), "to have ") && Src(e, j + 1) == " " && IsPostposition(e, Src(e, j + 2))) {
        set(Replace(w(), "to have ", ""));
        e.WordClass = cls::Noun;
        SetG(e, i, 1);
    }
    // "vuodesta 1990 alkaen": "since the year 1990"; the year and "alkaen" are consumed.
    if (w() == "from year" && Val(Src(e, j + 2)) > 0 && Src(e, j + 4) == "alkaen") {
        set("since the year " + Src(e, j + 2));
        MoveOn(e, 4);
        e.WordClass = cls::Adverbial;
    }
    if (w() == "may" && StartsWith(csw, "touko")) set("May");
    // A verb in the simple past.
    if (e.WordClass == cls::Verb && e.Tense == 1 && e.PendingWord.empty() && e.HeldPhrase.empty()) {
        Make_Past_Form(e);
        return EmitTagged(e, code::Verb, tag::SimplePast);
    }
    // "however" after a perfect verb goes before it.
    if (LastCodeIs(e, code::Verb) && w() == "however" && e.PreviousTense == 2 && i > 2) {
        SetTgt(e, i - 2, "however, " + prev());
        i -= 2;
        return Leave();
    }
    // A participle after a noun, the word written as its headword + -ta/-tä: complete.
    if (i > 4 && CodesEndIn(e, Seq<code::Noun, code::Verb>) && Tag(e, i - 4) == tag::None &&
        Tag(e, i - 2) == tag::PastParticiple) {
        if (Src(e, j) == key + "ta") return Leave();
        if (Src(e, j) == key + "t\xE4") return Leave();
    }
    // A verb after a verb written as its headword + -ta/-tä: the infinitive with "to".
    if (i > 2 && e.WordClass == cls::Verb && csw == key && e.HeldPhrase.empty() && e.PendingWord.empty() &&
        e.Tense == 0 && e.PluralFlag == 0) {
        if (holds([&] { return Src(e, j - 2) == e.PreviousEntryKey + "ta"; })) {
            set("to " + w());
            return Emit(e, code::Verb);
        }
        if (holds([&] { return Src(e, j - 2) == e.PreviousEntryKey + "t\xE4"; })) {
            set("to " + w());
            return Emit(e, code::Verb);
        }
    }
    // "entistä" + a comparative: "even".
    if (i > 2 && e.WordClass == cls::Adjective && EndsWith(key, "mpi") && prev() == "former" &&
        e.PreviousEntryKey == "entist\xE4")
        SetTgt(e, i - 2, "even");
    // The negation verb, a noun and "be ...": "is not ...", the negation's slot emptied.
    if (CodesEndIn(e, Seq<code::Negation, code::Noun>) && e.WordClass == cls::Verb &&
        StartsWith(w(), "be ") && e.Tense == 0 && e.IngFlag == 0 && e.PendingWord.empty()) {
        set(Replace(w(), "be ", "is not "));
        SetTgt(e, i - 4, "");
        SetCode(e, i - 4, code::Consumed);
        return Emit(e, code::Verb);
    }
    if (LastCodeIs(e, code::Possessive) && EndsWith(e.PendingWord, " their"))
        e.PendingWord = Replace(e.PendingWord, " their", "");
    // A genitive after an adjective and punctuation: the adjective is consumed.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return G(e, i - 2) == 0; }) && e.TargetWords.get(i - 1) != " ")
        SetCode(e, i - 2, code::Consumed);
    // A verb in its dictionary form after a consumed word: the infinitive with "to".
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && Src(e, j) == key && e.Tense == 0 &&
        e.PendingWord.empty() && e.PluralFlag == 0) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // A verb after a noun written as its headword + -a/-ä: the plural flag.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.PendingWord.empty() && e.Tense == 0 &&
        e.IngFlag == 0) {
        if (csw == key + "a") e.PluralFlag = 1;
        if (csw == key + "\xE4") e.PluralFlag = 1;
    }
    // A preposition phrase after a consumed possessive: the possessive is a noun's.
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Phrase && e.PreviousPendingWord == e.Possessive)
        SetCode(e, i - 2, code::Noun);
    // A noun after a noun and a verb, with punctuation before it: the noun is consumed.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.PendingWord.empty() && e.WordClass < cls::Verb &&
        e.TargetWords.get(i - 1) != " ")
        SetCode(e, i - 2, code::Consumed);
    // A lower-case genitive after a verb and a capitalised word: one name.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && g() > 0 &&
        BeginsLower(csw) && holds([&] { return BeginsUpper(prev()); })) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_7
