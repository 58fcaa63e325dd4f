// Offscreen pictures of the screens' atlases and of the small widgets, saved
// as PNGs beside the test binary.
#include "OffscreenPicture.h"
#include "WidgetFixture.h"

#include "ui/GUI_AtlasHelper.h"
#include "ui/GUI_FixedStarBar.h"
#include "ui/GUI_MultipleStageSlider.h"
#include "ui/GUI_SlipDot.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace WidgetTest {
namespace {

// The test below walks this list with a fixed count of 8. A longer list needs that bound and the
// row spacing changed too, as row 7 already sits at 680 - 616 = 64 above the lower edge.
const char* const kAtlases[] = {"Atlas_UI_Head_Icon", "Atlas_UI_Rank_Icon", "Atlas_Mode_pic",      "Atlas_Player_Icon",
                                "Atlas_Skill_Icon",   "Atlas_Small_Pic",    "Atlas_UI_BattleIcon", "Atlas_UI_Season"};

class WidgetPictureTest : public uitest::OffscreenPicture<WidgetFixture> {
protected:
    void SetUp() override
    {
        OffscreenPicture::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // setup would go on without a working backend.
        if (HasFatalFailure())
            return;
        // Slightly wider than the default: a channel may be off by up to 15 of 255 steps.
        nearTolerance = 0.06f;
        canvas = MakeCanvas("Canvas");
    }

    // An image of the sprite at its native size, shrunk to fit the box;
    // position from the canvas's lower left.
    Engine::Image* Place(const std::string& name, std::shared_ptr<const Engine::Sprite> sprite, Engine::Vector2 at,
                         Engine::Vector2 box)
    {
        // Anchored to the lower left corner with a centred pivot, so the given position is the
        // middle of the image.
        Engine::RectTransform* rect = MakeRect(name, canvas, {0, 0}, {0.5f, 0.5f}, box, at);
        auto* image = rect->gameObject()->AddComponent<Engine::Image>();
        if (sprite) {
            const float w = sprite->size.x * Engine::Image::PixelsPerUnit;
            const float h = sprite->size.y * Engine::Image::PixelsPerUnit;
            // Capped at 1, so small sprites are not enlarged, and one factor for both sides keeps
            // the proportions. A 200 x 100 sprite in a 115 x 78 box gets min(1, 0.575, 0.78) and
            // becomes 115 x 57.5.
            const float k = std::min({1.0f, box.x / w, box.y / h});
            rect->SetSizeDelta({w * k, h * k});
        }
        // The pointer is moved away only here, after its size has been read. A null sprite skips
        // the sizing and leaves the image as large as the box.
        image->SetSprite(std::move(sprite));
        return image;
    }
    std::shared_ptr<const Engine::Sprite> Sprite(const std::string& atlas, const std::string& name)
    {
        // Begins as null, so a load that leaves it untouched returns null, which Place accepts.
        std::shared_ptr<const Engine::Sprite> sprite;
        GUI_AtlasHelper::LoadSprite(std::string(GUI_AtlasHelper::AtlasFolder) + atlas, name, sprite);
        return sprite;
    }

    Engine::Canvas* canvas = nullptr;
};

TEST_F(WidgetPictureTest, EveryAtlasShowsItsSprites)
{
    // One row per atlas, top down, up to ten sprites a row.
    for (int row = 0; row < 8; ++row) {
        auto atlas = GUI_AtlasHelper::LoadAtlas(std::string(GUI_AtlasHelper::AtlasFolder) + kAtlases[row]);
        // Fatal checks, because the lines after them use the atlas and its sprites without looking
        // again.
        ASSERT_NE(atlas, nullptr) << kAtlases[row];
        ASSERT_GT(atlas->SpriteCount(), 0) << kAtlases[row];
        for (int i = 0; i < std::min(10, atlas->SpriteCount()); ++i)
            Place(atlas->Name() + std::to_string(i), atlas->GetSprite(i),
                  {70.0f + 125.0f * static_cast<float>(i), 680.0f - 88.0f * static_cast<float>(row)}, {115, 78});
    }
    Frame(2);
    ASSERT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/UiAtlases.png"));
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);

    // The first head icon's fill at its centre (screen y from the top), and
    // the background between rows.
    EXPECT_TRUE(Near(backend->PixelAt(70, 52), {0xe6 / 255.0f, 0x67 / 255.0f, 0x67 / 255.0f, 1}));
    // The tenth column is centred at 70 + 1125 = 1195 and its box ends at 1252.5, so x 1270 is
    // clear of the images. Row centres lie at 40 and 128 from the top, and 84 is halfway between.
    EXPECT_TRUE(Near(backend->PixelAt(1270, 84), {0.62f, 0.82f, 0.94f, 1}));
}

