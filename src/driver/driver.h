// The translation driver: one run from the source text to the translated text.
#pragma once

#include <string>

namespace ombrix {

struct Engine;

/// Translates `SourceText` sentence by sentence into `TranslatedSentences` (or, in single-word
/// mode, looks up the one word and returns after it).
void Translate_Text(Engine& e);
/// Builds the output text from the template and the translated sentences and writes it into the
/// empty main text box.
void Write_Translation_To_Box(Engine& e);

/// Marks the sentence ends of the working text (`TextParts` 1), keeps the output template
/// (`TextParts` 4) and splits the text into `SourceSentences` and `TranslatedSentences`.
void Split_Into_Sentences(Engine& e);
/// Joins target slots 1 to `TargetIndex` into `TranslatedSentence`.
void Join_Target_Words(Engine& e);
/// After the word loop: joins and repairs the sentence, moves a leading quote, blank or line
/// break of the working text onto it, and stores it in `TranslatedSentences`.
void Finish_Translated_Sentence(Engine& e);

/// How the word loop ended.
enum class WordLoopExit {
    SentenceDone, ///< every word of the sentence has been through the loop
    EndRun,       ///< single-word or double-click mode: the whole run ends here
};
/// Runs every word of the tokenised sentence (source slots 1 to `SourceLast`) into the target slots.
WordLoopExit Translate_Sentence_Words(Engine& e);
/// A web address (its scheme or "www." first), an e-mail address or a file path (from the root,
/// the home folder or the current one): a token that passes through unchanged, never parted at
/// its marks nor given an ending.
bool IsAddress(std::string_view token);
/// Passes addresses, brackets, control codes and blank tokens through and rewrites a few source
/// patterns in place before the current word is translated.
void Handle_Special_Tokens(Engine& e);
/// Gives the current word some translation after the word translation stage.
void Apply_Word_Fallbacks(Engine& e);
/// Copies a word that nothing translated.
void List_Unknown_Word(Engine& e);
/// After a sentence is translated: puts on the main window's unknown-word list, in lower case and
/// in the order of the source, each source word that the translation left standing in the target language's text
/// (as typed, with an ending added, or cut short) and that neither dictionary knows as a word of
/// its language there. A word already listed in this translation is not listed again.
void List_Untranslated_Words(Engine& e);
/// Adds `word` to the main window's unknown-word list unless its lower-case form (or a word that
/// it begins) has been listed already in this translation.
void Offer_Unknown_Word(Engine& e, const std::string& word);
/// After the English-to-Finnish chain: appends the word's class code and tags its form, unless
/// the chain has moved `TargetIndex`, changed the length of `ClassCodes` (realigning codes that
/// did not fit the slot counts as a change) or holds a word back.
void Record_EnFi_Class_Code(Engine& e, int TargetIndexBefore, int ClassCodesLengthBefore);

/// Run start: re-creates the run's containers and sets the run values.
void Reset_Run_State(Engine& e);
/// The run values set after the word lists are initialised and the text is split.
void Reset_Run_Values_After_Split(Engine& e);
/// Sentence start, before the tokenizer runs.
void Reset_Sentence_State(Engine& e);
/// Word start, at the top of every pass of the word loop.
void Reset_Word_State(Engine& e);

} // namespace ombrix
