// The fault model: a failing statement is skipped, a failing condition runs what it guards.
#include "core/fault.h"
#include "core/slots.h"
#include "core/text.h"

#include <gtest/gtest.h>

#include <functional>

namespace ombrix {
namespace {

TEST(Fault, ConditionThatFaultsRunsWhatItGuards) {
    StringSlots w(0, 10);
    w[1] = "the";
    int i = 1;
    EXPECT_TRUE(holds([&] { return w[i - 2] == "on"; })); // slot -1 faults
    EXPECT_FALSE(holds([&] { return w[i] == "on"; }));
    EXPECT_TRUE(holds([&] { return w[i] == "the"; }));
    EXPECT_FALSE(fault_raised()); // the flag never leaks
}

TEST(Fault, EveryOperandIsEvaluated) {
    int calls = 0;
    auto count = [&](bool v) {
        ++calls;
        return v;
    };
    EXPECT_FALSE(holds([&] { return count(false) & count(false) & count(true); }));
    EXPECT_EQ(calls, 3);
    // A fault in the last operand still makes the whole condition hold.
    StringSlots w(0, 2);
    EXPECT_TRUE(holds([&] { return count(false) & (w[5] == "x"); }));
}

TEST(Fault, AssignmentThatFaultsIsSkippedWhole) {
    std::string slot = "old";
    EXPECT_FALSE(assign(slot, [] { return Left("ab", -1) + "x"; }));
    EXPECT_EQ(slot, "old");
    EXPECT_TRUE(assign(slot, [] { return Left("ab", 1) + "x"; }));
    EXPECT_EQ(slot, "ax");
}

TEST(Fault, WriteOutOfRangeIsNotMadeAndReadGivesEmpty) {
    StringSlots w(0, 3);
    w[4] = "lost";
    EXPECT_TRUE(fault_raised());
    clear_fault();
    EXPECT_EQ(w[4], "");
    EXPECT_EQ(w.get(4), "");
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(w.get(k), "");
    clear_fault();
}

TEST(Fault, GuardedProcedureEndsAtFirstFailure) {
    int reached = 0;
    bool completed = guarded([&] {
        reached = 1;
        Mid("abc", 0);
        reached = 2;
    });
    EXPECT_FALSE(completed);
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(fault_raised());
    // A callee of a guarded procedure keeps its own skipping.
    reached = 0;
    completed = guarded([&] {
        skipping([&] {
            attempt([] { Mid("abc", 0); });
            reached = 1;
            EXPECT_TRUE(holds([] { return Left("a", -1) == "x"; }));
            reached = 2;
        });
        reached = 3;
    });
    EXPECT_TRUE(completed);
    EXPECT_EQ(reached, 3);
}

TEST(Fault, AFaultRaisedOutOfLineEndsAGuardedProcedureToo) {
    // A slot read out of range and a view at a bad place raise their fault away from the inlined
    // read: inside a guarded procedure it still ends the procedure there.
    const StringSlots w(0, 2);
    struct Case {
        const char* name;
        std::function<void()> fail;
    };
    const Case cases[] = {
        {"slot read below", [&] { (void)w[-1]; }},
        {"slot read above", [&] { (void)w[3]; }},
        {"Left negative", [] { (void)LeftView("ab", -1); }},
        {"Right negative", [] { (void)Right("ab", -1); }},
        {"Mid at 0", [] { (void)MidView("ab", 0); }},
        {"Mid negative length", [] { (void)Mid("ab", 1, -1); }},
    };
    for (const Case& c : cases) {
        int reached = 0;
        const bool completed = guarded([&] {
            reached = 1;
            c.fail();
            reached = 2;
        });
        EXPECT_FALSE(completed) << c.name;
        EXPECT_EQ(reached, 1) << c.name;
        EXPECT_FALSE(fault_raised()) << c.name;
    }
}

} // namespace
} // namespace ombrix
