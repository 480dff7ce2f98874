// English word forms: -ing, past and participle, plural and third person of the last target word,
// and the degree forms of adjectives.
#pragma once

#include <string>
#include <string_view>

namespace ombrix {

struct Engine;

/// Turns the last written target word into its -ing form.
void Make_Ing_Form(Engine& e);
/// Turns the last written target word into its past form or participle (by `Tense`).
void Make_Past_Form(Engine& e);
/// Turns the last written target word into its plural or third-person form.
void Make_Plural_Form(Engine& e);

/// Whether the current source word is the whole stem of its verb in -da/-d\xE4 ("juo" of "juoda",
/// "sy\xF6", "ui", "k\xE4y"): the third person singular of such a verb keeps the stem's vowels, where
/// other verbs show it by a long final vowel ("antaa", "lukee").
bool Diphthong_Stem_Of_Entry(const Engine& e);

/// The comparative (`degree` 1) or superlative (2) of the English adjective or adverb `word`:
/// "bigger", "nicest", "happier", "better", "more beautiful"; a phrase takes "more"/"most".
std::string English_Degree_Form(std::string_view word, int degree);

/// "would" and a subject before a verb ("would you " and "open" give "would you open"); for a
/// modal verb, the modal's own conditional in the place of "would", since an English modal takes
/// no "would" ("voisitko" is "could you", not "would you could"; "can" becomes "could", "may"
/// "might", "will" "would", "shall" "should"). Any other text is joined as it is.
std::string English_Conditional(std::string_view would_subject, std::string_view verb);

/// Whether the Finnish present of the current verb, written alone in the current target slot, is
/// habitual, so that English takes the simple present, not the progressive: one of the next two
/// words of its clause is an adverb of frequency or manner, or a language's name as the object
/// ("H\xE4n puhuu englantia hyvin.": "He speaks English well."); "nyt" (now) keeps the
/// progressive.
bool HabitualPresent(Engine& e);

/// Whether the English word before target slot `verb` (or before the negation word in slot
/// `negation` just before it) is "I", "you", "we" or "they": a subject that takes "do" and "have"
/// whatever the number the rules have recorded.
bool PluralVerbSubjectBefore(const Engine& e, int verb, int negation);

} // namespace ombrix
