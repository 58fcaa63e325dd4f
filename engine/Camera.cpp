/*
 * Keeps a list of live cameras, filled by the constructor and emptied by the destructor, and
 * converts between world units and screen pixels. Both conversions build on the half extents and
 * the eye position, and scale by the screen's height alone. World y points up and screen y points
 * down, so y is flipped each way.
 */
#include "engine/Camera.h"

#include "engine/Canvas.h"
#include "engine/Drawing.h"
#include "engine/Transform.h"

#include <algorithm>

namespace Engine {

std::vector<Camera*>& Camera::All()
{
    static std::vector<Camera*> cameras;
    return cameras;
}

Camera::Camera() { All().push_back(this); }

Camera::~Camera() { std::erase(All(), this); }

float Camera::Aspect() const
{
    if (aspect_ > 0.0f)
        return aspect_;
    int height = Screen::Height();
    if (height <= 0)
        return 1.0f;
    return static_cast<float>(Screen::Width()) / static_cast<float>(height);
}

// A camera not yet on an object sits at the origin.
Vector3 Camera::Position() const { return gameObject() != nullptr ? transform()->Position() : Vector3{}; }

void Camera::SetPosition(Vector3 position)
{
    if (gameObject() != nullptr)
        transform()->SetPosition(position);
}

Vector2 Camera::HalfExtents() const { return {orthographicSize_ * Aspect(), orthographicSize_}; }

Vector2 Camera::WorldToScreenPoint(Vector3 world) const
{
    Vector2 half = HalfExtents();
    Vector3 eye = Position();
    // Pixels per world unit: a half height of 5 on a 720 pixel high screen gives 720 / 10 = 72.
    float ppu = half.y > 0.0f ? static_cast<float>(Screen::Height()) / (2 * half.y) : 0.0f;
    return {(world.x - (eye.x - half.x)) * ppu, ((eye.y + half.y) - world.y) * ppu};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const
{
    Vector2 half = HalfExtents();
    Vector3 eye = Position();
    // Here ppu is a divisor, so a size that is not positive falls back to 1 rather than 0.
    float ppu = half.y > 0.0f ? static_cast<float>(Screen::Height()) / (2 * half.y) : 1.0f;
    return {eye.x - half.x + screen.x / ppu, eye.y + half.y - screen.y / ppu, eye.z};
}

Camera* Camera::Current()
{
    for (Camera* camera : All()) {
        if (!camera->IsActiveAndEnabled() || !camera->drawsWorld_)
            continue;
        bool ui = false;
        for (Canvas* canvas : Canvas::All())
            ui = ui || canvas->WorldCamera.Get() == camera;
        if (!ui)
            return camera;
    }
    return nullptr;
}

} // namespace Engine
