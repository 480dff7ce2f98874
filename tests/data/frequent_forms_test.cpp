// The everyday sense of the most frequent Finnish word forms, on the generated data: the review of
// the 2,000 most frequent forms of real prose (frequent_forms.txt beside this file) and the
// sentences of everyday Finnish whose frequent words gave a rare sense, or stayed Finnish.
#include "core/text.h"
#include "support/built_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

namespace fs = std::filesystem;

struct Reviewed {
    std::string form;                  ///< Windows-1252
    std::vector<std::string> expected; ///< lower case, Windows-1252; any one of them will do
    int line = 0;
};

/// The rows "form | english" of the review; "#" starts a comment, "/" separates alternatives.
std::vector<Reviewed> Review() {
    std::ifstream in(fs::path(OMBRIX_SOURCE_DIR) / "tests" / "data" / "frequent_forms.txt", std::ios::binary);
    std::vector<Reviewed> rows;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const size_t bar = line.find(" | ");
        if (bar == std::string::npos) {
            ADD_FAILURE() << "frequent_forms.txt:" << number << ": no \" | \" in \"" << line << "\"";
            continue;
        }
        Reviewed row{Utf8To1252(line.substr(0, bar)), {}, number};
        std::string rest = line.substr(bar + 3);
        for (size_t start = 0; start <= rest.size();) {
            const size_t slash = std::min(rest.find('/', start), rest.size());
            row.expected.push_back(LCase(Utf8To1252(Trim(rest.substr(start, slash - start)))));
            start = slash + 1;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

bool Contains_Any(const std::string& text, const std::vector<std::string>& wanted) {
    for (const std::string& w : wanted)
        if (!w.empty() && text.find(w) != std::string::npos) return true;
    return false;
}

// Every reviewed form alone gives the English a reader expects: a later change of the lexicon or
// of the sense ranking that brings a rare sense back, or leaves a form Finnish, fails here.
TEST(FrequentForms, ReviewedFormsGiveTheirEverydaySense) {
    const std::vector<Reviewed> rows = Review();
    ASSERT_GT(rows.size(), 1000u) << "the review table was not read";
    BuiltProgram program;
    for (const Reviewed& row : rows) {
        const std::string out = program.TranslateFinnish(row.form);
        EXPECT_TRUE(Contains_Any(out, row.expected))
            << "frequent_forms.txt:" << row.line << ": \"" << Cp1252ToUtf8(row.form) << "\" gave \""
            << Cp1252ToUtf8(out) << "\", expected \"" << Cp1252ToUtf8(row.expected.front()) << "\"";
    }
}

struct Sentence {
    const char* finnish; // UTF-8
    const char* wanted;  // UTF-8, lower case: the translation contains it
    const char* absent;  // UTF-8, lower case: the translation does not contain it ("" for none)
};

// Everyday sentences whose frequent word gave a rare sense or stayed Finnish; and the rows where
// the word's other sense must stay.
constexpr Sentence kSentences[] = {
    {"Kolme vuotta sitten hän muutti.", "years", "flux"},
    {"Koko perhe oli kotona.", "whole", "size"},
    {"Mikä on kengän koon numero?", "size", "whole"},
    {"Muuta kokoa.", "size", "whole"},
    {"Kokouksemme alkaa kello kymmenen.", "meeting", "assembly"},
    {"Läppärin akku on tyhjä.", "battery", "accumulator"},
    {"Läppärin akku on tyhjä.", "laptop", ""},
    {"Missä on lähin apteekki?", "nearest", "immediate"},
    {"Pyöräni on pihalla.", "bicycle", "wheel"},
    {"Tulin kotiin myöhään.", "late", "myöhään"},
    {"Asennus onnistui onnistuneesti.", "successfully", "onnistuneesti"},
    {"Ikkuna aukeaa.", "opens", "aukeaa"},
    {"Auto on jumissa.", "stuck", "jumissa"},
    {"Tulin ajoissa.", "in time", "drives"},
    {"Herään seitsemältä.", "at seven", "seitsemältä"},
    {"Kokous alkaa kahdeksalta.", "at eight", "kahdeksalta"},
    {"Tie on pitkä.", "long", "icing"},
    {"Hän laittaa ruokaa.", "puts", "to place"},
    {"Tallenna asiakirja.", "document", "deed"},
    {"Voit valita minkä tahansa tiedoston.", "any file", "tahansa"},
    {"Valitse valitun solun sisältö.", "selected", "complain"},
    {"Opettajat valmistautuvat uuteen kouluvuoteen.", "new", "extract"},
    {"Bussi tulee kohta.", "soon", ""},
    {"Hän puhuu suomea.", "finnish", "finland"},
    {"Tuli sammui.", "fire", ""},
};

TEST(FrequentForms, EverydaySentencesGiveTheWordAReaderMeans) {
    BuiltProgram program;
    for (const Sentence& s : kSentences) {
        const std::string out = program.TranslateFinnish(Utf8To1252(s.finnish));
        EXPECT_NE(out.find(Utf8To1252(s.wanted)), std::string::npos)
            << s.finnish << " -> " << Cp1252ToUtf8(out);
        if (*s.absent) {
            EXPECT_EQ(out.find(Utf8To1252(s.absent)), std::string::npos)
                << s.finnish << " -> " << Cp1252ToUtf8(out);
        }
    }
}

} // namespace
} // namespace ombrix::testing
