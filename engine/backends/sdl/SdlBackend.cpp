/*
 * Draws frames through an SDL renderer, either into a window or into an offscreen ARGB surface,
 * and feeds window events to Input. Shapes collect as triangles in batch_; text, lines and clip
 * changes bypass it, so Flush must run before them or the drawing order breaks. A frame goes
 * BeginFrame, the Draw, DrawUi and DrawImmediate calls, then EndFrame, which presents it. view_,
 * set by BeginFrame, supplies scale and camera for world draws. A failed constructor leaves error_
 * set and no renderer.
 */
#include "engine/backends/sdl/SdlBackend.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Drawing.h"
#include "engine/Input.h"
#include "engine/TextMetrics.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/sdl/SdlKeys.h"
#include "engine/backends/sdl/SdlText.h"
#include "engine/backends/sdl/SoftwareRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
// Clamping comes first because converting a float outside the range of Uint8 is undefined. Adding
// 0.5 rounds to nearest: 0.5 becomes 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// World y points up and screen y down, hence top - world.y. With the camera at (0, 0), half
// extents (8, 4.5) and 80 pixels per unit, world (0, 0) lands on (640, 360) and (8, 4.5) on (1280,
// 0).
Vector2 WorldToScreen(const FrameView& view, Vector3 world)
{
    float left = view.cameraPosition.x - view.halfExtents.x;
    float top = view.cameraPosition.y + view.halfExtents.y;
    return {(world.x - left) * view.pixelsPerUnit, (top - world.y) * view.pixelsPerUnit};
}

float Luma(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
} // namespace

SdlBackend::SdlBackend(const Options& options) : options_(options)
{
    options_.width = std::max(options_.width, 1);
    options_.height = std::max(options_.height, 1);
    if (options_.offscreen) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_ != nullptr)
            renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (renderer_ == nullptr) {
            error_ = std::string("offscreen renderer: ") + SDL_GetError();
            return;
        }
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error_ = std::string("no display: ") + SDL_GetError();
            return;
        }
        // SDL reads this hint when a texture is created, so it has to be set before textures are
        // made; "1" asks for linear filtering.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options_.width, options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window_ != nullptr)
            renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (renderer_ == nullptr) {
            error_ = std::string("window: ") + SDL_GetError();
            // Undoes what this branch started. With window_ back to null, the destructor will not
            // quit the video subsystem a second time.
            if (window_ != nullptr)
                SDL_DestroyWindow(window_);
            window_ = nullptr;
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return;
        }
        if (options_.sound)
            audio_ = std::make_unique<SdlAudio>();
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    text_ = std::make_unique<SdlText>(renderer_);
    if (text_->Ok()) {
        // UI layouts measure with the font that draws them.
        SdlText* text = text_.get();
        // The measurer keeps a raw pointer to text_, which is why the destructor removes it before
        // text_ goes.
        TextMetrics::SetMeasurer([text](const std::string& line, int size, bool bold, bool italic) {
            return text->Measure(line, size, (bold ? SdlText::Bold : 0) | (italic ? SdlText::Italic : 0)).x;
        });
    }
    UpdateScreenSize();
}

// Order matters: text_ was built on the renderer, and the offscreen renderer draws into surface_,
// so each user is destroyed before the thing it uses.
SdlBackend::~SdlBackend()
{
    if (text_ != nullptr && text_->Ok())
        TextMetrics::SetMeasurer(nullptr);
    audio_.reset();
    text_.reset();
    if (renderer_ != nullptr)
        SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr)
        SDL_FreeSurface(surface_);
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool SdlBackend::HasSound() const { return audio_ != nullptr && audio_->Ok(); }
bool SdlBackend::HasFont() const { return text_ != nullptr && text_->Ok(); }

// On a high-DPI display the renderer can have more pixels than the window has units, so a window
// reports its output size; offscreen the requested size stands.
void SdlBackend::UpdateScreenSize()
{
    int w = options_.width;
    int h = options_.height;
    if (window_ != nullptr)
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    Screen::SetSize(w, h);
}

