/*
 * Implements scene objects: their creation, activation, components, messages and lookup. An object
 * owns its components, while Runtime keeps the list of roots and is told about new behaviours and
 * about changes of activity. The searches start at those roots and walk down through the
 * Transforms, returning only active objects. Destruction is only scheduled from here.
 */
#include "engine/GameObject.h"

#include "engine/ClassRegistry.h"
#include "engine/Debug.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

#include <stdexcept>

namespace Engine {

GameObject::GameObject(const std::string& name) : name_(name)
{
    // The vector takes ownership; transform_ is a plain pointer to the same component, valid as
    // long as components_ keeps it.
    auto* t = new Transform();
    t->gameObject_ = this;
    transform_ = t;
    components_.emplace_back(t);
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent)
{
    auto* object = new GameObject(name);
    object->scene_ = SceneManager::ActiveSceneHandle();
    // Each new object is entered as a root first and moved under its parent afterwards.
    Runtime::AddRoot(object);
    if (parent != nullptr)
        object->transform_->SetParent(parent, false);
    return object;
}

void GameObject::SetLayer(int layer)
{
    if (layer < 0 || layer > 31)
        throw std::out_of_range("layer " + std::to_string(layer) + " is outside 0..31");
    layer_ = layer;
}

bool GameObject::ActiveInHierarchy() const
{
    // One inactive ancestor is enough to make the object inactive, whatever its own flag says.
    for (const Transform* t = transform_; t != nullptr; t = t->Parent()) {
        if (!t->gameObject()->activeSelf_)
            return false;
    }
    return true;
}

void GameObject::SetActive(bool active)
{
    if (active == activeSelf_)
        return;
    // Compares the effective state before and after the flag changes. Under an inactive parent,
    // SetActive(true) sets the flag, but both states are false, so no notification is sent until
    // the parent's own activation.
    bool was = ActiveInHierarchy();
    activeSelf_ = active;
    bool now = ActiveInHierarchy();
    if (was == now)
        return;
    if (now)
        Runtime::HierarchyActivated(this);
    else
        Runtime::HierarchyDeactivated(this);
}

// The scene handle is read from the root, so a child belongs to its root's scene whatever handle
// it was created with.
Scene GameObject::GetScene() const { return SceneManager::SceneOfHandle(transform_->Root()->gameObject()->scene_); }

void GameObject::Attach(std::unique_ptr<Component> component)
{
    Component* c = component.get();
    // The owner and class name are set, and the component is stored, before Wake, so that a hook
    // run by it can already use its object and find itself there.
    c->gameObject_ = this;
    if (c->className_.empty()) {
        if (const ClassInfo* info = ClassRegistry::FindByType(typeid(*c)))
            c->className_ = info->name;
    }
    components_.push_back(std::move(component));
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        Runtime::Register(b);
        // On an inactive object the behaviour is registered but not woken.
        if (ActiveInHierarchy())
            Runtime::Wake(b);
    }
}

Component* GameObject::AddComponent(const std::string& className)
{
    std::unique_ptr<Component> made = ClassRegistry::Create(className);
    if (!made) {
        Debug::LogError("AddComponent: no component class \"" + className + "\" is registered (object " + name_ + ")");
        return nullptr;
    }
    Component* c = made.get();
    Attach(std::move(made));
    return c;
}

void GameObject::SendMessage(const std::string& method, const std::any& argument, SendMessageOptions options)
{
    // Receivers are collected before any call, since a called method may add or remove components
    // and disturb a walk over components_. Components added meanwhile do not get this message, and
    // a receiver whose Ref has become empty by its turn is skipped.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : components_) {
        if (ClassRegistry::HasMethod(*c, method))
            receivers.emplace_back(c.get());
    }
    if (receivers.empty()) {
        if (options == SendMessageOptions::RequireReceiver)
            Debug::LogError("SendMessage " + method + " has no receiver on " + name_);
        return;
    }
    for (const Ref<Component>& ref : receivers) {
        if (Component* c = ref.Get()) {
            Runtime::CallbackScope scope;
            Guarded([c, &method] { return c->DebugName() + " " + method; },
                    [&] { ClassRegistry::CallMethod(*c, method, argument); });
        }
    }
}

