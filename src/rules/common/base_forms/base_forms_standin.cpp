// Stand-in until the base-form analysers are built: the rebuilt key and its fixed cases only,
// with no rule search over the verb endings.
#include "rules/common/base_forms/base_forms.h"

#include "core/engine.h"
#include "core/text.h"
#include "data/look_up.h"
#include "rules/common/translate_word_rules.h"

#include <algorithm>

namespace ombrix {

void Look_Up_Finnish_Verb_Stem(Engine& e, int& StemClass, int& Cut, std::string& Ending) {
    if (Len(e.LookupKey) < 2) return;
    if (Cut > 0 && InStr(Right(e.LookupKey, Cut), " ") > 0) return;
    const std::string entry_key = e.LookupKey;
    e.LookupKey = Left(e.LookupKey, std::max(0, Len(e.LookupKey) - std::max(Cut, 0))) + Ending;

    // A passive past participle in -ttu: the verb in -tta.
    if (Right(e.LookupKey, 3) == "ttu") {
        int cut = 3;
        std::string ending = "a";
        Look_Up_Word(e, cut, ending);
        if (e.WordFound > 0) {
            e.Tense = 3;
            return;
        }
    }
    if (e.LookupKey == "hoidi" && StemClass == 2) {
        word_stage::Write(e, "take care of", 3);
        return;
    }
    if (e.LookupKey == "lykk\xE4isi") {
        word_stage::Write(e, "postpone", 3);
        e.PendingWord = "would";
        return;
    }
    // The rebuilt key itself, when it is a verb.
    int cut = 0;
    std::string ending;
    Look_Up_Word(e, cut, ending);
    if (e.WordFound > 0 && e.WordClass == 3) return;
    if (e.WordFound > 0) word_stage::Withdraw(e);

    e.LookupKey = entry_key;
}

} // namespace ombrix
