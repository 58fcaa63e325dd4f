#pragma once

#include "engine/Backend.h"

namespace Engine {

class NullBackend;

// The render seam of the frame loop: after LateUpdate and OnGUI it draws
// every enabled sprite renderer, text mesh and playing particle effect of
// the active objects through the current camera, back to front by sorting
// order (then in order of creation), hands the frame's immediate-mode calls
// over, and starts the audio sources whose delayed start is due. The
// backend is the recording null backend unless one is set.
class Presentation {
public:
    static Backend& GetBackend();
    // none: back to the null backend.
    static void SetBackend(Backend* backend);
    static NullBackend& Null();

    // Engine side.
    static void Render();
    // Null backend cleared and made current again.
    static void Reset();
};

} // namespace Engine
