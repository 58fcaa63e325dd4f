/*
 * Steps a sprite animation one rendered frame at a time and checks its frame index, the sprite on
 * its image and its play flags. MakeAnimation builds the canvas, image and animation with sprites
 * named F0, F1 and so on, and ShownFrame reads the name back. Several tests raise the rate to 1000
 * so that every rendered frame is long enough for an advance.
 */
#include "WidgetFixture.h"

#include "ui/LirnSpriteAnimation.h"

#include <memory>

namespace WidgetTest {
namespace {

class LirnSpriteAnimationTest : public WidgetFixture {
protected:
    // Also sets `image`, so it must run before ShownFrame. The flags are set before the first
    // Frame, in time for the animation's start to read AutoPlay.
    LirnSpriteAnimation* MakeAnimation(int frames, bool autoPlay, bool loop)
    {
        auto* canvas = MakeCanvas("Canvas");
        Engine::RectTransform* rect = MakeRect("Anim", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
        image = rect->gameObject()->AddComponent<Engine::Image>();
        auto* anim = rect->gameObject()->AddComponent<LirnSpriteAnimation>();
        for (int i = 0; i < frames; ++i) {
            auto sprite = std::make_shared<Engine::Sprite>();
            sprite->name = "F" + std::to_string(i);
            // Each sprite has its own width: F1 is 2 units wide and is expected as 200 on the
            // image.
            sprite->size = {1.0f + static_cast<float>(i), 0.5f};
            anim->SpriteFrames.push_back(sprite);
        }
        anim->AutoPlay = autoPlay;
        anim->Loop = loop;
        return anim;
    }
    std::string ShownFrame() const { return image->GetSprite() ? image->GetSprite()->name : "none"; }

    Engine::Image* image = nullptr;
};

TEST_F(LirnSpriteAnimationTest, FiveFramesASecondAtSixtyFramesASecondAdvanceOnEveryThirteenthFrame)
{
    auto* anim = MakeAnimation(4, true, true);
    Frame(12);
    // Twelve single-precision sixtieths add up to exactly a fifth: not more.
    EXPECT_EQ(anim->mCurFrame, 0);
    // Starting does not put F0 on the image; the first advance is what sets a sprite.
    EXPECT_EQ(ShownFrame(), "none");
    Frame();
    EXPECT_EQ(anim->mCurFrame, 1);
    EXPECT_EQ(ShownFrame(), "F1");
    // The time over the fifth is dropped, not carried on, so the next advance takes thirteen
    // frames again.
    EXPECT_FLOAT_EQ(anim->mDelta, 0.0f);
    // The frame takes its sprite's native size.
    EXPECT_FLOAT_EQ(image->rectTransform()->GetRect().width, 200.0f);
    Frame(13);
    EXPECT_EQ(anim->mCurFrame, 2);
}

TEST_F(LirnSpriteAnimationTest, OneFrameAdvancesAtMostPerRenderedFrame)
{
    auto* anim = MakeAnimation(4, true, true);
    anim->FPS = 1000.0f;
    // A sixtieth of a second is worth about 16 animation frames at this rate, yet the index goes
    // 0, 1, 2, 3.
    Frame(3);
    EXPECT_EQ(anim->mCurFrame, 3);
}

TEST_F(LirnSpriteAnimationTest, ALoopWrapsBothWaysAndWithoutALoopPlayingStopsPastTheEnd)
{
    auto* anim = MakeAnimation(3, true, true);
    anim->FPS = 1000.0f;
    Frame(3);
    EXPECT_EQ(anim->mCurFrame, 0);
    EXPECT_EQ(ShownFrame(), "F0");
    anim->PlayReverse();
    Frame();
    EXPECT_EQ(anim->mCurFrame, 2);
    EXPECT_EQ(ShownFrame(), "F2");

    anim->Loop = false;
    // Backwards from 2 the index goes 1, 0, -1. The last step stops playing and leaves F0 shown.
    Frame(3);
    EXPECT_FALSE(anim->IsPlaying);
    EXPECT_EQ(anim->mCurFrame, -1);
    EXPECT_EQ(ShownFrame(), "F0");

    anim->Play();
    // Play goes on from -1 rather than from the start, so it takes four frames to reach 3, one
    // past the last.
    Frame(4);
    EXPECT_FALSE(anim->IsPlaying);
    EXPECT_EQ(anim->mCurFrame, 3);
    EXPECT_EQ(ShownFrame(), "F2");
}

TEST_F(LirnSpriteAnimationTest, WithoutAutoPlayItWaitsAndStopAndRewindShowTheFirstFrame)
{
    auto* anim = MakeAnimation(3, false, true);
    anim->IsPlaying = true; // set before the first frame: not playing once it starts
    anim->FPS = 1000.0f;
    Frame(2);
    EXPECT_FALSE(anim->IsPlaying);
    anim->Resume();
    Frame(2);
    EXPECT_EQ(anim->mCurFrame, 2);
    anim->Pause();
    Frame();
    EXPECT_EQ(anim->mCurFrame, 2);
    anim->Stop();
    EXPECT_EQ(ShownFrame(), "F0");
    EXPECT_FALSE(anim->IsPlaying);
    anim->PlayReverse();
    // Rewind also undoes the reverse direction; otherwise the next frame would wrap to F2 instead
    // of showing F1.
    anim->Rewind();
    EXPECT_TRUE(anim->IsPlaying);
    EXPECT_TRUE(anim->Foward);
    Frame();
    EXPECT_EQ(ShownFrame(), "F1");
}

TEST_F(LirnSpriteAnimationTest, WithoutFramesNothingIsShownAndTheFlagsAreKept)
{
    auto* anim = MakeAnimation(0, true, true);
    auto kept = std::make_shared<Engine::Sprite>();
    image->SetSprite(kept);
    // Twenty frames are more than the thirteen an advance needs, so one was due and had no sprite
    // to show.
    Frame(20);
    EXPECT_TRUE(anim->IsPlaying);
    EXPECT_EQ(anim->mCurFrame, 0);
    anim->Stop();
    EXPECT_FALSE(anim->IsPlaying);
    anim->Rewind();
    EXPECT_TRUE(anim->IsPlaying);
    anim->SetSprite(0);
    EXPECT_EQ(image->GetSprite(), kept);
    EXPECT_TRUE(errors.empty());
}

TEST_F(LirnSpriteAnimationTest, AFrameOutsideTheListLeavesTheImage)
{
    auto* anim = MakeAnimation(2, false, false);
    anim->SetSprite(1);
    anim->SetSprite(2);
    anim->SetSprite(-1);
    EXPECT_EQ(ShownFrame(), "F1");
}

} // namespace
} // namespace WidgetTest
