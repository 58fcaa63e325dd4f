#pragma once

// The battle-loading step that completes when the fast-forward through frames
// already played is over. The lobby stores it in the data store before the
// battle loads; the battle reports its progress into it. The loading
// pipeline implements it.
class IGameFastprocess {
public:
    virtual ~IGameFastprocess() = default;
    // The fraction (0 to 1) the step reports to the loading window.
    virtual void SetProgress(float progress) = 0;
};
