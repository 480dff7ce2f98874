// The Finnish question words after which a question has a subject of its own: the inflection
// analysis reads the word after one as a verb, the first stage gives the question its English
// auxiliary and order.
#pragma once

#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/helpers/rule_terms.h"

#include <string_view>

namespace ombrix::fien_rules {

/// Question words that ask about something other than the subject ("mit\xE4": the object,
/// "miss\xE4": the place ...), so that a subject, or a verb's person ending, follows them.
inline constexpr WordList kNonSubjectQuestionWords =
    " mit\xE4 miss\xE4 mihin minne mist\xE4 milloin miksi kuinka miten paljonko kenelle kenet ";

/// Whether the sentence is a question (its last token "?") opened by such a question word.
inline bool OpensWithQuestionWord(Engine& e) {
    return Src(e, e.SourceLast) == "?" && InWordsLower<kNonSubjectQuestionWords>(Src(e, 1));
}

} // namespace ombrix::fien_rules
