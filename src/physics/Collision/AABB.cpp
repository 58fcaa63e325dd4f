/*
 * Builds, splits and tests axis-aligned boxes held as a lower and an upper corner. The queries
 * expect LowerBound not to exceed UpperBound on either axis; nothing here reorders the corners,
 * and IsValid is the check for it.
 */
#include "physics/Collision/AABB.h"

#include "physics/Common/MathUtils.h"

namespace KestrowPhysics::Collision {

using Common::MathUtils;

AABB::AABB(const DVector2& center, DFloat width, DFloat height)
{
    // The sizes are full ones: centre (2, 1) with width 4 and height 2 gives (0, 0) to (4, 2),
    // while Extents returns the half sizes (2, 1).
    DVector2 half(width / DFloat(2), height / DFloat(2));
    LowerBound = center - half;
    UpperBound = center + half;
}

DVector2 AABB::Center() const { return (LowerBound + UpperBound) * DFloat(0.5f); }

DVector2 AABB::Extents() const { return (UpperBound - LowerBound) * DFloat(0.5f); }

// Runs clockwise with y up, as GetVertices does from the opposite corner.
Common::Vertices AABB::Vertices() const
{
    Common::Vertices v(4);
    v.push_back(LowerBound);
    v.push_back(DVector2(LowerBound.x, UpperBound.y));
    v.push_back(UpperBound);
    v.push_back(DVector2(UpperBound.x, LowerBound.y));
    return v;
}

std::array<DVector2, 4> AABB::GetVertices() const
{
    return {UpperBound, DVector2(UpperBound.x, LowerBound.y), LowerBound, DVector2(LowerBound.x, UpperBound.y)};
}

// The quadrants go counter-clockwise from the upper right. Box (0, 0)-(4, 2) gives Q1 (2, 1)-(4,
// 2), Q2 (0, 1)-(2, 2), Q3 (0, 0)-(2, 1) and Q4 (2, 0)-(4, 1).
AABB AABB::Q1() const { return AABB(Center(), UpperBound); }

AABB AABB::Q2() const
{
    DVector2 c = Center();
    return AABB(DVector2(LowerBound.x, c.y), DVector2(c.x, UpperBound.y));
}

AABB AABB::Q3() const { return AABB(LowerBound, Center()); }

AABB AABB::Q4() const
{
    DVector2 c = Center();
    return AABB(DVector2(c.x, LowerBound.y), DVector2(UpperBound.x, c.y));
}

bool AABB::IsValid() const
{
    // A box of zero width or height still passes.
    DVector2 d = UpperBound - LowerBound;
    bool valid = d.x >= DFloat(0) && d.y >= DFloat(0);
    return valid && MathUtils::IsValid(LowerBound) && MathUtils::IsValid(UpperBound);
}

bool AABB::Contains(const DVector2& point) const
{
    // With raw bounds 0 and 10 an axis accepts raw 2 to 8.
    DFloat eps = RawDFloat(1);
    return point.x > LowerBound.x + eps && point.x < UpperBound.x - eps && point.y > LowerBound.y + eps &&
           point.y < UpperBound.y - eps;
}

bool AABB::RayCast(RayCastOutput& output, const RayCastInput& input) const
{
    output = RayCastOutput{};
    // Narrows the range of fractions inside both slabs. For box (0, 0)-(2, 2) and a segment from
    // (-1, 1) to (3, 1), x is crossed from 0.25 to 0.75 and y is parallel and inside, so Fraction
    // is 0.25 and Normal (-1, 0).
    DFloat tmin(-2147483647);
    DFloat tmax(2147483647);
    DVector2 p = input.Point1;
    DVector2 d = input.Point2 - input.Point1;
    DVector2 absD = MathUtils::Abs(d);
    DVector2 normal;
    DFloat eps = RawDFloat(1);

    for (int i = 0; i < 2; ++i) {
        DFloat absDi = i == 0 ? absD.x : absD.y;
        DFloat lower = i == 0 ? LowerBound.x : LowerBound.y;
        DFloat upper = i == 0 ? UpperBound.x : UpperBound.y;
        DFloat pi = i == 0 ? p.x : p.y;
        if (absDi < eps) {
            // Parallel to this axis: the start must lie within the slab.
            if (pi < lower || upper < pi)
                return false;
        } else {
            DFloat di = i == 0 ? d.x : d.y;
            DFloat invD = DFloat(1) / di;
            DFloat t1 = (lower - pi) * invD;
            DFloat t2 = (upper - pi) * invD;
            DFloat s(-1);
            // Moving down the axis, the segment meets the upper side first, so the normal turns
            // positive.
            if (t1 > t2) {
                MathUtils::Swap(t1, t2);
                s = DFloat(1);
            }
            if (t1 > tmin) {
                if (i == 0)
                    normal.x = s;
                else
                    normal.y = s;
                tmin = t1;
            }
            tmax = DFloat::Min(tmax, t2);
            if (tmin > tmax)
                return false;
        }
    }
    // A start strictly inside the box gives a negative tmin and counts as a miss, as does an entry
    // beyond MaxFraction.
    if (tmin < DFloat(0) || input.MaxFraction < tmin)
        return false;
    output.Fraction = tmin;
    output.Normal = normal;
    return true;
}

} // namespace KestrowPhysics::Collision
