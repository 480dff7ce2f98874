// The dictionary window: the senses of one word from the dictionary and its synonym line.
#pragma once

#include <string>

namespace ombrix {

struct Engine;

/// Looks up Searchword (on return its trimmed base form) and shows the senses (WordString, or
/// "Ei l\xF6ydy") and the synonym line (Synonym) in the window. Inflectedword is not used.
void GetDictionaryWords(Engine& e, std::string& Searchword, std::string& Inflectedword,
                        std::string& WordString, std::string& Synonym);
/// Decodes one dictionary index line into readable text; SourceWord is consumed.
void Get_DicWord(Engine& e, std::string& SourceWord, std::string& GotWord);
/// The senses of every dictionary line that begins with the base form, the exact entry first.
/// False when the bucket holds no such line.
bool List_Dictionary_Entries(Engine& e, const std::string& Searchword, std::string& WordString);
/// The synonym line that begins with the English word, or "" (also sets the found flag
/// `CurrentEntry` to "1" or "0").
std::string Find_Synonym_Line(Engine& e, const std::string& key);

namespace form13 {

/// Selects the search box and searches its text, when it holds one.
void Form_Activate(Engine& e);
/// The search button.
void Image2_Click(Engine& e);
/// Enter searches; Esc returns to the main window.
void Text1_KeyUp(Engine& e, int KeyCode, int Shift);
/// The flags: each click swaps them and sets the direction they then show.
void Image1_Click(Engine& e, int Index);
void Image8_Click(Engine& e, int Index);

} // namespace form13

} // namespace ombrix
