#pragma once

// The buttons a scripted player holds through a battle: it lifts most of the
// time, changes direction every three seconds and dives now and then (the
// phases depend on the player's slot), and asks to revive once it has
// vanished after a death. Both processes of the two-client tests play with
// it, each for its own local player, sending what changed as a human's
// client would.
#include "battle/GameTimer.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerManager.h"

#include <array>
#include <cstdint>
#include <functional>

namespace E2e {

class ScriptedButtons {
public:
    ScriptedButtons(int slot, std::function<void(std::uint32_t)> send) : slot_(slot), send_(std::move(send)) {}

    static std::array<bool, 4> Want(int slot, int frame)
    {
        const bool right = ((frame + 37 * slot) / 60) % 2 == 0;
        const bool dive = (frame + 23 * slot) % 90 >= 78;
        const bool up = !dive && (frame + 11 * slot) % 24 < 15;
        return {!right, right, up, dive};
    }

    // Once per engine frame: sends the codes for the current step.
    void Update()
    {
        PlayerManager* roster = PlayerManager::Instance();
        Player* local = roster != nullptr ? roster->localPlayer : nullptr;
        const int frame = GameTimer::Instance().frameCount;
        if (local == nullptr || frame == lastFrame_)
            return;
        lastFrame_ = frame;
        if (local->isDead) {
            if (local->beHidden && !reviveSent_) {
                send_(kRevive);
                reviveSent_ = true;
            }
            held_ = {};
            return;
        }
        reviveSent_ = false;
        const std::array<bool, 4> want = Want(slot_, frame);
        for (std::size_t button = 0; button < want.size(); ++button) {
            if (want[button] == held_[button])
                continue;
            held_[button] = want[button];
            send_(static_cast<std::uint32_t>(button * 2 + (want[button] ? 0 : 1)));
        }
    }

private:
    static constexpr std::uint32_t kRevive = 100;
    int slot_;
    std::function<void(std::uint32_t)> send_;
    std::array<bool, 4> held_{};
    int lastFrame_ = -1;
    bool reviveSent_ = false;
};

} // namespace E2e
