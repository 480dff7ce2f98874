// A listed first name followed by a capitalised word ("Liisa Virtanen"): the name's gender gives
// `Possessive`, and the next word is looked up. A surname that stays as typed, or a word that the
// analysis gives a preposition for, joins the name's slot and is consumed; a plural word after a
// plural subject, and any other find, are given back to be translated on their own; before a
// genitive or a word of class 4 the name is closed with a comma.
#include "core/engine.h"
#include "core/text.h"
#include "data/look_up.h"
#include "rules/common/word_stage/first_name_lists.h"
#include "rules/fi_en/chain/block_b/block_b.h"
#include "rules/fi_en/chain/block_b/state.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/inflection/finnish_inflection.h"
#include "rules/vocabulary.h"

#include <string>

namespace ombrix {

namespace {

using namespace fien_rules;

/// The next word's translation in slot n joins the name's slot n - 1; the next word is consumed.
void JoinBehindName(Engine& e, int n, int j) {
    Fix_Target_Case_And_Number(e);
    AssignW(e, n - 1, [&] { return Tgt(e, n - 1) + " " + Tgt(e, n); });
    e.TargetIndex = n - 1;
    e.SourceIndex = j;
    MoveOn(e, 2);
}

} // namespace

void Choose_Possessive_By_Name(Engine& e, int& Fired) {
    const int i = e.TargetIndex;
    const int j = e.SourceIndex;
    // Only a name followed, after a plain blank, by a word with a capital letter.
    if (Src(e, j + 1) != " ") return;
    if (BeginsLower(Src(e, j + 2))) return;
    // The name's slot already holds more than one word.
    const int several = PositionOf(e.TargetWords.get(i), ' ') > 0 && BlockB(e).FirstNameFound > 0 ? 1 : 0;
    const std::string name = LCase(Src(e, j));
    if (InFemaleFirstNames(e, name)) {
        e.Possessive = "her";
        BlockB(e).FirstNameFound = 1;
    }
    if (InMaleFirstNames(e, name)) {
        e.Possessive = "his";
        BlockB(e).FirstNameFound = 1;
    }
    if (BlockB(e).FirstNameFound <= 0) return;

    // The next word: the dictionary first, then the inflection analysis.
    int cut = 0;
    std::string ending;
    e.LookupKey = LCase(Src(e, j + 2));
    Look_Up_Word(e, cut, ending);
    if (e.WordFound == 0) {
        e.LookupKey = LCase(Src(e, j + 2));
        Analyse_Finnish_Inflection_1(e);
    }
    const int n = e.TargetIndex;
    const bool found = e.WordFound > 0;

    // A preposition from the analysis, the name as typed in its slot: one slot.
    if (holds([&] { return !e.PendingWord.empty() & found & (Tgt(e, n - 1) == Src(e, j)); })) {
        JoinBehindName(e, n, j);
        Fired = 1;
        return;
    }
    // A plural word after a plural subject is a word of its own: the look-up is undone.
    if (found && e.WordClass < cls::Verb && e.PluralFlag > 0 && e.SubjectPlural > 0) {
        e.WordFound = 0;
        SetG(e, n, 0);
        e.TargetIndex = n - 1;
        e.PendingWord.clear();
        Fired = 1;
        return;
    }
    // Before a word of class 4 or a genitive: a comma after the name, unless it is one word.
    if (holds([&] {
            return ((e.WordClass == cls::Unnamed) & found) | ((G(e, n) > 0) & found & (several == 0));
        })) {
        if (!holds([&] { return PositionOf(Tgt(e, n - 1), ' ') == 0; })) {
            e.TargetIndex = n - 1;
            e.WordClass = cls::Noun;
            SetG(e, n - 1, 0);
            SetSrc(e, j + 1, ", ");
            return;
        }
    }
    // A word whose translation is the word itself (a surname): one slot.
    e.LookupKey = LCase(Src(e, j + 2));
    if (holds([&] { return Tgt(e, n) == e.LookupKey; }) && e.WordFound > 0) {
        JoinBehindName(e, n, j);
        Fired = 1;
        return;
    }
    // Any other find is given back.
    if (e.WordFound > 0) {
        e.TargetIndex = n - 1;
        e.WordFound = 0;
        e.LookupKey = name;
        Fired = 1;
    }
}

} // namespace ombrix
