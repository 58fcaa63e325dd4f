// An offscreen picture of two overlapping windows of different Order, saved
// as a PNG beside the test binary: the window of the higher Order is drawn
// above, though it was shown first.
#include "OffscreenPicture.h"
#include "WindowTestSupport.h"

#include <cmath>
#include <memory>

namespace uitest {
namespace {

class WindowPictureTest : public uitest::OffscreenPicture<WindowFixture> {
protected:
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
