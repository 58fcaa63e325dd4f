#pragma once

#include "engine/Backend.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"

#include <vector>

namespace Engine {

class Canvas;
class RectTransform;

// Base of what a canvas draws: a colour (tint, alpha included) and whether
// pointer hits stop on it. It needs a rectangle transform on its object and
// a canvas above it to be drawn or hit.
class Graphic : public Behaviour {
public:
    Graphic();
    ~Graphic() override;

    Engine::Color GetColor() const { return color_; }
    void SetColor(Engine::Color color) { color_ = color; }
    bool RaycastTarget = true;

    RectTransform* rectTransform() const;
    Engine::Canvas* GetCanvas() const;
    // A fade the engine's widgets use (a toggle's check mark): multiplies the alpha.
    float FadeAlpha() const { return fade_; }
    void SetFadeAlpha(float alpha) { fade_ = alpha; }

    // Preferred size for layouts (-1: none).
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    // Fills what is drawn besides placement, colour and clipping; false: nothing.
    virtual bool Describe(UiDraw& item) const = 0;

    static const std::vector<Graphic*>& All() { return List(); }

private:
    Engine::Color color_ = Engine::Color::White();
    float fade_ = 1.0f;
    static std::vector<Graphic*>& List();
};

} // namespace Engine
