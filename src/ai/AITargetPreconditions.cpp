/*
 * Guards that tell the tree which way a bot's target lies. Each one reads the request's two points
 * from the working data and compares them; none changes anything, and all are false when the data
 * is not a bot's.
 */
#include "ai/AITargetPreconditions.h"

#include "ai/AIEntityWorkingData.h"

namespace {

struct Target {
    DVector2 from;
    DVector2 to;
    bool valid = false;
};

Target Read(BT::BTWorkingData& wData)
{
    const auto* data = wData.As<AIEntityWorkingData>();
    if (data == nullptr)
        return {};
    return {data->from, data->to, true};
}

DFloat NormalizedX(const Target& t)
{
    // Only the horizontal share of the direction matters: 500 across and 1000 down gives about
    // 0.447.
    DVector2 d = t.to - t.from;
    d.Normalize();
    return d.x;
}

// The single-precision 0.3 and 0.7 as fixed-point values.
DFloat Low() { return DFloat(0.3f); }
DFloat High() { return DFloat(0.7f); }
constexpr DFloat upReach = DFloat(100);

} // namespace

bool Precondition_TargetRightUp::IsTrue(BT::BTWorkingData& wData)
{
    const Target t = Read(wData);
    // A target less than 100 below still counts as up: from y 0, a target at -60 passes and one at
    // -100 does not.
    return t.valid && t.to.x > t.from.x && t.to.y > t.from.y - upReach;
}

bool Precondition_TargetLeftUp::IsTrue(BT::BTWorkingData& wData)
{
    const Target t = Read(wData);
    return t.valid && t.to.x < t.from.x && t.to.y > t.from.y - upReach;
}

bool Precondition_TargetRightDown::IsTrue(BT::BTWorkingData& wData)
{
    const Target t = Read(wData);
    if (!t.valid || !(t.to.x > t.from.x && t.to.y < t.from.y))
        return false;
    const DFloat nx = NormalizedX(t);
    // Keeps to the slanting directions: 500 across and 1000 down passes with 0.447, while 200
    // across and 1000 down gives about 0.196 and fails.
    return Low() < nx && nx < High();
}

bool Precondition_TargetLeftDown::IsTrue(BT::BTWorkingData& wData)
{
    const Target t = Read(wData);
    if (!t.valid || !(t.to.x < t.from.x && t.to.y < t.from.y))
        return false;
    const DFloat nx = NormalizedX(t);
    // The mirrored range, as x is negative to the left.
    return -High() < nx && nx < -Low();
}

bool Precondition_TargetRight::IsTrue(BT::BTWorkingData& wData)
{
    const Target t = Read(wData);
    return t.valid && t.to.x > t.from.x;
}

bool Precondition_TargetLeft::IsTrue(BT::BTWorkingData& wData)
{
    const Target t = Read(wData);
    return t.valid && t.to.x < t.from.x;
}
