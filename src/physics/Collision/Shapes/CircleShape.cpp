/*
 * Implements a disc whose centre is an offset in the body's frame. The queries first carry that
 * offset through the transform and then work in world space with the radius alone, as rotation can
 * move the centre but not change the outline. Ray casts solve a quadratic for the first crossing,
 * and the submerged area is split into dry, fully wet and partly wet cases.
 */
#include "physics/Collision/Shapes/CircleShape.h"

#include "physics/Common/MathUtils.h"

namespace KestrowPhysics::Collision::Shapes {

using Common::MathUtils;
using Common::Transform;

CircleShape::CircleShape() : Shape(DFloat(0)) { ShapeType = Shapes::ShapeType::Circle; }

CircleShape::CircleShape(const DVector2& position, DFloat radius, DFloat density) : Shape(density)
{
    ShapeType = Shapes::ShapeType::Circle;
    SetRadius(radius);
    SetPosition(position);
    // Inside a constructor this virtual call resolves to CircleShape's own override, not to one in
    // a derived class.
    ComputeProperties();
}

std::unique_ptr<Shape> CircleShape::Clone() const
{
    auto clone = std::make_unique<CircleShape>();
    clone->ShapeType = ShapeType;
    clone->_radius = _radius;
    clone->_position = _position;
    return clone;
}

bool CircleShape::TestPoint(const Transform& transform, const DVector2& point) const
{
    DVector2 center = transform.p + MathUtils::Mul(transform.q, _position);
    DVector2 d = point - center;
    // Comparing squares avoids a square root; a point exactly on the rim counts as inside.
    return DVector2::Dot(d, d) <= _radius * _radius;
}

bool CircleShape::RayCast(RayCastOutput& output, const RayCastInput& input, const Transform& transform,
                          int /*childIndex*/) const
{
    output = RayCastOutput{};
    DVector2 position = transform.p + MathUtils::Mul(transform.q, _position);
    DVector2 s = input.Point1 - position;
    DFloat b = DVector2::Dot(s, s) - _radius * _radius;

    DVector2 r = input.Point2 - input.Point1;
    DFloat c = DVector2::Dot(s, r);
    DFloat rr = DVector2::Dot(r, r);
    // The quadratic's discriminant: negative means the line misses the circle. For radius 1 at the
    // origin and a ray from (-3, 0) to (3, 0), b = 8, c = -18 and rr = 36, so sigma = 324 - 288 =
    // 36.
    DFloat sigma = c * c - rr * b;

    if (sigma < DFloat(0) || rr < RawDFloat(1))
        return false;

    // This is the nearer root, still scaled by rr so the range test needs no division. In the
    // example a = 12, giving fraction 1/3 and normal (-1, 0). A ray starting inside the circle has
    // a negative a and reports no hit.
    DFloat a = -(c + DFloat::Sqrt(sigma));
    if (DFloat(0) <= a && a <= input.MaxFraction * rr) {
        a = a / rr;
        output.Fraction = a;
        output.Normal = s + r * a;
        output.Normal.Normalize();
        return true;
    }
    return false;
}

void CircleShape::ComputeAABB(AABB& aabb, const Transform& transform, int /*childIndex*/) const
{
    DVector2 p = transform.p + MathUtils::Mul(transform.q, _position);
    aabb.LowerBound = DVector2(p.x - _radius, p.y - _radius);
    aabb.UpperBound = DVector2(p.x + _radius, p.y + _radius);
}

DFloat CircleShape::ComputeSubmergedArea(const DVector2& normal, DFloat offset, const Transform& xf, DVector2& sc) const
{
    sc = DVector2();
    DVector2 p = MathUtils::Mul(xf, _position);
    // Depth of the centre below the plane, positive when submerged. With normal (0, 1), offset 0
    // and the centre at y = -2, l is 2, so a circle of radius 1 is completely wet. The two early
    // returns also keep l / _radius within the domain of Asin for the partial case.
    DFloat l = -(DVector2::Dot(normal, p) - offset);
    DFloat radiusSquared = _radius * _radius;
    if (l < -_radius + RawDFloat(1))
        return DFloat(0); // completely dry
    DFloat pi = RawDFloat(205887);
    if (l > _radius) {
        sc = p; // completely wet
        return pi * radiusSquared;
    }
    DFloat l2 = l * l;
    DFloat area = radiusSquared * ((DFloat::Asin(l / _radius) + pi / DFloat(2)) + l * DFloat::Sqrt(radiusSquared - l2));
    DFloat com = DFloat(-2) / DFloat(3) * DFloat::Pow(radiusSquared - l2, DFloat(1.5f)) / area;
    sc.x = p.x + normal.x * com;
    sc.y = p.y + normal.y * com;
    return area;
}

bool CircleShape::CompareTo(const CircleShape& shape) const
{
    return _radius == shape._radius && _position == shape._position;
}

} // namespace KestrowPhysics::Collision::Shapes
