#pragma once

#include "core/SingletonMB.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

// Keeps the local player on screen: the camera follows an aim with a dead
// zone and never shows beyond the arena. Presentation only (floats, rendered
// time); nothing of it reaches the simulation.
//
// The battle ground hands over the arena and its camera with SetArena and
// SetBattleCamera (before the first rendered frame; a later call takes effect
// at once). A camera set on the scene object is kept.
class CameraMove : public SingletonMB<CameraMove> {
public:
    // An axis-aligned rectangle in world units.
    struct Area {
        float xMin = 0.0f;
        float yMin = 0.0f;
        float xMax = 0.0f;
        float yMax = 0.0f;

        float Width() const { return xMax - xMin; }
        float Height() const { return yMax - yMin; }
        // Minimum edges included, maximum edges excluded.
        bool Contains(float x, float y) const { return xMin <= x && x < xMax && yMin <= y && y < yMax; }
        bool operator==(const Area&) const = default;
    };

    // Smoothing time in seconds and dead-zone size relative to the view, for
    // every battle camera; from the defaults file at start-up.
    static inline float m_smoothtime = 0.2f;
    static inline float ratio = 0.3f;
    static void InitConfig();

    Engine::Ref<Engine::Camera> camera;

    Engine::GameObject* Aim() const { return m_aim.Get(); }
    // Stores the aim and stops the smoothing; a new aim makes the next follow
    // jump.
    void SetAim(Engine::GameObject* aim);

    void SetArena(float minX, float minY, float maxX, float maxY);
    // Taken when no camera was set on the scene object: at start, or at once
    // when the start has passed.
    void SetBattleCamera(Engine::Camera* battleCamera);

    const Area& CameraRect() const { return CameraRect_; }
    const Area& InterRect() const { return InterRect_; }
    const Area& WordRect() const { return WordRect_; }
    const Area& WordLimitRect() const { return WordLimitRect_; }
    float Threshold() const { return m_threshold; }

    // One follow of the aim: at once, or one smoothing step of dt seconds.
    void Follow(bool immediate, float dt);

    // One critically damped smoothing step from current toward target (no
    // speed limit); velocity is updated.
    static Engine::Vector3 SmoothDamp(Engine::Vector3 current, Engine::Vector3 target, Engine::Vector3& velocity,
                                      float smoothTime, float dt);

protected:
    void Start() override;
    // After every rendered frame: jumps after a new aim, else follows
    // smoothly.
    void LateUpdate() override;

private:
    // The rectangles from the arena and the camera.
    void Measure();

    Engine::Ref<Engine::GameObject> m_aim;
    Engine::Ref<Engine::Camera> battleCamera_;
    float m_threshold = 0.0f;
    bool m_first = false;
    bool started_ = false;
    Area CameraRect_;
    Area InterRect_;
    Area WordRect_;
    Area WordLimitRect_;
    Engine::Vector3 m_curVelocity;
};
