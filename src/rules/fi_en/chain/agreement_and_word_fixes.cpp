// The agreement repairs and single-word fixes shared by the seventh and the ninth stage.
#include "rules/fi_en/chain/agreement_and_word_fixes.h"

#include "core/text.h"
#include "data/first_names.h"
#include "rules/fi_en/chain/stage_flow.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/vocabulary.h"

#include <string>
#include <utility>

namespace ombrix::stage_flow {

Flow Agreement_And_Word_Fixes(Engine& e) {
    using namespace fien_rules;
    const int i = e.TargetIndex;
    const int j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };

    // A dangling "for" before punctuation goes.
    if (EndsWith(w(), " for") && Src(e, j + 1) != " ") set(ReplaceWords(w(), " for", ""));
    // "has" after a noun made plural two slots back: "have"; "have" after a singular: "has".
    if (StartsWith(w(), "has ") && e.PluralisedWordIndex + 2 == i) set(ReplaceWords(w(), "has ", "have "));
    if (EndsWith(e.PendingWord, " his") && e.Possessive == "her")
        e.PendingWord = ReplaceWords(e.PendingWord, " his", " her");
    if (e.PreviousWordClass < cls::Verb && e.PluralisedWordIndex + 2 != i && StartsWith(w(), "have "))
        set(ReplaceWords(w(), "have ", "has "));
    // "monen": "many", a genitive numeral.
    if (Src(e, j) == "monen") {
        set("many");
        e.WordClass = cls::Adjective;
        SetG(e, i, 1);
    }
    // The genitive of a surname that is also an adjective: the name, a genitive.
    if (Src(e, j) == std::string(first_names::kSurnameAlsoAdjective) + "n") {
        set(std::string(first_names::kSurnameAlsoAdjective));
        e.WordClass = cls::ProperNoun;
        SetG(e, i, 1);
    }
    // "Kannattaa" opening the sentence: "worth".
    if (i == 1 && LowerCaseIs(Src(e, j), "kannattaa")) {
        set("worth");
        return Emit(e, code::Consumed);
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_flow
