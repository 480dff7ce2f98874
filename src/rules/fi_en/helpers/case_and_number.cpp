// Capitals and number of the current target word: the capitals follow the Finnish word as typed
// and two word lists (prepositions, month and weekday names); the number follows `PluralFlag`.
#include "core/do_events.h"
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace fien_rules;

namespace {

/// Raises the letter after every blank of `w`. `step` is where the next search starts after the
/// letter raised: the letter itself (every word gets its capital) or past it (a word after two
/// blanks in a row keeps its small letter).
void RaiseAfterBlanks(Engine& e, std::string& w, int step, bool yield) {
    int s = 1;
    int p = 0;
    do {
        p = InStr(s, w, " ");
        if (p > 0) {
            Raise(w, p + 1);
            s = p + step;
        }
        if (yield) DoEvents(e);
    } while (p > 0);
}

} // namespace

void Fix_Target_Case_And_Number(Engine& e) {
    DoEvents(e);
    const int i = e.TargetIndex;
    const int j = e.SourceIndex;
    std::string w;
    if (!assign(w, [&] { return Tgt(e, i); })) return;
    std::string source;
    assign(source, [&] { return Src(e, j); });
    const auto write = [&] { SetTgt(e, i, w); };

    // The head word: the text before the first blank; "xxx", in neither list, for one word.
    const int blank = PositionOf(w, ' ');
    const std::string head = blank > 0 ? Left(w, blank - 1) : "xxx";

    // (Nothing before the second test of the head changes it or the list.)
    const bool head_preposition = IsCasePreposition(e, head);
    // A preposition already pending heads the target: it is not put there twice.
    if (head_preposition && e.PendingWord == head) {
        e.PendingWord.clear();
        e.WordClass = cls::Other;
        return;
    }
    // A phrase headed by a preposition, a month or a weekday name, and those names alone. The
    // "to" of "to be ..." is no preposition here: the predicate takes the capital below.
    const bool to_be = LowerCaseIs(FirstChars(w, 6), "to be ");
    if ((head_preposition && !to_be) || IsMonthOrDayName(e, head) || IsMonthOrDayName(e, w)) {
        Raise(w, 1);
        return write();
    }
    // An abbreviation or a one-letter word in capitals ("EU"): every word of the phrase.
    if (Val(source) == 0 && CharUpper(source, 2) && blank > 0) {
        Raise(w, 1);
        RaiseAfterBlanks(e, w, 1, true);
        return write();
    }
    // Names, numbers and signs keep what they have.
    if (BeginsUpper(w)) return;
    // A source word without small letters: the whole target in capitals.
    if (UnchangedByUpperCase(source)) {
        w = UCase(w);
        return write();
    }
    // After a numeral the noun is plural. A sentence's first words have no numeral before them.
    if (i > 2 && LastCodeIs(e, code::Adjective) && holds([&] { return Tag(e, i - 2) == tag::Numeral; }))
        e.PluralFlag = 1;
    // A name of several words whose source is capitalised at both ends ("McDonald").
    const bool last_upper = CharUpper(source, Len(source));
    if (blank > 0 && CharUpper(source, 2) && e.WordClass < cls::Verb && last_upper) {
        Raise(w, 1);
        if (i != 1) RaiseAfterBlanks(e, w, 2, false);
        return write();
    }
    // "to be happy": the predicate gets the capital, not the infinitive marker.
    if (to_be) {
        Raise(w, 7);
        return write();
    }
    if (e.PluralFlag > 0) {
        Make_Plural_Form(e);
        w = e.TargetWords.get(i);
    }
    if (BeginsUpper(source)) Raise(w, 1);
    write();
}

} // namespace ombrix
