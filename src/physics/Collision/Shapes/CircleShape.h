/*
 * Declares a single-child disc shape, defined by a local centre and the radius it inherits.
 */
#pragma once

#include "physics/Collision/Shapes/Shape.h"

namespace KestrowPhysics::Collision::Shapes {

class CircleShape : public Shape {
public:
    CircleShape();
    CircleShape(const DVector2& position, DFloat radius, DFloat density);

    DVector2 Position() const { return _position; }
    // Runs the ComputeProperties hook after the change. The override in this class is empty, so
    // the hook matters only to a further derived class.
    void SetPosition(const DVector2& position)
    {
        _position = position;
        ComputeProperties();
    }

    int ChildCount() const override { return 1; }
    std::unique_ptr<Shape> Clone() const override;
    bool TestPoint(const Common::Transform& transform, const DVector2& point) const override;
    bool RayCast(RayCastOutput& output, const RayCastInput& input, const Common::Transform& transform,
                 int childIndex) const override;
    void ComputeAABB(AABB& aabb, const Common::Transform& transform, int childIndex) const override;
    void ComputeProperties() override {}
    DFloat ComputeSubmergedArea(const DVector2& normal, DFloat offset, const Common::Transform& xf,
                                DVector2& sc) const override;

    bool CompareTo(const CircleShape& shape) const;

    // Centre in the body's frame, before the transform is applied. The field is public, and
    // writing it directly bypasses the hook that SetPosition runs.
    DVector2 _position;
};

} // namespace KestrowPhysics::Collision::Shapes
