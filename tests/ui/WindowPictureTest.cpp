// An offscreen picture of two overlapping windows of different Order, saved
// as a PNG beside the test binary: the window of the higher Order is drawn
// above, though it was shown first.
#include "WindowTestSupport.h"

#include "engine/Presentation.h"
#include "engine/backends/sdl/SdlBackend.h"

#include <cmath>
#include <memory>

namespace uitest {
namespace {

bool Near(Engine::Color a, Engine::Color b)
{
    return std::fabs(a.r - b.r) < 0.05f && std::fabs(a.g - b.g) < 0.05f && std::fabs(a.b - b.b) < 0.05f;
}

class WindowPictureTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        Engine::SdlBackend::Options options;
        options.offscreen = true;
        backend = std::make_unique<Engine::SdlBackend>(options);
        ASSERT_TRUE(backend->Ok()) << backend->Error();
        Engine::Presentation::SetBackend(backend.get());
    }
    void TearDown() override
    {
        Engine::Presentation::SetBackend(nullptr);
        WindowFixture::TearDown();
        backend.reset();
    }

    std::unique_ptr<Engine::SdlBackend> backend;
};

TEST_F(WindowPictureTest, TheHigherOrderIsDrawnAboveWhereTheWindowsOverlap)
{
    ASSERT_NE(Manager().ShowWindowWithName("B"), nullptr); // Order 10, blue, right and lower
    ASSERT_NE(Manager().ShowWindowWithName("A"), nullptr); // Order 0, red, left and higher, shown last
    Frame(2);
    ASSERT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/TwoWindows.png"));

    const Engine::Color red{0.85f, 0.35f, 0.3f, 1.0f};
    const Engine::Color blue{0.25f, 0.45f, 0.85f, 1.0f};
    // Screen pixels from the top left: A spans x 320..720, y 170..470; B
    // spans x 560..960, y 250..550.
    EXPECT_TRUE(Near(backend->PixelAt(400, 200), red));  // A alone
    EXPECT_TRUE(Near(backend->PixelAt(900, 520), blue)); // B alone
    EXPECT_TRUE(Near(backend->PixelAt(600, 440), blue)); // both: B above
}

} // namespace
} // namespace uitest
