#pragma once

#include "engine/FieldTraits.h"
#include "engine/Vector2.h"

// One layout of the battle screen's four direction buttons: their local
// positions within their parent.
struct ButtonPos {
    Engine::Vector2 UpBntPos;
    Engine::Vector2 DownBntPos;
    Engine::Vector2 LeftBntPos;
    Engine::Vector2 RightBntPos;
};

// {"UpBntPos": [x, y], "DownBntPos": [x, y], "LeftBntPos": [x, y], "RightBntPos": [x, y]}
template <>
struct Engine::FieldTraits<ButtonPos> {
    static ButtonPos Read(const nlohmann::json& j, LoadContext& ctx);
};
