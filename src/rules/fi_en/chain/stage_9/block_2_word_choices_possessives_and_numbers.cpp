// Word choices fixed from the English word and the Finnish source word ("troop", "in the middle
// of", "expect", "amount of", "court"); genitive marks and the possessive chosen from first names;
// pending prepositions put before a noun; past, plural and infinitive verb forms; is/are and
// has/have by the subject's number; "000" joined to its number, "up ... percent", decades.
#include "core/engine.h"
#include "core/text.h"
#include "rules/common/word_stage/first_name_lists.h"
#include "rules/common/word_stage/translate_word_names.h"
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

Flow Word_Choices_Possessives_And_Numbers(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto base_form = [&] { return Src(e, j) == e.CurrentEntryKey; };

    // A class-4 word after "yesterday": a genitive noun.
    if (i > 2 && e.WordClass == cls::Unnamed && holds([&] { return prev() == "yesterday"; })) {
        EmitCode(e, code::Noun);
        SetG(e, i, 1);
        SetTag(e, i, tag::Genitive);
        return Flow::Leave;
    }
    // A noun in its base form after a verb takes its article.
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && base_form() && g() == 0 &&
        e.PendingWord.empty() && e.PreviousTense < 2) {
        Choose_Article_For_Slot(e, e.TargetIndex, v.ArticleText);
        set(v.ArticleText + " " + w());
        return Emit(e, code::Noun);
    }
    // A genitive adjective after a genitive noun.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && g() > 0 &&
        holds([&] { return G(e, i - 2) > 0; }))
        return EmitTagged(e, code::Adjective, tag::Genitive);
    if (LastCodeIs(e, code::Noun) && w() == "on the ride" && holds([&] { return G(e, i - 2) > 0; })) {
        set("riding on");
        e.WordClass = cls::Phrase;
    }
    // "his" before "to have ...": "him".
    if (LastCodeIs(e, code::Possessive) && StartsWith(w(), "to have ") &&
        holds([&] { return prev() == "his"; }))
        SetTgt(e, i - 2, "him");
    // "group" after a capitalised word: "troop".
    if (w() == "group" && i > 3 && e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty() &&
        holds([&] { return BeginsUpper(Src(e, j - 2)); }))
        set("troop");
    if (w() == "space" && i > 2 && e.WordClass < cls::Verb && e.PendingWord == "from" &&
        holds([&] { return BeginsUpper(Src(e, j - 2)); }))
        set("condition");
    // The surname that is also the verb "bite" stays the name.
    if (w() == "bite" && Src(e, j) == word_stage::kVerbSurname) {
        set(Src(e, j));
        e.WordClass = cls::ProperNoun;
    }
    // A perfect of a verb in -eet after "are": "have".
    if (EndsWith(e.CurrentSourceWord, "eet") && e.Tense == 2 && e.WordClass == cls::Verb && i > 2 &&
        holds([&] { return prev() == "are"; }))
        SetTgt(e, i - 2, "have");
    if (i > 2 && e.PreviousWordClass < cls::Noun && e.SubjectPlural == 0 && StartsWith(w(), "have "))
        set(ReplaceWords(w(), "have ", "has "));
    // A number written with a blank before its last three digits: "10" "000" is "10000".
    if (w() == "000" && i > 2 && holds([&] { return Val(Src(e, j - 2)) > 0; })) {
        JoinIntoPrevious(e, "");
        return Leave();
    }
    if (StartsWith(w(), "is ") && e.SubjectPlural > 0) set(ReplaceWords(w(), "is ", "are "));
    if (w() == "between" && Src(e, j) == "kesken" && e.PreviousWordClass == cls::Verb && i > 2)
        set("in the middle of");
    if (w() == "deliberates") {
        set("deliberate");
        e.PluralFlag = 1;
        e.WordClass = cls::Verb;
    }
    if (w() == "managing" && Src(e, j) == "ehtiv\xE4t") {
        set("manage");
        e.Tense = 1;
        e.WordClass = cls::Verb;
    }
    if (w() == "to it" && Src(e, j + 1) != " ") set("to");
    // A comma after the word: the sentence's auxiliary is consumed.
    if (const int p = FirstCode(e, code::Auxiliary); p > 0 && Src(e, j + 1) == ", ")
        SetCode(e, p, code::Consumed);
    // An adverbial of several words is complete.
    if (e.WordClass == cls::Adverbial && PositionOf(w(), ' ') > 0) return Emit(e, code::Consumed);
    if (e.WordClass == cls::Unnamed) {
        e.WordClass = cls::ProperNoun;
        SetG(e, i, 1);
    }
    if (e.Possessive == "their" && e.WordClass < cls::Verb && base_form()) e.Possessive = "his";
    // A capitalised word: a capital in English too; before another capitalised word, a name.
    if (BeginsUpper(Src(e, j)) && Src(e, j + 1) == " " && e.WordClass < cls::Verb) {
        RaiseFirst(e, i);
        if (BeginsUpper(Src(e, j + 2))) Handle_Proper_Name(e);
    }
    // A noun, a verb and a noun with a pending word: the genitive before the verb is consumed.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Noun>) && e.WordClass < cls::Verb &&
        !e.PendingWord.empty() && holds([&] { return G(e, i - 2) > 0; })) {
        SetCode(e, i - 2, code::Consumed);
        SetG(e, i - 2, 0);
        ClearTag(e, i - 2);
    }
    // A first name decides the possessive; a name on both lists leaves "her".
    if (IsMaleFirstName(e, w())) e.Possessive = "his";
    if (IsFemaleFirstName(e, w())) e.Possessive = "her";
    // An adjective after an auxiliary.
    if (LastCodeIs(e, code::Auxiliary) && e.WordClass == cls::Adjective && g() == 0 && e.PendingWord.empty())
        return Emit(e, code::Adjective);
    // A verb in its base form after an adjective and a blank: "to" + the verb.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty() &&
        e.CurrentSourceWord == e.CurrentEntryKey && holds([&] { return Tgt(e, i - 1) == " "; })) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb &&
        holds([&] { return (prev() == "very") & (Src(e, j - 2) == "kovin"); }))
        SetTgt(e, i - 2, "hardest");
    // A genitive before a noun and a postposition: the genitive is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        Src(e, j + 1) == " " && IsPostposition(e, Src(e, j + 2)) && holds([&] { return G(e, i - 2) > 0; }))
        SetCode(e, i - 2, code::Consumed);
    // "other ..." then "more": "more than other ...".
    if (LastCodeIs(e, code::Noun) && w() == "more" && i > 2 &&
        holds([&] { return StartsWith(prev(), "other "); })) {
        TakeIntoSlot(e, i - 2, "more than " + prev());
        return Leave();
    }
    // The same pending preposition as the previous word's, with another case ending: the noun
    // opens a phrase of its own.
    if (LastCodeIs(e, code::Noun) && !e.PreviousPendingWord.empty() && e.WordClass < cls::Verb &&
        e.PreviousPendingWord == e.PendingWord) {
        std::string before, own;
        assign(before, [&] { return Mid(Src(e, j - 2), Len(Src(e, j - 2)) - 1, 1); });
        assign(own, [&] { return Mid(Src(e, j), Len(Src(e, j)) - 1, 1); });
        if (before != own) {
            Fix_Target_Case_And_Number(e);
            set(e.PendingWord + " the " + w());
            return EmitTagged(e, code::Noun, tag::Prepositional);
        }
    }
    // The essive of a day: "on", not "as".
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PendingWord == "as" &&
        EndsWith(Src(e, j), "p\xE4iv\xE4n\xE4")) {
        e.PendingWord = "on";
        AssignW(e, i - 2, [&] { return ReplaceWords(prev(), "as ", "on "); });
    }
    // A capitalised noun after a lower-case one, both with pending words: the preposition first.
    if (i > 2 && e.PreviousWordClass < cls::Verb && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        !e.PreviousPendingWord.empty() && BeginsUpper(Src(e, j)) &&
        holds([&] { return BeginsLower(Src(e, j - 2)); })) {
        Fix_Target_Case_And_Number(e);
        EmitTagged(e, code::Noun, tag::Prepositional);
        set(e.PendingWord + " " + w());
        return Flow::Leave;
    }
    // A previous word left with a Finnish possessive suffix is a possessor.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::ProperNoun && g() == 0 && e.PendingWord.empty() &&
        holds([&] { return InWords<" nsa ns\xE4 ">(LastChars(prev(), 3)); })) {
        SetG(e, i - 2, 1);
        SetTag(e, i - 2, tag::Genitive);
    }
    // A past verb with nothing held.
    if (e.WordClass == cls::Verb && e.Tense == 1 && e.PendingWord.empty() && e.HeldPhrase.empty()) {
        Make_Past_Form(e);
        return EmitTagged(e, code::Verb, tag::SimplePast);
    }
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb &&
        holds([&] { return LowerCaseIs(prev(), "right"); }))
        SetTgt(e, i - 2, "court");
    // A verb after a noun and a comma: the noun is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && holds([&] { return Tgt(e, i - 1) == ", "; }))
        SetCode(e, i - 2, code::Consumed);
    // A verb in its base form after a form of be: "to" + the verb.
    if (LastCodeIs(e, code::Auxiliary) && e.WordClass == cls::Verb && base_form() && e.Tense == 0 &&
        holds([&] { return InWordsLower<" is are am was were ">(prev()); })) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // A third-person plural verb in -vat/-vät is complete as it stands.
    if (e.WordClass == cls::Verb && InWords<" vat v\xE4t ">(LastChars(Src(e, j), 3)) && e.HeldPhrase.empty())
        return Emit(e, code::Verb);
    // A pending phrase after a possessive loses the possessive's own word.
    if (LastCodeIs(e, code::Possessive) && e.WordClass < cls::Verb && PositionOf(e.PendingWord, ' ') > 0)
        assign(e.PendingWord, [&] { return ReplaceWords(e.PendingWord, " " + prev(), ""); });
    if (Src(e, j) == "j\xE4ttiv\xE4t") {
        e.Possessive = "their";
        e.WordClass = cls::Verb;
    }
    // "still" before "to be ...": "to be even more ...".
    if (StartsWith(w(), "to be ") && i > 2 && holds([&] { return prev() == "still"; })) {
        set(ReplaceWords(w(), "to be ", "to be even more "));
        SetTgt(e, i - 2, "");
        set(ReplaceWords(w(), " more more ", " more "));
    }
    // A number, "per cent" and "nousussa": "up N percent"; "nousussa" is consumed.
    if (w() == "per cent" && i > 2 && Src(e, j + 2) == "nousussa" &&
        holds([&] { return StartsInDigit(prev()); })) {
        TakeIntoSlot(e, i - 2, "up " + prev() + " percent");
        MoveOn(e, 2);
        return Leave();
    }
    if (Src(e, j) == "kokoaa") {
        set("assemble");
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
    }
    // The target slot numbered as the sentence's last source token reads "pois": "carry away".
    if (w() == "carry" && Tgt(e, e.SourceLast) == "pois") {
        set("carry away");
        SetTgt(e, e.SourceLast, "");
    }
    if (w() == "in addition to" && i == 1) set("in addition");
    if (w() == "wait" && e.WordClass == cls::Verb && Val(Src(e, j + 2)) > 0) set("expect");
    if (w() == "amount" && Src(e, j) == "m\xE4\xE4r\xE4n" && e.PreviousWordClass < cls::Verb &&
        LastCodeIs(e, code::Noun)) {
        set("amount of");
        e.WordClass = cls::Phrase;
    }
    if (w() == "loads" && i == 1) set("load");
    if (w() == "on" && Src(e, j) == "on") {
        set("is");
        e.WordClass = cls::Auxiliary;
    }
    // A number in "s" (a decade, "1990s"): a genitive noun.
    if (EndsWith(w(), "s") && StartsInDigit(w())) return EmitTagged(e, code::Noun, tag::Genitive);
    // A verb that its number asks to change, after a capitalised noun.
    if (LastCodeIs(e, code::Noun) && i > 4 && e.WordClass == cls::Verb && e.PluralFlag > 0 &&
        e.PendingWord.empty() && holds([&] { return BeginsUpper(prev()); })) {
        Make_Plural_Form(e);
        return Emit(e, code::Verb);
    }
    // A possessor, an adjective and a noun: "adjective noun of the possessor".
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        g() == 0 && i > 4 && holds([&] { return TagPair(e, i - 4) == Seq<tag::Genitive, tag::None>; })) {
        JoinAsOfTheGenitive(e);
        EmitCode(e, code::Consumed);
        return Leave();
    }
    // Two "from" phrases: one, the first's "from" and article taken off.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && !e.PendingWord.empty() &&
        !e.PreviousPendingWord.empty() && i > 2 && StartsWith(e.PendingWord, "from ") &&
        holds([&] { return StartsWith(prev(), "from "); })) {
        SetTgt(e, i - 2, ReplaceWords(prev(), "from ", ""));
        int previous = i - 2;
        Strip_Leading_Article(e, previous);
        TakeIntoSlot(e, i - 2, e.PendingWord + " " + prev() + Tgt(e, i - 1) + w());
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_9
