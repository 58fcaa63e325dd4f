#pragma once

#include "physics/Collision/Shapes/EdgeShape.h"
#include "physics/Common/Vertices.h"

namespace KestrowPhysics::Collision::Shapes {

// A chain of edges through a list of points; child i is the edge from point
// i to point i + 1.
class ChainShape : public Shape {
public:
    ChainShape();
    explicit ChainShape(const Common::Vertices& vertices);

    Common::Vertices Vertices;
    DVector2 _prevVertex;
    DVector2 _nextVertex;
    bool _hasPrevVertex = false;
    bool _hasNextVertex = false;

    DVector2 PrevVertex() const { return _prevVertex; }
    void SetPrevVertex(const DVector2& v)
    {
        _prevVertex = v;
        _hasPrevVertex = true;
    }
    DVector2 NextVertex() const { return _nextVertex; }
    void SetNextVertex(const DVector2& v)
    {
        _nextVertex = v;
        _hasNextVertex = true;
    }

    // Fills edge with child index's segment and its neighbours.
    void GetChildEdge(EdgeShape& edge, int index) const;

    int ChildCount() const override { return static_cast<int>(Vertices.size()) - 1; }
    std::unique_ptr<Shape> Clone() const override;
    bool TestPoint(const Common::Transform& transform, const DVector2& point) const override;
    bool RayCast(RayCastOutput& output, const RayCastInput& input, const Common::Transform& transform,
                 int childIndex) const override;
    void ComputeAABB(AABB& aabb, const Common::Transform& transform, int childIndex) const override;
    void ComputeProperties() override {}
    DFloat ComputeSubmergedArea(const DVector2& normal, DFloat offset, const Common::Transform& xf,
                                DVector2& sc) const override;
};

} // namespace KestrowPhysics::Collision::Shapes
