// Derives the Finnish grammar sections from the FreeDict headwords with libvoikko and writes them.
#include "common_words.h"
#include "grammar_sections.h"
#include "override_cuts.h"

#include <cstdio>
#include <cstring>
#include <string>

using namespace ombrix::grammar;

// The exit status is 2 for a bad command line, 1 when the Finnish dictionary, an input or the
// output fails, and 0 otherwise. An option given last without its value also ends in the usage
// message.
int main(int argc, char** argv) {
    std::string index = "/usr/share/dictd/freedict-fin-eng.index";
    std::string out = "resources/grammar";
    std::string eng_fin = "/usr/share/dictd/freedict-eng-fin";
    int threads = 3;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--index") && i + 1 < argc)
            index = argv[++i];
        else if (!std::strcmp(argv[i], "--eng-fin") && i + 1 < argc)
            eng_fin = argv[++i];
        else if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
            out = argv[++i];
        else if (!std::strcmp(argv[i], "--threads") && i + 1 < argc)
            threads = std::atoi(argv[++i]);
        else {
            std::fprintf(stderr, "usage: generate_grammar [--index FILE] [--eng-fin BASENAME] [--out DIR] [--threads N]\n");
            return 2;
        }
    }
    // The analyser is opened before the inputs are read, so a missing Finnish dictionary stops the
    // run early. The same handle later ranks the common words.
    Analyser probe;
    if (!probe.ok()) {
        std::fprintf(stderr, "generate_grammar: %s\n", probe.error().c_str());
        return 1;
    }
    std::string error;
    // The one error string serves each step in turn; a non-empty string means failure, so it must
    // be tested before the next step uses it.
    std::vector<Word> words = Read_Headwords(index, error);
    if (!error.empty()) {
        std::fprintf(stderr, "generate_grammar: %s\n", error.c_str());
        return 1;
    }
    // The verbs most often met as translations keep every ending rule they need.
    const std::map<Word, int> counts = Count_Dictionary_Words(eng_fin + ".index", eng_fin + ".dict.dz", error);
    if (!error.empty()) {
        std::fprintf(stderr, "generate_grammar: %s\n", error.c_str());
        return 1;
    }
    const std::vector<Word> common_verbs = Most_Frequent(probe, words, counts, WordKind::Verb, kTableWords);
    const std::vector<Word> common_nominals =
        Most_Frequent(probe, words, counts, WordKind::Nominal, kTableWords);
    // The override names join a copy after the ranking, so they get entries without affecting the
    // common words. The headword total printed below leaves them out, while the nominal and verb
    // counts run over the entries.
    std::vector<Word> derived = words;
    for (const char32_t* name : kOverrideNames)
        derived.push_back(name);
    std::vector<Entry> entries = Derive_Entries(derived, threads);
    int nominals = 0, verbs = 0, complete_n = 0, complete_v = 0;
    for (const Entry& e : entries) {
        // Complete yields a bool, which adds 0 or 1 to the count.
        if (e.kind == WordKind::Nominal) ++nominals, complete_n += Complete(e.nominal);
        if (e.kind == WordKind::Verb) ++verbs, complete_v += Complete(e.verb);
    }
    std::printf("%zu headwords: %d nominals (%d complete), %d verbs (%d complete)\n", words.size(), nominals,
                complete_n, verbs, complete_v);
    Sections sections = Build_Sections(entries, common_verbs, common_nominals);
    // Problems found here are printed as warnings and do not keep the sections from being written.
    for (const std::string& p : Validate_Sections(sections))
        std::fprintf(stderr, "warning: %s\n", p.c_str());
    if (!Write_Sections(out, sections, error)) {
        std::fprintf(stderr, "generate_grammar: %s\n", error.c_str());
        return 1;
    }
    for (const auto& [n, lines] : sections)
        std::printf("%-36s %zu lines\n", Section_File_Name(n).c_str(), lines.size());
    return 0;
}
