// The tail of the ninth stage: genitive and possessive phrases joined ("'s", "'", "a ... of",
// " than "), preposition phrases of several words put before their noun; verbs completed after
// modals and Finnish plural endings, "is not" after a negation; fixed phrases ("dependant on",
// "from here", "and not" before a final "ole", "how can"); names handed to the name handling.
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

/// A fixed English phrase that is complete as it stands: its code and tag.
struct CompletePhrase {
    std::string_view english;
    std::string_view code;
    std::string_view tag; ///< empty: none written
};
constexpr CompletePhrase kCompletePhrases[] = {
    {"from here", code::Adjective, tag::Prepositional},
    {"left without", code::Consumed, ""},
};

} // namespace

Flow Last_Genitive_And_Name_Rules(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto base_form = [&] { return e.CurrentEntryKey == Src(e, j); };

    // A listed first name before a capitalised word: a name.
    if (v.WorkNumber == 1 && Src(e, j + 1) == " " && BeginsUpper(Src(e, j + 2))) Handle_Proper_Name(e);
    // A previous slot that begins with the pending word: the word joins it.
    if (e.WordClass < cls::Verb && e.PreviousWordClass != cls::Verb && i > 2 && !e.PendingWord.empty()) {
        v.WorkNumber = Len(e.PendingWord) + 1;
        if (holds([&] { return LCase(Left(prev(), v.WorkNumber)) == e.PendingWord + " "; })) {
            Fix_Target_Case_And_Number(e);
            JoinWithSeparator(e);
            e.PendingWord.clear();
            SetCode(e, i, code::Noun);
            return Leave();
        }
    }
    // A verb in its dictionary form after could, would or should is complete.
    if (base_form() && e.WordClass == cls::Verb && i > 2 && InWordsLower<" could would should ">(prev()))
        return Emit(e, code::Verb);
    if (LastCodeIs(e, code::Possessive) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        holds([&] { return prev() == e.PendingWord; }))
        e.PendingWord.clear();
    // A perfect with "is" pending after a negation: "is not" + the participle; the negation's
    // slot is emptied. The word keeps a code of its own, so the codes stay aligned.
    if (LastCodeIs(e, code::Negation) && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord == "is") {
        Make_Past_Form(e);
        set("is not " + w());
        SetTgt(e, i - 2, "");
        SetCode(e, i - 2, code::Consumed);
        return Emit(e, stage_flow::ClosingCode(e.WordClass));
    }
    if (base_form() && e.WordClass == cls::Verb && i > 2 && prev() == "could be") {
        e.Tense = 2;
        Make_Past_Form(e);
        return Emit(e, code::Verb);
    }
    // A verb in its dictionary form after a noun in -uus/-yys: "to" + the verb.
    if (base_form() && e.WordClass == cls::Verb && e.PreviousWordClass < cls::Verb && e.HeldPhrase.empty() &&
        e.PendingWord.empty() && e.Tense == 0 && i > 1 && Tgt(e, i - 1) == " " &&
        holds([&] { return InWords<" uus yys ">(LastChars(Src(e, j - 2), 3)); })) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // A genitive adjective after a genitive: one slot.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && g() > 0 &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        JoinWithSeparator(e);
        if (EndsWith(e.CurrentEntryKey, "inen")) SetCode(e, i, code::Noun);
        return Leave();
    }
    // A noun after a possessive with a pending word: joined to it; the word goes on.
    if (LastCodeIs(e, code::Possessive) && e.WordClass < cls::Verb && !e.PendingWord.empty() && i > 2) {
        Merge(e);
    }
    if (Len(e.HeldPhrase) < 4 && !e.HeldVerb.empty() && i > 2) {
        e.HeldPhrase = e.HeldVerb;
        e.HeldVerb.clear();
    }
    if (IsPostposition(e, Src(e, j))) e.WordClass = cls::Phrase;
    // A noun in its base form after a verb and "to ...": "the" + the noun.
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && base_form() &&
        holds([&] { return StartsWith(prev(), "to "); })) {
        set("the " + w());
        return Emit(e, code::Noun);
    }
    if (e.WordClass == cls::Other && InWords<" my you our their his her its ">(w()))
        e.WordClass = cls::Possessive;
    if (LastCodeIs(e, code::Possessive) && !e.PendingWord.empty() &&
        holds([&] { return InStr(e.PendingWord, " " + prev()) > 0; }))
        SetTgt(e, i - 2, "");
    if (LastCodeIs(e, code::Adjective) && e.PreviousPendingWord == "as" && e.WordClass == cls::Other)
        SetCode(e, i - 2, code::Consumed);
    if (w() == "can" && LowerCaseIs(Src(e, j), "saako")) e.HeldPhrase = "get";
    // A genitive noun after a genitive: one slot ("a couple of", "a ... of" for "the ...").
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        if (holds([&] { return prev() == "couple"; })) e.PluralFlag = 1;
        if (holds([&] { return StartsWith(prev(), "the "); }))
            AssignW(e, i - 2, [&] { return "a " + ReplaceWords(prev(), "the ", "") + " of"; });
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // A genitive after a noun and a verb, before a word with a case ending.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && g() > 0 &&
        InList(e.FinnishCaseEndings, LastChars(Src(e, j + 2), 3)) && e.PreviousTense < 2) {
        SetCode(e, i - 2, code::Consumed);
        Fix_Target_Case_And_Number(e);
        SetTag(e, i, tag::Genitive);
        return Emit(e, code::Noun);
    }
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && e.Tense == 0 && e.PluralFlag == 0 &&
        e.PendingWord.empty() && InWords<" vat v\xE4t ">(LastChars(Src(e, j), 3)))
        return Emit(e, code::Verb);
    if (e.Possessive == "his" && InStr(w(), " her ") > 0) set(Replace(w(), " her ", " his "));
    // "kiinni muiden ...": "dependant on".
    if (w() == "closed" && Src(e, j) == "kiinni" && Src(e, j + 2) == "muiden") {
        set("dependant on");
        return Emit(e, code::Consumed);
    }
    for (const CompletePhrase& phrase : kCompletePhrases)
        if (w() == phrase.english) {
            EmitCode(e, phrase.code);
            if (!phrase.tag.empty()) SetTag(e, i, phrase.tag);
            return Flow::Leave;
        }
    if (CodesEndIn(e, Seq<code::Consumed, code::Noun>) && StartsWith(w(), "to have ") &&
        holds([&] { return G(e, i - 2) > 0; }))
        return Emit(e, code::Consumed);
    if (LastCodeIs(e, code::Consumed) && StartsWith(w(), "on ") && e.PreviousWordClass == cls::Phrase &&
        e.WordClass == cls::Other)
        return EmitTagged(e, code::Noun, tag::Prepositional);
    // A verb in its dictionary form after "... year old ...": its -ing form.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && base_form() &&
        holds([&] { return InStr(prev(), "year old ") > 0; })) {
        Make_Ing_Form(e);
        return Emit(e, code::Verb);
    }
    // An adjective after a comparative: "adjective than ..."; the word goes on.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective &&
        EndsWith(e.PreviousEntryKey, "mpi") && i > 2) {
        Strip_Leading_Article(e, e.TargetIndex);
        TakeIntoSlot(e, i - 2, w() + " than " + prev());
        DropCodes(e);
    }
    if (e.WordClass == cls::Phrase && i > 2 && Tgt(e, i - 1) != " ") e.WordClass = cls::Adverbial;
    // "can" in a question that opens with a question word: behind that word.
    if (w() == "can" && i > 2 && Src(e, e.SourceLast) == "?" &&
        InWords<" what where when why how ">(Tgt(e, 1))) {
        SetTgt(e, 1, Tgt(e, 1) + " can");
        i -= 2;
        return Leave();
    }
    // A capitalised word left untranslated, not a number: a name.
    if (BeginsUpper(Src(e, j)) && Val(w()) == 0 && LCase(Src(e, j)) == w()) Handle_Proper_Name(e);
    // A genitive in -misen after a noun: "X's" ("Xs" after a plural) and one slot.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 && EndsWith(Src(e, j), "misen")) {
        AssignW(e, i - 2, [&] { return prev() + (e.SubjectPlural == 0 ? "'s" : "s"); });
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        return Leave();
    }
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Unnamed && !e.PreviousPendingWord.empty()) {
        EmitTagged(e, code::Noun, tag::Genitive);
        SetG(e, i, 1);
        return Flow::Leave;
    }
    // A genitive after a noun with a pending word: that noun is consumed, a comma before.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PreviousPendingWord.empty() && g() > 0) {
        SetCode(e, i - 2, code::Consumed);
        SetTgt(e, i - 1, ", ");
    }
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && g() > 0 && e.HeldPhrase.empty()) {
        Fix_Target_Case_And_Number(e);
        return EmitTagged(e, code::Noun, tag::Genitive);
    }
    if (LastCodeIs(e, code::Noun) && w() == "near" && Src(e, j) == "l\xE4hell\xE4" &&
        holds([&] { return G(e, i - 2) == 0; }))
        e.WordClass = cls::Adjective;
    // "going" before "olevat": a perfect; "olevat" is consumed.
    if (LastCodeIs(e, code::Noun) && !e.PreviousPendingWord.empty() && w() == "going" &&
        Src(e, j + 2) == "olevat") {
        MoveOn(e, 2);
        e.WordClass = cls::Verb;
        e.Tense = 2;
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    }
    // A preposition phrase of several words before the noun it governs, with " the " unless a
    // capital; a blank after it becomes a comma when it opens the sentence.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Phrase && i > 2) {
        v.JoinText = holds([&] { return BeginsLower(prev()) && !OpensWithArticle(prev()); }) ? " the " : " ";
        TakeIntoSlot(e, i - 2, w() + v.JoinText + prev());
        SetCode(e, i, code::Consumed);
        ClearTag(e, i);
        CommaAfterOpeningPhrase(e);
        return Leave();
    }
    if (LastCodeIs(e, code::Noun) && !e.PreviousPendingWord.empty() && e.WordClass == cls::Verb &&
        holds([&] { return Src(e, j - 1) == ", "; }))
        SetTgt(e, i - 1, ", ");
    // "and not" before a final "ole": "ole" is dropped; the closing mark moves into the freed
    // separator slot, so the sentence keeps it.
    if (StartsWith(w(), "and not") && Src(e, e.SourceLast - 1) == "ole" && j < e.SourceLast - 2) {
        SetSrc(e, e.SourceLast - 1, "");
        SetSrc(e, e.SourceLast - 2, Src(e, e.SourceLast));
        e.SourceLast -= 2;
    }
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Phrase) SetCode(e, i - 2, code::Noun);
    if (w() == "towards" && e.PreviousPendingWord == "from") return Emit(e, code::Consumed);
    if (w() == "is not worth") return Emit(e, code::Consumed);
    // A genitive before a noun with no case ending: "X's Y" ("X' Y" after a plural); the
    // word goes on.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        IsCasePreposition(e, e.PendingWord) && i > 2 &&
        !InList(e.FinnishCaseEndings, LastChars(Src(e, j), 3)) && holds([&] { return G(e, i - 2) > 0; })) {
        v.JoinText = e.SubjectPlural > 0 ? "'" : "'s";
        TakeIntoSlot(e, i - 2, prev() + v.JoinText + " " + w());
        SetG(e, i, 0);
        ClearTag(e, i);
        DropCodes(e);
    }
    // A title noun opening the sentence: part of a name.
    if (i == 1 && e.PendingWord.empty() && g() == 0 && Src(e, j + 1) == " " && IsTitleNoun(e, w()))
        Handle_Proper_Name(e);
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return StartsWith(prev(), "to be ") & EndsWith(Src(e, j - 2), "n"); })) {
        AssignW(e, i - 2, [&] { return ReplaceWords(prev(), "to be ", ""); });
        SetG(e, i - 2, 1);
    }
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return StartsWith(prev(), "to have "); })) {
        SetTag(e, i, tag::Genitive);
        Fix_Target_Case_And_Number(e);
        return Emit(e, code::Noun);
    }
    // A word copied from the source before a capitalised word: a name.
    if (e.WordClass < cls::Verb && Src(e, j) == w() && Src(e, j + 1) == " " && BeginsUpper(Src(e, j + 2)))
        Handle_Proper_Name(e);
    // "päällä" after a genitive: "on" before it. Not at the sentence's first word.
    if (e.PreviousWordClass < cls::Verb && w() == "on" && Src(e, j) == "p\xE4\xE4ll\xE4" && i > 2 &&
        holds([&] { return G(e, i - 2) > 0; })) {
        TakeIntoSlot(e, i - 2, "on " + prev());
        SetCode(e, i, code::Consumed);
        SetG(e, i, 0);
        return Leave();
    }
    // An adjective in -va/-vä after a preposition phrase: a present participle.
    if (LastCodeIs(e, code::Noun) && g() == 0 && e.PendingWord.empty() && e.WordClass == cls::Adjective &&
        InWords<" va v\xE4 ">(LastChars(e.CurrentEntryKey, 2)) &&
        holds([&] { return Tag(e, i - 2) == tag::Prepositional; }))
        return EmitTagged(e, code::Adjective, tag::MovedPreposition);
    return Flow::GoOn;
}

} // namespace ombrix::stage_9
