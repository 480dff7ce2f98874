// Stand-in until the passive participles are built: the infinitive behind a participle in -tu/-ty
// or -du/-dy (puhuttu: puhua, tehty: tehdä), verbs only, with no auxiliaries rewritten.
#include "rules/fi_en/inflection/passive_participle.h"

#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/common/translate_word_rules.h"

#include <utility>

namespace ombrix {

void Translate_Passive_Participle(Engine& e, int& Cut, std::string& Ending) {
    const std::string entry_key = e.LookupKey;
    if (Cut > 0) assign(e.LookupKey, [&] { return Left(e.LookupKey, Len(e.LookupKey) - Cut); });
    e.LookupKey += Ending;
    for (const auto& [cut, ending] : {std::pair{2, "a"}, std::pair{2, "da"}}) {
        word_stage::LookUp(e, cut, ending);
        if (e.WordFound > 0 && e.WordClass == 3) return;
        if (e.WordFound > 0) word_stage::Withdraw(e);
    }
    e.LookupKey = entry_key;
}

} // namespace ombrix
