// Finnish word forms for the English-to-Finnish rules: the inflection table of a Finnish word and
// the form builders that compose case, verb and agreement forms from it.
#pragma once

#include "core/literal_lists.h"

#include <string>
#include <string_view>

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

/// `Word` (a Finnish noun) is a building, an institution or another place that one is inside
/// when one is at it and goes into when one goes to it (koulu: koulussa, kouluun).
bool Is_Place_One_Is_Inside(std::string_view Word);
/// The Finnish ablative of the current source word when it is an hour of the clock said as an
/// English number word that ends its phrase (punctuation, "and"/"or" or a preposition comes next:
/// at eight., at seven and, at six in the evening): kahdeksalta, kuudelta; empty otherwise.
std::string_view Clock_Hour_Ablative(Engine& e);

/// `Word` in the singular of the case of `Ending`, written with back vowels ("lla", "na", "n"):
/// the ending in the word's vowel harmony on the stem that the case takes (viikko -> viikolla,
/// päivä -> päivänä, yö -> yön); the word as it is where the cut is longer than the word.
std::string Singular_Case_Form(Engine& e, std::string Word, std::string Ending);
/// `Word` in the case of `Ending` as `Singular_Case_Form` builds it, in the plural when `plural`
/// (kissoista); an empty `Ending` stands for the illative, which the table holds (kouluun,
/// kouluihin).
std::string Case_Form(Engine& e, std::string Word, std::string Ending, bool plural);

/// Sets the last letter of `Ending` to "a" or "ä" after the vowels of `Word`; a word with no
/// harmony vowel leaves it alone. Ends at its first failure (an empty ending).
void Set_Suffix_Vowel_Harmony(Engine& e, std::string& Word, std::string& Ending);

/// The comparative of the Finnish word `Word` of class `WordClass` (iso -> isompi, vanha ->
/// vanhempi): built for an adjective (5), and for the few words of any class with forms of their
/// own (hyvä -> parempi, lähellä -> lähempi); any other word, a phrase of several words or
/// a word whose table gives no genitive comes back as it is.
std::string Finnish_Comparative(Engine& e, const std::string& Word, int WordClass);
/// The superlative, as `Finnish_Comparative` (iso -> isoin, vanha -> vanhin, uusi -> uusin,
/// kaunis -> kaunein, hyvä -> paras, lähellä -> lähin).
std::string Finnish_Superlative(Engine& e, const std::string& Word, int WordClass);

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

/// The Finnish subject pronoun for the English one `pronoun` in lower case ("they" -> "he"), or
/// empty for any other word.
std::string_view Finnish_Subject_Pronoun(std::string_view pronoun);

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

/// The words after a Finnish postposition (code "61") in the genitive, moved in front of it once
/// the phrase is complete (p�yd�n alla). `FiredFlag` is 0 on entry, 1 when the word is complete.
void Place_Postposition_Phrase(Engine& e, int& FiredFlag);

/// A do, does or did question: the do-word tagged, then the verb with -ko/-k� (or -vatko) in the
/// do-word's slot. `FiredFlag` is 0 on entry, 1 when the word is complete.
void Make_Ko_Question(Engine& e, int& FiredFlag);

/// A do-word coded "dd" or "do" and a subject pronoun: the verb with its person ending and the
/// clitic in the do-word's slot (sy�tk�). `FiredFlag` is only set, when the word is complete.
void Make_Question_Person_Suffix(Engine& e, int& FiredFlag);

/// A noun, "and" or "or" and a second noun joined into the first noun's slot with "ja" or "tai",
/// the first conjunct in the form its number asks for; otherwise the look-up ahead is undone.
void Translate_And_Or_Phrase(Engine& e);

/// The current verb in the third infinitive inessive (ostamassa), the rest of a multiword verb
/// after it. `FiredFlag` is 0 on entry, 1 when the form was built.
void Make_Third_Infinitive_Inessive(Engine& e, int& FiredFlag);

/// "to" and the current verb: the third infinitive illative (ostamaan), the "to" emptied and
/// coded "88"; after a verb that takes the first infinitive (want to read) the verb keeps its
/// base form (haluan lukea). `FiredFlag` is only set, always.
void Make_Third_Infinitive_Illative(Engine& e, int& FiredFlag);

/// The English word before the "to" before the current verb is a form of a verb whose Finnish
/// takes the first infinitive, not the third infinitive illative of going somewhere to do
/// something (haluan lukea, yritti tulla, rakastaa laulaa; menee uimaan).
bool Takes_First_Infinitive_After_To(Engine& e);

/// must or have to: the auxiliary phrase "on" and the verb's passive present participle
/// (on ostettava); "on pakko" stays as it is.
void Make_Finnish_Necessive(Engine& e);

/// An untranslated auxiliary (code "95") and the current verb: the perfect after has, have, had
/// (on sy�nyt), the passive after is, are, am and was, were in the auxiliary's slot. `FiredFlag`
/// is 0 on entry, 1 when the form was built.
void Make_Finnish_Passive(Engine& e, int& FiredFlag);

/// Cuts the current target word at its first blank: the slot keeps the first word, `Tail` the rest.
void Split_First_Word(Engine& e, std::string& Tail);

/// A verb at the start of the sentence: its first word in the present stem (the singular
/// command), the rest of the phrase after it. `FiredFlag` is never changed.
void Inflect_First_Word(Engine& e, int& FiredFlag);

/// English words of quantity before a plural noun: the noun stays in the partitive plural there,
/// even as the subject (moni koiria), and its verb is singular.
inline constexpr WordList kQuantityWordsBeforePlural = " many few some several more most lots plenty enough no ";

/// The current plural noun and an adjective before it in the partitive plural (isoja taloja), or
/// in the form of table slot `table_slot` (3: the nominative plural of a subject, isot talot);
/// a noun after a numeral keeps its form. `FiredFlag` is only set, when the procedure acted.
void Agree_Adjective_With_Noun(Engine& e, int& FiredFlag, int table_slot = 4);

/// An English object pronoun in Finnish, merged with a "to" or "from" two slots back (minulle).
void Translate_Pronoun_To_From(Engine& e);

/// The following capitalised source words of a proper name appended to the current slot as typed.
void Join_Proper_Name_Words(Engine& e);

/// `Suffix` in the vowel harmony of the Finnish word in target slot `Index` (mainen -> m�inen);
/// `Class` 1 nominal, 2 verb. The inflection table is left as it was.
void Fix_Inflection_Vowel_Harmony(Engine& e, int& Index, std::string& Suffix, int& Class);
/// `Suffix` in the vowel harmony of the Finnish `Word`, read as for the word in a target slot;
/// the fill may normalise `Word` as it does a slot. The inflection table is left as it was.
void Harmonise_Suffix_With_Word(Engine& e, std::string& Word, std::string& Suffix, int Class);

} // namespace ombrix
