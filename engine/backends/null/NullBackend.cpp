/*
 * Keeps one frame of draw records by emptying them in BeginFrame, while audio calls and the frame
 * count carry over.
 */
#include "engine/backends/null/NullBackend.h"

#include <cstddef>

namespace Engine {

void NullBackend::BeginFrame(const FrameView& view)
{
    view_ = view;
    draws_.clear();
    ui_.clear();
    immediate_.clear();
}

void NullBackend::Audio(const AudioCall& call)
{
    // At 4096 entries the oldest 2048 go.
    if (audio_.size() >= AudioLimit)
        audio_.erase(audio_.begin(), audio_.begin() + static_cast<std::ptrdiff_t>(AudioLimit / 2));
    audio_.push_back(call);
}

void NullBackend::Clear()
{
    view_ = {};
    draws_.clear();
    ui_.clear();
    immediate_.clear();
    audio_.clear();
    frames_ = 0;
}

} // namespace Engine
