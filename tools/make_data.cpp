// ombrix-make-data: builds the translator's data folder from the dictionaries and our sources.
#include "data/common_verbs.h"
#include "dictd.h"
#include "dictionary_builder.h"
#include "finnish_forms.h"
#include "lexicon.h"
#include "resource_file.h"
#include "verb_ranking.h"
#include "wordnet_synonyms.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace ombrix::tools;

namespace {

// Prints the message and returns exit status 1, so a subcommand can end with `return fail(...)`.
int fail(const std::string& message) {
    std::cerr << "ombrix-make-data: " << message << "\n";
    return 1;
}

bool read_file(const fs::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// Writes every file under a temporary name first and renames them all only when all are
// written, so a failed run never leaves a half-made data folder behind.
bool write_all(const fs::path& dir, const std::map<std::string, std::string>& files, std::string& error) {
    // The process id keeps the temporary names of two runs on the same folder apart.
    const std::string suffix = ".partial-" + std::to_string(::getpid());
    std::vector<fs::path> written;
    auto cleanup = [&] {
        // The error_code overload of remove does not throw on a file system error, so one file
        // that cannot be removed does not stop the removal of the rest.
        std::error_code ec;
        for (const auto& p : written)
            fs::remove(p, ec);
    };
    std::error_code ec;
    // The result is not looked at here: if the folder could not be made, opening the first file in
    // it fails and is reported below.
    fs::create_directories(dir, ec);
    for (const auto& [name, text] : files) {
        const fs::path tmp = dir / (name + suffix);
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        // Noted before the outcome is known, so that cleanup also removes a file that was only
        // partly written.
        written.push_back(tmp);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closing flushes the buffered bytes, so the test after it also catches a write that fails
        // only at the flush, as on a full disk. Testing before the close would miss that.
        out.close();
        if (!out) {
            error = "cannot write " + tmp.string();
            cleanup();
            return false;
        }
    }
    // Starts only when every temporary file is complete. Both names lie in the same folder, so
    // each rename replaces its target without copying data.
    for (const auto& [name, text] : files) {
        fs::rename(dir / (name + suffix), dir / name, ec);
        if (ec) {
            error = "cannot rename into " + (dir / name).string() + ": " + ec.message();
            cleanup();
            return false;
        }
    }
    return true;
}

// Reads name and value pairs from argv[first] on. A repeated name keeps its last value, and a
// final name without a value is left out, so a required option given that way is reported as
// missing by the subcommand.
std::map<std::string, std::string> options(int argc, char** argv, int first) {
    std::map<std::string, std::string> o;
    for (int k = first; k + 1 < argc; k += 2)
        o[argv[k]] = argv[k + 1];
    return o;
}

bool load_dictionary(const std::string& prefix, const std::string& package, std::vector<SourceEntry>& entries,
                     std::string& error) {
    const std::string index = prefix + ".index", dict = prefix + ".dict.dz";
    // Checked before reading, so that a missing file yields a message naming the package to
    // install.
    for (const auto& p : {index, dict})
        if (!fs::exists(p)) {
            error = p + " is missing: install the Debian package " + package + " (scripts/setup does)";
            return false;
        }
    return ReadDictd(index, dict, entries, error);
}

bool load_lexicon(const std::string& path, std::vector<LexiconSense>& senses, std::string& error) {
    std::string text;
    if (!read_file(path, text)) {
        error = "cannot read " + path;
        return false;
    }
    return ParseLexicon(text, path, senses, error);
}

int dictionaries(const std::map<std::string, std::string>& o) {
    for (const char* k : {"--fin-eng", "--eng-fin", "--finnish-lexicon", "--english-lexicon", "--out"})
        if (!o.count(k)) return fail(std::string("dictionaries needs ") + k);
    std::string error;
    std::vector<SourceEntry> fin_eng, eng_fin;
    std::vector<LexiconSense> fin_lex, eng_lex;
    // The chain stops at the first source that fails, so `error` describes that one.
    if (!load_dictionary(o.at("--fin-eng"), "dict-freedict-fin-eng", fin_eng, error) ||
        !load_dictionary(o.at("--eng-fin"), "dict-freedict-eng-fin", eng_fin, error) ||
        !load_lexicon(o.at("--finnish-lexicon"), fin_lex, error) ||
        !load_lexicon(o.at("--english-lexicon"), eng_lex, error))
        return fail(error);
    // Finnish translations are checked against libvoikko's word list; each direction's round trips go
    // through the other dictionary.
    ombrix::grammar::Analyser voikko;
    if (!voikko.ok())
        return fail("libvoikko: " + voikko.error() + " (install voikko-fi; scripts/setup does)");
    // Each direction gets the entries of the opposite dictionary by pointer, and the word check
    // holds `voikko` by reference, so these locals must outlive both BuildDictionary calls.
    RankingSignals to_english{&eng_fin, {}, false};
    RankingSignals to_finnish{&fin_eng, [&](const std::string& w) { return KnownFinnishWord(voikko, w); },
                              true};
    BuiltDictionary finnish, english;
    if (!BuildDictionary(fin_eng, fin_lex, false, finnish, error, to_english) ||
        !BuildDictionary(eng_fin, eng_lex, true, english, error, to_finnish))
        return fail(error);
    std::cout << DescribeCounts("Finnish.db", finnish.counts) << "\n"
              << DescribeCounts("English.db", english.counts) << "\n";
    // The names cross over: each build's index goes under its own language, but its words go under
    // the other one, so the Finnish build fills Finnish.db and English.wds. The four files go
    // through one call, so none is renamed before all are written.
    if (!write_all(o.at("--out"),
                   {{"Finnish.db", finnish.index},
                    {"English.wds", finnish.words},
                    {"English.db", english.index},
                    {"finnish.wds", english.words}},
                   error))
        return fail(error);
    // The common verbs are ranked from the dictionaries as written, read as the translator reads them.
    const std::vector<std::string> verbs = RankCommonVerbs(o.at("--out"));
    if (verbs.empty())
        return fail("no common verbs could be ranked from the dictionaries in " + o.at("--out"));
    std::cout << ombrix::kCommonVerbsFile << ": " << verbs.size() << " verbs\n";
    if (!write_all(o.at("--out"), {{ombrix::kCommonVerbsFile, ombrix::Common_Verbs_Text(verbs)}}, error))
        return fail(error);
    return 0;
}

int resources(const std::map<std::string, std::string>& o) {
    for (const char* k : {"--source", "--wordnet", "--out"})
        if (!o.count(k)) return fail(std::string("resources needs ") + k);
    ombrix::ResourceSources s;
    std::string error;
    if (!ReadResourceSources(o.at("--source"), s, error)) return fail(error);
    // Must follow ReadResourceSources, which resets the whole of `s` and would wipe synonym lines
    // filled in earlier.
    if (!BuildSynonymLines(o.at("--wordnet"), s.SynonymLines, error)) return fail(error);
    std::string packed;
    if (!ombrix::Pack_Resource_File(s, packed, error)) return fail(error);
    std::cout << "Ombrix.mph: " << s.TableLines.size() << " table lines, " << s.SynonymLines.size()
              << " synonym lines, " << packed.size() << " bytes\n";
    if (!write_all(o.at("--out"), {{"Ombrix.mph", packed}}, error)) return fail(error);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // With no arguments the command is empty, matches neither name and falls through to the usage
    // text and exit status 2; a subcommand that fails returns 1.
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "dictionaries") return dictionaries(options(argc, argv, 2));
    if (command == "resources") return resources(options(argc, argv, 2));
    std::cerr
        << "usage: ombrix-make-data dictionaries --fin-eng PREFIX --eng-fin PREFIX --finnish-lexicon FILE\n"
           "                        --english-lexicon FILE --out DIR\n"
           "       ombrix-make-data resources --source DIR --wordnet DIR --out DIR\n";
    return 2;
}
