#pragma once

#include "battle/snapshot/DFloatMedium.h"
#include "battle/snapshot/DVector2Medium.h"
#include "battle/snapshot/IMemento.h"
#include "battle/snapshot/MementoArchive.h"

#include <optional>

// A player's movement in a battle snapshot: the body's position and velocity
// and the time left of the bounce suspension. The player's own record
// restores it, so Build and PostBuild are the base's.
class MovementMemento : public IMemento {
public:
    DVector2Medium position;
    DVector2Medium velocity;
    DFloatMedium collisiontime;
    // Our writer's extension: the step's gathered velocity change, the
    // button flags and the release of raised limits after a dive.
    std::optional<DVector2Medium> acceleration;
    std::optional<bool> ignoreGravity;
    std::optional<bool> lastHoldDown;
    std::optional<DFloat> spYReleaseDelta;
    std::optional<DFloat> spXReleaseDelta;
    std::optional<DFloat> currentLimtYDown;
    std::optional<DFloat> currentLimtXDown;

    void Transfer(MementoArchive& archive) override
    {
        archive.Value("position", position);
        archive.Value("velocity", velocity);
        archive.Value("collisiontime", collisiontime);
        archive.Extension("acceleration", acceleration);
        archive.Extension("ignoreGravity", ignoreGravity);
        archive.Extension("lastHoldDown", lastHoldDown);
        archive.Extension("spYReleaseDelta", spYReleaseDelta);
        archive.Extension("spXReleaseDelta", spXReleaseDelta);
        archive.Extension("currentLimtYDown", currentLimtYDown);
        archive.Extension("currentLimtXDown", currentLimtXDown);
    }
};
