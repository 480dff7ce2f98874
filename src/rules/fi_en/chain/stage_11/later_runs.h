// The second halves of the long later rule runs (each run's first half hands on to its second
// when none of its rules ended the word), and the common end with a tag.
#pragma once

#include "rules/fi_en/chain/stage_11/stage_11.h"

#include <string>
#include <string_view>

namespace ombrix::stage_11 {

/// The common end for a rule that ends with a code and a tag: the tag of the current slot is
/// written now, the code is recorded by the frame as the stage ends.
inline Flow EndWithTaggedCode(Engine& e, Locals& v, std::string_view code, std::string_view tag) {
    slots::SetTag(e, e.TargetIndex, tag);
    return EndWithCode(v, code);
}

/// Repairs keyed on the Finnish word ("ilman", "ilmeistä", -misesta, -miseksi), perfect
/// auxiliaries after a negation, "noun and noun" and a "to have" phrase before a genitive.
Flow Run_4b_Word_Repairs_And_Coordinated_Nouns(Engine& e, Locals& v);
/// Adjectives coordinated by "ja" / "tai", case prepositions heading a slot, "to" and "will not
/// be" verb forms, "would" for "do".
Flow Run_5b_Coordination_And_Verb_Forms(Engine& e, Locals& v);
/// Participle and adjective phrases joined with their noun, first nouns, "to be" phrases and
/// word choices ("anna", "seuraa", "highway", "finnish").
Flow Run_6b_Phrase_Joins_And_Word_Choices(Engine& e, Locals& v);
/// Codes of earlier words corrected, "would" questions, " -" joins, a pending preposition
/// before an adjective, "sitten".
Flow Run_7b_Codes_Dash_Joins_And_Pending_Adjectives(Engine& e, Locals& v);

} // namespace ombrix::stage_11
