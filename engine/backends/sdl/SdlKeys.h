#pragma once

#include "engine/KeyCode.h"

namespace Engine {

// The engine key of an SDL key symbol (an SDL_Keycode), None for keys the
// game does not read.
KeyCode SdlKeyToKeyCode(int sdlKey);

} // namespace Engine
