// Grammar tables: the sections of the resource file's tables part, then the built-in entries.
#include "data/grammar_tables.h"

#include "core/engine.h"
#include "core/files.h"
#include "core/text.h"
#include "data/dictionary.h"
#include "data/first_names.h"
#include "data/grammar_builtin.h"
#include "data/resource_lines.h"
#include "data/scramble.h"
#include "forms/runtime.h"

namespace ombrix {

namespace {

// The tables part as the loader sees it: every line passes the unscrambler, stored or not.
struct TablesReader {
    LineReader lines;
    TableScrambler scrambler;
    std::string raw;
    /// The next line, unscrambled; false at the end of the file.
    bool Next(std::string& plain) {
        if (!lines.Next(raw)) return false;
        plain = scrambler.Unscramble(raw);
        return true;
    }
    void Skip() {
        std::string unused;
        Next(unused);
    }
};

// Stores lines into consecutive slots from `first` until a stored line begins with `terminator`.
void Read_Slots(TablesReader& in, StringSlots& slots, int first, std::string_view terminator) {
    std::string line;
    for (int slot = first; in.Next(line); ++slot) {
        const bool last = StartsWith(line, terminator);
        slots.set(slot, std::move(line));
        if (last) break;
    }
    in.Skip();
}

// Appends lines to `table` until an appended line begins with "***".
void Read_Appended(TablesReader& in, std::string& table) {
    std::string line;
    while (in.Next(line)) {
        table += line;
        if (StartsWith(line, "***")) break;
    }
    in.Skip();
}

void Read_Tables_Part(Engine& e, std::string_view bytes) {
    namespace b = grammar_builtin;
    TablesReader in{LineReader(bytes), TableScrambler{}, {}};
    in.scrambler.Reset();
    in.Skip();
    in.Skip();
    Read_Slots(in, e.InflectionParadigms, 1, "**");
    Read_Slots(in, e.InflectionParadigms, 1951, "***");
    for (const auto& p : b::kParadigms)
        e.InflectionParadigms.set(p.slot, std::string(p.paradigm));
    e.VerbParadigms.set(2, std::string(b::kVerbParadigm));
    std::string verbs2 = e.VerbParadigms.get(2);
    Read_Appended(in, verbs2);
    e.VerbParadigms.set(2, verbs2);
    std::string verbs1 = e.VerbParadigms.get(1);
    Read_Appended(in, verbs1);
    e.VerbParadigms.set(1, verbs1);
    e.IrregularVerbs.clear();
    Read_Appended(in, e.IrregularVerbs);
    for (auto part : b::kIrregularVerbs)
        e.IrregularVerbs += part;
    e.FinnishPostpositions.clear();
    Read_Appended(in, e.FinnishPostpositions);
    for (auto part : b::kPostpositions)
        e.FinnishPostpositions += part;
    e.ParadigmEndingsShort.clear();
    Read_Appended(in, e.ParadigmEndingsShort);
    e.ParadigmEndingsShort += b::kParadigmEndingsShort;
    e.ParadigmEndingsLong.clear();
    Read_Appended(in, e.ParadigmEndingsLong);
    for (int slot = 1; slot <= 10; ++slot) {
        std::string rules;
        Read_Appended(in, rules);
        e.NounEndingRules.set(slot, e.NounEndingRules.get(slot) + rules);
    }
    for (int slot = 1; slot <= 9; ++slot)
        e.NounEndingRules.set(slot, std::string(b::kNounEndingRules[slot]) + e.NounEndingRules.get(slot));
    for (int slot = 1; slot <= 6; ++slot) {
        std::string rules;
        Read_Appended(in, rules);
        e.VerbEndingRules.set(slot, e.VerbEndingRules.get(slot) + rules);
    }
    for (int slot = 1; slot <= 7; ++slot)
        e.VerbEndingRules.set(slot, std::string(b::kVerbEndingRules[slot]) + e.VerbEndingRules.get(slot));
    // The closing line is recognised in its stored form; the synonym part starts after it.
    in.lines.SkipThrough("xxxxx");
    e.SynonymSectionPos = in.lines.NextLinePosition();
}

} // namespace

namespace {

void Load_Tables(Engine& e, DataFileBytes* keep) {
    e.InflectionParadigms.reset(0, 3000);
    e.VerbParadigms.reset(0, 2);
    e.NounEndingRules.reset(0, 10);
    e.VerbEndingRules.reset(0, 10);
    // The bytes the interface texts read at start-up, or the file read afresh.
    FileBytes bytes = std::move(e.ResourceFileBytes);
    if (!bytes.empty() || bytes.Read(e.rt.DataFolder() / "Ombrix.mph")) {
        Read_Tables_Part(e, bytes.view());
        if (keep) keep->files["Ombrix.mph"].bytes = std::move(bytes);
    } else {
        Add_Load_Error(e, Unreadable_File_Message(e, "resource file", "Ombrix.mph"));
        Read_Tables_Part(e, std::string_view());
        e.SynonymSectionPos = 0;
    }
    e.MaleFirstNames = LCase(first_names::kMale);
    e.FemaleFirstNames = LCase(first_names::kFemale);
    e.TablesLoaded = 1;
    e.EnglishMultiwordPrepositions.clear();
    for (auto part : grammar_builtin::kMultiwordPrepositions)
        e.EnglishMultiwordPrepositions += part;
}

} // namespace

void Load_Grammar_Tables(Engine& e) {
    Load_Tables(e, nullptr);
}

void Load_Grammar_Tables(Engine& e, DataFileBytes& read) {
    Load_Tables(e, &read);
}

} // namespace ombrix
