#include "engine/Camera.h"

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

Vector3 Camera::Position() const { return gameObject() != nullptr ? transform()->Position() : Vector3{}; }

void Camera::SetPosition(Vector3 position)
{
    if (gameObject() != nullptr)
        transform()->SetPosition(position);
}

Vector2 Camera::HalfExtents() const { return {orthographicSize_ * Aspect(), orthographicSize_}; }

Camera* Camera::Current()
{
    for (Camera* camera : All())
        if (camera->IsActiveAndEnabled())
            return camera;
    return nullptr;
}

} // namespace Engine
