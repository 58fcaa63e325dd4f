/*
 * Draws the object's children as an editable outline, marking each child and then joining them in
 * child order, so reordering the children changes the outline.
 */
#include "physics/components/KRConcaveComponent.h"

#include <algorithm>
#include <string>

#include "physics/components/GizmosHelper.h"

void KRConcaveComponent::OnDrawGizmos()
{
    if (PointInput != KRShapePointInput::Transform)
        return;
    const Engine::Color magenta(1.0f, 0.0f, 1.0f, 1.0f);
    std::vector<Engine::Vector3> points;
    for (Engine::Transform* child : transform()->Children()) {
        bool listed = std::any_of(TransformPoints.begin(), TransformPoints.end(),
                                  [child](const Engine::Ref<Engine::Transform>& p) { return p.Get() == child; });
        if (listed)
            GizmosHelper::DrawSphere(child->Position(), 0.13f, magenta);
        else
            GizmosHelper::DrawWireSphere(child->Position(), 0.1f, Engine::Color::White());
        points.push_back(child->Position());
    }
    // Fewer than three points enclose no area, so only the markers appear.
    if (points.size() < 3)
        return;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Engine::Vector3& next = points[(i + 1) % points.size()];
        GizmosHelper::DrawLine(points[i], next, magenta);
        // The number is that of the line's starting point: with four children, 3 stands midway
        // between the last child and the first.
        GizmosHelper::DrawString((points[i] + next) / 2.0f, std::to_string(i), Engine::Color::White());
    }
}
