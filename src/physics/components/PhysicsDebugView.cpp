/*
 * Gathers a physics world's shapes, contacts, transforms and statistics as lines, triangles and
 * texts, and passes them to the engine's drawing calls. While the world steps, the PreSolve
 * handler fills a contact-point buffer. RenderDebugData runs DrawDebugData, whose helpers append
 * to the line and triangle batches, then emits and clears both. Texts wait in their own queue
 * until DrawStrings, which therefore has to follow RenderDebugData to show the same frame's panel.
 * The view is subscribed to its world's contact manager, so it must be disposed before the world
 * goes, or told to ForgetWorld if the world went first.
 */
#include "physics/components/PhysicsDebugView.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

#include "engine/Drawing.h"
#include "physics/Collision/Collision.h"
#include "physics/Collision/Shapes/ChainShape.h"
#include "physics/Collision/Shapes/CircleShape.h"
#include "physics/Collision/Shapes/EdgeShape.h"
#include "physics/Collision/Shapes/PolygonShape.h"
#include "physics/Common/MathUtils.h"
#include "physics/Dynamics/Body.h"
#include "physics/Dynamics/Contacts/Contact.h"
#include "physics/Dynamics/Fixture.h"
#include "physics/Dynamics/World.h"
#include "physics/Settings.h"

using KestrowPhysics::DebugViewFlags;
using KestrowPhysics::Has;
using KestrowPhysics::Collision::AABB;
using KestrowPhysics::Collision::Manifold;
using KestrowPhysics::Collision::PointState;
using KestrowPhysics::Collision::Shapes::ShapeType;
using KestrowPhysics::Common::MathUtils;
using KestrowPhysics::Common::Transform;
using KestrowPhysics::Dynamics::Body;
using KestrowPhysics::Dynamics::BodyType;
using KestrowPhysics::Dynamics::Fixture;
using KestrowPhysics::Dynamics::Contacts::Contact;

namespace {

Engine::Vector3 ToVector3(DVector2 v)
{
    return Engine::Vector3(static_cast<float>(v.x), static_cast<float>(v.y), 0.0f);
}

// Every component scaled, alpha included: a translucent fill.
Engine::Color Scaled(Engine::Color c, float s) { return Engine::Color(c.r * s, c.g * s, c.b * s, c.a * s); }

// theta is in radians from the +x axis towards +y: 0 gives center + (radius, 0, 0).
Engine::Vector3 OnCircle(Engine::Vector3 center, float radius, double theta)
{
    return center +
           Engine::Vector3(static_cast<float>(std::cos(theta)), static_cast<float>(std::sin(theta)), 0.0f) * radius;
}

// Replaces each occurrence of {i} with args[i]. The arguments are applied in order to the growing
// result, so a {1} brought in by args[0] is itself replaced by args[1].
std::string Format(const std::string& text, const std::vector<std::string>& args)
{
    std::string out = text;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string key = "{" + std::to_string(i) + "}";
        // The search goes on behind the inserted text, so an argument that contains its own key
        // cannot make the loop endless.
        for (std::size_t at = out.find(key); at != std::string::npos; at = out.find(key, at + args[i].size()))
            out.replace(at, key.size(), args[i]);
    }
    return out;
}

// The angle of one circle segment in radians; CircleSegments of them make a full turn.
constexpr double kCircleIncrement = 2.0 * 3.14159265358979323846 / PhysicsDebugView::CircleSegments;

} // namespace

PhysicsDebugView::PhysicsDebugView(KestrowPhysics::Dynamics::World* world)
    : DebugView(world),
      _tempVertices(static_cast<std::size_t>(KestrowPhysics::Settings::MaxPolygonVertices)),
      _points(MaxContactPoints)
{
    AppendFlags(DebugViewFlags::Shape);
    _localProjection = FMatrix::Identity();
    _localView = FMatrix::Identity();
    // The handler captures this, so the view must stay at the same address until the token is
    // removed.
    _preSolveToken = World->ContactManager().PreSolve.Add(
        [this](Contact* contact, const Manifold& oldManifold) { PreSolve(contact, oldManifold); });
}

PhysicsDebugView::~PhysicsDebugView() { Dispose(); }

// Token 0 means not subscribed, so a second call, or one after ForgetWorld, returns without
// touching World.
void PhysicsDebugView::Dispose()
{
    if (_preSolveToken == 0)
        return;
    World->ContactManager().PreSolve.Remove(_preSolveToken);
    _preSolveToken = 0;
}

