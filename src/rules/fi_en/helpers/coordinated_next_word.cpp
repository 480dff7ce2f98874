// "X ja Y", "X tai Y": the later stages want both words in one slot, so that one article, one
// preposition and one agreement decision cover "X and Y". The word after the conjunction is
// looked up ahead and joined; the current word keeps its own state on every path after the
// look-up.
#include "core/engine.h"
#include "core/text.h"
#include "data/look_up.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/inflection/finnish_inflection.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace fien_rules;

namespace {

/// The current word's state, as it stood before the look-up ahead.
struct SavedWord {
    int TargetIndex;
    int WordClass;
    int PluralFlag;
    int GenitiveMark;
    std::string PendingWord;
    int Tense;

    static SavedWord Of(Engine& e) {
        return {e.TargetIndex, e.WordClass, e.PluralFlag, e.GenitiveMarks.get(e.TargetIndex),
                e.PendingWord, e.Tense};
    }
    void Restore(Engine& e) const {
        e.TargetIndex = TargetIndex;
        e.WordClass = WordClass;
        e.PluralFlag = PluralFlag;
        SetG(e, TargetIndex, GenitiveMark);
        e.PendingWord = PendingWord;
        e.Tense = Tense;
    }
};

} // namespace

void Join_Coordinated_Next_Word(Engine& e) {
    int& i = e.TargetIndex;
    const int j = e.SourceIndex;
    e.WordFound = 0;
    if (Src(e, j + 1) != " ") return;
    const std::string conjunction = Src(e, j + 2) == "ja" ? "and" : "or";
    const std::string next = Src(e, j + 4);
    if (next == "\xF6it\xE4") return;
    // Two numbers over the conjunction, already in their slots: "5 and 6" in the first one.
    if (CodesEndIn(e, Seq<code::Adjective, code::Consumed>) && i > 4) {
        if (Val(Tgt(e, i)) > 0 && Val(Tgt(e, i - 4)) > 0) {
            SetTgt(e, i - 4, Tgt(e, i - 4) + " " + Tgt(e, i - 2) + Tgt(e, i - 1) + Tgt(e, i));
            i -= 4;
            DropCodes(e, 2);
            return;
        }
    }
    // A name is not coordinated with a common word, nor a number with anything.
    if (i > 2) {
        if (BeginsLower(Src(e, j)) && BeginsUpper(next)) return;
        if (BeginsUpper(Src(e, j)) && BeginsLower(next)) return;
    }
    const SavedWord saved = SavedWord::Of(e);
    e.LookupKey = LCase(next);
    int cut = 0;
    std::string ending;
    Look_Up_Word(e, cut, ending);
    if (e.WordClass == cls::Unnamed && e.WordFound > 0) {
        e.WordClass = cls::ProperNoun;
        SetG(e, i, 1);
    }
    if (e.WordFound == 0) Analyse_Finnish_Inflection_1(e);
    // Found by neither: carried over as typed, as a name.
    if (e.WordFound == 0) {
        e.WordFound = 1;
        e.WordClass = cls::ProperNoun;
        i += 1;
        SetTgt(e, i, next);
    }
    // A verb, an adjective or another non-noun after the conjunction is not joined.
    if (e.WordClass > cls::ProperNoun && e.WordFound > 0) {
        e.WordFound = 1;
        saved.Restore(e);
        return;
    }
    std::string english = e.TargetWords.get(i);
    if (BeginsUpper(next)) Raise(english, 1);
    MoveOn(e, 4);
    SetTgt(e, saved.TargetIndex, e.TargetWords.get(saved.TargetIndex) + " " + conjunction + " " + english);
    saved.Restore(e);
}

} // namespace ombrix
