// Finnish base-form and case analysers: base forms of inflected Finnish verbs and nouns.
#pragma once

#include <string>

namespace ombrix {

struct Engine;

/// Translates a Finnish verb form: `LookupKey` less `Cut` characters with `Ending` appended is
/// rebuilt into a base form by the verb-ending rules of `StemClass` (1 present, 2 past,
/// 3 conditional, 4-5 active past participles, 6 past passive) and looked up. Success is
/// `WordFound` > 0 with the English verb at `TargetIndex` and the tense or auxiliary of the form
/// set; on a miss `LookupKey` is as on entry and the slots are unchanged.
void Look_Up_Finnish_Verb_Stem(Engine& e, int& StemClass, int& Cut, std::string& Ending);

/// Translates a Finnish noun or adjective form: `LookupKey` less `Cut` characters with `Ending`
/// appended is rebuilt into a dictionary form by the noun-ending rules of `StemClass`
/// (1 genitive, 2 genitive plural, 3 nominative plural, 4 partitive plural, 5 singular stem,
/// 6 plural stem, 7 partitive, 8 illative, 9 illative plural) and looked up; no verb is
/// accepted. Success is `WordFound` > 0 with the English word at `TargetIndex` and the number,
/// genitive mark or pending "to" of the form set; `LookupKey` then holds the dictionary form
/// found (or the reduced key for a plain hit). On a miss `LookupKey` is as on entry.
void Look_Up_Finnish_Noun_Stem(Engine& e, int& StemClass, int& Cut, std::string& Ending);

/// Translates a Finnish comparative (`Degree` 1) or superlative (2) of an adjective whose stem is
/// `LookupKey` less `Cut` characters ("iso" of isompi, "halve" of halvemman, "suur" of
/// suurin): the adjective's sense of its dictionary form, in the English degree form ("bigger",
/// "cheapest", "more beautiful"). Whether it was found; `LookupKey`, `PendingWord` and
/// `PluralFlag` are as on entry, and a miss leaves the slots as they were.
bool Look_Up_Finnish_Degree_Form(Engine& e, int Cut, int Degree);

/// Translates a case form of a Finnish comparative or superlative (isomman, suurimmassa,
/// kalleimmat, halvempia): the English degree form with the case's preposition in
/// `PendingWord`, its number and its genitive mark. Whether it was found; a miss leaves the
/// slots and `LookupKey` as they were.
bool Analyse_Finnish_Degree_Case_Form(Engine& e);

/// Analyses the case ending of a Finnish word in `LookupKey` (the lower-case current word when
/// it is blank): finds the base form and leaves the English word in the next target slot with
/// the preposition of the case in `PendingWord`, the number in `PluralFlag` and a verb form in
/// `Tense` or `IngFlag`. `CaseCut` is the length of a case ending already known (0 for none);
/// `Ending` is appended once the ending is cut. Success is `WordFound` > 0; `LookupKey` is left
/// as the analysis changed it. Words that reach the end of the rules go through
/// `Translate_Adessive_Phrase`.
void Analyse_Finnish_Case_Ending(Engine& e, int& CaseCut, std::string& Ending);

/// The last step of the case-ending analysis: an adessive owner followed by a form of "olla"
/// becomes the English subject with its verb phrase ("has been", "does not have"), the verb
/// tokens stepped over; any other adessive word gets its English preposition in `PendingWord`.
void Translate_Adessive_Phrase(Engine& e);

/// Chooses the preposition of an adessive word (-lla/-llä) whose default "on" stands in
/// `PendingWord`: keeps it, or puts "in", "by" or "with" there. `LookupKey` loses `Cut`
/// characters and gets `Ending` while the choice is made; it is put back when no early choice
/// ended it. Its first failing statement ends it.
void Choose_Preposition_For_Adessive(Engine& e, int& Cut, std::string& Ending);

/// Translates a Finnish word that carries a possessive suffix (-ni, -si, -mme, -nne, -nsa/-nsä)
/// or a verb form with a person ending (-akseni, -tuani, -vansa, -mani ...): the English word
/// goes into the next target slot with the owner or subject held in `PendingWord`, or written
/// into the slot itself ("when you have come", "for me to read"). A capitalised word after the
/// sentence's first is left alone. Success is `WordFound` > 0; without a translation `LookupKey`
/// is as on entry.
void Analyse_Finnish_Possessive_Suffix(Engine& e);

} // namespace ombrix
