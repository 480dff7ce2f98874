// Stand-in until this subsystem is built: the least its callers rely on.
#include "rules/common/analysers_en.h"

#include "core/engine.h"
#include "core/text.h"
#include "data/look_up.h"

namespace ombrix {

void Look_Up_Word_Of_Class(Engine& e, std::string& ClassTag) {
    int cut = 0;
    std::string ending;
    Look_Up_Word(e, cut, ending);
    if (e.WordFound > 0 && Str(e.WordClass) != " " + Mid(ClassTag, 2, 1)) {
        e.WordFound = 0;
        e.TargetIndex -= 1;
    }
}

void Choose_English_Word_Sense(Engine& e) {
    e.WordFound = 0;
}

void Analyse_English_Affixes(Engine& e) {
    if (e.LookupKey.empty()) return;
    if (InList(e.EnglishCasePrepositions, e.LookupKey)) {
        e.WordFound = 1;
        e.WordClass = 90;
        e.TargetIndex += 1;
        e.TargetWords.set(e.TargetIndex, e.LookupKey);
        return;
    }
    int cut = 0;
    std::string ending;
    Look_Up_Word(e, cut, ending);
}

} // namespace ombrix
