/*
 * Collects a frame's draw calls in one process-wide list and passes it to a backend. The drawing
 * methods append through Record, and BeginFrame empties the list. Present does not clear it, so
 * Calls still returns the frame's calls afterwards.
 */
#include "engine/Drawing.h"

namespace Engine {
namespace {
struct DrawState {
    std::vector<DrawCall> calls;
    // Not owned: whoever sets it keeps it alive until it is replaced or Reset clears it.
    Drawing::Backend* backend = nullptr;
    int width = 1280;
    int height = 720;
};
DrawState& S()
{
    // Built on first use, so a call made during static initialisation still finds a constructed
    // state.
    static DrawState state;
    return state;
}
} // namespace

namespace {
void Record(DrawCall call) { S().calls.push_back(std::move(call)); }

DrawCall Shape(DrawCall::Kind kind, Vector3 a, Vector3 b, Vector3 c, Color color)
{
    DrawCall call;
    call.kind = kind;
    call.a = a;
    call.b = b;
    call.c = c;
    call.color = color;
    return call;
}
} // namespace

void Drawing::Line(Vector3 from, Vector3 to, Color color) { Record(Shape(DrawCall::Kind::Line, from, to, {}, color)); }

void Drawing::Triangle(Vector3 a, Vector3 b, Vector3 c, Color color)
{
    Record(Shape(DrawCall::Kind::Triangle, a, b, c, color));
}

void Drawing::Text(Rect rect, const std::string& text, Color color, int fontSize)
{
    DrawCall call;
    call.kind = DrawCall::Kind::Text;
    call.rect = rect;
    call.text = text;
    call.color = color;
    call.fontSize = fontSize;
    Record(std::move(call));
}

Vector2 Drawing::BeginScrollView(Rect area, Vector2 scroll)
{
    DrawCall call;
    call.kind = DrawCall::Kind::BeginScrollView;
    call.rect = area;
    call.scroll = scroll;
    Record(std::move(call));
    return scroll;
}

void Drawing::EndScrollView()
{
    DrawCall call;
    call.kind = DrawCall::Kind::EndScrollView;
    Record(std::move(call));
}

// The reference stays bound to the live list, so its contents change with the next recorded call
// or BeginFrame.
const std::vector<DrawCall>& Drawing::Calls() { return S().calls; }
void Drawing::SetBackend(Backend* backend) { S().backend = backend; }
void Drawing::BeginFrame() { S().calls.clear(); }

void Drawing::Present()
{
    if (S().backend != nullptr)
        S().backend->Present(S().calls);
}

void Drawing::Reset()
{
    S().calls.clear();
    S().backend = nullptr;
}

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }
void Screen::SetSize(int width, int height)
{
    S().width = width;
    S().height = height;
}

} // namespace Engine
