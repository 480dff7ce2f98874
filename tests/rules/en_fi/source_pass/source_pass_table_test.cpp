// The one check behind every table of the pass's blocks: a fresh engine per row.
#include "source_pass_fixture.h"

namespace ombrix::testing {
namespace {

TEST_P(SourcePassTable, LeavesWhatTheRowSays) {
    SourcePassEngine t;
    t.Check(GetParam());
}

} // namespace
} // namespace ombrix::testing
