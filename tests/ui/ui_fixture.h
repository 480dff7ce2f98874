// A started main window on a fresh engine, with numbered message texts, for the window tests.
#pragma once

#include "core/engine.h"
#include "support/test_engine.h"
#include "ui/form1.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {

/// Writes word files of one line into the engine's data folder.
inline void Write_Word_Files(TestEngine& t) {
    t.data.write("English.wds", "-\r\n");
    t.data.write("finnish.wds", "-\r\n");
    // The list of common verbs, which a Finnish translation reads (without it the run warns): one
    // verb, of which a data folder without grammar tables builds no forms.
    t.data.write("common_verbs.txt", "tulla\r\n");
}

class UiTest : public ::testing::Test {
  protected:
    TestEngine t;
    Engine& e = t.e;
    HeadlessRuntime& rt = t.rt;
    Forms& ui = t.forms;

    void SetUp() override {
        // Word files of one line each: a translation opens its word file and says so when it
        // cannot; the windows' tests need no dictionary.
        Write_Word_Files(t);
        Form_Load(e);
        Form_Activate(e);
        rt.shown.clear();
        rt.yields = 0;
        for (int n : {70, 71, 77, 78, 79, 80, 82, 123, 124, 125})
            e.Messages[n] = "M" + std::to_string(n);
    }

    /// Texts of the message boxes shown so far.
    std::vector<std::string> shown_texts() const {
        std::vector<std::string> out;
        for (const auto& s : rt.shown)
            out.push_back(s.text);
        return out;
    }
};

/// Lines of a word file and the 1-based byte position of each, as the index lines refer to them.
struct WordFileFixture {
    std::string bytes;
    std::vector<long long> positions;
    explicit WordFileFixture(const std::vector<std::string>& lines) {
        for (const auto& l : lines) {
            positions.push_back(static_cast<long long>(bytes.size()) + 1);
            bytes += l + "\r\n";
        }
    }
    /// The hexadecimal position of line k (0-based).
    std::string hex(size_t k) const {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%llX", positions.at(k));
        return buf;
    }
};

} // namespace ombrix::testing
