// The finite forms of the most common Finnish verbs, by which a word that is also a noun's form
// is read as the verb a Finnish reader means.
#pragma once

#include "core/engine.h"

#include <string>
#include <string_view>

namespace ombrix::word_stage {

/// A finite form of a common Finnish verb.
struct CommonVerbForm {
    std::string infinitive; ///< the first infinitive, lower case, Windows-1252
    int person = 0;         ///< 1 to 3 singular, 4 to 6 plural; 0 the stem of the negative and the imperative
    int tense = 0;          ///< 0 present, 1 past
    bool third_too = false; ///< the negative stem that is also the third person singular (korvaa, jää)
};

/// The reading of `word` (lower case) as a finite form of a common verb, or null. The forms are
/// built once for the engine's dictionaries, at the first call after they were loaded, for the
/// verbs of the data folder's list of common verbs (which the data tool ranks from the
/// dictionaries), from the principal parts of the grammar tables' verb list: the present (every person and
/// the negative stem) and the simple past (every person). The verb "olla" is left out: its forms have rules
/// of their own.
const CommonVerbForm* Common_Verb_Form(Engine& e, std::string_view word);

/// Gives the word the reading of a finite form of a common verb where the sentence does not mark
/// it as a noun: the verb's English with the tense, and the person's pronoun in front where no
/// subject pronoun stands before it. The noun is marked by an attribute or determiner before the
/// word, by a finite verb before it (the word is its object), or, for a third person or the
/// negative stem at the start of a clause, by a finite verb after it (the word is the subject:
/// "Tuli sammui."). Answers whether it wrote the verb; otherwise the key and the slots are as
/// before.
bool Read_As_Common_Verb(Engine& e);

} // namespace ombrix::word_stage
