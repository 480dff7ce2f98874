// The common verbs' data file: the list it holds and the faults that make it damaged.
#include "data/common_verbs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

TEST(CommonVerbsFile, ReadsTheVerbsOrNamesTheFault) {
    struct Row {
        const char* name;
        std::string text;
        std::vector<std::string> verbs; // when read
        const char* fault;              // "" when the text is sound
    };
    std::string too_many;
    // Makes one verb more than the limit. The letters are k's base-26 digits, lowest first, so no
    // two verbs are alike and no repeat can be named before the count: 0 gives "vera", 1 "verba",
    // 26 "veraba".
    for (size_t k = 0; k <= kCommonVerbs; ++k) {
        std::string verb = "ver";
        for (size_t n = k; n > 0; n /= 26)
            verb += static_cast<char>('a' + n % 26);
        too_many += verb + "a\r\n";
    }
    // Letters are single bytes, \xE4 for ä, so the two bytes UTF-8 uses for it are refused. The
    // last text has no line end either, so its row also holds that the size is judged before the
    // line ends.
    const std::vector<Row> rows = {
        {"CR LF lines", "tehd\xE4\r\nantaa\r\n", {"tehd\xE4", "antaa"}, ""},
        {"LF lines", "tulla\nmenn\xE4\n", {"tulla", "menn\xE4"}, ""},
        {"empty", "", {}, "it holds no verbs"},
        {"no last line end", "tulla\r\nantaa", {}, "its last line has no line end"},
        {"an empty line", "tulla\r\n\r\nantaa\r\n", {}, "line 2 is no verb"},
        {"a capital", "Tulla\r\n", {}, "line 1 is no verb"},
        {"a blank in it", "tulla \r\n", {}, "line 1 is no verb"},
        {"no infinitive ending", "tulla\r\ntalo\r\n", {}, "line 2 is no verb"},
        {"too short", "ja\r\n", {}, "line 1 is no verb"},
        {"a UTF-8 letter", "menn\xC3\xA4\r\n", {}, "line 1 is no verb"},
        {"a verb twice", "tulla\r\nantaa\r\ntulla\r\n", {}, "line 3 repeats a verb"},
        {"more than the common verbs", too_many, {}, "it holds more than 1000 verbs"},
        {"too large", std::string(kLargestCommonVerbsFile + 1, 'a'), {}, "it is too large"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Starts filled, so a row with a fault passes only if the call empties the list, keeping
        // neither old verbs nor those read before the fault.
        std::vector<std::string> verbs = {"left over"};
        EXPECT_EQ(Parse_Common_Verbs(r.text, verbs), r.fault);
        EXPECT_EQ(verbs, r.verbs);
    }
}

TEST(CommonVerbsFile, TheWrittenTextReadsBack) {
    // Not in alphabetical order, so a sort in writing or reading would show.
    const std::vector<std::string> verbs = {"tehd\xE4", "antaa", "ottaa", "pit\xE4\xE4"};
    EXPECT_EQ(Common_Verbs_Text(verbs), "tehd\xE4\r\nantaa\r\nottaa\r\npit\xE4\xE4\r\n");
    std::vector<std::string> read;
    EXPECT_EQ(Parse_Common_Verbs(Common_Verbs_Text(verbs), read), "");
    EXPECT_EQ(read, verbs);
}

} // namespace
} // namespace ombrix::testing
