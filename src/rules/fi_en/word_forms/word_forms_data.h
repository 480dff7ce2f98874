// Fixed word tables of the English word forms.
#pragma once

#include "core/literal_lists.h"
#include "rules/common/base_forms/ending_filter.h"

#include <string_view>

namespace ombrix::word_forms {

/// A word or phrase and the form that replaces it.
struct FormPair {
    std::string_view from;
    std::string_view to;
};

/// -ing forms that the general rule would get wrong or that must win over it.
inline constexpr FormPair kFixedIngForms[] = {
    {"control", "controlling"},
    {"forget", "forgetting"},
    {"visit", "visiting"},
    {"do", "doing"},
    {"go", "going"},
    {"die", "dying"},
    {"run", "running"},
    // A stressed last syllable doubles its consonant beyond the short heads the general rule
    // doubles; a short head in -it, -er, -ie that it would double or keep wrong ("begining",
    // "editting", "lieing").
    {"begin", "beginning"},
    {"prefer", "preferring"},
    {"occur", "occurring"},
    {"refer", "referring"},
    {"transfer", "transferring"},
    {"permit", "permitting"},
    {"regret", "regretting"},
    {"commit", "committing"},
    {"submit", "submitting"},
    {"travel", "travelling"},
    {"cancel", "cancelling"},
    {"equip", "equipping"},
    {"limit", "limiting"},
    {"edit", "editing"},
    {"exit", "exiting"},
    {"audit", "auditing"},
    {"lie", "lying"},
    {"tie", "tying"},
};

/// An auxiliary with its person (and negation) and the perfect auxiliary that replaces it before a
/// past participle. Whole-slot matches only, so an empty slot never matches.
inline constexpr FormPair kBeToHaveForms[] = {
    {"am", "have"},
    {"are", "have"},
    {"is", "has"},
    {"I am", "I have"},
    {"you are", "you have"},
    {"we are", "we have"},
    {"they are", "they have"},
    {"he is", "he has"},
    {"she is", "she has"},
    {"it is", "it has"},
    {"I am not", "I have not"},
    {"you are not", "you have not"},
    {"we are not", "we have not"},
    {"they are not", "they have not"},
    {"he is not", "he has not"},
    {"she is not", "she has not"},
    {"it is not", "it has not"},
    {"I'm not", "I haven't"},
    {"you're not", "you haven't"},
    {"we're not", "we haven't"},
    {"they're not", "they haven't"},
    {"he's not", "he hasn't"},
    {"she's not", "she hasn't"},
    {"it's not", "it hasn't"},
};

/// The present auxiliary of a sentence and its perfect form.
inline constexpr FormPair kPerfectAuxiliaries[] = {
    {"is", "has"}, {"are", "have"}, {"am", "have"}, {"was", "had"}, {"were", "had"},
};

/// A capitalised Finnish surname that is also a Finnish past-tense verb form ("laski", counted).
inline constexpr std::string_view kVerbLikeSurname = "Laski";

// Word lists of the plural and third-person form, each item between blanks.
inline constexpr WordList kAuxiliariesWithMay =
    " have has had be was been is are am can can't could couldn't would wouldn't should shouldn't "
    "will won't must may might ";
inline constexpr WordList kAuxiliariesAndModals =
    " have has had be was been is are am can can't could couldn't would wouldn't should shouldn't "
    "will won't must ";
inline constexpr WordList kPhraseAuxiliaries =
    " might can must could would should can't will won't shouldn't wouldn't has have be was been is are ";
inline constexpr WordList kModals = " could would should will can shall must may ";
inline constexpr WordList kSubjectPronouns = " I you we they he she it ";
inline constexpr WordList kPluralSubjectPronouns = " i you we they ";
inline constexpr WordList kQuestionWords = " how what where when which ";
inline constexpr WordList kFinnishInfinitiveEndings = " maan m\xE4\xE4n ";

/// Words that stay as they are because they are uncountable or already plural.
inline constexpr WordList kUnchangedPlurals =
    " years sources laws trees brains degrees events statistics values series min ways women "
    "questions dead children premises politics ";
/// Endings of phrases that stay as they are.
inline constexpr std::string_view kUnchangedPluralEndings[] = {
    " streets",    " places", "july",      "equipment", "points",  " prices", " series",
    " conditions", " years",  " expenses", " one",      "decades", " money",  "countries",
    "incidents",   "metres",  "persons",   "police",    " fish",
};

/// The last characters of the unchanged endings, worked out when the program is built: a word
/// whose last character is none of them ends in none of the endings (no ending is empty).
inline constexpr base_forms::LastCharSet kUnchangedPluralLastCharacters = [] {
    base_forms::LastCharSet s;
    for (const std::string_view ending : kUnchangedPluralEndings)
        s.Add(ending.back());
    return s;
}();

/// English state verbs: they name a state, not an action going on, and take the simple present
/// where a Finnish present would otherwise become the progressive ("he lives here", "she knows
/// it", never "is living", "is knowing"). English grammar's closed list.
inline constexpr WordList kStateVerbs =
    " live know want like own need love belong hate prefer mean understand believe remember seem "
    "contain consist cost owe possess wish deserve depend resemble include suppose doubt recognise "
    "recognize appreciate dislike desire ";
/// Whether the English verb (or the first word of a verb phrase, "belong to") is a state verb.
inline bool IsStateVerb(std::string_view english) {
    const size_t blank = english.find(' ');
    return InWords<kStateVerbs>(blank == std::string_view::npos ? english : english.substr(0, blank));
}

} // namespace ombrix::word_forms
