// The frame of the word translation stage: the rule list in order, its end and its two exits.
#include "core/rule_trace.h"
#include "rules/common/word_stage/translate_word.h"
#include "rules/common/word_stage/translate_word_rules.h"

namespace ombrix {

using namespace word_stage;

namespace {

/// The segments of the rule list, in list order.
constexpr Segment kRuleList[] = {
    Apply_Word_Rules_1,  Apply_Word_Rules_2,  Apply_Word_Rules_3,  Apply_Word_Rules_4,  Apply_Word_Rules_5,
    Apply_Word_Rules_6,  Apply_Word_Rules_7,  Apply_Word_Rules_8,  Apply_Word_Rules_9,  Apply_Word_Rules_10,
    Apply_Word_Rules_11, Apply_Word_Rules_12, Apply_Word_Rules_13, Apply_Word_Rules_14, Apply_Word_Rules_15,
    Apply_Word_Rules_16, Apply_Word_Rules_17,
};

/// The finishing exit: a word still unfound is finished from its token as it stands now (a rule
/// may have moved to a later word).
void Take_Finishing_Exit(Engine& e) {
    if (e.WordFound == 0) assign(e.LookupKey, [&] { return LCase(e.SourceWords[e.SourceIndex]); });
    Finish_Word_Translation(e, e.CurrentEntry);
}

} // namespace

void Translate_Word(Engine& e) {
    WordStage st;
    st.EntryLookupKey = e.LookupKey;
    e.PreferVerbSense = 0;
    e.PreferNominalSense = 0;

    Exit exit = Exit::GoOn;
    for (size_t k = 0; k < std::size(kRuleList); ++k) {
        exit = kRuleList[k](e, st);
        // The trace names the segment that found the word or ended the list.
        if (e.Trace && (exit != Exit::GoOn || Found(e))) [[unlikely]]
            rule_trace::From(e, "the word rules' ", rule_trace::BlockNames<kRuleList>[k]);
        if (exit != Exit::GoOn) break;
    }

    // End of the list: a translation that stands is finished; otherwise the dispatcher decides.
    if (exit == Exit::GoOn) {
        if (e.WordFound > 0) {
            exit = Exit::Finishing;
        } else {
            st.StageResult = 0;
            Look_Up_Or_Analyse_Word(e, st.StageResult);
            exit = st.StageResult == 1 ? Exit::Plain : Exit::Finishing;
        }
    }
    if (exit == Exit::Finishing) Take_Finishing_Exit(e);
}

} // namespace ombrix
