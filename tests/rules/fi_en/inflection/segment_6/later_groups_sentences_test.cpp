// Whole sentences through the main window's translation on the built data, as the command line
// runs them: words that the later groups of the sixth inflection segment translate.
#include "core/engine.h"
#include "core/text.h"
#include "forms/runtime.h"
#include "support/built_program.h"
#include "ui/form1.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ombrix::testing {
namespace {

TEST(InflectionSegment6LaterGroupsSentencesTest, BuiltDataTranslateTheLaterGroupsEndings) {
    struct Row {
        const char* text;
        const char* contains;
    };
    const Row rows[] = {
        // "ensi vuonna" is a phrase of the dictionary ("next year"); "vuonna" alone is the essive.
        {"Ensi vuonna talo on valmis.", "next year"},
        {"Sin\xE4 vuonna talo oli valmis.", "during the year"},
        {"Se oli painavahko laukku.", "heavish bag"},
        {"H\xE4n tuli maanantaihin asti.", "monday until"},
    };
    BuiltProgram p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const std::string got = p.TranslateFinnish(r.text);
        EXPECT_NE(got.find(r.contains), std::string::npos) << got;
    }
}

} // namespace
} // namespace ombrix::testing
