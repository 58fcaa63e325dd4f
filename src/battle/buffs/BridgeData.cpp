/*
 * Puts one player's effect values back to neutral and writes them to the state trace. The
 * constructor runs the same reset, so a new object starts neutral.
 */
#include "battle/buffs/BridgeData.h"

#include "battle/StateTrace.h"

// Leaves owner alone, since buffs reach their player through it. Additive fields return to 0 and
// factors to 1, so folding buffs onto them starts from no effect.
void BridgeData::Reset()
{
    curOnGroundData = nullptr;
    isProtected = false;
    isDamageImmune = false;
    isDamageless = false;
    isSpeedUp = false;
    speedLimitAdd = DVector2(0, 0);
    speedLimitScale = DVector2(1, 1);
    acceleratedSpeedScale = DVector2(1, 1);
    acceleratedSpeedAdd = DVector2(0, 0);
    flySpeedScale = DFloat(1);
    isDizzy = false;
    isForbidInput = false;
    speedDrag = DFloat(0);
    elemWindmill = false;
    elemPowerGrid = false;
}

void BridgeData::AddToTrace(StateTrace& trace) const
{
    // The row pointer may be null; 0 is traced then, the same as for a row whose groundId is 0.
    trace.Field("ground", curOnGroundData ? curOnGroundData->groundId : 0);
    trace.Field("isDamageImmune", isDamageImmune);
    trace.Field("isDamageless", isDamageless);
    trace.Field("isForbidInput", isForbidInput);
    trace.Field("speedLimitAdd", speedLimitAdd);
    trace.Field("speedLimitScale", speedLimitScale);
    trace.Field("acceleratedSpeedScale", acceleratedSpeedScale);
    trace.Field("acceleratedSpeedAdd", acceleratedSpeedAdd);
    trace.Field("speedDrag", speedDrag);
    trace.Field("flySpeedScale", flySpeedScale);
    trace.Field("isSpeedUp", isSpeedUp);
    trace.Field("isProtected", isProtected);
    trace.Field("isDizzy", isDizzy);
    trace.Field("elemWindmill", elemWindmill);
    trace.Field("elemPowerGrid", elemPowerGrid);
}
