#pragma once

#include "engine/Object.h"

#include <any>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Transform;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// Something attached to a game object. The engine owns it: it is made by
// GameObject::AddComponent (or a scene or template file) and freed by
// Destroy at the end of a frame.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    // The class name this component was registered under (empty for a class
    // that was never registered).
    const std::string& ClassName() const { return className_; }
    std::string DebugName() const override;

    // Conveniences forwarding to the object.
    const std::string& Name() const;
    const std::string& Tag() const;
    bool CompareTag(const std::string& tag) const;
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    void SendMessage(const std::string& method, const std::any& argument = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Runtime;
    friend class ClassRegistry;
    GameObject* gameObject_ = nullptr;
    std::string className_;
};

} // namespace Engine