void SdlBackend::BeginFrame(const FrameView& view)
{
    view_ = view;
    batch_.clear();
    if (!Ok())
        return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    const Color& bg = options_.background;
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    SDL_RenderClear(renderer_);
}

// Draws the collected triangles under the clip in force now, then empties the batch. Callers
// therefore flush before they change the clip, draw text or draw lines.
void SdlBackend::Flush()
{
    if (batch_.empty() || !Ok())
        return;
    if (surface_ != nullptr && surface_->format->format == SDL_PIXELFORMAT_ARGB8888) {
        // Offscreen: straight into the surface, after what SDL has queued.
        SDL_RenderFlush(renderer_);
        SoftwareRaster::Target target;
        target.pixels = static_cast<std::uint32_t*>(surface_->pixels);
        target.pitchPixels = surface_->pitch / 4;
        target.width = surface_->w;
        target.height = surface_->h;
        target.clipX1 = surface_->w;
        target.clipY1 = surface_->h;
        // The raster writes pixels without SDL, so the renderer's clip has to be handed over
        // explicitly.
        if (SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE) {
            SDL_Rect clip;
            SDL_RenderGetClipRect(renderer_, &clip);
            target.clipX0 = clip.x;
            target.clipY0 = clip.y;
            target.clipX1 = clip.x + clip.w;
            target.clipY1 = clip.y + clip.h;
        }
        SoftwareRaster::Fill(target, batch_);
        batch_.clear();
        return;
    }
    // Opaque triangles go without blending: the software renderer fills them
    // straight into the surface, while blended ones pass through a scratch
    // surface each. Runs keep their order.
    vertices_.clear();
    vertices_.reserve(batch_.size());
    bool runOpaque = true;
    // Reads runOpaque by reference, so it must run before the flag takes the next triangle's
    // value.
    auto issue = [this, &runOpaque] {
        if (vertices_.empty())
            return;
        SDL_SetRenderDrawBlendMode(renderer_, runOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
        vertices_.clear();
    };
    for (std::size_t i = 0; i + 2 < batch_.size(); i += 3) {
        bool opaque = true;
        // A triangle is opaque if its three alphas all round to 255, so 0.999 counts as opaque and
        // 0.99 does not.
        for (std::size_t k = i; k < i + 3; ++k)
            opaque = opaque && Byte(batch_[k].color.a) == 255;
        if (opaque != runOpaque && !vertices_.empty())
            issue();
        runOpaque = opaque;
        for (std::size_t k = i; k < i + 3; ++k) {
            const ShapeVertex& v = batch_[k];
            vertices_.push_back({{v.position.x, v.position.y},
                                 {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)},
                                 {0.0f, 0.0f}});
        }
    }
    // The last run has no change of kind after it, so it is sent here; then blending is restored
    // for later line drawing.
    issue();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    batch_.clear();
}

void SdlBackend::Draw(const WorldDraw& item)
{
    if (!Ok())
        return;
    switch (item.kind) {
    case WorldDraw::Kind::Sprite: DrawSprite(item); break;
    case WorldDraw::Kind::Text: DrawText(item); break;
    case WorldDraw::Kind::Particles: DrawParticles(item); break;
    }
}

void SdlBackend::DrawSprite(const WorldDraw& item)
{
    if (!item.sprite)
        return;
    const Sprite& sprite = *item.sprite;
    ShapePlacement place;
    place.pivotOnScreen = item.screenPoint;
    place.pixelsPerUnit = {view_.pixelsPerUnit * item.scale.x * (item.flipX ? -1.0f : 1.0f),
                           view_.pixelsPerUnit * item.scale.y * (item.flipY ? -1.0f : 1.0f)};
    place.rotation = item.rotation;
    if (item.material.GetFloat("_Outline") > 0.0f) {
        // 3 pixels at a screen height of 720, growing with it: 4.5 at 1080. The outline enters the
        // batch before the sprite, so the sprite covers it where they overlap.
        float width = 3.0f * static_cast<float>(view_.screenHeight) / 720.0f;
        Color color = item.material.GetColor("_OutlineColor", Color::White());
        color.a *= item.color.a;
        ShapeMesh::AppendOuterOutline(sprite, place, width, color, batch_);
    }
    ShapeMesh::AppendSprite(sprite, place, item.color, batch_);
    if (!sprite.label.empty())
        DrawLabel(sprite,
                  {item.screenRect.x + item.screenRect.width * 0.5f, item.screenRect.y + item.screenRect.height * 0.5f},
                  item.screenRect.width, item.screenRect.height, item.color);
}

