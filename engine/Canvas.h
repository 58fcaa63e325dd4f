#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

#include <vector>

namespace Engine {

class Camera;
class RectTransform;

// A surface UI graphics are drawn on. A root canvas (one with no canvas
// above it) covers the screen: its rectangle is the screen's size divided
// by its scale factor (from a canvas scaler on it, else 1), centred on the
// screen. Without a world camera its world units are screen pixels with y
// up from the bottom left; with one, the canvas sits in that camera's view
// and converts through it. Canvases draw by sorting order (lower first); a
// nested canvas draws with its parent unless it overrides sorting.
class Canvas : public Behaviour {
public:
    Canvas();
    ~Canvas() override;

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    Ref<Camera> WorldCamera;

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // The order it draws with: its own at a root or when overriding, else its parent canvas's.
    int EffectiveSortingOrder();
    float ScaleFactor();

    // World point of a canvas object to screen pixels from the top left.
    Vector2 WorldToScreen(Vector3 world);
    Vector3 ScreenToWorld(Vector2 screen);

    // Engine side: places every root canvas on the screen, rebuilds the
    // layouts below it and applies the rectangle positions.
    static void UpdateAll();
    static const std::vector<Canvas*>& All() { return List(); }

private:
    void PlaceRoot();
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    static std::vector<Canvas*>& List();
};

} // namespace Engine
