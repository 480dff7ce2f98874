// English-to-Finnish word analysers: fall-backs for words the dictionary missed.
#pragma once

#include <string>

namespace ombrix {

struct Engine;

/// Looks up `LookupKey` forced to the word class of `ClassTag` (":1" noun, ":3" verb, ":5"
/// adjective): the look-up's own sense when it has that class, otherwise the line's sense of
/// that class in the same slot. A word before "will" is taken as a noun. The tag is overwritten,
/// so every call passes a fresh copy.
void Look_Up_Word_Of_Class(Engine& e, std::string& ClassTag);
/// Translates the current word as a verb: an inflected form is traced back to its base form and
/// the base form's verb sense put in the slot, with `Tense`, `IngFlag` or `PluralFlag` as found.
/// A word that the context does not allow as a verb is left unfound.
void Look_Up_English_Verb(Engine& e);
/// Chooses the Finnish word for an English word by its context.
void Choose_English_Word_Sense(Engine& e);
/// Takes an English word apart by its inflection and derivation affixes and looks the parts up;
/// for a Finnish target builds the Finnish derivation from the stem's translation.
void Analyse_English_Affixes(Engine& e);

/// The English inflection retries: the word without its ending, a hit kept only when its class
/// suits the ending. Past forms (-ed, irregular past forms and participles), plural nouns,
/// comparatives, superlatives and -ly adverbs, -ing forms.
void Look_Up_English_Past_Form(Engine& e);
void Look_Up_English_Plural_Form(Engine& e);
void Look_Up_English_Degree_Form(Engine& e);
void Look_Up_English_Ing_Form(Engine& e);

/// Renders an English number, clock time ("5pm", "5 pm"), ordinal ("4th") or age
/// ("25-year-old") in Finnish. A clock time or an ordinal consumes the words it covers and writes
/// their separators itself, leaving `SourceIndex` on the next word to translate.
void Translate_English_Numbers_And_Times(Engine& e);

/// Translates an English word with a hyphen that the plain look-ups missed.
void Translate_English_Hyphen_Word(Engine& e);

} // namespace ombrix
