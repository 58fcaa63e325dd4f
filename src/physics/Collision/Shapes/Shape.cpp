/*
 * The constructor here draws an id from the shared counter, and CompareTo hands two shapes of one
 * kind to that concrete class's own comparison.
 */
#include "physics/Collision/Shapes/Shape.h"

#include "physics/Collision/Shapes/CircleShape.h"
#include "physics/Collision/Shapes/EdgeShape.h"
#include "physics/Collision/Shapes/PolygonShape.h"

namespace KestrowPhysics::Collision::Shapes {

Shape::Shape(DFloat /*density*/) : ShapeId(_shapeIdCounter++) {}

bool Shape::CompareTo(const Shape& shape) const
{
    // The casts below are unchecked, so the kinds must match before any of them runs.
    if (ShapeType != shape.ShapeType)
        return false;
    switch (ShapeType) {
    case Shapes::ShapeType::Circle:
        return static_cast<const CircleShape&>(*this).CompareTo(static_cast<const CircleShape&>(shape));
    case Shapes::ShapeType::Polygon:
        return static_cast<const PolygonShape&>(*this).CompareTo(static_cast<const PolygonShape&>(shape));
    case Shapes::ShapeType::Edge:
        return static_cast<const EdgeShape&>(*this).CompareTo(static_cast<const EdgeShape&>(shape));
    // Kinds without a case above compare as unequal.
    default: return false;
    }
}

} // namespace KestrowPhysics::Collision::Shapes
