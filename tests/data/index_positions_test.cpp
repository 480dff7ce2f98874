// An index position moved to the start of another line of its word file: the word file's lines
// are written in the order the index first names them, so such a move is refused at start-up
// with a line naming the index; a line named again, as shared senses are, is no fault.
#include "core/files.h"
#include "core/text.h"
#include "data/data_checks.h"
#include "support/test_engine.h"
#include "ui/form1.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

const std::filesystem::path kData = OMBRIX_DATA_DIR;

// A word file of a heading line no index line names, then four senses.
const std::string kWords = "# words\r\nhouse\r\nhome\r\ncat\r\ndog\r\n";

// The position of the line of `kWords` that reads `text`.
std::string At(const std::string& text) {
    return Hex(static_cast<long long>(kWords.find(text + "\r\n")) + 1);
}

TEST(IndexPositions, PositionMovedToAnotherLineStartIsRefused) {
    struct Row {
        const char* what;
        std::string index;
        const char* fault; // a part of the fault named, or "" for none
    };
    const std::vector<Row> rows = {
        {"as written",
         "talo;" + At("house") + ":1," + At("home") + ":1\r\nkissa;" + At("cat") + ":1\r\nkoira;" +
             At("dog") + ":1\r\n",
         ""},
        {"a sense named again, as shared senses are",
         "talo;" + At("house") + ":1\r\nkoti;" + At("home") + ":1," + At("house") + ":1\r\nkissa;" +
             At("cat") + ":1\r\nkoira;" + At("dog") + ":1\r\n",
         ""},
        {"a position moved on to a later line",
         "talo;" + At("house") + ":1\r\nkoti;" + At("cat") + ":1\r\nkissa;" + At("cat") + ":1\r\nkoira;" +
             At("dog") + ":1\r\n",
         "line 2 points to a line of its word file out of the order"},
        {"the last line's position moved back to a line named before",
         "talo;" + At("house") + ":1," + At("home") + ":1\r\nkissa;" + At("cat") + ":1\r\nkoira;" +
             At("home") + ":1\r\n",
         "the last lines of its word file are named by none of its lines"},
        {"a position into the middle of a line, as before",
         "talo;" + Hex(std::stoll(At("house"), nullptr, 16) + 1) + ":1\r\n",
         "into the middle of one of its lines"},
    };
    const std::string_view words = kWords;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        bool words_at_fault = false;
        const std::string fault = Index_File_Shape_Fault(r.index, &words, words_at_fault);
        if (std::string_view(r.fault).empty())
            EXPECT_EQ(fault, "");
        else
            EXPECT_NE(fault.find(r.fault), std::string::npos) << fault;
    }
}

// The generated Finnish index with the position of a line in its middle moved to the start of the
// word file's next line: the start-up names the index, and the command line's words are English.
TEST(IndexPositions, MovedPositionInTheGeneratedDataIsNamedAtStartUp) {
    TempFolder data, user;
    for (const char* name : {"Finnish.db", "English.db", "English.wds", "finnish.wds", "Ombrix.mph"})
        std::filesystem::copy_file(kData / name, data.path() / name);
    std::string index, words;
    ASSERT_TRUE(ReadWholeFile(kData / "Finnish.db", index));
    ASSERT_TRUE(ReadWholeFile(kData / "English.wds", words));
    // The first entry of a line past the file's middle that names its word-file line first.
    long long named = 0;
    size_t moved_at = std::string::npos, moved_length = 0;
    std::string moved_to;
    for (size_t pos = 0; pos < index.size() && moved_at == std::string::npos;) {
        const size_t end = index.find('\n', pos);
        const std::string line = index.substr(pos, end - pos);
        for (size_t at = line.find(';') + 1; at < line.size();) {
            const size_t colon = line.find(':', at);
            const long long p = std::stoll(line.substr(at, colon - at), nullptr, 16);
            if (p > named) {
                if (pos > index.size() / 2) {
                    moved_at = pos + at;
                    moved_length = colon - at;
                    moved_to = Hex(static_cast<long long>(words.find('\n', static_cast<size_t>(p) - 1)) + 2);
                    break;
                }
                named = p;
            }
            const size_t comma = line.find(',', colon);
            at = comma == std::string::npos ? line.size() : comma + 1;
        }
        pos = end + 1;
    }
    ASSERT_NE(moved_at, std::string::npos);
    index.replace(moved_at, moved_length, moved_to);
    data.write("Finnish.db", index);

    HeadlessRuntime rt{data.path(), user.path()};
    Forms forms;
    auto engine = std::make_unique<Engine>(forms, rt);
    Form_Load(*engine);
    Form_Activate(*engine);
    ASSERT_EQ(engine->LoadErrors.size(), 1u);
    EXPECT_NE(engine->LoadErrors[0].find("\"Finnish.db\""), std::string::npos) << engine->LoadErrors[0];
    EXPECT_NE(engine->LoadErrors[0].find("out of the order"), std::string::npos) << engine->LoadErrors[0];
}

} // namespace
} // namespace ombrix::testing
