/*
 * Steps through a list of sprites by collecting scaled frame time and moving the index one way or
 * the other. The play controls only change the flags and index that Update reads on the next
 * frame; Stop and Rewind also show frame 0 at once.
 */
#include "ui/LirnSpriteAnimation.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

void LirnSpriteAnimation::Awake() { ImageSource = GetComponent<Engine::Image>(); }

void LirnSpriteAnimation::Start()
{
    if (AutoPlay)
        Play();
    else
        IsPlaying = false;
}

void LirnSpriteAnimation::Update()
{
    if (!IsPlaying || FrameCount() == 0)
        return;
    mDelta += Engine::Time::DeltaTime();
    // At 5 FPS the step needs more than 0.2 seconds, so with frames of 0.1 it comes on the third.
    if (!(mDelta > 1.0f / FPS))
        return;
    // Time beyond the step is dropped, so a long frame never skips sprites.
    mDelta = 0.0f;
    mCurFrame += Foward ? 1 : -1;
    if (mCurFrame >= FrameCount()) {
        if (Loop) {
            mCurFrame = 0;
            SetSprite(mCurFrame);
        } else {
            // The last sprite stays on the image while the index rests one past the end.
            IsPlaying = false;
        }
    } else if (mCurFrame < 0) {
        if (Loop) {
            mCurFrame = FrameCount() - 1;
            SetSprite(mCurFrame);
        } else {
            IsPlaying = false;
        }
    } else {
        SetSprite(mCurFrame);
    }
}

void LirnSpriteAnimation::Play()
{
    IsPlaying = true;
    Foward = true;
}

void LirnSpriteAnimation::PlayReverse()
{
    IsPlaying = true;
    Foward = false;
}

void LirnSpriteAnimation::Pause() { IsPlaying = false; }

void LirnSpriteAnimation::Resume() { IsPlaying = true; }

void LirnSpriteAnimation::Stop()
{
    mCurFrame = 0;
    SetSprite(mCurFrame);
    IsPlaying = false;
}

void LirnSpriteAnimation::Rewind()
{
    mCurFrame = 0;
    SetSprite(mCurFrame);
    IsPlaying = true;
    Foward = true;
}

void LirnSpriteAnimation::SetSprite(int idx)
{
    if (idx < 0 || idx >= FrameCount() || !ImageSource)
        return;
    ImageSource->SetSprite(SpriteFrames[static_cast<std::size_t>(idx)]);
    ImageSource->SetNativeSize();
}
