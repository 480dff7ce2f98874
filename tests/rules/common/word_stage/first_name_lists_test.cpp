// The first-name test of a translated slot against the list search it stands for.
#include "core/text.h"
#include "rules/common/word_stage/first_name_lists.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

TEST(FirstNameLists, AnswersAsTheLowerCasedListSearch) {
    const char* lists[] = {" Anna Maria Liisa ", " anna maria ", "Anna Maria", " anna  maria ", "", " "};
    const char* texts[] = {
        "anna", "Anna",  "anna maria", "maria liisa", "anna liisa",       " anna",      "anna ", "",
        " ",    "liisa", "ann",        "the house",   "anna maria liisa", "maria  anna"};
    for (const char* list : lists) {
        WordSet set;
        for (const char* text : texts)
            EXPECT_EQ(InNameList(set, list, text), InList(LCase(list), text))
                << '"' << list << "\" \"" << text << '"';
    }
}

} // namespace
} // namespace ombrix::testing
