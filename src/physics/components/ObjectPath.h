#pragma once

#include <string>

#include "engine/GameObject.h"

// The object's path from its root ("Arena/Edge"), for log lines.
inline std::string PhysicsObjectPath(const Engine::GameObject* object)
{
    if (object == nullptr)
        return "(none)";
    std::string path = object->Name();
    for (const Engine::Transform* t = object->transform()->Parent(); t != nullptr; t = t->Parent())
        path = t->gameObject()->Name() + "/" + path;
    return path;
}
