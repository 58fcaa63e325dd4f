/*
 * Builds digits, outlines, circles and discs out of single lines and triangles. Text goes from
 * characters through a segment table to pairs of Corners, which are scaled and handed to DrawLine.
 * Round shapes take neighbouring points from CirclePoint, and the line-based helpers all end in
 * DrawLine, the one place that calls the engine's line drawing.
 */
#include "physics/components/GizmosHelper.h"

#include <cmath>

#include "engine/Drawing.h"
#include "physics/Settings.h"

// The segment constants below index this array, so changing its order would scramble every digit.
const std::array<Engine::Vector3, 6> GizmosHelper::Corners = {
    Engine::Vector3(-5, 5, 0), Engine::Vector3(5, 5, 0),   Engine::Vector3(-5, 0, 0),
    Engine::Vector3(5, 0, 0),  Engine::Vector3(-5, -5, 0), Engine::Vector3(5, -5, 0),
};

namespace {

// The segments of each digit as pairs of corner indices.
struct Segment {
    int from;
    int to;
};
constexpr Segment kTop{0, 1}, kUpperRight{1, 3}, kLowerRight{3, 5}, kBottom{4, 5}, kLowerLeft{2, 4}, kUpperLeft{0, 2},
    kMiddle{2, 3};

// The digit must be '0' to '9', since it indexes the table unchecked; DrawString filters the
// characters before it calls.
const std::vector<Segment>& DigitSegments(char digit)
{
    static const std::array<std::vector<Segment>, 10> digits = {{
        {kTop, kUpperRight, kLowerRight, kBottom, kLowerLeft, kUpperLeft},          // 0
        {kUpperRight, kLowerRight},                                                 // 1
        {kTop, kUpperRight, kMiddle, kLowerLeft, kBottom},                          // 2
        {kTop, kUpperRight, kMiddle, kLowerRight, kBottom},                         // 3
        {kUpperLeft, kMiddle, kUpperRight, kLowerRight},                            // 4
        {kTop, kUpperLeft, kMiddle, kLowerRight, kBottom},                          // 5
        {kTop, kUpperLeft, kMiddle, kLowerLeft, kBottom, kLowerRight},              // 6
        {kTop, kUpperRight, kLowerRight},                                           // 7
        {kTop, kUpperRight, kLowerRight, kBottom, kLowerLeft, kUpperLeft, kMiddle}, // 8
        {kTop, kUpperRight, kLowerRight, kBottom, kUpperLeft, kMiddle},             // 9
    }};
    return digits[static_cast<std::size_t>(digit - '0')];
}

Engine::Vector3 CirclePoint(Engine::Vector3 center, float radius, int i)
{
    // With 32 segments, i = 8 is a quarter turn. Callers also pass i = 32, a full turn, which
    // closes the circle.
    double theta = 2.0 * 3.14159265358979323846 * i / GizmosHelper::SphereSegments;
    return center + Engine::Vector3(radius * static_cast<float>(std::cos(theta)),
                                    radius * static_cast<float>(std::sin(theta)), 0.0f);
}

} // namespace

void GizmosHelper::DrawString(Engine::Vector3 position, const std::string& text, Engine::Color color)
{
    DrawString(position, Engine::Vector3::One(), text, color);
}

void GizmosHelper::DrawString(Engine::Vector3 position, Engine::Vector3 scale, const std::string& text,
                              Engine::Color color)
{
    for (char ch : text) {
        if (ch >= '0' && ch <= '9') {
            for (const Segment& s : DigitSegments(ch)) {
                // At scale 1 the corner (5, 5) becomes (0.125, 0.125), so a digit is 0.25 wide and
                // centred on the position.
                Engine::Vector3 a = Engine::Vector3::Scale(Corners[static_cast<std::size_t>(s.from)], scale) * 0.025f;
                Engine::Vector3 b = Engine::Vector3::Scale(Corners[static_cast<std::size_t>(s.to)], scale) * 0.025f;
                DrawLine(position + a, position + b, color);
            }
        }
        // The step of 0.3 leaves a gap of 0.05 between digits at scale 1. The position is a copy,
        // so the caller's stays put.
        position.x += 0.3f * scale.x;
    }
}

Engine::Color GizmosHelper::ShapeColor()
{
    const auto& c = KestrowPhysics::Settings::ShapeColor;
    return Engine::Color(c.r, c.g, c.b, c.a);
}

void GizmosHelper::DrawLine(Engine::Vector3 from, Engine::Vector3 to, Engine::Color color)
{
    Engine::Drawing::Line(from, to, color);
}

void GizmosHelper::DrawClosedLines(const std::vector<Engine::Vector3>& points, Engine::Color color)
{
    // The modulo leads the last point back to the first. An empty list draws nothing, and two
    // points give the same line twice, once each way.
    for (std::size_t i = 0; i < points.size(); ++i)
        DrawLine(points[i], points[(i + 1) % points.size()], color);
}

void GizmosHelper::DrawWireSphere(Engine::Vector3 center, float radius, Engine::Color color)
{
    for (int i = 0; i < SphereSegments; ++i)
        DrawLine(CirclePoint(center, radius, i), CirclePoint(center, radius, i + 1), color);
}

void GizmosHelper::DrawSphere(Engine::Vector3 center, float radius, Engine::Color color)
{
    for (int i = 0; i < SphereSegments; ++i)
        Engine::Drawing::Triangle(center, CirclePoint(center, radius, i), CirclePoint(center, radius, i + 1), color);
}
