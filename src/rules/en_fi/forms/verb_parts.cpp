// The verb path of the inflection-table fill: the verb list's tails for the infinitive's ending,
// the passive participle and conditional stem derived from them, then the corrections.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/en_fi/forms/ending_index.h"
#include "rules/en_fi/forms/inflection_table.h"
#include "rules/en_fi/forms/verb_corrections.h"

#include <string>

namespace ombrix::finnish_forms {

namespace {

/// The passive participle is the passive past less "tiin" plus the participle vowel
/// (ostettiin -> ostettu). A passive past too short for it leaves the slot as it is.
void Derive_Passive_Participle(Engine& e, const std::string& vowel) {
    StringSlots& t = e.InflectionTable;
    assign(t[3], [&] { return Left(t[6], Len(t[6]) - 3) + vowel; });
}

/// Finds the verb's ending in the list, six letters first; copies the entry's six tails.
void Copy_Verb_Paradigm(Engine& e, FillCall& call, const std::string& word) {
    static const std::string kNoList;
    const std::string& list = e.VerbParadigms.in_range(2) ? e.VerbParadigms[2] : kNoList;
    const std::string lower = LCase(word);
    auto search = [&](int letters) {
        return Find_Verb_Key(e.VerbEndingIndex, list, "/" + Right(lower, letters) + "#", e.FixedListsRun);
    };
    if (Len(word) > 5) {
        call.EndingMatch = search(6);
        if (call.EndingMatch > 0) e.InflectionCut = 6;
    }
    if (call.EndingMatch == 0 && Len(word) > 4) {
        call.EndingMatch = search(5);
        if (call.EndingMatch > 0) e.InflectionCut = 5;
    }
    if (call.EndingMatch == 0) call.EndingMatch = search(4);
    if (call.EndingMatch == 0) return;

    // The list's order is present stem, past, conditional, the two active participles, passive
    // past; the conditional goes to slot 7 and the passive participle takes its place.
    StringSlots& t = e.InflectionTable;
    size_t position = static_cast<size_t>(call.EndingMatch + e.InflectionCut + 1); // 0-based
    for (int k = 1; k <= 6; ++k) {
        const size_t hash = list.find('#', position);
        if (hash == std::string::npos) break;
        t[k] = list.substr(position, hash - position);
        position = hash + 1;
    }
    const std::string vowel = RightView(word, 1) == "a" ? "u" : "y";
    if (RightView(word, 4) == "est\xE4") t[6] = "estiin";
    t[7] = t[3];
    Derive_Passive_Participle(e, vowel);
}

} // namespace

void Fill_Verb_Parts(Engine& e, const std::string& word) {
    FillCall call;
    e.InflectionCut = 4;
    Copy_Verb_Paradigm(e, call, word);

    Apply_Rows_Of<kVerbCorrections1>(e, call, word);
    // antaa in the plural keeps its long stem (antaa, not anta-)
    if (LCaseEquals(word, "antaa") && e.PluralFlag > 0) e.InflectionTable[1] = "ntaa";
    Apply_Rows_Of<kVerbCorrections2>(e, call, word);
    // -da, -dä verbs: the passive participle from the corrected passive past
    if (RightView(word, 2) == "da") Derive_Passive_Participle(e, "u");
    if (RightView(word, 2) == "d\xE4") Derive_Passive_Participle(e, "y");
    Apply_Rows_Of<kVerbCorrections3>(e, call, word);
}

} // namespace ombrix::finnish_forms
