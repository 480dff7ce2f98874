// Dates with "päivänä"; a numeral joined with its adjective or plural noun, "-year-olds"; verb
// forms after a negation, a consumed slot or a past form; articles after "but", "if" and
// question words; his/her/its agreement; genitive, possessive and preposition phrases joined into
// one slot ("the X of his Y", "X of the Y", "X's Y"); single word corrections.
#include "core/engine.h"
#include "core/text.h"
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

/// A possessive of the current slot or the pending word made to agree with `Possessive`.
struct PossessiveAgreement {
    bool in_pending;         ///< the pending word ends in `find`; else the slot holds it
    std::string_view wanted; ///< `Possessive` the rule acts for
    std::string_view find;
    std::string_view replacement;
};
constexpr PossessiveAgreement kPossessiveAgreements[] = {
    {false, "her", " his ", " her "},
    {true, "his", " her", " his"},
    {true, "her", " his", " her"},
};

} // namespace

Flow Dates_Numerals_And_Of_Phrases(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };

    // A verb in its dictionary form after a negation verb.
    if (LastCodeIs(e, code::Negation) && e.CurrentSourceWord == e.CurrentEntryKey && e.WordClass == cls::Verb)
        return Emit(e, code::Verb);
    // A noun after "by ...ing": the -ing word is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty() &&
        e.PreviousPendingWord == "by" && holds([&] { return EndsWith(prev(), "ing"); }))
        SetCode(e, i - 2, code::Consumed);
    // A verb in its dictionary form after a consumed slot: an infinitive.
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && e.CurrentEntryKey == Src(e, j) &&
        e.Tense == 0 && e.PendingWord.empty() && e.PluralFlag == 0) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // A month or weekday, a day number and "päivänä": "on the 5th of May"; both words consumed.
    WriteDayOfMonth(e);
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty() && e.IngFlag == 0 &&
        e.HeldPhrase.empty() && holds([&] { return prev() == "only"; }))
        SetTgt(e, i - 2, "just");
    // A noun with a pending word after a possessive phrase: the pending word opens the phrase.
    if (i > 2 && e.WordClass < cls::Verb && !e.PendingWord.empty() && !LastCodeIs(e, code::Consumed)) {
        if (holds([&] { return PositionOf(prev(), ' ') > 0; }))
            assign(e.PreviousPendingWord, [&] { return Left(prev(), PositionOf(prev(), ' ') - 1); });
        if (!e.PreviousPendingWord.empty() && InWords<kPossessivePronouns>(e.PreviousPendingWord)) {
            Fix_Target_Case_And_Number(e);
            TakeIntoSlot(e, i - 2, e.PendingWord + " " + prev() + Tgt(e, i - 1) + w());
            return Leave();
        }
    }
    // An adjective after a numeral: one slot.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && e.PendingWord.empty() &&
        g() == 0 && i > 2 && holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        JoinWithSeparator(e);
        return Leave();
    }
    // A genitive noun after a genitive adjective of one word: the adjective takes its article.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() > 0 &&
        holds([&] { return (PositionOf(prev(), ' ') == 0) & (G(e, i - 2) > 0); })) {
        std::string word;
        if (assign(word, [&] { return prev(); })) {
            Choose_Article_For_Word(e, word, v.ArticleText);
            SetTgt(e, i - 2, v.ArticleText + " " + word);
        }
    }
    // A verb after a noun: its past form when it is past.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.PendingWord.empty() && g() == 0 &&
        e.Tense < 2 && e.IngFlag == 0 && e.PluralFlag == 0) {
        if (e.Tense > 0) {
            Make_Past_Form(e);
            SetTag(e, i, tag::SimplePast);
        }
        return Emit(e, code::Verb);
    }
    // "-misessa" after a genitive: "in the" + the genitive phrase.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord == "in" &&
        InWords<" misessa misess\xE4 ">(LastChars(Src(e, j), 7)) && i > 2 &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        TakeIntoSlot(e, i - 2, "in the " + prev() + Tgt(e, i - 1) + w());
        SetTag(e, i, tag::Prepositional);
        SetG(e, i, 0);
        return Leave();
    }
    // A noun after a numeral: one slot with the noun's plural, a noun's code.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        i > 2 && holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        e.PluralFlag = 1;
        Make_Plural_Form(e);
        JoinWithSeparator(e);
        ClearTag(e, i);
        SetCode(e, i, code::Noun);
        return Leave();
    }
    for (const PossessiveAgreement& a : kPossessiveAgreements) {
        if (e.Possessive != a.wanted) continue;
        if (a.in_pending && EndsWith(e.PendingWord, a.find))
            e.PendingWord = ReplaceWords(e.PendingWord, a.find, a.replacement);
        if (!a.in_pending && InStr(w(), a.find) > 0) set(ReplaceWords(w(), a.find, a.replacement));
    }
    // "in ..." after "on ..." of a word in -na/-nä: a preposition phrase.
    if (e.WordClass == cls::Other && i > 2 && StartsWith(w(), "in ") && holds([&] {
            return StartsWith(prev(), "on ") & InWords<" na n\xE4 ">(LastChars(Src(e, j - 2), 2));
        })) {
        SetTag(e, i, tag::Prepositional);
        return Emit(e, code::Noun);
    }
    // A noun after "but" or "if" takes its article.
    if (i > 2 && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 && e.PluralFlag == 0 &&
        BeginsLower(Src(e, j)) && holds([&] { return InWords<" but if ">(prev()); })) {
        std::string word = w();
        Choose_Article_For_Word(e, word, v.ArticleText);
        set(v.ArticleText + " " + word);
        return Emit(e, code::Noun);
    }
    // A past form before a genitive with a pending word: the past form's tag goes.
    if (i > 4 && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        holds([&] { return TagPair(e, i - 4) == Seq<tag::SimplePast, tag::Genitive>; }))
        SetTagPair(e, i - 4, Seq<tag::None, tag::Genitive>);
    // A verb after a past form: an infinitive.
    if (i > 2 && e.WordClass == cls::Verb && e.PendingWord.empty() && e.Tense == 0 && e.HeldPhrase.empty() &&
        holds([&] { return Tag(e, i - 2) == tag::SimplePast; })) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    if (EndsWith(e.PendingWord, " its") && e.Possessive != "its")
        e.PendingWord = ReplaceWords(e.PendingWord, " its", " " + e.Possessive);
    // Single word corrections.
    if (w() == "parents") {
        set("parent");
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    if (w() == "depends on" && StartsWith(Src(e, j + 4), "lip")) {
        set("hang");
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
    }
    if (w() == "destroyed" && Src(e, j) == "tuhosi") {
        set("destroy");
        e.WordClass = cls::Verb;
        e.Tense = 1;
    }
    if (InStr(w(), " resident ") > 0) set(Replace(w(), " resident ", " "));
    if (w() == "may" && StartsWith(Src(e, j), "t")) set("May");
    if (LastCodeIs(e, code::Verb) && w() == "years") set("for years");
    // A capitalised noun after the possessor's own pending pronoun: the pending word first.
    if (LastCodeIs(e, code::Noun) && e.Possessive == e.PreviousPendingWord && BeginsUpper(Src(e, j)) &&
        !e.PendingWord.empty()) {
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + " " + w());
        return Emit(e, code::Noun);
    }
    // "for" after a translative "to be ...": "to be".
    if (e.PendingWord == "for" && i > 2 &&
        holds([&] { return StartsWith(prev(), "to be ") & EndsWith(Src(e, j - 2), "ksi"); })) {
        e.PendingWord = "to be";
        SetCode(e, i - 2, code::Noun);
    }
    // A verb in the form its number asks for.
    if (e.WordClass == cls::Verb && e.PluralFlag > 0 && e.PendingWord.empty() && e.HeldPhrase.empty()) {
        Make_Plural_Form(e);
        return Emit(e, code::Verb);
    }
    // A Finnish verb ending in a long vowel: the third person.
    if (i > 2 && e.WordClass == cls::Verb && e.PendingWord.empty() && e.Tense == 0 &&
        InWords<" aa ee ii oo uu \xE4\xE4 \xF6\xF6 yy ">(LastChars(e.CurrentSourceWord, 2))) {
        e.PluralFlag = 1;
        Make_Plural_Form(e);
        return Emit(e, code::Verb);
    }
    // A noun after a question word: " the " before it, or a blank before a capital.
    if (i > 2 && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return InWordsLower<" what where when why how  ">(prev()); })) {
        if (e.PluralFlag > 0) Make_Plural_Form(e);
        set((BeginsUpper(Src(e, j)) ? " " : " the ") + w());
        return Emit(e, code::Noun);
    }
    // A noun after a capitalised word whose separator carries a genitive mark: "X's Y".
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 && i > 2 &&
        holds([&] { return (G(e, i - 1) > 0) & BeginsUpper(Src(e, j - 2)); })) {
        Fix_Target_Case_And_Number(e);
        TakeIntoSlot(e, i - 2, prev() + "'s " + w());
        SetG(e, i, 0);
        SetCode(e, i, code::Consumed);
        SetTag(e, i, " ");
        return Leave();
    }
    if (i > 2 && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return EndsWith(prev(), " persons"); }))
        AssignW(e, i - 2, [&] { return ReplaceWords(prev(), " persons", ""); });
    // A title noun before a capitalised word: a name.
    if (IsTitleNoun(e, LCase(Src(e, j))) && BeginsUpper(Src(e, j + 2)) && Src(e, j + 1) == " ")
        Handle_Proper_Name(e);
    // A noun after an adjective and a mark: the adjective is consumed.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return Tgt(e, i - 1) != " "; }))
        SetCode(e, i - 2, code::Consumed);
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        holds([&] { return G(e, i - 2) > 0; }))
        SetTag(e, i - 2, tag::Genitive);
    // A capitalised noun after a verb and a lower-case genitive: the genitive is consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        BeginsUpper(Src(e, j)) && holds([&] { return BeginsLower(Src(e, j - 2)) & (G(e, i - 2) > 0); })) {
        SetCode(e, i - 2, code::Consumed);
        SetG(e, i - 2, 0);
    }
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && StartsWith(w(), "to have ") &&
        holds([&] { return G(e, i - 2) > 0; })) {
        SetCode(e, i - 2, code::Consumed);
        SetG(e, i - 2, 0);
    }
    // A numeral, "year" and "täyttäneiden": "N-year-olds"; the word before the numeral is
    // consumed.
    if (LastCodeIs(e, code::Adjective) && w() == "year" && Src(e, j + 2) == "t\xE4ytt\xE4neiden" && i > 2 &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        SetTgt(e, i - 2, prev() + "-year-olds");
        MoveOn(e, 2);
        i -= 2;
        SetCode(e, i - 2, code::Consumed);
        return Leave();
    }
    // A noun after a noun with a pending possessive or preposition: the noun first, a comma
    // after it.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        !e.PreviousPendingWord.empty() && i > 2) {
        if (InWords<kPossessivePronouns>(e.PreviousPendingWord)) {
            Fix_Target_Case_And_Number(e);
            TakeIntoSlot(e, i - 2, "the " + w() + " of " + prev());
            CommaAfterWord(e);
            return Leave();
        }
        if (IsCasePreposition(e, e.PreviousPendingWord) &&
            holds([&] { return Tag(e, i - 2) == tag::Prepositional; })) {
            Fix_Target_Case_And_Number(e);
            TakeIntoSlot(e, i - 2, w() + " " + prev());
            CommaAfterWord(e);
            return Leave();
        }
    }
    // A noun after a genitive: "noun of the genitive" (" of " by a capital), a comma after it.
    if (LastCodeIs(e, code::Noun) && i > 3 && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        e.PreviousPendingWord.empty()) {
        v.JoinText =
            holds([&] { return BeginsUpper(Src(e, j)) | BeginsUpper(Src(e, j - 2)); }) ? " of " : " of the ";
        if (holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
            Fix_Target_Case_And_Number(e);
            TakeIntoSlot(e, i - 2, w() + v.JoinText + prev());
            CommaAfterWord(e);
            SetG(e, i, 0);
            ClearTag(e, i);
            return Leave();
        }
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_9
