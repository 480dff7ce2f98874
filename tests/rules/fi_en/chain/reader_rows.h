// Rows of whole Finnish sentences through the program on the generated data: what the English
// must hold and what it must not.
#pragma once

#include "support/built_program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {

struct Row {
    const char* text;                  // Windows-1252
    std::vector<const char*> contains; // lower case
    std::vector<const char*> absent;   // lower case
};

inline void ExpectRows(const std::vector<Row>& rows) {
    BuiltProgram p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const std::string got = p.TranslateFinnish(r.text);
        for (const char* part : r.contains)
            EXPECT_NE(got.find(part), std::string::npos) << "want \"" << part << "\" in: " << got;
        for (const char* part : r.absent)
            EXPECT_EQ(got.find(part), std::string::npos) << "want no \"" << part << "\" in: " << got;
    }
}

} // namespace ombrix::testing
