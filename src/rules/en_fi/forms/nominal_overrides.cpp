// The second and third stretches of the nominal override rules: their row tables in list order,
// with the few rules between them that rewrite slots instead of writing fixed tails.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/en_fi/forms/inflection_table.h"
#include "rules/en_fi/forms/nominal_overrides_2.h"
#include "rules/en_fi/forms/nominal_overrides_3.h"

#include <string>

namespace ombrix::finnish_forms {

void Apply_Nominal_Overrides_2(Engine& e, FillCall& call, const std::string& word) {
    StringSlots& t = e.InflectionTable;
    Apply_Rows_Of<kNominalOverrides2ToKansleri>(e, call, word);
    // -kansleri: back-vowel endings, the first ä of each tail becomes a
    if (EndsWith(word, "kansleri")) {
        for (int k = 1; k <= 9; ++k) {
            const int at = InStr(t[k], "\xE4");
            if (at > 0) MidSet(t[k], at, 1, "a");
        }
    }
    Apply_Rows_Of<kNominalOverrides2AfterKansleri>(e, call, word);
}

void Apply_Nominal_Overrides_3(Engine& e, FillCall& call, const std::string& word) {
    StringSlots& t = e.InflectionTable;
    // -nen nouns and adjectives: the partitive endings follow the back vowels a, o, u of the word
    auto partitive_by_vowels = [&] {
        const bool back = InStr(word, "a") > 0 || InStr(word, "o") > 0 || InStr(word, "u") > 0;
        t[7] = back ? "sta" : "st\xE4";
        t[4] = back ? "sia" : "si\xE4";
    };

    Apply_Rows_Of<kNominalOverrides3ToMpi>(e, call, word);
    // -mpi comparatives: the stems from the genitive singular (paremman -> paremma-, paremmi-);
    // a genitive too short for it leaves them
    if (EndsWith(word, "mpi")) {
        assign(t[5], [&] { return Left(t[1], Len(t[1]) - 2) + "a"; });
        assign(t[6], [&] { return Left(t[1], Len(t[1]) - 2) + "i"; });
    }
    Apply_Rows_Of<kNominalOverrides3ToMinen>(e, call, word);
    // -minen verbal nouns: tekemistä, ottamista
    if (EndsWith(word, "minen")) partitive_by_vowels();
    Apply_Rows_Of<kNominalOverrides3ToLlinen>(e, call, word);
    // -llinen adjectives: kehityksellistä, taloudellista
    if (EndsWith(word, "llinen")) partitive_by_vowels();
    Apply_Rows_Of<kNominalOverrides3ToRata>(e, call, word);
    // -rata: the singular stem with d (radan, rada-); a stem too short for it stays
    if (EndsWith(word, "rata")) attempt([&] { MidSet(t[5], Len(t[5]) - 1, 1, "d"); });
    Apply_Rows_Of<kNominalOverrides3ToMatta>(e, call, word);
    // the partitive harmony at the end of the list starts afresh
    call.HarmonyFlag = 0;
    Apply_Rows_Of<kNominalOverrides3FromMatta>(e, call, word);
}

} // namespace ombrix::finnish_forms
