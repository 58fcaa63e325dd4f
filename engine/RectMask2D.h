#pragma once

#include "engine/Behaviour.h"

namespace Engine {

// Clips the graphics below its object to its rectangle, for drawing and for
// pointer hits (a scroll view's viewport).
class RectMask2D : public Behaviour {};

} // namespace Engine
