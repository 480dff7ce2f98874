// The bilingual dictionaries in memory: loading the index files and fetching a word's bucket.
#pragma once

#include "core/text.h"
#include "data/data_checks.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix {

struct Engine;

/// Reads "Finnish.db" and "English.db" from the data folder into the key indexes and buckets,
/// showing and hiding the loading notices (`Text2`) of the main window. A file that cannot be
/// read leaves its language empty (every fetch gives "xxx") and adds one line to `LoadErrors`.
void Load_Bilingual_Dictionaries(Engine& e);
/// The same, keeping the bytes of each index file it read in `read` for the start-up checks.
void Load_Bilingual_Dictionaries(Engine& e, DataFileBytes& read);

/// The mode reads the Finnish dictionary: the whole mode is "Ombrix_SE" in any case. (Asked by
/// every look-up and its shortcuts: kept in line.)
inline bool Finnish_Mode(std::string_view mode) {
    return IsModeAnyCase(mode, Direction::FinnishToEnglish);
}

/// Makes the bucket of `Word`'s first three characters current in `DictBucket`(1) (LF & bucket &
/// CR, or "xxx" when the key is not indexed). The fetch is cached by those letters and by the
/// source language. `Word` is not changed.
void Load_Dictionary_Bucket(Engine& e, std::string& Word);
/// The same for a word the caller holds apart, where nothing the yields can do reaches it (a
/// copy of its own).
void Load_Dictionary_Bucket(Engine& e, std::string_view Word);

/// The current bucket (`DictBucket`(1)) is the one of `first3`, a key's first three characters,
/// in the language `language` ('S' Finnish, 'E' English), as the fetch keeps it by its letters
/// and language. "xxx" is what a reload leaves as the fetch's letters, whatever bucket is shown:
/// it is never taken for a key's.
bool Bucket_Is_Current(const Engine& e, std::string_view first3, char language);
/// A fetch of that bucket would keep it and only yield: it is current and the run is not a single
/// word's, which fetches every time.
bool Bucket_Fetch_Keeps(const Engine& e, std::string_view first3, char language);

/// The 1-based position of the LF before the first line of the current bucket (`DictBucket`(1))
/// whose headword is `key`, 0 when none is: what InStr(bucket, LF & key & ";") gives, answered
/// from the headword index when the bucket is shown as loaded.
int Find_Headword_Line(const Engine& e, std::string_view key);

/// Whether `word` is a headword of the source language's dictionary, asked of the headword index
/// of its own bucket (that of its first three characters): nothing is loaded, `DictBucket` and the
/// bucket cache stay as they are.
bool Is_Dictionary_Headword(const Engine& e, std::string_view word);
/// Whether `word` is a headword of the Finnish dictionary (`finnish`) or of the English one, as
/// `Is_Dictionary_Headword` asks it.
bool Is_Dictionary_Headword(const Engine& e, std::string_view word, bool finnish);
/// The entry list of `word`'s line in the source language's dictionary (the text after its ";",
/// such as "24F4D:1,368D6:3"), empty when `word` is no headword; asked as `Is_Dictionary_Headword`
/// asks, so nothing is loaded. The view lives as long as the dictionaries do.
std::string_view Dictionary_Entry_List(const Engine& e, std::string_view word);

/// Whether a line of the current bucket (`DictBucket`(1)) begins with `text`: what a search of
/// the bucket for LF & text answers, from the headword index when the bucket is shown as loaded.
bool Bucket_Has_Line_Starting(const Engine& e, std::string_view text);
/// The length of the longest beginning of `text` (no ";" or line end) that a line of the current
/// bucket begins with, 0 when none does: the most characters k for which
/// `Bucket_Has_Line_Starting(e, text.substr(0, k))` holds, in one search of the headword index.
/// -1 when the bucket is not shown as loaded with its index, or `text` is empty or not plain.
int Bucket_Longest_Line_Start(const Engine& e, std::string_view text);

/// The bucket key of one index line: its first three characters up to its first ";", trimmed,
/// a blank added to two characters and, for English, ";  " added to one. Empty for a line without
/// ";" (such lines are not stored).
std::string Dictionary_Line_Key(std::string_view line, bool english);

/// Opens the target language's word file ("English.wds" or "finnish.wds") from the data folder
/// into `TargetWordFile`; false, with one line in `LoadErrors`, when it cannot be read.
bool Open_Target_Word_File(Engine& e);

/// Adds one line to `LoadErrors` unless the same line is already there.
void Add_Load_Error(Engine& e, const std::string& line);
/// Adds one line to `LoadWarnings` unless the same line is already there.
void Add_Load_Warning(Engine& e, const std::string& line);

/// The line that names a data file that could not be read, and the folder it was looked for in.
std::string Unreadable_File_Message(const Engine& e, const std::string& what, const std::string& name);

} // namespace ombrix
