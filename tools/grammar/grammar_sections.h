// The Finnish grammar sections of the resource file: derived from dictionary words, written as one
// Windows-1252 text file per section, read back and checked.
#pragma once

#include "finnish_forms.h"

#include <map>
#include <string>
#include <vector>

namespace ombrix::grammar {

/// Section lines in Windows-1252, terminator line and the skipped line after it included.
using Sections = std::map<int, std::vector<std::string>>;

/// Sizes fixed by the tables' slot layout.
inline constexpr int kShortEntries = 1711; // the four-letter list up to its terminator entry
inline constexpr int kLongSlotBase = 1950; // entry k of the five-letter list selects slot 1950 + k
inline constexpr int kLastParadigmSlot = 3000;
inline constexpr const char* kSkippedLine = "--";

/// The sections this tool owns, in file order (section 5 belongs to the English data).
std::vector<int> Owned_Sections();
/// "section07_endings.txt" and the like.
std::string Section_File_Name(int section);

/// One dictionary word with what libvoikko let us derive for it.
struct Entry {
    Word word;
    WordKind kind = WordKind::None;
    NominalForms nominal;
    Word essive;
    VerbForms verb;
    /// A nominal that is also a verb's first infinitive (panna "ban" and "put"): its verb forms are
    /// derived as well and count for the verb tables.
    bool also_verb = false;
    OtherGrades other_grades;
    bool Is_Verb() const { return kind == WordKind::Verb || also_verb; }
};

/// Finnish headwords of a dictd index (first tab-separated column), single lower-case words only,
/// sorted and without repeats.
std::vector<Word> Read_Headwords(const std::string& index_path, std::string& error);
/// Classifies and derives every word, on `threads` threads; the result does not depend on them.
std::vector<Entry> Derive_Entries(const std::vector<Word>& words, int threads);

/// How many of the most frequent verbs keep every ending rule they need.
inline constexpr size_t kRuleVerbs = 300;

/// Builds every owned section from the derived words. Deterministic. A word of `common_verbs` or
/// `common_nominals` (most frequent first) that the lists would give other forms than its own gets
/// an entry of its own ending, and the ending rules that the first `kRuleVerbs` common verbs need
/// to reach their base forms are kept however rarely they are met.
Sections Build_Sections(const std::vector<Entry>& entries, const std::vector<Word>& common_verbs = {},
                        const std::vector<Word>& common_nominals = {});

bool Write_Sections(const std::string& folder, const Sections& sections, std::string& error);
/// Reads the owned sections that exist in `folder`; a missing file is named in `problems`.
Sections Read_Sections(const std::string& folder, std::vector<std::string>& problems);

/// Every break of format, entry count or slot correspondence, one message each; empty when sound.
std::vector<std::string> Validate_Sections(const Sections& sections);

/// The terminator prefix of a section ("**" for the paradigms, "***" for the rest).
std::string Terminator_Prefix(int section);

} // namespace ombrix::grammar
