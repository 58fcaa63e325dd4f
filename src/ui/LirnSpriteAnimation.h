#pragma once

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

#include <memory>
#include <vector>

// A frame-by-frame animation of the image on its object: at most one frame
// a rendered frame, FPS frames a second of scaled time, forward or
// backward, looping or stopping at the end.
class LirnSpriteAnimation : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> ImageSource;
    int mCurFrame = 0;
    float mDelta = 0.0f;
    float FPS = 5.0f;
    std::vector<std::shared_ptr<const Engine::Sprite>> SpriteFrames;
    bool IsPlaying = false;
    bool Foward = true;
    bool AutoPlay = false;
    bool Loop = false;

    int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }

    void Play();
    void PlayReverse();
    void Pause();
    void Resume();
    // Frame 0 shown (when there are frames), not playing.
    void Stop();
    // Frame 0 shown (when there are frames), playing forward.
    void Rewind();
    // Shows frame idx at its native size; an index outside the frames
    // leaves the image as it is.
    void SetSprite(int idx);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
