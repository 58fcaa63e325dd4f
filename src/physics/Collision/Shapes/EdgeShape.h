/*
 * Declares the one-segment shape, used alone or as a view of one chain child. The two end points
 * define the segment, while the neighbours are plain public fields that a caller fills in together
 * with their flags.
 */
#pragma once

#include "physics/Collision/Shapes/Shape.h"

namespace KestrowPhysics::Collision::Shapes {

// A line segment from Vertex1 to Vertex2 with optional neighbours Vertex0 and
// Vertex3 for smooth collision along chains.
class EdgeShape : public Shape {
public:
    EdgeShape();
    EdgeShape(const DVector2& start, const DVector2& end);

    // Tells whether Vertex0 holds a real neighbour; the coordinates mean nothing while it is
    // false. HasVertex3 does the same for Vertex3.
    bool HasVertex0 = false;
    bool HasVertex3 = false;
    DVector2 Vertex0;
    DVector2 Vertex3;
    DVector2 _vertex1;
    DVector2 _vertex2;

    DVector2 Vertex1() const { return _vertex1; }
    // Moves one end and keeps the neighbours and their flags, unlike Set, which clears both flags.
    void SetVertex1(const DVector2& v)
    {
        _vertex1 = v;
        ComputeProperties();
    }
    DVector2 Vertex2() const { return _vertex2; }
    void SetVertex2(const DVector2& v)
    {
        _vertex2 = v;
        ComputeProperties();
    }

    void Set(const DVector2& start, const DVector2& end);

    int ChildCount() const override { return 1; }
    std::unique_ptr<Shape> Clone() const override;
    bool TestPoint(const Common::Transform& transform, const DVector2& point) const override;
    bool RayCast(RayCastOutput& output, const RayCastInput& input, const Common::Transform& transform,
                 int childIndex) const override;
    void ComputeAABB(AABB& aabb, const Common::Transform& transform, int childIndex) const override;
    void ComputeProperties() override {}
    DFloat ComputeSubmergedArea(const DVector2& normal, DFloat offset, const Common::Transform& xf,
                                DVector2& sc) const override;

    bool CompareTo(const EdgeShape& shape) const;
};

} // namespace KestrowPhysics::Collision::Shapes
