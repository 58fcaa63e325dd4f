#pragma once

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

// A node of the scene: name, tag, layer, active flag, a Transform (always the
// first component) and further components in the order they were added.
class GameObject final : public Object {
public:
    // A new empty object, active, in the active scene (or under the parent).
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    const std::string& Tag() const { return tag_; }
    void SetTag(const std::string& tag) { tag_ = tag; }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer); // 0..31, else std::out_of_range

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    // Activation wakes (Awake, OnEnable) every behaviour that becomes active
    // in the hierarchy, depth first in child order; deactivation disables
    // them and ends their routines.
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    Scene GetScene() const;
    std::string DebugName() const override { return name_; }

    // Components.
    template <typename T>
    T* AddComponent()
    {
        static_assert(std::is_base_of_v<Component, T>);
        static_assert(!std::is_same_v<T, Transform>, "every object already has its Transform");
        T* component = new T();
        Attach(std::unique_ptr<Component>(component));
        return component;
    }
    // By registered class name; none (with an error logged) for an unknown one.
    Component* AddComponent(const std::string& className);

    template <typename T>
    T* GetComponent() const
    {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                found.push_back(t);
        }
        return found;
    }
    // This object first, then its descendants depth first in child order;
    // inactive objects only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        T* found = nullptr;
        Walk(includeInactive, [&found](const GameObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        Walk(includeInactive, [&found](const GameObject& o) {
            for (T* t : o.GetComponents<T>())
                found.push_back(t);
            return true;
        });
        return found;
    }
    // This object, then its ancestors.
    template <typename T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls the method registered under this name on every component of the
    // object whose class has it, in component order. With RequireReceiver,
    // no receiver is an error in the log.
    void SendMessage(const std::string& method, const std::any& argument = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);

    // An active object by name, or by path "a/b" (an active object named "a"
    // with an active descendant path "b"); a leading '/' anchors at a root.
    static GameObject* Find(const std::string& nameOrPath);
    // The first active object with the tag.
    static GameObject* FindWithTag(const std::string& tag);

    ~GameObject() override;

private:
    friend class Runtime;
    friend class Transform;
    explicit GameObject(const std::string& name);
    void Attach(std::unique_ptr<Component> component);
    template <typename F>
    bool Walk(bool includeInactive, F&& visit) const
    {
        if (!includeInactive && !ActiveInHierarchy())
            return true;
        if (!visit(*this))
            return false;
        for (Transform* child : transform_->Children()) {
            if (!child->gameObject()->Walk(includeInactive, visit))
                return false;
        }
        return true;
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    int scene_ = 0; // handle of the scene a root object belongs to
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <typename T>
T* GameObject::GetComponentInParent() const
{
    for (const Transform* t = transform_; t != nullptr; t = t->Parent()) {
        if (T* found = t->gameObject()->GetComponent<T>())
            return found;
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const
{
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

// Destroys an object (with its children) or a single component at the end of
// the current frame, or after the given scaled seconds. The Transform cannot
// be destroyed on its own.
void Destroy(Object* target, float delaySeconds = 0.0f);
template <typename T>
void Destroy(const Ref<T>& target, float delaySeconds = 0.0f)
{
    if (T* t = target.Get())
        Destroy(static_cast<Object*>(t), delaySeconds);
}
// Keeps the object's root across scene changes.
void DontDestroyOnLoad(Object* target);

} // namespace Engine
