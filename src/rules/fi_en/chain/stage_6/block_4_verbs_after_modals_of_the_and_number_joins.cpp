// Fourth block: word senses keyed on the genitive or number before them ("giant", "vote"), verbs
// after a modal and in their dictionary form, a genitive before its noun as an "of the" phrase,
// plural and genitive marks from the neighbours, "there is no", nouns joined with the word before
// them, and a number word joined to the figure before it.
#include "rules/fi_en/chain/stage_6/stage_6.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_6 {

using namespace std::literals;
using namespace fien_rules;

Flow Verbs_After_Modals_Of_The_And_Number_Joins(Engine& e, Locals&) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&](int k) -> const std::string& { return Tgt(e, k); };
    const auto s = [&](int k) -> const std::string& { return Src(e, k); };
    const auto g = [&](int k) { return G(e, k); };
    const auto tag = [&](int k) { return Tag(e, k); };

    // "jättiläinen" read as "left" after a genitive is "giant".
    if (w(i) == "left" && i > 2 && holds([&] { return g(i - 2) > 0; })) {
        SetTgt(e, i, "giant");
        e.WordClass = cls::Noun;
        e.Tense = 0;
    }
    // "ääni" after a number is a "vote".
    if (i > 2 && InWords<" sound noise voice ">(w(i)) && FirstChars(s(j), 3) == "\xE4\xE4n"sv &&
        holds([&] { return (Val(s(j - 2)) > 0) | IsNumberWord(e, w(i - 2)); })) {
        SetTgt(e, i, "vote");
        e.PluralFlag = 1;
        e.LookupClass = 1;
        e.CurrentEntryKey = "\xE4\xE4ni";
    }
    // A verb after a modal keeps its dictionary form.
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty()) {
        if (holds([&] { return w(i - 2) == "does not consider"; })) {
            SetTgt(e, i - 2, "should not");
            return Emit(e, code::Verb);
        }
        if (holds([&] { return EndsWith(w(i - 2), "could"); })) return Emit(e, code::Verb);
        if (holds([&] { return EndsWith(w(i - 2), "would"); })) return Emit(e, code::Verb);
        if (holds([&] { return EndsWith(w(i - 2), "should"); })) return Emit(e, code::Verb);
        // A question's modal before its subject ("can you", "could I").
        if (holds([&] { return ModalBeforeSubject(w(i - 2)); })) return Emit(e, code::Verb);
    }
    // A Finnish verb in its dictionary form: as it stands, in the third person, or with "to",
    // "could" as its neighbours ask.
    if (i > 2 && !HasCode(e, code::Negation) && e.WordClass == cls::Verb && s(j) == e.CurrentEntryKey &&
        e.Tense == 0 && e.PendingWord.empty() && e.PluralFlag == 0 && InfinitiveSpelling(s(j))) {
        if (LastCodeIs(e, code::Consumed) && e.PreviousWordClass < cls::Verb && e.SubjectPlural > 0)
            return Emit(e, code::Verb);
        if (LastCodeIs(e, code::Consumed) && e.PreviousWordClass < cls::Verb && e.SubjectPlural == 0) {
            e.PluralFlag = 1;
            Make_Plural_Form(e);
            return Emit(e, code::Verb);
        }
        if (LastCodeIs(e, code::Auxiliary)) {
            SetTgt(e, i, "to " + w(i));
            return Emit(e, code::Verb);
        }
        if (holds([&] { return w(i - 1) != " "; })) return Emit(e, code::Verb);
        if (holds([&] { return s(j - 2) == "saattaa"; })) {
            SetTgt(e, i - 2, "could");
            return Emit(e, code::Verb);
        }
        if (holds([&] { return s(j - 2) == "tulisi"; })) {
            SetTgt(e, i, "to " + w(i));
            return Emit(e, code::Verb);
        }
        if (e.Tense == 0 && e.PreviousWordClass == cls::Verb && e.PreviousTense == 2) {
            SetTgt(e, i, "to " + w(i));
            return Emit(e, code::Verb);
        }
    }
    // A genitive before a noun after a consumed slot: "noun of the genitive".
    if (CodesEndIn(e, Seq<code::Consumed, code::Noun>) && e.WordClass < cls::Verb && g(i) == 0 &&
        e.PendingWord.empty() && i > 2 && holds([&] { return tag(i - 2) == tag::Genitive; })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 2, w(i) + " of the " + w(i - 2));
        i -= 2;
        SetCode(e, i, code::Consumed);
        ClearTag(e, i);
        SetG(e, i, 0);
        return Leave();
    }
    // A genitive adjective after "- " marks the word before it as a genitive.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && g(i) > 0 &&
        e.PendingWord.empty() && holds([&] { return s(j - 3) == "- "; })) {
        SetG(e, i - 2, 1);
        SetTag(e, i - 2, tag::Genitive);
    }
    // A noun after a numeral is plural.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g(i) == 0 && e.PendingWord.empty() &&
        holds([&] { return tag(i - 2) == tag::Numeral; }))
        e.PluralFlag = 1;
    // "is not" before a mark: "there is no" before the noun.
    if (LastCodeIs(e, code::Noun) && w(i) == "is not" && s(j + 1) != " " && i > 2) {
        SetTgt(e, i - 2, "there is no " + w(i - 2));
        i -= 2;
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A noun with the same pending word as the noun before it joins that noun.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        e.PendingWord == e.PreviousPendingWord && i > 2) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, w(i - 1));
        return Leave();
    }
    // A genitive after a capitalised genitive: one name phrase.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g(i) > 0 && i > 2 &&
        holds([&] { return BeginsUpper(w(i - 2)) & (g(i - 2) > 0); })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, w(i - 1));
        return Leave();
    }
    // A number word after a figure joins it; a pending word goes before the joined number.
    if (LastCodeIs(e, code::Adjective) && IsNumberWord(e, w(i)) && i > 2 &&
        holds([&] { return Val(w(i - 2)) > 0; })) {
        SetTgt(e, i - 2, w(i - 2) + w(i - 1) + w(i));
        i -= 2;
        SetG(e, i, g(i + 2));
        SetG(e, i + 2, 0);
        DropCodes(e);
        if (!e.PendingWord.empty()) {
            SetTgt(e, i, e.PendingWord + " " + w(i));
            SetTag(e, i, tag::Prepositional);
            return Emit(e, code::Adjective);
        }
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_6
