#pragma once

#include "engine/Ref.h"
#include "engine/Text.h"

// A title and its value, as a pair of texts of a window.
struct UITitleAndText {
    Engine::Ref<Engine::Text> headr;
    Engine::Ref<Engine::Text> text;
};
