// "X- ja Y": the second member Y is translated on its own and joined to X's slot with the Finnish
// " ja " between them (the final repairs write it " and "); the source position moves on to Y.
#include "core/engine.h"
#include "core/text.h"
#include "data/look_up.h"
#include "rules/fi_en/chain/stage_10/stage_10.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/inflection/finnish_inflection.h"
#include "rules/vocabulary.h"

#include <algorithm>
#include <string>

namespace ombrix::stage_10 {

using namespace fien_rules;

void Join_Words_With_Ja(Engine& e) {
    const int start = e.SourceIndex;
    const int slot = e.TargetIndex;
    const int second = start + 4;
    e.LookupKey = LCase(Src(e, second));
    // Nothing after "ja" (the sentence ends there): no look-up, nothing joined.
    if (e.LookupKey.empty()) return;
    // Y is translated as the word it is: the look-up and the analysis (down to the compound
    // splitter, which takes the typed word at the source position) stand on Y, not on X.
    e.SourceIndex = second;
    int cut = 0;
    std::string ending;
    Look_Up_Word(e, cut, ending);
    if (e.WordFound == 0) Analyse_Finnish_Inflection_1(e);
    // Words after Y that the analysis took with it.
    const int taken = std::max(e.SourceIndex - second, 0);
    e.SourceIndex = start;
    if (!(e.WordFound > 0)) return;
    int& i = e.TargetIndex;
    if (PositionOf(e.TargetWords.get(i), ' ') > 0 && e.WordClass == cls::Other) Detach_Leading_Preposition(e);
    // Y's English stands in the slot the translation left (the next one; the compound splitter
    // writes the next word slot), and joins X's slot with Y's genitive mark.
    const int y = i;
    if (y > slot) {
        i = slot;
        SetTgt(e, i, e.TargetWords.get(i) + " ja " + e.TargetWords.get(y));
        SetG(e, i, e.GenitiveMarks.get(y));
    }
    MoveOn(e, 4 + taken);
}

} // namespace ombrix::stage_10
