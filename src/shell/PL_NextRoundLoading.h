#pragma once

#include <string>

#include "shell/PL_LoadingProcessor.h"

namespace ProgressLoading {

// Starts the same game mode again after a battle: presses, on the shown lobby
// window named strParam, the mode button of the selected room's type.
class PL_NextRoundLoading : public PL_LoadingProcessor {
public:
    std::string strParam; // the lobby window's name

    using PL_LoadingProcessor::Prepare;
    void Prepare(const std::string& text) override { strParam = text; }
    // Presses the button (ShellHooks::PressModeButton); 1 in every case.
    float Load() override;
    void End() override {}
};

} // namespace ProgressLoading
