/*
 * Looks up template children by path below the window's object and records a line of text for each
 * required one that is not found.
 */
#include "ui/GUI_WindowNeeds.h"

#include "engine/GameObject.h"

const Engine::GameObject* GUI_WindowNeeds::FindChild(const std::string& path) const
{
    if (windowObject_ == nullptr || path.empty())
        return nullptr;
    Engine::Transform* found = windowObject_->transform()->Find(path);
    return found != nullptr ? found->gameObject() : nullptr;
}

void GUI_WindowNeeds::Child(const std::string& path)
{
    if (FindChild(path) == nullptr)
        missing_.push_back("child \"" + path + "\"");
}
