/*
 * Holds a colour as four plain floats, opaque white unless told otherwise, with a few named
 * constants. Values are stored as given, without clamping, and compared exactly.
 */
#pragma once

namespace Engine {

// An RGBA colour with components from 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
    // Black with no alpha, so it is not equal to a white whose alpha is 0.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

} // namespace Engine
