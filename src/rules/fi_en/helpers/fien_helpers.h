// The Finnish-to-English rule helpers: small rule procedures for recurring tasks of English
// output, shared by the rule stages, the word stage, the analysers and the participle phrases.
// Every procedure of this folder is declared here.
#pragma once

#include <string>
#include <string_view>

namespace ombrix {

struct Engine;

/// Gives the current target word Tgt(`TargetIndex`) its capitals after the source word as typed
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

/// What the noun phrase of a slot is in its clause, as the rule that builds the phrase knows it.
enum class NounRole {
    FirstSubject, ///< the sentence's first noun, its subject: "The window is open."
    Object,       ///< an object in the accusative: "I bought a new telephone."
    Complement,   ///< the complement of "be": "He is a doctor."
    Possessed,    ///< what "have" has: "Do you have a pencil?"
    Place,        ///< a noun in a place case: "to the station", but "to Norway"
};

/// Chooses the article of target slot `Index` for a noun phrase in `role` into `Article` ("",
/// "the", "a" or "an"), the caller putting it in front: none for a name, a phrase its first word
/// already determines (a determiner, possessive or number), a plural (but for "the" of a place
/// and of the sentence's first noun as its subject) and an amount of a mass noun; otherwise the
/// article of the role. Moves no index. Reads the current Finnish word as
/// the slot's source when `Index` is the current slot.
void Choose_Article_For_Role(Engine& e, int Index, NounRole role, std::string& Article);

/// Puts `article` in front of the words of target slot `Index`, which open the sentence and lose
/// the capital they had only from standing first ("Koira haukkuu.": "The dog is barking."); an
/// empty article leaves the slot as it is.
void Put_Article_Before_First_Words(Engine& e, int Index, const std::string& article);

/// The current word, an adessive owner opening the sentence, has become "X has" (or "had", "does
/// not have") in target slot 1: a common noun there is the subject of "have" and takes its "the"
/// ("Pojalla on kirja.": "The boy has a book."); a pronoun, a name or a determined phrase none.
void Put_Article_Before_First_Owner(Engine& e);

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

/// Removes a leading "a", "an" or "the" (in any of their usual capitals) from Tgt(`Index`).
void Strip_Leading_Article(Engine& e, int& Index);

/// Chooses the article for `Word` (a target slot's text, which the caller puts back) into
/// `Article`: "", " " (a capitalised word or source word), "the", "a" or "an". A word that once got
/// "a" or "an" in the translation gets none the next time. May take a leading article in mixed
/// capitals off `Word`, and empties `CurrentEntryKey` after "but" or "if".
void Choose_Article_For_Word(Engine& e, std::string& Word, std::string& Article);

/// "X ja Y", "X tai Y": looks the word after the conjunction up ahead and joins its English into
/// the current slot with "and" / "or", moving `SourceIndex` past both; two numbers already in the
/// slots join in slot i-4 instead. The current word's class, number, tense, pending word and
/// genitive mark are kept on every path after the look-up; a verb or adjective after the
/// conjunction is not joined (`WordFound` 1).
void Join_Coordinated_Next_Word(Engine& e);

/// Completes a prepositional phrase from a Finnish case form: adessive possession ("with X" +
/// "on") becomes "X has", the head preposition goes to `PendingWord`, an agreeing word before the
/// phrase joins it, "which" + an ordinal becomes "every ...". Clears `Fired` on entry and sets it
/// when the word is complete.
void Build_Possession_Clause(Engine& e, int& Fired);

/// Reorders the last slots for a relative "which has" clause, an apposition and a genitive with
/// "'s". Clears `Fired` on entry; sets it when the word is complete (the swap and the apposition
/// change earlier slots and leave it 0).
void Build_Relative_Has_Clause(Engine& e, int& Fired);

/// A genitive before its head noun: "roof of the house" in the genitive's slot; verbal nouns in
/// -misen join the word before; -miseen / -misesta take "for". Never clears `Fired`; sets it when
/// the word has been joined into slot i-2.
void Build_Of_The_Phrase(Engine& e, int& Fired);

/// An object pronoun before the current verb goes behind it; in the past it becomes the subject
/// with "am", "are" or "is".
void Fix_Object_Pronoun_Before_Verb(Engine& e);

/// A possessive before "is" / "are" becomes the subject pronoun with the matching verb form.
void Make_Possessive_Subject(Engine& e);

/// A Finnish personal pronoun in the partitive right before the current passive verb is the
/// passive's person ("Meit\xE4 kehutaan.": "We are praised."): the pronoun's slot, which holds the
/// English object form, takes the subject form and code "29", and `PendingWord` the form of "be"
/// that agrees with it, in the past (`past`) or the present. Changes nothing for any other word.
void Make_Pronoun_Passive_Subject(Engine& e, bool past);

/// "do not", "does not", "did not" (or a pending auxiliary with "not") before the current verb;
/// the sentence's negation word is consumed. Never clears `Fired`; sets it when it has acted.
void Insert_Do_Negation(Engine& e, int& Fired);

/// A third-person possessive inside the current slot follows `Possessive`.
void Match_Possessive_Pronoun(Engine& e);

/// The possessor of a possession clause with its "have" (`verb`: "has", "had", "has not", "does
/// not have", "did not have", or a question's "does have", "did have"): the object pronoun of an
/// adessive ("minulla": "with me") becomes the subject ("I"), "I", "you", "we" and "they" take
/// "have", "do not have", and a question has the subject after its auxiliary ("do you have").
std::string Possessor_With_Have(const std::string& possessor, std::string_view verb);

/// Whether the Finnish verb after an adessive makes it a possessor: "on", "oli", "ei ole",
/// "ei ollut" (the verbs the possession clause turns into "have").
bool IsPossessionVerb(std::string_view finnish);

/// The English preposition of a season or a time of the day in the adessive ("talvella": "in",
/// "aamulla": "in the", "y\xF6ll\xE4": "at"; `finnish` in lower case), empty for any other word:
/// such an adessive tells when, never who has.
std::string_view Time_Adessive_Preposition(std::string_view finnish);

} // namespace ombrix
