#pragma once

#include "battle/player/PlayerComponentBase.h"

#include <string>

class StateTrace;

// The animation part of a player. Its facing flags are simulation state: the
// movement reads intentionRight, so JudgeFlip runs in every step of a living
// player, also while the battle fast-forwards.
class PlayerAnim : public PlayerComponentBase {
public:
    void Initialize(Player* player) override;
    // Facing from the held buttons and the motion.
    void JudgeFlip();
    // The animation that the state calls for.
    void JudgeAnim();
    void OnDeath();
    void SetAlpha(float a);
    void BodyPlay(const std::string& name);
    void BalloonPlay(const std::string& name);
    bool IntentionRight() const { return intentionRight; }

    void AddToTrace(StateTrace& trace) const;

    bool intentionRight = false;
    bool realRight = false;
};
