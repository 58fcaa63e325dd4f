#include "PresentationFixture.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Drawing.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/backends/sdl/SdlText.h"
#include "engine/backends/sdl/SoftwareRaster.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace EngineTest {
namespace {

using Engine::Color;
using Engine::SdlBackend;

bool Near(Color a, Color b, float tolerance = 0.03f)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Renders through the SDL2 backend with no display: a software renderer on
// a surface.
class SdlBackendTest : public PresentationFixture {
protected:
    void SetUp() override
    {
        PresentationFixture::SetUp();
        SdlBackend::Options options;
        options.offscreen = true;
        backend = std::make_unique<SdlBackend>(options);
        ASSERT_TRUE(backend->Ok()) << backend->Error();
        Engine::Presentation::SetBackend(backend.get());
        camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>(); // 72 px a unit
        camera->SetPosition({0, 0, -10});
    }
    void TearDown() override
    {
        Engine::Presentation::SetBackend(nullptr);
        backend.reset();
        PresentationFixture::TearDown();
    }
    std::unique_ptr<SdlBackend> backend;
    Engine::Camera* camera = nullptr;
};

TEST_F(SdlBackendTest, ShapesLandWhereTheCameraPutsThem)
{
    ASSERT_NE(Engine::Instantiate("Templates/Stage"), nullptr);
    Frame();
    EXPECT_EQ(backend->FramesPresented(), 1);
    EXPECT_EQ(Engine::Screen::Width(), 1280);
    const Color background{0.62f, 0.82f, 0.94f, 1.0f};
    EXPECT_TRUE(Near(backend->PixelAt(5, 715), background));
    // The panel (2 x 1 units, #336699 inside a thin white rim) centred on (0, 2): pixel (640, 216).
    EXPECT_TRUE(Near(backend->PixelAt(640, 216), Color(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f)));
    // Its rim: white at the very edge of the 144 px wide shape.
    EXPECT_TRUE(Near(backend->PixelAt(640 - 71, 216), Color::White(), 0.1f));
    // The red dot (fill alpha 0.5, renderer alpha 0.5), pivot at its bottom, sits on (1, 0):
    // around its centre (712, 324) a quarter of red covers the background; its material
    // outline (red, 3 px, renderer alpha 0.5) lies just outside its 36 px radius.
    auto over = [&background](float alpha) {
        return Color{alpha + background.r * (1 - alpha), background.g * (1 - alpha), background.b * (1 - alpha)};
    };
    EXPECT_TRUE(Near(backend->PixelAt(712 + 20, 324), over(0.25f)));
    EXPECT_TRUE(Near(backend->PixelAt(712, 324 + 37), over(0.5f), 0.06f));
    EXPECT_TRUE(Near(backend->PixelAt(712, 324 + 42), background));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SdlBackendTest, AFrameIsSavedAsPng)
{
    ASSERT_NE(Engine::Instantiate("Templates/Stage"), nullptr);
    Frame();
    auto path = std::filesystem::temp_directory_path() / "quorvel_sdl_stage.png";
    std::filesystem::remove(path);
    ASSERT_TRUE(backend->SavePng(path.string()));
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

TEST_F(SdlBackendTest, WorldLinesAndTrianglesAreDrawn)
{
    Engine::FrameView view;
    view.hasCamera = true;
    view.halfExtents = {5.0f * 16 / 9, 5.0f};
    view.pixelsPerUnit = 72.0f;
    view.screenWidth = 1280;
    view.screenHeight = 720;
    Engine::DrawCall triangle;
    triangle.kind = Engine::DrawCall::Kind::Triangle;
    triangle.a = {-1, -1, 0};
    triangle.b = {1, -1, 0};
    triangle.c = {0, 1, 0};
    triangle.color = Color::Green();
    backend->BeginFrame(view);
    backend->DrawImmediate({triangle});
    backend->EndFrame();
    EXPECT_TRUE(Near(backend->PixelAt(640, 360), Color::Green()));
    EXPECT_FALSE(Near(backend->PixelAt(640 - 70, 360 - 70), Color::Green()));
}

TEST_F(SdlBackendTest, ItHasAFontForChineseTexts)
{
    ASSERT_TRUE(backend->HasFont()) << "install fonts-wqy-microhei (scripts/deps.sh)";
    Engine::Vector2 wide = backend->Text()->Measure("中文", 20);
    Engine::Vector2 narrow = backend->Text()->Measure("ab", 20);
    EXPECT_GT(wide.x, narrow.x);
    EXPECT_GT(wide.y, 0.0f);
}

} // namespace
} // namespace EngineTest

namespace EngineTest {
namespace {

// Two triangles that share an edge cover a square exactly once: no pixel
// left out, none drawn twice (a half-transparent square shows one blend).
TEST(SoftwareRasterTest, SharedEdgesAreFilledOnce)
{
    std::vector<std::uint32_t> pixels(16 * 16, 0xff000000u);
    Engine::SoftwareRaster::Target target{pixels.data(), 16, 16, 16, 0, 0, 16, 16};
    Color half{1, 1, 1, 0.5f};
    std::vector<Engine::ShapeVertex> quad = {{{2, 2}, half}, {{10, 2}, half},  {{10, 10}, half},
                                             {{2, 2}, half}, {{10, 10}, half}, {{2, 10}, half}};
    Engine::SoftwareRaster::Fill(target, quad);
    int inside = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            std::uint32_t v = pixels[static_cast<std::size_t>(y * 16 + x)] & 0xffu;
            bool in = x >= 2 && x < 10 && y >= 2 && y < 10;
            EXPECT_EQ(v, in ? 128u : 0u) << x << ", " << y;
            inside += in ? 1 : 0;
        }
    }
    EXPECT_EQ(inside, 64);
    // The clip rectangle bounds what is filled.
    std::fill(pixels.begin(), pixels.end(), 0xff000000u);
    target.clipX0 = 6;
    Color solid{0, 1, 0, 1};
    Engine::SoftwareRaster::Fill(target, {{{0, 0}, solid}, {{16, 0}, solid}, {{0, 16}, solid}});
    EXPECT_EQ(pixels[1 * 16 + 5], 0xff000000u);
    EXPECT_EQ(pixels[1 * 16 + 6], 0xff00ff00u);
}

} // namespace
} // namespace EngineTest

