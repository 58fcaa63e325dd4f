#pragma once

#include "battle/player/PlayerComponentBase.h"

#include <array>
#include <string>

class InputData;
class StateTrace;

// The animation part of a player. Its facing flags are simulation state: the
// movement reads intentionRight, so JudgeFlip runs in every step of a living
// player, also while the battle fast-forwards. What it shows goes to the
// character's view (none in headless runs).
class PlayerAnim : public PlayerComponentBase {
public:
    static constexpr std::array<const char*, 3> balloonFly{"Balloon_Fly_No1", "Balloon_Fly_No2", "Balloon_Fly_No3"};
    static constexpr std::array<const char*, 3> balloonIdle{"Balloon_LandIdle_No1", "Balloon_LandIdle_No2",
                                                            "Balloon_LandIdle_No3"};
    static constexpr std::array<const char*, 3> balloonRun{"Balloon_LandRun_No1", "Balloon_LandRun_No2",
                                                           "Balloon_LandRun_No3"};

    void Initialize(Player* player) override;
    // Facing from the held buttons and the motion: right held and not diving
    // faces right, else left held and not diving faces left (right wins);
    // realRight follows the horizontal velocity, the intention at rest.
    void JudgeFlip();
    // The body's and the balloon's animation that the state calls for.
    void JudgeAnim();
    void OnDeath();
    void SetAlpha(float a);
    void BodyPlay(const std::string& name);
    void BalloonPlay(const std::string& name);
    bool IntentionRight() const { return intentionRight; }

    void AddToTrace(StateTrace& trace) const;

    // Starts false, also for a player rebuilt from a snapshot.
    bool intentionRight = false;
    bool realRight = false;
    int balloonAnimIndex = 1;
    bool inSliding = false;
    // The flips last written (body, balloon).
    bool bodyFlip = false;
    bool balloonFlip = false;
    // The states last started, so a looping animation is not restarted.
    std::string bodyState;
    std::string balloonState;

private:
    const InputData* inputData();
    const InputData* _inputData = nullptr;
    bool flipWritten = false;
};
