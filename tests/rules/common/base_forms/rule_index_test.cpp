// The index of an ending-rule string gives, for every tail without a rule mark, the replacements
// that the search of "/" & tail & "#" through the string finds, in the same order.
#include "rules/common/base_forms/base_form_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

using base_forms::Replacement_At;
using base_forms::RuleIndex;

/// The string search the index stands for.
std::vector<std::string> Searched(const std::string& rules, const std::string& tail) {
    std::vector<std::string> found;
    const std::string head = "/" + tail + "#";
    for (int from = 1;;) {
        const int at = InStr(from, rules, head);
        if (at == 0) break;
        from = at + 2;
        found.push_back(Replacement_At(rules, from));
    }
    return found;
}

TEST(RuleIndexTests, TheIndexFindsWhatTheStringSearchFinds) {
    const std::string rules_table[] = {
        "/on#ko/hen#s/an#ka/an#e/un#ku/nan#ta/",
        "/a#b/c#d",               // no closing slash: the last replacement is empty
        "",
        "//#x/",                  // an empty tail after an empty rule
        "/#a/#b/",                // empty tails
        "/a#b#c/a#d/",            // a replacement holding a "#"
        "a#x/b#y/",               // no leading slash
        "/ab/a#c/",               // a slash inside a tail
        "/aa#x/a#y/aa#z/",        // one tail the end of another
        "/\xE4\xE4#\xE4/otta#o/\xF6tt\xE4#\xF6/",
        "/a#",                    // a rule cut short
        "/a",
    };
    const std::string tails[] = {"", "a", "aa", "an", "on", "c", "b", "ab", "x", "otta", "\xE4\xE4", "nan", "n"};
    for (const std::string& rules : rules_table) {
        const RuleIndex index(rules);
        EXPECT_EQ(index.Text(), rules);
        for (const std::string& tail : tails) {
            SCOPED_TRACE("rules \"" + rules + "\", tail \"" + tail + "\"");
            const std::vector<std::string>* listed = index.Rules_Of(tail);
            EXPECT_EQ(listed == nullptr ? std::vector<std::string>{} : *listed, Searched(rules, tail));
        }
    }
}

TEST(RuleIndexTests, ATailNoRuleEndsAsIsTurnedAwayAsTheSearchTurnsItAway) {
    // Tails that share their length or last two characters with a rule's tail, every beginning
    // and end of the rules' texts, and tails longer than any rule's.
    const std::string rules_table[] = {
        "/ssa#/lla#/ssa#a/issa#i/t#/ti#taa/",
        "/#x/a#/",
        "/\xE4#a/y\xE4#ya/",
    };
    for (const std::string& rules : rules_table) {
        const RuleIndex index(rules);
        std::vector<std::string> tails = {"", "a", "sa", "ssa", "xssa", "issa", "ossa", "lla", "sla", "ti", "i",
                                          "t", "tt", "\xE4", "y\xE4", "\xE4\xE4", "yy\xE4", "ya", "x", "aaaaaaaaaa"};
        for (size_t from = 0; from < rules.size(); ++from)
            for (size_t n = 1; from + n <= rules.size() && n <= 5; ++n)
                if (rules.substr(from, n).find_first_of("/#") == std::string::npos)
                    tails.push_back(rules.substr(from, n));
        for (const std::string& tail : tails) {
            SCOPED_TRACE("rules \"" + rules + "\", tail \"" + tail + "\"");
            const std::vector<std::string>* listed = index.Rules_Of(tail);
            EXPECT_EQ(listed == nullptr ? std::vector<std::string>{} : *listed, Searched(rules, tail));
        }
    }
}

} // namespace
} // namespace ombrix::testing
