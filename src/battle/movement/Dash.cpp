/*
 * Runs the dive as a two-state machine stepped by Tick: while in use it drains energy until
 * CanDash fails, otherwise it refills after the cool-down and starts a dive as soon as CanDash
 * holds. Times and amounts come from the battle timer.
 */
#include "battle/movement/Dash.h"

#include "battle/GameTimer.h"
#include "battle/StateTrace.h"
#include "battle/player/Player.h"
#include "data/config/DefaultConfig.h"

void Dash::Initialize(Player* player)
{
    owner = player;
    maxEnergy = DFloat(DefaultConfig::GetInt("DashMaxEnergy"));
    increasePerSecond = DFloat(DefaultConfig::GetInt("DashIncreasePerSecond"));
    reducePerSecond = DFloat(DefaultConfig::GetInt("DashReducePerSecond"));
    cooldownTime = DFloat(DefaultConfig::GetInt("DashCooldownTime"));
}

void Dash::EndDive(DFloat t)
{
    inUsing = false;
    // The cool-down counts from the end of the dive, so a dive ending at 5 with a cool-down of 2
    // refills only once t is past 7.
    cdStartTime = t;
    if (owner != nullptr && owner->comRef.playerEffect)
        owner->comRef.playerEffect->Stop(PlayerEffect::Ani::Down);
}

void Dash::Tick()
{
    const GameTimer& timer = GameTimer::Instance();
    const DFloat t = timer.gameTime;
    const DFloat dt = timer.deltaTime;
    if (inUsing) {
        currentEnergy = currentEnergy - reducePerSecond * dt;
        if (currentEnergy < DFloat(0)) {
            currentEnergy = DFloat(0);
            EndDive(t);
        }
        // Also ends the dive when Down is released, the player lands or the energy is exactly 0,
        // which the test above lets through.
        if (!CanDash())
            EndDive(t);
        return;
    }
    if (cdStartTime + cooldownTime < t && currentEnergy < maxEnergy) {
        currentEnergy = currentEnergy + increasePerSecond * dt;
        if (currentEnergy > maxEnergy)
            currentEnergy = maxEnergy;
    }
    // Tested after the refill, so energy gained in this tick can start a dive at once. The
    // starting tick costs nothing; draining begins with the next one.
    if (CanDash()) {
        inUsing = true;
        if (owner != nullptr && owner->comRef.playerEffect)
            owner->comRef.playerEffect->Play(PlayerEffect::Ani::Down);
    }
}

bool Dash::CanDash() const
{
    if (owner == nullptr || !owner->comRef.inputHandle)
        return false;
    return owner->comRef.inputHandle->curInput().GetByType(InputType::Down) && !owner->isOnGround &&
           currentEnergy > DFloat(0);
}

float Dash::GetEnergyRate() const
{
    // Without a full energy there is nothing to fill: an empty bar rather
    // than a division by zero.
    if (maxEnergy == DFloat(0))
        return 0.0f;
    return static_cast<float>(currentEnergy / maxEnergy);
}

void Dash::AddToTrace(StateTrace& trace) const
{
    trace.Field("maxEnergy", maxEnergy);
    trace.Field("increasePerSecond", increasePerSecond);
    trace.Field("reducePerSecond", reducePerSecond);
    trace.Field("cooldownTime", cooldownTime);
    trace.Field("cdStartTime", cdStartTime);
    trace.Field("currentEnergy", currentEnergy);
    trace.Field("inUsing", inUsing);
}
