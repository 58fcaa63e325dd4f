/*
 * Samples the battle's state once per LockstepTick while enabled and appends a hash of it, plus a
 * readable dump when keepDump is set. Collect walks the singletons in a fixed order, from clock
 * and random numbers through battle, roster and physics to spawner, elements and tick list, and
 * writes into the StateTrace it is given. It changes no state of its own, so the listener alone
 * fills the two result lists.
 */
#include "battle/BattleStateTrace.h"

#include "battle/BattleManager.h"
#include "battle/GameTicker.h"
#include "battle/GameTimer.h"
#include "battle/IAISpawner.h"
#include "battle/ITraceable.h"
#include "battle/StateTrace.h"
#include "battle/elements/ElemManager.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"
#include "core/Messenger.h"
#include "physics/components/KRWorldComponent.h"
#include "random/BattleRandom.h"

void BattleStateTrace::Collect(StateTrace& trace)
{
    {
        StateTrace::Scope clock(trace, "clock");
        const GameTimer& timer = GameTimer::Instance();
        trace.Field("gameTime", timer.gameTime);
        trace.Field("deltaTime", timer.deltaTime);
        trace.Field("frameCount", timer.frameCount);
        trace.Field("restoreWorld", timer.restoreWorld);
    }
    {
        StateTrace::Scope random(trace, "random");
        trace.Field("seed", BattleRandom::Instance().GetSeed());
        // The draw count tells apart two runs with the same seed as soon as one has drawn more
        // often, even before a drawn value shows up elsewhere.
        trace.Field("draws", BattleRandom::Instance().callCount());
    }
    // A missing manager adds nothing, not even an empty entry; the other optional parts below
    // behave the same way.
    if (BattleManager* manager = BattleManager::Instance()) {
        manager->blackboard.AddToTrace(trace);
        trace.Field("battleEnd", manager->battleEnd());
    }
    // The players before the bodies: a dump shows a player's buttons before
    // the motion they cause.
    if (PlayerManager* roster = PlayerManager::Instance()) {
        StateTrace::Scope players(trace, "roster");
        roster->AddToTrace(trace);
    }
    // The component can exist without a world, so both are tested before the body list is read.
    if (KRWorldComponent* component = KRWorldComponent::Instance(); component && component->World()) {
        StateTrace::Scope world(trace, "world");
        trace.Field("accumulator", component->Accumulator());
        const auto& bodies = component->World()->BodyList();
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const auto* body = bodies[i];
            // The label is the place in the body list, not the BodyId, so the same bodies in
            // another order give different entries.
            StateTrace::Scope entry(trace, StateTrace::Indexed("body", i));
            trace.Field("id", body->BodyId);
            trace.Field("position", body->Position());
            trace.Field("angle", body->Rotation());
            trace.Field("velocity", body->LinearVelocity());
            trace.Field("enabled", body->Enabled());
        }
    }
    // The cast yields null both for no spawner and for one that is not traceable, so one test
    // covers both.
    if (const auto* spawner = dynamic_cast<const ITraceable*>(IAISpawner::Current())) {
        StateTrace::Scope scope(trace, "aiSpawner");
        spawner->AddToTrace(trace);
    }
    if (ElemManager* elements = ElemManager::Instance())
        elements->AddToTrace(trace);
    if (GameTicker* ticker = GameTicker::Instance()) {
        StateTrace::Scope ticks(trace, "ticks");
        const auto& list = ticker->Ticks();
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Players are traced with the roster.
            if (dynamic_cast<const Player*>(list[i]) != nullptr)
                continue;
            if (const auto* traceable = dynamic_cast<const ITraceable*>(list[i])) {
                // The index counts skipped entries too: for a list of player, A, player, B, the
                // traceable A and B get 1 and 3.
                StateTrace::Scope entry(trace, StateTrace::Indexed("tick", i));
                traceable->AddToTrace(trace);
            }
        }
    }
}

void BattleStateTrace::OnEnable()
{
    // Keeps a repeated enable from adding a second listener, which would record each tick twice.
    if (listening)
        return;
    Messenger::AddListener(MessengerType::LockstepTick, this, &BattleStateTrace::OnLockstepTick);
    listening = true;
}

void BattleStateTrace::OnDisable()
{
    if (!listening)
        return;
    Messenger::RemoveListener(MessengerType::LockstepTick, this, &BattleStateTrace::OnLockstepTick);
    listening = false;
}

void BattleStateTrace::OnLockstepTick()
{
    StateTrace trace(keepDump);
    Collect(trace);
    hashes.push_back(trace.Hash());
    // Dumps line up with hashes only if keepDump is set from the first tick; switched on after 100
    // ticks, dumps[0] belongs to hashes[100].
    if (keepDump)
        dumps.push_back(trace.Dump());
}
