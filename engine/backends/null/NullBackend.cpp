#include "engine/backends/null/NullBackend.h"

namespace Engine {

void NullBackend::BeginFrame(const FrameView& view)
{
    view_ = view;
    draws_.clear();
    immediate_.clear();
}

void NullBackend::Clear()
{
    view_ = {};
    draws_.clear();
    immediate_.clear();
    audio_.clear();
    frames_ = 0;
}

} // namespace Engine
