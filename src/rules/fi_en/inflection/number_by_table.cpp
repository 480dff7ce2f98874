// The number of a Finnish noun form read from the noun's inflection table.
#include "rules/fi_en/inflection/number_by_table.h"

#include "core/engine.h"
#include "core/text.h"
#include "rules/en_fi/forms/forms.h"

namespace ombrix {

int Number_By_Table(Engine& e, const std::string& lemma, const std::string& form, int singular_slot,
                    int plural_slot, const std::string& ending) {
    const StringSlots saved = e.InflectionTable;
    const int saved_cut = e.InflectionCut;
    std::string word = lemma;
    int nominal = kNominalParts;
    Fill_Finnish_Inflection_Table(e, nominal, word);
    int number = 0;
    if (e.InflectionCut >= 0 && e.InflectionCut <= Len(word)) {
        const std::string stem = Left(word, Len(word) - e.InflectionCut);
        const std::string singular = e.InflectionTable.get(singular_slot);
        const std::string plural = e.InflectionTable.get(plural_slot);
        if (!singular.empty() && stem + singular + ending == form) number = 1;
        else if (!plural.empty() && stem + plural + ending == form) number = 2;
    }
    e.InflectionTable = saved;
    e.InflectionCut = saved_cut;
    return number;
}

} // namespace ombrix