// Fits a bold label into w by h: 55% of the height, at most 64, then shrunk if it exceeds 90% of
// the width. For w = h = 100 the size starts at 55; a measured width of 180 brings it to 55 * 90 /
// 180 = 27.5, cut to 27. Labels below size 4 are left out.
void SdlBackend::DrawLabel(const Sprite& sprite, Vector2 centre, float w, float h, Color tint)
{
    if (text_ == nullptr || !text_->Ok() || w < 4.0f || h < 4.0f)
        return;
    int size = static_cast<int>(std::min(h * 0.55f, 64.0f));
    Vector2 extent = text_->Measure(sprite.label, size, SdlText::Bold);
    if (extent.x > w * 0.9f && extent.x > 0.0f)
        size = static_cast<int>(static_cast<float>(size) * w * 0.9f / extent.x);
    if (size < 4)
        return;
    extent = text_->Measure(sprite.label, size, SdlText::Bold);
    // Dark text on light fills, white on others. Of the tint just the alpha is used, so the label
    // fades with its sprite.
    Color color = Luma(sprite.fill) > 0.55f ? Color{0.1f, 0.1f, 0.12f, 1.0f} : Color::White();
    color.a = tint.a;
    Flush();
    text_->Draw(sprite.label, size, {centre.x - extent.x * 0.5f, centre.y - extent.y * 0.5f}, color, SdlText::Bold);
}

void SdlBackend::DrawText(const WorldDraw& item)
{
    if (text_ == nullptr)
        return;
    // A text mesh line is fontSize x characterSize world units tall (font
    // size 0: 24), scaled by its object.
    float units =
        static_cast<float>(item.fontSize > 0 ? item.fontSize : 24) * item.characterSize * std::abs(item.scale.y);
    int size = static_cast<int>(std::lround(units * view_.pixelsPerUnit));
    if (size < 4)
        return;
    Vector2 extent = text_->Measure(item.text, size);
    Flush();
    // Outlined so names read over any background.
    Color shadow{0.0f, 0.0f, 0.0f, item.color.a * 0.6f};
    // Centred on screenPoint. The shadow is drawn first, 1.5 pixels right and down, so the text
    // lies over it.
    Vector2 topLeft{item.screenPoint.x - extent.x * 0.5f, item.screenPoint.y - extent.y * 0.5f};
    text_->Draw(item.text, size, topLeft + Vector2{1.5f, 1.5f}, shadow);
    text_->Draw(item.text, size, topLeft, item.color);
}

void SdlBackend::DrawParticles(const WorldDraw& item)
{
    // A placeholder burst: a ring of small dots around the emitter.
    float scale = static_cast<float>(view_.screenHeight) / 720.0f * std::max(std::abs(item.scale.x), 0.1f);
    Color color = item.color;
    color.a *= 0.8f;
    for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees. At a screen height of 720 and x scale 1 the ring has radius 16,
        // with dots of 4 and 2.5 in turn.
        float a = static_cast<float>(i) * 0.785398f;
        Vector2 p = item.screenPoint + Vector2{std::cos(a), std::sin(a)} * (16.0f * scale);
        ShapeMesh::AppendDisc(p, (i % 2 == 0 ? 4.0f : 2.5f) * scale, color, batch_);
    }
}

