// Possessive agreement: a third-person possessive inside the current slot follows the current
// possessor (`Possessive`), which the rules keep from gender and number cues.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/helpers/fien_helpers.h"

namespace ombrix {

namespace {

/// The possessive sought in the slot and, for each possessor it may disagree with, its
/// replacement, in the order they are tried.
struct PossessiveRow {
    std::string_view sought;
    std::string_view possessors[3];
};
constexpr PossessiveRow kRows[] = {
    {" their ", {"his", "her", "its"}},
    {" his ", {"their", "her", "its"}},
    {" her ", {"his", "their", "its"}},
    {" its ", {"his", "their", "her"}},
};

} // namespace

void Match_Possessive_Pronoun(Engine& e) {
    const int i = e.TargetIndex;
    std::string w = e.TargetWords.get(i);
    for (const PossessiveRow& row : kRows) {
        if (InStr(w, row.sought) == 0) continue;
        // The first possessive found is the only one made to agree.
        for (const std::string_view possessor : row.possessors)
            if (e.Possessive == possessor) w = Replace(w, row.sought, " " + std::string(possessor) + " ");
        e.TargetWords.set(i, w);
        return;
    }
}

} // namespace ombrix
