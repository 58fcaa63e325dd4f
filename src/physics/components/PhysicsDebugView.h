#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/ResourceRef.h"
#include "engine/Vector3.h"
#include "math/FMatrix.h"
#include "physics/Collision/AABB.h"
#include "physics/Collision/Manifold.h"
#include "physics/Common/HandlerList.h"
#include "physics/Common/Transform.h"
#include "physics/DebugView.h"

namespace KestrowPhysics::Dynamics {
class Fixture;
namespace Contacts {
class Contact;
}
} // namespace KestrowPhysics::Dynamics

// One gathered primitive: two positions of a line or three of a triangle.
struct DebugVertex {
    Engine::Color Color;
    std::array<Engine::Vector3, 3> Position;
};

// A text queued for the GUI pass ("{0}", "{1}", ... in the text take the
// arguments).
struct StringData {
    int X = 0;
    int Y = 0;
    std::string S;
    std::vector<std::string> Args;
    Engine::Color Color;
};

// A contact point recorded while the world steps.
struct ContactPoint {
    DVector2 Normal;
    DVector2 Position;
    KestrowPhysics::Collision::PointState State = KestrowPhysics::Collision::PointState::Null;
};

// Draws a collision world for debugging through the engine's immediate-mode
// seam: shapes, boxes, pairs, contact points and transforms as world-space
// lines and triangles, and a text panel in the GUI pass. It records the
// contact points of each step from the contact manager's PreSolve.
class PhysicsDebugView : public KestrowPhysics::DebugView {
public:
    static constexpr int MaxContactPoints = 2048;
    static constexpr int CircleSegments = 32;

    std::vector<DebugVertex> lineListBatch;
    std::vector<DebugVertex> triangleListBatch;
    // Scratch for polygon outlines (grows for polygons beyond
    // Settings::MaxPolygonVertices).
    std::vector<DVector2> _tempVertices;
    std::vector<StringData> _stringData;
    FMatrix _localProjection;
    FMatrix _localView;

    Engine::Color DefaultShapeColor{0.9f, 0.7f, 0.7f};
    Engine::Color InactiveShapeColor{0.5f, 0.5f, 0.3f};
    Engine::Color KinematicShapeColor{0.5f, 0.5f, 0.9f};
    Engine::Color SleepingShapeColor{0.6f, 0.6f, 0.6f};
    Engine::Color StaticShapeColor{0.5f, 0.9f, 0.5f};
    Engine::Color TextColor = Engine::Color::White();

    int _pointCount = 0;
    std::vector<ContactPoint> _points;
    DVector2 DebugPanelPosition{55, 100};

    // The performance graph.
    float _max = 0.0f;
    float _avg = 0.0f;
    float _min = 0.0f;
    bool AdaptiveLimits = true;
    int ValuesToGraph = 500;
    float MinimumValue = 0.0f;
    float MaximumValue = 1000.0f;
    std::vector<float> _graphValues;
    Engine::Rect PerformancePanelBounds{330.0f, 100.0f, 200.0f, 100.0f};
    std::array<DVector2, 4> _background;

    bool Enabled = true;

    // Draws shapes; records contact points from the world's PreSolve.
    explicit PhysicsDebugView(KestrowPhysics::Dynamics::World* world);
    ~PhysicsDebugView() override;

    // Stops recording contact points.
    void Dispose();
    // The world went away before the view: nothing is left to unsubscribe
    // from, and nothing is drawn any more.
    void ForgetWorld();

    // Gathers the primitives and texts of the flags set.
    void DrawDebugData();
    // Gathers (DrawDebugData), then draws the gathered lines and triangles
    // through the seam and empties the batches. Nothing while disabled or
    // without flags.
    void RenderDebugData(const FMatrix& projection, const Engine::ResourceRef& material);
    void RenderDebugData(const FMatrix& projection, const FMatrix& view, const Engine::ResourceRef& material);
    // The GUI pass: draws and forgets the queued texts.
    void DrawStrings();

    void DrawPolygon(const DVector2* vertices, int count, Engine::Color color, bool closed = true);
    void DrawSolidPolygon(const DVector2* vertices, int count, Engine::Color color, bool outline = true);
    void DrawCircle(DVector2 center, DFloat radius, Engine::Color color);
    void DrawSolidCircle(DVector2 center, DFloat radius, DVector2 axis, Engine::Color color);
    void DrawSegment(DVector2 start, DVector2 end, Engine::Color color);
    void DrawPoint(DVector2 p, DFloat size, Engine::Color color);
    void DrawArrow(DVector2 start, DVector2 end, DFloat length, DFloat width, bool drawStartIndicator,
                   Engine::Color color);
    void DrawTransform(const KestrowPhysics::Common::Transform& transform);
    void DrawAABB(const KestrowPhysics::Collision::AABB& aabb, Engine::Color color);
    void DrawShape(const KestrowPhysics::Dynamics::Fixture& fixture, const KestrowPhysics::Common::Transform& xf,
                   Engine::Color color);
    void DrawString(int x, int y, const std::string& text, std::vector<std::string> args = {});

    void BeginCustomDraw() {}
    void EndCustomDraw() {}

private:
    void PreSolve(KestrowPhysics::Dynamics::Contacts::Contact* contact,
                  const KestrowPhysics::Collision::Manifold& oldManifold);
    void DrawDebugPanel();
    void DrawPerformanceGraph();
    void AddLine(Engine::Vector3 a, Engine::Vector3 b, Engine::Color color);
    void AddTriangle(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c, Engine::Color color);

    KestrowPhysics::Common::HandlerToken _preSolveToken = 0;
};
