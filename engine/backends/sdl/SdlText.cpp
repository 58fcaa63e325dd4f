/*
 * Draws and measures single lines of text with one font file chosen at construction. Draw goes
 * through Get, which reuses a finished texture or else asks Font for an opened font and rasterises
 * the line; Measure needs just the font and makes no texture. With no usable file, file_ is empty
 * and a font not yet open comes back null, which Measure and Draw turn into a zero size.
 */
#include "engine/backends/sdl/SdlText.h"

#include "engine/Debug.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>

namespace Engine {

std::string SdlText::FindFontFile(int* faceIndex)
{
    *faceIndex = 0;
    // The override is returned with face 0 and without a check that the file exists; a bad path
    // shows up when Font tries to open it.
    if (const char* env = std::getenv("QUORVEL_FONT"); env != nullptr && *env != '\0')
        return env;
    std::string file;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr)
        return file;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    if (match != nullptr) {
        FcChar8* path = nullptr;
        int index = 0;
        // The path belongs to the match, so it is copied into the string before FcPatternDestroy
        // frees it.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path != nullptr)
            file = reinterpret_cast<const char*>(path);
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch)
            *faceIndex = index;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return file;
}

SdlText::SdlText(SDL_Renderer* renderer) : renderer_(renderer)
{
    if (TTF_Init() != 0) {
        Debug::LogError(std::string("text: SDL_ttf did not start: ") + TTF_GetError());
        return;
    }
    file_ = FindFontFile(&face_);
    if (file_.empty())
        Debug::LogError("text: no font found through fontconfig (install fonts-wqy-microhei)");
}

SdlText::~SdlText()
{
    // The textures belong to the renderer, so this object must be destroyed before it. Fonts are
    // closed while SDL_ttf is still running.
    for (auto& [key, line] : lines_)
        SDL_DestroyTexture(line.texture);
    for (auto& [size, font] : fonts_)
        TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* SdlText::Font(int pixelSize, int style)
{
    // Styles 0 to 3 fit beside the size without clashing: size 24 in bold italic gives 24 * 4 + 3
    // = 99.
    int key = pixelSize * 4 + style;
    if (auto it = fonts_.find(key); it != fonts_.end())
        return it->second;
    TTF_Font* font = file_.empty() ? nullptr : TTF_OpenFontIndex(file_.c_str(), pixelSize, face_);
    if (font == nullptr) {
        if (!file_.empty())
            Debug::LogError("text: cannot open " + file_ + ": " + TTF_GetError());
        // Clearing the name stops later attempts, so a failed open is logged once. Ok() turns
        // false, while fonts already in the map keep working.
        file_.clear();
        return nullptr;
    }
    int ttfStyle = TTF_STYLE_NORMAL;
    if ((style & Bold) != 0)
        ttfStyle |= TTF_STYLE_BOLD;
    if ((style & Italic) != 0)
        ttfStyle |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(font, ttfStyle);
    fonts_.emplace(key, font);
    return font;
}

SdlText::Line* SdlText::Get(const std::string& text, int pixelSize, int style)
{
    pixelSize = std::clamp(pixelSize, 4, 512);
    Key key{text, pixelSize * 4 + style};
    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing relinks the node without moving it in memory, so the iterators held in index_
        // stay valid.
        lines_.splice(lines_.begin(), lines_, it->second);
        return &lines_.front().second;
    }
    TTF_Font* font = Font(pixelSize, style);
    if (font == nullptr)
        return nullptr;
    // Rendered in white so that Draw can tint one texture to any colour, which is why the key
    // holds no colour.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr)
        return nullptr;
    Line line;
    line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    line.width = surface->w;
    line.height = surface->h;
    SDL_FreeSurface(surface);
    if (line.texture == nullptr)
        return nullptr;
    SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    lines_.emplace_front(key, line);
    index_[key] = lines_.begin();
    while (lines_.size() > kMaxLines) {
        SDL_DestroyTexture(lines_.back().second.texture);
        // The index entry goes first, because its key is read from the node that pop_back
        // destroys.
        index_.erase(lines_.back().first);
        lines_.pop_back();
    }
    return &lines_.front().second;
}

Vector2 SdlText::Measure(const std::string& text, int pixelSize, int style)
{
    TTF_Font* font = Font(std::clamp(pixelSize, 4, 512), style);
    if (font == nullptr)
        return {};
    int w = 0;
    int h = 0;
    // Empty text keeps a width of 0 but still reports the font's line height, unlike Draw, which
    // returns a zero size for it.
    if (!text.empty())
        TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(TTF_FontHeight(font))};
}

Vector2 SdlText::Draw(const std::string& text, int pixelSize, Vector2 topLeft, Color color, int style)
{
    if (text.empty() || color.a <= 0.0f)
        return {};
    Line* line = Get(text, pixelSize, style);
    if (line == nullptr)
        return {};
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    // The modulation stays on the cached texture, so it is set again for each draw. The conversion
    // rounds to nearest: 0.5 becomes 128.
    SDL_SetTextureColorMod(line->texture, byte(color.r), byte(color.g), byte(color.b));
    SDL_SetTextureAlphaMod(line->texture, byte(color.a));
    SDL_FRect dst{topLeft.x, topLeft.y, static_cast<float>(line->width), static_cast<float>(line->height)};
    SDL_RenderCopyF(renderer_, line->texture, nullptr, &dst);
    return {dst.w, dst.h};
}

} // namespace Engine
