#pragma once

#include "engine/Color.h"
#include "engine/Renderer.h"

#include <string>

namespace Engine {

// A line of world text at its object (names over players, score pop-ups).
// Font size 0 means the backend's default; the character size scales it.
class TextMesh : public Renderer {
public:
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text) { text_ = text; }
    Engine::Color GetColor() const { return color_; }
    void SetColor(Engine::Color color) { color_ = color; }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size < 0 ? 0 : size; }
    float CharacterSize() const { return characterSize_; }
    void SetCharacterSize(float size) { characterSize_ = size; }

    bool Describe(WorldDraw& item) const override;

private:
    std::string text_;
    Engine::Color color_ = Engine::Color::White();
    int fontSize_ = 0;
    float characterSize_ = 1.0f;
};

} // namespace Engine
