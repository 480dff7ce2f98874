// The resource-file packer: plain sections in, the loader's layout with a scrambled tables part out.
#include "data/resource_pack.h"

#include "data/scramble.h"

#include <algorithm>
#include <fstream>

namespace ombrix {

namespace {

// Both characters count because `LineReader` ends a line at a lone CR as well as at LF; either one
// inside a line would turn it into two and shift what follows.
bool Has_Break(const std::string& line) {
    return line.find_first_of("\r\n") != std::string::npos;
}
// Tests the beginning only, so "xxxxx1" is a marker too, in step with `LineReader::SkipThrough`,
// which accepts a line that merely begins with its marker. Four x's, or a marker further along the
// line, do not count.
bool Is_Marker(const std::string& line) {
    return line.rfind("xxxxx", 0) == 0 || line.rfind("zzzzz", 0) == 0;
}

void Add_Section(std::vector<std::string>& out, const TableSection& s) {
    out.insert(out.end(), s.Lines.begin(), s.Lines.end());
    out.push_back(s.Terminator);
    // Written even when it is empty: the loader drops one line after each terminator, and without
    // this one it would drop the first line of the next section.
    out.push_back(s.AfterTerminator);
}

bool Add_Plain_Block(std::string& bytes, const std::vector<std::string>& lines, const char* what,
                     std::string& error) {
    for (const auto& line : lines) {
        // On failure the lines already appended stay in `bytes`, so the caller has to discard the
        // buffer when the answer is false.
        if (Has_Break(line) || Is_Marker(line)) {
            error = std::string("a ") + what + " line holds a line break or begins with a marker: " + line;
            return false;
        }
        bytes += line;
        bytes += "\r\n";
    }
    return true;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    // Lines are joined with nothing between them, so a record may run over from one line to the
    // next, and the format checks see only the combined text.
    for (const auto& l : lines)
        s += l;
    return s;
}

// How many bytes of `s` are `c`: a loop the compiler reads many bytes at a time (the start-up
// check counts the "#" of every paradigm).
size_t Count(const std::string& s, char c) {
    size_t n = 0;
    for (const char x : s)
        n += x == c ? 1 : 0;
    return n;
}

// "#" and nine endings, each closed by "#".
bool Is_Paradigm(const std::string& s) {
    // Ten "#" are the opening one plus one closing each of the nine endings. Endings may be empty:
    // "##########" passes.
    return s.size() >= 2 && s.front() == '#' && s.back() == '#' && Count(s, '#') == 10;
}

// "/infinitive-ending#" and six form endings, each closed by "#", entries one after another.
bool Are_Verb_Paradigms(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '/') return false;
        const size_t next = s.find('/', i + 1);
        const std::string entry = s.substr(i, next == std::string::npos ? std::string::npos : next - i);
        // Seven "#" close the infinitive ending and six forms, as in "/a#b#c#d#e#f#g#". A form may
        // be empty, but the infinitive ending may not, which is what the test of `entry[1]`
        // rejects.
        if (Count(entry, '#') != 7 || entry.back() != '#' || entry.size() < 2 || entry[1] == '#')
            return false;
        i = next == std::string::npos ? s.size() : next;
    }
    return true;
}

// "*base#past,participle%" records one after another.
bool Are_Irregular_Verbs(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        const size_t end = s.find('%', i);
        if (s[i] != '*' || end == std::string::npos) return false;
        const std::string r = s.substr(i + 1, end - i - 1);
        const size_t hash = r.find('#'), comma = r.find(',');
        // For "*go#went,gone%", `r` is "go#went,gone" with `hash` 2 and `comma` 7. Base, past and
        // participle must each have at least one character: `comma` below `hash` + 2 means an
        // empty past or a comma ahead of the "#". The two searches keep separators out of the past
        // and the participle.
        if (hash == std::string::npos || comma == std::string::npos || hash == 0 || comma < hash + 2 ||
            comma + 1 == r.size() || r.find_first_of("*#,%", comma + 1) != std::string::npos ||
            r.find_first_of("*#%", hash + 1) < comma)
            return false;
        i = end + 1;
    }
    return true;
}

