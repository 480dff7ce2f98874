// Nested rule block B of stage 7 (declared with the chain in chain.h) and the procedures of the
// block that other code calls.
#pragma once

namespace ombrix {

struct Engine;

/// Puts "still" (and the sentence adverbs after a pending word) in its place; sets the flag when
/// it placed "still", never clears it.
void Place_Still_Already_Adverb(Engine& e, int& Fired);

/// A listed first name followed by a capitalised word: `Possessive` follows the name's gender,
/// and the next word is looked up and joined behind the name, or left to be translated on its
/// own, or the name is closed with a comma. Sets the flag when the current word is complete,
/// never clears it; records no class code.
void Choose_Possessive_By_Name(Engine& e, int& Fired);

/// The object pronoun in the slot before the current verb becomes its subject with "was" or
/// "were" ("them" -> "they were"); a present verb keeps the subject pronoun alone.
void Make_Pronoun_Subject_Was(Engine& e);

/// A question word, a noun in the adessive and "on" ("mitä pojalla on"): "what does" and "the
/// boy have", the "on" consumed; in the order the sentence's split gives a question that "on"
/// closes ("mitä on pojalla"), a person's only, "on" written as "is" becomes "does". Sets the
/// flag when it has acted, never clears it.
void Build_Question_Have(Engine& e, int& Fired);

} // namespace ombrix
