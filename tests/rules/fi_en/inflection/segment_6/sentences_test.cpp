// Whole sentences through the main window's translation on the built data, as the command line
// runs them: the inflected words that the sixth inflection segment and the
// passive participles translate.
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

TEST(InflectionSegment6SentencesTest, BuiltDataTranslateTheSixthSegmentsEndings) {
    struct Row {
        const char* text;
        const char* contains;
    };
    const Row rows[] = {
        {"Kirjoitettuani kirjeen l\xE4hdin.", "when i wrote"},
        {"H\xE4n s\xF6i maksan.", "liver"},
        {"En tullutkaan.", "come"},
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