namespace {
// Depth first, parent before children. Testing only each object's own flag is enough, because the
// search starts at a root and does not enter an inactive branch.
GameObject* FindBelow(Transform* t, const std::string& name)
{
    if (!t->gameObject()->ActiveSelf())
        return nullptr;
    if (t->gameObject()->Name() == name)
        return t->gameObject();
    for (Transform* child : t->Children()) {
        if (GameObject* found = FindBelow(child, name))
            return found;
    }
    return nullptr;
}

bool ActivePath(Transform* t) { return t != nullptr && t->gameObject()->ActiveInHierarchy(); }

template <typename Visit>
GameObject* FirstActive(Visit visit)
{
    for (GameObject* root : Runtime::Roots()) {
        if (GameObject* found = visit(root->transform()))
            return found;
    }
    return nullptr;
}

// Tries every active object named head as the start of the path. If rest leads to nothing active
// below it, the search continues in its children, so a deeper object of the same name can still
// match.
GameObject* FindByPathBelow(Transform* t, const std::string& head, const std::string& rest)
{
    if (!t->gameObject()->ActiveSelf())
        return nullptr;
    if (t->gameObject()->Name() == head) {
        Transform* target = t->Find(rest);
        if (ActivePath(target))
            return target->gameObject();
    }
    for (Transform* child : t->Children()) {
        if (GameObject* found = FindByPathBelow(child, head, rest))
            return found;
    }
    return nullptr;
}
} // namespace

GameObject* GameObject::Find(const std::string& nameOrPath)
{
    if (nameOrPath.empty())
        return nullptr;
    if (nameOrPath.front() == '/') {
        // "/a/b/c" gives head "a" and rest "b/c"; "/a" gives an empty rest and means the root
        // itself.
        std::string path = nameOrPath.substr(1);
        std::string head = path.substr(0, path.find('/'));
        std::string rest = path.find('/') == std::string::npos ? "" : path.substr(path.find('/') + 1);
        return FirstActive([&](Transform* root) -> GameObject* {
            if (!root->gameObject()->ActiveSelf() || root->gameObject()->Name() != head)
                return nullptr;
            // Find may return an inactive target, so its activity is checked; a failure moves on
            // to the next root, which may bear the same name.
            Transform* target = rest.empty() ? root : root->Find(rest);
            return ActivePath(target) ? target->gameObject() : nullptr;
        });
    }
    auto slash = nameOrPath.find('/');
    if (slash == std::string::npos)
        return FirstActive([&](Transform* root) { return FindBelow(root, nameOrPath); });
    std::string head = nameOrPath.substr(0, slash);
    std::string rest = nameOrPath.substr(slash + 1);
    return FirstActive([&](Transform* root) { return FindByPathBelow(root, head, rest); });
}

GameObject* GameObject::FindWithTag(const std::string& tag)
{
    GameObject* found = nullptr;
    for (GameObject* root : Runtime::Roots()) {
        // Returning false stops the walk at the first match, so an object comes before its
        // descendants and earlier roots before later ones.
        root->Walk(false, [&](const GameObject& o) {
            if (o.tag_ == tag)
                found = const_cast<GameObject*>(&o);
            return found == nullptr;
        });
        if (found != nullptr)
            break;
    }
    return found;
}

void Destroy(Object* target, float delaySeconds) { Runtime::ScheduleDestroy(target, delaySeconds); }

void DontDestroyOnLoad(Object* target)
{
    GameObject* object = dynamic_cast<GameObject*>(target);
    // A component stands for the object it sits on; for a GameObject this cast gives null and the
    // first result is kept.
    if (auto* c = dynamic_cast<Component*>(target))
        object = c->gameObject();
    if (object == nullptr || !object->IsAlive())
        return;
    // Only whole trees are kept, so passing a child also keeps its root and everything under it,
    // with a warning.
    GameObject* root = object->transform()->Root()->gameObject();
    if (root != object)
        Debug::LogWarning("DontDestroyOnLoad: " + object->Name() + " is not a root object; keeping its root " +
                          root->Name());
    SceneManager::KeepAcrossLoads(root);
}

} // namespace Engine