// Unlike Dispose, this leaves the contact manager alone, because the world may already be gone.
// Token 0 turns the later destructor into a no-op, and the null World makes DrawDebugData and
// RenderDebugData return at once.
void PhysicsDebugView::ForgetWorld()
{
    _preSolveToken = 0;
    World = nullptr;
    Enabled = false;
}

// Stores a contact's world points for the next DrawDebugData. Several world steps between two
// draws add to the same buffer, since the count goes back to 0 only when the points are drawn.
void PhysicsDebugView::PreSolve(Contact* contact, const Manifold& oldManifold)
{
    if (!Has(Flags, DebugViewFlags::ContactPoints))
        return;
    const Manifold& manifold = contact->Manifold;
    if (manifold.PointCount == 0)
        return;
    KestrowPhysics::Common::FixedArray2<PointState> state1;
    KestrowPhysics::Common::FixedArray2<PointState> state2;
    // state2 classes the new manifold's points against the old one: Add for a point that was not
    // there before, Persist for one that was. state1 is filled by the same call but not read here.
    KestrowPhysics::Collision::Collision::GetPointStates(state1, state2, oldManifold, manifold);
    DVector2 normal;
    KestrowPhysics::Common::FixedArray2<DVector2> points;
    contact->GetWorldManifold(normal, points);
    // Points past MaxContactPoints are dropped: with one slot left, a two-point manifold stores
    // only its first point.
    for (int i = 0; i < manifold.PointCount && _pointCount < MaxContactPoints; ++i) {
        ContactPoint& cp = _points[static_cast<std::size_t>(_pointCount)];
        cp.Position = points[i];
        cp.Normal = normal;
        cp.State = state2[i];
        ++_pointCount;
    }
}

// Each flag selects its own pass. The passes only append to the batches and the text queue; the
// engine is called later, by RenderDebugData and DrawStrings.
void PhysicsDebugView::DrawDebugData()
{
    if (World == nullptr)
        return;
    const std::vector<Body*>& bodies = World->BodyList();
    if (Has(Flags, DebugViewFlags::Shape)) {
        for (Body* b : bodies) {
            Transform xf;
            b->GetTransform(xf);
            Engine::Color color = DefaultShapeColor;
            // The first match wins: a disabled static body takes the inactive colour, and the
            // sleeping colour is left to enabled bodies that are not static.
            if (!b->Enabled())
                color = InactiveShapeColor;
            else if (b->BodyType() == BodyType::Static)
                color = StaticShapeColor;
            else if (!b->Awake())
                color = SleepingShapeColor;
            for (Fixture* f : b->FixtureList)
                DrawShape(*f, xf, color);
        }
    }

    if (Has(Flags, DebugViewFlags::PolygonPoints)) {
        for (Body* b : bodies) {
            for (Fixture* f : b->FixtureList) {
                // This test is what makes the static_cast below valid, as the cast itself checks
                // nothing at run time.
                if (f->ShapeType() != ShapeType::Polygon)
                    continue;
                const auto& polygon = static_cast<const KestrowPhysics::Collision::Shapes::PolygonShape&>(*f->Shape());
                for (const DVector2& v : polygon.Vertices)
                    DrawPoint(MathUtils::Mul(b->Xf, v), DFloat(0.1f), Engine::Color::Red());
            }
        }
    }

    // The buffer is emptied only in this block. With the flag off PreSolve stores nothing new, and
    // points already held wait until it is on again.
    if (Has(Flags, DebugViewFlags::ContactPoints)) {
        const DFloat axisScale(0.3f);
        for (int i = 0; i < _pointCount; ++i) {
            const ContactPoint& point = _points[static_cast<std::size_t>(i)];
            // A point in another state gets no square, though its normal can still be drawn.
            if (point.State == PointState::Add)
                DrawPoint(point.Position, DFloat(0.1f), Engine::Color(0.3f, 0.95f, 0.3f));
            else if (point.State == PointState::Persist)
                DrawPoint(point.Position, DFloat(0.1f), Engine::Color(0.3f, 0.3f, 0.95f));
            // Tested inside the ContactPoints block, so ContactNormals shows nothing on its own.
            if (Has(Flags, DebugViewFlags::ContactNormals))
                DrawSegment(point.Position, point.Position + point.Normal * axisScale, Engine::Color(0.4f, 0.9f, 0.4f));
        }
        _pointCount = 0;
    }

    if (Has(Flags, DebugViewFlags::Pair)) {
        const Engine::Color color(0.3f, 0.9f, 0.9f);
        for (Contact* c : World->ContactManager().ContactList) {
            AABB aabbA;
            AABB aabbB;
            // The child index picks one part of a shape, such as one edge of a chain, so the line
            // joins the boxes of the parts in contact and not those of the whole shapes.
            c->FixtureA->GetAABB(aabbA, c->ChildIndexA);
            c->FixtureB->GetAABB(aabbB, c->ChildIndexB);
            DrawSegment(aabbA.Center(), aabbB.Center(), color);
        }
    }

    if (Has(Flags, DebugViewFlags::AABB)) {
        const Engine::Color color(0.9f, 0.3f, 0.9f);
        KestrowPhysics::Collision::IBroadPhase& bp = *World->ContactManager().BroadPhase;
        for (Body* b : bodies) {
            if (!b->Enabled())
                continue;
            for (Fixture* f : b->FixtureList) {
                for (int t = 0; t < f->ProxyCount; ++t) {
                    AABB aabb;
                    // The fat box is the broad phase's own, enlarged by a margin, so it stands off
                    // from the shape it encloses.
                    bp.GetFatAABB(f->Proxies[static_cast<std::size_t>(t)].ProxyId, aabb);
                    DrawAABB(aabb, color);
                }
            }
        }
    }

    if (Has(Flags, DebugViewFlags::CenterOfMass)) {
        for (Body* b : bodies) {
            Transform xf;
            b->GetTransform(xf);
            // Changes only the local copy: the axes keep the body's rotation but are drawn at its
            // centre of mass.
            xf.p = b->WorldCenter();
            DrawTransform(xf);
        }
    }

    if (Has(Flags, DebugViewFlags::DebugPanel))
        DrawDebugPanel();
    if (Has(Flags, DebugViewFlags::PerformanceGraph))
        DrawPerformanceGraph();
}