namespace EngineTest {
namespace {

// The mixer on SDL's dummy sound driver: sources get channels of their own.
TEST(SdlAudioTest, SourcesPlayAndStopOnTheirOwnChannels)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::Resources::SetRoot(QUORVEL_ENGINE_TEST_ASSETS);
    Engine::SdlAudio audio;
    ASSERT_TRUE(audio.Ok());
    Engine::AudioCall play;
    play.clip = "Audio/Hum";
    play.loop = true;
    play.source = 1;
    audio.Handle(play);
    play.source = 2;
    audio.Handle(play);
    EXPECT_TRUE(audio.IsSounding(1));
    EXPECT_TRUE(audio.IsSounding(2));
    Engine::AudioCall stop = play;
    stop.kind = Engine::AudioCall::Kind::Stop;
    stop.source = 1;
    audio.Handle(stop);
    EXPECT_FALSE(audio.IsSounding(1));
    EXPECT_TRUE(audio.IsSounding(2));
    // A clip that is not there plays nothing.
    Engine::AudioCall missing = play;
    missing.source = 3;
    missing.clip = "Audio/NoSuchClip";
    audio.Handle(missing);
    EXPECT_FALSE(audio.IsSounding(3));
}

double Area(const std::vector<Engine::Vector2>& p, const std::vector<int>& tris)
{
    double area = 0;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        auto a = p[static_cast<std::size_t>(tris[i])], b = p[static_cast<std::size_t>(tris[i + 1])],
             c = p[static_cast<std::size_t>(tris[i + 2])];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2.0;
    }
    return area;
}

// Concave outlines are cut into triangles that cover exactly their area,
// whichever way they wind.
TEST(ShapeMeshTest, ConcaveOutlinesTriangulateToTheirArea)
{
    struct Case {
        const char* name;
        std::vector<Engine::Vector2> points;
        double area;
    } cases[] = {
        {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3.0},
        {"L clockwise", {{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}}, 3.0},
        {"crown", {{0, 0}, {4, 0}, {4, 4}, {3, 2}, {2, 4}, {1, 2}, {0, 4}}, 16 - 2 - 2}, // two notches of 2
        {"arrow", {{0, 1}, {2, 0}, {1, 1}, {2, 2}}, 1.0},
    };
    for (const Case& c : cases) {
        std::vector<int> tris = Engine::ShapeMesh::Triangulate(c.points);
        EXPECT_EQ(tris.size(), (c.points.size() - 2) * 3) << c.name;
        EXPECT_NEAR(Area(c.points, tris), c.area, 1e-6) << c.name;
    }
}

} // namespace
} // namespace EngineTest

namespace EngineTest {
namespace {

// UI graphics through the SDL2 backend: a filled image shows its filled
// part only, a text puts glyphs inside its rectangle.
TEST_F(SdlBackendTest, UiImagesFillAndTextsDraw)
{
    auto* root = Engine::GameObject::Create("Canvas");
    root->AddComponent<Engine::RectTransform>();
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::CanvasScaler>();
    auto make = [root](const std::string& name, Engine::Vector2 lo, Engine::Vector2 hi) {
        auto* o = Engine::GameObject::Create(name, root->transform());
        auto* rect = o->AddComponent<Engine::RectTransform>();
        rect->SetAnchorMin(lo);
        rect->SetAnchorMax(hi);
        rect->SetSizeDelta({0, 0});
        return o;
    };
    auto* bar = make("Bar", {0, 0.5f}, {1, 1})->AddComponent<Engine::Image>();
    bar->SetColor(Color::Red());
    bar->ImageType = Engine::Image::Type::Filled;
    bar->SetFillAmount(0.25f);
    auto* text = make("Label", {0, 0}, {1, 0.5f})->AddComponent<Engine::Text>();
    text->FontSize = 80;
    text->SetText("<color=#00ff00>中文 OK</color>");
    text->Alignment = Engine::TextAnchor::MiddleCenter;
    Frame();
    const Color background{0.62f, 0.82f, 0.94f, 1.0f};
    EXPECT_TRUE(Near(backend->PixelAt(100, 100), Color::Red()));
    EXPECT_TRUE(Near(backend->PixelAt(319, 100), Color::Red()));
    EXPECT_TRUE(Near(backend->PixelAt(321, 100), background));
    int green = 0;
    for (int y = 360; y < 720; y += 2)
        for (int x = 0; x < 1280; x += 2)
            green += Near(backend->PixelAt(x, y), Color::Green(), 0.1f) ? 1 : 0;
    EXPECT_GT(green, 200);
    // Centred: nothing green near the left and right edges.
    for (int y = 360; y < 720; y += 4) {
        EXPECT_FALSE(Near(backend->PixelAt(20, y), Color::Green(), 0.3f));
        EXPECT_FALSE(Near(backend->PixelAt(1260, y), Color::Green(), 0.3f));
    }
}

} // namespace
} // namespace EngineTest
