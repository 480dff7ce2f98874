// Whole translations on the built data compared byte for byte with stored outputs: the texts of
// bench/texts/ and the corpora of tests/golden/, each in its own direction, as typed, repeated,
// one word per line and line by line. A change here is a change of what the program writes.
//
// To store the outputs afresh after an intended change of translations:
//   OMBRIX_UPDATE_GOLDEN=1 build/ombrix_tests --gtest_filter='GoldenTranslations.*'
// (or scripts/update_golden.sh), then review the diff of tests/golden/ and commit it.
#include "core/engine.h"
#include "core/files.h"
#include "core/text.h"
#include "forms/runtime.h"
#include "support/test_engine.h"
#include "ui/form1.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = OMBRIX_SOURCE_DIR;

bool Updating() {
    const char* v = std::getenv("OMBRIX_UPDATE_GOLDEN");
    return v && *v && std::string(v) != "0";
}

/// The program on the built data, with an empty user folder (no word pairs of the user's).
struct Program {
    TempFolder user;
    HeadlessRuntime rt{OMBRIX_DATA_DIR, user.path()};
    Forms forms;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(forms, rt);
    Program() { Form_Activate(*engine); }

    /// Translates `text` (Windows-1252, LF line ends) as the command line does.
    std::string Translate(const std::string& mode, const std::string& text) {
        engine->ModeString = mode;
        forms.Form1.Text1[0].Text = Replace(text, "\n", "\r\n");
        forms.Form1.Text1[1].Text.clear();
        Label1_Click(*engine, 4);
        return Replace(forms.Form1.Text1[1].Text, "\r\n", "\n");
    }
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        out.push_back(line);
    return out;
}

std::string OneWordPerLine(const std::string& text) {
    std::istringstream in(text);
    std::string w, out;
    while (in >> w)
        out += (out.empty() ? "" : "\n") + w;
    return out;
}

/// The outputs of one text in every variant, one section a variant.
std::string AllOutputs(Program& p, const std::string& mode, const std::string& text) {
    std::string out;
    const auto section = [&](const char* name, const std::string& body) {
        out += "==== " + std::string(name) + "\n" + body + "\n";
    };
    section("as typed", p.Translate(mode, text));
    section("three times", p.Translate(mode, text + "\n" + text + "\n" + text));
    section("one word per line", p.Translate(mode, OneWordPerLine(text)));
    std::string by_line;
    for (const std::string& line : Lines(text)) {
        if (Trim(line).empty()) continue;
        by_line += p.Translate(mode, line) + "\n";
    }
    section("line by line", by_line);
    return Cp1252ToUtf8(out);
}

/// The first line where two outputs differ, for the failure message.
std::string FirstDifference(const std::string& want, const std::string& got) {
    const auto a = Lines(want), b = Lines(got);
    for (size_t k = 0; k < std::max(a.size(), b.size()); ++k) {
        const std::string x = k < a.size() ? a[k] : "(none)";
        const std::string y = k < b.size() ? b[k] : "(none)";
        if (x != y) return "line " + std::to_string(k + 1) + ":\n  stored: " + x + "\n  now:    " + y;
    }
    return "(line ends differ)";
}

void CheckGolden(const fs::path& text_file, const std::string& mode, const std::string& golden_name) {
    std::string text;
    ASSERT_TRUE(ReadWholeFile(text_file, text)) << text_file;
    text = Utf8To1252(Replace(text, "\r\n", "\n"));
    Program p;
    ASSERT_TRUE(p.engine->LoadErrors.empty()) << p.engine->LoadErrors.front();
    const std::string got = AllOutputs(p, mode, text);
    const fs::path golden = kSource / "tests" / "golden" / golden_name;
    if (Updating()) {
        std::ofstream(golden, std::ios::binary) << got;
        GTEST_SKIP() << "stored " << golden;
    }
    std::string want;
    ASSERT_TRUE(ReadWholeFile(golden, want))
        << golden << " is missing; store it with OMBRIX_UPDATE_GOLDEN=1 build/ombrix_tests "
        << "--gtest_filter='GoldenTranslations.*'";
    EXPECT_TRUE(want == got)
        << "The translation of " << text_file.filename() << " differs from " << golden << " at "
        << FirstDifference(want, got) << "\nIf the change is intended, store the outputs afresh with\n"
        << "  OMBRIX_UPDATE_GOLDEN=1 build/ombrix_tests --gtest_filter='GoldenTranslations.*'\n"
        << "and commit the changed files of tests/golden/.";
}

TEST(GoldenTranslations, FinnishNews) {
    CheckGolden(kSource / "bench" / "texts" / "finnish_news.txt", "Ombrix_SE", "finnish_news.fi-en.out");
}
TEST(GoldenTranslations, EnglishNews) {
    CheckGolden(kSource / "bench" / "texts" / "english_news.txt", "Ombrix_ES", "english_news.en-fi.out");
}
TEST(GoldenTranslations, FinnishCorpus) {
    CheckGolden(kSource / "tests" / "golden" / "corpus_fi.txt", "Ombrix_SE", "corpus_fi.fi-en.out");
}
TEST(GoldenTranslations, EnglishCorpus) {
    CheckGolden(kSource / "tests" / "golden" / "corpus_en.txt", "Ombrix_ES", "corpus_en.en-fi.out");
}

} // namespace
} // namespace ombrix::testing
