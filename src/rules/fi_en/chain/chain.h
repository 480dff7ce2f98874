// The Finnish-to-English rule chain: each stage calls the next as its last statement, unless a
// rule has completed the word. Stage 4 runs nested block A in the middle of its rules and stage 7
// nested block B; both return to their stage.
#pragma once

namespace ombrix {

struct Engine;

/// Head of the chain: one call runs every stage for the current word.
void Apply_FiEn_Rules_1(Engine& e);
void Apply_FiEn_Rules_2(Engine& e);
void Apply_FiEn_Rules_3(Engine& e);
void Apply_FiEn_Rules_4(Engine& e);
void Apply_FiEn_Rules_5(Engine& e);
void Apply_FiEn_Rules_6(Engine& e);
void Apply_FiEn_Rules_7(Engine& e);
void Apply_FiEn_Rules_8(Engine& e);
void Apply_FiEn_Rules_9(Engine& e);
void Apply_FiEn_Rules_10(Engine& e);
/// The last stage: it closes the word and records its class code.
void Apply_FiEn_Rules_11(Engine& e);

/// After the chain has run for a word: a time or manner adverb that stage 4 or the time phrases
/// of stage 2 wrote right after its verb changes places with the word after it when that word,
/// the verb's object or place, closes the clause ("travel tomorrow to Oulu" -> "travel to Oulu
/// tomorrow"); a longer phrase after the adverb leaves it where it stands.
void Place_Adverb_After_Object(Engine& e);

/// Nested block A: stage 4 calls it once per word and goes on with its own rules after it.
void Apply_FiEn_Rules_4_Inner(Engine& e);
/// Nested block B: stage 7 calls it with its fired flag (0 on entry) and ends the word when the
/// flag comes back above 0.
void Apply_FiEn_Rules_7_Inner(Engine& e, int& FiredFlag);

} // namespace ombrix
