/*
 * Tracks the playing state of an effect without simulating particles. Starting sets the clock to
 * zero, Update advances it and ends a run that does not loop, and Describe offers a draw item only
 * while playing.
 */
#include "engine/ParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Engine {

void ParticleSystem::Play(bool withChildren)
{
    if (!withChildren) {
        PlayOne();
        return;
    }
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        system->PlayOne();
}

void ParticleSystem::Stop(bool withChildren)
{
    if (!withChildren) {
        // The clock is left as it is, so ElapsedTime still tells how far the run got.
        playing_ = false;
        return;
    }
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        system->playing_ = false;
}

void ParticleSystem::PlayOne()
{
    playing_ = true;
    elapsed_ = 0.0f;
}

void ParticleSystem::Awake()
{
    if (PlayOnAwake)
        PlayOne();
}

void ParticleSystem::Update()
{
    if (!playing_)
        return;
    elapsed_ += Time::DeltaTime();
    // With Duration 1.0 and steps of 0.4, the third update reaches 1.2 and ends the run.
    if (!Loop && elapsed_ >= Duration)
        playing_ = false;
}

bool ParticleSystem::Describe(WorldDraw& item) const
{
    if (!playing_)
        return false;
    item.kind = WorldDraw::Kind::Particles;
    item.color = StartColor;
    item.material = Material();
    return true;
}

} // namespace Engine
