#pragma once

#include "engine/Color.h"
#include "engine/Drawing.h"
#include "engine/MaterialPropertyBlock.h"
#include "engine/Rect.h"
#include "engine/Sprite.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// What the camera shows in a frame: its world rectangle and the screen.
struct FrameView {
    bool hasCamera = false;
    Vector3 cameraPosition;
    Vector2 halfExtents; // world half width and half height of the view
    float pixelsPerUnit = 0.0f;
    int screenWidth = 0;
    int screenHeight = 0;
};

// One world item drawn in a frame, in back-to-front order: a sprite, a text
// mesh, or a particle effect that is playing. Screen coordinates are pixels
// from the top left corner.
struct WorldDraw {
    enum class Kind { Sprite, Text, Particles };
    Kind kind = Kind::Sprite;
    std::string objectName;
    int sortingOrder = 0;
    Vector3 position;      // world position of the object
    Vector2 screenPoint;   // the same point on the screen
    Rect screenRect;       // sprites: the area the shape covers
    float rotation = 0.0f; // degrees about z
    Vector2 scale{1.0f, 1.0f};
    Color color = Color::White();
    // Sprites.
    std::shared_ptr<const Sprite> sprite;
    bool flipX = false;
    bool flipY = false;
    MaterialPropertyBlock material;
    std::string animation; // the current clip of an animator on the object
    // Text meshes.
    std::string text;
    int fontSize = 0;
    float characterSize = 1.0f;
};

// One run of UI text in one style (rich-text tags split a text into runs).
struct TextRun {
    std::string text;
    Color color = Color::White();
    int fontSize = 14;
    bool bold = false;
    bool italic = false;
};

// One UI graphic drawn in a frame, in drawing order (canvases by sorting
// order, then depth first in hierarchy order). Rectangles are screen pixels
// from the top left, axis-aligned.
struct UiDraw {
    enum class Kind { Image, Text };
    enum class Fill { None, Horizontal, Vertical, Radial360 };
    enum class Align { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };
    Kind kind = Kind::Image;
    std::string objectName;
    int canvasOrder = 0;
    Rect screenRect;
    bool clipped = false; // clipRect applies (masks, scroll views)
    Rect clipRect;
    Color color = Color::White(); // alpha includes canvas groups
    // Images: the sprite (none: a plain rectangle) and its fill.
    std::shared_ptr<const Sprite> sprite;
    Fill fill = Fill::None;
    float fillAmount = 1.0f;
    int fillOrigin =
        0; // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left
    bool fillClockwise = true;
    // Texts: the runs (colour with alpha applied), alignment, wrapping.
    std::vector<TextRun> runs;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    bool wrap = true;
    float lineSpacing = 1.0f;
};

// One reported audio event. `source` identifies the audio source for the
// life of the process.
struct AudioCall {
    enum class Kind { Play, Stop, Change };
    Kind kind = Kind::Play;
    std::uint64_t source = 0;
    std::string clip; // resource path of the clip
    float length = 0.0f;
    float volume = 1.0f;
    bool loop = false;
    bool mute = false;
};

// What the engine draws and plays through. Each frame, at the render seam
// after LateUpdate and OnGUI: BeginFrame, the world items back to front,
// the UI graphics, the immediate-mode calls of the frame, EndFrame. Audio calls come when a
// sound starts (a delayed start at the first render seam it is due),
// stops, or changes volume, mute or loop while playing.
class Backend {
public:
    virtual ~Backend() = default;
    virtual void BeginFrame(const FrameView& view) = 0;
    virtual void Draw(const WorldDraw& item) = 0;
    // The UI graphics, after the world items and before the immediate calls.
    virtual void DrawUi(const UiDraw& item) = 0;
    virtual void DrawImmediate(const std::vector<DrawCall>& calls) = 0;
    virtual void EndFrame() = 0;
    virtual void Audio(const AudioCall& call) = 0;
    // Called at the start of every frame, before the queued input is
    // applied: a window backend moves its events into the input seam here.
    virtual void PollInput() {}
};

} // namespace Engine
