// Whole sentences through the main window's translation on the built data, as the command line
// runs them: the inflected words that the fifth inflection segment translates.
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

TEST(InflectionSegment5SentencesTest, BuiltDataTranslateTheFifthSegmentsEndings) {
    struct Row {
        const char* text;
        const char* contains;
    };
    const Row rows[] = {
        {"H\xE4n on kirjailijatar.", "writer female"},
        {"N\xE4in kauneutta.", "beauty"},
        {"H\xE4n oppi puhumalla.", "by speaking"},
        {"Se oli kirjoittamansa.", "written"},
        {"H\xE4n istui lukevansa.", "to be reading"},
        // The first stage makes "when ...ing" an "as" phrase; the personal infinitive survives.
        {"Lauloin ajaessani.", "i am driving"},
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
