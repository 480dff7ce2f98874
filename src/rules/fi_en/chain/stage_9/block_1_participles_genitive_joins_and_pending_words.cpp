// The head of the ninth stage: participles after "to have" and "be", has/have agreement, the
// held verb taken up, a question's "do" before a held "be"; genitive joins with "'s", "'", "of"
// and "the ... of"; the pending word merged, put before an adjective and corrected; fixes keyed on
// single Finnish words ("monen", "kannattaa", "karttaa", "prosenttiin", "olevaa").
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/agreement_and_word_fixes.h"
#include "rules/fi_en/chain/stage_9/stage_9.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_9 {

using namespace std::literals;

namespace {

using namespace fien_rules;

} // namespace

Flow Participles_Genitive_Joins_And_Pending_Words(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    // The source word stands in its dictionary form (read afresh: the rules move the word on).
    const auto base_form = [&] { return e.CurrentEntryKey == Src(e, j); };

    // "to have ..." after a noun with a pending word: a perfect participle.
    if (LastCodeIs(e, code::Noun) && StartsWith(w(), "to have ") && !e.PreviousPendingWord.empty())
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    // A verb in its dictionary form after "... be": its participle.
    if (base_form() && e.WordClass == cls::Verb && i > 2 && holds([&] { return EndsWith(prev(), " be"); })) {
        e.Tense = 2;
        Make_Past_Form(e);
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    }
    // The same pending preposition as the previous word's: the noun joins the previous slot.
    if (LastCodeIs(e, code::Noun) && !e.PreviousPendingWord.empty() &&
        e.PendingWord == e.PreviousPendingWord && e.WordClass < cls::Verb) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        return Leave();
    }
    // A held verb becomes the held phrase.
    if (!e.HeldVerb.empty()) {
        e.HeldPhrase = e.HeldVerb;
        e.HeldVerb.clear();
    }
    // A question's "do" before a held phrase: "be ..." turns it into "is".
    if (w() == "do" && !e.HeldPhrase.empty() && Src(e, e.SourceLast) == "?") {
        if (StartsWith(e.HeldPhrase, "be ")) {
            set("is");
            e.HeldPhrase = Replace(e.HeldPhrase, "be ", "");
        }
        return Emit(e, code::Consumed);
    }
    // The has/have agreement, "monen", the surname genitive and an opening "kannattaa": the rules
    // the seventh stage makes among its degree words too (stage_7/block_10), one function for both.
    if (stage_flow::Agreement_And_Word_Fixes(e) == Flow::Leave) return Flow::Leave;
    // A number before "prosenttiin": "N per cent", "to" pending; the percent word is consumed.
    if (EndsInDigit(w()) && Src(e, j + 2) == "prosenttiin") {
        set(w() + " per cent");
        e.PendingWord = "to";
        e.WordClass = cls::ProperNoun;
        MoveOn(e, 2);
    }
    // A word left as typed before a capitalised word: a proper name.
    if (SameLowerCase(w(), Src(e, j)) && i > 2 && e.WordClass < cls::Verb && BeginsUpper(Src(e, j + 2)))
        Handle_Proper_Name(e);
    // "to have X" after a verb: X, an adjective of a genitive.
    if (LastCodeIs(e, code::Verb) && StartsWith(w(), "to have ")) {
        set(ReplaceWords(w(), "to have ", ""));
        e.WordClass = cls::Adjective;
        SetG(e, i, 1);
    }
    if (LastCodeIs(e, code::Verb) && e.PendingWord == "to have") {
        e.PendingWord.clear();
        Make_Past_Form(e);
        e.Tense = 0;
        e.WordClass = cls::Adjective;
        SetG(e, i, 1);
    }
    // A capitalised genitive after a lower-case genitive: a genitive noun.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 && BeginsUpper(Src(e, j)) &&
        holds([&] { return (G(e, i - 2) > 0) & BeginsLower(Src(e, j - 2)); })) {
        Fix_Target_Case_And_Number(e);
        return EmitTagged(e, code::Noun, tag::Genitive);
    }
    // A noun before punctuation: the sentence's auxiliary is consumed.
    if (e.WordClass < cls::Verb && Src(e, j + 1) != " ") {
        if (const int p = FirstCode(e, code::Auxiliary); p > 0) SetCode(e, p, code::Consumed);
    }
    // A verb in its dictionary form after a genitive noun: "to" + the verb.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && base_form() && !EndsWith(w(), " by") &&
        e.Tense == 0 && holds([&] { return G(e, i - 2) > 0; })) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // A noun after the possessor's own pending pronoun: "the noun of the possessor".
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty() &&
        e.Possessive == e.PreviousPendingWord && i > 2) {
        Fix_Target_Case_And_Number(e);
        TakeIntoSlot(e, i - 2, "the " + w() + " of " + prev());
        ClearTag(e, i);
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // Two genitives before a postposition: one slot.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 && IsPostposition(e, Src(e, j + 2)) &&
        holds([&] { return G(e, i - 2) > 0; })) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        return Leave();
    }
    // A verb after a noun whose source word ends in "t" ("ihmiset"): complete as it stands.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && g() == 0 && e.Tense == 0 &&
        e.PendingWord.empty() &&
        holds([&] { return (Src(e, j - 2) == "ihmiset") | EndsWith(Src(e, j - 2), "t"); }))
        return Emit(e, code::Verb);
    // A genitive after a possessive with "'": complete.
    if (LastCodeIs(e, code::Noun) && g() > 0 && holds([&] { return InStr(prev(), "'") > 0; })) {
        Fix_Target_Case_And_Number(e);
        return Emit(e, code::Noun);
    }
    // An adjective after a noun with a pending word: that noun is a noun.
    if (LastCodeIs(e, code::Adjective) && e.PreviousWordClass < cls::Verb && !e.PreviousPendingWord.empty())
        SetCode(e, i - 2, code::Noun);
    // A one-word preposition phrase of several Finnish words before the noun it governs.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Phrase && PositionOf(w(), ' ') == 0 && i > 2) {
        if (holds([&] { return StartsWith(prev(), "from the "); }))
            AssignW(e, i - 2, [&] { return Replace(prev(), "from the ", ""); });
        v.JoinText = e.PreviousPendingWord.empty() ? " the " : " ";
        if (holds([&] { return BeginsUpper(prev()) || OpensWithArticle(prev()); })) v.JoinText = " ";
        TakeIntoSlot(e, i - 2, w() + v.JoinText + prev());
        SetCode(e, i, code::Consumed);
        ClearTag(e, i);
        SetG(e, i, 0);
        return Leave();
    }
    // A noun or an adjective after a noun with a pending word, before a mark: complete.
    if (LastCodeIs(e, code::Noun) && (e.WordClass < cls::Verb || e.WordClass == cls::Adjective) &&
        e.PendingWord.empty() && g() == 0 && !e.PreviousPendingWord.empty() &&
        holds([&] { return Tgt(e, i - 1) != " "; })) {
        Fix_Target_Case_And_Number(e);
        return Emit(e, code::Noun);
    }
    // "karttaa" before a mark: "a map", not "avoid".
    if (w() == "avoid" && Src(e, j) == "karttaa" && Src(e, j + 1) != " ") {
        set("a map");
        return Emit(e, code::Noun);
    }
    // A genitive noun after a verb.
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && g() > 0) {
        Fix_Target_Case_And_Number(e);
        return EmitTagged(e, code::Noun, tag::Genitive);
    }
    // An adjective after a noun.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && e.PendingWord.empty() && g() == 0)
        return Emit(e, code::Adjective);
    // A noun after a genitive that follows an untagged word: "X's Y" ("X' Y" after a plural).
    if (CodesEndIn(e, Seq<code::Noun, code::Noun>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        g() == 0 && holds([&] { return TagPair(e, i - 4) == Seq<tag::None, tag::Genitive>; })) {
        v.JoinText = e.SubjectPlural == 0 ? "'s" : "'";
        Fix_Target_Case_And_Number(e);
        TakeIntoSlot(e, i - 2, prev() + v.JoinText + " " + w());
        SetTag(e, i, " ");
        SetG(e, i, 0);
        return Leave();
    }
    // An adjective with a pending preposition: the preposition before it.
    if (e.WordClass == cls::Adjective && !e.PendingWord.empty()) {
        set(e.PendingWord + " " + w());
        return EmitTagged(e, code::Adjective, tag::Prepositional);
    }
    // A passive verb after a noun.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 3 && e.PendingWord.empty() &&
        g() == 0) {
        Make_Past_Form(e);
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    }
    // A perfect "X by": the participle of X, then " by".
    if (EndsWith(w(), " by") && e.WordClass == cls::Verb && e.Tense == 2) {
        set(ReplaceWords(w(), " by", ""));
        Make_Past_Form(e);
        EmitTagged(e, code::Verb, tag::PastParticiple);
        set(w() + " by");
        return Flow::Leave;
    }
    // A genitive after a dash: joined to the word before it.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return (Src(e, j - 1) == " -") & (Tag(e, i - 2) == tag::None); })) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        ClearTag(e, i - 2);
        SetG(e, i, 1);
        return Leave();
    }
    if (e.PendingWord == "his") e.PendingWord = e.Possessive;
    // "was"/"were" pending before a perfect verb and "jo": "... already"; "jo" is consumed.
    if (!e.PendingWord.empty() && InWords<" was were ">(e.PendingWord) && e.WordClass == cls::Verb &&
        e.Tense == 2 && Src(e, j + 2) == "jo") {
        e.PendingWord += " already";
        MoveOn(e, 2);
    }
    if (w() == "women") {
        e.Possessive = "her";
        set("woman");
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    // A question whose third word is a past verb: the opening "do"/"does" becomes "did".
    if (i == 5 && e.WordClass == cls::Verb && e.Tense == 1 && e.PendingWord.empty() &&
        Src(e, e.SourceLast) == "?") {
        if (EndsWith(Tgt(e, 1), " do")) {
            SetTgt(e, 1, ReplaceWords(Tgt(e, 1), " do", " did"));
            e.Tense = 0;
        }
        if (EndsWith(Tgt(e, 1), " does")) {
            SetTgt(e, 1, ReplaceWords(Tgt(e, 1), " does", " did"));
            e.Tense = 0;
        }
    }
    // An adjective after a genitive noun: "X's adj" in the genitive's slot.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && g() == 0 && e.PendingWord.empty() &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        v.JoinText = e.SubjectPlural > 0 ? "'" : "'s";
        Fix_Target_Case_And_Number(e);
        TakeIntoSlot(e, i - 2, prev() + v.JoinText + " " + w());
        SetG(e, i, 0);
        ClearTag(e, i);
        SetCode(e, i, code::Adjective);
        return Leave();
    }
    // A noun before a postposition after a noun with a pending word: complete.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        !e.PreviousPendingWord.empty() && IsPostposition(e, Src(e, j + 2))) {
        Fix_Target_Case_And_Number(e);
        return Emit(e, code::Noun);
    }
    // An adjective after a genitive noun.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return G(e, i - 2) > 0; }))
        return Emit(e, code::Adjective);
    if (EndsWith(w(), " by")) return EmitTagged(e, code::Verb, tag::PastParticiple);
    // A genitive, an untagged word and a noun: "word noun of the genitive"; the word goes on.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        g() == 0 && i > 4 && holds([&] { return TagPair(e, i - 4) == Seq<tag::Genitive, tag::None>; })) {
        JoinAsOfTheGenitive(e);
        e.PluralFlag = 0;
    }
    // A consumed participle after a genitive: the participle is a verb.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && g() == 0 &&
        e.PendingWord.empty() &&
        holds([&] { return TagPair(e, i - 4) == Seq<tag::Genitive, tag::PastParticiple>; }))
        SetCode(e, i - 2, code::Verb);
    // A verb in its dictionary form after a consumed slot and a blank: "to" + the verb.
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && base_form() && e.Tense == 0 &&
        e.PluralFlag == 0 && e.PendingWord.empty() && holds([&] { return Tgt(e, i - 1) == " "; })) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // A verb after a mark that its number asks to change.
    if (i > 2 && e.WordClass == cls::Verb && e.PluralFlag > 0 && e.PendingWord.empty() &&
        holds([&] { return Tgt(e, i - 1) != " "; })) {
        Make_Plural_Form(e);
        return Emit(e, code::Verb);
    }
    // A genitive after a sentence's opening adjective.
    if (e.ClassCodes == code::Adjective && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return G(e, i - 2) == 0; })) {
        Fix_Target_Case_And_Number(e);
        return EmitTagged(e, code::Noun, tag::Genitive);
    }
    // "olevaa" after a noun is skipped.
    if (e.WordClass < cls::Verb && Src(e, j + 2) == "olevaa") MoveOn(e, 2);
    // "mahdollisuus" + a verb in its dictionary form: "to" + the verb.
    if (base_form() && e.WordClass == cls::Verb && i > 2 && e.Tense == 0 &&
        holds([&] { return InWords<" mahdollisuus ">(Src(e, j - 2)); })) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_9
