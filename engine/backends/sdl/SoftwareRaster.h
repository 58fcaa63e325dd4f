#pragma once

#include "engine/backends/sdl/ShapeMesh.h"

#include <cstdint>
#include <vector>

namespace Engine {

// Fills flat-coloured triangles straight into a 32-bit ARGB pixel buffer,
// row span by row span (pixel centres inside the triangle, top-left rule),
// blending translucent ones over what is there. The offscreen backend draws
// its shapes with it: far cheaper than a rasteriser that tests every pixel
// of each triangle's bounding box.
class SoftwareRaster {
public:
    struct Target {
        std::uint32_t* pixels = nullptr;
        int pitchPixels = 0;
        int width = 0;
        int height = 0;
        // Clip rectangle in pixels.
        int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;
    };
    // Triangles are consecutive vertex triples; each takes its first vertex's colour.
    static void Fill(const Target& target, const std::vector<ShapeVertex>& triangles);
};

} // namespace Engine
