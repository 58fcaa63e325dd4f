#pragma once

// One effect of a skin: a skin effect code (1 to 13) and its amount (per mille).
struct SkinEffect {
    int effectType = 0;
    int effectValue = 0;

    bool operator==(const SkinEffect&) const = default;
};