// "/ending#replacement" rules one after another, closed by "/" so that the terminator the loader
// appends never lengthens the last replacement.
bool Are_Ending_Rules(const std::string& s) {
    if (s.empty()) return true;
    if (s.front() != '/' || s.back() != '/') return false;
    size_t i = 0;
    // In "/en#a/ssa#/" the rules start at 0 and 5, and the closing "/" at 10 ends the loop. `next`
    // is always found because the text is known to end in "/". The replacement may be empty, as
    // after "ssa#", but the ending may not.
    while (i + 1 < s.size()) {
        const size_t hash = s.find('#', i + 1);
        const size_t next = s.find('/', i + 1);
        if (hash == std::string::npos || hash > next || hash == i + 1) return false;
        i = next;
    }
    return true;
}

// "/" and entries of `width` characters, the last one "/", with no other "/" (terminator included).
bool Is_Ending_List(const std::string& s, size_t width) {
    // With width 5, "/abcd/" has 6 characters, and 6 - 1 divides by 5. A lone "/" passes as a list
    // of no entries.
    if (s.empty() || s.front() != '/' || (s.size() - 1) % width != 0) return false;
    for (size_t i = 1; i < s.size(); i += width)
        if (s[i + width - 1] != '/' || s.substr(i, width - 1).find('/') != std::string::npos) return false;
    return true;
}

} // namespace

bool Check_Table_Sections(const GrammarTableSections& t, std::string& error) {
    struct Named {
        const TableSection* section;
        std::string name;
    };
    // The entries point into `t` itself, since the checks below tell sections apart by comparing
    // addresses; copies would match none of them and fall through to the ending-rule check.
    std::vector<Named> all = {{&t.Paradigms, "paradigms"},
                              {&t.LongParadigms, "long paradigms"},
                              {&t.VerbParadigms2, "verb paradigms"},
                              {&t.VerbParadigms1, "short verb paradigms"},
                              {&t.IrregularVerbs, "irregular verbs"},
                              {&t.Postpositions, "postpositions"},
                              {&t.EndingsShort, "short ending list"},
                              {&t.EndingsLong, "long ending list"}};
    for (int k = 0; k < 10; ++k)
        all.push_back({&t.NounRules[k], "noun rules " + std::to_string(k + 1)});
    for (int k = 0; k < 6; ++k)
        all.push_back({&t.VerbRules[k], "verb rules " + std::to_string(k + 1)});
    for (const auto& named : all) {
        const TableSection* s = named.section;
        const std::string prefix = s == &t.Paradigms ? "**" : "***";
        auto fail = [&](const std::string& why) {
            error = named.name + ": " + why;
            return false;
        };
        if (s->Terminator.rfind(prefix, 0) != 0) return fail("the terminator does not begin with " + prefix);
        // This runs before the format checks, so a line that would end its section early is
        // reported as such and not as a malformed entry.
        for (const auto& l : s->Lines)
            if (l.rfind(prefix, 0) == 0) return fail("the line \"" + l + "\" would end the section early");
        const std::string data = Joined(s->Lines);
        if (s == &t.Paradigms || s == &t.LongParadigms) {
            for (const auto& l : s->Lines)
                if (!Is_Paradigm(l)) return fail("\"" + l + "\" is not a paradigm of nine endings");
            const size_t room = s == &t.Paradigms ? 1950 : 1050;
            // The added 1 is the terminator, which takes a slot as well: 1949 paradigms fit the
            // first table and 1049 the second.
            if (s->Lines.size() + 1 > room) return fail("more paradigms than the table has slots");
        } else if (s == &t.VerbParadigms2 || s == &t.VerbParadigms1) {
            if (!Are_Verb_Paradigms(data)) return fail("not \"/ending#\" followed by six \"form#\" entries");
        } else if (s == &t.IrregularVerbs) {
            if (!Are_Irregular_Verbs(data)) return fail("not \"*base#past,participle%\" records");
        } else if (s == &t.Postpositions) {
            if (!data.empty() && (data.front() != ' ' || data.back() != ' '))
                return fail("postpositions need a blank before and after each word");
        } else if (s == &t.EndingsShort || s == &t.EndingsLong) {
            const size_t width = s == &t.EndingsShort ? 5 : 6;
            const std::string list = data + s->Terminator;
            if (!Is_Ending_List(list, width))
                return fail("entries, terminator included, must be " + std::to_string(width - 1) +
                            " characters and \"/\" after one leading \"/\"");
            // The required length is 1 + 5 * 1711 = 8556 characters. A list that is too short is
            // refused like one that is too long, as either would renumber the entries the loader
            // adds after it.
            if (s == &t.EndingsShort && list.size() != 1 + 5 * static_cast<size_t>(kShortEndingEntries))
                return fail("the list holds " + std::to_string((list.size() - 1) / 5) + " entries, not " +
                            std::to_string(kShortEndingEntries) + ": the built-in entries would move");
        } else if (!Are_Ending_Rules(data)) {
            return fail("not \"/ending#replacement\" rules closed by \"/\"");
        }
    }
    return true;
}

