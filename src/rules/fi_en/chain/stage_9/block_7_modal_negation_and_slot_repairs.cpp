// The verb group: "it has been", "is not" before a participle, an earlier negation folded into
// "can" and the modals, "does" for "do"; numbers ("well over 100", digits, the "Nu" tag
// repaired); pending and held words placed; words on a separator slot moved back onto a word
// slot; the entry key and the source slot reset from the look-up; first names decide the
// possessive and leave their mark for the last block.
#include "core/engine.h"
#include "core/text.h"
#include "rules/common/word_stage/first_name_lists.h"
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

/// t is an even slot: a separator's.
bool EvenSlot(const Engine& e) {
    return e.TargetIndex % 2 == 0;
}

/// "does not" ending slot k before a participle becomes "is not": the participle is complete.
Flow IsNotBeforeParticiple(Engine& e, int k) {
    SetTgt(e, k, ReplaceWords(Tgt(e, k), "does ", "is "));
    Make_Past_Form(e);
    return EmitTagged(e, code::Verb, tag::PastParticiple);
}

} // namespace

Flow Modal_Negation_And_Separator_Repairs(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };

    // The same pending preposition as the previous word's: the noun joins the previous slot.
    if (LastCodeIs(e, code::Noun) && !e.PendingWord.empty() && e.PreviousPendingWord == e.PendingWord &&
        e.WordClass < cls::Verb) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        return Leave();
    }
    // "it is" before a passive participle at a mark: "it has been".
    if (i > 2 && e.WordClass == cls::Verb && Src(e, j + 1) != " " && e.Tense == 3 && e.PendingWord.empty() &&
        g() == 0 && prev() == "it is") {
        Make_Past_Form(e);
        SetTgt(e, i - 2, "it has been");
        return Emit(e, code::Verb);
    }
    if (w() == "attack" && e.WordClass == cls::Verb && Src(e, j + 4) == "kimppuun") SetSrc(e, j + 4, "");
    if (w() == "loads" && i == 1) {
        set("load");
        e.WordClass = cls::Verb;
    }
    // "well over" and a number: one slot; the number is consumed.
    if (w() == "well over" && Val(Src(e, j + 2)) > 0) {
        set(w() + " " + Src(e, j + 2));
        MoveOn(e, 2);
        SetTag(e, i, tag::Numeral);
        return Emit(e, code::Adjective);
    }
    // A verb in -maan/-mään with "to" pending: the infinitive.
    if (InWords<" maan m\xE4\xE4n ">(LastChars(e.CurrentSourceWord, 4)) && e.PendingWord == "to" &&
        e.WordClass == cls::Verb) {
        set("to " + w());
        EmitCode(e, code::Verb);
        e.PendingWord.clear();
        return Flow::Leave;
    }
    // "does not" before a perfect or passive participle: "is not".
    if (i > 2 && e.WordClass == cls::Verb) {
        SetTgt(e, i - 2, Trim(prev()));
        if (EndsWith(prev(), "does not") && e.PendingWord == "is" && e.Tense > 1) {
            e.PendingWord.clear();
            return IsNotBeforeParticiple(e, i - 2);
        }
    }
    if (i > 2 && e.WordClass == cls::Verb && e.Tense > 1 && EndsWith(prev(), "does not") && e.Tense == 2 &&
        e.PendingWord.empty())
        return IsNotBeforeParticiple(e, i - 2);
    if (i > 4 && e.WordClass == cls::Verb && EndsWith(Tgt(e, i - 4), "does not") && e.PendingWord == "is" &&
        e.Tense > 1) {
        e.PendingWord.clear();
        return IsNotBeforeParticiple(e, i - 4);
    }
    // A numeral tag one character late on the previous slot: written on the slot.
    if (LastCodeIs(e, code::Adjective) && holds([&] { return Tag(e, i - 2) == " N"sv; }))
        SetTag(e, i - 2, tag::Numeral);
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::ProperNoun && IsNumberWord(e, w()))
        e.WordClass = cls::Adjective;
    if (LastCodeIs(e, code::Adjective) && w() == "place" && Src(e, j) == "luo" &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        set("create");
        e.WordClass = cls::Verb;
    }
    if (LastCodeIs(e, code::Noun) && Src(e, j) == "vastaa" && e.SubjectPlural == 0 &&
        e.PreviousPendingWord.empty()) {
        set("answers");
        e.WordClass = cls::Verb;
        EmitCode(e, code::Verb);
        e.PluralFlag = 1;
        return Flow::Leave;
    }
    // A genitive adjective after a noun.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && g() > 0) {
        Fix_Target_Case_And_Number(e);
        return Emit(e, code::Adjective);
    }
    if (w() == "made" && Src(e, j) == "tehdyt") {
        set("carried out");
        e.WordClass = cls::Verb;
        e.Tense = 2;
        EmitTagged(e, code::Verb, tag::PastParticiple);
        e.PluralFlag = 0;
        return Flow::Leave;
    }
    // A degree adverb before a word with a pending word: a genitive.
    if (i > 2 && !e.PendingWord.empty() && InWordsLower<" extremely completely ">(prev())) {
        SetG(e, i - 2, 1);
        SetTag(e, i - 2, tag::Genitive);
    }
    // "lisää" after a noun written as its headword: the verb "increases".
    if (i > 2 && e.WordClass == cls::Adjective && w() == "more" && e.PreviousWordClass < cls::Verb &&
        Src(e, j) == "lis\xE4\xE4" && holds([&] { return e.PreviousEntryKey == LCase(Src(e, j - 2)); })) {
        set("increases");
        e.WordClass = cls::Verb;
        return Emit(e, code::Verb);
    }
    // The object "sitä" before its verb: "verb it"; the word goes on.
    if (i > 2 && e.WordClass == cls::Verb && prev() == "it" &&
        holds([&] { return Src(e, j - 2) == "sit\xE4"; })) {
        TakeIntoSlot(e, i - 2, w() + " it");
        DropCodes(e);
    }
    // "olevat" before a plural noun gives no word.
    if (i > 2 && e.WordClass < cls::Verb && e.PluralFlag > 0 && g() == 0 && e.PendingWord.empty() &&
        prev() == "be" && holds([&] { return Src(e, j - 2) == "olevat"; })) {
        SetTgt(e, i - 2, "");
        SetCode(e, i - 2, code::Consumed);
    }
    // A class-4 word after a number word: one genitive slot.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Unnamed &&
        holds([&] { return IsNumberWord(e, prev()); })) {
        JoinWithSeparator(e);
        SetG(e, i, 1);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    if (w() == "on" && Src(e, j) == "on") {
        set("is");
        e.WordClass = cls::Auxiliary;
        return Emit(e, code::Auxiliary);
    }
    // A word that repeats its separator slot on an even slot: back onto the separator.
    if (i > 1 && Tgt(e, i - 1) == w() && EvenSlot(e)) i -= 1;
    if (LastCodeIs(e, code::Noun) && InStr(w(), " his") > 0 && e.SubjectPlural > 0) e.Possessive = "their";
    if (w() == "oligarch" && Src(e, j + 1) == " " && BeginsUpper(Src(e, j + 2))) Handle_Proper_Name(e);
    if (w() == "were" && e.PendingWord.empty()) e.WordClass = cls::Auxiliary;
    // The word "n" is blanked; it keeps a code of its own, so the codes stay aligned.
    if (w() == "n") {
        set(" ");
        return Emit(e, stage_flow::ClosingCode(e.WordClass));
    }
    if (w() == "he" && LowerCaseIs(Src(e, j), "he")) set("they");
    if (w() == "into" && LowerCaseIs(Src(e, j), "into")) {
        set("eagerness");
        e.WordClass = cls::ProperNoun;
    }
    if (w() == "is there brought") {
        set("would");
        e.WordClass = cls::Adverbial;
        e.HeldPhrase = "bring";
    }
    // An adjective phrase of several words.
    if (e.WordClass == cls::Adjective && PositionOf(w(), ' ') > 0 && g() == 0 && e.PendingWord.empty())
        return Emit(e, code::Adjective);
    if (e.HeldPhrase == "ice") e.HeldPhrase = "remain";
    // The sentence's negation folded into "can" and the modals; its slot is emptied.
    v.WorkNumber = FirstCode(e, code::Negation);
    if (w() == "can" && v.WorkNumber > 0) {
        set("cannot");
        SetTgt(e, v.WorkNumber, "");
        SetCode(e, v.WorkNumber, code::Consumed);
    }
    if (InWords<" could would should must will have ">(w()) && v.WorkNumber > 0) {
        set(w() + " not");
        SetTgt(e, v.WorkNumber, "");
        SetCode(e, v.WorkNumber, code::Consumed);
    }
    // A number in digits (or nothing): a numeral, on a word slot.
    if (StartsInDigit(w()) && EndsInDigit(w())) {
        if (EvenSlot(e)) i -= 1;
        return EmitTagged(e, code::Adjective, tag::Numeral);
    }
    if (i > 2 && e.WordClass < cls::Verb && BeginsUpper(Src(e, j))) RaiseFirst(e, i);
    if (i > 2 && e.WordClass == cls::Other && EndsWith(prev(), " does not"))
        SetTgt(e, i - 2, ReplaceWords(prev(), " does not", " not"));
    if (i > 2 && e.WordClass < cls::Verb && !e.PendingWord.empty() && EndsWith(prev(), "-old"))
        SetCode(e, i - 2, code::Consumed);
    // A word of one character, on a word slot.
    if (Len(w()) < 2) {
        if (EvenSlot(e)) i -= 1;
        return Emit(e, code::Adjective);
    }
    if (j == 1 && i == 2) i = 1;
    if (e.WordClass == cls::PluralGenitive) {
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
        SetG(e, i, 1);
    }
    // A genitive noun after a verb, before a mark, takes its article.
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && g() > 0 && Src(e, j + 1) != " ") {
        std::string word = w();
        Choose_Article_For_Word(e, word, v.ArticleText);
        set(v.ArticleText + " " + word);
    }
    // A word on a separator slot moves to the next slot, with a blank before it.
    if (EvenSlot(e)) {
        i += 1;
        SetTgt(e, i, Tgt(e, i - 1));
        SetTgt(e, i - 1, " ");
    }
    if (w() == "does" && Src(e, j) == "Tuliko") {
        set("did");
        e.HeldPhrase = "come";
    }
    if (i > 2 && e.WordClass < cls::Verb && e.PluralFlag == 0 && LowerCaseIs(prev(), "do"))
        SetTgt(e, i - 2, "does");
    // "extremely" before "to be ...": "to be extremely ...".
    if (LastCodeIs(e, code::Adjective) && StartsWith(w(), "to be ") && i > 2 &&
        holds([&] { return prev() == "extremely"; })) {
        set(ReplaceWords(w(), "to be ", ""));
        TakeIntoSlot(e, i - 2, "to be " + prev() + Tgt(e, i - 1) + w());
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A capitalised noun after a lower-case one with the same pending preposition.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PreviousPendingWord.empty() &&
        e.PreviousPendingWord == e.PendingWord && BeginsUpper(Src(e, j)) &&
        holds([&] { return BeginsLower(prev()); })) {
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + " " + w());
        return EmitTagged(e, code::Noun, tag::Prepositional);
    }
    // A held phrase after an adjective goes after the previous word, with a comma.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && !e.HeldPhrase.empty()) {
        AssignW(e, i - 2, [&] { return prev() + " " + e.HeldPhrase + ","; });
        e.HeldPhrase.clear();
        e.HeldVerb.clear();
    }
    // A word opening with the previous word's pending preposition: joined to it.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Other && !e.PreviousPendingWord.empty() &&
        PositionOf(w(), ' ') > 0 && StartsWith(w(), e.PreviousPendingWord + " ")) {
        Detach_Leading_Preposition(e);
        JoinWithSeparator(e);
        SetCode(e, i - 2, code::Noun);
        return Leave();
    }
    v.WorkNumber = e.WordClass == cls::Adjective || e.WordClass < cls::Verb ? 1 : 0;
    // A noun after a capitalised genitive: "preposition Name's noun".
    if (LastCodeIs(e, code::Noun) && v.WorkNumber == 1 && !e.PendingWord.empty() &&
        holds([&] { return BeginsUpper(prev()) & (G(e, i - 2) > 0); })) {
        if (e.PluralFlag > 0) Make_Plural_Form(e);
        TakeIntoSlot(e, i - 2, e.PendingWord + " " + prev() + "'s " + w());
        SetTag(e, i, tag::Prepositional);
        SetG(e, i, 0);
        return Leave();
    }
    // The entry key and the source slot as the look-up found and the user typed them.
    e.CurrentEntryKey = e.FoundHeadword;
    SetSrc(e, j, e.CurrentSourceWord);
    if (!e.HeldPhrase.empty() && !e.HeldVerb.empty()) e.HeldVerb.clear();
    // A numeral whose tag stands one character late: the tag moves onto its slot.
    if (e.WordClass == cls::Adjective && e.PendingWord.empty() && g() == 0 && Val(w()) > 0 &&
        Mid(e.WordTags, i, 3) == " Nu") {
        MidSet(e.WordTags, i, 3, "Nu ");
        return Emit(e, code::Adjective);
    }
    // A listed first name decides the possessive; the last block reads the mark.
    v.WorkNumber = 0;
    const std::string lower = LCase(w());
    if (InFemaleFirstNames(e, lower)) {
        v.WorkNumber = 1;
        e.Possessive = "her";
    }
    if (InMaleFirstNames(e, lower)) {
        v.WorkNumber = 1;
        e.Possessive = "his";
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_9
