#pragma once

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

#include <string>
#include <vector>

namespace Engine {

// One recorded immediate-mode draw call.
struct DrawCall {
    enum class Kind { Line, Triangle, Text, BeginScrollView, EndScrollView };
    Kind kind = Kind::Line;
    Vector3 a, b, c; // world points of lines and triangles
    Rect rect;       // screen area of text and scroll views
    Vector2 scroll;  // scroll position of a scroll view
    std::string text;
    Color color;
    int fontSize = 0;
};

// The immediate-mode drawing seam. Debug drawing (lines, triangles in world
// space) may be issued at any time of a frame; GUI drawing (text, scroll
// views in screen pixels) from OnGUI. The calls of a frame are recorded, from
// its start until the next frame starts, and handed to the backend at the
// render point of the frame. Headless there is no backend: tests read Calls().
class Drawing {
public:
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void Present(const std::vector<DrawCall>& calls) = 0;
    };

    static void Line(Vector3 from, Vector3 to, Color color);
    static void Triangle(Vector3 a, Vector3 b, Vector3 c, Color color);
    static void Text(Rect rect, const std::string& text, Color color, int fontSize);
    // Returns the scroll position to keep (a backend with input may move it).
    static Vector2 BeginScrollView(Rect area, Vector2 scroll);
    static void EndScrollView();

    static const std::vector<DrawCall>& Calls();
    static void SetBackend(Backend* backend); // none: headless

    // Engine side.
    static void BeginFrame();
    static void Present();
    static void Reset();
};

// The drawing surface size in pixels (headless: 1280 x 720 unless set).
class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
};

} // namespace Engine
