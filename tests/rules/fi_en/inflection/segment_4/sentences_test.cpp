// Whole sentences through the main window's translation on the built data, as the command line
// runs them: the inflected words that the fourth inflection segment translates.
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

TEST(InflectionSegment4SentencesTest, BuiltDataTranslateIllativesAndPerfects) {
    struct Row {
        const char* text;
        const char* contains;
    };
    const Row rows[] = {
        {"H\xE4n meni taloon.", "house"},
        {"H\xE4n meni kauppaan ostaakseen leip\xE4\xE4.", "shop"},
        {"H\xE4n on uusinut passinsa.", "renew"},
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
