// The base-form rows test their keys through a bloom of the listed endings: the answer must be
// that of the plain test, for every key and tail length, the edge cases included (an empty key,
// a key holding a blank or ending in one, a key shorter than the tail, a list without an outer
// blank or of blanks only).
#include "rules/common/base_forms/base_form_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

namespace bf = base_forms;

TEST(BaseFormKeyTests, TheBloomNeverChangesATestsAnswer) {
    constexpr std::string_view kLists[] = {" lla ll\xE4 ", "lla ll\xE4", " ssa  ", " a  ", " ", "", " talo lla talolla ",
                                           " a", "  ", "   ", " b  a ", "a "};
    const std::string keys[] = {"", " ", "a", "lla", " lla", "a lla", "talolla", "talossa", "kyl\xE4ll\xE4",
                                "talo lla", "ll\xE4", "la", "ab ", "  ", "b a", "\xFF"};
    for (const std::string& key : keys)
        for (int n = 0; n <= 9; ++n)
            for (std::string_view list : kLists) {
                SCOPED_TRACE("key \"" + key + "\", n " + std::to_string(n) + ", list \"" + std::string(list) + "\"");
                EXPECT_EQ(bf::Passes(key, bf::last_in(n, list)), InList(list, Right(key, n)));
                EXPECT_EQ(bf::Passes(key, bf::last_is(n, list)), Right(key, n) == list);
            }
}

TEST(BaseFormKeyTests, ANegativeLengthStillFaults) {
    clear_fault();
    EXPECT_FALSE(bf::Passes("talolla", bf::last_in(-1, " lla ")));
    EXPECT_TRUE(fault_raised());
    clear_fault();
    EXPECT_FALSE(bf::Passes("talolla", bf::last_is(-1, "lla")));
    EXPECT_TRUE(fault_raised());
    clear_fault();
}

} // namespace
} // namespace ombrix::testing
