// `text == "literal"` compared length first, for the rule files that include this header.
//
// The English source pass, the word analysers, the form builders and the English chain test their
// words against thousands of literals per sentence. The comparison itself is core/text.h's, for
// every file of the program: a string against a literal and two views, the lengths first and
// always inlined.
#pragma once

#include "core/text.h"
