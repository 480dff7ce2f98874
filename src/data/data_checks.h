// The shape of the data files, checked once at start-up so that damaged data is reported, never
// translated with.
#pragma once

#include "core/files.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ombrix {

struct Engine;

/// Checks every data file the program reads: each dictionary index (one "headword;" line with its
/// "position:class" entries per line, complete lines), each word file (lines ending in CR LF, the
/// index positions on its line starts, inside the file) and the resource file (its marker lines
/// in order, the grammar tables part whole and valid). Adds one line naming the file to
/// `LoadErrors` for each damaged file; a file that cannot be read at all is reported as such.
void Check_Data_Files(Engine& e);

/// A data file as the start-up's loading read it, kept for the checks that follow.
struct DataFileRead {
    /// The bytes as read; none for an index or the resource file once it is `checked`.
    FileBytes bytes;
    /// Set when the loading checked the file on its way, as `Check_Data_Files` checks it: `fault`
    /// is then what the check gives ("" for nothing wrong), and `words_at_fault` (for an index)
    /// whether the fault lies in its word file.
    bool checked = false;
    std::string fault;
    bool words_at_fault = false;
};

/// What the start-up's loading read of the data files, for the checks that follow.
struct DataFileBytes {
    /// The files by name.
    std::map<std::string, DataFileRead> files;
    /// The pages of a file that is read and checked: the next index file is read into them.
    FileBytes spare;
};

/// `Check_Data_Files` on the files as the loading read them moments before: a file in `read` is
/// checked from its bytes there (which are taken), or taken as the loading checked it, any other
/// file is read.
void Check_Data_Files(Engine& e, DataFileBytes& read);

/// Checks the resource file the loading of the grammar tables kept in `read` (for
/// `Check_Data_Files` to name what is wrong with it) and leaves its pages to the next file read.
void Check_Kept_Resource_File(DataFileBytes& read);

/// The kinds of fault of a data file that the window names in the interface language.
enum class DataFaultKind {
    Unreadable,   ///< the file is missing or cannot be read
    Refused,      ///< not a regular file, or larger than the largest file the program reads
    BadIndexLine, ///< a line of a dictionary index is wrong (its number in `line`)
    Damaged,      ///< any other damage of the file's shape
};
/// A data-file fault as a line of `LoadErrors` names it.
struct DataFault {
    DataFaultKind kind;
    std::string name;   ///< the file's name
    std::string folder; ///< the data folder, as the line gives it
    long long line = 0; ///< the index line, for `BadIndexLine`
};
/// The fault that a line of `LoadErrors` names, read from the line as `Unreadable_File_Message`
/// and `Damaged_File_Message` build it (a file that cannot be read is asked for its kind and size
/// to tell a refused one); nothing for any other line.
std::optional<DataFault> Data_Fault_Of(const std::string& line);

/// "The <what> "<name>" in the data folder "<folder>" is damaged: <why>."
std::string Damaged_File_Message(const Engine& e, const std::string& what, const std::string& name,
                                 const std::string& why);

/// What is wrong with the bytes of a word file, or "" when nothing is: an empty file, a line that
/// does not end in CR LF, a last line without its line end.
std::string Word_File_Shape_Fault(std::string_view bytes);

/// What is wrong with the bytes of a dictionary index, or "" when nothing is (see
/// `Check_Data_Files`); the positions are checked against `words`, the bytes of its word file,
/// unless `words` is null.
std::string Index_File_Shape_Fault(std::string_view bytes, const std::string_view* words, bool& words_at_fault);
inline std::string Index_File_Shape_Fault(std::string_view bytes, const std::string* words, bool& words_at_fault) {
    const std::string_view view = words ? std::string_view(*words) : std::string_view();
    return Index_File_Shape_Fault(bytes, words ? &view : nullptr, words_at_fault);
}

/// The first line of a dictionary index whose bucket key (`Dictionary_Line_Key`) already had its
/// lines earlier with other keys in between, named with its number; "" when each key's lines
/// stand together, as the look-up relies on.
std::string Index_Key_Order_Fault(std::string_view bytes, bool english);

/// What is wrong with the bytes of the resource file, or "" when nothing is.
std::string Resource_File_Shape_Fault(std::string_view bytes);

} // namespace ombrix
