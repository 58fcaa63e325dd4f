#pragma once

#include "engine/Backend.h"
#include "engine/Color.h"
#include "engine/backends/sdl/ShapeMesh.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Vertex;

namespace Engine {

class SdlAudio;
class SdlText;

// The SDL2 front end: a resizable window (or an offscreen surface) that
// draws the engine's frames, plays its sounds and feeds keyboard, mouse and
// typed text into the input seam.
//
// The screen is the window's drawable size: the world camera keeps its view
// height and the UI is scaled from the 1280 x 720 reference canvas by its
// canvas scaler, so a larger window shows the same picture, sharper. Sprites
// are vector shapes rebuilt at the size they are drawn.
//
// Offscreen mode needs no display and no sound device: frames go to a
// software renderer on a surface, and SavePng writes the last one.
class SdlBackend final : public Backend {
public:
    struct Options {
        bool offscreen = false;
        int width = 1280;
        int height = 720;
        std::string title = "Quorvel";
        bool sound = true; // ignored offscreen
        Color background{0.62f, 0.82f, 0.94f, 1.0f};
    };

    explicit SdlBackend(const Options& options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // False when SDL could not start (Error() says why); it then draws nothing.
    bool Ok() const { return renderer_ != nullptr; }
    const std::string& Error() const { return error_; }
    bool Offscreen() const { return options_.offscreen; }
    bool HasSound() const;
    bool HasFont() const;

    void BeginFrame(const FrameView& view) override;
    void Draw(const WorldDraw& item) override;
    void DrawUi(const UiDraw& item) override;
    void DrawImmediate(const std::vector<DrawCall>& calls) override;
    void EndFrame() override;
    void Audio(const AudioCall& call) override;
    void PollInput() override;

    // Writes the last presented frame as a PNG (a window's at its next
    // frame end, an offscreen one at once); false on failure (logged).
    bool SavePng(const std::string& path);
    // A pixel of the last offscreen frame (tests), none outside it.
    Color PixelAt(int x, int y) const;
    int FramesPresented() const { return frames_; }

    // The text renderer, for measuring lines.
    SdlText* Text() { return text_.get(); }

private:
    void Flush();
    void DrawSprite(const WorldDraw& item);
    void DrawText(const WorldDraw& item);
    void DrawParticles(const WorldDraw& item);
    void DrawUiImage(const UiDraw& item);
    void DrawUiText(const UiDraw& item);
    void SetClip(const UiDraw& item, const Rect* extra);
    void DrawLabel(const Sprite& sprite, Vector2 centre, float widthPixels, float heightPixels, Color tint);
    bool WriteSurface(SDL_Surface* surface, const std::string& path);
    void UpdateScreenSize();

    Options options_;
    std::string error_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr; // offscreen target
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlText> text_;
    std::unique_ptr<SdlAudio> audio_;
    FrameView view_;
    std::vector<ShapeVertex> batch_;
    std::vector<SDL_Vertex> vertices_;
    std::string pendingShot_;
    bool pointerDown_ = false;
    int frames_ = 0;
};

} // namespace Engine
