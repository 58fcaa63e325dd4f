#pragma once

#include "shell/PL_LoadingProcessor.h"

namespace ProgressLoading {

// The asset step of the start-up run: nothing to load, so it ends at once.
class PL_AssetLoading : public PL_LoadingProcessor {
public:
    using PL_LoadingProcessor::Prepare;
    void Prepare(const std::string&) override {}
    float Load() override { return 1.0f; }
    void End() override {}
};

} // namespace ProgressLoading
