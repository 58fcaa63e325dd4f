/*
 * Finds the body component that carries a shape and draws the shape's outline for it in the
 * editor. OnDrawGizmos resolves the carrier and calls the derived DrawGizmo, which can hand its
 * vertices to DrawOutline to be placed and drawn.
 */
#include "physics/components/KRShapeComponent.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "physics/Common/MathUtils.h"
#include "physics/components/GizmosHelper.h"
#include "physics/components/KRBodyComponent.h"
#include "physics/components/ObjectPath.h"

using KestrowPhysics::Common::MathUtils;

void KRShapeComponent::LocateCarryBody() { _carryBody = gameObject()->GetComponentInParent<KRBodyComponent>(); }

void KRShapeComponent::OnDrawGizmos()
{
    if (!Edit)
        return;
    KRBodyComponent* carry = _carryBody.Get();
    // A carrier without a built body is looked up again on each call, so a change of parent is
    // picked up; once the body exists the cached reference is kept.
    if (carry == nullptr || carry->body == nullptr) {
        LocateCarryBody();
        carry = _carryBody.Get();
    }
    if (carry == nullptr)
        return;
    DrawGizmo(*carry, carry->body != nullptr);
}

void KRShapeComponent::DrawOutline(const KRBodyComponent& carry, bool built,
                                   const KestrowPhysics::Common::Vertices& vertices)
{
    std::vector<Engine::Vector3> points;
    points.reserve(vertices.size());
    Engine::Vector3 origin = carry.transform()->Position();
    for (const DVector2& v : vertices) {
        // Xf rotates and translates; without a body only the object's position is added, so its
        // rotation does not show.
        if (built) {
            DVector2 w = MathUtils::Mul(carry.body->Xf, v);
            points.emplace_back(static_cast<float>(w.x), static_cast<float>(w.y), 0.0f);
        } else {
            points.push_back(origin + Engine::Vector3(static_cast<float>(v.x), static_cast<float>(v.y), 0.0f));
        }
    }
    GizmosHelper::DrawClosedLines(points, GizmosHelper::ShapeColor());
}

void KRShapeComponent::Warn(const std::string& className, const std::string& problem) const
{
    Engine::Debug::LogWarning(className + " on \"" + PhysicsObjectPath(gameObject()) + "\": " + problem);
}
