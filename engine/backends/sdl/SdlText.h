#pragma once

#include "engine/Color.h"
#include "engine/Vector2.h"

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Engine {

// Text through SDL2_ttf with one font that covers Simplified Chinese, found
// through fontconfig ("sans-serif:lang=zh-cn", or the file named by
// QUORVEL_FONT). Rendered lines are kept as textures, most recently used
// first, so a text that stays on screen is rasterised once.
class SdlText {
public:
    enum Style : int { Normal = 0, Bold = 1, Italic = 2 };

    explicit SdlText(SDL_Renderer* renderer);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    bool Ok() const { return !file_.empty(); }
    const std::string& FontFile() const { return file_; }

    // Size of one line in pixels at a pixel size (the font's line height).
    Vector2 Measure(const std::string& text, int pixelSize, int style = Normal);
    // Draws one line with its top-left corner at `topLeft`; returns its size.
    Vector2 Draw(const std::string& text, int pixelSize, Vector2 topLeft, Color color, int style = Normal);

    // The fontconfig match for the game's texts, or empty.
    static std::string FindFontFile(int* faceIndex);

private:
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    using Key = std::pair<std::string, int>; // text, size * 4 + style
    TTF_Font* Font(int pixelSize, int style);
    Line* Get(const std::string& text, int pixelSize, int style);

    SDL_Renderer* renderer_;
    std::string file_;
    int face_ = 0;
    std::map<int, TTF_Font*> fonts_;
    std::list<std::pair<Key, Line>> lines_; // most recently used first
    std::map<Key, std::list<std::pair<Key, Line>>::iterator> index_;
    static constexpr std::size_t kMaxLines = 512;
};

} // namespace Engine