std::vector<std::string> Tables_Part_Lines(const GrammarTableSections& t) {
    // Sections carry no label in the file, so their order alone identifies them and must stay the
    // loader's. With no section lines and no trailer the result still has 50 lines: 2 headers,
    // then a terminator and a dropped line for each of 24 sections.
    std::vector<std::string> out(t.Header.begin(), t.Header.end());
    Add_Section(out, t.Paradigms);
    Add_Section(out, t.LongParadigms);
    Add_Section(out, t.VerbParadigms2);
    Add_Section(out, t.VerbParadigms1);
    Add_Section(out, t.IrregularVerbs);
    Add_Section(out, t.Postpositions);
    Add_Section(out, t.EndingsShort);
    Add_Section(out, t.EndingsLong);
    for (const auto& s : t.NounRules)
        Add_Section(out, s);
    for (const auto& s : t.VerbRules)
        Add_Section(out, s);
    out.insert(out.end(), t.Trailer.begin(), t.Trailer.end());
    return out;
}

bool Pack_Resource_File(const ResourceSources& src, std::string& bytes, std::string& error) {
    bytes.clear();
    error.clear();
    TableScrambler scrambler;
    scrambler.Reset();
    // The lines are taken as they come, without a look at their grammar; `Check_Table_Sections`
    // works on the sections before `Tables_Part_Lines` flattens them.
    for (const auto& line : src.TableLines) {
        if (Has_Break(line)) {
            error = "a table line holds a line break: " + line;
            return false;
        }
        // Call this once per line and in file order: the scrambler's counter runs on from line to
        // line, so a skipped, repeated or reordered call would change how every later line is
        // stored.
        std::string stored = scrambler.Scramble(line);
        // Markers are found in the stored text by the interface-text reader and the loader.
        if (Is_Marker(stored)) {
            error = "a table line scrambles into a marker line: " + line;
            return false;
        }
        bytes += stored;
        bytes += "\r\n";
    }
    // Appended directly and not through the scrambler, because readers search the stored text for
    // this marker.
    bytes += "xxxxx\r\n";
    if (!Add_Plain_Block(bytes, src.SynonymLines, "synonym", error)) return false;
    bytes += "zzzzz\r\n";
    for (const auto* block : {&src.EnglishMessages, &src.FinnishMessages}) {
        // Tested before the block is added. 1499 lines pass, since the closing marker then takes
        // one more slot.
        if (block->size() > 1499) {
            error = "a message block has more lines than the message table holds";
            return false;
        }
        if (!Add_Plain_Block(bytes, *block, "message", error)) return false;
        bytes += "xxxxx\r\n";
    }
    if (!Add_Plain_Block(bytes, src.EnglishHelp, "help", error)) return false;
    bytes += "xxxxx\r\n";
    if (!Add_Plain_Block(bytes, src.FinnishHelp, "help", error)) return false;
    bytes += "xxxxx\r\n";
    return true;
}

bool Write_Resource_File(const std::filesystem::path& path, const ResourceSources& sources,
                         std::string& error) {
    std::string bytes;
    // Packing comes before the file is opened, so sources that are refused leave an existing file
    // untouched. Once the stream is open, the old content is gone even if the write fails.
    if (!Pack_Resource_File(sources, bytes, error)) return false;
    // Binary mode keeps the CR LF pairs as packed; text mode on Windows would write each LF as CR
    // LF and so double the CR.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        error = "cannot write " + path.string();
        return false;
    }
    // Closing flushes what the stream still buffers, so a full disk may show only here; the state
    // is therefore tested again before success is reported.
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

} // namespace ombrix
