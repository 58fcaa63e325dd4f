#pragma once

#include <memory>

#include "physics/Collision/AABB.h"
#include "physics/Collision/RayCastInput.h"
#include "physics/Common/Transform.h"

namespace KestrowPhysics::Collision::Shapes {

enum class ShapeType : int {
    Unknown = -1,
    Circle = 0,
    Edge = 1,
    Polygon = 2,
    Chain = 3,
    TypeCount = 4,
};

// A collision shape. Shapes carry no mass: ComputeProperties does nothing in
// every kind, and the density given to a constructor is ignored.
class Shape {
public:
    // Next shape id, process-wide; every constructed shape (clones included)
    // takes one.
    static inline int _shapeIdCounter = 0;

    int ShapeId = 0;
    Shapes::ShapeType ShapeType = Shapes::ShapeType::Unknown;

    virtual ~Shape() = default;

    // The circle's radius, or the skin radius of polygons and edges.
    DFloat Radius() const { return _radius; }
    void SetRadius(DFloat radius)
    {
        _radius = radius;
        ComputeProperties();
    }

    virtual int ChildCount() const = 0;
    virtual std::unique_ptr<Shape> Clone() const = 0;
    virtual bool TestPoint(const Common::Transform& transform, const DVector2& point) const = 0;
    virtual bool RayCast(RayCastOutput& output, const RayCastInput& input, const Common::Transform& transform,
                         int childIndex) const = 0;
    virtual void ComputeAABB(AABB& aabb, const Common::Transform& transform, int childIndex) const = 0;
    virtual void ComputeProperties() = 0;
    // Area of the part below the line {x : normal . x = offset} and its centroid.
    virtual DFloat ComputeSubmergedArea(const DVector2& normal, DFloat offset, const Common::Transform& xf,
                                        DVector2& sc) const = 0;

    // Same kind and the same geometry.
    bool CompareTo(const Shape& shape) const;

    DFloat _radius;

protected:
    explicit Shape(DFloat density);
    Shape(const Shape&) = default;
    Shape& operator=(const Shape&) = default;
};

} // namespace KestrowPhysics::Collision::Shapes
