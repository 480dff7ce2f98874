// Verb groups (a pending "would", "has not" for a negated perfect, the third person after a
// possessor with "'s"); word fixes keyed on the Finnish or English word; the bookkeeping that
// the nested block and the later rules read (the marked slot, the subject's number, classes);
// the nested rule block, run once; the one yield of the word; a subject pronoun before its verb;
// names after an untranslated noun and a capitalised genitive.
#include "core/do_events.h"
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/chain.h"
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

constexpr WordList kSubjectPronouns = " i you we they he she it ";

} // namespace

Flow Word_Fixes_Nested_Block_And_Subject_Pronouns(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const std::string& csw = e.CurrentSourceWord;

    // "kohtaa" after a number: "points".
    if (i > 2 && Src(e, j) == "kohtaa" && holds([&] { return Val(Src(e, j - 2)) > 0; })) {
        set("point");
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    // A pending "would" before a verb of a sentence without a negation.
    if (e.WordClass == cls::Verb && !HasCode(e, code::Negation) && EndsWith(e.PendingWord, "would")) {
        set(e.PendingWord + " " + w());
        return Emit(e, code::Verb);
    }
    // A perfect verb right after the negation verb: "has not" + participle.
    if (LastCodeIs(e, code::Negation) && e.WordClass == cls::Verb && e.Tense == 2) {
        Make_Past_Form(e);
        SetTgt(e, i - 2, "has not");
        SetCode(e, i - 2, code::Consumed);
        return Emit(e, code::Verb);
    }
    // An elative in -vista after an auxiliary: no "from".
    if (LastCodeIs(e, code::Auxiliary) && e.WordClass == cls::Adjective &&
        InWords<" vista vist\xE4 ">(LastChars(Src(e, j), 5)) && e.PendingWord == "from")
        e.PendingWord.clear();
    // A verb after a consumed possessor noun with "'s": the third person.
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty() &&
        g() == 0 && holds([&] { return InStr(prev(), "'s") > 0; }) && e.PreviousWordClass == cls::Noun &&
        e.SubjectPlural == 0) {
        e.PluralFlag = 1;
        Make_Plural_Form(e);
        return Emit(e, code::Verb);
    }
    // "many" before a noun: a numeral, and the noun plural.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return (prev() == "many") & (Tag(e, i - 2) == tag::None); })) {
        e.PluralFlag = 1;
        SetTag(e, i - 2, tag::Numeral);
    }
    // "olevalle" and the like: the word's English is dropped (at the sentence's first slot the
    // word leaves no slot, and the next word takes slot 1).
    if (w() == "to the being" && EndsWith(Src(e, j + 2), "lle")) {
        i -= 2;
        return Leave();
    }
    // "did" + one verb: the verb is held for after the subject.
    if (LowerCaseIs(FirstChars(w(), 4), "did ") && PositionOf(WithoutFirst(w(), 4), ' ') == 0) {
        e.HeldPhrase = WithoutFirst(w(), 4);
        set("did");
        return Emit(e, code::Adverbial);
    }
    if (i == 1 && w() == "moment" && Src(e, j + 1) != " ") {
        set("just a minute");
        e.WordClass = cls::Adverbial;
    }
    if (Src(e, j) == "sateet" && w() == "rain") {
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    if (Src(e, j) == "p\xE4\xE4ll\xE4" && w() == "is") {
        set("on");
        e.WordClass = cls::Phrase;
    }
    // What the nested block and the later words read.
    if (g() > 0) e.MarkedSlotIndex = i;
    if (e.WordClass == cls::PostpositionPhrase) e.WordClass = cls::Phrase;
    // The first source word written two slots on: it moves down to slot 1, unless slot 1 holds
    // the mark that opens the sentence ("(" before the first word), which stays.
    if (i == 3 && j == 1 && TrimView(e.TargetWords.get(1)).empty()) {
        i = 1;
        SetTgt(e, 1, e.TargetWords.get(3));
    }
    e.SubjectPlural = e.SavedSubjectPlural;
    // "laske": "decrease", in the word slot below when it stands on a separator's.
    if (w() == "laske") {
        if (i % 2 == 0) i -= 1;
        set("decrease");
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
    }
    // The nested rule block: the word ends when one of its rules completed it.
    v.FiredFlag = 0;
    Apply_FiEn_Rules_7_Inner(e, v.FiredFlag);
    if (v.FiredFlag > 0) return Leave();
    // "ympärille" after a genitive: "around".
    if (i > 2 && csw == "ymp\xE4rille" && G(e, i - 2) > 0) {
        set("around");
        e.WordClass = cls::Phrase;
    }
    if (e.WordClass != cls::Verb && IsPostposition(e, csw)) e.WordClass = cls::Phrase;
    // An untranslated word before a capitalised word: a name.
    if (e.WordClass < cls::Verb && e.PendingWord.empty() && BeginsUpper(Src(e, j + 2)) &&
        SameLowerCase(w(), Src(e, j))) {
        Fix_Target_Case_And_Number(e);
        Handle_Proper_Name(e);
    }
    // A capitalised verb is a name.
    if (BeginsUpper(w()) && e.WordClass == cls::Verb) {
        e.WordClass = cls::ProperNoun;
        e.IngFlag = 0;
    }
    // The window's events run once per word here.
    DoEvents(e);
    // A subject pronoun before its present verb.
    if (e.WordClass == cls::Verb && !e.PendingWord.empty() && e.Tense == 0 && e.IngFlag == 0 &&
        InWords<kSubjectPronouns>(e.PendingWord)) {
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + " " + w());
        return Emit(e, code::Verb);
    }
    // A capitalised genitive after a capitalised name of several words: a name, a genitive.
    if (LastCodeIs(e, code::Noun) && g() > 0 && BeginsUpper(csw) &&
        holds([&] { return (PositionOf(prev(), ' ') > 0) & BeginsUpper(prev()) & (G(e, i - 2) == 0); })) {
        Fix_Target_Case_And_Number(e);
        SetTag(e, i, tag::Genitive);
        return Emit(e, code::Noun);
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_7
