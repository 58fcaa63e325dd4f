#pragma once

// The buttons of a scripted character, as the battle tests and benchmarks
// play them: it changes direction every three seconds, lifts two thirds of
// the time, dives now and then (the phases depend on its id), and asks to
// revive once it has vanished after a death. It sends what changed, as a
// human's client would.
#include "battle/player/Player.h"

#include <array>
#include <cstdint>
#include <vector>

namespace scripted {

constexpr std::uint32_t kReviveCode = 100;

// The buttons (left, right, up, down) the character means to hold at a step.
inline std::array<bool, 4> Want(std::uint32_t player, int frame)
{
    const int p = static_cast<int>(player);
    const bool right = ((frame + 13 * p) / 60) % 2 == 0;
    const bool dive = (frame + 5 * p) % 90 >= 80;
    const bool up = !dive && (frame + 7 * p) % 30 < 20;
    return {!right, right, up, dive};
}

// The codes the character sends at this step; `held` is what it holds and
// is brought up to date.
inline std::vector<std::uint32_t> Codes(const Player& player, int frame, std::array<bool, 4>& held)
{
    std::vector<std::uint32_t> codes;
    if (player.isDead) {
        if (player.beHidden)
            codes.push_back(kReviveCode);
        return codes;
    }
    const std::array<bool, 4> want = Want(player.id, frame);
    for (std::size_t button = 0; button < want.size(); ++button) {
        if (want[button] == held[button])
            continue;
        held[button] = want[button];
        codes.push_back(static_cast<std::uint32_t>(button * 2 + (want[button] ? 0 : 1)));
    }
    return codes;
}

} // namespace scripted
