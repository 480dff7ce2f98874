// The word-sense choice by context: its entry and the order of its rule segments.
#include "rules/common/analysers_en/word_sense.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace analysers_en;
using namespace analysers_en::word_sense;

namespace {

/// The segments in list order; a rule that leaves ends the whole list.
constexpr Segment kSegments[] = {
    Choose_Sense_By_Class_Codes,        Choose_Sense_By_Verb_Readings, Choose_Sense_After_Modals,
    Choose_Sense_Of_Clause_Final_Words, Choose_Sense_By_Context,       Choose_Sense_Of_Fixed_Words,
    Choose_Sense_Of_Later_Words,        Choose_Sense_Of_Verb_Forms,
};

} // namespace

void Choose_English_Word_Sense(Engine& e) {
    SenseCall s;
    s.SavedKey = e.LookupKey;
    // The coordinators are Finnish at once, whatever their context.
    if (e.LookupKey == "or") {
        WriteWord(e, "tai", cls::Adverbial);
        return;
    }
    if (e.LookupKey == "and") {
        WriteWord(e, "ja", cls::Adverbial);
        return;
    }
    for (const Segment segment : kSegments)
        if (segment(e, s) == Flow::Leave) break;
    clear_fault();
}

} // namespace ombrix
