#pragma once

#include "battle/input/InputType.h"
#include "core/Event.h"

// The listeners of a battle button: the code it stands for and whether it
// was pressed or released, in the order they were added.
using InputEnt = Event<InputType, ButtonState>;
