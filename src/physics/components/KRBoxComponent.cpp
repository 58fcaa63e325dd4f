/*
 * Turns the box's float fields into four fixed-point corners, which serve both the polygon shape
 * and the gizmo outline.
 */
#include "physics/components/KRBoxComponent.h"

#include <sstream>

#include "physics/Collision/Shapes/PolygonShape.h"
#include "physics/Common/MathUtils.h"
#include "physics/Common/Rot.h"

using KestrowPhysics::Collision::Shapes::PolygonShape;
using KestrowPhysics::Common::MathUtils;
using KestrowPhysics::Common::Rot;
using KestrowPhysics::Common::Vertices;

Vertices KRBoxComponent::GetVertices()
{
    DVector2 c = Center;
    // Half sizes in single precision, then converted.
    DFloat hx(Size.x * 0.5f);
    DFloat hy(Size.y * 0.5f);
    DFloat nx(-Size.x * 0.5f);
    DFloat ny(-Size.y * 0.5f);
    Rot q(DFloat(Degree) * DFloat::Deg2Rad);
    Vertices v(4);
    // Center (1, 0), Size (2, 2) and Degree 0 give (0, -1), (2, -1), (2, 1), (0, 1). Center is
    // added before the turn, so it swings around the origin too.
    v.push_back(MathUtils::Mul(q, c + DVector2(nx, ny)));
    v.push_back(MathUtils::Mul(q, c + DVector2(hx, ny)));
    v.push_back(MathUtils::Mul(q, c + DVector2(hx, hy)));
    v.push_back(MathUtils::Mul(q, c + DVector2(nx, hy)));
    _vers = v;
    return v;
}

std::unique_ptr<KestrowPhysics::Collision::Shapes::Shape> KRBoxComponent::GetShape()
{
    return std::make_unique<PolygonShape>(GetVertices(), DFloat(0));
}

void KRBoxComponent::CheckSize() const
{
    if (Size.x >= 0.0f && Size.y >= 0.0f)
        return;
    std::ostringstream size;
    size << "(" << Size.x << ", " << Size.y << ")";
    // One negative component mirrors the box and reverses its winding; two amount to a half turn
    // and keep it.
    bool inward = (Size.x < 0.0f) != (Size.y < 0.0f);
    Warn("KRBoxComponent",
         "negative Size " + size.str() + (inward ? ": the outline runs clockwise and its normals point inward" : ""));
}

// Recomputes the corners, so the outline follows edits made after the body was built, and
// LastVertices changes with it.
void KRBoxComponent::DrawGizmo(const KRBodyComponent& carry, bool built) { DrawOutline(carry, built, GetVertices()); }
