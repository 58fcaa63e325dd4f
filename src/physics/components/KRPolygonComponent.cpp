/*
 * Turns float vertices into a fixed-point polygon shape. GetShape and the gizmo share Converted,
 * so the outline is drawn from the same fixed-point values the collision shape is built from;
 * CheckVertices only warns and changes nothing.
 */
#include "physics/components/KRPolygonComponent.h"

#include "engine/Debug.h"
#include "physics/Collision/Shapes/PolygonShape.h"
#include "physics/components/ObjectPath.h"

KestrowPhysics::Common::Vertices KRPolygonComponent::Converted() const
{
    KestrowPhysics::Common::Vertices v(static_cast<int>(Vertices.size()));
    for (const Engine::Vector2& p : Vertices)
        v.push_back(DVector2(p));
    return v;
}

std::unique_ptr<KestrowPhysics::Collision::Shapes::Shape> KRPolygonComponent::GetShape()
{
    if (Vertices.size() < 3) {
        Engine::Debug::LogError("KRPolygonComponent on \"" + PhysicsObjectPath(gameObject()) + "\" has " +
                                std::to_string(Vertices.size()) + " vertices: no fixture is made for it");
        return nullptr;
    }
    return std::make_unique<KestrowPhysics::Collision::Shapes::PolygonShape>(Converted(), DFloat(0));
}

void KRPolygonComponent::CheckVertices() const
{
    if (Vertices.size() < 3) {
        Warn("KRPolygonComponent", std::to_string(Vertices.size()) + " vertices do not make a polygon");
        return;
    }
    // Twice the signed area: negative for a clockwise outline.
    double area = 0.0;
    // Shoelace sum; the modulo joins the last vertex to the first. (0,0), (1,0), (0,1) adds 0 + 1
    // + 0 = 1, counter-clockwise, and the reverse order gives -1.
    for (std::size_t i = 0; i < Vertices.size(); ++i) {
        const Engine::Vector2& a = Vertices[i];
        const Engine::Vector2& b = Vertices[(i + 1) % Vertices.size()];
        // The casts make both products double, so they are exact for float inputs before the
        // subtraction.
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    if (area < 0.0)
        Warn("KRPolygonComponent", "the vertices run clockwise, so the polygon's normals point inward");
}

void KRPolygonComponent::DrawGizmo(const KRBodyComponent& carry, bool built) { DrawOutline(carry, built, Converted()); }