TEST_F(WidgetPictureTest, StagesStarsAndPageDotsAsTheScreensShowThem)
{
    // The three team scores 6 : 3 : 1 on a bar 600 wide.
    Engine::RectTransform* bar = MakeRect("Bar", canvas, {0, 0}, {0.5f, 0.5f}, {600, 40}, {640, 600});
    auto* slider = bar->gameObject()->AddComponent<GUI_MultipleStageSlider>();
    slider->StageContainer = bar;
    // Three minimum widths and two gaps take 120 + 12 of the 600, which leaves 468 to be divided
    // by score.
    slider->StageMinWidth = 40;
    slider->StageGapWidth = 6;
    const Engine::Color teams[] = {{0.91f, 0.33f, 0.31f, 1}, {0.29f, 0.53f, 0.91f, 1}, {0.31f, 0.75f, 0.37f, 1}};
    for (int i = 0; i < 3; ++i) {
        // Built at the minimum width on the bar's left edge; SetStageData below gives each stage
        // its width and place.
        Engine::RectTransform* stage = MakeRect("Stage" + std::to_string(i), bar, {0, 0.5f}, {0.5f, 0.5f}, {40, 40});
        auto* image = stage->gameObject()->AddComponent<Engine::Image>();
        image->SetColor(teams[i]);
        slider->StageImage.emplace_back(image);
        // A child centred on its stage, so the score moves along when the stage is resized.
        Engine::RectTransform* label = MakeRect("Score", stage, {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 30});
        auto* text = label->gameObject()->AddComponent<Engine::Text>();
        text->FontSize = 22;
        text->Alignment = Engine::TextAnchor::MiddleCenter;
        slider->StageProgressText.emplace_back(text);
    }
    // 10 is the sum of the three scores, so the stages take 0.6, 0.3 and 0.1 of the shared width.
    slider->SetStageData(ESliderStage::Trible, 10, 6, 3, 1, true);

    // Three of five stars on a bar of seven.
    GUI_FixedStarBar stars;
    stars.StarBarRoot = MakeRect("Stars", canvas, {0, 0}, {0.5f, 0.5f}, {10, 10}, {0, 0})->gameObject();
    for (int i = 0; i < 7; ++i) {
        const Engine::Vector2 at{460.0f + 60.0f * static_cast<float>(i), 450.0f};
        GUI_MutexCouple star;
        star.PositiveSide = Place("Lit", Sprite("Atlas_UI_Common", "Icon_Star"), at, {50, 50})->gameObject();
        // Lies exactly over the lit star with the same sprite, tinted a translucent grey; the
        // couple shows one or the other.
        auto* unlit = Place("Unlit", Sprite("Atlas_UI_Common", "Icon_Star"), at, {50, 50});
        unlit->SetColor({0.3f, 0.3f, 0.3f, 0.6f});
        star.NegativeSide = unlit->gameObject();
        // The stars were placed in canvas coordinates. Passing true keeps their place on the
        // screen when they move under the bar's root, which sits at the canvas's corner.
        star.PositiveSide->transform()->SetParent(stars.StarBarRoot->transform(), true);
        star.NegativeSide->transform()->SetParent(stars.StarBarRoot->transform(), true);
        stars.Stars.push_back(star);
    }
    // Three lit out of five in use, so the last two of the seven objects are surplus.
    stars.SetStarNum(3, 5);

    // Page 2 of 3 among five dots.
    GUI_SlipDot dots;
    for (int i = 0; i < 5; ++i) {
        const Engine::Vector2 at{560.0f + 40.0f * static_cast<float>(i), 300.0f};
        GUI_MutexCouple dot;
        dot.PositiveSide = Place("Dot", Sprite("Atlas_UI_Common", "Dot"), at, {24, 24})->gameObject();
        dot.NegativeSide = Place("DotDim", Sprite("Atlas_UI_Common", "Dot_Dim"), at, {24, 24})->gameObject();
        dots.DotList.push_back(dot);
    }
    // The page index counts from 0, so 1 is the second page. Stars and dots are judged by eye in
    // the saved picture; the pixel checks below read only the slider.
    dots.SlipDot(1, 3);

    Frame(2);
    ASSERT_TRUE(backend->SavePng(std::string(QUORVEL_PICTURE_DIR) + "/UiWidgets.png"));
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);

    // Screen y is 720 - canvas y. 468 to share: stages 40 + 280, 40 + 140
    // and 40 + 46 wide from x 340, with gaps of 6: red to 660, blue 666 to
    // 846, green 852 to 938.
    EXPECT_TRUE(Near(backend->PixelAt(360, 120), teams[0]));
    EXPECT_TRUE(Near(backend->PixelAt(800, 120), teams[1]));
    // The points keep off the score labels, which are 60 wide around each stage's centre. The
    // green stage is centred near 895 and its label starts near 865, so 862 still meets plain
    // colour.
    EXPECT_TRUE(Near(backend->PixelAt(862, 120), teams[2]));
    // Just past the last stage's end at 938, and past the bar's own right edge at 940, so the
    // background must show.
    EXPECT_TRUE(Near(backend->PixelAt(945, 120), {0.62f, 0.82f, 0.94f, 1}));
    EXPECT_TRUE(Near(backend->PixelAt(1000, 120), {0.62f, 0.82f, 0.94f, 1}));
}

} // namespace
} // namespace WidgetTest
