// The entry of the English-source word pass and its rule list in order.
#include "core/do_events.h"
#include "rules/en_fi/source_pass/source_pass.h"
#include "rules/en_fi/source_pass/pass_rules.h"

namespace ombrix {

using namespace source_pass;

namespace {

/// The blocks of the rule list, in list order.
constexpr Block kRuleList[] = {
    Apply_Closed_Class_Rules,
    Apply_Word_Specific_Rules,
    Apply_Context_Sense_Rules,
    Apply_Fixed_Translation_Rules,
    Apply_Context_Word_Rules,
    Apply_Capitalised_Word_Rules,
    Apply_Phrasal_Verb_Rules,
    Apply_Fixed_Expression_Rules,
    Apply_Replacement_And_Which_Rules,
    Apply_Name_And_Number_Rules,
    Apply_Article_And_Abbreviation_Rules,
    Apply_Word_Choice_Rules,
};

} // namespace

void Apply_English_Source_Rules(Engine& e) {
    DoEvents(e);
    SourcePass pass;
    assign(e.LookupKey, [&] { return LCase(e.SourceWords[e.SourceIndex]); });
    pass.SavedKey = e.LookupKey;

    // Numbers and words that end in a digit are left to the word translation stage, and so are
    // the present forms of "be".
    if (e.LookupKey.empty() || word_stage::IsDigit(word_stage::LastChars(e.LookupKey, 1))) return;
    if (InWords<" is are am ">(e.LookupKey)) return;

    for (Block block : kRuleList)
        if (block(e, pass) != Exit::GoOn) return;
}

} // namespace ombrix