void PhysicsDebugView::DrawDebugPanel()
{
    std::size_t fixtures = 0;
    for (Body* b : World->BodyList())
        fixtures += b->FixtureList.size();
    // The cast drops the fraction, so a position of 55.9 becomes 55.
    int x = static_cast<int>(DebugPanelPosition.x);
    int y = static_cast<int>(DebugPanelPosition.y);
    DrawString(x, y,
               "Objects:\n- Bodies: " + std::to_string(World->BodyList().size()) +
                   "\n- Fixtures: " + std::to_string(fixtures) +
                   "\n- Contacts: " + std::to_string(World->ContactManager().ContactList.size()) +
                   "\n- Proxies: " + std::to_string(World->ProxyCount()));
    DrawString(x + 110, y,
               "Update time:\n- Body: " + World->SolveUpdateTime.ToString() + "\n- Contact: " +
                   World->ContactsUpdateTime.ToString() + "\n- CCD: " + World->ContinuousPhysicsTime.ToString() +
                   "\n- Total: " + World->UpdateTime.ToString());
}

// Takes one update time per call into a sliding window and graphs it with the newest value at the
// left edge and older ones to the right. The labels and the background panel are added even while
// there is no curve yet.
void PhysicsDebugView::DrawPerformanceGraph()
{
    _graphValues.push_back(static_cast<float>(World->UpdateTime));
    // ValuesToGraph segments need one more value than that, so only a further one pushes the
    // oldest out at the front.
    if (static_cast<int>(_graphValues.size()) > ValuesToGraph + 1)
        _graphValues.erase(_graphValues.begin());

    const Engine::Rect& bounds = PerformancePanelBounds;
    const float left = bounds.x;
    const float right = bounds.x + bounds.width;
    const float top = bounds.y;
    const float bottom = bounds.y + bounds.height;
    float x = bounds.x;
    float deltaX = bounds.width / static_cast<float>(ValuesToGraph);
    float yScale = bottom - top;

    // Below three values no curve is drawn, and the labels show _max, _avg and _min as they stand.
    if (_graphValues.size() > 2) {
        _max = *std::max_element(_graphValues.begin(), _graphValues.end());
        _min = *std::min_element(_graphValues.begin(), _graphValues.end());
        _avg =
            std::accumulate(_graphValues.begin(), _graphValues.end(), 0.0f) / static_cast<float>(_graphValues.size());
        // Adaptive limits make the range the largest value in the window: in a panel 100 high with
        // a maximum of 4, the value 1 lies at bottom - 25. Otherwise the limits set beforehand
        // apply.
        if (AdaptiveLimits) {
            MaximumValue = _max;
            MinimumValue = 0.0f;
        }
        // Without a range every value stands on the bottom line.
        float range = MaximumValue - MinimumValue;
        auto height = [&](float value) { return range > 0.0f ? bottom - (value / range) * yScale : bottom; };
        for (std::size_t i = _graphValues.size() - 1; i > 0; --i) {
            float y1 = height(_graphValues[i]);
            float y2 = height(_graphValues[i - 1]);
            // Clamping keeps the curve inside the panel, so a value above a fixed maximum runs
            // along the top edge.
            DVector2 a(DFloat(std::clamp(x, left, right)), DFloat(std::clamp(y1, top, bottom)));
            DVector2 b(DFloat(std::clamp(x + deltaX, left, right)), DFloat(std::clamp(y2, top, bottom)));
            DrawSegment(a, b, Engine::Color(0.56f, 0.93f, 0.56f));
            x += deltaX;
        }
    }

    // A stream prints at most six significant digits by default and no trailing zeros: 0.5 stays
    // 0.5, where std::to_string gives 0.500000.
    auto number = [](float v) {
        std::ostringstream text;
        text << v;
        return text.str();
    };
    DrawString(static_cast<int>(right) + 10, static_cast<int>(top), "Max: " + number(_max));
    DrawString(static_cast<int>(right) + 10, static_cast<int>(bounds.y + bounds.height / 2) - 7,
               "Avg: " + number(_avg));
    DrawString(static_cast<int>(right) + 10, static_cast<int>(bottom) - 15, "Min: " + number(_min));

    _background[0] = DVector2(DFloat(left), DFloat(top));
    _background[1] = DVector2(DFloat(left), DFloat(bottom));
    _background[2] = DVector2(DFloat(right), DFloat(bottom));
    _background[3] = DVector2(DFloat(right), DFloat(top));
    DrawSolidPolygon(_background.data(), 4, Engine::Color(0.66f, 0.66f, 0.66f), true);
}

