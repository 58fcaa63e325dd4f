#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

#include <vector>

namespace Engine {

// An orthographic camera looking along -z from its object's position. Its
// view is the world rectangle centred on the position, OrthographicSize()
// high on each side of the centre and OrthographicSize() × Aspect() wide.
// Disabling it keeps its object and position; a backend draws through the
// first enabled camera (Current()).
class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    // Half the view's height in world units (5 when made).
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // Width over height of the view: the set value, or the screen's when
    // none is set (0, as when made) or the screen has no height.
    float Aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0.0f; }

    // The object's world position.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    // Half the view's width and height.
    Vector2 HalfExtents() const;
    // A world point on the screen, in pixels from the top left, and back
    // (z of the result: the camera's z).
    Vector2 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector2 screen) const;

    // Whether the backend may draw the world through it (true when made).
    bool DrawsWorld() const { return drawsWorld_; }
    void SetDrawsWorld(bool draws) { drawsWorld_ = draws; }

    // The first camera, in order of creation, that is enabled on an active
    // object and draws the world; a camera that some canvas uses as its
    // world camera is a UI camera and is passed over. None without one.
    static Camera* Current();

private:
    float orthographicSize_ = 5.0f;
    float aspect_ = 0.0f;
    bool drawsWorld_ = true;
    static std::vector<Camera*>& All();
};

} // namespace Engine
