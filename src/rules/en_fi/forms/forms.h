// Finnish word forms for the English-to-Finnish rules: the inflection table of a Finnish word and
// the form builders that compose case, verb and agreement forms from it.
#pragma once

#include <string>

namespace ombrix {

struct Engine;

/// What `Fill_Finnish_Inflection_Table` is asked for; callers hold it in a variable of their own.
inline constexpr int kNominalParts = 1;
inline constexpr int kVerbParts = 2;

/// Fills `InflectionTable` (slots 1 to 9) and `InflectionCut` for `Word`: a form is
/// Left(word, Len(word) - `InflectionCut`) & slot & ending. `FormClass` 1 asks for the nominal
/// parts (1 genitive singular, 2 genitive plural, 3 nominative plural, 4 partitive plural,
/// 5 singular stem, 6 plural stem, 7 partitive singular, 8 illative singular, 9 illative plural),
/// 2 for the verb parts (1 present stem, 2 past stem, 3 passive past participle, 4 and 5 active
/// past participle singular and plural, 6 passive past, 7 conditional stem). The table is empty
/// and the cut 0 on entry. `Word` is the caller's slot: a few words are normalised in it; a
/// nominal of several words comes back whole, its tails applying to the last word.
void Fill_Finnish_Inflection_Table(Engine& e, int& FormClass, std::string& Word);

/// The finite form of the verb in the current target slot after its English context (auxiliary,
/// subject pronoun, "to", tense), rewriting the auxiliary or possession phrase before it.
/// `FiredFlag` is 1 when the word is complete.
void Translate_Have(Engine& e, int& FiredFlag);

/// The Finnish case ending of the English preposition in target slot `Position` into `Ending`,
/// and the stem tail of `Word` with it attached into `Result`: the inflected word is
/// Left(Word, Len(Word) - `InflectionCut`) & Result.
void Attach_Case_Ending(Engine& e, std::string& Word, std::string& Ending, int& Position,
                        std::string& Result);

/// Sets the last letter of `Ending` to "a" or "ä" after the vowels of `Word`; a word with no
/// harmony vowel leaves it alone. Ends at its first failure (an empty ending).
void Set_Suffix_Vowel_Harmony(Engine& e, std::string& Word, std::string& Ending);

/// The current target word in the partitive singular, in place.
void Make_Partitive_Singular(Engine& e);

/// The current target word in the genitive, in place; an untranslated name takes "n" or ":n", and
/// a following "and" or "or" is joined to it as "ja" or "tai".
void Make_Genitive(Engine& e);

/// The case ending of the English preposition before the current word put on the word.
/// `FiredFlag` is 1 when the word is complete.
void Apply_Preposition_Case(Engine& e, int& FiredFlag);

/// A subject pronoun (code "29" last) and the current verb: with `WordClass` 3 the two are built
/// by `Conjugate_Verb_For_Pronoun` and `FiredFlag` is 1; otherwise nothing changes and it is 0.
void Translate_Subject_Pronoun(Engine& e, int& FiredFlag);

/// The pronoun two slots back in Finnish and the current verb with its person ending: in the
/// present and simple past merged into the pronoun's slot (me syömme), `TargetIndex` moved back to
/// it, the pronoun's code made "03" and its tag "29"; in the perfect and passive the two keep
/// their slots and the verb gets the code "03" and the tag "29".
void Conjugate_Verb_For_Pronoun(Engine& e);

/// A possessive (code "98") directly before its noun: the Finnish genitive pronoun and the noun's
/// possessive suffix (minun taloni), the codes of both made "88". `FiredFlag` is neither cleared
/// nor set: the calling rule goes on with the word.
void Attach_Possessive_Suffix(Engine& e, int& FiredFlag);

/// A preposition, a possessive and its noun (codes "9098"): the genitive pronoun and the noun with
/// the preposition's case ending and the suffix (hänen talossaan), the preposition's slot emptied;
/// a following "and" or "or" is joined to the noun. `FiredFlag` is 1 when the form is built.
void Attach_Possessive_In_Phrase(Engine& e, int& FiredFlag);

/// Head noun, "of" (code "91") and possessor: the possessor in the genitive, merged in front of the
/// head noun once the phrase is complete (talon katto); -minen gerunds after "of" take their
/// genitive or elative. `FiredFlag` is 1 when the word is complete.
void Agree_Noun_And_Noun(Engine& e, int& FiredFlag);

// Builders the English-to-Finnish chain calls, still in their least form; `FiredFlag` is 1 (or
// more) when the word is complete.
void Make_Finnish_Passive(Engine& e, int& FiredFlag);
void Make_Question_Person_Suffix(Engine& e, int& FiredFlag);
void Make_Third_Infinitive_Illative(Engine& e, int& FiredFlag);
void Translate_And_Or_Phrase(Engine& e);
void Place_Postposition_Phrase(Engine& e, int& FiredFlag);
void Agree_Adjective_With_Noun(Engine& e, int& FiredFlag);
void Make_Ko_Question(Engine& e, int& FiredFlag);
void Join_Proper_Name_Words(Engine& e);
void Inflect_First_Word(Engine& e, int& FiredFlag);
void Make_Finnish_Necessive(Engine& e);

} // namespace ombrix