// Sets the clip to the item's own clip, to extra, or to their overlap if both exist. The batch
// must be empty by now, since waiting triangles would be drawn under the new clip.
void SdlBackend::SetClip(const UiDraw& item, const Rect* extra)
{
    bool any = item.clipped || extra != nullptr;
    if (!any) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    Rect r = item.clipped ? item.clipRect : *extra;
    if (item.clipped && extra != nullptr) {
        float x0 = std::max(r.x, extra->x);
        float y0 = std::max(r.y, extra->y);
        float x1 = std::min(r.x + r.width, extra->x + extra->width);
        float y1 = std::min(r.y + r.height, extra->y + extra->height);
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    SDL_Rect clip{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                  static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
    // An empty overlap stays an enabled clip of zero size; passing null would turn clipping off
    // and show the whole item.
    if (clip.w <= 0 || clip.h <= 0)
        clip = {0, 0, 0, 0};
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlBackend::DrawUi(const UiDraw& item)
{
    if (!Ok() || item.screenRect.width <= 0.0f || item.screenRect.height <= 0.0f)
        return;
    // Earlier triangles belong to the old clip, so they go out before the item sets its own. The
    // second flush draws this item's triangles while its clip still holds; only then is the clip
    // dropped.
    Flush();
    if (item.kind == UiDraw::Kind::Image)
        DrawUiImage(item);
    else
        DrawUiText(item);
    Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlBackend::DrawUiImage(const UiDraw& item)
{
    const Rect& r = item.screenRect;
    Sprite plain;
    plain.size = {1.0f, 1.0f};
    const Sprite& sprite = item.sprite ? *item.sprite : plain;
    ShapePlacement place;
    // Stretches the sprite over the rectangle: a 2 by 1 sprite in 200 by 50 pixels gets scales 100
    // and 50. The pivot counts from the bottom, so pivot y 0 falls on r.y + r.height.
    place.pixelsPerUnit = {r.width / sprite.size.x, r.height / sprite.size.y};
    place.pivotOnScreen = {r.x + sprite.pivot.x * r.width, r.y + (1.0f - sprite.pivot.y) * r.height};
    // A horizontal or vertical fill draws the whole sprite and clips it to part, so the picture is
    // uncovered, not squeezed. With x = 100, width = 200 and fillAmount 0.25, part is 50 wide and
    // starts at 100, or at 250 for fillOrigin 1.
    Rect part = r;
    switch (item.fill) {
    case UiDraw::Fill::Horizontal:
        part.width = r.width * item.fillAmount;
        if (item.fillOrigin == 1)
            part.x = r.x + r.width - part.width;
        break;
    case UiDraw::Fill::Vertical:
        part.height = r.height * item.fillAmount;
        // Screen y grows downwards, so a fill from the bottom has to shift its top edge;
        // fillOrigin 1 fills from the top.
        if (item.fillOrigin != 1)
            part.y = r.y + r.height - part.height;
        break;
    case UiDraw::Fill::Radial360: {
        // A pie of the rectangle from the origin's side, in the sprite's colour.
        SetClip(item, nullptr);
        Color color{sprite.fill.r * item.color.r, sprite.fill.g * item.color.g, sprite.fill.b * item.color.b,
                    sprite.fill.a * item.color.a};
        Vector2 c{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        const float starts[4] = {90.0f, 0.0f, 270.0f, 180.0f}; // screen degrees, y down: bottom, right, top, left
        float start = starts[std::clamp(item.fillOrigin, 0, 3)];
        // Angles grow clockwise on screen because y points down. The loop below subtracts the
        // sweep from start, so the negative sweep of a clockwise fill makes the angle rise. A
        // quarter fill sweeps 90 degrees in 22 steps.
        float sweep = 360.0f * item.fillAmount * (item.fillClockwise ? -1.0f : 1.0f);
        int steps = std::max(4, static_cast<int>(std::abs(sweep) / 4.0f));
        float reach = std::hypot(r.width, r.height);
        auto point = [&](float deg) {
            float a = deg * 3.14159265f / 180.0f;
            Vector2 d{std::cos(a), std::sin(a)};
            // Where the ray leaves the rectangle.
            float tx = std::abs(d.x) > 1e-6f ? (r.width * 0.5f) / std::abs(d.x) : reach;
            float ty = std::abs(d.y) > 1e-6f ? (r.height * 0.5f) / std::abs(d.y) : reach;
            // The nearer side ends the ray. A side it runs parallel to counts as reach, the full
            // diagonal, so min picks the other one: in a 200 by 100 rectangle, 0 degrees gives a
            // point 100 right of the centre.
            return c + d * std::min(tx, ty);
        };
        Vector2 prev = point(start);
        for (int i = 1; i <= steps; ++i) {
            Vector2 cur = point(start - sweep * static_cast<float>(i) / static_cast<float>(steps));
            batch_.insert(batch_.end(), {{c, color}, {prev, color}, {cur, color}});
            prev = cur;
        }
        return;
    }
    case UiDraw::Fill::None: break;
    }
    SetClip(item, item.fill == UiDraw::Fill::None ? nullptr : &part);
    ShapeMesh::AppendSprite(sprite, place, item.color, batch_);
    if (!sprite.label.empty()) {
        Flush();
        DrawLabel(sprite, {r.x + r.width * 0.5f, r.y + r.height * 0.5f}, r.width, r.height, item.color);
    }
}

void SdlBackend::DrawUiText(const UiDraw& item)
{
    if (text_ == nullptr || !text_->Ok())
        return;
    SetClip(item, nullptr);
    const Rect& r = item.screenRect;
    std::vector<TextMetrics::Line> lines = TextMetrics::Layout(item.runs, r.width, item.wrap, item.lineSpacing);
    float total = 0.0f;
    for (const auto& line : lines)
        total += line.height;
    float y = r.y;
    // Two lines of 20 in a height of 100 start 30 below the top; text taller than the rectangle
    // sticks out equally above and below.
    if (item.valign == UiDraw::VAlign::Middle)
        y = r.y + (r.height - total) * 0.5f;
    else if (item.valign == UiDraw::VAlign::Bottom)
        y = r.y + r.height - total;
    for (const auto& line : lines) {
        float x = r.x;
        if (item.align == UiDraw::Align::Center)
            x = r.x + (r.width - line.width) * 0.5f;
        else if (item.align == UiDraw::Align::Right)
            x = r.x + r.width - line.width;
        for (const TextRun& run : line.runs) {
            int style = (run.bold ? SdlText::Bold : 0) | (run.italic ? SdlText::Italic : 0);
            // Smaller runs are pushed down so that the bottoms of a line's runs agree: a run of
            // height 20 in a line of 30 starts 10 lower.
            float runHeight = TextMetrics::LineHeight(run.fontSize) * item.lineSpacing;
            Vector2 size = text_->Draw(run.text, run.fontSize, {x, y + (line.height - runHeight)}, run.color, style);
            x += size.x;
        }
        y += line.height;
    }
}

// Handles the calls in order. Lines and triangles are in world units and are skipped without a
// camera; text and scroll views use screen pixels and need none. Triangles are batched, and the
// other kinds flush before they act.
void SdlBackend::DrawImmediate(const std::vector<DrawCall>& calls)
{
    if (!Ok())
        return;
    for (const DrawCall& call : calls) {
        switch (call.kind) {
        case DrawCall::Kind::Line: {
            if (!view_.hasCamera)
                break;
            Flush();
            Vector2 a = WorldToScreen(view_, call.a);
            Vector2 b = WorldToScreen(view_, call.b);
            SDL_SetRenderDrawColor(renderer_, Byte(call.color.r), Byte(call.color.g), Byte(call.color.b),
                                   Byte(call.color.a));
            SDL_RenderDrawLineF(renderer_, a.x, a.y, b.x, b.y);
            break;
        }
        case DrawCall::Kind::Triangle:
            if (view_.hasCamera) {
                batch_.push_back({WorldToScreen(view_, call.a), call.color});
                batch_.push_back({WorldToScreen(view_, call.b), call.color});
                batch_.push_back({WorldToScreen(view_, call.c), call.color});
            }
            break;
        case DrawCall::Kind::Text:
            Flush();
            if (text_ != nullptr)
                text_->Draw(call.text, call.fontSize > 0 ? call.fontSize : 14, {call.rect.x, call.rect.y}, call.color);
            break;
        case DrawCall::Kind::BeginScrollView: {
            Flush();
            SDL_Rect clip{static_cast<int>(call.rect.x), static_cast<int>(call.rect.y),
                          static_cast<int>(call.rect.width), static_cast<int>(call.rect.height)};
            SDL_RenderSetClipRect(renderer_, &clip);
            break;
        }
        case DrawCall::Kind::EndScrollView:
            Flush();
            SDL_RenderSetClipRect(renderer_, nullptr);
            break;
        }
    }
    Flush();
}

void SdlBackend::EndFrame()
{
    if (!Ok())
        return;
    Flush();
    // The pixels are read before SDL_RenderPresent, since the back buffer's contents are undefined
    // afterwards. The request is cleared even on failure, so a shot is tried once.
    if (!pendingShot_.empty() && window_ != nullptr) {
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (shot != nullptr &&
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0)
            WriteSurface(shot, pendingShot_);
        SDL_FreeSurface(shot);
        pendingShot_.clear();
    }
    SDL_RenderPresent(renderer_);
    ++frames_;
}

void SdlBackend::Audio(const AudioCall& call)
{
    if (audio_ != nullptr)
        audio_->Handle(call);
}

bool SdlBackend::WriteSurface(SDL_Surface* surface, const std::string& path)
{
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        Debug::LogError("screenshot " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

// Offscreen the surface is written at once and the result tells whether that worked. With a window
// the path waits for the next EndFrame, so true means accepted, and a second request before then
// replaces the first.
bool SdlBackend::SavePng(const std::string& path)
{
    if (!Ok())
        return false;
    if (surface_ != nullptr)
        return WriteSurface(surface_, path);
    pendingShot_ = path;
    return true;
}

// Reads the offscreen surface; with a window, or outside the bounds, the answer is Color::Clear().
// Rows are found by pitch, as they may be padded.
Color SdlBackend::PixelAt(int x, int y) const
{
    if (surface_ == nullptr || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h)
        return Color::Clear();
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

void SdlBackend::PollInput()
{
    if (window_ == nullptr)
        return;
    if (Input::TextInputActive() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (Input::TextInputActive())
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    int ww = 1;
    int wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Mouse positions come in window units but Input is given screen pixels: a window 800 wide
    // with 1600 pixels gives sx = 2, so x = 100 becomes 200. The max prevents a division by zero.
    float sx = static_cast<float>(Screen::Width()) / static_cast<float>(std::max(ww, 1));
    float sy = static_cast<float>(Screen::Height()) / static_cast<float>(std::max(wh, 1));
    auto at = [sx, sy](int x, int y) { return Vector2{static_cast<float>(x) * sx, static_cast<float>(y) * sy}; };
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                UpdateScreenSize();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped so that a held key is one press; typed text still repeats
            // through SDL_TEXTINPUT.
            if (e.key.repeat == 0) {
                KeyCode key = SdlKeyToKeyCode(e.key.keysym.sym);
                if (key != KeyCode::None)
                    Input::QueueKey(key, e.type == SDL_KEYDOWN);
            }
            break;
        case SDL_TEXTINPUT: Input::QueueText(e.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
            // The left button acts as pointer 0. pointerDown_ pairs the events: moves and an up
            // are passed on only after a down.
            if (e.button.button == SDL_BUTTON_LEFT && !pointerDown_) {
                pointerDown_ = true;
                Input::QueuePointerDown(0, at(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (pointerDown_)
                Input::QueuePointerMove(0, at(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && pointerDown_) {
                pointerDown_ = false;
                Input::QueuePointerUp(0, at(e.button.x, e.button.y));
            }
            break;
        default: break;
        }
    }
}

} // namespace Engine
