/*
 * Computes world placement on demand by walking up the parent chain, and edits the tree itself.
 * Only local values are stored, so moving a parent needs no update of its children, while world
 * setters convert their argument into the parent's space first. Rotation is held both as Euler
 * angles and as a quaternion; chains that turn about z alone are handled by adding angles, others
 * through quaternions. An object without a parent is listed in Runtime's roots instead of a
 * children_ list, and SetParent moves it between the two.
 */
#include "engine/Transform.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Engine {

Vector3 Transform::TransformPoint(Vector3 local) const
{
    // The order is scale, rotate, translate, and InverseTransformPoint undoes it backwards.
    // Without rotation, scale 2 and position (5, 0, 0) take (1, 0, 0) to (7, 0, 0), and back by (7
    // - 5) / 2 = 1.
    Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ != nullptr ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    return Vector3::Divide(localRotation_.Inverse() * (inParent - localPosition_), localScale_);
}

Vector3 Transform::Position() const
{
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position)
{
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(position) : position;
}

void Transform::SetLocalEulerAngles(Vector3 degrees)
{
    // localEuler_ and localRotation_ describe the same turn, so both setters write the two
    // together.
    localEuler_ = {NormalizeDegrees(degrees.x), NormalizeDegrees(degrees.y), NormalizeDegrees(degrees.z)};
    localRotation_ = Quaternion::Euler(degrees);
}

void Transform::SetLocalRotation(Quaternion rotation)
{
    localRotation_ = rotation;
    localEuler_ = rotation.EulerAngles();
}

Quaternion Transform::Rotation() const
{
    return parent_ != nullptr ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation)
{
    SetLocalRotation(parent_ != nullptr ? parent_->Rotation().Inverse() * rotation : rotation);
}

bool Transform::IsPureZ() const
{
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        // The comparison is exact, so even a tiny x or y angle left by a quaternion conversion
        // sends the chain down the quaternion path.
        if (t->localEuler_.x != 0.0f || t->localEuler_.y != 0.0f)
            return false;
    }
    return true;
}

float Transform::WorldZ() const
{
    float sum = 0.0f;
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        sum += t->localEuler_.z;
    return NormalizeDegrees(sum);
}

Vector3 Transform::EulerAngles() const
{
    if (IsPureZ())
        return {0.0f, 0.0f, WorldZ()};
    return Rotation().EulerAngles();
}

void Transform::SetEulerAngles(Vector3 degrees)
{
    if (degrees.x == 0.0f && degrees.y == 0.0f && (parent_ == nullptr || parent_->IsPureZ())) {
        float parentZ = parent_ != nullptr ? parent_->WorldZ() : 0.0f;
        // Under a parent at world z 30, asking for 10 gives -20, stored as 340; reading back sums
        // 30 + 340 = 370 and normalises it to 10.
        SetLocalEulerAngles({0.0f, 0.0f, degrees.z - parentZ});
        return;
    }
    SetRotation(Quaternion::Euler(degrees));
}

Vector3 Transform::LossyScale() const
{
    return parent_ != nullptr ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

Transform* Transform::Root() const
{
    const Transform* t = this;
    while (t->parent_ != nullptr)
        t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const
{
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == ancestor)
            return true;
    }
    return false;
}

void Transform::DetachFromParent()
{
    if (parent_ == nullptr)
        return;
    auto& siblings = parent_->children_;
    // Relies on this transform being listed in its parent's children_ whenever parent_ is set;
    // erasing the end iterator would be undefined. The root list and activation are left to the
    // caller.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == parent_)
        return;
    GameObject* object = gameObject();
    // IsChildOf is true for the transform itself, so this covers both cases. A cycle would make
    // the upward walks here run forever.
    if (parent != nullptr && parent->IsChildOf(this)) {
        Debug::LogError("SetParent: " + object->Name() + " cannot be parented under itself or its descendant " +
                        parent->gameObject()->Name());
        return;
    }
    // World values, the scene and the active state all depend on the old ancestors, so they are
    // read before any link changes.
    bool wasActive = object->ActiveInHierarchy();
    int sceneHandle = Root()->gameObject()->scene_;
    Vector3 worldPosition = Position();
    Vector3 worldEuler = EulerAngles();
    bool pureZ = IsPureZ();
    Quaternion worldRotation = Rotation();
    Vector3 worldScale = LossyScale();

    if (parent_ != nullptr)
        DetachFromParent();
    else
        Runtime::RemoveRoot(object);
    if (parent != nullptr) {
        parent_ = parent;
        parent->children_.push_back(this);
    } else {
        // A new root keeps the scene of the root it was under until now.
        object->scene_ = sceneHandle;
        Runtime::AddRoot(object);
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        // Turns about z go back in as angles to avoid quaternion rounding; SetEulerAngles falls
        // back to a quaternion by itself if the new parent is not pure z.
        if (pureZ)
            SetEulerAngles(worldEuler);
        else
            SetRotation(worldRotation);
        // World scale 2 under a parent of world scale 4 gives a local scale of 0.5.
        localScale_ = parent_ != nullptr ? Vector3::Divide(worldScale, parent_->LossyScale()) : worldScale;
    }

    // Runtime is told last, when links and placement are final, and only if the new ancestors
    // changed the effective active state.
    bool nowActive = object->ActiveInHierarchy();
    if (wasActive != nowActive) {
        if (nowActive)
            Runtime::HierarchyActivated(object);
        else
            Runtime::HierarchyDeactivated(object);
    }
}

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range("child index " + std::to_string(index) + " of " + gameObject()->Name());
    return children_[static_cast<std::size_t>(index)];
}

namespace {
template <typename Vec, typename T>
void MoveTo(Vec& list, T item, int index)
{
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end())
        return;
    // Erasing first makes index the final position: moving A to 2 in [A, B, C, D] gives [B, C, A,
    // D]. Larger indices clamp to the end, which is what SetAsLastSibling uses.
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}
} // namespace

int Transform::GetSiblingIndex() const
{
    if (parent_ != nullptr) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    const auto& roots = Runtime::Roots();
    // An object missing from the list would yield the list's length, not -1.
    auto it = std::find(roots.begin(), roots.end(), gameObject());
    return static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index)
{
    if (parent_ != nullptr)
        MoveTo(parent_->children_, this, index);
    else
        MoveTo(Runtime::roots_, gameObject(), index);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Transform* Transform::Find(const std::string& path) const
{
    const Transform* current = this;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        // The first match is final, with no backtracking: if two children are named "a" and only
        // the second has a "b", "a/b" finds nothing. An empty segment, as after a trailing slash,
        // is compared with child names like any other.
        for (Transform* child : current->children_) {
            if (child->gameObject()->Name() == name) {
                next = child;
                break;
            }
        }
        if (next == nullptr)
            return nullptr;
        current = next;
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

} // namespace Engine
