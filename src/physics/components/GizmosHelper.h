#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Vector3.h"

// Editor drawing aids, all through the engine's immediate-mode drawing seam
// (world-space lines and triangles).
class GizmosHelper {
public:
    // The corners of a digit cell: top left, top right, middle left, middle
    // right, bottom left, bottom right.
    static const std::array<Engine::Vector3, 6> Corners;

    // Draws the digits of the text as seven-segment figures, each cell
    // corner scaled component-wise by scale and by 0.025 and placed at the
    // position; every character, digit or not, moves the position
    // 0.3 * scale.x to the right.
    static void DrawString(Engine::Vector3 position, const std::string& text,
                           Engine::Color color = Engine::Color::White());
    static void DrawString(Engine::Vector3 position, Engine::Vector3 scale, const std::string& text,
                           Engine::Color color = Engine::Color::White());

    // The colour of shape gizmos (Settings::ShapeColor).
    static Engine::Color ShapeColor();

    static void DrawLine(Engine::Vector3 from, Engine::Vector3 to, Engine::Color color);
    // Lines from each point to the next, and from the last to the first.
    static void DrawClosedLines(const std::vector<Engine::Vector3>& points, Engine::Color color);
    // A sphere seen along z: its outline circle, or a filled disc.
    static void DrawWireSphere(Engine::Vector3 center, float radius, Engine::Color color);
    static void DrawSphere(Engine::Vector3 center, float radius, Engine::Color color);

    static constexpr int SphereSegments = 32;
};
