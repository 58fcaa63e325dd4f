#pragma once

#include <optional>

#include "battle/elements/ElementMmt.h"

#include <cstdint>

// A crown's record: its body's place and speed, creator, state, aim and the
// remaining times of its comeback and protection.
class CrownMmt : public ElementMmt {
public:
    DVector2Medium position;
    DVector2Medium velocity;
    std::int32_t creator = 0;
    bool isVaild = false;
    // The aim player's id; 0 for none.
    std::uint64_t aim = 0;
    DFloatMedium rebirthRemaining;
    DFloatMedium protectedRemaining;
    // Our writer's extension: a drawn crown's speed limit and pull.
    std::optional<DFloat> maxSpeed;
    std::optional<DFloat> pull;

    void Transfer(MementoArchive& archive) override
    {
        ElementMmt::Transfer(archive);
        archive.Value("position", position);
        archive.Value("velocity", velocity);
        archive.Value("creator", creator);
        archive.Value("isVaild", isVaild);
        archive.Value("aim", aim);
        archive.Value("rebirthRemaining", rebirthRemaining);
        archive.Value("protectedRemaining", protectedRemaining);
        archive.Extension("maxSpeed", maxSpeed);
        archive.Extension("pull", pull);
    }

    // A dropped crown is made anew with the recorded id; an area crown is
    // the registry's element of that id.
    IRecordable* Build() override;
    // Restores a dropped crown (area crowns are restored by the registry).
    void PostBuild() override;
};