void PhysicsDebugView::RenderDebugData(const FMatrix& projection, const Engine::ResourceRef& material)
{
    RenderDebugData(projection, FMatrix::Identity(), material);
}

void PhysicsDebugView::RenderDebugData(const FMatrix& projection, const FMatrix& view, const Engine::ResourceRef&)
{
    // An early return gathers nothing, so no new panel text is queued for DrawStrings either.
    if (!Enabled || World == nullptr || Flags == DebugViewFlags::None)
        return;
    _localProjection = projection;
    _localView = view;
    DrawDebugData();
    // The lines go out before the triangles, whatever order the helpers were called in.
    for (const DebugVertex& line : lineListBatch)
        Engine::Drawing::Line(line.Position[0], line.Position[1], line.Color);
    for (const DebugVertex& triangle : triangleListBatch)
        Engine::Drawing::Triangle(triangle.Position[0], triangle.Position[1], triangle.Position[2], triangle.Color);
    // Without this, the next frame would draw these entries again along with its own.
    lineListBatch.clear();
    triangleListBatch.clear();
}

// Placeholders are filled in only now, and each text gets a 300 by 300 rectangle at its position.
// Clearing the queue at the end keeps old panel texts from piling up over the new ones.
void PhysicsDebugView::DrawStrings()
{
    for (const StringData& s : _stringData) {
        Engine::Rect rect{static_cast<float>(s.X), static_cast<float>(s.Y), 300.0f, 300.0f};
        Engine::Drawing::Text(rect, Format(s.S, s.Args), s.Color, 0);
    }
    _stringData.clear();
}

// Lines and triangles share DebugVertex: a line leaves the third position at its default, and the
// line loop in RenderDebugData reads only the first two.
void PhysicsDebugView::AddLine(Engine::Vector3 a, Engine::Vector3 b, Engine::Color color)
{
    lineListBatch.push_back(DebugVertex{color, {a, b, Engine::Vector3()}});
}

void PhysicsDebugView::AddTriangle(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c, Engine::Color color)
{
    triangleListBatch.push_back(DebugVertex{color, {a, b, c}});
}

