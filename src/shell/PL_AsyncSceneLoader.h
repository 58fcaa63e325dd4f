#pragma once

#include <memory>
#include <string>

#include "engine/AsyncOperation.h"
#include "shell/PL_LoadingProcessor.h"

namespace ProgressLoading {

// Loads a scene asynchronously, replacing the current one. Its progress is
// the engine's load progress over 0.91 while loading; once the scene is
// loaded it reports 0.99 for two frames (the new scene's loaded event comes
// then) and ends on the third.
class PL_AsyncSceneLoader : public PL_LoadingProcessor {
public:
    std::shared_ptr<Engine::AsyncOperation> _Async;
    std::string SceneName;
    bool _StartLoad = false;
    int delayCount = 0;

    using PL_LoadingProcessor::Prepare;
    // The scene's name; the number is not used.
    void Prepare(const std::string& text, int value) override;
    float Load() override;
    // The scene is not in the build list or its file cannot be read.
    bool Failed() const override { return failed_; }

private:
    bool failed_ = false;
};

} // namespace ProgressLoading
