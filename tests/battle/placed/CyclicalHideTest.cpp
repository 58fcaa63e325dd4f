// The hiding part: delay 2 s, cycle 5 s, fade 1 s, shown at the start, on
// steps of raw 6553. It loses its body the moment it starts to fade out and
// gets it back only when it has faded fully in; the fade runs on in every
// step after the delay, whether the step switches or not.
#include "PlacedSceneSupport.h"

#include "battle/elements/CyclicalHide.h"

namespace placedtest {
namespace {

using CyclicalHideTest = PlacedSceneTest;

CyclicalHide* FindPart()
{
    for (ITick* tick : GameTicker::Instance()->Ticks())
        if (auto* part = dynamic_cast<CyclicalHide*>(tick))
            return part;
    return nullptr;
}

TEST_F(CyclicalHideTest, FadesTickByTickAndIsSolidOnlyWhenFullyShown)
{
    Enter();
    CyclicalHide* part = FindPart();
    ASSERT_NE(part, nullptr);
    Body* body = part->body->body;
    const DVector2 home = body->Position();
    const DVector2 parked(CyclicalHide::ParkedAt, CyclicalHide::ParkedAt);
    EXPECT_EQ(part->alpha(), 1.0f);
    struct Row {
        int steps;
        bool on;
        bool changing;
        float alpha;
        bool solid;
    };
    // The switch off comes in step 72 (as the power grid's); fade time k x
    // 6553 counted from the switching step exceeds 65536 at k = 11.
    const float r1 = static_cast<float>(DFloat::FromRaw(6553));
    const float r10 = static_cast<float>(DFloat::FromRaw(65530));
    const Row rows[] = {
        {71, true, false, 1.0f, true},        {72, false, true, 1.0f - r1, false}, // the body leaves at once
        {81, false, true, 1.0f - r10, false}, {82, false, false, 0.0f, false},
        {122, true, true, r1, false},                                         // fading in: not solid yet
        {131, true, true, r10, false},        {132, true, false, 1.0f, true}, // fully in: the body is back
    };
    int done = 0;
    for (const Row& row : rows) {
        Steps(row.steps - done, kTenth);
        done = row.steps;
        SCOPED_TRACE(row.steps);
        EXPECT_EQ(part->isEnable(), row.on);
        EXPECT_EQ(part->isChanging(), row.changing);
        EXPECT_FLOAT_EQ(part->alpha(), row.alpha);
        EXPECT_EQ(body->Position(), row.solid ? home : parked);
    }
}

} // namespace
} // namespace placedtest
