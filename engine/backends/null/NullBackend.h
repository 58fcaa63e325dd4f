#pragma once

#include "engine/Backend.h"

#include <vector>

namespace Engine {

// The backend of headless runs and tests: it draws and plays nothing and
// records what it was given. Draws are those of the last frame presented;
// audio calls accumulate until Clear.
class NullBackend final : public Backend {
public:
    void BeginFrame(const FrameView& view) override;
    void Draw(const WorldDraw& item) override { draws_.push_back(item); }
    void DrawUi(const UiDraw& item) override { ui_.push_back(item); }
    void DrawImmediate(const std::vector<DrawCall>& calls) override { immediate_ = calls; }
    void EndFrame() override { ++frames_; }
    static constexpr std::size_t AudioLimit = 4096;
    void Audio(const AudioCall& call) override;

    const FrameView& View() const { return view_; }
    const std::vector<WorldDraw>& Draws() const { return draws_; }
    const std::vector<UiDraw>& UiDraws() const { return ui_; }
    const std::vector<DrawCall>& Immediate() const { return immediate_; }
    const std::vector<AudioCall>& AudioCalls() const { return audio_; }
    int FramesPresented() const { return frames_; }
    void Clear();

private:
    FrameView view_;
    std::vector<WorldDraw> draws_;
    std::vector<UiDraw> ui_;
    std::vector<DrawCall> immediate_;
    std::vector<AudioCall> audio_;
    int frames_ = 0;
};

} // namespace Engine
