#pragma once

#include "engine/Behaviour.h"

namespace Engine {

// Sizes a layout group gives this object, overriding what its graphics
// would ask for; a value below 0 is not set. Ignored objects are left where
// they are.
class LayoutElement : public Behaviour {
public:
    bool IgnoreLayout = false;
    float MinWidth = -1.0f;
    float MinHeight = -1.0f;
    float PreferredWidth = -1.0f;
    float PreferredHeight = -1.0f;
    float FlexibleWidth = -1.0f;
    float FlexibleHeight = -1.0f;
};

} // namespace Engine