// Gives count - 1 edges, plus one from the last vertex to the first when closed is set. A count of
// 0 adds nothing.
void PhysicsDebugView::DrawPolygon(const DVector2* vertices, int count, Engine::Color color, bool closed)
{
    for (int i = 0; i < count - 1; ++i)
        AddLine(ToVector3(vertices[i]), ToVector3(vertices[i + 1]), color);
    if (closed && count > 0)
        AddLine(ToVector3(vertices[count - 1]), ToVector3(vertices[0]), color);
}

// Fills with a fan of count - 2 triangles around vertex 0, which matches the polygon only if it is
// convex. Four vertices give (0, 1, 2) and (0, 2, 3).
void PhysicsDebugView::DrawSolidPolygon(const DVector2* vertices, int count, Engine::Color color, bool outline)
{
    // Two points enclose no area, so only their outline is drawn.
    if (count == 2) {
        DrawPolygon(vertices, count, color);
        return;
    }
    // Halving includes alpha: (0.4, 0.9, 0.4, 1) is filled as (0.2, 0.45, 0.2, 0.5), while the
    // outline keeps the full colour.
    Engine::Color fill = Scaled(color, outline ? 0.5f : 1.0f);
    for (int i = 1; i < count - 1; ++i)
        AddTriangle(ToVector3(vertices[0]), ToVector3(vertices[i]), ToVector3(vertices[i + 1]), fill);
    if (outline)
        DrawPolygon(vertices, count, color);
}

void PhysicsDebugView::DrawCircle(DVector2 center, DFloat radius, Engine::Color color)
{
    Engine::Vector3 c = ToVector3(center);
    float r = static_cast<float>(radius);
    double theta = 0.0;
    for (int i = 0; i < CircleSegments; ++i) {
        AddLine(OnCircle(c, r, theta), OnCircle(c, r, theta + kCircleIncrement), color);
        theta += kCircleIncrement;
    }
}

void PhysicsDebugView::DrawSolidCircle(DVector2 center, DFloat radius, DVector2 axis, Engine::Color color)
{
    Engine::Vector3 c = ToVector3(center);
    float r = static_cast<float>(radius);
    Engine::Color fill = Scaled(color, 0.5f);
    double theta = 0.0;
    Engine::Vector3 v0 = OnCircle(c, r, theta);
    theta += kCircleIncrement;
    // A fan around v0, the point at angle 0. It takes CircleSegments - 2 triangles, because the
    // first and last segments already end at v0.
    for (int i = 1; i < CircleSegments - 1; ++i) {
        AddTriangle(v0, OnCircle(c, r, theta), OnCircle(c, r, theta + kCircleIncrement), fill);
        theta += kCircleIncrement;
    }
    DrawCircle(center, radius, color);
    // The spoke makes the circle's rotation visible. It ends on the rim when axis has unit length,
    // as the one from DrawShape does.
    DrawSegment(center, center + axis * radius, color);
}

void PhysicsDebugView::DrawSegment(DVector2 start, DVector2 end, Engine::Color color)
{
    AddLine(ToVector3(start), ToVector3(end), color);
}

void PhysicsDebugView::DrawPoint(DVector2 p, DFloat size, Engine::Color color)
{
    DFloat hs = size / DFloat(2);
    const DVector2 verts[4] = {p + DVector2(-hs, -hs), p + DVector2(hs, -hs), p + DVector2(hs, hs),
                               p + DVector2(-hs, hs)};
    DrawSolidPolygon(verts, 4, color, true);
}

