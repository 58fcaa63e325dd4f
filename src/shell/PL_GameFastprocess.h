#pragma once

#include "data/IGameFastprocess.h"
#include "shell/PL_LoadingProcessor.h"

namespace ProgressLoading {

// The battle's fast-forward step: the battle sets its progress every
// simulation step while it replays the frames already played, and 1 when it
// reaches the live frame. The lobby keeps the same object in the data store
// (DataCenter::gameFastprocess).
class PL_GameFastprocess : public PL_LoadingProcessor, public IGameFastprocess {
public:
    float progress = 0.0f;

    using PL_LoadingProcessor::Prepare;
    void Prepare(const std::string&) override {}
    // The progress as last set, not clamped.
    float Load() override { return progress; }
    void End() override {}

    void SetProgress(float p) override { progress = p; }
};

} // namespace ProgressLoading
