#pragma once

#include "engine/Color.h"
#include "engine/Renderer.h"

namespace Engine {

// A particle effect stand-in: it emits nothing, but keeps the playing state
// the game drives, ends after its duration unless it loops, and is reported
// to the backend while playing on an active object. Play and Stop act on the
// particle systems of the children too (inactive ones included) unless told
// otherwise.
class ParticleSystem : public Renderer {
public:
    bool PlayOnAwake = false;
    bool Loop = true;
    float Duration = 1.0f;             // seconds of scaled time for one run
    Color StartColor = Color::White(); // the colour the backend draws it in

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    bool IsPlaying() const { return playing_; }
    // Scaled seconds since the last Play.
    float ElapsedTime() const { return elapsed_; }

    bool Describe(WorldDraw& item) const override;

protected:
    void Awake() override;
    void Update() override;

private:
    void PlayOne();
    bool playing_ = false;
    float elapsed_ = 0.0f;
};

} // namespace Engine
