#pragma once

#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

#include <string>
#include <vector>

namespace Engine {

// Placement of a game object and its place in the hierarchy. Every object has
// exactly one, made with it. Rotations are Euler angles in degrees; the
// angles read back are normalised to [0, 360). A hierarchy that only turns
// about z (the 2D case) keeps its angles exact: world z is the sum of the
// local z angles.
class Transform final : public Component {
public:
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    Vector3 Position() const;
    void SetPosition(Vector3 position);

    Vector3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);

    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }
    // World scale, ignoring the skew that rotated non-uniform scales give.
    Vector3 LossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Hierarchy. With worldPositionStays the object keeps its world position,
    // rotation and (lossy) scale; otherwise its local values stay and its
    // world placement follows the new parent. Parenting under itself or one
    // of its descendants is refused with an error.
    Transform* Parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root() const;
    bool IsChildOf(const Transform* ancestor) const; // true for itself too

    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const; // throws std::out_of_range
    const std::vector<Transform*>& Children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index); // clamped to the sibling range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A descendant by '/'-separated names ("a/b"), inactive ones included;
    // the first match in child order at each level. None when absent.
    Transform* Find(const std::string& path) const;

private:
    friend class GameObject;
    friend class Runtime;
    Transform() = default;
    bool IsPureZ() const; // this and every ancestor turn about z only
    float WorldZ() const;
    void DetachFromParent();

    Vector3 localPosition_;
    Vector3 localEuler_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

} // namespace Engine
