// Stand-ins for the loaders and the dictionary bucket of the data subsystem, until it arrives.
#pragma once

#include <string>

namespace ombrix {

struct Engine;

/// Fills `Messages` in the interface language and the help texts, and puts the captions on the
/// main window.
void Load_UI_Texts(Engine& e);
/// Sets the built-in word lists for the source language.
void Init_Word_Lists(Engine& e);
/// Reads both dictionary index files and switches the loading notices as it goes.
void Load_Bilingual_Dictionaries(Engine& e);
/// Puts into `DictBucket`(1) every index line whose key is the first three characters of Key.
void Load_Dictionary_Bucket(Engine& e, std::string& Key);

} // namespace ombrix
