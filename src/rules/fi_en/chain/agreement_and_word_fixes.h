// The agreement repairs and single-word fixes that the seventh stage (among its degree words) and
// the ninth stage (at its head) both make, written once and called from both places.
#pragma once

#include "core/engine.h"
#include "rules/stage_flow.h"

namespace ombrix::stage_flow {

/// A dangling "for" before punctuation goes; "has" after the noun made plural two slots back
/// becomes "have" and "have" after a singular "has"; a pending "his" follows a feminine possessor;
/// "monen" is "many", a genitive numeral; the genitive of the surname that is also an adjective is
/// the name, a genitive; "kannattaa" opening the sentence is "worth", which ends the word.
Flow Agreement_And_Word_Fixes(Engine& e);

} // namespace ombrix::stage_flow
