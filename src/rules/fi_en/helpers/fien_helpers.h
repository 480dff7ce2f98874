// The Finnish-to-English rule helpers: small rule procedures for recurring tasks of English
// output, shared by the rule stages, the word stage, the analysers and the participle phrases.
// Every procedure of this folder is declared here.
#pragma once

#include <string>

namespace ombrix {

struct Engine;

/// Gives the current target word W(`TargetIndex`) its capitals after the source word as typed
/// and, when `PluralFlag` asks for it (or the previous word is a numeral), its plural form; a
/// preposition that W already begins with is dropped from `PendingWord` instead. Moves no index.
void Fix_Target_Case_And_Number(Engine& e);

/// Moves a leading preposition (or "to be") of the current target slot into `PendingWord`, tidies
/// the neighbouring slots (a trailing preposition becomes a comma, genitive marks, number joins)
/// and sets the word's class. May merge the word into the previous slot (`TargetIndex` two back).
void Detach_Leading_Preposition(Engine& e);

/// Chooses the article for target slot `Index` ("", "the", "a" or "an") into `Article`; the caller
/// puts it in front. May first join a coordinated next word ("X ja Y") into the current slot,
/// moving `TargetIndex` and `SourceIndex` (seen through `Index` when the caller passes one).
void Choose_Article_For_Slot(Engine& e, int& Index, std::string& Article);

/// Attaches the current word to a prepositional phrase: the pending preposition (or the one the
/// slot begins with) goes in front, a preceding adjective, number, quantifier or genitive joins
/// the phrase, a coordinated second phrase joins the first. Sets `Fired` to 1 when the word is
/// complete (never clears it); may move `TargetIndex` two or four slots back.
void Attach_Preposition_Phrase(Engine& e, int& Fired);

/// Keeps a capitalised source word (or the words after a title or first name) as a name in the
/// current slot instead of its translation, joins the name's words into one slot, and sets
/// `Possessive` to "his" or "her" for a listed first name. Leaves `TargetIndex` on the slot that
/// holds the current word's English and `SourceIndex` on the last source word the name took.
void Handle_Proper_Name(Engine& e);

/// Removes a leading "a", "an" or "the" (in any of their usual capitals) from W(`Index`).
void Strip_Leading_Article(Engine& e, int& Index);

/// Chooses the article to put before `Word` into `Article` (which starts empty), from the context.
void Choose_Article_For_Word(Engine& e, std::string& Word, std::string& Article);

} // namespace ombrix
