/*
 * Fills StateTrace objects with named fields and compares what comes out: a hash, and a list of
 * text lines when the trace was constructed with true. A scope, opened by Push or by a Scope
 * object, prefixes the path of the fields written inside it until it closes. The hash takes in the
 * fields as they are written, so the tests expect equal hashes from equal call sequences and
 * different ones after a single change.
 */
#include "battle/StateTrace.h"

#include <gtest/gtest.h>

namespace {

// The same fields give the same hash; a trace without fields is the FNV-1a
// offset basis.
TEST(StateTraceTest, EqualFieldsHashEqual)
{
    auto fill = [](StateTrace& t, std::int64_t hp) {
        StateTrace::Scope player(t, "player[3]");
        t.Field("hp", hp);
        t.Field("pos", DVector2(DFloat::FromRaw(65536), DFloat::FromRaw(-3)));
        t.Field("name", "ann");
        t.Field("dead", false);
    };
    StateTrace a, b, c;
    fill(a, 3);
    fill(b, 3);
    fill(c, 2);
    EXPECT_EQ(a.Hash(), b.Hash());
    EXPECT_NE(a.Hash(), c.Hash());
    EXPECT_EQ(StateTrace().Hash(), 14695981039346656037ULL);
}

// What tells two traces apart: a value, a name, a scope, the order, a type.
TEST(StateTraceTest, EveryPartOfAFieldCounts)
{
    StateTrace base;
    base.Field("a", std::int64_t{1});
    base.Field("b", std::int64_t{2});

    StateTrace value;
    value.Field("a", std::int64_t{1});
    value.Field("b", std::int64_t{3});
    StateTrace name;
    name.Field("a", std::int64_t{1});
    name.Field("c", std::int64_t{2});
    StateTrace scoped;
    scoped.Field("a", std::int64_t{1});
    scoped.Push("s");
    // Name, value and order are those of base, so the open scope is the one thing that can change
    // the hash.
    scoped.Field("b", std::int64_t{2});
    scoped.Pop();
    StateTrace order;
    order.Field("b", std::int64_t{2});
    order.Field("a", std::int64_t{1});
    StateTrace type;
    type.Field("a", std::int64_t{1});
    type.Field("b", std::uint64_t{2});
    StateTrace raw; // DFloat 2 is raw 131072, not 2
    raw.Field("a", std::int64_t{1});
    raw.Field("b", DFloat::FromRaw(2));

    for (const StateTrace* other : {&value, &name, &scoped, &order, &type, &raw})
        EXPECT_NE(base.Hash(), other->Hash());
}

TEST(StateTraceTest, DumpHasOneLinePerFieldWithItsPath)
{
    StateTrace trace(true);
    trace.Field("frame", 7);
    {
        StateTrace::Scope player(trace, StateTrace::Indexed("player", 3));
        StateTrace::Scope input(trace, "input");
        trace.Field("left", true);
        // 4000000000 is above the signed 32-bit maximum of 2147483647, so a detour through int
        // would print a negative number.
        trace.Field("seed", std::uint32_t{4000000000u});
    }
    trace.Pop(); // nothing open: no effect
    trace.Field("time", DFloat::FromRaw(98304));
    trace.Field("pos", DVector2(DFloat(1), DFloat::FromRaw(-32768)));
    // The quote inside the string is printed as it is, without an escape.
    trace.Field("name", std::string("b\"x"));

    std::vector<std::string> expected = {
        "frame=7",
        "player[3].input.left=true",
        "player[3].input.seed=4000000000",
        "time=98304 (1.500000)",
        "pos=(65536 (1.000000), -32768 (-0.500000))",
        "name=\"b\"x\"",
    };
    EXPECT_EQ(trace.Dump(), expected);
    // The vector counts as one field although its line shows two numbers.
    EXPECT_EQ(trace.FieldCount(), 6u);

    StateTrace quiet;
    quiet.Field("frame", 7);
    EXPECT_TRUE(quiet.Dump().empty());
    StateTrace kept(true);
    kept.Field("frame", 7);
    EXPECT_EQ(quiet.Hash(), kept.Hash()); // keeping the dump does not change the hash
}

} // namespace
