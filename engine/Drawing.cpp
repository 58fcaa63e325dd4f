#include "engine/Drawing.h"

namespace Engine {
namespace {
struct DrawState {
    std::vector<DrawCall> calls;
    Drawing::Backend* backend = nullptr;
    int width = 1280;
    int height = 720;
};
DrawState& S()
{
    static DrawState state;
    return state;
}
} // namespace

void Drawing::Line(Vector3 from, Vector3 to, Color color)
{
    DrawCall call;
    call.kind = DrawCall::Kind::Line;
    call.a = from;
    call.b = to;
    call.color = color;
    S().calls.push_back(std::move(call));
}

void Drawing::Triangle(Vector3 a, Vector3 b, Vector3 c, Color color)
{
    DrawCall call;
    call.kind = DrawCall::Kind::Triangle;
    call.a = a;
    call.b = b;
    call.c = c;
    call.color = color;
    S().calls.push_back(std::move(call));
}

void Drawing::Text(Rect rect, const std::string& text, Color color, int fontSize)
{
    DrawCall call;
    call.kind = DrawCall::Kind::Text;
    call.rect = rect;
    call.text = text;
    call.color = color;
    call.fontSize = fontSize;
    S().calls.push_back(std::move(call));
}

Vector2 Drawing::BeginScrollView(Rect area, Vector2 scroll)
{
    DrawCall call;
    call.kind = DrawCall::Kind::BeginScrollView;
    call.rect = area;
    call.scroll = scroll;
    S().calls.push_back(std::move(call));
    return scroll;
}

void Drawing::EndScrollView()
{
    DrawCall call;
    call.kind = DrawCall::Kind::EndScrollView;
    S().calls.push_back(std::move(call));
}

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
