#pragma once

// A roster with players that own their buffs, timers, buttons and effects,
// and the timers ticked by hand.

#include "BattleServicesSupport.h"

#include "battle/buffs/BridgeData.h"
#include "battle/buffs/BuffManager.h"
#include "battle/input/InputHandle.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerEffect.h"
#include "battle/player/PlayerManager.h"

#include "engine/GameObject.h"

#include <cstdint>
#include <string>

namespace bufftest {

// Common raw values: one second, and the step of a 15 Hz battle (1/15 s
// truncated to fixed point).
inline constexpr std::int64_t kSecond = 65536;
inline constexpr std::int64_t kStep = 4369;

inline DFloat Raw(std::int64_t raw) { return DFloat::FromRaw(raw); }
inline DVector2 Raw(std::int64_t x, std::int64_t y) { return DVector2(DFloat::FromRaw(x), DFloat::FromRaw(y)); }

class BuffTest : public battletest::ServicesTest {
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        roster = Engine::GameObject::Create("Battle")->AddComponent<PlayerManager>();
        player = MakePlayer(7);
    }

    void TearDown() override
    {
        Engine::FrameLoop::Reset();
        ServicesTest::TearDown();
    }

    // A roster player with the parts the buffs reach: its buttons and its
    // effects.
    Player* MakePlayer(std::uint32_t id)
    {
        Player* p = Engine::GameObject::Create("Player" + std::to_string(id))->AddComponent<Player>();
        p->id = id;
        p->comRef.inputHandle = std::make_unique<InputHandle>();
        p->comRef.playerEffect = std::make_unique<PlayerEffect>();
        roster->AddPlayer(p);
        return p;
    }

    static void Tick(Player* p, std::int64_t raw, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            p->timerManager.TimersTick(DFloat::FromRaw(raw));
    }

    BuffManager& buffs() { return player->buffManager; }
    BridgeData& bridge() { return player->bridgeData; }
    bool Playing(PlayerEffect::Ani ani) const { return player->comRef.playerEffect->IsPlaying(ani); }

    PlayerManager* roster = nullptr;
    Player* player = nullptr;
};

} // namespace bufftest
