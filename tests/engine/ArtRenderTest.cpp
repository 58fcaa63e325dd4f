/*
 * Draws the gallery template offscreen and compares single pixels with expected colours, then
 * checks that the named sounds and sprites exist among the game's own assets. SetUp points the
 * resource root at those assets, installs an SDL backend and adds a camera whose units match
 * pixels. A picture test instantiates, steps a frame so that something is drawn, and then reads
 * pixels through At. The sound and atlas tests share the same setup but look only at loaded
 * resources.
 */
#include "PresentationFixture.h"

#include "engine/Atlas.h"
#include "engine/AudioClip.h"
#include "engine/Camera.h"
#include "engine/Drawing.h"
#include "engine/backends/sdl/SdlBackend.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace EngineTest {
namespace {

using Engine::Color;

// Splits 0xRRGGBB into channels from 0 to 1: for 0x9ed1f0, red is 0x9e = 158, so 158 / 255 = 0.62.
// Alpha is not given and keeps Color's default.
Color Hex(unsigned rgb) { return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f}; }

// Each channel must be within the tolerance by itself, so errors do not add up across channels;
// 0.02 allows about 5 steps of 255. Alpha is not compared.
bool Near(Color a, Color b, float tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The project's own placeholder art, drawn offscreen by the SDL2 backend
// from the gallery template: a small map of every element with three
// characters and a bit of UI. World units are 720p pixels (the battle
// camera is 360 high on each side), so world (x, y) lands on screen pixel
// (640 + x, 360 - y).
class ArtRenderTest : public PresentationFixture {
protected:
    void SetUp() override
    {
        PresentationFixture::SetUp();
        // Set after the base SetUp, so this root is the one in force during the test, whatever the
        // base chose.
        Engine::Resources::SetRoot(QUORVEL_ASSETS_DIR);
        Engine::SdlBackend::Options options;
        options.offscreen = true;
        backend = std::make_unique<Engine::SdlBackend>(options);
        // A failed assertion here makes GoogleTest skip the test body, while TearDown still runs
        // and releases the backend.
        ASSERT_TRUE(backend->Ok()) << backend->Error();
        Engine::Presentation::SetBackend(backend.get());
        auto* camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(360);
        camera->SetPosition({0, 0, -10});
    }
    void TearDown() override
    {
        // Presentation was given a raw pointer, so it must let go of the backend before reset()
        // deletes it.
        Engine::Presentation::SetBackend(nullptr);
        backend.reset();
        PresentationFixture::TearDown();
    }
    Color At(float worldX, float worldY) const
    {
        // World y grows upwards and pixel rows grow downwards, hence the minus: world (-420, 124)
        // is read at pixel (220, 236).
        return backend->PixelAt(static_cast<int>(std::lround(640 + worldX)),
                                static_cast<int>(std::lround(360 - worldY)));
    }
    // The fixture owns the backend; Presentation receives just the bare pointer in SetUp.
    std::unique_ptr<Engine::SdlBackend> backend;
};

TEST_F(ArtRenderTest, TheGalleryShowsEveryKindOfShapeWhereItStands)
{
    ASSERT_NE(Engine::Instantiate("Tools/ArtGallery"), nullptr);
    Frame();
    // Without the variable the picture goes to the system's temporary directory. A variable that
    // is set but empty gives a bare file name, which lands in the working directory.
    const char* dir = std::getenv("QUORVEL_SCREENSHOT_DIR");
    auto path = std::filesystem::path(dir != nullptr ? dir : std::filesystem::temp_directory_path().string()) /
                "quorvel_art_gallery.png";
    ASSERT_TRUE(backend->SavePng(path.string()));
    // The streamed front() is evaluated only when the check fails, so it is never called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(warnings.empty()) << warnings.front();

    // One probe point in world units with its expected colour. A moved or recoloured element in
    // the template needs its row here changed as well.
    struct Case {
        const char* what;
        float x, y;
        unsigned rgb;
        float tolerance;
    } cases[] = {
        {"sky between the platforms", 0, 60, 0x9ed1f0, 0.02f},
        {"grass on the floor", -300, -298, 0x6cc24a, 0.02f},
        {"earth of the floor", -300, -335, 0x8b5a2b, 0.02f},
        {"ice platform", -480, -70, 0x9fd4f0, 0.02f},
        {"red character's body", -420, 10, 0xe8554e, 0.02f},
        {"red character's middle balloon", -420, 124, 0xff5b6e, 0.02f},
        {"blue character's left balloon of two", 420 - 18, 114, 0xff5b6e, 0.02f},
        {"green character's body", 0, 172, 0x4fbf5f, 0.02f},
        {"crown", -150, 2, 0xffd23f, 0.03f},
        {"thorns (a spike)", 40, -274, 0x80868f, 0.02f},
        {"marshmallow", -560, -276, 0xffc2dc, 0.02f},
        {"windmill hub", 560, -110, 0xd04040, 0.03f},
        {"live power grid's bolt", 120, 270, 0xffe14a, 0.03f},
        {"supply point's plus", 300, -235, 0xf0b400, 0.03f},
        {"top bar of the UI", -620, 310, 0x2b3a55, 0.08f},
    };
    for (const Case& c : cases) {
        Color got = At(c.x, c.y);
        // The channels are scaled back to 0..255 so that a failure can be compared with the hex
        // value in the table.
        EXPECT_TRUE(Near(got, Hex(c.rgb), c.tolerance))
            << c.what << ": got " << got.r * 255 << ", " << got.g * 255 << ", " << got.b * 255;
    }
}

TEST_F(ArtRenderTest, ThePlaceholderSoundsAreShortTones)
{
    for (const char* name : {"Sfx_Run", "Sfx_Fly", "Sfx_Dash", "Sfx_Bounce", "Sfx_Balloon_Boom", "Sfx_Death",
                             "Sfx_UI_Click", "Sfx_UI_Open", "Sfx_UI_Reward", "Sfx_UI_Warning", "Music_Lobby",
                             "Music_Tutorial", "Music_Battle_01", "Music_Battle_02", "Music_Battle_03"}) {
        auto clip = Engine::Resources::Load<Engine::AudioClip>(std::string("Audio/") + name);
        // Stops at the first clip that fails to load, because the next lines dereference it.
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->Length(), 0.05f) << name;
        EXPECT_LT(clip->Length(), 5.0f) << name;
    }
}

TEST_F(ArtRenderTest, BalloonClipsHaveSpritesOfTheirNames)
{
    auto atlas = Engine::Atlas::Load("Atlas_Battle_Player");
    ASSERT_TRUE(atlas);
    // Builds nine names, from Balloon_Fly_No1 to Balloon_LandRun_No3.
    for (const char* state : {"Fly", "LandIdle", "LandRun"})
        for (int n = 1; n <= 3; ++n)
            EXPECT_TRUE(atlas->HasSprite(std::string("Balloon_") + state + "_No" + std::to_string(n)));
    EXPECT_TRUE(atlas->HasSprite("Balloon_Boom"));
    for (int d = 0; d < 10; ++d)
        EXPECT_TRUE(atlas->HasSprite("Digit_" + std::to_string(d)));
    auto elements = Engine::Atlas::Load("Atlas_Battle_Elem");
    ASSERT_TRUE(elements);
    for (const char* name : {"Ground", "Thorns", "Marshmallow", "Windmill", "Shelter", "SupplyPoint", "PowerGrid_On",
                             "PowerGrid_Off", "Crown", "DizzyArea"})
        EXPECT_TRUE(elements->HasSprite(name)) << name;
}

} // namespace
} // namespace EngineTest
