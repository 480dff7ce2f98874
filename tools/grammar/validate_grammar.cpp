// Checks the grammar section files of a folder; exits non-zero and names each fault when one is broken.
#include "grammar_sections.h"

#include <cstdio>

using namespace ombrix::grammar;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: validate_grammar FOLDER\n");
        return 2;
    }
    std::vector<std::string> problems;
    Sections s = Read_Sections(argv[1], problems);
    for (const std::string& p : Validate_Sections(s))
        problems.push_back(p);
    for (const std::string& p : problems)
        std::fprintf(stderr, "%s\n", p.c_str());
    if (!problems.empty()) return 1;
    std::printf("%s: %zu sections sound\n", argv[1], s.size());
    return 0;
}