// The head and the optional start block are built at the origin for an arrow pointing along +y,
// then turned to the real direction and moved to their ends. length and width measure the head,
// not the whole arrow.
void PhysicsDebugView::DrawArrow(DVector2 start, DVector2 end, DFloat length, DFloat width, bool drawStartIndicator,
                                 Engine::Color color)
{
    DrawSegment(start, end, color);
    // A zero-length arrow has no direction to turn its head to.
    if (start == end)
        return;
    DFloat halfWidth = width / DFloat(2);
    DVector2 rotation = start - end;
    rotation.Normalize();
    // An arrow along +y gives Atan2(0, 1) = 0 and keeps the head as built; one along +x gives
    // Atan2(-1, 0), a quarter turn clockwise.
    DFloat angle = DFloat::Atan2(rotation.x, -rotation.y);
    FMatrix rotMatrix = FMatrix::CreateRotationZ(angle);
    FMatrix endMatrix = FMatrix::CreateTranslation(end.x, end.y, DFloat(0));
    DVector2 verts[3] = {DVector2(0, 0), DVector2(-halfWidth, -length), DVector2(halfWidth, -length)};
    // Rotation has to come first, while the tip is still at the origin; after the translation it
    // would swing the tip away from end.
    for (DVector2& v : verts)
        v = DVector2::Transform(DVector2::Transform(v, rotMatrix), endMatrix);
    DrawSolidPolygon(verts, 3, color, false);
    if (drawStartIndicator) {
        FMatrix startMatrix = FMatrix::CreateTranslation(start.x, start.y, DFloat(0));
        DFloat quarter = length / DFloat(4);
        // The block is as wide as the head and reaches a quarter of its length from start towards
        // end.
        DVector2 baseVerts[4] = {DVector2(-halfWidth, quarter), DVector2(halfWidth, quarter),
                                 DVector2(halfWidth, DFloat(0)), DVector2(-halfWidth, DFloat(0))};
        for (DVector2& v : baseVerts)
            v = DVector2::Transform(DVector2::Transform(v, rotMatrix), startMatrix);
        DrawSolidPolygon(baseVerts, 4, color, false);
    }
}

void PhysicsDebugView::DrawTransform(const Transform& transform)
{
    const DFloat axisScale(0.4f);
    DVector2 p1 = transform.p;
    DrawSegment(p1, p1 + transform.q.GetXAxis() * axisScale, Engine::Color::Red());
    DrawSegment(p1, p1 + transform.q.GetYAxis() * axisScale, Engine::Color::Green());
}

void PhysicsDebugView::DrawAABB(const AABB& aabb, Engine::Color color)
{
    const DVector2 verts[4] = {aabb.LowerBound, DVector2(aabb.UpperBound.x, aabb.LowerBound.y), aabb.UpperBound,
                               DVector2(aabb.LowerBound.x, aabb.UpperBound.y)};
    DrawPolygon(verts, 4, color);
}

// Adds one fixture in world space. Each case casts to the class that belongs to its shape type, so
// a new type needs a case of its own; until then it draws nothing.
void PhysicsDebugView::DrawShape(const Fixture& fixture, const Transform& xf, Engine::Color color)
{
    using namespace KestrowPhysics::Collision::Shapes;
    switch (fixture.ShapeType()) {
    case ShapeType::Circle: {
        const auto& circle = static_cast<const CircleShape&>(*fixture.Shape());
        DVector2 center = MathUtils::Mul(xf, circle.Position());
        // Uses xf.q alone because an axis is a direction: it must turn with the body but not move
        // with it.
        DVector2 axis = MathUtils::Mul(xf.q, DVector2(1, 0));
        DrawSolidCircle(center, circle.Radius(), axis, color);
        break;
    }
    case ShapeType::Polygon: {
        const auto& polygon = static_cast<const PolygonShape&>(*fixture.Shape());
        int count = polygon.Vertices.Count();
        // The scratch buffer only grows, so it can hold old vertices behind count; that is why
        // count, and not its size, is passed on.
        if (_tempVertices.size() < static_cast<std::size_t>(count))
            _tempVertices.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            _tempVertices[static_cast<std::size_t>(i)] = MathUtils::Mul(xf, polygon.Vertices[i]);
        DrawSolidPolygon(_tempVertices.data(), count, color);
        break;
    }
    case ShapeType::Edge: {
        const auto& edge = static_cast<const EdgeShape&>(*fixture.Shape());
        DrawSegment(MathUtils::Mul(xf, edge.Vertex1()), MathUtils::Mul(xf, edge.Vertex2()), color);
        break;
    }
    case ShapeType::Chain: {
        const auto& chain = static_cast<const ChainShape&>(*fixture.Shape());
        // Joins neighbours only, without an edge from the last vertex to the first. A chain of
        // fewer than two vertices draws nothing.
        for (int i = 0; i + 1 < chain.Vertices.Count(); ++i)
            DrawSegment(MathUtils::Mul(xf, chain.Vertices[i]), MathUtils::Mul(xf, chain.Vertices[i + 1]), color);
        break;
    }
    default: break;
    }
}

// The text may hold {0}, {1} and so on, which DrawStrings fills from args. TextColor is read at
// this moment, so set it before queueing.
void PhysicsDebugView::DrawString(int x, int y, const std::string& text, std::vector<std::string> args)
{
    _stringData.push_back(StringData{x, y, text, std::move(args), TextColor});
}
